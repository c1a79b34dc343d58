#include "engine/CompteurSolutions.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

std::uint64_t tirer(std::mt19937_64 &alea, std::uint64_t borne)
{
    // Rejection of the top values that would make the low ones likelier.
    const std::uint64_t rebut = (std::uint64_t(0) - borne) % borne;   // 2^64 mod borne
    std::uint64_t x;
    do
        x = alea();
    while (x < rebut);
    return x % borne;
}

struct CompteurSolutions::Recherche
{
    virtual ~Recherche() = default;
    virtual int compter(const std::vector<int> &cases, int limite, std::int64_t budget, std::vector<int> *solution) = 0;
    virtual bool autreSolution(const std::vector<int> &cases, int cellule, int symbole, std::int64_t budget) = 0;
    virtual bool resoluParSingletons(const std::vector<int> &cases) = 0;
    virtual bool resoluAvecBlocages(const std::vector<int> &cases) = 0;
    virtual bool preparerEssais(const std::vector<int> &cases) = 0;
    virtual bool essaiRemplit(int cellule, int symbole, int cellule2, int symbole2) = 0;
    virtual bool essaiRemplitAvecBlocages() = 0;
    virtual void garderEssai() = 0;
    virtual bool remplirAuHasard(std::vector<int> &cases, std::mt19937_64 &alea, std::int64_t budget) = 0;
    virtual bool imposee(const std::vector<int> &cases, int cellule, int symbole) = 0;

    std::int64_t noeuds = 0;
    std::int64_t budget = 0;
    bool abandonne() const { return noeuds > budget; }
};

namespace {

// The search over words of type Mot, wide enough for n bits.
//
// One state on the stack is a block of Mot: first the candidates of the n²
// cells, then those of the 3n units (rows, columns, boxes) for each of the n
// symbols, as the places 0..n-1 of the unit that can hold the symbol.  The
// symbols of the cells and the number of empty cells follow in arrays of
// their own, one slice a depth.  A filled cell keeps its symbol as its one
// candidate, and its place in the unit sets of that symbol: only the other
// cells lose it.
template <class Mot>
class RechercheMots final : public CompteurSolutions::Recherche
{
public:
    explicit RechercheMots(int n);

    int compter(const std::vector<int> &cases, int limite, std::int64_t budgetNoeuds,
                std::vector<int> *solution) override;
    bool autreSolution(const std::vector<int> &cases, int cellule, int symbole, std::int64_t budgetNoeuds) override;
    bool resoluParSingletons(const std::vector<int> &cases) override;
    bool resoluAvecBlocages(const std::vector<int> &cases) override;
    bool preparerEssais(const std::vector<int> &cases) override;
    bool essaiRemplit(int cellule, int symbole, int cellule2, int symbole2) override;
    bool essaiRemplitAvecBlocages() override;
    void garderEssai() override;
    bool remplirAuHasard(std::vector<int> &cases, std::mt19937_64 &alea, std::int64_t budgetNoeuds) override;
    bool imposee(const std::vector<int> &cases, int cellule, int symbole) override;

private:
    static Mot bit(int k) { return Mot(Mot(1) << k); }
    static bool seul(Mot m) { return !(m & (m - 1)); }

    Mot *candidats(std::size_t profondeur) { return &m_mots[profondeur * m_taille]; }
    Mot *places(std::size_t profondeur) { return candidats(profondeur) + m_nbCases; }
    std::int8_t *valeurs(std::size_t profondeur) { return &m_valeurs[profondeur * std::size_t(m_nbCases)]; }
    void reserver(std::size_t profondeur);
    void copier(std::size_t profondeur);

