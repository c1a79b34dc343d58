#pragma once
// The solution counter: a plain search over bit sets, apart from the
// explaining engine, which it never calls.  It proves that a grid has one
// solution (limit 2) for the generator and the check of typed grids, and
// fills a full grid at random for the generator.
//
// Layout: a board of n symbols (n a perfect square, 1 to 64) has n² cells
// numbered 0..n²-1 row by row; a cell holds a symbol position 0..n-1, or -1
// when empty.  The search holds two views of the same candidates, each a word
// of n bits (16, 32 or 64 bits wide, the narrowest that holds n): for each
// cell the symbols it can take, and for each unit and symbol the places of
// the unit that can take it.  Removing a candidate updates both, and finds at
// once the naked single (a cell left with one symbol), the hidden single (a
// symbol left with one place in a unit) and the contradiction (none left).
// Each node places those singles until nothing more follows, then branches
// on the first empty cell (row by row) with the fewest candidates, trying
// its symbols in their order.  The first node of a count also takes the
// locked candidates (the places of a symbol in a box that lie on one line:
// the rest of the line loses it; those of a line in one box: the rest of the
// box loses it) whenever the singles stall: it costs a look at every unit,
// repaid at the root, where it cuts the search by half on hard grids, and
// not deeper.  The search for another solution than a known one and the
// random fill keep to the singles.  The states of the nodes lie on one stack,
// copied whole from a node to its child, and kept from one search to the
// next.
//
// What a node deduces does not depend on the order in which it deduces it,
// so the tree of the search, and with it what a budget of nodes cuts and
// what a random fill draws, is fixed by the rules above alone.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

// A number in [0, borne) drawn from `alea`: the standard's distributions give
// different numbers on different libraries, this one gives the same
// everywhere from the same starting value.
std::uint64_t tirer(std::mt19937_64 &alea, std::uint64_t borne);

class CompteurSolutions
{
public:
    // n: the number of symbols, a perfect square from 1 to 64.
    explicit CompteurSolutions(int n);
    ~CompteurSolutions();
    CompteurSolutions(CompteurSolutions &&) noexcept;
    CompteurSolutions &operator=(CompteurSolutions &&) noexcept;

    int n() const { return m_n; }
    int nbCases() const { return m_nbCases; }

    // The number of solutions of `cases` (n² positions, -1 empty), counted
    // up to `limite`: with the limit 2, 0 none, 1 one, 2 two or more.  A grid
    // whose givens repeat a symbol in a unit has none.  When `solution` is
    // given and some solution exists, it receives the first one found.
    int compter(const std::vector<int> &cases, int limite = 2, std::vector<int> *solution = nullptr);
    // The same, giving up once the search has visited `budget` nodes: the
    // count is then what was found so far, and abandonne() is true until
    // the next search.
    int compter(const std::vector<int> &cases, int limite, std::int64_t budget);
    bool abandonne() const;
    // Whether `cases` has a solution in which the empty `cellule` does not
    // hold `symbole`, searched within `budget` nodes (abandonne() then says
    // whether it gave up).  For a grid known to have a solution with
    // `symbole` there, it is the question of a count to 2, cheaper to ask.
    bool autreSolution(const std::vector<int> &cases, int cellule, int symbole, std::int64_t budget);

    // Whether the naked and hidden singles alone fill the grid from `cases`
    // (which then has exactly one solution).
    bool resoluParSingletons(const std::vector<int> &cases);
    // Whether the singles and the locked candidates fill it.
    bool resoluAvecBlocages(const std::vector<int> &cases);

    // Givens tried one after another on a grid, for what the singles do
    // with them: preparerEssais() runs the singles on `cases` (false on a
    // contradiction) and keeps what they place; essaiRemplit() tells whether
    // they fill the grid once `symbole` is given in `cellule` and
    // `symbole2` in `cellule2` (the same given twice for one), as
    // resoluParSingletons() on the grid with them would, but from where the
    // singles had stopped; garderEssai() makes the grid of the last try the
    // one the next tries start from.  Any other call ends the tries.
    // essaiRemplitAvecBlocages(), after a try that they did not fill,
    // tells whether the locked candidates with the singles do, and leaves
    // the try as it was.
    bool preparerEssais(const std::vector<int> &cases);
    bool essaiRemplit(int cellule, int symbole, int cellule2, int symbole2);
    bool essaiRemplitAvecBlocages();
    void garderEssai();

    // Fills the empty cells of `cases` with a solution taken at random:
    // the search tries the candidates of each branching cell in an order
    // drawn from `alea`.  Gives up (false, `cases` unchanged) when the grid
    // has no solution or when the search has visited `budget` nodes.
    bool remplirAuHasard(std::vector<int> &cases, std::mt19937_64 &alea, std::int64_t budget);

    // Whether the givens of `cases` alone place `symbole` in the empty
    // `cellule`: every other symbol is given in its row, column and box (a
    // naked single), or in one of these units every other empty cell has
    // the symbol given in a unit of its own (a hidden single).  The grid
    // with that given added then has the same solutions, and the singles
    // fill the one when they fill the other.
    bool imposee(const std::vector<int> &cases, int cellule, int symbole);

    // The search behind these, in the word width that fits n (in the
    // source file only).
    struct Recherche;

private:
    int m_n;
    int m_nbCases;
    std::unique_ptr<Recherche> m_recherche;
};
