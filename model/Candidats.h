#pragma once
#include <array>
#include <bit>
#include <cstdint>

// A set of symbol positions 0..168 (a board has at most 169 symbols):
// the candidates of a cell.  Equality of candidate texts is equality of sets,
// since a candidate text always lists its symbols in the board's order.
class Candidats
{
public:
    static constexpr int Capacite = 192;

    constexpr Candidats() = default;

    static Candidats tous(int n)
    {
        Candidats c;
        for (int i = 0; i < n; ++i)
            c.ajouter(i);
        return c;
    }
    static Candidats seul(int position)
    {
        Candidats c;
        c.ajouter(position);
        return c;
    }

    void ajouter(int p) { m_mots[p >> 6] |= (std::uint64_t{1} << (p & 63)); }
    void retirer(int p) { m_mots[p >> 6] &= ~(std::uint64_t{1} << (p & 63)); }
    bool contient(int p) const { return (m_mots[p >> 6] >> (p & 63)) & 1u; }
    void vider() { m_mots = {}; }
    bool vide() const { return (m_mots[0] | m_mots[1] | m_mots[2]) == 0; }
    int compte() const
    {
        int c = bits(m_mots[0]);
        if (m_mots[1] | m_mots[2])
            c += bits(m_mots[1]) + bits(m_mots[2]);
        return c;
    }
    // Exactly one position.
    bool unSeul() const
    {
        // Boards of 64 symbols or fewer use the first word only.
        if ((m_mots[1] | m_mots[2]) == 0)
            return m_mots[0] != 0 && (m_mots[0] & (m_mots[0] - 1)) == 0;
        const int motsNonNuls = (m_mots[0] != 0) + (m_mots[1] != 0) + (m_mots[2] != 0);
        const std::uint64_t tout = m_mots[0] | m_mots[1] | m_mots[2];
        return motsNonNuls == 1 && (tout & (tout - 1)) == 0;
    }
    // The lowest position, or -1 when empty.
    int premier() const
    {
        for (int m = 0; m < 3; ++m)
            if (m_mots[m])
                return m * 64 + std::countr_zero(m_mots[m]);
        return -1;
    }
    // Calls f(position) for every position, in increasing order.
    template <typename F>
    void pourChaque(F &&f) const
    {
        for (int m = 0; m < 3; ++m)
            for (std::uint64_t mot = m_mots[m]; mot; mot &= mot - 1)
                f(m * 64 + std::countr_zero(mot));
    }

    Candidats &operator&=(const Candidats &o) { for (int m = 0; m < 3; ++m) m_mots[m] &= o.m_mots[m]; return *this; }
    Candidats &operator|=(const Candidats &o) { for (int m = 0; m < 3; ++m) m_mots[m] |= o.m_mots[m]; return *this; }
    Candidats sauf(const Candidats &o) const
    {
        Candidats c;
        for (int m = 0; m < 3; ++m)
            c.m_mots[m] = m_mots[m] & ~o.m_mots[m];
        return c;
    }
    // The raw words, for hashing.
    const std::uint64_t *mots() const { return m_mots.data(); }
    // Positions below 64 only, as one word: the fast paths of boards of 64
    // symbols or fewer.
    std::uint64_t mot() const { return m_mots[0]; }
    // Sets the positions of one word, written in place word by word:
    // assigning a whole set built on the stack costs a stalled load on most
    // processors.
    void fixerMot(std::uint64_t mot)
    {
        m_mots[0] = mot;
        m_mots[1] = 0;
        m_mots[2] = 0;
    }
    static int compteMot(std::uint64_t mot) { return bits(mot); }

    friend bool operator==(const Candidats &a, const Candidats &b)
    {
        return ((a.m_mots[0] ^ b.m_mots[0]) | (a.m_mots[1] ^ b.m_mots[1]) | (a.m_mots[2] ^ b.m_mots[2])) == 0;
    }

private:
    // The number of bits of a word, without the library call that
    // std::popcount becomes on the baseline x86-64 instruction set.
    static int bits(std::uint64_t x)
    {
        x = x - ((x >> 1) & 0x5555555555555555ull);
        x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
        x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
        return static_cast<int>((x * 0x0101010101010101ull) >> 56);
    }

    std::array<std::uint64_t, 3> m_mots{};
};
