#pragma once
// The next step for a player: from the board as it stands, the deduction to
// look for next, with what a drawing of it needs and the French texts that
// explain it.  It is found by the engine's own techniques (those of the
// evaluation pass, run on a copy of the board with a recorder), so every
// step is one that the assistant can explain, and the symbol it gives is the
// one the evaluation pass deduces for that cell whenever it deduces one.
// The board is never changed.  QtCore only.
//
// Every value shown counts as placed: the givens, the proven entries and the
// player's other entries alike (whether an entry is right is the caller's
// question, asked before this one).  The candidates are those of the
// evaluation pass, less the removals of earlier steps that the caller passes
// back (`dejaRetires`), so that a step that only removes candidates can be
// applied and followed by the next one.
//
// The simplest kind comes first:
//   1. a naked single, the first cell in Index order;
//   2. a hidden single, in the boxes first, then the rows, then the columns:
//      a box is where a player looks first (crossing the rows and columns
//      that enter it), a whole line asks to scan further;
//   3. a step that removes candidates and then leaves a single (the cell
//      that the removals leave with one candidate, or the unit where they
//      leave one place for a symbol), by kind: locked candidates
//      (interaction boîte-ligne), then subsets by size (naked before hidden
//      at each size), then the row, column and box patterns by size; in each
//      kind, in the order the evaluation pass meets them;
//   4. when no removal leaves a single at once, the first removal step of
//      that order, without a final cell (caseFinale 0);
//   5. otherwise no deduction is left (trouve false), and the text names a
//      cell with two candidates (or the fewest) to try.
// Values shown that contradict each other (a symbol twice in a unit, an
// empty cell left without candidates) give no step either: the text says
// so, before anything else.
// The subsets and the patterns ask for equal sets of candidates or places,
// which a removal given back can break: when the narrowed candidates give no
// step at all, the board's own candidates are searched too, for what their
// steps remove that is still a candidate.  So a step is found whenever the
// evaluation pass finds a cell to fill.
#include "model/EtatJeu.h"

#include <QString>
#include <vector>

// The kinds of step.  Their order is the order of simplicity above.
enum class TechniqueIndice : qint32 {
    SingletonNu,        // a cell with one candidate
    SingletonCache,     // a symbol with one place in a unit
    Interaction,        // locked candidates: a unit's places of a symbol all in one other unit
    SousEnsembleNu,     // n cells of a unit with the same n candidates
    SousEnsembleCache,  // n symbols of a unit with the same n places
    Motif,              // n base units whose places of a symbol lie in the same n cover units
};

// A unit as the engine codes it (Unite::Colonne, Unite::Ligne, Unite::Carre
// in engine/Techniques.h) and its number from 1.
struct UniteIndice
{
    qint32 code = 0;
    qint16 numero = 0;
    friend bool operator==(const UniteIndice &, const UniteIndice &) = default;
};

// Candidates that a step removes from one cell (symbol positions).
struct RetraitIndice
{
    qint16 index = 0;
    Candidats symboles;
};

struct Indice
{
    // False when no deduction is left; then only `texte`, and `caseAEssayer`
    // or `contradiction`, are meaningful.
    bool trouve = false;
    TechniqueIndice technique = TechniqueIndice::SingletonNu;
    // Subsets: the number of cells; patterns: the number of base units;
    // 1 otherwise.
    int taille = 1;
    // Where to look, the first one named by `titre`:
    //   naked single: the cell's box, row and column;
    //   hidden single and subsets: their unit;
    //   interaction: the unit whose places are confined, then the one they
    //     are confined to (which loses the symbol elsewhere);
    //   pattern: the base units, then the cover units.
    std::vector<UniteIndice> unites;
    // The cells that prove it, in Index order: the naked single's cell, the
    // hidden single's place, the places of the interaction, the cells of the
    // subset, the pattern's places.
    std::vector<qint16> cases;
    // The symbols it is about (positions): the single's symbol, the confined
    // symbol, the symbols of the subset, the pattern's symbol.
    Candidats symboles;
    // What it removes, by cell in Index order (nothing for a single).
    std::vector<RetraitIndice> retraits;
    // The cell that the step fills and its symbol, as a position; 0 and -1
    // when it only removes candidates.  For a removal step, the single that
    // the removals leave: naked (its cell has that one candidate left) or
    // hidden in `uniteFinale`.
    qint16 caseFinale = 0;
    int symbole = -1;
    TechniqueIndice finale = TechniqueIndice::SingletonNu;
    UniteIndice uniteFinale;
    // First press: the technique and the unit, « Singleton caché dans la
    // ligne 5 ».  Last press: one self-contained sentence, naming rows and
    // columns, the symbol and the conclusion.
    QString titre;
    QString texte;
    // When no deduction is left: a cell with two candidates (or the fewest)
    // to try, 0 when the board is full; an empty cell left without any
    // candidate, 0 when there is none (then the values shown contradict
    // each other, and the text says so).
    qint16 caseAEssayer = 0;
    qint16 contradiction = 0;
};

// The next step on `grille`, a board of `jeu`'s symbols.  `jeu` gives the
// symbols and the dialogs through which the engine reports a trapped
// run-time error; neither it nor the board is changed.
Indice prochaineEtape(EtatJeu &jeu, const Grille &grille, const std::vector<RetraitIndice> &dejaRetires = {});

// Adds the removals of a step to those given back so far (a cell once).
void ajouterRetraits(std::vector<RetraitIndice> &dejaRetires, const std::vector<RetraitIndice> &retraits);

// The names the hints use, as the board shows its cells: rows and columns
// from 1 at the top left, boxes from 1 left to right then top to bottom.
// « Singleton caché », « Paire nue », « X-wing » ...
QString nomTechnique(TechniqueIndice technique, int taille, const std::vector<UniteIndice> &unites = {});
// « ligne 5, colonne 3 »
QString nomCase(const EtatJeu &jeu, qint16 index);
// « ligne 5 », « colonne 3 », « boîte 4 »
QString nomUnite(const UniteIndice &unite);
// What the hints say first when some entries are not those of the solution
// (the caller finds them): the cells in Index order.
QString texteSaisiesFausses(const EtatJeu &jeu, const std::vector<qint16> &cases);
