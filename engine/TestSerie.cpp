// The unit check: hidden singles, locked candidates, hidden subsets and naked
// subsets on one box, row or column.
//
// The texts are written in place in the Contexte's scratch (ctx.texteSerie)
// and handed to Explique as views: at most one text lives there at a time,
// and Explique copies it into the cell.
#include "common/Erreur.h"
#include "engine/Contexte.h"
#include "engine/Representation.h"

#include <array>
#include <cstring>
#include <type_traits>
#if SUDOKU_SSE2
#include <emmintrin.h>
#endif

namespace moteur {

namespace {

using Mot = std::uint64_t;

#if SUDOKU_SSE2
// Boards of 16 symbols or fewer: one word of 16 bits a cell or a symbol, the
// 16 words of a unit in two vectors.
__m128i charger(const void *p)
{
    return _mm_load_si128(static_cast<const __m128i *>(p));
}

// One bit a lane, the top bit of each of the 16 lanes of two vectors: the
// signed packing keeps the sign of every lane.
Mot masque(__m128i a, __m128i b)
{
    return static_cast<Mot>(static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(a, b))));
}

// (BitsVus.data() + 2)[p] is 1 << p for a position p below 16, and nothing
// for -1 (no symbol) and -2 (another value): read rather than shifted, since
// a shift by a count held in a register ties up one register more.
constexpr auto BitsVus = [] {
    std::array<Mot, 18> t{};
    for (int p = 0; p < 16; ++p)
        t[static_cast<std::size_t>(p + 2)] = Mot{1} << p;
    return t;
}();

// The number of bits of a word below 1 << 16, by bytes from a table.
constexpr auto BitsOctet = [] {
    std::array<std::uint8_t, 256> t{};
    for (int o = 1; o < 256; ++o)
        t[static_cast<std::size_t>(o)] = static_cast<std::uint8_t>(t[static_cast<std::size_t>(o >> 1)] + (o & 1));
    return t;
}();
int compte16(Mot m)
{
    return BitsOctet[m & 0xff] + BitsOctet[(m >> 8) & 0xff];
}

// The lanes of the 16 words at `p` that equal v, as bits.
Mot egaux(const std::uint16_t *p, Mot v)
{
    const __m128i x = _mm_set1_epi16(static_cast<short>(v));
    return masque(_mm_cmpeq_epi16(charger(p), x), _mm_cmpeq_epi16(charger(p + 8), x));
}

// The lanes of the 16 words at `p` that share a bit with v, as bits.
Mot communs(const std::uint16_t *p, Mot v)
{
    const __m128i x = _mm_set1_epi16(static_cast<short>(v));
    const __m128i zero = _mm_setzero_si128();
    return ~masque(_mm_cmpeq_epi16(_mm_and_si128(charger(p), x), zero), _mm_cmpeq_epi16(_mm_and_si128(charger(p + 8), x), zero))
           & 0xffff;
}

// The ranks k of the n words at `p` (n <= 16, followed by 16 words of 0)
// whose word equals that of some later rank; ranks of a word 0 may be
// among them.
[[gnu::always_inline]] inline Mot doubles(const std::uint16_t *p, int n)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i a = charger(p);
    __m128i e = zero;
    const auto comparer = [&](int r) { e = _mm_or_si128(e, _mm_cmpeq_epi16(a, _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + r)))); };
    if (n == 9) {
        // Rank 8, the last, has no later rank.
#pragma GCC unroll 8
        for (int r = 1; r < 9; ++r)
            comparer(r);
        return masque(e, zero);
    }
    const __m128i b = charger(p + 8);
    __m128i f = zero;
    for (int r = 1; r < n; ++r) {
        comparer(r);
        f = _mm_or_si128(f, _mm_cmpeq_epi16(b, _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 8 + r))));
    }
    return masque(e, f);
}
#endif

// f(0) .. f(n - 1) in that order; for the 9 ranks of the usual board with
// no loop, whose exit the predictor would often miss.
template <typename F>
[[gnu::always_inline]] inline void pourRangs(int n, F f)
{
    if (n == 9) {
        f(0);
        f(1);
        f(2);
        f(3);
        f(4);
        f(5);
        f(6);
        f(7);
        f(8);
    } else
        for (int k = 0; k < n; ++k)
            f(k);
}

constexpr char16_t Le[] = u"Le ";
constexpr char16_t LaSequence[] = u"La séquence ";
constexpr char16_t SeTrouve[] = u" se trouve dans les cases ";
constexpr char16_t Virgule[] = u", ";
constexpr char16_t Exclut[] = u", ce qui exclut de cette case les éléments ";

template <std::size_t N>
constexpr qsizetype longueur(const char16_t (&)[N])
{
    return N - 1;
}

// The room a number, a unit's name and one of a list of cases take at most.
constexpr qsizetype PlaceNombre = 11;
constexpr qsizetype PlaceUnite = 15 + PlaceNombre;
constexpr qsizetype PlaceCase = longueur(Virgule) + PlaceNombre;

// The scratch text from `debut` on, with room for `place` characters.
char16_t *tampon(Contexte &ctx, qsizetype debut, qsizetype place)
{
    std::vector<char16_t> &t = ctx.texteSerie;
    const std::size_t fin = static_cast<std::size_t>(debut + place);
    if (t.size() < fin)
        t.resize(std::max(fin, 2 * t.size()));
    return t.data() + debut;
}

QStringView vue(const Contexte &ctx, const char16_t *fin)
{
    return QStringView(ctx.texteSerie.data(), fin);
}

