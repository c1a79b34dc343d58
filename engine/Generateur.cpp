#include "engine/Generateur.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
#include <thread>
#include <numeric>

namespace {
// The nodes a proof of uniqueness may take while givens are removed.
constexpr std::int64_t BudgetUnicite = 2000;
// The walks back towards the level from one reduced grid that is too hard.
constexpr int MarchesParGrille = 3;
}

EssaiGeneration::EssaiGeneration(const Symboles &symboles) : m_compteur(symboles.n()), m_noteur(symboles) {}

std::optional<std::vector<int>> EssaiGeneration::grillePleine(const std::function<bool()> &continuer)
{
    // A search that wanders too long is given up for a new draw: on large
    // boards a bad early choice can cost far more than starting again.
    const std::int64_t budget = 20 * std::int64_t{m_compteur.nbCases()};
    for (;;) {
        std::vector<int> cases(static_cast<std::size_t>(m_compteur.nbCases()), -1);
        if (m_compteur.remplirAuHasard(cases, m_alea, budget))
            return cases;
        if (continuer && !continuer())
            return std::nullopt;
    }
}

std::optional<std::vector<int>> EssaiGeneration::reduire(const std::vector<int> &solution, Niveau niveau,
                                                         bool symetrique, const std::function<bool()> &continuer)
{
    const int nb = m_compteur.nbCases();
    std::vector<int> ordre(static_cast<std::size_t>(nb));
    std::iota(ordre.begin(), ordre.end(), 0);
    for (int k = nb - 1; k > 0; --k)
        std::swap(ordre[static_cast<std::size_t>(k)], ordre[tirer(m_alea, static_cast<std::uint64_t>(k) + 1)]);
    std::vector<int> grille = solution;
    for (const int i : ordre) {
        const int miroir = nb - 1 - i;
        // With symmetry a pair is tried once, from whichever cell comes first.
        if (grille[static_cast<std::size_t>(i)] < 0 || (symetrique && grille[static_cast<std::size_t>(miroir)] < 0))
            continue;
        if (continuer && !continuer())
            return std::nullopt;
        grille[static_cast<std::size_t>(i)] = -1;
        if (symetrique)
            grille[static_cast<std::size_t>(miroir)] = -1;
        // A given that the others place at once (both, with symmetry) can
        // go: nothing changes, and the search would only find it again, at
        // more cost.  A count that wanders too long proves nothing: the
        // given stays.  Near the minimum, large boards would otherwise take
        // hours.
        const bool imposee = m_compteur.imposee(grille, i, solution[static_cast<std::size_t>(i)])
                             && (!symetrique || miroir == i
                                 || m_compteur.imposee(grille, miroir, solution[static_cast<std::size_t>(miroir)]));
        const bool garde = imposee
                           || (niveau == Niveau::Facile ? m_compteur.resoluParSingletons(grille)
                                                     : unique(grille, i, symetrique ? miroir : i, solution));
        if (!garde) {
            grille[static_cast<std::size_t>(i)] = solution[static_cast<std::size_t>(i)];
            // Without symmetry the mirror cell is not part of the try: it
            // may have lost its given on its own turn, and keeps it lost.
            if (symetrique)
                grille[static_cast<std::size_t>(miroir)] = solution[static_cast<std::size_t>(miroir)];
        }
    }
    return grille;
}

bool EssaiGeneration::unique(std::vector<int> &grille, int i, int miroir, const std::vector<int> &solution)
{
    // The grid keeps the solution it comes from: it has no other when
    // neither emptied cell can take another symbol in a solution (the
    // mirror, asked second, with the first cell given back).
    const std::size_t c = static_cast<std::size_t>(i), m = static_cast<std::size_t>(miroir);
    if (m_compteur.autreSolution(grille, i, solution[c], BudgetUnicite) || m_compteur.abandonne())
        return false;
    if (m == c)
        return true;
    grille[c] = solution[c];
    const bool autre = m_compteur.autreSolution(grille, miroir, solution[m], BudgetUnicite) || m_compteur.abandonne();
    grille[c] = -1;
    return !autre;
}

