// The unit check: hidden singles, locked candidates, hidden subsets and naked
// subsets on one box, row or column.
#include "common/AvecTirets.h"
#include "common/Erreur.h"
#include "engine/Contexte.h"

namespace moteur {

namespace {

QString listeCases(const Contexte &ctx, const qint16 *unite, const Candidats &rangs)
{
    QString t;
    rangs.pourChaque([&](int k) {
        if (!t.isEmpty())
            t += QLatin1StringView(", ");
        t += QString::number(ctx[unite[k]].Index);
    });
    return t;
}

// The Index of the cells of the given ranks, as listeCases writes them.
void ajouterCases(QString &t, const Contexte &ctx, const qint16 *unite, std::uint64_t rangs)
{
    for (std::uint64_t m = rangs; m; m &= m - 1) {
        if (m != rangs)
            t += QLatin1StringView(", ");
        ajouterNombre(t, ctx[unite[std::countr_zero(m)]].Index);
    }
}

void seuleSolution(Contexte &ctx, ClsPos &cellule, int position, qint32 code)
{
    const QChar s = ctx.symboles.symbole(position);
    if (!ctx.versSure())
        cellule.SolutionPoss = s;
    else if (cellule.SolutionSure != s) {
        cellule.SolutionSure = s;
        ctx.marquer(cellule.Index);
    }
    static const QString textes[3] = {QStringLiteral("Seule solution possible  en colonne"),
                                      QStringLiteral("Seule solution possible  en ligne"),
                                      QStringLiteral("Seule solution possible  dans le carré")};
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

// The same test on one word: the places lie in one unit of another type when
// they are all among the ranks that share it with the first place.
bool confinementMot(Contexte &ctx, qint32 code, qint16 numero, const qint16 *unite, std::uint64_t rangs, int position)
{
    const Geometrie &geo = ctx.geo;
    const int r0 = std::countr_zero(rangs);
    const bool ligne = code != Unite::Ligne && (rangs & ~geo.voisins(code, numero, Unite::Ligne, r0)) == 0;
    const bool colonne = code != Unite::Colonne && (rangs & ~geo.voisins(code, numero, Unite::Colonne, r0)) == 0;
    const bool carre = code != Unite::Carre && (rangs & ~geo.voisins(code, numero, Unite::Carre, r0)) == 0;
    if (!(ligne || colonne || carre))
        return false;
    int places[64];
    int nb = 0;
    for (std::uint64_t m = rangs; m; m &= m - 1)
        places[nb++] = unite[std::countr_zero(m)];
    const NomUnite uniteTestee{code, numero};
    bool change = false;
    if (ligne)
        change |= inference(ctx, Unite::Ligne, geo.numero(places[0], Unite::Ligne), position, places, nb, uniteTestee);
    if (colonne)
        change |= inference(ctx, Unite::Colonne, geo.numero(places[0], Unite::Colonne), position, places, nb, uniteTestee);
    if (carre)
        change |= inference(ctx, Unite::Carre, geo.numero(places[0], Unite::Carre), position, places, nb, uniteTestee);
    return change;
}

} // namespace

bool inference(Contexte &ctx, qint32 code, qint16 numero, int position, const int *places, int nbPlaces,
               const NomUnite &uniteTestee)
{
    bool change = false;
    piege(ctx.jeu.dialogues, QStringLiteral("FRMSudoku.Inference"), [&] {
        TexteDiffere texte([&] {
            QString t;
            t.reserve(64 + 6 * nbPlaces);
            t += QLatin1StringView("Le ");
            t += ctx.symboles.symbole(position);
            uniteTestee.ajouter(t);
            t += QLatin1StringView(" se trouve dans les cases ");
            for (int k = 0; k < nbPlaces; ++k) {
                if (k > 0)
                    t += QLatin1StringView(", ");
                ajouterNombre(t, places[k]);
            }
            return t;
        });
        const qint16 *unite = ctx.geo.unite(code, numero);
        for (int k = 0; k < ctx.n; ++k) {
            const int i = unite[k];
            bool place = false;
            // Most cells lack the symbol: they are passed before the places are searched.
            if (!ctx[i].Possible.contient(position))
                continue;
            for (int m = 0; m < nbPlaces && !place; ++m)
                place = places[m] == i;
            if (!place)
                retirer(ctx, ctx[i], position, change, texte);
        }
    });
    return change;
}

namespace {

// The unit check of a board of 64 symbols or fewer, step for step the same as
// the general one below, on single words: every candidate set and every list
// of places (ranks in the unit) fits in one.
bool testSerieMot(Contexte &ctx, qint32 code, qint16 numero)
{
    using Mot = std::uint64_t;
    bool change = false;
    const int n = ctx.n;
    const qint16 *unite = ctx.geo.unite(code, numero);
    const auto bit = [](int p) { return Mot{1} << p; };
    const auto compte = [](Mot m) { return Candidats::compteMot(m); };

    Mot manquants = ctx.symboles.tous().mot();
    Mot places[64];
    for (int s = 0; s < n; ++s)
        places[s] = 0;
    for (int k = 0; k < n; ++k) {
        const int i = unite[k];
        const ClsPos &c = ctx[i];
        const int p = ctx.montre[static_cast<std::size_t>(i)];
        if (p >= 0)
            manquants &= ~bit(p);
        if (!c.SolutionSure.isNull()) {
            const int q = ctx.symboles.position(c.SolutionSure);
            if (q >= 0)
                manquants &= ~bit(q);
        }
        if (p == RienMontre)
            for (Mot m = c.Possible.mot(); m; m &= m - 1)
                places[std::countr_zero(m)] |= bit(k);
    }

    Mot avecListe = 0;
    for (Mot m = manquants; m; m &= m - 1) {
        const int s = std::countr_zero(m);
        const Mot l = places[s];
        if (l == 0)
            continue;
        if ((l & (l - 1)) == 0)
            seuleSolution(ctx, ctx[unite[std::countr_zero(l)]], s, code);
        else {
            if (confinementMot(ctx, code, numero, unite, l, s))
                change = true;
            avecListe |= bit(s);
        }
    }

    for (Mot mk = avecListe; mk; mk &= mk - 1) {
        const int k = std::countr_zero(mk);
        const Mot lk = places[k];
        // The sequence is among the symbols from k on: too few of them, and
        // it cannot fill the places.
        if (compte(lk) > compte(mk))
            continue;
        Mot sequence = 0;
        for (Mot mm = mk; mm; mm &= mm - 1) {
            const int m = std::countr_zero(mm);
            if (places[m] == lk)
                sequence |= bit(m);
        }
        if (compte(sequence) != compte(lk))
            continue;
        const Candidats seq = Candidats::deMot(sequence);
        TexteDiffere texte([&] {
            QString t;
            t.reserve(96 + 6 * n);
            t += QStringView(u"La séquence ");
            ajouterTirets(t, ctx.symboles, seq);
            ajouterUnite(t, code, numero);
            t += QLatin1StringView(" se trouve dans les cases ");
            ajouterCases(t, ctx, unite, lk);
            return t;
        });
        for (Mot mr = lk; mr; mr &= mr - 1) {
            ClsPos &c = ctx[unite[std::countr_zero(mr)]];
            if (c.Possible.mot() == sequence && !c.PossibleDeLaValeur)
                continue;
            const Candidats retires = Candidats::deMot(c.Possible.mot() & ~sequence);
            c.Possible = seq;
            c.PossibleDeLaValeur = false;
            ctx.marquer(c.Index);
            change = true;
            if (c.explicationsSeule())
                continue;
            QString t = texte();
            t += QStringView(u", ce qui exclut de cette case les éléments ");
            ajouterTirets(t, ctx.symboles, retires);
            expliquer(ctx, c, t);
        }
    }

    Mot possibles[64];
    for (int k = 0; k < n; ++k)
        possibles[k] = ctx[unite[k]].Possible.mot();
    for (int k = 0; k < n - 1; ++k) {
        const Mot P = possibles[k];
        if ((P & (P - 1)) == 0)
            continue;
        Mot egales = bit(k);
        int nb = 1;
        for (int m = k + 1; m < n; ++m) {
            if (possibles[m] == P) {
                egales |= bit(m);
                ++nb;
            }
        }
        if (nb == 1 || nb != compte(P))
            continue;
        TexteDiffere texte([&] {
            QString t;
            t.reserve(96 + 6 * n);
            t += QStringView(u"La séquence ");
            ajouterTirets(t, ctx.symboles, Candidats::deMot(P));
            ajouterUnite(t, code, numero);
            t += QLatin1StringView(" se trouve dans les cases ");
            ajouterCases(t, ctx, unite, egales);
            return t;
        });
        for (int m = 0; m < n; ++m) {
            if (possibles[m] == P)
                continue;
            const Mot reste = possibles[m] & ~P;
            if (reste == possibles[m])
                continue;
            ClsPos &c = ctx[unite[m]];
            possibles[m] = reste;
            c.Possible = Candidats::deMot(reste);
            ctx.marquer(c.Index);
            change = true;
            if (!c.explicationsSeule())
                expliquer(ctx, c, texte());
        }
    }
    return change;
}

} // namespace

bool testSerie(Contexte &ctx, qint32 code, qint16 numero)
{
    bool change = false;
    piege(ctx.jeu.dialogues, QStringLiteral("FRMSudoku.TestSerie"), [&] {
        const int n = ctx.n;
        const qint16 *unite = ctx.geo.unite(code, numero);
        ctx.uniteChangee[static_cast<std::size_t>(code * n + numero - 1)] = 0;
        if (n <= 64) {
            change = testSerieMot(ctx, code, numero);
            return;
        }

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
            TexteDiffere texte([&] {
                return QStringLiteral("La séquence ") + AvecTirets(ctx.symboles.texte(sequence))
                       + texteUnite(code, numero) + QStringLiteral(" se trouve dans les cases ")
                       + listeCases(ctx, unite, lk);
            });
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
                expliquer(ctx, c, texte() + QStringLiteral(", ce qui exclut de cette case les éléments ")
                                      + AvecTirets(ctx.symboles.texte(retires)));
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
            TexteDiffere texte([&] {
                return QStringLiteral("La séquence ") + AvecTirets(ctx.symboles.texte(P)) + texteUnite(code, numero)
                       + QStringLiteral(" se trouve dans les cases ") + listeCases(ctx, unite, egales);
            });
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

} // namespace moteur
