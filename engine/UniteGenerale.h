#pragma once
// The view of a unit on any board: every set is a `Candidats` (three 64-bit
// words, positions or ranks 0..191).
//   places     by symbol position, in the Contexte's scratch `places`;
//   possible   read from the cells themselves each time, so it is always the
//              current one: garder() and relire() have nothing to do.
// The plainest of the views, and the reference of the others.
#include "engine/VueUnite.h"

namespace moteur {

class UniteGenerale : public VueUnite<Candidats>
{
public:
    UniteGenerale(Contexte &ctx, qint32 code, qint16 numero) : VueUnite(ctx, code, numero), m_places(ctx.places)
    {
        manquants = ctx.symboles.tous();
        for (int s = 0; s < n; ++s)
            m_places[static_cast<std::size_t>(s)] = Candidats();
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
                c.Possible.pourChaque([&](int s) { m_places[static_cast<std::size_t>(s)].ajouter(k); });
            else
                montrees.ajouter(k);
        }
        relire();
    }

    const Candidats &place(int s) const { return m_places[static_cast<std::size_t>(s)]; }
    const Candidats &possible(int k) const { return cellule(k).Possible; }
    void garder(int, const Candidats &) {}
    void relire()
    {
        plusieurs = Candidats();
        for (int k = 0; k < n; ++k)
            if (compte(possible(k)) >= 2)
                plusieurs.ajouter(k);
    }

    Classement<Candidats> classer() const { return classerUnParUn(*this); }
    Candidats memesPlaces(const Candidats &l, const Candidats &parmi) const { return memesPlacesUnParUn(*this, l, parmi); }
    Candidats debutsCaches(const Candidats &parmi) const { return parmi; }
    Candidats memesCandidats(const Candidats &P) const { return memesCandidatsUnParUn(*this, P); }
    Candidats partageant(const Candidats &P) const { return partageantUnParUn(*this, P); }
    Candidats debutsNus() const { return Candidats::tous(n); }
    Candidats rangsAvec(const qint16 *u, int position) const { return rangsAvecUnParUn(*this, u, position); }

private:
    std::vector<Candidats> &m_places;
};

} // namespace moteur
