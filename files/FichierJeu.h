#pragma once
#include "model/EtatJeu.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The whole content of a game file: one puzzle and everything played on it.
//
// On disk: Windows-1252 text, lines separated by CR LF with none after the
// last.  Line 1 the symbols; line 2 the initial grid; one line per stored
// game, its name, "-", its grid; last, the score line: a NUL, then for each
// record the player's name, "-", the time text and a NUL.
//
// A grid text has two characters per cell in Index order: the first
// character of the cell's value (a space when empty), then its state digit.
// A grid never holds a dash, so a name's own dashes stay in the name: the
// grid is what follows the last dash of the line, and a score's time what
// follows the last dash of its record.
struct FichierJeu
{
    QString symboles;
    QString grilleInitiale;
    QList<ClsPartie> parties;   // in file order; no empty element 0 here
    QList<TypScore> scores;     // best first; no empty element 0 here
    bool ligneScores = true;    // read: whether the file had a score line
};

// Reads the bytes of a game file and checks all of it: symbols that make a
// board, the initial grid and every stored game fitting that board, score
// records with a readable time.  Throws ErreurExecution with a French
// description naming the line at fault; a text of the file it quotes is cut
// to 60 characters.
FichierJeu lireFichierJeu(const QByteArray &octets);

// The bytes of a game file.  Characters that Windows-1252 cannot encode are
// written "?", and so are control characters in a name, which would break
// the lines.
QByteArray ecrireFichierJeu(const FichierJeu &fichier);

// Reads the file at `chemin` (lireFichierJeu), or throws ErreurExecution:
// 53 for a missing file, 75 for one that cannot be read.
FichierJeu lireFichierJeu(const QString &chemin);

// Writes the file at `chemin` in one piece through a temporary file renamed
// over the former one, which stays as it was when anything fails (then
// ErreurExecution 75 naming the path, then why in French: a missing folder,
// a folder given as the path, or what the system reported).
void enregistrerFichierJeu(const QString &chemin, const QByteArray &octets);

// Why a name typed for a stored game or a best score cannot be written in a
// game file, or "" when it can: the characters Windows-1252 has no byte for,
// each quoted with its code.
QString defautNom(const QString &nom);

// Why `grille` cannot go on a board of these symbols, or "" when it can:
// exactly 2·N² characters, each cell a symbol of the board (any letter case)
// or a space, then a state digit 0 to 3.  A wrong entry (state 3) may hold
// any other printable character but the dash, since the player may type one
// during play.
QString defautGrille(const Symboles &symboles, const QString &grille);

// The two grid texts of a board: the initial grid (the givens only, every
// state "0") and the current one; and whether some cell holds a value that is
// not a given.
struct TextesGrille
{
    QString initiale;
    QString courante;
    bool valeursJoueur = false;
};
TextesGrille textesGrille(const Grille &grille);

// Puts a grid text that defautGrille accepted on the cells of a board: each
// cell's value (a space read as "") and state, through Load.
void chargerGrille(Grille &grille, const QString &texte);
