#pragma once
#include "board/EtatJeu.h"

// Puts a new empty board for `symboles` (a string that Symboles::acceptable
// accepted) into the game: the symbol table, VmValeurs, VmN, and VmGrille made
// of N² new cells numbered row by row.  Nothing is asked and nothing shown;
// JeuVierge and the console program build their boards through it.
void construireGrille(EtatJeu &jeu, const QString &symboles);
