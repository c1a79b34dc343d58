#pragma once
#include "model/EtatJeu.h"

// Puts a new empty board for `symboles` (a string that Symboles::acceptable
// accepted) into the game: the symbol table, VmValeurs, VmN, and VmGrille made
// of N² new cells numbered row by row.  Nothing is asked and nothing shown;
// JeuVierge and the console program build their boards through it.
void construireGrille(EtatJeu &jeu, const QString &symboles);

// The same with a table already built, which the game then shares (its
// geometry is never copied), for building many boards of the same symbols.
// The cells of `anciennes` (a finished board) that nothing else holds any more
// are made new again for this game instead of being allocated; every other
// cell of the board is new.  The cells may then be those of a former board:
// the window, which tells a new board by its cells, builds through the first
// form.
void construireGrille(EtatJeu &jeu, const Symboles &symboles, Grille anciennes = {});
