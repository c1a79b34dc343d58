#pragma once
// What compter, noter and generer share: grids as N² symbol positions, read
// from GRILLE or from a file of one grid a line, and written back.
#include "app/CliCommun.h"

#include <vector>

// The usual symbols of a board of n symbols (those of the shared puzzle
// sets): "1234" for 4, "123456789" for 9, then digits and capital letters
// ("123456789ABCDEFG" for 16), up to 35; an empty text beyond.
QString symbolesUsuels(int n);

struct GrillesCli
{
    Symboles symboles;
    std::vector<std::vector<int>> grilles;   // n² positions each, -1 empty
};

// GRILLE or --lignes FICHIER, with --symboles S (by default the usual
// symbols of the size the first grid's length gives).  "." (and "0" when it
// is no symbol) is an empty cell.  Every grid is checked before any is used.
GrillesCli lireGrillesCli(Arguments &arguments);
QString texteCases(const Symboles &symboles, const std::vector<int> &cases);
// Writes one line on standard output.
void ecrireLigne(const QString &ligne);
