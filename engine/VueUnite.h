#pragma once
// What the unit check knows of one box, row or column: a view made from the
// unit's cells (step 0), whose type is the representation of its sets
// (UniteVoies16.h, UniteMot64.h, UniteGenerale.h).  The check itself
// (TestSerie.cpp) is written once over the members below; a representation
// only decides how they are stored and how fast its questions are answered.
//
// Every view has:
//   manquants    the symbols neither shown nor sure in the unit;
//   montrees     the ranks of the cells that show a value;
//   plusieurs    the ranks whose candidates hold two symbols or more;
//   place(s)     the ranks of the cells that show nothing and have the symbol
//                s among their candidates, as step 0 found them;
//   possible(k)  the candidates of the cell of rank k, as last read or kept;
// and answers exactly:
//   classer()              step 1 on every symbol at once (see Classement);
//   memesPlaces(l, parmi)  the symbols of `parmi` whose places are l;
//   debutsCaches(parmi)    the symbols of `parmi` whose places some later
//                          symbol of it shares (more may be given: they find
//                          no subset);
//   memesCandidats(P)      the ranks whose candidates are P;
//   partageant(P)          the ranks whose candidates share a symbol with P;
//   debutsNus()            the ranks whose candidates some later rank has
//                          (more may be given);
//   rangsAvec(u, s)        the ranks of the cells of another unit u (its
//                          cells' Index in rank order) that have the symbol s;
//   garder(k, P)           the cell of rank k has just been given the
//                          candidates P;
//   relire()               possible() and plusieurs read again from the cells.
#include "engine/Contexte.h"
#include "engine/Ensembles.h"

namespace moteur {

// f(0) .. f(n - 1) in that order; for the 9 ranks of the usual board with
// no loop, whose exit the predictor would often miss.
template <typename F>
[[gnu::always_inline]] inline void pourRangs(int n, F &&f)
{
    if (n == 9) {
#pragma GCC unroll 9
        for (int k = 0; k < 9; ++k)
            f(k);
    } else
        for (int k = 0; k < n; ++k)
            f(k);
}

template <typename E>
struct VueUnite
{
    using Ensemble = E;

    VueUnite(Contexte &ctx, qint32 code, qint16 numero)
        : ctx(ctx), code(code), numero(numero), unite(ctx.geo.unite(code, numero)), n(ctx.n)
    {
    }

    Contexte &ctx;
    const qint32 code;
    const qint16 numero;
    const qint16 *const unite;   // the Index of the cell of each rank
    const int n;
    E manquants{};
    E montrees{};
    E plusieurs{};

    ClsPos &cellule(int k) const { return ctx[unite[k]]; }
};

// Step 1 on every missing symbol: those of one place (hidden singles), those
// of two places or more (the lists of the hidden subsets), and among these
// the ones whose places all lie in one unit of another type, by that type's
// code (locked candidates).
template <typename E>
struct Classement
{
    E seules{};
    E avecListe{};
    E confines[3]{};
};

// The type of the unit other than the view's own that holds every one of the
// places `l` (two or more), or -1.  Two places or more share no column in a
// row, nor a row in a column, nor both a row and a column in a box: one type
// at most can hold them.
inline int uniteCommune(const VueUnite<Mot> &v, Mot l)
{
    const Mot *voisins = v.ctx.geo.voisinsDe(v.code, v.numero) + 3 * premier(l);
    const auto dans = [&](qint32 autre) { return (l & ~voisins[autre]) == 0; };
    if (v.code != Unite::Carre)
        return dans(Unite::Carre) ? Unite::Carre : -1;
    if (dans(Unite::Ligne))
        return Unite::Ligne;
    return dans(Unite::Colonne) ? Unite::Colonne : -1;
}

inline int uniteCommune(const VueUnite<Candidats> &v, const Candidats &l)
{
    const Geometrie &geo = v.ctx.geo;
    const int premiere = v.unite[premier(l)];
    for (qint32 autre : {Unite::Colonne, Unite::Ligne, Unite::Carre}) {
        if (autre == v.code)
            continue;
        bool toutes = true;
        pourChaque(l, [&](int k) { toutes = toutes && geo.numero(v.unite[k], autre) == geo.numero(premiere, autre); });
        if (toutes)
            return autre;
    }
    return -1;
}

// classer() symbol by symbol, for the views that have no faster way.
template <typename Vue>
Classement<typename Vue::Ensemble> classerUnParUn(const Vue &v)
{
    Classement<typename Vue::Ensemble> c;
    pourChaque(v.manquants, [&](int s) {
        const auto l = v.place(s);
        if (vide(l))
            return;
        if (unSeul(l)) {
            c.seules = avec(c.seules, s);
            return;
        }
        c.avecListe = avec(c.avecListe, s);
        const int autre = uniteCommune(v, l);
        if (autre >= 0)
            c.confines[autre] = avec(c.confines[autre], s);
    });
    return c;
}

// The questions that compare sets one by one, for the views that have no
// faster way.
template <typename Vue, typename E>
E memesPlacesUnParUn(const Vue &v, const E &l, const E &parmi)
{
    E r{};
    pourChaque(parmi, [&](int m) {
        if (v.place(m) == l)
            r = avec(r, m);
    });
    return r;
}

template <typename Vue>
typename Vue::Ensemble rangsAvecUnParUn(const Vue &v, const qint16 *unite, int position)
{
    using E = typename Vue::Ensemble;
    E r{};
    pourRangs(v.n, [&](int k) { r = avecSi(r, k, contient(lire<E>(v.ctx[unite[k]].Possible), position)); });
    return r;
}

template <typename Vue, typename E>
E memesCandidatsUnParUn(const Vue &v, const E &P)
{
    E r{};
    pourRangs(v.n, [&](int k) { r = avecSi(r, k, v.possible(k) == P); });
    return r;
}

template <typename Vue, typename E>
E partageantUnParUn(const Vue &v, const E &P)
{
    E r{};
    pourRangs(v.n, [&](int k) { r = avecSi(r, k, !vide(inter(v.possible(k), P))); });
    return r;
}

} // namespace moteur