    bool initialiser(const std::vector<int> &cases);
    // A placement waiting on the queue: the cell and the symbol.
    void attendre(int cellule, int symbole) { m_file[m_finFile++] = std::uint32_t(cellule) << 6 | std::uint32_t(symbole); }
    // The cell can no longer take the symbol: in its three units, or in
    // its candidates too.
    bool retirerPlace(std::size_t profondeur, int cellule, int symbole);
    bool eliminer(std::size_t profondeur, int cellule, int symbole);
    bool placer(std::size_t profondeur, int cellule, int symbole);
    bool propager(std::size_t profondeur);
    // Takes the symbol from the places of the unit outside `garder`;
    // `retire` becomes true if some place was taken.
    bool retirerHors(std::size_t profondeur, int unite, int symbole, Mot garder, bool &retire);
    bool bloquer(std::size_t profondeur, bool &retire);
    // The first node of a count (or the state at `profondeur`): the
    // singles, and the locked candidates when the singles stall, until
    // neither finds more.
    bool propagerRacine(std::size_t profondeur = 0);
    // Whether the singles, with the locked candidates when `blocages`,
    // fill the grid from `cases`.
    bool remplie(const std::vector<int> &cases, bool blocages);
    int choisirCase(std::size_t profondeur);
    // A branch whose first placement already meets a contradiction is still
    // a node, as if its singles had found it: the budget then cuts the
    // search where it would if they had.
    void abandonnerBranche()
    {
        m_finFile = 0;
        ++noeuds;
    }
    // `blocages`: the first node takes the locked candidates too.
    void chercher(std::size_t profondeur, int limite, int &trouvees, std::vector<int> *solution,
                  bool blocages = false);
    bool chercherAuHasard(std::size_t profondeur, std::mt19937_64 &alea);

