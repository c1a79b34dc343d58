#pragma once
// The view of a unit on a board of 64 symbols or fewer: every set is one
// 64-bit word (`Mot`), bit p for the symbol position or the rank p.
//   m_places[s]     the ranks of the places of symbol s (s < n);
//   m_possibles[k]  the candidates of the cell of rank k (k < n), kept in step
//                   with the cell by garder() and relire().
#include "engine/VueUnite.h"

namespace moteur {

// Words kept as one bit each of a word, chosen by a hash: a cheap test of
// whether a word was seen before, which may say yes for one that was not.
struct Empreintes
{
    Mot vus = 0;
    bool ajouter(Mot w)
    {
        const Mot b = Mot{1} << ((w * 0x9E3779B97F4A7C15ull) >> 58);
        const bool vu = (vus & b) != 0;
        vus |= b;
        return vu;
    }
};

// The numbers k of `parmi` whose word t[k] may equal that of a later number
// of `parmi`.
template <typename Tableau>
Mot avecUnSemblableApres(const Tableau &t, Mot parmi)
{
    Mot r = 0;
    Empreintes vus;
    while (parmi) {
        const int k = 63 - std::countl_zero(parmi);
        parmi &= ~(Mot{1} << k);
        if (vus.ajouter(t[k]))
            r |= Mot{1} << k;
    }
    return r;
}

class UniteMot64 : public VueUnite<Mot>
{
public:
    UniteMot64(Contexte &ctx, qint32 code, qint16 numero) : VueUnite(ctx, code, numero)
    {
        manquants = ctx.symboles.tous().mot();
        for (int s = 0; s < n; ++s)
            m_places[s] = 0;
        for (int k = 0; k < n; ++k) {
            const int i = unite[k];
            const ClsPos &c = ctx[i];
            const int p = ctx.montre[static_cast<std::size_t>(i)];
            const Mot cp = c.Possible.mot();
            m_possibles[k] = cp;
            if (!c.SolutionSure.isNull()) {
                const int q = ctx.symboles.position(c.SolutionSure);
                if (q >= 0)
                    manquants = sauf(manquants, Mot{1} << q);
            }
            if (p == RienMontre) {
                pourChaque(cp, [&](int s) { m_places[s] = avec(m_places[s], k); });
            } else {
                montrees = avec(montrees, k);
                if (p >= 0)
                    manquants = sauf(manquants, Mot{1} << p);
            }
        }
        plusieurs = lesPlusieurs();
    }

    Mot place(int s) const { return m_places[s]; }
    Mot possible(int k) const { return m_possibles[k]; }
    void garder(int k, Mot P) { m_possibles[k] = P; }
    void relire()
    {
        for (int k = 0; k < n; ++k)
            m_possibles[k] = cellule(k).Possible.mot();
        plusieurs = lesPlusieurs();
    }

    Classement<Mot> classer() const { return classerUnParUn(*this); }
    // The symbols whose places are l are among those that every cell of l
    // had in step 0: mostly one alone.
    Mot memesPlaces(Mot l, Mot parmi) const
    {
        pourChaque(l, [&](int r) { parmi &= m_possibles[r]; });
        return memesPlacesUnParUn(*this, l, parmi);
    }
    Mot debutsCaches(Mot parmi) const { return avecUnSemblableApres(m_places, parmi); }
    Mot memesCandidats(Mot P) const { return memesCandidatsUnParUn(*this, P); }
    Mot partageant(Mot P) const { return partageantUnParUn(*this, P); }
    Mot debutsNus() const { return avecUnSemblableApres(m_possibles, plusieurs); }
    Mot rangsAvec(const qint16 *u, int position) const { return rangsAvecUnParUn(*this, u, position); }

private:
    Mot lesPlusieurs() const
    {
        Mot r = 0;
        for (int k = 0; k < n; ++k)
            if (m_possibles[k] & (m_possibles[k] - 1))
                r = avec(r, k);
        return r;
    }

    Mot m_places[64];
    Mot m_possibles[64];
};

} // namespace moteur
