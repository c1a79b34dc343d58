#pragma once
// The level of a grid: what the deduction engine needs to solve it, so that
// the assistant can explain every step of a grid called easy.
//
// The grid is solved by deduction alone (JeuSolve) with the engine
// restricted to the singles, then with the locked candidates and the subsets
// too, then with every technique; the first set that solves it gives the
// level.  A grid that deduction alone does not solve is Diabolique.
//
// The number orders the grids of one level: how many cells were still empty
// when the engine restricted to the level below had done all it could (for
// Facile, the empty cells of the grid; for Diabolique, the cells that full
// deduction leaves).  The more cells wait for the level's own techniques,
// the harder the grid.
#include "model/ClsPos.h"
#include "model/Symboles.h"
#include "engine/AtelierMoteur.h"

#include <QString>
#include <vector>

enum class Niveau { Facile = 1, Moyen = 2, Difficile = 3, Diabolique = 4 };

struct Note
{
    Niveau niveau = Niveau::Diabolique;
    int nombre = 0;
    bool operator==(const Note &) const = default;
};

// "facile", "moyen", "difficile", "diabolique", as the console program
// writes and reads them; the name shown in the window has its capital.
QString nomNiveau(Niveau niveau);
QString libelleNiveau(Niveau niveau);
// The level of a name (any case), false when it is none.
bool niveauDeNom(const QString &nom, Niveau &niveau);

class Noteur
{
public:
    explicit Noteur(Symboles symboles);

    const Symboles &symboles() const { return m_symboles; }

    // The note of a grid of n² symbol positions (-1 empty), row by row.  A
    // grid without a solution or with several is Diabolique: deduction alone
    // does not finish it.
    Note noter(const std::vector<int> &cases);
    // Whether deduction alone with the techniques of `niveau` (up to
    // Difficile) solves the grid: one solve, where noter() may need three.
    bool resolu(const std::vector<int> &cases, Niveau niveau) { return reste(cases, niveau) == 0; }
    // The cells that deduction alone with the techniques of `niveau` (up to
    // Difficile) leaves empty: 0 when it solves the grid, -1 on a
    // contradiction.  `deduites`, when given, receives the grid as deduction
    // leaves it (-1 empty).
    int reste(const std::vector<int> &cases, Niveau niveau, std::vector<int> *deduites = nullptr);

private:

    Symboles m_symboles;
    AtelierMoteur m_atelier;
    Grille m_cases;   // the cells of the last solve, for the next one
};
