// Row, column and box patterns: for one symbol, n base units whose places lie
// in the same n cover units.
#include "common/Erreur.h"
#include "engine/Contexte.h"
#include "engine/Representation.h"

#include <algorithm>
#include <array>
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

// The number of bits of a word below 1 << 16, by bytes from a table.
constexpr auto BitsOctet = [] {
    std::array<std::uint8_t, 256> t{};
    for (int o = 1; o < 256; ++o)
        t[static_cast<std::size_t>(o)] = static_cast<std::uint8_t>(t[static_cast<std::size_t>(o >> 1)] + (o & 1));
    return t;
}();
int compte16(std::uint64_t m)
{
    return BitsOctet[m & 0xff] + BitsOctet[(m >> 8) & 0xff];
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
    // The places of boards of 16 symbols or fewer fit in 16 bits: their
    // number is read from a table by bytes, cheaper than counting the word.
    const bool seize = n <= 16;
    const auto compte = [seize](Mot m) { return seize ? compte16(m) : Candidats::compteMot(m); };

    // The places (ranks) of every symbol in every unit, among the cells that
    // show nothing.  `montreDans` holds, for each unit type and symbol, the
    // units that show it: those make no record for it, but its places there
    // still count for what a pattern would remove.
    //
    // The search for one symbol reads only its places and where it is shown,
    // and solving evaluates the same board, or one that differs in a few
    // cells, again and again.  So `lieuxMot` keeps, from one call to the
    // next (it goes with the scratch to the next evaluation of the thread),
    // the board as last seen: what each cell showed, its candidates when it
    // showed nothing, the places and shown symbols that follow, and the
    // symbols that had no pattern to apply there.  Every cell is compared
    // with it; the places follow the cells that differ, and only the symbols
    // concerned, or that had a pattern, are searched again.  Word 0 holds n
    // while the memory is whole, word 1 the symbols without a pattern.
    const int nbCases = ctx.nbCases;
    const std::size_t tailleLieux = static_cast<std::size_t>(3) * n * n;
    const std::size_t taille = 2 + 3 * 64 + 2 * tailleLieux + 2 * (static_cast<std::size_t>(nbCases) + 1);
    std::vector<Mot> &vue = ctx.lieuxMot;
    if (vue.size() != taille)
        vue.assign(taille, 0);
    Mot *const memoire = vue.data();
    if (memoire[0] != static_cast<Mot>(n))
        std::fill(memoire, memoire + taille, 0);
    memoire[0] = 0;
    Mot *const montreDans = &memoire[2];
    Mot *const lieux = montreDans + 3 * 64;
    Mot *const montresParUnite = lieux + tailleLieux;   // how many cells of the unit show the symbol
    Mot *const candidatsVus = montresParUnite + tailleLieux;   // by Index; none when the cell shows something
    Mot *const montresVus = candidatsVus + nbCases + 1;   // what `montre` held, plus 2
    const Mot toutes = n == 64 ? ~Mot{0} : bit(n) - 1;
    // The places of symbol s in the units of one type lie side by side, as
    // the search reads them: lieuxDe(code, u0)[s * n] for unit u0.
    const auto lieuxDe = [&](qint32 code, int u0) { return &lieux[static_cast<std::size_t>(code) * n * n + u0]; };
    const auto rangee = [&](qint32 code, int s) { return &lieux[(static_cast<std::size_t>(code) * n + s) * n]; };

    qint16 differentes[64 * 64];
    int nbDifferentes = 0;
    {
        // Without a branch: every cell exists, so its candidates are read
        // whatever it shows and masked off when it shows something; each cell
        // is written to the list, which moves on only past a cell that
        // differs.
        // What a cell shows, plus 2, is below 2^32: its low half is compared.
        const int *const montre = ctx.montre.data();
        ClsPos *const *const cellules = ctx.cases.data();
        qint16 *suivante = differentes;
        // Unrolled: the loop counter is a large part of so short a body.
#pragma GCC unroll 4
        for (int i = 1; i <= nbCases; ++i) {
            const int p = montre[i];
            const Mot candidats = cellules[i]->Possible.mot() & (Mot{0} - static_cast<Mot>(p == RienMontre));
            const Mot ecart = (candidats ^ candidatsVus[i])
                              | (static_cast<std::uint32_t>(p + 2) ^ static_cast<std::uint32_t>(montresVus[i]));
            *suivante = static_cast<qint16>(i);
            suivante += ecart != 0;
        }
        nbDifferentes = static_cast<int>(suivante - differentes);
    }
    Mot changes = 0;
    const bool autre = 2 * nbDifferentes > nbCases;
    if (autre) {
        // Another board: made again in one walk (Index runs along the rows, a
        // column holds its cells by row, a box of r by r row by row), every
        // symbol to be searched.  Cleared in pieces, as small fills are
        // cheaper than one large one.
        std::fill(montreDans, montreDans + 3 * 64, 0);
        std::fill(lieux, lieux + tailleLieux, 0);
        std::fill(montresParUnite, montresParUnite + tailleLieux, 0);
        changes = toutes;
        for (int ligne = 0, i = 1; ligne < n; ++ligne) {
            Mot *pLigne = lieuxDe(Unite::Ligne, ligne);
            const Mot bLigne = bit(ligne);
            const int premierCarre = ligne / r * r;
            const int rangLigne = ligne % r * r;
            // The counters of the cell's units, its bit in each unit type
            // (`bColonne`, `bLigne`, `bBoite`) and its rank in its box
            // (`bCarre`), carried from one cell to the next.
            Mot *nbColonne = &montresParUnite[static_cast<std::size_t>(Unite::Colonne) * n * n];
            Mot *const nbLigne = &montresParUnite[(static_cast<std::size_t>(Unite::Ligne) * n + ligne) * n];
            Mot *nbCarre = &montresParUnite[(static_cast<std::size_t>(Unite::Carre) * n + premierCarre) * n];
            Mot bColonne = 1;
            Mot bBoite = bit(premierCarre);
            Mot bCarre = bit(rangLigne);
            for (int colonne = 0, carre = premierCarre, k = 0; colonne < n; ++colonne, ++i) {
                const int p = ctx.montre[static_cast<std::size_t>(i)];
                montresVus[i] = static_cast<Mot>(p + 2);
                candidatsVus[i] = 0;
                if (p >= 0) {
                    ++nbColonne[p];
                    ++nbLigne[p];
                    ++nbCarre[p];
                    montreDans[Unite::Colonne * 64 + p] |= bColonne;
                    montreDans[Unite::Ligne * 64 + p] |= bLigne;
                    montreDans[Unite::Carre * 64 + p] |= bBoite;
                } else if (p == RienMontre) {
                    const Mot candidats = ctx[i].Possible.mot();
                    candidatsVus[i] = candidats;
                    Mot *pColonne = lieuxDe(Unite::Colonne, colonne);
                    Mot *pCarre = lieuxDe(Unite::Carre, carre);
                    for (Mot m = candidats; m; m &= m - 1) {
                        const int s = std::countr_zero(m);
                        const std::size_t o = static_cast<std::size_t>(s) * n;
                        pColonne[o] |= bLigne;
                        pLigne[o] |= bColonne;
                        pCarre[o] |= bCarre;
                    }
                }
                nbColonne += n;
                bColonne <<= 1;
                bCarre <<= 1;
                if (++k == r) {
                    k = 0;
                    ++carre;
                    nbCarre += n;
                    bBoite <<= 1;
                    bCarre = bit(rangLigne);
                }
            }
        }
    }
    for (int k = 0; k < (autre ? 0 : nbDifferentes); ++k) {
        const int i = differentes[k];
        const int p = ctx.montre[static_cast<std::size_t>(i)];
        const Mot montreVu = static_cast<Mot>(p + 2);
        if (montreVu != montresVus[i]) {
            const int avant = static_cast<int>(montresVus[i]) - 2;
            for (qint32 code = 0; code < 3; ++code) {
                const int u0 = geo.numero(i, code) - 1;
                Mot *nb = &montresParUnite[(static_cast<std::size_t>(code) * n + u0) * n];
                if (avant >= 0 && --nb[avant] == 0)
                    montreDans[code * 64 + avant] &= ~bit(u0);
                if (p >= 0 && nb[p]++ == 0)
                    montreDans[code * 64 + p] |= bit(u0);
            }
            if (avant >= 0)
                changes |= bit(avant);
            if (p >= 0)
                changes |= bit(p);
            montresVus[i] = montreVu;
        }
        const Mot candidats = p == RienMontre ? ctx[i].Possible.mot() : 0;
        if (const Mot d = candidats ^ candidatsVus[i]) {
            changes |= d;
            candidatsVus[i] = candidats;
            Mot *pColonne = lieuxDe(Unite::Colonne, geo.numero(i, Unite::Colonne) - 1);
            Mot *pLigne = lieuxDe(Unite::Ligne, geo.numero(i, Unite::Ligne) - 1);
            Mot *pCarre = lieuxDe(Unite::Carre, geo.numero(i, Unite::Carre) - 1);
            const Mot bColonne = bit(geo.rang(i, Unite::Colonne));
            const Mot bLigne = bit(geo.rang(i, Unite::Ligne));
            const Mot bCarre = bit(geo.rang(i, Unite::Carre));
            for (Mot m = d; m; m &= m - 1) {
                const int s = std::countr_zero(m);
                const std::size_t o = static_cast<std::size_t>(s) * n;
                pColonne[o] ^= bColonne;
                pLigne[o] ^= bLigne;
                pCarre[o] ^= bCarre;
            }
        }
    }
    const Mot aChercher = (changes | ~memoire[1]) & toutes;
    if (aChercher == 0) {
        memoire[0] = static_cast<Mot>(n);
        return false;
    }

    // Where a box meets a row or a column, the places of one unit fall into
    // r segments of r ranks (or r ranks apart).  Two records of the same
    // types then have the same cover units exactly when their base units lie
    // in the same band or stack (`groupe`) and their places touch the same
    // segments (`valeur`, r bits).  `segments` gathers the r "segment not
    // empty" bits with one product: the bit of segment j moves by
    // (r-1)(r-1-j) to (r-1)^2 + j, and no two of the shifted bits meet.
    const Mot segment = (Mot{1} << r) - 1;
    Mot debuts = 0;
    Mot rassembleur = 0;
    for (int j = 0; j < r; ++j) {
        debuts |= bit(j * r);
        rassembleur |= bit((r - 1) * (r - 1 - j));
    }
    const int decalage = (r - 1) * (r - 1);
    // Whether a segment is not empty, at its first bit, without a loop: its
    // r - 1 low bits plus as many ones reach its top bit exactly when one of
    // them is set, and stay inside the segment (the sum is below 2^r).
    const Mot hauts = debuts << (r - 1);   // the top bit of every segment
    const Mot bas = hauts - debuts;         // its r - 1 low bits
    const auto segments = [&](Mot l) {
        const Mot t = ((((l & bas) + bas) | l) & hauts) >> (r - 1);
        return ((t * rassembleur) >> decalage) & segment;
    };
    // The ranks of a unit's places in their segments, or'ed: each step folds
    // twice as many segments onto the first.
    const auto replie = [&](Mot l) {
        Mot t = l;
        for (int d = r; d < n; d *= 2)
            t |= t >> d;
        return t & segment;
    };
    // The cover units themselves (numbers - 1) of a key: the segments are
    // boxes of the band of a row, rows or columns of the band or stack of a
    // box, and boxes r apart in the stack of a column.
    const auto couvertes = [&](qint32 base, int groupe, Mot valeur) {
        if (base != Unite::Colonne)
            return valeur << (groupe * r);
        Mot c = 0;
        for (Mot m = valeur; m; m &= m - 1)
            c |= bit(std::countr_zero(m) * r);
        return c << groupe;
    };

    std::vector<Contexte::Motif> &motifs = ctx.motifs;
    std::vector<qint16> &membres = ctx.casesEnregistrees;
    motifs.clear();
    membres.clear();
    int unites[64];
    Mot places[64];
    int nombres[64];
    int us[64];
    int nbs[64];
    int cles[64];
    // The band or stack of every unit (u0 / r) and its rank there (u0 % r),
    // read rather than divided.
    int bandeDe[64];
    int rangDe[64];
    for (int u0 = 0; u0 < n; ++u0) {
        bandeDe[u0] = u0 / r;
        rangDe[u0] = u0 % r;
    }
    // Counters by number of places, and by key (groupe, valeur) of the
    // records that meet a box; zero between two uses.
    // 2 <= nb < r and 2 <= nb < n, with one comparison each.
    const unsigned moinsDeR = static_cast<unsigned>(std::max(r - 2, 0));
    const unsigned moinsDeN = static_cast<unsigned>(std::max(n - 2, 0));
    const auto petit = [moinsDeR](int nb) { return static_cast<unsigned>(nb - 2) < moinsDeR; };
    const auto moyen = [moinsDeN](int nb) { return static_cast<unsigned>(nb - 2) < moinsDeN; };
    int parNombre[65] = {};
    int parCle[8 << 8];
    std::fill(parCle, parCle + (r << r), 0);
    Mot trouves = 0;

    // Records e..nbEnr-1 of the triple whose cover units are those of e, the
    // pattern of e when there are as many as e has places and it would remove
    // something: the cells of the members lie in the cover units, so it
    // removes something only where these have more.
    // The units of the records are uq[], their numbers of places nq[].
    const auto motif = [&](qint32 base, int s, qint32 couverture, const int *uq, const int *nq, int e, int nbEnr, Mot c,
                           const auto &meme) {
        const int voulu = nq[e];
        int dansMembres = 0;
        for (int q = e; q < nbEnr; ++q)
            if (meme(q))
                dansMembres += nq[q];
        int dansCouvertes = 0;
        const Mot *const lieuxCouverture = rangee(couverture, s);
        for (Mot m = c; m; m &= m - 1)
            dansCouvertes += compte(lieuxCouverture[std::countr_zero(m)]);
        if (dansCouvertes <= dansMembres)
            return;
        const int debut = static_cast<int>(membres.size());
        for (int q = e; q < nbEnr; ++q)
            if (meme(q))
                membres.push_back(static_cast<qint16>(uq[q] + 1));
        motifs.push_back({((base * n + uq[e]) * n + s) * 3 + couverture, s, couverture, base, c, debut, voulu});
        trouves |= bit(s);
    };

    for (qint32 base = 0; base < 3; ++base) {
        for (Mot symboles = aChercher; symboles; symboles &= symboles - 1) {
            const int s = std::countr_zero(symboles);
            // The base units with places for the symbol.  A pattern needs two
            // records, one of them with two places or more.
            int nbUnites = 0;
            // The bands (u0 / r) and the ranks in them (u0 % r) of the units
            // with 2 to r - 1 places.
            Mot petitesParBande = 0;
            Mot petitesParRang = 0;
            int pleines = 0;      // n places
            bool deux = false;
            const Mot *const lieuxBase = rangee(base, s);
            for (Mot m = toutes & ~montreDans[base * 64 + s]; m; m &= m - 1) {
                const int u0 = std::countr_zero(m);
                // A unit without places is written but not kept: its 0
                // places set no flag.
                const Mot l = lieuxBase[u0];
                const int nb = compte(l);
                const Mot petite = petit(nb);
                petitesParBande |= petite << bandeDe[u0];
                petitesParRang |= petite << rangDe[u0];
                pleines += nb == n;
                deux |= moyen(nb);
                unites[nbUnites] = u0;
                places[nbUnites] = l;
                nombres[nbUnites] = nb;
                nbUnites += l != 0;
            }
            if (nbUnites < 2 || !deux)
                continue;
            // The two other unit types, in increasing order.
            for (qint32 couverture = base == 0 ? 1 : 0; couverture < 3; couverture += 1 + (couverture + 1 == base)) {
                if (base != Unite::Carre && couverture != Unite::Carre) {
                    // A row by the columns or a column by the rows: the cover
                    // units are the ranks, so equal cover units mean equal
                    // numbers of places, and e needs that many from e on.
                    // The records are the units of fewer than n places.  The
                    // units of n places are left among them: their places
                    // equal no record's, and they start nothing.
                    if (nbUnites - pleines < 2)
                        continue;
                    for (int e = 0; e < nbUnites; ++e)
                        ++parNombre[nombres[e]];
                    for (int e = 0; e < nbUnites; ++e) {
                        const int voulu = nombres[e];
                        const bool possible = moyen(voulu) & (parNombre[voulu] >= voulu);
                        --parNombre[voulu];
                        if (!possible)
                            continue;
                        const Mot c = places[e];
                        int taille = 1;
                        for (int q = e + 1; q < nbUnites && taille <= voulu; ++q)
                            taille += places[q] == c;
                        if (taille == voulu)
                            motif(base, s, couverture, unites, nombres, e, nbUnites, c,
                                  [&](int q) { return places[q] == c; });
                    }
                    continue;
                }
                // A key belongs to one band or stack, whose r rows, columns or
                // boxes would leave no place outside a pattern of r records: a
                // pattern here starts from a record of 2 to r - 1 places, and
                // only the records of its band or stack can join it.
                if (petitesParBande == 0)
                    continue;
                const bool versCarre = couverture == Unite::Carre;
                const bool repli = base == Unite::Carre && couverture == Unite::Colonne;
                const int *const groupeDe = repli ? rangDe : bandeDe;
                const Mot groupes = repli ? petitesParRang : petitesParBande;
                const int limite = versCarre ? r : n;
                int nbEnr = 0;
                for (int e = 0; e < nbUnites; ++e) {
                    const int u0 = unites[e];
                    const int groupe = groupeDe[u0];
                    if (nombres[e] >= limite || !((groupes >> groupe) & 1))
                        continue;
                    const Mot valeur = repli ? replie(places[e]) : segments(places[e]);
                    us[nbEnr] = u0;
                    nbs[nbEnr] = nombres[e];
                    const int cle = static_cast<int>((static_cast<Mot>(groupe) << r) | valeur);
                    cles[nbEnr] = cle;
                    ++parCle[cle];
                    ++nbEnr;
                }
                // parCle holds, at record e, the records of its key from e on:
                // each one leaves its count as it is passed.
                for (int e = 0; e < nbEnr; ++e) {
                    const int cle = cles[e];
                    const int taille = parCle[cle]--;
                    if (taille != nbs[e] || !petit(taille))
                        continue;
                    const Mot c = couvertes(base, cle >> r, static_cast<Mot>(cle) & segment);
                    motif(base, s, couverture, us, nbs, e, nbEnr, c, [&](int q) { return cles[q] == cle; });
                }
            }
        }
    }
    memoire[1] = toutes & ~trouves;
    memoire[0] = static_cast<Mot>(n);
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
            for (Mot m = rangee(g.base, g.symbole)[u - 1]; m; m &= m - 1)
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
        if (representationPour(n, ctx.representation) != Representation::General) {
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
