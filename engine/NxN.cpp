// Row, column and box patterns: for one symbol, k base units whose places
// lie in the same k cover units.
//
// A record is one symbol's places in one base unit, seen through one cover
// type; records with the same symbol, cover type, base type and cover units
// form a group, in their order of creation (base type, base unit, symbol,
// cover type), and a group formed forward from a record is a pattern when
// it has as many records, two or more, as that record has places.  Here the
// records of one symbol, base type and cover type are made together, in the
// order of their base units: they hold every group whole, each in its order.
// The patterns of the whole board are then applied in the order of their
// first records.
//
// Every step is written once over a set of ranks, unit numbers or symbols,
// `Ens`: one 64-bit word on boards of 64 symbols or fewer (the Mot64 and
// Voies16 representations), `Candidats` beyond (General).
#include "common/Erreur.h"
#include "engine/Contexte.h"
#include "engine/Ensembles.h"
#include "engine/Representation.h"

#include <algorithm>
#include <array>

namespace moteur {

namespace {

// The set operations of Ensembles.h, and three more that only the patterns use.
void ajouter(Mot &e, int p) { e = avec(e, p); }
void ajouter(Candidats &e, int p) { e.ajouter(p); }
// The numbers in one set and not in the other.
Mot ecart(Mot a, Mot b) { return a ^ b; }
Candidats ecart(const Candidats &a, const Candidats &b) { return reunion(sauf(a, b), sauf(b, a)); }
template <typename Ens>
void basculer(Ens &e, int p)
{
    e = contient(e, p) ? sans(e, p) : avec(e, p);
}

// The places of every symbol in every unit, on the candidates as they stand
// when NxN starts (the removals do not update them).
template <typename Ens>
struct Places
{
    const Contexte &ctx;
    const PlacesMotifs<Ens> &p;