// A scratch text written only when a deduction is first recorded with it.
template <typename Ecrire>
class TexteTampon
{
public:
    TexteTampon(Contexte &ctx, Ecrire ecrire) : m_ctx(ctx), m_ecrire(std::move(ecrire)) {}
    QStringView operator()()
    {
        if (m_longueur < 0)
            m_longueur = m_ecrire() - m_ctx.texteSerie.data();
        return QStringView(m_ctx.texteSerie.data(), m_longueur);
    }
    qsizetype longueur() { return operator()().size(); }

private:
    Contexte &m_ctx;
    Ecrire m_ecrire;
    qsizetype m_longueur = -1;
};

// "Le <symbole><unité> se trouve dans les cases <places>", the places given
// by `ecrirePlaces`.
template <typename Places>
char16_t *ecrireInference(Contexte &ctx, int position, const NomUnite &uniteTestee, int nbPlaces, Places ecrirePlaces)
{
    const qsizetype unite = uniteTestee.texte ? uniteTestee.texte->size() : PlaceUnite;
    char16_t *p = tampon(ctx, 0, longueur(Le) + 1 + unite + longueur(SeTrouve) + nbPlaces * PlaceCase);
    p = ecrire(p, Le);
    *p++ = ctx.symboles.symbole(position).unicode();
    if (uniteTestee.texte) {
        std::memcpy(p, uniteTestee.texte->constData(), static_cast<std::size_t>(unite) * sizeof(char16_t));
        p += unite;
    } else
        p = ecrireUnite(p, uniteTestee.code, uniteTestee.numero);
    p = ecrire(p, SeTrouve);
    return ecrirePlaces(p);
}

// "La séquence <symboles><unité> se trouve dans les cases <cases>", the cases
// being the Index of the cells of ranks `rangs` in the unit.
template <typename Ensemble, typename Rangs>
char16_t *ecrireSequence(Contexte &ctx, qint32 code, qint16 numero, const qint16 *unite, const Ensemble &symboles,
                         const Rangs &rangs)
{
    const qsizetype n = ctx.n;
    char16_t *p = tampon(ctx, 0, longueur(LaSequence) + 2 * n + PlaceUnite + longueur(SeTrouve) + n * PlaceCase);
    p = ecrire(p, LaSequence);
    p = ecrireTirets(p, ctx.symboles, symboles);
    p = ecrireUnite(p, code, numero);
    p = ecrire(p, SeTrouve);
    bool premier = true;
    const auto uneCase = [&](int k) {
        if (!premier)
            p = ecrire(p, Virgule);
        premier = false;
        p = ecrireNombre(p, ctx[unite[k]].Index);
    };
    if constexpr (std::is_same_v<Rangs, Mot>) {
        for (Mot m = rangs; m; m &= m - 1)
            uneCase(std::countr_zero(m));
    } else
        rangs.pourChaque(uneCase);
    return p;
}

// The hidden subset's text for one of its cells: the sequence's text (the
// scratch text up to `debut`) and the symbols the cell lost.
template <typename Ensemble>
QStringView texteExclusion(Contexte &ctx, qsizetype debut, const Ensemble &retires)
{
    char16_t *p = tampon(ctx, debut, longueur(Exclut) + 2 * static_cast<qsizetype>(ctx.n));
    p = ecrire(p, Exclut);
    p = ecrireTirets(p, ctx.symboles, retires);
    return vue(ctx, p);
}

void seuleSolution(Contexte &ctx, ClsPos &cellule, int position, qint32 code)
{
    const QChar s = ctx.symboles.symbole(position);
    ctx.aRemplirPose |= cellule.positionValeur() == -1;
    if (!ctx.versSure())
        cellule.SolutionPoss = s;
    else if (cellule.SolutionSure != s) {
        cellule.SolutionSure = s;
        ctx.marquer(cellule.Index);
    }
    static constexpr QStringView textes[3] = {u"Seule solution possible  en colonne", u"Seule solution possible  en ligne",
                                              u"Seule solution possible  dans le carré"};
    expliquer(ctx, cellule, textes[code], true);
}

// Places p1..pn (n >= 2) of a symbol in a unit of type `code`: when they all
// lie in one unit of another type, the symbol leaves the rest of that unit.
bool confinement(Contexte &ctx, qint32 code, const qint16 *unite, const Candidats &rangs, int position)
{
    int places[Candidats::Capacite];
    int nb = 0;
    rangs.pourChaque([&](int k) { places[nb++] = unite[k]; });
    const Geometrie &geo = ctx.geo;
    bool memeLigne = true, memeColonne = true, memeCarre = true;
    for (int k = 1; k < nb; ++k) {
        memeLigne = memeLigne && geo.numero(places[k], Unite::Ligne) == geo.numero(places[0], Unite::Ligne);
        memeColonne = memeColonne && geo.numero(places[k], Unite::Colonne) == geo.numero(places[0], Unite::Colonne);
        memeCarre = memeCarre && geo.numero(places[k], Unite::Carre) == geo.numero(places[0], Unite::Carre);
    }
    if (!((code != Unite::Ligne && memeLigne) || (code != Unite::Colonne && memeColonne)
          || (code != Unite::Carre && memeCarre)))
        return false;
    const NomUnite uniteTestee{code, geo.numero(places[0], code)};
    bool change = false;
    if (code != Unite::Ligne && memeLigne)
        change |= inference(ctx, Unite::Ligne, geo.numero(places[0], Unite::Ligne), position, places, nb, uniteTestee);
    if (code != Unite::Colonne && memeColonne)
        change |= inference(ctx, Unite::Colonne, geo.numero(places[0], Unite::Colonne), position, places, nb, uniteTestee);
    if (code != Unite::Carre && memeCarre)
        change |= inference(ctx, Unite::Carre, geo.numero(places[0], Unite::Carre), position, places, nb, uniteTestee);
    return change;
}

