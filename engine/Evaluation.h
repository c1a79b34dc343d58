#pragma once
#include "model/EtatJeu.h"

#include <vector>

class AtelierMoteur;

// The evaluation pass: recomputes for every cell of `grille` its candidates,
// its deduced symbol and the explanations of the deductions that touched it,
// and stops as soon as some empty cell can be filled.  With VpSuite false the
// result is the grid check's: -1 a cell has no candidate left, 0 solved, above
// 0 the number of cells still to fill; a continuation pass (VpSuite true)
// returns 0.  This form works in a workspace of its own (see AtelierMoteur).
qint16 Evaluation(EtatJeu &jeu, Grille &grille, qint16 VpPasses, bool VpSuite);

// What first passes of two-pass evaluations found, kept across the calls of
// one solve.  Suppositions and the symbols deduced from them are unproven
// entries, which the first pass does not see: attempt after attempt it sees
// the same board and finds the same things.  A first pass that would see the
// board exactly as a kept one did (the same values shown, and no cell that it
// deduced a symbol for empty, so that it would stop at the same points) gives
// back what that one found instead of running again.  What it keeps holds
// for the boards of one game, its symbols and its size, and the caller makes
// one for each solve; the engine's workspace (AtelierMoteur), which serves
// solve after solve and game after game and changes no result, is passed
// beside it and keeps none of it.
class MemoirePasse1
{
public:
    struct Case
    {
        Candidats Possible;
        bool PossibleDeLaValeur = false;
        QChar SolutionSure;
        QChar SolutionPoss;
        // The cell's explanations: a piece of the pass's `textes`.  One text
        // for the whole board, so that the cells keep their own storage.
        qsizetype debutExplications = 0;
        qsizetype longueurExplications = 0;
    };
    struct Passe
    {
        std::vector<int> montre;      // what each cell showed, by Index
        std::vector<QChar> valeurs;   // the first character of each value shown
        std::vector<Case> cases;      // by Index
        std::vector<int> deduites;    // the cells given a deduced symbol
        QString textes;               // every cell's explanations, one after the other
    };
    static constexpr std::size_t Capacite = 8;
    std::vector<Passe> passes;        // at most Capacite, the oldest replaced first
    std::size_t prochaine = 0;
    std::size_t reprises = 0;         // first passes given back
};

// The same, with a memory of first passes (none when null).
qint16 Evaluation(EtatJeu &jeu, Grille &grille, qint16 VpPasses, bool VpSuite, MemoirePasse1 *memoire);
// The same in the workspace `atelier`: the evaluations of a game, or of the
// console program, reuse its storage.
qint16 Evaluation(EtatJeu &jeu, Grille &grille, qint16 VpPasses, bool VpSuite, AtelierMoteur &atelier,
                  MemoirePasse1 *memoire = nullptr);