    int m_n;
    int m_nbCases;
    Mot m_tous;
    std::size_t m_taille;                  // Mot in one state
    // By cell, for its row, its column and its box: where the unit's n
    // entries start (in the units' sets of a symbol, and in m_cases), and
    // the bit of its place in the unit.
    std::vector<std::uint16_t> m_debuts;
    std::vector<Mot> m_bits;
    std::vector<std::uint16_t> m_unites;   // by cell: the numbers of its three units
    std::vector<std::uint16_t> m_cases;    // by unit: its n cells
    int m_racine;                          // the side of a box
    // Places 0..n-1 of a unit: m_segments[j] are j·r to j·r + r - 1 (in a
    // line, the places in its j-th box; in a box, its j-th row), and
    // m_colonnesCarre[j] the j-th column of a box.
    std::vector<Mot> m_segments, m_colonnesCarre;
    std::vector<Mot> m_mots;               // the stack of states
    std::vector<std::int8_t> m_valeurs;
    std::vector<int> m_restantes;          // empty cells, by depth
    std::vector<std::uint32_t> m_file;     // placements found but not yet made
    std::vector<Mot> m_presents;           // by unit: the symbols of its givens
    std::vector<char> m_aLeSymbole;        // by unit, for imposee()
    std::size_t m_finFile = 0;
};

template <class Mot>
RechercheMots<Mot>::RechercheMots(int n)
    : m_n(n), m_nbCases(n * n), m_tous(n == int(8 * sizeof(Mot)) ? Mot(~Mot(0)) : Mot(bit(n) - 1)),
      m_taille(std::size_t(m_nbCases) * 4)
{
    int racine = 1;
    while (racine * racine < n)
        ++racine;
    const std::size_t nb = std::size_t(m_nbCases);
    m_racine = racine;
    m_segments.assign(std::size_t(racine), Mot(0));
    m_colonnesCarre.assign(std::size_t(racine), Mot(0));
    for (int k = 0; k < n; ++k) {
        m_segments[std::size_t(k / racine)] = Mot(m_segments[std::size_t(k / racine)] | bit(k));
        m_colonnesCarre[std::size_t(k % racine)] = Mot(m_colonnesCarre[std::size_t(k % racine)] | bit(k));
    }
    m_debuts.resize(3 * nb);
    m_bits.resize(3 * nb);
    m_unites.resize(3 * nb);
    m_cases.resize(3 * nb);
    for (int l = 0; l < n; ++l)
        for (int c = 0; c < n; ++c) {
            const std::size_t i = std::size_t(l * n + c);
            const int carre = (l / racine) * racine + c / racine;
            const int rangCarre = (l % racine) * racine + c % racine;
            const int unites[3] = {l, n + c, 2 * n + carre};
            const int rangs[3] = {c, l, rangCarre};
            for (int k = 0; k < 3; ++k) {
                m_debuts[3 * i + std::size_t(k)] = std::uint16_t(unites[k] * n);
                m_unites[3 * i + std::size_t(k)] = std::uint16_t(unites[k]);
                m_bits[3 * i + std::size_t(k)] = bit(rangs[k]);
                m_cases[std::size_t(unites[k] * n + rangs[k])] = std::uint16_t(i);
            }
        }
    // A cell becomes a naked single once, a symbol of a unit a hidden
    // single once, in one node: the queue never holds more.
    m_file.resize(4 * nb + 1);
    m_presents.resize(std::size_t(3 * n));
    m_aLeSymbole.resize(std::size_t(3 * n));
    reserver(0);
}

template <class Mot>
void RechercheMots<Mot>::reserver(std::size_t profondeur)
{
    if (m_restantes.size() > profondeur)
        return;
    // Grows by half again, so that a deep search allocates seldom, and
    // never once the stack has reached its depth.
    const std::size_t nouvelle = std::max(profondeur + 1, m_restantes.size() * 3 / 2 + 4);
    m_mots.resize(nouvelle * m_taille);
    m_valeurs.resize(nouvelle * std::size_t(m_nbCases));
    m_restantes.resize(nouvelle);
}

template <class Mot>
void RechercheMots<Mot>::copier(std::size_t profondeur)
{
    reserver(profondeur + 1);
    std::memcpy(candidats(profondeur + 1), candidats(profondeur), m_taille * sizeof(Mot));
    std::memcpy(valeurs(profondeur + 1), valeurs(profondeur), std::size_t(m_nbCases));
    m_restantes[profondeur + 1] = m_restantes[profondeur];
}

template <class Mot>
bool RechercheMots<Mot>::initialiser(const std::vector<int> &cases)
{
    if (int(cases.size()) != m_nbCases)
        throw std::invalid_argument("CompteurSolutions: wrong number of cells");
    // The state of the givens is written at once rather than given after
    // given: the symbols of each unit, then the candidates of each cell,
    // then the places of each symbol.  The singles it shows wait on the
    // queue, as those that placing the givens one by one would have found.
    m_finFile = 0;
    std::fill(m_presents.begin(), m_presents.end(), Mot(0));
    std::int8_t *const vals = valeurs(0);
    int restantes = m_nbCases;
    for (int i = 0; i < m_nbCases; ++i) {
        const int p = cases[std::size_t(i)];
        vals[i] = std::int8_t(p < 0 ? -1 : p);
        if (p < 0)
            continue;
        if (p >= m_n)
            return false;
        --restantes;
        for (std::size_t k = 0; k < 3; ++k) {
            Mot &presents = m_presents[m_unites[3 * std::size_t(i) + k]];
            if (presents & bit(p))
                return false;
            presents = Mot(presents | bit(p));
        }
    }
    m_restantes[0] = restantes;
    Mot *const cands = candidats(0);
    Mot *const plcs = places(0);
    std::fill_n(plcs, std::size_t(3 * m_nbCases), Mot(0));
    for (int i = 0; i < m_nbCases; ++i) {
        const std::size_t base = 3 * std::size_t(i);
        Mot c;
        if (vals[i] >= 0)
            c = bit(vals[i]);
        else {
            c = Mot(m_tous & ~(m_presents[m_unites[base]] | m_presents[m_unites[base + 1]]
                               | m_presents[m_unites[base + 2]]));
            if (!c)
                return false;
            if (seul(c))
                attendre(i, std::countr_zero(c));
        }
        cands[i] = c;
        // Each symbol it can take has this place in its row, column and box.
        Mot *const ligne = plcs + m_debuts[base], *const colonne = plcs + m_debuts[base + 1],
                   *const carre = plcs + m_debuts[base + 2];
        const Mot bitLigne = m_bits[base], bitColonne = m_bits[base + 1], bitCarre = m_bits[base + 2];
        for (Mot m = c; m; m = Mot(m & (m - 1))) {
            const int s = std::countr_zero(m);
            ligne[s] = Mot(ligne[s] | bitLigne);
            colonne[s] = Mot(colonne[s] | bitColonne);
            carre[s] = Mot(carre[s] | bitCarre);
        }
    }
    // The places of unit u for symbol s are entry u·n + s.
    const std::size_t n = std::size_t(m_n), nbPlaces = 3 * std::size_t(m_nbCases);
    for (std::size_t k = 0; k < nbPlaces; ++k) {
        const Mot m = plcs[k];
        if (!seul(m))
            continue;
        if (!m) {
            m_finFile = 0;
            return false;
        }
        const std::size_t s = k % n;
        const int ou = m_cases[k - s + std::size_t(std::countr_zero(m))];
        if (vals[ou] < 0)
            attendre(ou, int(s));
    }
    return true;
}

template <class Mot>
bool RechercheMots<Mot>::retirerPlace(std::size_t profondeur, int cellule, int symbole)
{
    Mot *const plcs = places(profondeur) + symbole;
    const std::int8_t *const vals = valeurs(profondeur);
    const std::size_t base = 3 * std::size_t(cellule);
#pragma GCC unroll 3
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t debut = m_debuts[base + k];
        Mot &m = plcs[debut];
        m = Mot(m & ~m_bits[base + k]);
        if (!m)
            return false;
        if (seul(m)) {
            // The one place left may be the cell that holds the symbol.
            const int ou = m_cases[debut + std::size_t(std::countr_zero(m))];
            if (vals[ou] < 0)
                attendre(ou, symbole);
        }
    }
    return true;
}

