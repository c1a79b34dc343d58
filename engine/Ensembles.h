#pragma once
// The few operations that the techniques need on a set of small numbers
// (symbol positions, or ranks of cells in a unit), written once for each of
// the two set types of the engine:
//   Mot        one 64-bit word, bit p for the number p (boards of 64 symbols
//              or fewer);
//   Candidats  the general set of up to 192 numbers (any board).
// A technique written with these functions works on both.
#include "model/Candidats.h"

#include <type_traits>

#include <array>
#include <bit>
#include <cstdint>

namespace moteur {

using Mot = std::uint64_t;

// The number of bits of each byte.
inline constexpr auto BitsOctet = [] {
    std::array<std::uint8_t, 256> t{};
    for (int o = 1; o < 256; ++o)
        t[static_cast<std::size_t>(o)] = static_cast<std::uint8_t>(t[static_cast<std::size_t>(o >> 1)] + (o & 1));
    return t;
}();

inline bool vide(Mot m) { return m == 0; }
// Sets below 1 << 16 (boards of 16 symbols or fewer) are counted by bytes.
inline int compte(Mot m)
{
    if (m < 0x10000)
        return BitsOctet[m & 0xff] + BitsOctet[m >> 8];
    return Candidats::compteMot(m);
}
inline bool unSeul(Mot m) { return m != 0 && (m & (m - 1)) == 0; }
// The lowest number; the set is not empty.
inline int premier(Mot m) { return std::countr_zero(m); }
inline bool contient(Mot m, int p) { return (m >> p) & 1; }
inline Mot avec(Mot m, int p) { return m | (Mot{1} << p); }
inline Mot sans(Mot m, int p) { return m & ~(Mot{1} << p); }
// avec(m, p) when `oui`, else m, without a branch.
inline Mot avecSi(Mot m, int p, bool oui) { return m | (Mot{oui} << p); }
inline Mot inter(Mot a, Mot b) { return a & b; }
inline Mot reunion(Mot a, Mot b) { return a | b; }
inline Mot sauf(Mot a, Mot b) { return a & ~b; }
// The numbers of m from k on (k >= 0).
inline Mot depuis(Mot m, int k) { return k >= 64 ? 0 : m & ~((Mot{1} << k) - 1); }
// f(p) for every number p of m, in increasing order.
template <typename F>
inline void pourChaque(Mot m, F &&f)
{
    for (; m; m &= m - 1)
        f(std::countr_zero(m));
}

inline bool vide(const Candidats &c) { return c.vide(); }
inline int compte(const Candidats &c) { return c.compte(); }
inline bool unSeul(const Candidats &c) { return c.unSeul(); }
inline int premier(const Candidats &c) { return c.premier(); }
inline bool contient(const Candidats &c, int p) { return c.contient(p); }
inline Candidats avec(Candidats c, int p)
{
    c.ajouter(p);
    return c;
}
inline Candidats sans(Candidats c, int p)
{
    c.retirer(p);
    return c;
}
inline Candidats avecSi(Candidats c, int p, bool oui)
{
    if (oui)
        c.ajouter(p);
    return c;
}
inline Candidats inter(Candidats a, const Candidats &b) { return a &= b; }
inline Candidats reunion(Candidats a, const Candidats &b) { return a |= b; }
inline Candidats sauf(const Candidats &a, const Candidats &b) { return a.sauf(b); }
inline Candidats depuis(const Candidats &c, int k) { return c.sauf(Candidats::tous(k)); }
template <typename F>
inline void pourChaque(const Candidats &c, F &&f)
{
    c.pourChaque(f);
}

// The numbers of e above k.
template <typename E>
inline E apres(const E &e, int k)
{
    return depuis(e, k + 1);
}

// A cell's candidates as a set of either type, and back.
template <typename E>
inline decltype(auto) lire(const Candidats &c)
{
    if constexpr (std::is_same_v<E, Mot>)
        return c.mot();
    else
        return (c);
}
inline void fixer(Candidats &c, Mot m) { c.fixerMot(m); }
inline void fixer(Candidats &c, const Candidats &e) { c = e; }

} // namespace moteur
