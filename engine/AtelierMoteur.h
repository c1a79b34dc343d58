#pragma once
// The deduction engine's workspace.
#include <cstddef>
#include <cstdint>
#include <vector>

class Geometrie;

namespace moteur {
struct Contexte;
struct ReserveContexte;
} // namespace moteur

// The storage that the engine's views of a board (moteur::Contexte) take
// when they are made and hand back when they end, so that a solve, which
// runs thousands of evaluations, does not allocate it for each one; and the
// tables the engine makes once for a board size.  Nothing of the engine
// outlives an evaluation but in such a workspace, or in a memory of first
// passes (MemoirePasse1), which its caller owns and passes too.
//
// Who owns one: a game (Jeu) for the evaluations and solves it runs, the
// console program for its run, a solve for its own when it was given none
// (as the procedures that tests call alone do).  A solve uses the one it is
// given for every evaluation of every attempt.
//
// The contract:
// - What a workspace holds never changes what the engine computes: every
//   view sizes and fills what it takes before it reads it, and a table
//   depends on the board's size alone.  A used workspace, whatever boards,
//   sizes, games or modes it served, and in whatever order, gives exactly
//   what a new one gives, only faster.  (The patterns keep with their
//   storage the board they last saw, and compare every cell with it: that
//   is what makes its reuse exact.)
// - It belongs to one thread at a time.  Nothing in it is shared with
//   another workspace, nor with anything global: two threads, each with its
//   own workspace and its own games and boards, share nothing of the
//   engine.
// - Several views may use it at once (a view made while another lives takes
//   other storage, and keeps its tables for as long as it lives); every
//   view must end before the workspace does.  It is moved only while no
//   view uses it, and never copied.
// - It is not the memory of first passes: that memory holds what first
//   passes found on one board of one solve, and is right only for that
//   solve (JeuAuto makes one per solve, or is given the one its caller's
//   first evaluation filled); a workspace serves solve after solve.  The
//   two are passed side by side.
class AtelierMoteur
{
public:
    AtelierMoteur();
    ~AtelierMoteur();
    AtelierMoteur(AtelierMoteur &&) noexcept;
    AtelierMoteur &operator=(AtelierMoteur &&) noexcept;
    AtelierMoteur(const AtelierMoteur &) = delete;
    AtelierMoteur &operator=(const AtelierMoteur &) = delete;

    // How many sets of storage wait for a view (for the tests).
    std::size_t nbReserves() const;

private:
    friend struct moteur::Contexte;

    // The storage of the views that ended, the last one to end last: a view
    // takes the last one.
    std::vector<moteur::ReserveContexte> m_reserves;
    // For boards of 128 cells or fewer, by size: the cells of the units of
    // every cell, as bits Index - 1 of two words a cell.  Made once for a
    // size, and from then on neither changed nor moved (a view keeps a
    // pointer into it).
    struct Voisinage
    {
        int n = 0;
        std::vector<std::uint64_t> table;
    };
    std::vector<Voisinage> m_voisinages;
    const std::uint64_t *voisinage(const Geometrie &geo);
};