// Words kept as one bit each of a word, chosen by a hash.
struct Empreintes
{
    Mot vus = 0;
    // Adds w; true when a word equal to w was added before (and sometimes
    // when none was).
    bool ajouter(Mot w)
    {
        const Mot b = Mot{1} << ((w * 0x9E3779B97F4A7C15ull) >> 58);
        const bool vu = (vus & b) != 0;
        vus |= b;
        return vu;
    }
};

// The removals of inferenceMot, from the cells of ranks `avec` of the unit,
// under inference's trap.
[[gnu::noinline]] bool retirerMot(Contexte &ctx, const qint16 *unite, Mot avec, int position, qint32 codeTeste,
                                  qint16 numeroTeste, const qint16 *uniteTestee, Mot rangs)
{
    bool change = false;
    piege(ctx.jeu.dialogues, QStringLiteral("FRMSudoku.Inference"), [&] {
        const NomUnite nom{codeTeste, numeroTeste};
        TexteTampon texte(ctx, [&] {
            return ecrireInference(ctx, position, nom, Candidats::compteMot(rangs), [&](char16_t *p) {
                for (Mot m = rangs; m; m &= m - 1) {
                    if (m != rangs)
                        p = ecrire(p, Virgule);
                    p = ecrireNombre(p, uniteTestee[std::countr_zero(m)]);
                }
                return p;
            });
        });
        const Mot bitSymbole = Mot{1} << position;
        for (Mot m = avec; m; m &= m - 1) {
            ClsPos &c = ctx[unite[std::countr_zero(m)]];
            c.Possible.fixerMot(c.Possible.mot() & ~bitSymbole);
            ctx.marquer(c.Index);
            change = true;
            if (!c.explicationsSeule())
                expliquer(ctx, c, texte());
        }
    });
    return change;
}

// inference on one word, for places given as the ranks `rangs` in the unit
// (codeTeste, numeroTeste) that all lie in the unit (code, numero): the cells
// of that unit that have the symbol, less the places, as ranks.  Their search
// can fail in no way: it is done inline, out of the trap.  `Seize`: the
// board has 16 symbols or fewer.
template <bool Seize>
inline bool inferenceMot(Contexte &ctx, qint32 code, qint16 numero, int position, qint32 codeTeste,
                         qint16 numeroTeste, const qint16 *uniteTestee, Mot rangs, bool sansMontree)
{
    const Geometrie &geo = ctx.geo;
    const qint16 *unite = geo.unite(code, numero);
    Mot avec = 0;
#if SUDOKU_SSE2
    if constexpr (Seize) {
        // The candidates of the unit as 16 words; the shift puts the
        // symbol's bit at the top of each, where the signed packing keeps it.
        alignas(16) std::uint16_t mots[16] = {};
        pourRangs(ctx.n, [&](int k) { mots[k] = static_cast<std::uint16_t>(ctx[unite[k]].Possible.mot()); });
        const __m128i decalage = _mm_cvtsi32_si128(15 - position);
        avec = masque(_mm_sll_epi16(charger(mots), decalage), _mm_sll_epi16(charger(mots + 8), decalage));
    } else
#endif
        for (int k = ctx.n - 1; k >= 0; --k)
            avec = (avec << 1) | ((ctx[unite[k]].Possible.mot() >> position) & 1);
    if (sansMontree) {
        // No cell of the tested unit that shows a value has the symbol: the
        // cells of both units that have it are the places, all of them.
        const int k0 = geo.rang(uniteTestee[std::countr_zero(rangs)], code);
        avec &= ~geo.voisinsDe(code, numero)[3 * k0 + codeTeste];
    } else
        for (Mot m = rangs; m; m &= m - 1)
            avec &= ~(Mot{1} << geo.rang(uniteTestee[std::countr_zero(m)], code));
    return avec != 0 && retirerMot(ctx, unite, avec, position, codeTeste, numeroTeste, uniteTestee, rangs);
}

// The removals of confinementMot once it knows the type `autre` of the unit
// that holds all the places.
template <bool Seize>
[[gnu::always_inline]] inline bool confinerMot(Contexte &ctx, qint32 code, qint16 numero, const qint16 *unite, Mot rangs,
                                               int position, qint32 autre, bool sansMontree = false)
{
    const int premiere = unite[std::countr_zero(rangs)];
    return inferenceMot<Seize>(ctx, autre, ctx.geo.numero(premiere, autre), position, code, numero, unite, rangs,
                               sansMontree);
}

// The same test on one word: the places lie in one unit of another type when
// they are all among the ranks that share it with the first place.  Two
// places or more share no column in a row, nor a row in a column, nor both
// in a box.
// `voisins` is ctx.geo.voisinsDe(code, numero).
template <bool Seize>
[[gnu::always_inline]] inline bool confinementMot(Contexte &ctx, qint32 code, qint16 numero, const qint16 *unite,
                                                  const Mot *voisins, Mot rangs, int position)
{
    const int r0 = std::countr_zero(rangs);
    const Mot *v0 = voisins + 3 * r0;
    bool ligne = false, colonne = false, carre = false;
    if (code == Unite::Carre) {
        ligne = (rangs & ~v0[Unite::Ligne]) == 0;
        colonne = !ligne && (rangs & ~v0[Unite::Colonne]) == 0;
    } else
        carre = (rangs & ~v0[Unite::Carre]) == 0;
    if (!(ligne || colonne || carre))
        return false;
    // One of them at most holds.
    return confinerMot<Seize>(ctx, code, numero, unite, rangs, position,
                              ligne ? Unite::Ligne : colonne ? Unite::Colonne : Unite::Carre);
}

} // namespace