template <class Mot>
bool RechercheMots<Mot>::eliminer(std::size_t profondeur, int cellule, int symbole)
{
    Mot &c = candidats(profondeur)[cellule];
    c = Mot(c & ~bit(symbole));
    if (!c)
        return false;
    if (seul(c))
        attendre(cellule, std::countr_zero(c));
    return retirerPlace(profondeur, cellule, symbole);
}

template <class Mot>
bool RechercheMots<Mot>::placer(std::size_t profondeur, int cellule, int symbole)
{
    Mot *const cands = candidats(profondeur);
    valeurs(profondeur)[cellule] = std::int8_t(symbole);
    --m_restantes[profondeur];
    const Mot b = bit(symbole);
    // Its other symbols lose this place in its three units.
    const Mot autres = Mot(cands[cellule] & ~b);
    cands[cellule] = b;
    for (Mot m = autres; m; m = Mot(m & (m - 1)))
        if (!retirerPlace(profondeur, cellule, std::countr_zero(m)))
            return false;
    // The other cells of its units that can still take the symbol: the
    // places of the symbol in each unit name them, without a look at the
    // others.  A cell of two of the units is met twice, the second time
    // without the candidate.
    const Mot *const plcs = places(profondeur) + symbole;
    const std::size_t base = 3 * std::size_t(cellule);
#pragma GCC unroll 3
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t debut = m_debuts[base + k];
        for (Mot m = Mot(plcs[debut] & ~m_bits[base + k]); m; m = Mot(m & (m - 1))) {
            const int v = m_cases[debut + std::size_t(std::countr_zero(m))];
            // A filled cell holding the same symbol loses its only
            // candidate: the contradiction is found there.
            if ((cands[v] & b) && !eliminer(profondeur, v, symbole))
                return false;
        }
    }
    return true;
}

template <class Mot>
bool RechercheMots<Mot>::propager(std::size_t profondeur)
{
    const Mot *const cands = candidats(profondeur);
    const std::int8_t *const vals = valeurs(profondeur);
    while (m_finFile > 0) {
        const std::uint32_t attente = m_file[--m_finFile];
        const int cellule = int(attente >> 6), symbole = int(attente & 63);
        if (vals[cellule] >= 0) {
            if (vals[cellule] == symbole)
                continue;
        } else if ((cands[cellule] & bit(symbole)) && placer(profondeur, cellule, symbole))
            continue;
        m_finFile = 0;
        return false;
    }
    return true;
}

template <class Mot>
bool RechercheMots<Mot>::retirerHors(std::size_t profondeur, int unite, int symbole, Mot garder, bool &retire)
{
    const Mot *const plcs = places(profondeur) + symbole;
    const std::size_t debut = std::size_t(unite * m_n);
    for (Mot m = Mot(plcs[debut] & ~garder); m; m = Mot(m & (m - 1))) {
        retire = true;
        if (!eliminer(profondeur, m_cases[debut + std::size_t(std::countr_zero(m))], symbole))
            return false;
    }
    return true;
}

