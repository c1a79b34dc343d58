#pragma once
#include "model/EtatJeu.h"
#include "engine/AtelierMoteur.h"
#include "engine/Evaluation.h"

#include <QDeadlineTimer>
#include <QString>
#include <atomic>
#include <functional>

class EquipeRecherche;

// One deduction-only solve: repeats the evaluation pass (two passes) and
// writes every deduced symbol into its cell until a cycle writes nothing.
// Returns the last pass's result: -1 contradiction, 0 solved, above 0 the
// cells still to fill.  Every evaluation works in `atelier`; the first form
// makes a workspace for the solve.
qint16 JeuSolve(EtatJeu &jeu, Grille &grille, AtelierMoteur &atelier, MemoirePasse1 *memoire = nullptr);
qint16 JeuSolve(EtatJeu &jeu, Grille &grille, MemoirePasse1 *memoire = nullptr);

// What one call of JeuAuto came to, for callers without a window.
struct ResultatJeuAuto
{
    bool calcule = false;      // false when the kept solution was reused, or on a trapped error
    bool interrompu = false;   // stopped on request: the board is as it was before the solve
    qint16 resultat = 0;       // the last deduction cycle's result
    qint64 suppositions = 0;
    qint64 erreurs = 0;
    qint64 retoursArriere = 0; // levels of suppositions removed with all their candidates refuted
    QString message;           // the result message shown, empty when none
};

// Follows a solve from another thread and asks it to stop.  The solve writes
// its counts after every attempt and reads the stop request, or the
// deadline, before making the next one: a stopped solve puts the board back
// as it was before it and says "Résolution interrompue".
struct SuiviResolution
{
    std::atomic<bool> arret{false};
    std::atomic<qint64> suppositions{0};
    std::atomic<qint64> erreurs{0};
    std::atomic<qint64> retoursArriere{0};
    // Set before the solve starts; never expires unless set.
    QDeadlineTimer echeance{QDeadlineTimer::Forever};

    bool arretDemande() const { return arret.load(std::memory_order_relaxed) || echeance.hasExpired(); }
};

// The message of a solved board, its counts written in plain decimal
// whatever their size.
QString messageResolu(qint64 suppositions, qint64 erreurs);

// The one box a solve shows after its backtracks: the plain text for one,
// with their count for more.
QString messageRetourArriere(qint64 retours);

// A whole solve of the game's board, by deduction alone or, with VpGuess,
// with suppositions.  VpReset forgets the kept solution first.  A board whose
// givens repeat a symbol in a row, column or box is insoluble at once,
// without a search.  The backtracks of the search are told once, after it
// and before the result.  With `suivi` the solve reports its counts there
// and can be stopped.  With a team (`equipe`), its members explore parts of
// the search, with the same outcome, counts and board.  With
// VgVoirSolution set the board is left untouched and the solve runs on a copy
// kept in VmSolution, silently; otherwise the board receives the solve's
// cells and the outcome is told through the game's dialogues.  `affiche`
// repaints the board at the end.  Every evaluation of the solve works in
// `atelier`, the game's; the first form makes a workspace for the solve.
ResultatJeuAuto JeuAuto(EtatJeu &jeu, bool VpReset, bool VpGuess, const std::function<void()> &affiche);
ResultatJeuAuto JeuAuto(EtatJeu &jeu, bool VpReset, bool VpGuess, const std::function<void()> &affiche,
                        AtelierMoteur &atelier, SuiviResolution *suivi = nullptr, EquipeRecherche *equipe = nullptr);

// JeuAuto with nothing kept from before (VpReset) and no repaint, for a
// caller whose last act on the board was
//   resultat = Evaluation(jeu, jeu.VmGrille, 2, false, &memoire)
// with a fresh memory: the solve uses that memory and starts from that
// evaluation instead of running it again.  An evaluation ends on the values
// and states it last ran with, and every field it sets depends on nothing
// else, so the solve's first evaluation would find it all again: the outcome
// is JeuAuto's.  The second form solves in `atelier` (which that evaluation
// may have used or not: a workspace changes no result).
ResultatJeuAuto JeuAutoEvaluee(EtatJeu &jeu, bool VpGuess, MemoirePasse1 &memoire, qint16 resultat);
ResultatJeuAuto JeuAutoEvaluee(EtatJeu &jeu, bool VpGuess, AtelierMoteur &atelier, MemoirePasse1 &memoire,
                               qint16 resultat, SuiviResolution *suivi = nullptr,
                               EquipeRecherche *equipe = nullptr);