bool inference(Contexte &ctx, qint32 code, qint16 numero, int position, const int *places, int nbPlaces,
               const NomUnite &uniteTestee)
{
    bool change = false;
    piege(ctx.jeu.dialogues, QStringLiteral("FRMSudoku.Inference"), [&] {
        TexteTampon texte(ctx, [&] {
            return ecrireInference(ctx, position, uniteTestee, nbPlaces, [&](char16_t *p) {
                for (int k = 0; k < nbPlaces; ++k) {
                    if (k > 0)
                        p = ecrire(p, Virgule);
                    p = ecrireNombre(p, places[k]);
                }
                return p;
            });
        });
        const qint16 *unite = ctx.geo.unite(code, numero);
        for (int k = 0; k < ctx.n; ++k) {
            const int i = unite[k];
            ClsPos &c = ctx[i];
            // Most cells lack the symbol: they are passed before the places are searched.
            if (!c.Possible.contient(position))
                continue;
            bool place = false;
            for (int m = 0; m < nbPlaces && !place; ++m)
                place = places[m] == i;
            if (place)
                continue;
            c.Possible.retirer(position);
            ctx.marquer(c.Index);
            change = true;
            // Explique takes nothing more in such a cell: the text is not built for it.
            if (!c.explicationsSeule())
                expliquer(ctx, c, texte());
        }
    });
    return change;
}

