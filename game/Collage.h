#pragma once
#include "model/EtatJeu.h"

class AtelierMoteur;

#include <QString>

// A grid read from a text pasted by the player: one line, or a block of rows,
// of N² cells (N = 4, 9, 16 or 25), one character a cell.  A cell is a digit
// or a letter, or '.', '0', '-', '*' or '_' when empty; spaces, tabs, '|' and
// '+' are separators, and lines of nothing but '-', '+', '=', '|' and spaces
// are borders.  The symbols are the usual ones of the size: 1234,
// 123456789, 123456789ABCDEFG (or 0123456789ABCDEF when '0' is a symbol of
// the text: it holds a 0, no G, and marks its empty cells otherwise) and
// ABCDEFGHIJKLMNOPQRSTUVWXY (or 123456789ABCDEFGHIJKLMNOP when it holds
// digits).  Letters are read whatever their case.
struct GrilleCollee
{
    QString symboles;   // empty when the text is no grid
    QString cases;      // N² characters: the symbol of each cell, or a space
    QString erreur;     // why the text is no grid, in French; empty when it is
};
GrilleCollee lireGrilleCollee(const QString &texte);
// Why grid entry would refuse one of the givens of a grid read, in French;
// empty when it takes them all.  The evaluations work in `atelier`.
QString refusDesDonnees(const GrilleCollee &grille, AtelierMoteur &atelier);

// The board as one line of N² characters, '.' for an empty cell, and the same
// in rows, the boxes apart.  A cell shows its given or entry as the board's
// symbol; a value that is no symbol of the board is copied as empty.
QString grilleEnLigne(const EtatJeu &jeu);
QString grilleEnLignes(const EtatJeu &jeu);