Note EssaiGeneration::situer(const std::vector<int> &donnees, Niveau niveau, std::vector<int> *deduites)
{
    // Cheap answers first.  The singles fill a grid exactly when the
    // engine's singles do: it is then Facile.  Deduction with the techniques
    // asked still stuck: it is harder (for Diabolique, that is its note).
    // A grid that they solve is solved again with those of the level below,
    // which gives its number as noter() does: the cells that level leaves.
    if (deduites)
        deduites->clear();
    if (niveau > Niveau::Facile && m_compteur.resoluParSingletons(donnees))
        return Note{Niveau::Facile, 0};
    // Filled with the locked candidates too, it is Moyen at most.
    if (niveau > Niveau::Moyen && m_compteur.resoluAvecBlocages(donnees))
        return Note{Niveau::Facile, 0};
    return situerSansSingletons(donnees, niveau, deduites);
}

Note EssaiGeneration::situerSansSingletons(const std::vector<int> &donnees, Niveau niveau, std::vector<int> *deduites)
{
    if (deduites)
        deduites->clear();
    const int reste = m_noteur.reste(donnees, niveau, niveau < Niveau::Diabolique ? deduites : nullptr);
    if (niveau == Niveau::Diabolique)
        return reste == 0 ? Note{Niveau::Facile, 0} : Note{Niveau::Diabolique, std::max(reste, 0)};
    if (reste != 0)
        return Note{Niveau::Diabolique, 0};
    if (deduites)
        deduites->clear();
    if (niveau == Niveau::Facile)
        return Note{Niveau::Facile, static_cast<int>(std::count(donnees.begin(), donnees.end(), -1))};
    const int avant = m_noteur.reste(donnees, static_cast<Niveau>(static_cast<int>(niveau) - 1));
    if (avant == 0)
        return Note{Niveau::Facile, 0};
    return avant < 0 ? Note{Niveau::Diabolique, 0} : Note{niveau, avant};
}

bool EssaiGeneration::rapprocher(std::vector<int> &donnees, const std::vector<int> &pleine, Niveau niveau,
                                 bool symetrique, Note &note, std::vector<int> &deduites,
                                 const std::function<bool()> &continuer)
{
    // Givens of the solution come back in random order until the grid is
    // no longer harder: a given more never makes a grid harder, and a
    // unique solution stays unique.  A given that makes it easier than
    // asked is taken away again, and the next one is tried: the level asked
    // often lies between two givens.  A given that deduction already placed
    // in the grid changes nothing: the techniques only ever find more with
    // more givens, so they stop where they stopped, and the grid stays as
    // hard without a solve (most givens tried are of that kind).
    const int nb = m_compteur.nbCases();
    std::vector<int> vides;
    for (int i = 0; i < nb; ++i)
        if (donnees[static_cast<std::size_t>(i)] < 0 && (!symetrique || i <= nb - 1 - i))
            vides.push_back(i);
    // The singles go on from where they stopped on the grid kept.
    const bool essais = niveau > Niveau::Facile && m_compteur.preparerEssais(donnees);
    std::vector<int> essai;
    for (std::size_t k = vides.size(); note.niveau > niveau && k > 0; --k) {
        if (continuer && !continuer())
            return false;
        const std::size_t j = tirer(m_alea, k);
        const std::size_t i = static_cast<std::size_t>(vides[j]);
        vides[j] = vides[k - 1];
        const std::size_t miroir = symetrique ? static_cast<std::size_t>(nb) - 1 - i : i;
        donnees[i] = pleine[i];
        donnees[miroir] = pleine[miroir];
        const bool remplie = essais && m_compteur.essaiRemplit(int(i), pleine[i], int(miroir), pleine[miroir]);
        if (!deduites.empty() && deduites[i] >= 0 && deduites[miroir] >= 0) {
            if (essais)
                m_compteur.garderEssai();
            continue;
        }
        // The singles with the locked candidates, which filling it makes it
        // Moyen at most, cost less than a solve.
        Note nouvelle{Niveau::Facile, 0};
        if (!essais)
            nouvelle = situer(donnees, niveau, &essai);
        else if (!remplie && (niveau <= Niveau::Moyen || !m_compteur.essaiRemplitAvecBlocages()))
            nouvelle = situerSansSingletons(donnees, niveau, &essai);
        if (nouvelle.niveau >= niveau) {
            note = nouvelle;
            deduites.swap(essai);
            if (essais)
                m_compteur.garderEssai();
        } else {
            donnees[i] = -1;
            donnees[miroir] = -1;
        }
    }
    return true;
}