template <class Mot>
bool RechercheMots<Mot>::bloquer(std::size_t profondeur, bool &retire)
{
    // The places of a symbol in a box that lie on one line of the box: the
    // rest of that line loses it; those of a line that lie in one box: the
    // rest of that box loses it.
    const int r = m_racine, n = m_n;
    const Mot *const plcs = places(profondeur);
    for (int b = 0; b < n; ++b) {
        const int carre = 2 * n + b;
        for (int s = 0; s < n; ++s) {
            const Mot m = plcs[carre * n + s];
            if (seul(m))
                continue;
            for (int j = 0; j < r; ++j) {
                if (!(m & ~m_segments[std::size_t(j)])) {
                    const int ligne = (b / r) * r + j;
                    if (!retirerHors(profondeur, ligne, s, m_segments[std::size_t(b % r)], retire))
                        return false;
                    break;
                }
                if (!(m & ~m_colonnesCarre[std::size_t(j)])) {
                    const int colonne = (b % r) * r + j;
                    if (!retirerHors(profondeur, n + colonne, s, m_segments[std::size_t(b / r)], retire))
                        return false;
                    break;
                }
            }
        }
    }
    for (int u = 0; u < 2 * n; ++u) {
        const int k = u % n;   // the line's number: its row or its column
        for (int s = 0; s < n; ++s) {
            const Mot m = plcs[u * n + s];
            if (seul(m))
                continue;
            for (int j = 0; j < r; ++j)
                if (!(m & ~m_segments[std::size_t(j)])) {
                    // Row k, boxes of band k / r; column k, boxes of stack k / r.
                    const int carre = u < n ? (k / r) * r + j : j * r + k / r;
                    const Mot ligneDuCarre = u < n ? m_segments[std::size_t(k % r)] : m_colonnesCarre[std::size_t(k % r)];
                    if (!retirerHors(profondeur, 2 * n + carre, s, ligneDuCarre, retire))
                        return false;
                    break;
                }
        }
    }
    return true;
}

template <class Mot>
bool RechercheMots<Mot>::propagerRacine(std::size_t profondeur)
{
    for (;;) {
        if (!propager(profondeur))
            return false;
        if (m_restantes[profondeur] == 0)
            return true;
        bool retire = false;
        if (!bloquer(profondeur, retire)) {
            m_finFile = 0;
            return false;
        }
        if (!retire)
            return true;
    }
}

template <class Mot>
int RechercheMots<Mot>::choisirCase(std::size_t profondeur)
{
    const Mot *const cands = candidats(profondeur);
    const std::int8_t *const vals = valeurs(profondeur);
    int meilleure = -1, moins = 65;
    for (int i = 0; i < m_nbCases; ++i) {
        if (vals[i] >= 0)
            continue;
        const int c = std::popcount(cands[i]);
        if (c < moins) {
            moins = c;
            meilleure = i;
            if (c == 2)
                break;
        }
    }
    return meilleure;
}

template <class Mot>
void RechercheMots<Mot>::chercher(std::size_t profondeur, int limite, int &trouvees, std::vector<int> *solution,
                                  bool blocages)
{
    if (++noeuds > budget || !(blocages ? propagerRacine() : propager(profondeur)))
        return;
    if (m_restantes[profondeur] == 0) {
        if (++trouvees == 1 && solution) {
            const std::int8_t *const vals = valeurs(profondeur);
            solution->assign(vals, vals + m_nbCases);
        }
        return;
    }
    const int i = choisirCase(profondeur);
    for (Mot m = candidats(profondeur)[i]; m && trouvees < limite && noeuds <= budget; m = Mot(m & (m - 1))) {
        copier(profondeur);
        if (placer(profondeur + 1, i, std::countr_zero(m)))
            chercher(profondeur + 1, limite, trouvees, solution);
        else
            abandonnerBranche();
    }
}

template <class Mot>
int RechercheMots<Mot>::compter(const std::vector<int> &cases, int limite, std::int64_t budgetNoeuds,
                                std::vector<int> *solution)
{
    noeuds = 0;
    budget = budgetNoeuds;
    if (!initialiser(cases))
        return 0;
    int trouvees = 0;
    chercher(0, limite, trouvees, solution, true);
    m_finFile = 0;
    return trouvees;
}

template <class Mot>
bool RechercheMots<Mot>::autreSolution(const std::vector<int> &cases, int cellule, int symbole,
                                       std::int64_t budgetNoeuds)
{
    noeuds = 0;
    budget = budgetNoeuds;
    if (!initialiser(cases))
        return false;
    // Its root, which already lacks the symbol, gains less from the locked
    // candidates than they cost.
    int trouvees = 0;
    if (!(candidats(0)[cellule] & bit(symbole)) || eliminer(0, cellule, symbole))
        chercher(0, 1, trouvees, nullptr);
    m_finFile = 0;
    return trouvees > 0;
}

