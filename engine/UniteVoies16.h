#pragma once
// The view of a unit on a board of 16 symbols or fewer, with SSE2: every set
// is a `Mot` below 1 << 16, and the sets of the unit lie in 16-bit lanes,
// the 16 lanes of a unit in two vectors, so that one comparison answers for
// every rank or every symbol at once.
//   m_mots[k]   the candidates of the cell of rank k;
//   m_lieux[s]  the ranks of the places of symbol s;
//   m_libres[k] the candidates of the cell of rank k when it shows nothing,
//               else 0.
// Lanes past n hold 0 (no candidate, no place), and m_mots and m_lieux end
// in 16 more lanes of 0, which doubles() reads.
#include "engine/Representation.h"
#include "engine/VueUnite.h"

#if SUDOKU_SSE2
#include <emmintrin.h>

#include <array>
#include <cstring>

namespace moteur {

namespace voies16 {

inline __m128i charger(const void *p) { return _mm_load_si128(static_cast<const __m128i *>(p)); }

// One bit a lane: the top bit of each of the 16 lanes of two vectors (the
// signed packing keeps the sign of every lane).
inline Mot masque(__m128i a, __m128i b)
{
    return static_cast<Mot>(static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(a, b))));
}

// The lanes of the 16 words at p that equal v.
inline Mot egaux(const std::uint16_t *p, Mot v)
{
    const __m128i x = _mm_set1_epi16(static_cast<short>(v));
    return masque(_mm_cmpeq_epi16(charger(p), x), _mm_cmpeq_epi16(charger(p + 8), x));
}

// The lanes of the 16 words at p that share a bit with v.
inline Mot communs(const std::uint16_t *p, Mot v)
{
    const __m128i x = _mm_set1_epi16(static_cast<short>(v));
    const __m128i zero = _mm_setzero_si128();
    return ~masque(_mm_cmpeq_epi16(_mm_and_si128(charger(p), x), zero), _mm_cmpeq_epi16(_mm_and_si128(charger(p + 8), x), zero))
           & 0xffff;
}

// The lanes of the 16 words at p that hold two bits or more.
inline Mot plusieursBits(const std::uint16_t *p)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i uns = _mm_cmpeq_epi16(zero, zero);
    const __m128i a = charger(p), b = charger(p + 8);
    return ~masque(_mm_cmpeq_epi16(_mm_and_si128(a, _mm_add_epi16(a, uns)), zero),
                   _mm_cmpeq_epi16(_mm_and_si128(b, _mm_add_epi16(b, uns)), zero))
           & 0xffff;
}

// The ranks k < n of the words at p whose word equals that of some later
// rank (ranks of a word 0 may be among them).  On boards of 9 symbols or
// fewer the ranks from 8 on have no later rank: one vector is compared.
[[gnu::always_inline]] inline Mot doubles(const std::uint16_t *p, int n)
{
    const auto plus = [&](int r) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + r)); };
    const __m128i a = charger(p);
    __m128i e = _mm_setzero_si128();
    if (n <= 9) {
        pourRangs(n, [&](int r) {
            if (r > 0)
                e = _mm_or_si128(e, _mm_cmpeq_epi16(a, plus(r)));
        });
        return masque(e, _mm_setzero_si128()) & ((Mot{1} << n) - 1);
    }
    const __m128i b = charger(p + 8);
    __m128i f = _mm_setzero_si128();
    for (int r = 1; r < n; ++r) {
        e = _mm_or_si128(e, _mm_cmpeq_epi16(a, plus(r)));
        f = _mm_or_si128(f, _mm_cmpeq_epi16(b, plus(8 + r)));
    }
    return masque(e, f) & ((Mot{1} << n) - 1);
}

// (BitsVus.data() + 2)[p] is 1 << p for a position p below 16, and nothing
// for -1 (no symbol) and -2 (another value).
inline constexpr auto BitsVus = [] {
    std::array<Mot, 18> t{};
    for (int p = 0; p < 16; ++p)
        t[static_cast<std::size_t>(p + 2)] = Mot{1} << p;
    return t;
}();

} // namespace voies16

