#pragma once
// The generator: a full grid drawn at random by the solution counter's
// search, then givens removed in random order (in pairs symmetric about the
// centre when asked) while the solution stays unique, then rated by the
// deduction engine; repeated with a new full grid until the level asked for
// is reached.  One graine (starting value) gives the same grids on every
// machine: the only source of chance is std::mt19937_64 with our own
// reduction (tirer).
//
// For Facile the removal keeps only the grids that the singles fill (the
// counter's propagation, which places the same cells as the engine's naked
// and hidden singles), so that nearly every try reaches the level; for the
// other levels it goes on as long as the solution stays unique, and a grid
// that comes out harder than asked gets givens back until it is not; a given
// that would make it easier than asked is left out and the next one tried.
// Only the grids that the singles do not fill and that deduction with the
// techniques asked does fill are rated in full.
//
// Each try (a full grid, its reduction, its walks back) draws its chance
// from its own std::mt19937_64, started from the graine and the try's number:
// the tries are independent, several threads may run them, and the grid kept
// is the one of the first try, by number, that reaches the level, whatever
// the number of threads.  The next grid asked goes on from the try after it.
#include "engine/CompteurSolutions.h"
#include "engine/Notation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

struct GrilleGeneree
{
    std::vector<int> donnees;    // n² positions, -1 empty
    std::vector<int> solution;
    Note note;
    int essais = 0;              // full grids drawn for it
};

// One try of the generator, with its own counter and rating: what one thread
// runs.
class EssaiGeneration
{
public:
    explicit EssaiGeneration(const Symboles &symboles);

    // The try numbered `numero` for the generator started from `graine`:
    // its grid when it reaches `niveau`.  `arrete` becomes true when
    // `continuer` stopped it.
    std::optional<GrilleGeneree> essayer(std::uint64_t graine, std::int64_t numero, Niveau niveau, bool symetrique,
                                         const std::function<bool()> &continuer, bool &arrete);

private:
    std::optional<std::vector<int>> grillePleine(const std::function<bool()> &continuer);
    // The full grid `solution` with givens removed in random order as for
    // `niveau`, not yet rated.  Empty when `continuer` stopped it.
    std::optional<std::vector<int>> reduire(const std::vector<int> &solution, Niveau niveau, bool symetrique,
                                            const std::function<bool()> &continuer);
    // Whether `grille`, `solution` with cells `i` and `miroir` emptied (the
    // same cell without symmetry), still has that solution only: false too
    // when the search gave up.
    bool unique(std::vector<int> &grille, int i, int miroir, const std::vector<int> &solution);
    // The note of `donnees` as far as `niveau` needs it: exact when the grid
    // is of `niveau`; otherwise only its side, Facile for an easier grid and
    // Diabolique for a harder one.  For a harder grid `deduites`, when
    // given, receives the grid as deduction with the techniques of `niveau`
    // leaves it; it is emptied otherwise.
    Note situer(const std::vector<int> &donnees, Niveau niveau, std::vector<int> *deduites = nullptr);
    // The same for a grid that the singles are known not to fill.
    Note situerSansSingletons(const std::vector<int> &donnees, Niveau niveau, std::vector<int> *deduites);
    // One walk from `donnees`, harder than `niveau`, back towards it; false
    // when `continuer` stopped it.  `note` follows the grid, and so does
    // `deduites` (what situer() gave for it).
    bool rapprocher(std::vector<int> &donnees, const std::vector<int> &pleine, Niveau niveau, bool symetrique,
                    Note &note, std::vector<int> &deduites, const std::function<bool()> &continuer);

    CompteurSolutions m_compteur;
    Noteur m_noteur;
    std::mt19937_64 m_alea;
};

class Generateur
{
public:
    // `symboles`: N symbols, N a perfect square up to 64.  `taches`: the
    // threads that run the tries (the calling thread alone for 1).
    Generateur(const Symboles &symboles, std::uint64_t graine, int taches = 1);
    ~Generateur();

    // Generates until a grid of `niveau` comes.  `continuer` is asked between
    // steps (each given tried, each grid rated), by one thread at a time;
    // once it answers false the generation stops and gives nothing.
    // `essaisMax` (0: no limit) bounds the full grids drawn.
    std::optional<GrilleGeneree> generer(Niveau niveau, bool symetrique,
                                         const std::function<bool()> &continuer = {}, int essaisMax = 0);

private:
    Symboles m_symboles;
    std::uint64_t m_graine;
    int m_taches;
    std::int64_t m_prochainEssai = 0;
    std::vector<std::unique_ptr<EssaiGeneration>> m_essais;   // one a thread, made when first needed
};