std::optional<GrilleGeneree> EssaiGeneration::essayer(std::uint64_t graine, std::int64_t numero, Niveau niveau,
                                                      bool symetrique, const std::function<bool()> &continuer,
                                                      bool &arrete)
{
    // The starting value of the try: the graine and the number mixed by
    // SplitMix64's steps, so that near numbers give unrelated draws.
    std::uint64_t z = graine + 0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(numero + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    m_alea = std::mt19937_64(z ^ (z >> 31));
    arrete = true;
    const std::optional<std::vector<int>> pleine = grillePleine(continuer);
    if (!pleine)
        return std::nullopt;
    std::optional<std::vector<int>> donnees = reduire(*pleine, niveau, symetrique, continuer);
    if (!donnees || (continuer && !continuer()))
        return std::nullopt;
    arrete = false;
    std::vector<int> deduites;
    const Note reduite = situer(*donnees, niveau, &deduites);
    if (reduite.niveau == niveau)
        return GrilleGeneree{*donnees, *pleine, reduite, 0};
    // A walk back that misses the level is tried again in another order
    // from the same reduced grid: that costs less than a new one.
    for (int marche = 0; reduite.niveau > niveau && marche < MarchesParGrille; ++marche) {
        std::vector<int> grille = *donnees, deduitesMarche = deduites;
        Note note = reduite;
        if (!rapprocher(grille, *pleine, niveau, symetrique, note, deduitesMarche, continuer)) {
            arrete = true;
            return std::nullopt;
        }
        if (note.niveau == niveau)
            return GrilleGeneree{grille, *pleine, note, 0};
    }
    return std::nullopt;
}

Generateur::Generateur(const Symboles &symboles, std::uint64_t graine, int taches)
    : m_symboles(symboles), m_graine(graine), m_taches(std::max(1, taches))
{
    m_essais.push_back(std::make_unique<EssaiGeneration>(symboles));
}

Generateur::~Generateur() = default;

std::optional<GrilleGeneree> Generateur::generer(Niveau niveau, bool symetrique, const std::function<bool()> &continuer,
                                                 int essaisMax)
{
    // The tries are handed out by number; the first one to reach the level
    // is the grid, so that a try beyond one that has reached it stops, and
    // one before it runs to its end.
    const std::int64_t premier = m_prochainEssai;
    const std::int64_t fin = essaisMax > 0 ? premier + essaisMax : std::numeric_limits<std::int64_t>::max();
    std::atomic<std::int64_t> prochain{premier}, trouve{fin};
    std::atomic<bool> annule{false};
    std::mutex verrou;
    std::optional<GrilleGeneree> grille;
    const auto travailler = [&](EssaiGeneration &essai, std::int64_t limite) {
        for (;;) {
            const std::int64_t numero = prochain.fetch_add(1);
            if (numero >= limite || numero >= trouve.load() || annule.load())
                return;
            const auto poursuivre = [&] {
                if (annule.load() || numero >= trouve.load())
                    return false;
                if (!continuer)
                    return true;
                const std::lock_guard<std::mutex> garde(verrou);
                if (!annule.load() && !continuer())
                    annule = true;
                return !annule.load();
            };
            bool arrete = false;
            std::optional<GrilleGeneree> g = essai.essayer(m_graine, numero, niveau, symetrique, poursuivre, arrete);
            if (!g)
                continue;
            const std::lock_guard<std::mutex> garde(verrou);
            if (numero < trouve.load()) {
                trouve = numero;
                grille = std::move(g);
            }
        }
    };
    // The first try runs alone on the calling thread: at most levels it
    // reaches the level, and more threads would only cost their start.
    travailler(*m_essais.front(), premier + 1);
    if (!grille && !annule.load()) {
        prochain = premier + 1;
        if (m_taches == 1) {
            travailler(*m_essais.front(), fin);
        } else {
            while (m_essais.size() < static_cast<std::size_t>(m_taches))
                m_essais.push_back(std::make_unique<EssaiGeneration>(m_symboles));
            std::vector<std::thread> fils;
            for (const std::unique_ptr<EssaiGeneration> &essai : m_essais)
                fils.emplace_back(travailler, std::ref(*essai), fin);
            for (std::thread &f : fils)
                f.join();
        }
    }
    if (annule.load())
        return std::nullopt;
    m_prochainEssai = std::min(trouve.load(), fin - 1) + 1;
    if (grille)
        grille->essais = static_cast<int>(trouve.load() - premier + 1);
    return grille;
}
