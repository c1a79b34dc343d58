#include "engine/CompteurSolutions.h"

#include <algorithm>
#include <bit>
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

CompteurSolutions::CompteurSolutions(int n) : m_n(n), m_nbCases(n * n)
{
    int racine = 1;
    while (racine * racine < n)
        ++racine;
    if (n < 1 || n > 64 || racine * racine != n)
        throw std::invalid_argument("CompteurSolutions: n must be a perfect square from 1 to 64");
    m_tous = n == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << n) - 1;
    m_unites.resize(static_cast<std::size_t>(3 * m_nbCases));
    for (int u = 0; u < n; ++u)
        for (int k = 0; k < n; ++k) {
            m_unites[static_cast<std::size_t>(u * n + k)] = u * n + k;                    // row u
            m_unites[static_cast<std::size_t>((n + u) * n + k)] = k * n + u;              // column u
            const int l = (u / racine) * racine + k / racine;
            const int c = (u % racine) * racine + k % racine;
            m_unites[static_cast<std::size_t>((2 * n + u) * n + k)] = l * n + c;          // box u
        }
    m_unitesDeCase.resize(static_cast<std::size_t>(3 * m_nbCases));
    for (int u = 0; u < 3 * n; ++u)
        for (int k = 0; k < n; ++k)
            m_unitesDeCase[static_cast<std::size_t>(3 * m_unites[static_cast<std::size_t>(u * n + k)] + u / n)] = u;
    m_estSale.assign(static_cast<std::size_t>(3 * n), 0);
    m_debutVoisins.push_back(0);
    for (int i = 0; i < m_nbCases; ++i) {
        const int l = i / n, c = i % n;
        for (int j = 0; j < m_nbCases; ++j) {
            const int lj = j / n, cj = j % n;
            const bool memeCarre = l / racine == lj / racine && c / racine == cj / racine;
            if (j != i && (l == lj || c == cj || memeCarre))
                m_voisins.push_back(j);
        }
        m_debutVoisins.push_back(static_cast<int>(m_voisins.size()));
    }
}

CompteurSolutions::Etat &CompteurSolutions::etat(std::size_t profondeur)
{
    if (m_pile.size() <= profondeur)
        m_pile.resize(profondeur + 1);
    return m_pile[profondeur];
}

bool CompteurSolutions::initialiser(Etat &e, const std::vector<int> &cases)
{
    if (static_cast<int>(cases.size()) != m_nbCases)
        throw std::invalid_argument("CompteurSolutions: wrong number of cells");
    e.candidats.assign(static_cast<std::size_t>(m_nbCases), m_tous);
    e.valeurs.assign(static_cast<std::size_t>(m_nbCases), std::int8_t(-1));
    e.restantes = m_nbCases;
    m_aPlacer.clear();
    oublierSales();
    for (int u = 0; u < 3 * m_n; ++u) {
        m_estSale[static_cast<std::size_t>(u)] = 1;
        m_sales.push_back(u);
    }
    for (int i = 0; i < m_nbCases; ++i) {
        const int p = cases[static_cast<std::size_t>(i)];
        if (p < 0)
            continue;
        if (p >= m_n || !(e.candidats[static_cast<std::size_t>(i)] >> p & 1) || !placer(e, i, p))
            return false;
    }
    return true;
}

bool CompteurSolutions::placer(Etat &e, int cellule, int position)
{
    const std::uint64_t bit = std::uint64_t(1) << position;
    e.valeurs[static_cast<std::size_t>(cellule)] = static_cast<std::int8_t>(position);
    e.candidats[static_cast<std::size_t>(cellule)] = bit;
    --e.restantes;
    salir(cellule);
    const int fin = m_debutVoisins[static_cast<std::size_t>(cellule) + 1];
    for (int k = m_debutVoisins[static_cast<std::size_t>(cellule)]; k < fin; ++k) {
        const int v = m_voisins[static_cast<std::size_t>(k)];
        std::uint64_t &c = e.candidats[static_cast<std::size_t>(v)];
        if (!(c & bit))
            continue;
        // A filled neighbour holding the same symbol keeps it as its only
        // candidate: it then has none left.
        c &= ~bit;
        if (!c)
            return false;
        salir(v);
        if (!(c & (c - 1)))
            m_aPlacer.push_back(v);
    }
    return true;
}

bool CompteurSolutions::propager(Etat &e)
{
    const auto echec = [&] {
        m_aPlacer.clear();
        oublierSales();
        return false;
    };
    for (;;) {
        while (!m_aPlacer.empty()) {
            const int i = m_aPlacer.back();
            m_aPlacer.pop_back();
            if (e.valeurs[static_cast<std::size_t>(i)] >= 0)
                continue;
            if (!placer(e, i, std::countr_zero(e.candidats[static_cast<std::size_t>(i)])))
                return echec();
        }
        if (e.restantes == 0 || m_sales.empty()) {
            oublierSales();
            return true;
        }
        // Hidden singles of one unit: the symbols that exactly one of its
        // empty cells can take.
        const int u = m_sales.back();
        m_sales.pop_back();
        m_estSale[static_cast<std::size_t>(u)] = 0;
        const int *unite = &m_unites[static_cast<std::size_t>(u * m_n)];
        std::uint64_t une = 0, plusieurs = 0, remplis = 0;
        for (int k = 0; k < m_n; ++k) {
            const std::size_t i = static_cast<std::size_t>(unite[k]);
            const std::uint64_t c = e.candidats[i];
            if (e.valeurs[i] >= 0)
                remplis |= c;
            else {
                plusieurs |= une & c;
                une |= c;
            }
        }
        if ((une | remplis) != m_tous)
            return echec();
        for (std::uint64_t seules = une & ~plusieurs & ~remplis; seules; seules &= seules - 1) {
            const int p = std::countr_zero(seules);
            const std::uint64_t bit = std::uint64_t(1) << p;
            int ou = -1;
            for (int k = 0; k < m_n && ou < 0; ++k) {
                const std::size_t i = static_cast<std::size_t>(unite[k]);
                if (e.valeurs[i] < 0 && (e.candidats[i] & bit))
                    ou = unite[k];
            }
            // Placing an earlier symbol of this unit may have taken its
            // only place.
            if (ou < 0 || !placer(e, ou, p))
                return echec();
        }
    }
}