namespace {

// The unit check of a board of 64 symbols or fewer, step for step the same as
// the general one below, on single words: every candidate set and every list
// of places (ranks in the unit) fits in one.  Kept out of its trap, whose
// frame it would otherwise share.  `Seize`: the board has 16 symbols or
// fewer, which SSE2 handles 16 words at once.
template <bool Seize>
[[gnu::noinline]] bool uniteMot(Contexte &ctx, qint32 code, qint16 numero)
{
    bool change = false;
    const int n = ctx.n;
    const qint16 *unite = ctx.geo.unite(code, numero);
    const auto bit = [](int p) { return Mot{1} << p; };
    const auto compte = [](Mot m) { return Candidats::compteMot(m); };

    // Step 0, with the candidates of the cells that show nothing: the places
    // of a symbol are the ranks whose candidates hold it.  The candidates of
    // every cell are kept for steps 2 and 3; step 3 reads them again only
    // when a step before it may have changed them.
    Mot manquants = ctx.symboles.tous().mot();
    Mot places[64];
    Mot possibles[64];
    Mot montrees = 0;
    Mot plusieurs = 0;
#if SUDOKU_SSE2
    constexpr bool seize = Seize;
    // On boards of 16 symbols or fewer, the candidates and the places are
    // kept as words of 16 bits only.
    Mot candidatsMontres = 0;
    // Both end in 16 words of nothing, which doubles() reads.
    alignas(16) std::uint16_t mots[32];
    alignas(16) std::uint16_t lieux[32];
    // The candidates of the cells that show nothing, by rank (lane k of the
    // places, untransposed).
    alignas(16) std::uint16_t libres[16];
    const auto lieu = [&](int s) -> Mot {
        if constexpr (seize)
            return lieux[s];
        else
            return places[s];
    };
    const auto possible = [&](int k) -> Mot {
        if constexpr (seize)
            return mots[k];
        else
            return possibles[k];
    };
    const auto garder = [&](int k, Mot P) {
        if constexpr (seize)
            mots[k] = static_cast<std::uint16_t>(P);
        else
            possibles[k] = P;
    };
#else
    const auto lieu = [&](int s) -> Mot { return places[s]; };
    const auto possible = [&](int k) -> Mot { return possibles[k]; };
    const auto garder = [&](int k, Mot P) { possibles[k] = P; };
#endif
#if SUDOKU_SSE2
    if (seize) {
        // Boards of 16 symbols or fewer: the candidates of every cell fit in
        // 16 bits, and the cells of a unit in 16 lanes.  Lane k of `mots`
        // holds the candidates of the cell of rank k, lane k of `montres`
        // what it shows; the lanes past n hold no candidate and show the
        // symbol 0, which no set below uses.
        std::memset(mots, 0, sizeof mots);
        alignas(16) std::int16_t montres[16] = {};
        // The positions shown or sure.  The null character is no symbol: its
        // position is -1.  A sure symbol beyond the first 256 characters is
        // looked up again after the loop, which then makes no call.
        Mot vus = 0;
        const Mot *const bitsVus = BitsVus.data() + 2;
        char16_t caracteres = 0;   // every sure character or'ed: above 0xff when one is
        const Symboles &symboles = ctx.symboles;
        pourRangs(n, [&](int k) {
            const int i = unite[k];
            const ClsPos &c = ctx[i];
            const int p = ctx.montre[static_cast<std::size_t>(i)];
            const Mot cp = c.Possible.mot();
            mots[k] = static_cast<std::uint16_t>(cp);
            montres[k] = static_cast<std::int16_t>(p);
            const char16_t u = c.SolutionSure.unicode();
            caracteres |= u;
            vus |= bitsVus[symboles.positionLatin(static_cast<std::uint8_t>(u))];
            vus |= bitsVus[p];
        });
        if (caracteres > 0xff) [[unlikely]] {
            vus = 0;
            for (int k = 0; k < n; ++k) {
                const int i = unite[k];
                vus |= bitsVus[symboles.position(ctx[i].SolutionSure)];
                vus |= bitsVus[ctx.montre[static_cast<std::size_t>(i)]];
            }
        }
        manquants &= ~vus;
        const Mot rangs = bit(n) - 1;
        const __m128i zero = _mm_setzero_si128();
        const __m128i uns = _mm_cmpeq_epi16(zero, zero);
        __m128i w0 = charger(mots);
        __m128i w1 = charger(mots + 8);
        // Two candidates or more: x & (x - 1) is not zero.
        plusieurs = ~masque(_mm_cmpeq_epi16(_mm_and_si128(w0, _mm_add_epi16(w0, uns)), zero),
                            _mm_cmpeq_epi16(_mm_and_si128(w1, _mm_add_epi16(w1, uns)), zero))
                    & rangs;
        const __m128i rien0 = _mm_cmpeq_epi16(charger(montres), uns);
        const __m128i rien1 = _mm_cmpeq_epi16(charger(montres + 8), uns);
        montrees = ~masque(rien0, rien1) & rangs;
        // The places are the candidates of the cells that show nothing,
        // transposed, kept as words of 16 bits only.  Every lieux[s] below 16
        // is written, so none needs clearing.
        // The candidates of the cells that show a value, all or'ed.
        __m128i cm = _mm_or_si128(_mm_andnot_si128(rien0, w0), _mm_andnot_si128(rien1, w1));
        cm = _mm_or_si128(cm, _mm_srli_si128(cm, 8));
        cm = _mm_or_si128(cm, _mm_srli_si128(cm, 4));
        cm = _mm_or_si128(cm, _mm_srli_si128(cm, 2));
        candidatsMontres = static_cast<Mot>(static_cast<unsigned>(_mm_cvtsi128_si32(cm)) & 0xffff);
        w0 = _mm_and_si128(w0, rien0);
        w1 = _mm_and_si128(w1, rien1);
        _mm_store_si128(reinterpret_cast<__m128i *>(libres), w0);
        _mm_store_si128(reinterpret_cast<__m128i *>(libres + 8), w1);
        // Byte k of `bas` holds the candidates 0..7 of the cell of rank k,
        // byte k of `haut` its candidates 8..15.  The high bits of the 16
        // bytes, gathered at once, are the ranks holding one symbol, and
        // adding a vector to itself brings the next lower bit of every byte
        // up.
        const __m128i octet = _mm_set1_epi16(0xff);
        __m128i bas = _mm_packus_epi16(_mm_and_si128(w0, octet), _mm_and_si128(w1, octet));
        std::memset(lieux, 0, sizeof lieux);
        const auto extraire = [&](int s) {
            const unsigned l = static_cast<unsigned>(_mm_movemask_epi8(bas));
            lieux[s] = static_cast<std::uint16_t>(l);
            bas = _mm_add_epi8(bas, bas);
        };
        extraire(7);
        extraire(6);
        extraire(5);
        extraire(4);
        extraire(3);
        extraire(2);
        extraire(1);
        extraire(0);
        if (n > 8) {
            // Bits 8..n-1: the shift by 16 - n (at most 7) of the 64-bit
            // lanes keeps every one of them inside its byte and puts bit n-9
            // at the top.
            __m128i haut = _mm_packus_epi16(_mm_srli_epi16(w0, 8), _mm_srli_epi16(w1, 8));
            haut = _mm_sll_epi64(haut, _mm_cvtsi32_si128(16 - n));
            for (int s = n - 1; s >= 8; --s) {
                const unsigned l = static_cast<unsigned>(_mm_movemask_epi8(haut));
                lieux[s] = static_cast<std::uint16_t>(l);
                haut = _mm_add_epi8(haut, haut);
            }
        }
    } else
#endif
    {
        for (int s = 0; s < n; ++s)
            places[s] = 0;
        Mot bk = 1;
        for (int k = 0; k < n; ++k, bk <<= 1) {
            const int i = unite[k];
            const ClsPos &c = ctx[i];
            const int p = ctx.montre[static_cast<std::size_t>(i)];
            const Mot cp = c.Possible.mot();
            possibles[k] = cp;
            if (cp & (cp - 1))
                plusieurs |= bk;
            if (!c.SolutionSure.isNull()) {
                const int q = ctx.symboles.position(c.SolutionSure);
                if (q >= 0)
                    manquants &= ~bit(q);
            }
            if (p == RienMontre) {
                for (Mot m = cp; m; m &= m - 1)
                    places[std::countr_zero(m)] |= bk;
            } else {
                montrees |= bk;
                if (p >= 0)
                    manquants &= ~bit(p);
            }
        }
    }
    bool relire = false;

    Mot avecListe = 0;
    const Mot *voisins = ctx.geo.voisinsDe(code, numero);
#if SUDOKU_SSE2
    if (seize) {
        // Step 1 on every symbol at once: the symbols of one place, those of
        // two places or more, and among these the ones whose places all lie
        // in one unit of another type.  The loop then visits, in the same
        // order, only the symbols that act: the others did nothing but join
        // avecListe.  Neither step 1 nor step 0 changes any place of another
        // symbol, so the masks hold for the whole loop.
        const __m128i zero = _mm_setzero_si128();
        const __m128i uns = _mm_cmpeq_epi16(zero, zero);
        const __m128i l0 = charger(lieux);
        const __m128i l1 = charger(lieux + 8);
        const Mot vides = masque(_mm_cmpeq_epi16(l0, zero), _mm_cmpeq_epi16(l1, zero));
        const Mot auPlusUne = masque(_mm_cmpeq_epi16(_mm_and_si128(l0, _mm_add_epi16(l0, uns)), zero),
                                     _mm_cmpeq_epi16(_mm_and_si128(l1, _mm_add_epi16(l1, uns)), zero));
        const Mot seules = manquants & auPlusUne & ~vides;
        avecListe = manquants & ~auPlusUne;
        // The symbols whose places all lie in one row, column or box: those
        // found among the cells of exactly one of them.  The cells of a unit
        // come in ascending Index order: in a box, the row g of the box holds
        // the ranks g * r .. g * r + r - 1 and its column g the ranks g,
        // g + r, ...; in a row or a column, the box g holds the ranks g * r ..
        // g * r + r - 1 (r being the square root of n).
        const int r = ctx.geo.racine();
        Mot lignes = 0, colonnes = 0, carres = 0;
        if (r == 3) {
            const Mot c0 = libres[0], c1 = libres[1], c2 = libres[2], c3 = libres[3], c4 = libres[4], c5 = libres[5],
                      c6 = libres[6], c7 = libres[7], c8 = libres[8];
            // Among three sets, the elements of exactly one.
            const auto uneDeTrois = [](Mot a, Mot b, Mot c) { return (a ^ b ^ c) & ~(a & b & c); };
            const Mot blocs = uneDeTrois(c0 | c1 | c2, c3 | c4 | c5, c6 | c7 | c8);
            if (code == Unite::Carre) {
                lignes = blocs & avecListe;
                colonnes = uneDeTrois(c0 | c3 | c6, c1 | c4 | c7, c2 | c5 | c8) & avecListe & ~lignes;
            } else
                carres = blocs & avecListe;
        } else {
            Mot une = 0, deux = 0, uneC = 0, deuxC = 0;
            for (int g = 0; g < r; ++g) {
                Mot bloc = 0, colonne = 0;
                for (int j = 0; j < r; ++j) {
                    bloc |= libres[g * r + j];
                    colonne |= libres[j * r + g];
                }
                deux |= une & bloc;
                une |= bloc;
                deuxC |= uneC & colonne;
                uneC |= colonne;
            }
            if (code == Unite::Carre) {
                lignes = (une & ~deux) & avecListe;
                colonnes = (uneC & ~deuxC) & avecListe & ~lignes;
            } else
                carres = (une & ~deux) & avecListe;
        }
        for (Mot m = seules | lignes | colonnes | carres; m; m &= m - 1) {
            const int s = std::countr_zero(m);
            const Mot l = lieux[s];
            if ((seules >> s) & 1)
                seuleSolution(ctx, ctx[unite[std::countr_zero(l)]], s, code);
            else if (confinerMot<Seize>(ctx, code, numero, unite, l, s,
                                        code != Unite::Carre ? Unite::Carre
                                        : (lignes >> s) & 1  ? Unite::Ligne
                                                             : Unite::Colonne,
                                        ((candidatsMontres >> s) & 1) == 0)) {
                change = true;
                relire = true;
            }
        }
    } else
#endif
    for (Mot m = manquants; m; m &= m - 1) {
        const int s = std::countr_zero(m);
        const Mot l = lieu(s);
        if (l == 0)
            continue;
        if ((l & (l - 1)) == 0)
            seuleSolution(ctx, ctx[unite[std::countr_zero(l)]], s, code);
        else {
            if (confinementMot<Seize>(ctx, code, numero, unite, voisins, l, s)) {
                change = true;
                relire = true;
            }
            avecListe |= bit(s);
        }
    }

    // A hidden subset: the symbols of `sequence`, as many as the places lk
    // they all have.
    const auto cacher = [&](Mot lk, Mot sequence) {
        TexteTampon texte(ctx, [&] { return ecrireSequence(ctx, code, numero, unite, sequence, lk); });
        for (Mot mr = lk; mr; mr &= mr - 1) {
            ClsPos &c = ctx[unite[std::countr_zero(mr)]];
            if (c.Possible.mot() == sequence && !c.PossibleDeLaValeur)
                continue;
            const Mot retires = c.Possible.mot() & ~sequence;
            c.Possible.fixerMot(sequence);
            c.PossibleDeLaValeur = false;
            ctx.marquer(c.Index);
            change = true;
            relire = true;
            if (c.explicationsSeule())
                continue;
            expliquer(ctx, c, texteExclusion(ctx, texte.longueur(), retires));
        }
    };
#if SUDOKU_SSE2
    if (seize) {
        // Each symbol's sequence, the later symbols with the same places,
        // compared all at once: m holds k and the later symbols with lists.
        // The later symbols of a sequence no longer than its places are
        // passed over: each finds a shorter one, which is no subset.  A
        // symbol whose places no later symbol shares finds itself alone: only
        // the others are visited, mostly none.  `restants`: the symbols with
        // lists not passed over.
        Mot restants = avecListe;
        for (Mot m = doubles(lieux, n) & avecListe; m; m &= m - 1) {
            const int k = std::countr_zero(m);
            const Mot lk = lieux[k];
            const Mot sequence = egaux(lieux, lk) & restants & ~(bit(k) - 1);
            if ((sequence & (sequence - 1)) == 0)
                continue;
            const int nbSymboles = compte16(sequence);
            const int nbPlaces = compte16(lk);
            if (nbSymboles <= nbPlaces) {
                restants &= ~(sequence & ~bit(k));
                m &= restants;
            }
            if (nbSymboles == nbPlaces)
                cacher(lk, sequence);
        }
    } else
#endif
    {
        // A hidden subset starts at a symbol whose places some later symbol
        // shares: mostly none does.
        Mot debuts = 0;
        Empreintes suivants;
        for (Mot m = avecListe; m;) {
            const int k = 63 - std::countl_zero(m);
            m &= ~bit(k);
            if (suivants.ajouter(places[k]))
                debuts |= bit(k);
        }
        for (Mot md = debuts; md; md &= md - 1) {
            const int k = std::countr_zero(md);
            const Mot mk = avecListe & ~(bit(k) - 1);
            const Mot lk = places[k];
            // The symbols whose places are lk are among those every cell of
            // lk had in step 0, when the places were found: mostly k alone,
            // which makes no sequence (lk has two places or more).
            const Mot apres = lk & (lk - 1);
            Mot avecLesPlaces = mk & possibles[std::countr_zero(lk)] & possibles[std::countr_zero(apres)];
            if ((avecLesPlaces & (avecLesPlaces - 1)) == 0)
                continue;
            for (Mot mr = apres & (apres - 1); mr; mr &= mr - 1)
                avecLesPlaces &= possibles[std::countr_zero(mr)];
            Mot sequence = 0;
            for (Mot mm = avecLesPlaces; mm; mm &= mm - 1) {
                const int m = std::countr_zero(mm);
                if (places[m] == lk)
                    sequence |= bit(m);
            }
            if (compte(sequence) != compte(lk))
                continue;
            cacher(lk, sequence);
        }
    }

    // Step 3 compares the cells of two candidates or more only: a removal
    // never gives a cell more.  Nor does any step give a cell that shows
    // nothing a candidate it did not have in step 0, so a cell whose
    // candidates are P is among the places of every symbol of P, or shows
    // a value.
    if (relire) {
        plusieurs = 0;
        pourRangs(n, [&](int k) {
            const Mot P = ctx[unite[k]].Possible.mot();
            garder(k, P);
            plusieurs |= Mot{(P & (P - 1)) != 0} << k;
        });
    }
    // On boards of 16 symbols or fewer, the later cells whose candidates
    // equal those of a cell that makes no subset with them, or that makes
    // one, are passed over: each finds fewer cells like it than that one,
    // and makes none.  They are taken again whenever a cell loses
    // candidates, since that may be one of them.
    Mot passees = 0;
#if SUDOKU_SSE2
    // A cell whose candidates no later cell has finds no other cell like
    // it: only the others are visited, mostly none.  `aVisiter` is found
    // again whenever a cell loses candidates.
    Mot aVisiter = seize ? doubles(mots, n) : 0;
#endif
    for (Mot mk = plusieurs; mk; mk &= mk - 1) {
#if SUDOKU_SSE2
        if (seize) {
            const Mot v = mk & aVisiter;
            if (v == 0)
                break;
            // The cells of mk before the first one to visit would find none.
            mk &= ~((v & (0 - v)) - 1);
        }
#endif
        const int k = std::countr_zero(mk);
        const Mot P = possible(k);
        if ((P & (P - 1)) == 0)
            continue;
        Mot egales = bit(k);
        int nb = 1;
        Mot passer = 0;
#if SUDOKU_SSE2
        if (seize) {
            // The later cells whose candidates are P, compared all at once:
            // the same as those found below among the places.
            const Mot autres = egaux(mots, P) & mk & (mk - 1);
            if (autres == 0)
                continue;
            const int nbCellules = compte16(autres) + 1;
            const int nbSymboles = compte16(P);
            if (nbCellules < nbSymboles) {
                passees |= autres;
                mk &= ~autres;
                continue;
            }
            if (nbCellules != nbSymboles)
                continue;
            egales |= autres;
            nb = nbCellules;
            passer = autres;
        } else
#endif
        {
            const Mot Q = P & (P - 1);
            const Mot autres =
                mk & (mk - 1) & ((places[std::countr_zero(P)] & places[std::countr_zero(Q)]) | montrees);
            if (autres == 0)
                continue;
            for (Mot mm = autres; mm; mm &= mm - 1) {
                const int m = std::countr_zero(mm);
                if (possibles[m] == P) {
                    egales |= bit(m);
                    ++nb;
                }
            }
        }
        if (nb == 1 || nb != compte(P))
            continue;
        TexteTampon texte(ctx, [&] { return ecrireSequence(ctx, code, numero, unite, P, egales); });
        // The cells that lose a candidate: those whose candidates are not P
        // but share some with it, in rank order.
        Mot perdent = 0;
#if SUDOKU_SSE2
        if (seize)
            perdent = communs(mots, P) & ~egaux(mots, P);
        else
#endif
            for (int m = 0; m < n; ++m)
                if (possibles[m] != P && (possibles[m] & P) != 0)
                    perdent |= bit(m);
#if SUDOKU_SSE2
        const bool perte = perdent != 0;
#endif
        for (; perdent; perdent &= perdent - 1) {
            const int m = std::countr_zero(perdent);
            const Mot reste = possible(m) & ~P;
            ClsPos &c = ctx[unite[m]];
            garder(m, reste);
            c.Possible.fixerMot(reste);
            ctx.marquer(c.Index);
            change = true;
            // The later cells passed over are taken again (mk holds k and
            // the later cells not passed over).
            mk |= passees & ~(bit(k) - 1);
            passees = 0;
            if (!c.explicationsSeule())
                expliquer(ctx, c, texte());
        }
#if SUDOKU_SSE2
        if (seize && perte)
            aVisiter = doubles(mots, n);
#endif
        // The cells of the subset keep P.
        passees |= passer;
        mk &= ~passer;
    }
    return change;
}

// The unit check of boards of 64 symbols or fewer, with its own trap: kept
// out of the general path, whose registers and stack it would otherwise
// share.
[[gnu::noinline]] bool testSerieMot(Contexte &ctx, qint32 code, qint16 numero)
{
    bool change = false;
    piege(ctx.jeu.dialogues, QStringLiteral("FRMSudoku.TestSerie"), [&] {
        ctx.uniteChangee[static_cast<std::size_t>(code * ctx.n + numero - 1)] = 0;
#if SUDOKU_SSE2
        change = representationPour(ctx.n, ctx.representation) == Representation::Voies16
                     ? uniteMot<true>(ctx, code, numero)
                     : uniteMot<false>(ctx, code, numero);
#else
        change = uniteMot<false>(ctx, code, numero);
#endif
    });
    return change;
}

// The unit check of boards of more than 64 symbols.
[[gnu::noinline]] bool testSerieGeneral(Contexte &ctx, qint32 code, qint16 numero)
{
    bool change = false;
    piege(ctx.jeu.dialogues, QStringLiteral("FRMSudoku.TestSerie"), [&] {
        const int n = ctx.n;
        const qint16 *unite = ctx.geo.unite(code, numero);
        ctx.uniteChangee[static_cast<std::size_t>(code * n + numero - 1)] = 0;

        // Step 0: the symbols neither shown nor already sure in the unit; and
        // the places of every symbol, as ranks in the unit.  Finding them all
        // at once is exact: a removal of step 1 takes out only the symbol it
        // is about, and only from cells that are not its places.
        Candidats manquants = ctx.symboles.tous();
        std::vector<Candidats> &places = ctx.places;
        for (int s = 0; s < n; ++s)
            places[static_cast<std::size_t>(s)] = Candidats();
        for (int k = 0; k < n; ++k) {
            const int i = unite[k];
            const ClsPos &c = ctx[i];
            const int p = ctx.montre[static_cast<std::size_t>(i)];
            if (p >= 0)
                manquants.retirer(p);
            if (!c.SolutionSure.isNull()) {
                const int q = ctx.symboles.position(c.SolutionSure);
                if (q >= 0)
                    manquants.retirer(q);
            }
            if (p == RienMontre)
                c.Possible.pourChaque([&](int s) { places[static_cast<std::size_t>(s)].ajouter(k); });
        }

        // Step 1: hidden singles and locked candidates; the lists of places
        // kept for the hidden subsets are those of two places or more.
        Candidats avecListe;
        manquants.pourChaque([&](int s) {
            const Candidats &l = places[static_cast<std::size_t>(s)];
            if (l.unSeul())
                seuleSolution(ctx, ctx[unite[l.premier()]], s, code);
            else if (!l.vide()) {
                if (confinement(ctx, code, unite, l, s))
                    change = true;
                avecListe.ajouter(s);
            }
        });

        // Step 2: hidden subsets, each started by its first symbol.
        avecListe.pourChaque([&](int k) {
            const Candidats &lk = places[static_cast<std::size_t>(k)];
            Candidats sequence;
            avecListe.pourChaque([&](int m) {
                if (m >= k && places[static_cast<std::size_t>(m)] == lk)
                    sequence.ajouter(m);
            });
            if (sequence.compte() != lk.compte())
                return;
            TexteTampon texte(ctx, [&] { return ecrireSequence(ctx, code, numero, unite, sequence, lk); });
            lk.pourChaque([&](int r) {
                ClsPos &c = ctx[unite[r]];
                if (c.Possible == sequence && !c.PossibleDeLaValeur)
                    return;
                const Candidats retires = c.Possible.sauf(sequence);
                c.Possible = sequence;
                c.PossibleDeLaValeur = false;
                ctx.marquer(c.Index);
                change = true;
                if (c.explicationsSeule())
                    return;
                expliquer(ctx, c, texteExclusion(ctx, texte.longueur(), retires));
            });
        });

        // Step 3: naked subsets.  Cells showing a value have one candidate at
        // most, so bit sets compare exactly as candidate texts do.
        for (int k = 0; k < n - 1; ++k) {
            const Candidats P = ctx[unite[k]].Possible;
            if (P.vide() || P.unSeul())
                continue;
            Candidats egales;
            egales.ajouter(k);
            int compte = 1;
            for (int m = k + 1; m < n; ++m) {
                if (ctx[unite[m]].Possible == P) {
                    egales.ajouter(m);
                    ++compte;
                }
            }
            if (compte == 1 || compte != P.compte())
                continue;
            TexteTampon texte(ctx, [&] { return ecrireSequence(ctx, code, numero, unite, P, egales); });
            // Retire of each symbol of P in turn: only the first removal from
            // a cell can record the text, the next ones find it there (or
            // find "seule" there, as the first one did).
            for (int m = 0; m < n; ++m) {
                ClsPos &c = ctx[unite[m]];
                if (c.Possible == P)
                    continue;
                const Candidats reste = c.Possible.sauf(P);
                if (reste == c.Possible)
                    continue;
                c.Possible = reste;
                ctx.marquer(c.Index);
                change = true;
                if (!c.explicationsSeule())
                    expliquer(ctx, c, texte());
            }
        }
    });
    return change;
}

} // namespace

bool testSerie(Contexte &ctx, qint32 code, qint16 numero)
{
    return representationPour(ctx.n, ctx.representation) == Representation::General ? testSerieGeneral(ctx, code, numero)
                                                                                     : testSerieMot(ctx, code, numero);
}

} // namespace moteur
