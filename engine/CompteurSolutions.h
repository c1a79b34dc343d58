#pragma once
// The solution counter: a plain search over bit sets, apart from the
// explaining engine, which it never calls.  It proves that a grid has one
// solution (limit 2) for the generator and the check of typed grids, and
// fills a full grid at random for the generator.
//
// Layout: a board of n symbols (n a perfect square, 1 to 64) has n² cells
// numbered 0..n²-1 row by row; a cell holds a symbol position 0..n-1, or -1
// when empty.  During the search every cell has its candidates as one 64-bit
// word (bit p for the symbol at position p); a filled cell keeps the one bit
// of its symbol.  Each node places the naked singles and the hidden singles of
// every unit until nothing more follows, then branches on the empty cell with
// the fewest candidates.
#include <cstdint>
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
    bool abandonne() const { return m_budget < 0; }

    // Whether the naked and hidden singles alone fill the grid from `cases`
    // (which then has exactly one solution).
    bool resoluParSingletons(const std::vector<int> &cases);

    // Fills the empty cells of `cases` with a solution taken at random:
    // the search tries the candidates of each branching cell in an order
    // drawn from `alea`.  Gives up (false, `cases` unchanged) when the grid
    // has no solution or when the search has visited `budget` nodes.
    bool remplirAuHasard(std::vector<int> &cases, std::mt19937_64 &alea, std::int64_t budget);

private:
    struct Etat
    {
        std::vector<std::uint64_t> candidats;
        std::vector<std::int8_t> valeurs;
        int restantes = 0;
    };

    bool initialiser(Etat &e, const std::vector<int> &cases);
    bool placer(Etat &e, int cellule, int position);
    bool propager(Etat &e);
    int choisirCase(const Etat &e) const;
    void chercher(std::size_t profondeur, int limite, int &trouvees, std::vector<int> *solution);
    bool chercherAuHasard(std::size_t profondeur, std::mt19937_64 &alea, std::int64_t &budget);
    Etat &etat(std::size_t profondeur);

    int m_n;
    int m_nbCases;
    std::uint64_t m_tous;
    std::vector<int> m_unites;        // 3n units of n cells: rows, columns, boxes
    std::vector<int> m_voisins;       // the cells sharing a unit with each cell
    std::vector<int> m_debutVoisins;  // into m_voisins, n² + 1 entries
    std::vector<Etat> m_pile;         // one state per depth, kept from one search to the next
    std::vector<int> m_aPlacer;       // naked singles waiting to be placed
    std::vector<int> m_unitesDeCase;  // the row, column and box of each cell
    // The units where a cell lost candidates since their hidden singles were
    // last looked for: only those can have new ones.
    std::vector<int> m_sales;
    std::vector<char> m_estSale;      // by unit
    void salir(int cellule)
    {
        for (int k = 0; k < 3; ++k) {
            const int u = m_unitesDeCase[static_cast<std::size_t>(3 * cellule + k)];
            if (!m_estSale[static_cast<std::size_t>(u)]) {
                m_estSale[static_cast<std::size_t>(u)] = 1;
                m_sales.push_back(u);
            }
        }
    }
    void oublierSales()
    {
        for (const int u : m_sales)
            m_estSale[static_cast<std::size_t>(u)] = 0;
        m_sales.clear();
    }
    std::int64_t m_budget = 0;        // nodes left to the search; below 0 once it gave up
};