template <class Mot>
bool RechercheMots<Mot>::remplie(const std::vector<int> &cases, bool blocages)
{
    noeuds = 0;
    budget = std::numeric_limits<std::int64_t>::max();
    if (!initialiser(cases))
        return false;
    noeuds = 1;
    const bool pleine = (blocages ? propagerRacine() : propager(0)) && m_restantes[0] == 0;
    m_finFile = 0;
    return pleine;
}

template <class Mot>
bool RechercheMots<Mot>::resoluParSingletons(const std::vector<int> &cases)
{
    return remplie(cases, false);
}

template <class Mot>
bool RechercheMots<Mot>::resoluAvecBlocages(const std::vector<int> &cases)
{
    return remplie(cases, true);
}

template <class Mot>
bool RechercheMots<Mot>::preparerEssais(const std::vector<int> &cases)
{
    // The grid of the tries is the state at depth 0, the try at depth 1.
    noeuds = 0;
    budget = std::numeric_limits<std::int64_t>::max();
    const bool pret = initialiser(cases) && propager(0);
    m_finFile = 0;
    return pret;
}

template <class Mot>
bool RechercheMots<Mot>::essaiRemplit(int cellule, int symbole, int cellule2, int symbole2)
{
    // The singles of a grid with more givens find all that they found
    // without them: they go on from there.
    copier(0);
    const std::int8_t *const vals = valeurs(1);
    bool possible = true;
    for (const auto &[c, v] : {std::pair{cellule, symbole}, std::pair{cellule2, symbole2}}) {
        if (vals[c] >= 0)
            possible = vals[c] == v;
        else
            possible = (candidats(1)[c] & bit(v)) && placer(1, c, v);
        if (!possible)
            break;
    }
    possible = possible && propager(1);
    m_finFile = 0;
    return possible && m_restantes[1] == 0;
}

template <class Mot>
bool RechercheMots<Mot>::essaiRemplitAvecBlocages()
{
    // On a copy of the try, which keeps to the singles.
    copier(1);
    const bool remplie = propagerRacine(2) && m_restantes[2] == 0;
    m_finFile = 0;
    return remplie;
}

template <class Mot>
void RechercheMots<Mot>::garderEssai()
{
    std::memcpy(candidats(0), candidats(1), m_taille * sizeof(Mot));
    std::memcpy(valeurs(0), valeurs(1), std::size_t(m_nbCases));
    m_restantes[0] = m_restantes[1];
}

template <class Mot>
bool RechercheMots<Mot>::chercherAuHasard(std::size_t profondeur, std::mt19937_64 &alea)
{
    if (++noeuds > budget || !propager(profondeur))
        return false;
    if (m_restantes[profondeur] == 0)
        return true;
    const int i = choisirCase(profondeur);
    int ordre[64];
    int nb = 0;
    for (Mot m = candidats(profondeur)[i]; m; m = Mot(m & (m - 1)))
        ordre[nb++] = std::countr_zero(m);
    for (int k = nb - 1; k > 0; --k)
        std::swap(ordre[k], ordre[tirer(alea, std::uint64_t(k) + 1)]);
    for (int k = 0; k < nb && noeuds <= budget; ++k) {
        copier(profondeur);
        if (placer(profondeur + 1, i, ordre[k])) {
            if (chercherAuHasard(profondeur + 1, alea))
                return true;
        } else
            abandonnerBranche();
    }
    return false;
}

template <class Mot>
bool RechercheMots<Mot>::remplirAuHasard(std::vector<int> &cases, std::mt19937_64 &alea, std::int64_t budgetNoeuds)
{
    noeuds = 0;
    budget = budgetNoeuds;
    if (!initialiser(cases))
        return false;
    const bool rempli = chercherAuHasard(0, alea);
    m_finFile = 0;
    if (!rempli)
        return false;
    // The solution is the shallowest state whose grid is full: the search
    // returns as soon as one is.
    std::size_t profondeur = 0;
    while (m_restantes[profondeur] != 0)
        ++profondeur;
    const std::int8_t *const vals = valeurs(profondeur);
    cases.assign(vals, vals + m_nbCases);
    return true;
}

