#pragma once
#include "model/EtatJeu.h"
#include "engine/Representation.h"

#include <vector>

// The procedures of the deduction engine that Evaluation drives, each usable
// on its own (tests, the assistant, automatic solving).  Every one traps its
// run-time errors and reports them under its own location
// ("FRMSudoku.<name>"), then returns what it had computed so far.
//
// All comparisons of symbols ignore letter case.  Symbols and candidate
// lists are passed as text, in the board's order of symbols.

// Unit type codes, used by every technique and in every explanation text.
namespace Unite {
inline constexpr qint32 Colonne = 0;
inline constexpr qint32 Ligne = 1;
inline constexpr qint32 Carre = 2;
}

// A unit array: positions 1..N hold the cells of one unit in ascending Index
// order (references to the board's own cells); position 0 holds none.
using Serie = std::vector<ClsPos *>;

// Fills `serie` with the cells of the board whose Colonne (code 0), Ligne
// (code 1) or Carre (code 2) is `numero`.
void GetSerie(EtatJeu &jeu, qint32 code, qint16 numero, Serie &serie, Grille &grille);
// The cells of the unit, in unit order, that show no value and have the
// symbol among their candidates.
std::vector<ClsPos *> GetLocations(EtatJeu &jeu, const Serie &serie, const QString &symbole);
// Removes the symbol from the cell's candidates; when they change, sets
// `change` (never clears it) and records `texte` through Explique.
void Retire(EtatJeu &jeu, ClsPos &cellule, const QString &symbole, bool &change, const QString &texte);
// `symboles` without the value shown by any cell of the unit but the cell of
// Index `index`.
QString RetireTous(EtatJeu &jeu, const QString &symboles, const Serie &serie, qint16 index);
// Appends an explanation and CR LF, unless the text is empty, the cell's
// explanations already contain "seule" or already contain the text.
void Explique(EtatJeu &jeu, ClsPos &cellule, const QString &texte);

// The candidates of one cell from the values shown in its box, row and column;
// a cell showing a value has that value as its only candidate.
void ListePossibles(EtatJeu &jeu, qint16 index, Grille &grille);
// The unit check on one unit filled by GetSerie: hidden singles, locked
// candidates, hidden then naked subsets.  True when a candidate was removed.
bool TestSerie(EtatJeu &jeu, Serie &serie, qint32 code, Grille &grille,
               Representation representation = Representation::Automatique);
// Removes the symbol from the cells of unit (code, numero) that are not among
// `places`, with the text "Le <symbole><texteUnite> se trouve dans les cases
// ...".  True when some cell lost it.
bool Inference(EtatJeu &jeu, qint32 code, qint16 numero, const QString &symbole,
               const std::vector<ClsPos *> &places, Grille &grille, const QString &texteUnite);
// Row, column and box patterns over the whole board.  True when a candidate
// was removed.
bool NxN(EtatJeu &jeu, Grille &grille, Representation representation = Representation::Automatique);
// True when a cell of the unit shows the symbol.
bool IsLocated(EtatJeu &jeu, const Serie &serie, const QString &symbole);
// "-7-3-3" gives "-3-7": the numbers in ascending order, each once.
QString GetCombi(EtatJeu &jeu, const QString &liste);

// The number of cells without a stored value that have a deduced symbol.
qint16 NbARemplir(EtatJeu &jeu, Grille &grille);
// Brings the state of every entry up to date with the last evaluation and
// returns -1 (a cell without candidates, or a full board repeating a value in
// a unit), 0 (solved) or the number of cells still to fill.
qint16 GrilleCheck(EtatJeu &jeu, Grille &grille);
