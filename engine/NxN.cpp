// Row, column and box patterns: for one symbol, n base units whose places lie
// in the same n cover units.
#include "common/Erreur.h"
#include "engine/Contexte.h"

#include <QHash>
#include <cmath>

namespace moteur {

namespace {

// One symbol's places in one base unit, seen through one kind of cover unit.
// Records with equal keys (symbol, cover type, base type, set of cover
// units) are grouped; within a group they keep their order of creation.
struct Cle
{
    int symbole;
    qint32 couverture;
    qint32 base;
    Candidats unites;   // cover unit numbers - 1
    friend bool operator==(const Cle &, const Cle &) = default;
};

size_t qHash(const Cle &cle, size_t graine = 0)
{
    const int capacite = Candidats::Capacite;
    size_t h = qHashMulti(graine, cle.symbole, cle.couverture, cle.base);
    cle.unites.pourChaque([&](int p) { h = qHashMulti(h, p + capacite); });
    return h;
}

struct Enregistrement
{
    qint16 unite;      // number of the base unit
    int groupe;        // the records of the same key
    int rangDansGroupe;
    int debutCases;    // into the flat list of cells, ascending Index
    int nbCases;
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

} // namespace

bool nxn(Contexte &ctx)
{
    bool change = false;
    piege(ctx.jeu.dialogues, QStringLiteral("FRMSudoku.NxN"), [&] {
        const int n = ctx.n;
        const Geometrie &geo = ctx.geo;
        const double racine = std::sqrt(static_cast<double>(n));

        std::vector<Enregistrement> enregistrements;
        std::vector<qint16> cases;
        std::vector<Cle> cles;
        std::vector<std::vector<int>> groupes;
        QHash<Cle, int> parCle;
        enregistrements.reserve(static_cast<std::size_t>(n) * n * 2);
        parCle.reserve(static_cast<qsizetype>(n) * n * 2);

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
                    for (qint32 couverture = 0; couverture < 3; ++couverture) {
                        if (couverture == base)
                            continue;
                        const bool qualifie = couverture == Unite::Carre ? racine > nb : nb < n;
                        if (!qualifie)
                            continue;
                        Cle cle{s, couverture, base, Candidats()};
                        const int debut = static_cast<int>(cases.size());
                        l.pourChaque([&](int k) {
                            cle.unites.ajouter(geo.numero(unite[k], couverture) - 1);
                            cases.push_back(unite[k]);
                        });
                        auto it = parCle.find(cle);
                        if (it == parCle.end()) {
                            it = parCle.insert(cle, static_cast<int>(groupes.size()));
                            groupes.emplace_back();
                            cles.push_back(cle);
                        }
                        std::vector<int> &groupe = groupes[static_cast<std::size_t>(*it)];
                        enregistrements.push_back({static_cast<qint16>(u), *it, static_cast<int>(groupe.size()),
                                                   debut, nb});
                        groupe.push_back(static_cast<int>(enregistrements.size()) - 1);
                    }
                }
            }
        }

        // Step 2: a group formed forward from a record is a pattern when it
        // has as many records (two or more) as that record has cells.
        std::vector<char> dansMotif;
        for (const Enregistrement &g : enregistrements) {
            const std::vector<int> &groupe = groupes[static_cast<std::size_t>(g.groupe)];
            const int taille = static_cast<int>(groupe.size()) - g.rangDansGroupe;
            if (taille < 2 || taille != g.nbCases)
                continue;
            const Cle &cle = cles[static_cast<std::size_t>(g.groupe)];
            dansMotif.assign(static_cast<std::size_t>(ctx.nbCases) + 1, 0);
            for (int r = g.rangDansGroupe; r < static_cast<int>(groupe.size()); ++r) {
                const Enregistrement &e = enregistrements[static_cast<std::size_t>(groupe[static_cast<std::size_t>(r)])];
                for (int k = 0; k < e.nbCases; ++k)
                    dansMotif[static_cast<std::size_t>(cases[static_cast<std::size_t>(e.debutCases + k)])] = 1;
            }
            TexteDiffere texte([&] {
                QString t = QStringLiteral("Le ") + ctx.symboles.symbole(cle.symbole) + phraseBase(cle.base);
                for (int r = g.rangDansGroupe; r < static_cast<int>(groupe.size()); ++r) {
                    if (r > g.rangDansGroupe)
                        t += QLatin1StringView(", ");
                    t += QString::number(enregistrements[static_cast<std::size_t>(groupe[static_cast<std::size_t>(r)])].unite);
                }
                t += QStringLiteral(" se trouve dans les ") + motCouverture(cle.couverture);
                bool premier = true;
                cle.unites.pourChaque([&](int c) {
                    if (!premier)
                        t += QLatin1StringView(", ");
                    premier = false;
                    t += QString::number(c + 1);
                });
                t += QStringLiteral(", ce qui exclut sa présence dans ") + phraseCouverture(cle.couverture)
                     + QStringLiteral("dans d'autres ") + finBase(cle.base);
                return t;
            });
            for (int i = 1; i <= ctx.nbCases; ++i) {
                if (ctx.montre[static_cast<std::size_t>(i)] != RienMontre || dansMotif[static_cast<std::size_t>(i)])
                    continue;
                if (!cle.unites.contient(geo.numero(i, cle.couverture) - 1))
                    continue;
                retirer(ctx, ctx[i], cle.symbole, change, texte);
            }
        }
    });
    return change;
}

} // namespace moteur