template <class Mot>
bool RechercheMots<Mot>::imposee(const std::vector<int> &cases, int cellule, int symbole)
{
    // The units that hold the symbol among their givens, and the symbols
    // given in the cell's own units.
    std::vector<char> &aLeSymbole = m_aLeSymbole;
    std::fill(aLeSymbole.begin(), aLeSymbole.end(), char(0));
    for (int i = 0; i < m_nbCases; ++i)
        if (cases[std::size_t(i)] == symbole)
            for (std::size_t k = 0; k < 3; ++k)
                aLeSymbole[m_unites[3 * std::size_t(i) + k]] = 1;
    const std::size_t base = 3 * std::size_t(cellule);
    Mot vus = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        if (aLeSymbole[m_unites[base + k]])
            return false;
        for (std::size_t j = 0; j < std::size_t(m_n); ++j) {
            const int p = cases[m_cases[m_debuts[base + k] + j]];
            if (p >= 0)
                vus = Mot(vus | bit(p));
        }
    }
    // A naked single: every other symbol is given in its units.
    if (Mot(m_tous & ~vus) == bit(symbole))
        return true;
    // A hidden single: in one of its units, every other empty cell sees the
    // symbol given in one of its own.
    for (std::size_t k = 0; k < 3; ++k) {
        bool seule = true;
        for (std::size_t j = 0; j < std::size_t(m_n) && seule; ++j) {
            const std::size_t autre = m_cases[m_debuts[base + k] + j];
            if (int(autre) == cellule || cases[autre] >= 0)
                continue;
            seule = aLeSymbole[m_unites[3 * autre]] || aLeSymbole[m_unites[3 * autre + 1]]
                    || aLeSymbole[m_unites[3 * autre + 2]];
        }
        if (seule)
            return true;
    }
    return false;
}

} // namespace

CompteurSolutions::CompteurSolutions(int n) : m_n(n), m_nbCases(n * n)
{
    int racine = 1;
    while (racine * racine < n)
        ++racine;
    if (n < 1 || n > 64 || racine * racine != n)
        throw std::invalid_argument("CompteurSolutions: n must be a perfect square from 1 to 64");
    if (n <= 16)
        m_recherche = std::make_unique<RechercheMots<std::uint16_t>>(n);
    else if (n <= 32)
        m_recherche = std::make_unique<RechercheMots<std::uint32_t>>(n);
    else
        m_recherche = std::make_unique<RechercheMots<std::uint64_t>>(n);
}

CompteurSolutions::~CompteurSolutions() = default;
CompteurSolutions::CompteurSolutions(CompteurSolutions &&) noexcept = default;
CompteurSolutions &CompteurSolutions::operator=(CompteurSolutions &&) noexcept = default;

int CompteurSolutions::compter(const std::vector<int> &cases, int limite, std::vector<int> *solution)
{
    return m_recherche->compter(cases, limite, std::numeric_limits<std::int64_t>::max(), solution);
}

int CompteurSolutions::compter(const std::vector<int> &cases, int limite, std::int64_t budget)
{
    return m_recherche->compter(cases, limite, budget, nullptr);
}

bool CompteurSolutions::abandonne() const
{
    return m_recherche->abandonne();
}

bool CompteurSolutions::autreSolution(const std::vector<int> &cases, int cellule, int symbole, std::int64_t budget)
{
    return m_recherche->autreSolution(cases, cellule, symbole, budget);
}

bool CompteurSolutions::resoluAvecBlocages(const std::vector<int> &cases)
{
    return m_recherche->resoluAvecBlocages(cases);
}

bool CompteurSolutions::preparerEssais(const std::vector<int> &cases)
{
    return m_recherche->preparerEssais(cases);
}

bool CompteurSolutions::essaiRemplit(int cellule, int symbole, int cellule2, int symbole2)
{
    return m_recherche->essaiRemplit(cellule, symbole, cellule2, symbole2);
}

bool CompteurSolutions::essaiRemplitAvecBlocages()
{
    return m_recherche->essaiRemplitAvecBlocages();
}

void CompteurSolutions::garderEssai()
{
    m_recherche->garderEssai();
}

bool CompteurSolutions::resoluParSingletons(const std::vector<int> &cases)
{
    return m_recherche->resoluParSingletons(cases);
}

bool CompteurSolutions::remplirAuHasard(std::vector<int> &cases, std::mt19937_64 &alea, std::int64_t budget)
{
    return m_recherche->remplirAuHasard(cases, alea, budget);
}

bool CompteurSolutions::imposee(const std::vector<int> &cases, int cellule, int symbole)
{
    return m_recherche->imposee(cases, cellule, symbole);
}
