#pragma once
// How the engine holds the sets of one unit (candidates by rank, places by
// symbol) while it checks the unit or looks for patterns.  Each technique is
// written once; the representation only decides how its sets are stored and
// compared:
//   Voies16  boards of 16 symbols or fewer: one 16-bit lane a cell or a
//            symbol, the 16 lanes of a unit in two SSE2 vectors;
//   Mot64    boards of 64 symbols or fewer: one 64-bit word a set;
//   General  any board: `Candidats`, three words a set; the readable
//            reference of every technique.
// The program lets the engine choose (Automatique: the smallest one that
// holds the board).  Tests force each one that can hold a board, so that the
// same table of cases proves every path.
enum class Representation { Automatique, Voies16, Mot64, General };

// Whether this build has the SSE2 path at all: the build without it
// (SUDOKU_SANS_SSE2) is compiled and tested too.
#if defined(__SSE2__) && !defined(SUDOKU_SANS_SSE2)
#define SUDOKU_SSE2 1
#else
#define SUDOKU_SSE2 0
#endif
inline constexpr bool AvecVoies16 = SUDOKU_SSE2 != 0;

// Whether `r` can hold a board of n symbols in this build.
constexpr bool peutTenir(Representation r, int n)
{
    switch (r) {
    case Representation::Voies16: return AvecVoies16 && n <= 16;
    case Representation::Mot64: return n <= 64;
    default: return true;
    }
}

// The representation used for a board of n symbols when `demandee` is asked
// for: that one when it can hold the board, else the smallest that can.
constexpr Representation representationPour(int n, Representation demandee)
{
    if (demandee != Representation::Automatique && peutTenir(demandee, n))
        return demandee;
    if (peutTenir(Representation::Voies16, n))
        return Representation::Voies16;
    return n <= 64 ? Representation::Mot64 : Representation::General;
}