    // The ranks, in unit (base, u0 + 1), of the cells that show nothing and
    // have the symbol s among their candidates.
    const Ens &lieux(qint32 base, int s, int u0) const
    {
        return p.lieux[(static_cast<std::size_t>(base) * ctx.n + s) * ctx.n + u0];
    }
    // Whether unit (base, u0 + 1) shows the symbol s: it makes no record for s.
    bool montre(qint32 base, int s, int u0) const
    {
        return contient(p.montres[static_cast<std::size_t>(base) * ctx.n + u0], s);
    }
};

// What the units show, made again from the cells; the result is the
// symbols that some unit shows or no longer shows.
template <typename Ens>
Ens refaireMontres(const Contexte &ctx, PlacesMotifs<Ens> &p)
{
    const int n = ctx.n;
    // A unit can show a symbol twice: the sets are not updated one cell at a time.
    p.montresNeufs.assign(static_cast<std::size_t>(3) * n, Ens{});
    for (int i = 1; i <= ctx.nbCases; ++i) {
        const int m = ctx.montre[static_cast<std::size_t>(i)];
        if (m >= 0)
            for (qint32 base = 0; base < 3; ++base)
                ajouter(p.montresNeufs[static_cast<std::size_t>(base) * n + ctx.geo.numero(i, base) - 1], m);
    }
    Ens changes{};
    for (std::size_t u = 0; u < p.montres.size(); ++u)
        changes |= ecart(p.montres[u], p.montresNeufs[u]);
    p.montres.swap(p.montresNeufs);
    return changes;
}

// Solving evaluates the same board, or one that differs in a few cells,
// again and again, and the search for a symbol reads only its own places and
// where it is shown.  So the places are kept from one call to the next and
// follow the cells that changed; the result is the symbols whose places or
// shown units changed.
template <typename Ens>
Ens suivrePlateau(const Contexte &ctx, PlacesMotifs<Ens> &p)
{
    const int n = ctx.n;
    const Geometrie &geo = ctx.geo;
    if (p.n != n) {
        p.vus.assign(static_cast<std::size_t>(ctx.nbCases) + 1, Ens{});
        p.montresVus.assign(ctx.montre.size(), RienMontre);
        p.lieux.assign(static_cast<std::size_t>(3) * n * n, Ens{});
        p.montres.assign(static_cast<std::size_t>(3) * n, Ens{});
        p.avecMotif = Ens{};
    }
    p.n = 0;
    Ens changes{};
    if (p.montresVus != ctx.montre) {
        p.montresVus = ctx.montre;
        changes = refaireMontres(ctx, p);
    }
    for (int i = 1; i <= ctx.nbCases; ++i) {
        const int m = ctx.montre[static_cast<std::size_t>(i)];
        const Ens candidats = m == RienMontre ? lire<Ens>(ctx[i].Possible) : Ens{};
        Ens &vus = p.vus[static_cast<std::size_t>(i)];
        if (candidats == vus)
            continue;
        const Ens d = ecart(candidats, vus);
        vus = candidats;
        changes |= d;
        pourChaque(d, [&](int s) {
            for (qint32 base = 0; base < 3; ++base)
                basculer(p.lieux[(static_cast<std::size_t>(base) * n + s) * n + geo.numero(i, base) - 1],
                         geo.rang(i, base));
        });
    }
    return changes;
}

// The cover units (numbers - 1) of the places `l` of unit (base, u0 + 1).
// The rank of a cell in its row is its column, and in its column its row:
// between rows and columns the places are their cover units.
template <typename Ens>
Ens couvertes(const Geometrie &geo, qint32 base, int u0, qint32 couverture, const Ens &l)
{
    if (base != Unite::Carre && couverture != Unite::Carre)
        return l;
    const qint16 *unite = geo.unite(base, u0 + 1);
    Ens c{};
    pourChaque(l, [&](int k) { ajouter(c, geo.numero(unite[k], couverture) - 1); });
    return c;
}

// A symbol's places in the base units of one type that do not show it, in
// the order of the units; the records of both cover types come from them.
template <typename Ens>
struct Enregistrements
{
    int nb = 0;
    std::array<int, Candidats::Capacite> unite;   // number - 1
    std::array<int, Candidats::Capacite> places;  // how many
    std::array<const Ens *, Candidats::Capacite> lieux;
    std::array<Ens, Candidats::Capacite> couvertes;
};

// The units of the symbol's places; false when no pattern can come from
// them: one needs two records, one of them with two places or more.
template <typename Ens>
bool placesDansLesBases(const Places<Ens> &lieux, qint32 base, int s, Enregistrements<Ens> &e)
{
    const int n = lieux.ctx.n;
    bool deuxPlaces = false;
    e.nb = 0;
    for (int u0 = 0; u0 < n; ++u0) {
        const Ens &l = lieux.lieux(base, s, u0);
        if (vide(l) || lieux.montre(base, s, u0))
            continue;
        const int nb = compte(l);
        deuxPlaces |= nb >= 2 && nb < n;
        e.unite[static_cast<std::size_t>(e.nb)] = u0;
        e.places[static_cast<std::size_t>(e.nb)] = nb;
        e.lieux[static_cast<std::size_t>(e.nb)] = &l;
        ++e.nb;
    }
    return deuxPlaces && e.nb >= 2;
}

// The records of one cover type: the units whose places qualify, with
// their cover units.  Two records of different units never have the same
// cells (units of one type are disjoint), so a record can only repeat
// another when both have no places: those are not made.
template <typename Ens>
void enregistrer(const Places<Ens> &lieux, qint32 base, qint32 couverture, const Enregistrements<Ens> &bases,
                 Enregistrements<Ens> &e)
{
    // Box covers are for places fewer than the square root of N, which is
    // a whole number.
    const int limite = couverture == Unite::Carre ? lieux.ctx.geo.racine() : lieux.ctx.n;
    e.nb = 0;
    for (int k = 0; k < bases.nb; ++k) {
        const std::size_t q = static_cast<std::size_t>(k);
        if (bases.places[q] >= limite)
            continue;
        const std::size_t r = static_cast<std::size_t>(e.nb++);
        e.unite[r] = bases.unite[q];
        e.places[r] = bases.places[q];
        e.couvertes[r] = couvertes(lieux.ctx.geo, base, bases.unite[q], couverture, *bases.lieux[q]);
    }
}

// Whether the group formed forward from record `premier` is a pattern: it
// has as many records, two or more, as `premier` has places.
template <typename Ens>
bool estMotif(const Enregistrements<Ens> &e, int premier)
{
    const int voulu = e.places[static_cast<std::size_t>(premier)];
    if (voulu < 2 || voulu > e.nb - premier)
        return false;
    const Ens &c = e.couvertes[static_cast<std::size_t>(premier)];
    int taille = 1;
    for (int q = premier + 1; q < e.nb && taille <= voulu; ++q)
        taille += e.couvertes[static_cast<std::size_t>(q)] == c;
    return taille == voulu;
}

// Whether the pattern can remove anything: its cells all lie in its cover
// units, so it does when these have more places than its records.
template <typename Ens>
bool retireraitQuelqueChose(const Places<Ens> &lieux, const Enregistrements<Ens> &e, int premier, int s,
                            qint32 couverture)
{
    const Ens &c = e.couvertes[static_cast<std::size_t>(premier)];
    int dansLeMotif = 0;
    for (int q = premier; q < e.nb; ++q)
        if (e.couvertes[static_cast<std::size_t>(q)] == c)
            dansLeMotif += e.places[static_cast<std::size_t>(q)];
    int dansLesCouvertes = 0;
    pourChaque(c, [&](int c0) { dansLesCouvertes += compte(lieux.lieux(couverture, s, c0)); });
    return dansLesCouvertes > dansLeMotif;
}

// Keeps the pattern of record `premier`: its base units, then its cover
// units, as numbers in `numeros`.
template <typename Ens>
void garder(BrouillonMotifs &b, int n, const Enregistrements<Ens> &e, int premier, qint32 base, int s,
            qint32 couverture)
{
    const Ens &c = e.couvertes[static_cast<std::size_t>(premier)];
    Motif m;
    m.ordre = ((base * n + e.unite[static_cast<std::size_t>(premier)]) * n + s) * 3 + couverture;
    m.symbole = s;
    m.couverture = couverture;
    m.base = base;
    m.debut = static_cast<int>(b.numeros.size());
    for (int q = premier; q < e.nb; ++q)
        if (e.couvertes[static_cast<std::size_t>(q)] == c)
            b.numeros.push_back(static_cast<qint16>(e.unite[static_cast<std::size_t>(q)] + 1));
    m.nbMembres = static_cast<int>(b.numeros.size()) - m.debut;
    pourChaque(c, [&](int c0) { b.numeros.push_back(static_cast<qint16>(c0 + 1)); });
    m.nbCouvertes = static_cast<int>(b.numeros.size()) - m.debut - m.nbMembres;
    b.motifs.push_back(m);
}

// Every pattern of the symbols `aChercher`, in the order of their first
// records; the result is the symbols that have one.
template <typename Ens>
Ens chercherMotifs(const Places<Ens> &lieux, const Ens &aChercher, BrouillonMotifs &b)
{
    b.motifs.clear();
    b.numeros.clear();
    Ens avecMotif{};
    Enregistrements<Ens> bases;
    Enregistrements<Ens> e;
    for (qint32 base = 0; base < 3; ++base)
        pourChaque(aChercher, [&](int s) {
            if (!placesDansLesBases(lieux, base, s, bases))
                return;
            for (qint32 couverture = 0; couverture < 3; ++couverture) {
                if (couverture == base)
                    continue;
                enregistrer(lieux, base, couverture, bases, e);
                for (int premier = 0; premier < e.nb; ++premier)
                    if (estMotif(e, premier) && retireraitQuelqueChose(lieux, e, premier, s, couverture)) {
                        garder(b, lieux.ctx.n, e, premier, base, s, couverture);
                        ajouter(avecMotif, s);
                    }
            }
        });
    std::sort(b.motifs.begin(), b.motifs.end(), [](const Motif &x, const Motif &y) { return x.ordre < y.ordre; });
    return avecMotif;
}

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

// The numbers of `nb` units separated by ", ".
void ajouterNumeros(QString &t, const qint16 *numeros, int nb)
{
    for (int k = 0; k < nb; ++k) {
        if (k > 0)
            t += QLatin1StringView(", ");
        t += QString::number(numeros[k]);
    }
}

QString texteMotif(const Contexte &ctx, const BrouillonMotifs &b, const Motif &m)
{
    const qint16 *membres = &b.numeros[static_cast<std::size_t>(m.debut)];
    QString t = QStringLiteral("Le ") + ctx.symboles.symbole(m.symbole) + phraseBase(m.base);
    ajouterNumeros(t, membres, m.nbMembres);
    t += QStringLiteral(" se trouve dans les ") + motCouverture(m.couverture);
    ajouterNumeros(t, membres + m.nbMembres, m.nbCouvertes);
    t += QStringLiteral(", ce qui exclut sa présence dans ") + phraseCouverture(m.couverture)
         + QStringLiteral("dans d'autres ") + finBase(m.base);
    return t;
}

// Marks (or unmarks) the cells of the pattern's records.
template <typename Ens>
void marquerCases(const Places<Ens> &lieux, BrouillonMotifs &b, const Motif &m, char marque)
{
    for (int k = 0; k < m.nbMembres; ++k) {
        const int u = b.numeros[static_cast<std::size_t>(m.debut + k)];
        const qint16 *unite = lieux.ctx.geo.unite(m.base, u);
        pourChaque(lieux.lieux(m.base, m.symbole, u - 1),
                   [&](int rang) { b.dansMotif[static_cast<std::size_t>(unite[rang])] = marque; });
    }
}

// What a recorder is told of the pattern (Enregistreur.h).
template <typename Ens>
[[gnu::cold, gnu::noinline]] void noter(Contexte &ctx, const Places<Ens> &lieux, const BrouillonMotifs &b,
                                        const Motif &m)
{
    Deduction d;
    d.technique = TechniqueIndice::Motif;
    d.unite = {m.base, 0};
    d.autre = {m.couverture, 0};
    d.symboles = Candidats::seul(m.symbole);
    const qint16 *numeros = &b.numeros[static_cast<std::size_t>(m.debut)];
    d.bases.assign(numeros, numeros + m.nbMembres);
    d.couvertes.assign(numeros + m.nbMembres, numeros + m.nbMembres + m.nbCouvertes);
    for (const qint16 u : d.bases) {
        const qint16 *unite = ctx.geo.unite(m.base, u);
        pourChaque(lieux.lieux(m.base, m.symbole, u - 1), [&](int rang) { d.cases.push_back(unite[rang]); });
    }
    std::sort(d.cases.begin(), d.cases.end());
    std::sort(d.bases.begin(), d.bases.end());
    ctx.enregistreur->avant(d);
}

[[gnu::cold, gnu::noinline]] void finirNote(Contexte &ctx)
{
    ctx.enregistreur->apres();
}

// The symbol leaves every cell of the cover units that shows nothing and is
// none of the pattern's own.  A cell gets at most one text from one pattern,
// so the order of the visit does not show.
template <typename Ens>
void appliquer(Contexte &ctx, const Places<Ens> &lieux, BrouillonMotifs &b, const Motif &m, bool &change)
{
    marquerCases(lieux, b, m, 1);
    if (ctx.enregistreur) [[unlikely]]
        noter(ctx, lieux, b, m);
    TexteDiffere texte([&] { return texteMotif(ctx, b, m); });
    for (int k = 0; k < m.nbCouvertes; ++k) {
        const qint16 *unite = ctx.geo.unite(m.couverture, b.numeros[static_cast<std::size_t>(m.debut + m.nbMembres + k)]);
        for (int j = 0; j < ctx.n; ++j) {
            const int i = unite[j];
            if (ctx.montre[static_cast<std::size_t>(i)] == RienMontre && !b.dansMotif[static_cast<std::size_t>(i)])
                retirer(ctx, ctx[i], m.symbole, change, texte);
        }
    }
    marquerCases(lieux, b, m, 0);
    if (ctx.enregistreur) [[unlikely]]
        finirNote(ctx);
}

template <typename Ens>
bool motifs(Contexte &ctx, PlacesMotifs<Ens> &p)
{
    BrouillonMotifs &b = ctx.brouillonMotifs;
    // A symbol whose places and shown units are as the last call saw them
    // has the patterns it had then; one that had none has none now.
    Ens aChercher = suivrePlateau(ctx, p);
    aChercher |= p.avecMotif;
    const Places<Ens> lieux{ctx, p};
    p.avecMotif = chercherMotifs(lieux, aChercher, b);
    p.n = ctx.n;
    if (b.motifs.empty())
        return false;
    b.dansMotif.assign(static_cast<std::size_t>(ctx.nbCases) + 1, 0);
    bool change = false;
    for (const Motif &m : b.motifs)
        appliquer(ctx, lieux, b, m, change);
    return change;
}

} // namespace

bool nxn(Contexte &ctx)
{
    bool change = false;
    piege(ctx.jeu.dialogues, QStringLiteral("FRMSudoku.NxN"), [&] {
        BrouillonMotifs &b = ctx.brouillonMotifs;
        change = representationPour(ctx.n, ctx.representation) == Representation::General ? motifs(ctx, b.general)
                                                                                          : motifs(ctx, b.mot);
    });
    return change;
}

} // namespace moteur