class UniteVoies16 : public VueUnite<Mot>
{
public:
    [[gnu::always_inline]] UniteVoies16(Contexte &ctx, qint32 code, qint16 numero) : VueUnite(ctx, code, numero)
    {
        using namespace voies16;
        std::memset(m_mots, 0, sizeof m_mots);
        std::memset(m_lieux, 0, sizeof m_lieux);
        alignas(16) std::int16_t montres[16] = {};
        // The null character is no symbol, and the sure characters are mostly
        // below 256, looked up without a branch; one above makes the unit be
        // read again the slow way.
        Mot vus = 0;
        char16_t caracteres = 0;
        pourRangs(n, [&](int k) {
            const int i = unite[k];
            const ClsPos &c = ctx[i];
            const int p = ctx.montre[static_cast<std::size_t>(i)];
            m_mots[k] = static_cast<std::uint16_t>(c.Possible.mot());
            montres[k] = static_cast<std::int16_t>(p);
            const char16_t u = c.SolutionSure.unicode();
            caracteres |= u;
            vus |= BitsVus[static_cast<std::size_t>(ctx.symboles.positionLatin(static_cast<std::uint8_t>(u)) + 2)];
            vus |= BitsVus[static_cast<std::size_t>(p + 2)];
        });
        if (caracteres > 0xff) [[unlikely]] {
            vus = 0;
            for (int k = 0; k < n; ++k) {
                const int i = unite[k];
                vus |= BitsVus[static_cast<std::size_t>(ctx.symboles.position(ctx[i].SolutionSure) + 2)];
                vus |= BitsVus[static_cast<std::size_t>(ctx.montre[static_cast<std::size_t>(i)] + 2)];
            }
        }
        manquants = sauf(ctx.symboles.tous().mot(), vus);
        const __m128i uns = _mm_cmpeq_epi16(_mm_setzero_si128(), _mm_setzero_si128());
        const __m128i rien0 = _mm_cmpeq_epi16(charger(montres), uns);
        const __m128i rien1 = _mm_cmpeq_epi16(charger(montres + 8), uns);
        montrees = ~masque(rien0, rien1) & ((Mot{1} << n) - 1);
        plusieurs = plusieursBits(m_mots);
        const __m128i w0 = _mm_and_si128(charger(m_mots), rien0);
        const __m128i w1 = _mm_and_si128(charger(m_mots + 8), rien1);
        _mm_store_si128(reinterpret_cast<__m128i *>(m_libres), w0);
        _mm_store_si128(reinterpret_cast<__m128i *>(m_libres + 8), w1);
        transposer(w0, w1);
    }

    Mot place(int s) const { return m_lieux[s]; }
    Mot possible(int k) const { return m_mots[k]; }
    void garder(int k, Mot P) { m_mots[k] = static_cast<std::uint16_t>(P); }
    void relire()
    {
        pourRangs(n, [&](int k) { m_mots[k] = static_cast<std::uint16_t>(cellule(k).Possible.mot()); });
        plusieurs = voies16::plusieursBits(m_mots);
    }

