#pragma once
#include "board/EtatJeu.h"

// The evaluation pass: recomputes for every cell of `grille` its candidates,
// its deduced symbol and the explanations of the deductions that touched it,
// and stops as soon as some empty cell can be filled.  With VpSuite false the
// result is the grid check's: -1 a cell has no candidate left, 0 solved, above
// 0 the number of cells still to fill; a continuation pass (VpSuite true)
// returns 0.
qint16 Evaluation(EtatJeu &jeu, Grille &grille, qint16 VpPasses, bool VpSuite);
