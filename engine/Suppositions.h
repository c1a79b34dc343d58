#pragma once
#include "model/EtatJeu.h"
#include "engine/AtelierMoteur.h"
#include "engine/Evaluation.h"

#include <QList>
#include <QString>

// Trial and error with chronological backtracking.  The solver never undoes a
// supposition cell by cell: it keeps a base board (what deduction alone
// reached) and, before every attempt, rebuilds the working board from it and
// replays the suppositions still standing.

// One level of the supposition stack.
struct Supposition
{
    qint32 Case = 0;      // the cell supposed on; 0 in the bottom record
    QString Erreurs;      // symbols tried here and refuted, in the order tried
    QString Essai;        // the symbol on trial, or empty
    QString Candidats;    // the cell's candidates when the level was made
};

// Record 0 is the bottom record: it never holds a supposition, and its
// Erreurs collects the refuted symbols of every level that backtracking
// removed.  Records 1 to the top are the live levels, in creation order,
// their Case strictly increasing.  In a live level Erreurs is always the
// first symbols of Candidats and Essai, when set, the one that follows.
using PileSuppositions = QList<Supposition>;

// A stack holding only its empty bottom record.
inline PileSuppositions nouvellePile() { return PileSuppositions{Supposition{}}; }

// Suppositions made (every symbol ever supposed) and refuted ones, over the
// whole stack.
qint64 nombreSuppositions(const PileSuppositions &pile);
qint64 nombreErreurs(const PileSuppositions &pile);

// Fills positions 1 to N² of `destination` (sized by the caller) with cells
// equal to those of `source` that share nothing with it: a later change to
// either board never reaches the other.  A destination cell that no other
// board holds is overwritten in place; any other one is replaced by a new
// cell, leaving the boards that hold it untouched.
void GrilleCopy(EtatJeu &jeu, const Grille &source, Grille &destination);

// Prepares the next attempt: rebuilds `grille` from `base`, replays the
// standing suppositions, and either tries the next candidate of the top level
// (when its last one was just refuted) or supposes the first candidate of the
// first cell after the top level's cell that has two candidates or more.
// Returns false when it found no such cell (the stack is then unchanged).
bool Guess(EtatJeu &jeu, Grille &grille, const Grille &base, PileSuppositions &pile);
// The same, for a caller that solves the board after every Guess.  On entry
// `rejoue` says that `grille` is what that solve made of the board Guess
// left last time, and that the stack has not changed since; on return, that
// the board Guess left is the base with the stack's suppositions replayed.
// When both hold, the board Guess would rebuild and solve again before
// choosing the next cell is the board as it stands, and it is used as is.
// The solve Guess runs works in `atelier`, and its evaluation passes are
// handed `memoire`.  (The first form makes a workspace for that solve.)
bool Guess(EtatJeu &jeu, Grille &grille, const Grille &base, PileSuppositions &pile, bool &rejoue,
           AtelierMoteur &atelier, MemoirePasse1 *memoire = nullptr);

// When Guess finds no cell after the top level's cell while the board is
// neither solved nor contradictory, cells before it may still be open: makes
// the next supposition on the first of them, in Index order, that has two
// candidates or more and is not supposed on already.  False when there is
// none.
bool supposerDepuisLeDebut(EtatJeu &jeu, Grille &grille, PileSuppositions &pile);

// Takes the result of a deduction cycle.  True when the solve must stop:
// solved, or a contradiction with no supposition left to undo.  On a
// contradiction the top level's symbol is refuted; every level whose
// candidates are all refuted is removed, and the symbol on trial one level
// below counts as refuted too.  Each level removed adds one to `*retours`;
// without a counter, each shows the message
// "Retour arrière ! Procédure à vérifier".
// With a `plancher`, the levels up to that one are another search's: a
// contradiction that would refute the symbol on trial at the level
// `plancher` stops instead, leaving that level as it is.
bool GuessResult(EtatJeu &jeu, Grille &grille, qint16 resultat, PileSuppositions &pile, qint64 *retours = nullptr,
                 qsizetype plancher = 0);