    Classement<Mot> classer() const;
    Mot memesPlaces(Mot l, Mot parmi) const { return voies16::egaux(m_lieux, l) & parmi; }
    Mot debutsCaches(Mot parmi) const { return voies16::doubles(m_lieux, n) & parmi; }
    Mot memesCandidats(Mot P) const { return voies16::egaux(m_mots, P); }
    Mot partageant(Mot P) const { return voies16::communs(m_mots, P); }
    Mot debutsNus() const { return voies16::doubles(m_mots, n); }
    // The shift puts the symbol's bit at the top of each lane, where the
    // signed packing keeps it.
    Mot rangsAvec(const qint16 *u, int position) const
    {
        alignas(16) std::uint16_t mots[16] = {};
        pourRangs(n, [&](int k) { mots[k] = static_cast<std::uint16_t>(ctx[u[k]].Possible.mot()); });
        const __m128i decalage = _mm_cvtsi32_si128(15 - position);
        return voies16::masque(_mm_sll_epi16(voies16::charger(mots), decalage),
                               _mm_sll_epi16(voies16::charger(mots + 8), decalage));
    }

private:
    // The places from the candidates of the cells that show nothing (w0, w1:
    // ranks 0..7 and 8..15): byte k of `bas` holds the candidates 0..7 of
    // the cell of rank k, byte k of `haut` its candidates 8..15.  The top
    // bits of the 16 bytes, gathered at once, are the ranks holding one
    // symbol, and adding a vector to itself brings the next bit of every
    // byte up.
    void transposer(__m128i w0, __m128i w1)
    {
        const __m128i octet = _mm_set1_epi16(0xff);
        __m128i bas = _mm_packus_epi16(_mm_and_si128(w0, octet), _mm_and_si128(w1, octet));
#pragma GCC unroll 8
        for (int s = 7; s >= 0; --s) {
            m_lieux[s] = static_cast<std::uint16_t>(_mm_movemask_epi8(bas));
            bas = _mm_add_epi8(bas, bas);
        }
        if (n > 8) {
            // The shift by 16 - n (at most 7) keeps each of bits 8..n-1 inside
            // its byte and puts bit n - 9 at the top.
            __m128i haut = _mm_packus_epi16(_mm_srli_epi16(w0, 8), _mm_srli_epi16(w1, 8));
            haut = _mm_sll_epi64(haut, _mm_cvtsi32_si128(16 - n));
            for (int s = n - 1; s >= 8; --s) {
                m_lieux[s] = static_cast<std::uint16_t>(_mm_movemask_epi8(haut));
                haut = _mm_add_epi8(haut, haut);
            }
        }
    }

    alignas(16) std::uint16_t m_mots[32];
    alignas(16) std::uint16_t m_lieux[32];
    alignas(16) std::uint16_t m_libres[16];
};

// The symbols whose places all lie in one row, column or box are those found
// among the cells of exactly one of them.  The cells of a unit come in Index
// order: in a box, row g of the box holds the ranks g * r .. g * r + r - 1 and
// its column g the ranks g, g + r, ...; in a row or a column, box g holds the
// ranks g * r .. g * r + r - 1 (r being the square root of n).
inline Classement<Mot> UniteVoies16::classer() const
{
    using namespace voies16;
    Classement<Mot> c;
    const __m128i zero = _mm_setzero_si128();
    const __m128i l0 = charger(m_lieux), l1 = charger(m_lieux + 8);
    const Mot vides = masque(_mm_cmpeq_epi16(l0, zero), _mm_cmpeq_epi16(l1, zero));
    const Mot plusieursPlaces = plusieursBits(m_lieux);
    c.seules = manquants & ~plusieursPlaces & ~vides;
    c.avecListe = manquants & plusieursPlaces;
    Mot une = 0, deux = 0, uneC = 0, deuxC = 0;
    const auto segment = [&](int r, int g) {
        Mot bloc = 0, colonne = 0;
        for (int j = 0; j < r; ++j) {
            bloc |= m_libres[g * r + j];
            colonne |= m_libres[j * r + g];
        }
        deux |= une & bloc;
        une |= bloc;
        deuxC |= uneC & colonne;
        uneC |= colonne;
    };
    if (ctx.geo.racine() == 3) {
        // The usual board's, with no loop.
        segment(3, 0);
        segment(3, 1);
        segment(3, 2);
    } else
        for (int g = 0; g < ctx.geo.racine(); ++g)
            segment(ctx.geo.racine(), g);
    if (code == Unite::Carre) {
        c.confines[Unite::Ligne] = une & ~deux & c.avecListe;
        c.confines[Unite::Colonne] = uneC & ~deuxC & c.avecListe & ~c.confines[Unite::Ligne];
    } else
        c.confines[Unite::Carre] = une & ~deux & c.avecListe;
    return c;
}

} // namespace moteur

#endif