int CompteurSolutions::choisirCase(const Etat &e) const
{
    int meilleure = -1, moins = 65;
    for (int i = 0; i < m_nbCases; ++i) {
        if (e.valeurs[static_cast<std::size_t>(i)] >= 0)
            continue;
        const int c = std::popcount(e.candidats[static_cast<std::size_t>(i)]);
        if (c < moins) {
            moins = c;
            meilleure = i;
            if (c == 2)
                break;
        }
    }
    return meilleure;
}

void CompteurSolutions::chercher(std::size_t profondeur, int limite, int &trouvees, std::vector<int> *solution)
{
    if (--m_budget < 0 || !propager(etat(profondeur)))
        return;
    const Etat &e = m_pile[profondeur];
    if (e.restantes == 0) {
        if (++trouvees == 1 && solution)
            solution->assign(e.valeurs.begin(), e.valeurs.end());
        return;
    }
    const int i = choisirCase(e);
    for (std::uint64_t m = e.candidats[static_cast<std::size_t>(i)]; m && trouvees < limite && m_budget >= 0;
         m &= m - 1) {
        Etat &suivant = etat(profondeur + 1);
        const Etat &courant = m_pile[profondeur];   // etat() may have moved the pile
        suivant.candidats = courant.candidats;
        suivant.valeurs = courant.valeurs;
        suivant.restantes = courant.restantes;
        if (placer(suivant, i, std::countr_zero(m)))
            chercher(profondeur + 1, limite, trouvees, solution);
        else {
            m_aPlacer.clear();
            oublierSales();
        }
    }
}

int CompteurSolutions::compter(const std::vector<int> &cases, int limite, std::vector<int> *solution)
{
    m_budget = std::numeric_limits<std::int64_t>::max();
    if (!initialiser(etat(0), cases)) {
        m_aPlacer.clear();
        oublierSales();
        return 0;
    }
    int trouvees = 0;
    chercher(0, limite, trouvees, solution);
    return trouvees;
}

int CompteurSolutions::compter(const std::vector<int> &cases, int limite, std::int64_t budget)
{
    if (!initialiser(etat(0), cases)) {
        m_aPlacer.clear();
        oublierSales();
        m_budget = 0;
        return 0;
    }
    m_budget = budget;
    int trouvees = 0;
    chercher(0, limite, trouvees, nullptr);
    m_aPlacer.clear();
    return trouvees;
}

bool CompteurSolutions::resoluParSingletons(const std::vector<int> &cases)
{
    Etat &e = etat(0);
    if (!initialiser(e, cases)) {
        m_aPlacer.clear();
        oublierSales();
        return false;
    }
    return propager(e) && e.restantes == 0;
}

bool CompteurSolutions::chercherAuHasard(std::size_t profondeur, std::mt19937_64 &alea, std::int64_t &budget)
{
    if (--budget < 0 || !propager(etat(profondeur)))
        return false;
    if (m_pile[profondeur].restantes == 0)
        return true;
    const int i = choisirCase(m_pile[profondeur]);
    int ordre[64];
    int nb = 0;
    for (std::uint64_t m = m_pile[profondeur].candidats[static_cast<std::size_t>(i)]; m; m &= m - 1)
        ordre[nb++] = std::countr_zero(m);
    for (int k = nb - 1; k > 0; --k)
        std::swap(ordre[k], ordre[tirer(alea, static_cast<std::uint64_t>(k) + 1)]);
    for (int k = 0; k < nb && budget >= 0; ++k) {
        Etat &suivant = etat(profondeur + 1);
        const Etat &courant = m_pile[profondeur];
        suivant.candidats = courant.candidats;
        suivant.valeurs = courant.valeurs;
        suivant.restantes = courant.restantes;
        if (placer(suivant, i, ordre[k])) {
            if (chercherAuHasard(profondeur + 1, alea, budget))
                return true;
        } else {
            m_aPlacer.clear();
            oublierSales();
        }
    }
    return false;
}

bool CompteurSolutions::remplirAuHasard(std::vector<int> &cases, std::mt19937_64 &alea, std::int64_t budget)
{
    if (!initialiser(etat(0), cases)) {
        m_aPlacer.clear();
        oublierSales();
        return false;
    }
    std::size_t profondeur = 0;
    if (!chercherAuHasard(0, alea, budget))
        return false;
    // The solution is the deepest state whose grid is full.
    while (m_pile[profondeur].restantes != 0)
        ++profondeur;
    cases.assign(m_pile[profondeur].valeurs.begin(), m_pile[profondeur].valeurs.end());
    return true;
}
