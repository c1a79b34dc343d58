// Row, column and box patterns: for one symbol, n base units whose places lie
// in the same n cover units.
#include "common/Erreur.h"
#include "engine/Contexte.h"

#include <algorithm>
#include <cmath>

namespace moteur {

namespace {

std::uint64_t hacher(const EnregistrementMotif &e)
{
    std::uint64_t h = (static_cast<std::uint64_t>(e.symbole) * 9 + static_cast<std::uint64_t>(e.couverture) * 3
                       + static_cast<std::uint64_t>(e.base)) * 0x9E3779B97F4A7C15ull;
    // Words without a position leave the hash as it is: on boards of 64
    // symbols or fewer only the first one is mixed.
    const std::uint64_t *mots = e.unites.mots();
    for (int m = 0; m < 3; ++m) {
        if (m > 0 && mots[m] == 0)
            continue;
        h ^= mots[m] + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ull;
    }
    return h ^ (h >> 31);
}

// The hash map from a key to the last record of its group: open addressing
// over record numbers, in the scratch of the call.
class Groupes
{
public:
    // `table` keeps its size from one call to the next; a slot belongs to
    // this call only when it carries this call's stamp.
    Groupes(std::vector<Contexte::Case> &table, quint32 &tampon, std::vector<EnregistrementMotif> &enregistrements,
             std::size_t maximum)
        : m_table(table), m_enr(enregistrements)
    {
        std::size_t taille = 16;
        while (taille < 2 * maximum)
            taille *= 2;
        if (m_table.size() != taille || ++tampon == 0) {
            m_table.assign(taille, Contexte::Case{});
            tampon = 1;
        }
        m_tampon = tampon;
        m_masque = taille - 1;
    }
    // Adds the last record of the list to its group.
    void ajouter()
    {
        const int nouveau = static_cast<int>(m_enr.size()) - 1;
        EnregistrementMotif &e = m_enr.back();
        for (std::size_t i = hacher(e) & m_masque;; i = (i + 1) & m_masque) {
            Contexte::Case &place = m_table[i];
            if (place.tampon != m_tampon) {
                place = {m_tampon, nouveau};
                e.premier = nouveau;
                return;
            }
            EnregistrementMotif &dernier = m_enr[static_cast<std::size_t>(place.dernier)];
            if (dernier.memeCle(e)) {
                dernier.suivant = nouveau;
                e.premier = dernier.premier;
                e.rangDansGroupe = dernier.rangDansGroupe + 1;
                place.dernier = nouveau;
                return;
            }
        }
    }

private:
    std::vector<Contexte::Case> &m_table;
    std::vector<EnregistrementMotif> &m_enr;
    quint32 m_tampon;
    std::size_t m_masque;
};

const QString &phraseBase(qint32 code)
{
    static const QString t[3] = {QStringLiteral(" des colonnes "), QStringLiteral(" des lignes "),
                                 QStringLiteral(" des carrés ")};
    return t[code];
}
const QString &motCouverture(qint32 code)
{
    static const QString t[3] = {QStringLiteral("colonnes "), QStringLiteral("lignes "), QStringLiteral("carrés ")};
    return t[code];
}
const QString &phraseCouverture(qint32 code)
{
    static const QString t[3] = {QStringLiteral("cette colonne "), QStringLiteral("cette ligne "),
                                 QStringLiteral("ce carré ")};
    return t[code];
}
const QString &finBase(qint32 code)
{
    static const QString t[3] = {QStringLiteral("colonnes que celles spécifiées"),
                                 QStringLiteral("lignes que celles spécifiées"),
                                 QStringLiteral("carrés que ceux spécifiés")};
    return t[code];
}

// The patterns of a board of 64 symbols or fewer, with the same outcome as
// the records and groups of the general search below.  A group holds the
// records of one (symbol, cover type, base type) with the same cover units,
// so the groups are found within each such triple, in the order of the base
// units; the patterns are then applied in the order their first records
// would have been made (base type, base unit, symbol, cover type).  All of
// them are found on the candidates as they stand before any is applied, as
// there.  A pattern that would remove nothing is not kept: applying it
// changes no cell.
bool nxnMot(Contexte &ctx)
{
    using Mot = std::uint64_t;
    bool change = false;
    const int n = ctx.n;
    const int r = ctx.geo.racine();
    const Geometrie &geo = ctx.geo;
    const auto bit = [](int p) { return Mot{1} << p; };
    const auto compte = [](Mot m) { return Candidats::compteMot(m); };

    // The places (ranks) of every symbol in every unit, among the cells that
    // show nothing, in one walk over the board: Index runs along the rows, a
    // column holds its cells by row, a box (r by r) row by row.  `montres`
    // holds the symbols each unit shows; a shown symbol makes no record, but
    // its places still count for what a pattern would remove.
    std::vector<Mot> &lieux = ctx.lieuxMot;
    lieux.assign(static_cast<std::size_t>(3) * n * n, 0);
    Mot montres[3 * 64] = {};
    const auto lieuxDe = [&](qint32 code, int u0) { return &lieux[(static_cast<std::size_t>(code) * n + u0) * n]; };
    for (int ligne = 0, i = 1; ligne < n; ++ligne) {
        Mot *pLigne = lieuxDe(Unite::Ligne, ligne);
        const Mot bLigne = bit(ligne);
        const int premierCarre = ligne / r * r;
        const int rangLigne = ligne % r * r;
        for (int colonne = 0, carre = premierCarre, rangCarre = rangLigne, k = 0; colonne < n; ++colonne, ++i) {
            const int p = ctx.montre[static_cast<std::size_t>(i)];
            if (p >= 0) {
                montres[Unite::Colonne * n + colonne] |= bit(p);
                montres[Unite::Ligne * n + ligne] |= bit(p);
                montres[Unite::Carre * n + carre] |= bit(p);
            } else if (p == RienMontre) {
                Mot *pColonne = lieuxDe(Unite::Colonne, colonne);
                Mot *pCarre = lieuxDe(Unite::Carre, carre);
                const Mot bColonne = bit(colonne);
                const Mot bCarre = bit(rangCarre);
                for (Mot m = ctx[i].Possible.mot(); m; m &= m - 1) {
                    const int s = std::countr_zero(m);
                    pColonne[s] |= bLigne;
                    pLigne[s] |= bColonne;
                    pCarre[s] |= bCarre;
                }
            }
            ++rangCarre;
            if (++k == r) {
                k = 0;
                ++carre;
                rangCarre = rangLigne;
            }
        }
    }

    // The cover units of places in a base unit (number u0 + 1): a row or a
    // column is covered rank for rank by the other, a box by the r rows or
    // columns its rows or columns lie in; the r segments of r ranks of a row
    // or a column lie in r boxes, as do the r rows of a box.
    const Mot segment = (Mot{1} << r) - 1;
    const auto segments = [&](Mot l) {
        Mot c = 0;
        for (int j = 0; j < r; ++j)
            if ((l >> (j * r)) & segment)
                c |= bit(j);
        return c;
    };
    const auto couvertes = [&](qint32 base, int u0, qint32 couverture, Mot l) -> Mot {
        if (base != Unite::Carre && couverture != Unite::Carre)
            return l;
        if (base == Unite::Ligne)
            return segments(l) << (u0 / r * r);
        if (base == Unite::Colonne) {
            Mot c = 0;
            for (int j = 0; j < r; ++j)
                if ((l >> (j * r)) & segment)
                    c |= bit(j * r);
            return c << (u0 / r);
        }
        if (couverture == Unite::Ligne)
            return segments(l) << (u0 / r * r);
        Mot c = 0;
        for (int j = 0; j < r; ++j)
            c |= l >> (j * r);
        return (c & segment) << (u0 % r * r);
    };

    std::vector<Contexte::Motif> &motifs = ctx.motifs;
    std::vector<qint16> &membres = ctx.casesEnregistrees;
    motifs.clear();
    membres.clear();
    int unites[64];
    Mot places[64];
    int nombres[64];
    int us[64];
    Mot cs[64];
    int nbs[64];
    for (qint32 base = 0; base < 3; ++base) {
        for (int s = 0; s < n; ++s) {
            // The base units with places for the symbol; a pattern needs two
            // records, one with two places or more.
            int nbUnites = 0;
            bool deux = false;
            for (int u0 = 0; u0 < n; ++u0) {
                if ((montres[base * n + u0] >> s) & 1)
                    continue;
                const Mot l = lieuxDe(base, u0)[s];
                if (l == 0)
                    continue;
                const int nb = compte(l);
                deux |= nb >= 2;
                unites[nbUnites] = u0;
                places[nbUnites] = l;
                nombres[nbUnites] = nb;
                ++nbUnites;
            }
            if (nbUnites < 2 || !deux)
                continue;
            for (qint32 couverture = 0; couverture < 3; ++couverture) {
                if (couverture == base)
                    continue;
                const int limite = couverture == Unite::Carre ? r : n;
                int nbEnr = 0;
                for (int e = 0; e < nbUnites; ++e) {
                    if (nombres[e] >= limite)
                        continue;
                    us[nbEnr] = unites[e];
                    cs[nbEnr] = couvertes(base, unites[e], couverture, places[e]);
                    nbs[nbEnr] = nombres[e];
                    ++nbEnr;
                }
                for (int e = 0; e + 1 < nbEnr; ++e) {
                    const int voulu = nbs[e];
                    if (voulu < 2 || voulu > nbEnr - e)
                        continue;
                    const Mot c = cs[e];
                    int taille = 1;
                    for (int q = e + 1; q < nbEnr && taille <= voulu; ++q)
                        taille += cs[q] == c;
                    if (taille != voulu)
                        continue;
                    // The cells of the members lie in the cover units: the
                    // pattern removes something only where these have more.
                    int dansMembres = 0;
                    for (int q = e; q < nbEnr; ++q)
                        if (cs[q] == c)
                            dansMembres += nbs[q];
                    int dansCouvertes = 0;
                    for (Mot m = c; m; m &= m - 1)
                        dansCouvertes += compte(lieuxDe(couverture, std::countr_zero(m))[s]);
                    if (dansCouvertes <= dansMembres)
                        continue;
                    const int debut = static_cast<int>(membres.size());
                    for (int q = e; q < nbEnr; ++q)
                        if (cs[q] == c)
                            membres.push_back(static_cast<qint16>(us[q] + 1));
                    motifs.push_back({((base * n + us[e]) * n + s) * 3 + couverture, s, couverture, base, c, debut,
                                      voulu});
                }
            }
        }
    }
    if (motifs.empty())
        return false;
    std::sort(motifs.begin(), motifs.end(),
              [](const Contexte::Motif &a, const Contexte::Motif &b) { return a.ordre < b.ordre; });

    std::vector<char> &dansMotif = ctx.dansMotif;
    dansMotif.assign(static_cast<std::size_t>(ctx.nbCases) + 1, 0);
    const auto marquerMotif = [&](const Contexte::Motif &g, char marque) {
        for (int k = 0; k < g.nbMembres; ++k) {
            const int u = membres[static_cast<std::size_t>(g.debutMembres + k)];
            const qint16 *unite = geo.unite(g.base, u);
            for (Mot m = lieuxDe(g.base, u - 1)[g.symbole]; m; m &= m - 1)
                dansMotif[static_cast<std::size_t>(unite[std::countr_zero(m)])] = marque;
        }
    };
    for (const Contexte::Motif &g : motifs) {
        marquerMotif(g, 1);
        TexteDiffere texte([&] {
            QString t = QStringLiteral("Le ") + ctx.symboles.symbole(g.symbole) + phraseBase(g.base);
            for (int k = 0; k < g.nbMembres; ++k) {
                if (k > 0)
                    t += QLatin1StringView(", ");
                t += QString::number(membres[static_cast<std::size_t>(g.debutMembres + k)]);
            }
            t += QStringLiteral(" se trouve dans les ") + motCouverture(g.couverture);
            for (Mot m = g.unites; m; m &= m - 1) {
                if (m != g.unites)
                    t += QLatin1StringView(", ");
                t += QString::number(std::countr_zero(m) + 1);
            }
            t += QStringLiteral(", ce qui exclut sa présence dans ") + phraseCouverture(g.couverture)
                 + QStringLiteral("dans d'autres ") + finBase(g.base);
            return t;
        });
        for (Mot m = g.unites; m; m &= m - 1) {
            const qint16 *unite = geo.unite(g.couverture, std::countr_zero(m) + 1);
            for (int k = 0; k < n; ++k) {
                const int i = unite[k];
                if (ctx.montre[static_cast<std::size_t>(i)] == RienMontre && !dansMotif[static_cast<std::size_t>(i)])
                    retirer(ctx, ctx[i], g.symbole, change, texte);
            }
        }
        marquerMotif(g, 0);
    }
    return change;
}

} // namespace

bool nxn(Contexte &ctx)
{
    bool change = false;
    piege(ctx.jeu.dialogues, QStringLiteral("FRMSudoku.NxN"), [&] {
        const int n = ctx.n;
        if (n <= 64) {
            change = nxnMot(ctx);
            return;
        }
        const Geometrie &geo = ctx.geo;
        const double racine = std::sqrt(static_cast<double>(n));

        std::vector<EnregistrementMotif> &enregistrements = ctx.enregistrements;
        std::vector<qint16> &cases = ctx.casesEnregistrees;
        enregistrements.clear();
        cases.clear();
        enregistrements.reserve(static_cast<std::size_t>(6) * n * n);
        cases.reserve(static_cast<std::size_t>(3) * n * n);
        Groupes groupes(ctx.tableGroupes, ctx.tamponGroupes, enregistrements, static_cast<std::size_t>(6) * n * n);

        // Step 1: the records, on the candidates as they stand now.  Two
        // records with the same key and the same cells would come from the
        // same unit (the units of one type are disjoint), so the duplicate
        // rule can only drop records without places, which never form a
        // pattern: those are not made at all.
        std::vector<Candidats> &places = ctx.places;
        for (qint32 base = 0; base < 3; ++base) {
            for (int u = 1; u <= n; ++u) {
                const qint16 *unite = geo.unite(base, u);
                Candidats montres;
                for (int s = 0; s < n; ++s)
                    places[static_cast<std::size_t>(s)] = Candidats();
                for (int k = 0; k < n; ++k) {
                    const int i = unite[k];
                    const int p = ctx.montre[static_cast<std::size_t>(i)];
                    if (p >= 0)
                        montres.ajouter(p);
                    else if (p == RienMontre)
                        ctx[i].Possible.pourChaque([&](int s) { places[static_cast<std::size_t>(s)].ajouter(k); });
                }
                for (int s = 0; s < n; ++s) {
                    const Candidats &l = places[static_cast<std::size_t>(s)];
                    if (montres.contient(s) || l.vide())
                        continue;
                    const int nb = l.compte();
                    const int debut = static_cast<int>(cases.size());
                    l.pourChaque([&](int k) { cases.push_back(unite[k]); });
                    for (qint32 couverture = 0; couverture < 3; ++couverture) {
                        if (couverture == base)
                            continue;
                        const bool qualifie = couverture == Unite::Carre ? racine > nb : nb < n;
                        if (!qualifie)
                            continue;
                        EnregistrementMotif e{s, couverture, base, Candidats(), static_cast<qint16>(u), debut, nb, 0};
                        l.pourChaque([&](int k) { e.unites.ajouter(geo.numero(unite[k], couverture) - 1); });
                        enregistrements.push_back(e);
                        groupes.ajouter();
                    }
                }
            }
        }

        // Step 2: a group formed forward from a record is a pattern when it
        // has as many records (two or more) as that record has cells.
        std::vector<int> taillesGroupes(enregistrements.size(), 0);
        for (const EnregistrementMotif &e : enregistrements)
            ++taillesGroupes[static_cast<std::size_t>(e.premier)];
        // The cells of the group's records, marked while the pattern is applied.
        std::vector<char> &dansMotif = ctx.dansMotif;
        dansMotif.assign(static_cast<std::size_t>(ctx.nbCases) + 1, 0);
        const auto marquerMotif = [&](int gi, char marque) {
            for (int r = gi; r >= 0; r = enregistrements[static_cast<std::size_t>(r)].suivant) {
                const EnregistrementMotif &e = enregistrements[static_cast<std::size_t>(r)];
                for (int k = 0; k < e.nbCases; ++k)
                    dansMotif[static_cast<std::size_t>(cases[static_cast<std::size_t>(e.debutCases + k)])] = marque;
            }
        };
        for (std::size_t gi = 0; gi < enregistrements.size(); ++gi) {
            const EnregistrementMotif &g = enregistrements[gi];
            const int taille = taillesGroupes[static_cast<std::size_t>(g.premier)] - g.rangDansGroupe;
            if (taille < 2 || taille != g.nbCases)
                continue;
            marquerMotif(static_cast<int>(gi), 1);
            TexteDiffere texte([&] {
                QString t = QStringLiteral("Le ") + ctx.symboles.symbole(g.symbole) + phraseBase(g.base);
                for (int r = static_cast<int>(gi); r >= 0; r = enregistrements[static_cast<std::size_t>(r)].suivant) {
                    if (r != static_cast<int>(gi))
                        t += QLatin1StringView(", ");
                    t += QString::number(enregistrements[static_cast<std::size_t>(r)].unite);
                }
                t += QStringLiteral(" se trouve dans les ") + motCouverture(g.couverture);
                bool premier = true;
                g.unites.pourChaque([&](int c) {
                    if (!premier)
                        t += QLatin1StringView(", ");
                    premier = false;
                    t += QString::number(c + 1);
                });
                t += QStringLiteral(", ce qui exclut sa présence dans ") + phraseCouverture(g.couverture)
                     + QStringLiteral("dans d'autres ") + finBase(g.base);
                return t;
            });
            // Each cell of the cover units once.  A cell gets at most one
            // text from one pattern, so the order of the visit does not show.
            g.unites.pourChaque([&](int c) {
                const qint16 *unite = geo.unite(g.couverture, c + 1);
                for (int k = 0; k < n; ++k) {
                    const int i = unite[k];
                    if (ctx.montre[static_cast<std::size_t>(i)] == RienMontre && !dansMotif[static_cast<std::size_t>(i)])
                        retirer(ctx, ctx[i], g.symbole, change, texte);
                }
            });
            marquerMotif(static_cast<int>(gi), 0);
        }
    });
    return change;
}

} // namespace moteur
