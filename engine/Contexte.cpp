#include "engine/Contexte.h"
#include "common/Erreur.h"
#include "engine/Representation.h"

#include <algorithm>

#include <bit>
#if SUDOKU_SSE2
#include <emmintrin.h>
#endif

namespace moteur {

// The storage of the vectors of a Contexte, kept in its workspace between
// evaluations so that a solve, which runs thousands of them, does not
// allocate it each time.  A stack, since a Contexte can be made while
// another one lives.
struct ReserveContexte
{
    std::vector<ClsPos *> cases;
    std::vector<int> montre;
    std::vector<Candidats> places;
    std::vector<Candidats> masques;
    std::vector<char> uniteChangee;
    BrouillonMotifs brouillonMotifs;
    std::vector<char16_t> texteSerie;
    std::vector<qint16> horsProuvees;
    std::vector<std::uint64_t> masquesMot;
    std::vector<std::uint64_t> masquesMode3;
    std::vector<std::uint64_t> masquesNonProuvees;
    std::vector<qint16> aRevoir;
    std::vector<char> dansARevoir;
};

namespace {
template <typename A, typename B>
void echanger(A &a, B &b)
{
    a.cases.swap(b.cases);
    a.montre.swap(b.montre);
    a.places.swap(b.places);
    a.masques.swap(b.masques);
    a.uniteChangee.swap(b.uniteChangee);
    a.brouillonMotifs.swap(b.brouillonMotifs);
    a.texteSerie.swap(b.texteSerie);
    a.horsProuvees.swap(b.horsProuvees);
    a.masquesMot.swap(b.masquesMot);
    a.masquesMode3.swap(b.masquesMode3);
    a.masquesNonProuvees.swap(b.masquesNonProuvees);
    a.aRevoir.swap(b.aRevoir);
    a.dansARevoir.swap(b.dansARevoir);
}

} // namespace

} // namespace moteur

AtelierMoteur::AtelierMoteur() = default;
AtelierMoteur::~AtelierMoteur() = default;
AtelierMoteur::AtelierMoteur(AtelierMoteur &&) noexcept = default;
AtelierMoteur &AtelierMoteur::operator=(AtelierMoteur &&) noexcept = default;

std::size_t AtelierMoteur::nbReserves() const
{
    return m_reserves.size();
}

const std::uint64_t *AtelierMoteur::voisinage(const Geometrie &geo)
{
    const int n = geo.n();
    for (const Voisinage &v : m_voisinages)
        if (v.n == n)
            return v.table.data();
    const int nbCases = geo.nbCases();
    std::vector<std::uint64_t> table(static_cast<std::size_t>(2) * (nbCases + 1), 0);
    for (int i = 1; i <= nbCases; ++i) {
        for (int code = 0; code < 3; ++code) {
            const qint16 *unite = geo.unite(code, geo.numero(i, code));
            for (int k = 0; k < n; ++k) {
                const int j = unite[k] - 1;
                table[static_cast<std::size_t>(2 * i + (j >> 6))] |= std::uint64_t{1} << (j & 63);
            }
        }
    }
    m_voisinages.push_back(Voisinage{n, std::move(table)});
    return m_voisinages.back().table.data();
}

namespace moteur {

Contexte::~Contexte()
{
    try {
        std::vector<ReserveContexte> &reserves = atelier.m_reserves;
        reserves.emplace_back();
        echanger(reserves.back(), *this);
    } catch (...) {
    }
}

namespace {
const Geometrie &geometrieDe(const EtatJeu &jeu)
{
    const Geometrie *geo = jeu.symboles.geometrie();
    if (!geo)
        throw ErreurExecution::indiceHorsSelection();
    return *geo;
}
} // namespace

Contexte::Contexte(EtatJeu &jeu, Grille &grille)
    : atelierPropre(std::make_unique<AtelierMoteur>()), atelier(*atelierPropre), jeu(jeu), grille(grille),
      symboles(jeu.symboles), geo(geometrieDe(jeu)), n(geo.n()), nbCases(geo.nbCases())
{
    prendre();
}

Contexte::Contexte(EtatJeu &jeu, Grille &grille, AtelierMoteur &atelier)
    : atelier(atelier), jeu(jeu), grille(grille), symboles(jeu.symboles), geo(geometrieDe(jeu)), n(geo.n()),
      nbCases(geo.nbCases())
{
    prendre();
}

void Contexte::prendre()
{
    std::vector<ReserveContexte> &reserves = atelier.m_reserves;
    if (!reserves.empty()) {
        echanger(*this, reserves.back());
        reserves.pop_back();
    }
    if (grille.size() != static_cast<std::size_t>(nbCases) + 1)
        throw ErreurExecution::indiceHorsSelection();
    cases.assign(grille.size(), nullptr);
    for (int i = 1; i <= nbCases; ++i) {
        ClsPos *c = grille[static_cast<std::size_t>(i)].get();
        if (!c)
            throw ErreurExecution::indiceHorsSelection();
        cases[static_cast<std::size_t>(i)] = c;
    }
    montre.assign(grille.size(), RienMontre);
    places.assign(static_cast<std::size_t>(n), Candidats());
    uniteChangee.assign(static_cast<std::size_t>(3) * n, 1);
    masquesMot.assign(static_cast<std::size_t>(3) * n, 0);
    masquesMode3.assign(static_cast<std::size_t>(3) * n, 0);
    masquesNonProuvees.assign(static_cast<std::size_t>(3) * n, 0);
    aRevoir.assign(grille.size(), 0);
    nbARevoir = 0;
    if (nbCases <= 128)
        voisinage = atelier.voisinage(geo);
    dansARevoir.assign(grille.size(), 0);
    lireMontre();
}

void Contexte::lireMontre()
{
    masquesMotTenus = false;
    masquesNonProuveesTenus = false;
    boucleTenue = Boucle::Aucune;
    oublierARevoir();
    const bool mode3 = jeu.VgMode == Mode::SecondePasse;
    modeLu = jeu.VgMode;
    horsProuvees.resize(static_cast<std::size_t>(nbCases));
    qint16 *liste = horsProuvees.data();
    int nb = 0;
    int remplies = 0;
    int nonProuvees = 0;
    ClsPos *const *c = cases.data() + 1;
    int *m = montre.data() + 1;
    const int fin = nbCases;
    for (int i = 1; i <= fin; ++i, ++c, ++m) {
        // Without branches: the states of a board's cells follow no pattern
        // a processor could predict.
        const EtatCase etat = (*c)->Etat;
        const bool prouve = estProuvee(etat);
        const bool nonProuvee = etat == EtatCase::NonProuvee;
        const int p = (*c)->positionValeur();
        nonProuvees += nonProuvee;
        remplies += prouve & (p != -1);
        liste[nb] = static_cast<qint16>(i);
        nb += !prouve;
        *m = vu(etat, p, mode3);
    }
    nbHorsProuvees = nb;
    prouveesRemplies = remplies;
    nbNonProuvees = nonProuvees;
    nonProuveLu = nonProuvees != 0;
}

namespace {
// Keeps the masks `masques` (valid when `tenus`) of one kind of cells up to
// date when the cell `index` went from adding the symbol at `avant` to them
// to adding the one at `apres` (RienMontre: none): a symbol newly added
// joins its units' masks; any other change has them made again.
void suivreMasques(const Contexte &ctx, std::vector<std::uint64_t> &masques, bool &tenus, int index, int avant,
                   int apres)
{
    if (!tenus || apres == avant)
        return;
    if (avant == RienMontre && apres >= 0)
        ctx.ajouterAuxUnites(masques.data(), index, apres);
    else
        tenus = false;
}
} // namespace

void Contexte::suivreEcriture(int index, EtatCase etat, int position)
{
    const std::size_t i = static_cast<std::size_t>(index);
    const ClsPos &c = *cases[i];
    const int p = c.positionValeur();
    const int avant = montre[i];
    const int apres = vu(c.Etat, p, modeLu == Mode::SecondePasse);
    const bool horsAvant = !estProuvee(etat);
    const bool horsApres = !estProuvee(c.Etat);
    if (horsAvant | horsApres) {
        // The list of the cells neither given nor proven, in Index order.
        qint16 *liste = horsProuvees.data();
        if (horsAvant != horsApres) {
            const int k = static_cast<int>(std::lower_bound(liste, liste + nbHorsProuvees, index) - liste);
            if (horsApres) {
                std::copy_backward(liste + k, liste + nbHorsProuvees, liste + nbHorsProuvees + 1);
                liste[k] = static_cast<qint16>(index);
                ++nbHorsProuvees;
            } else {
                std::copy(liste + k + 1, liste + nbHorsProuvees, liste + k);
                --nbHorsProuvees;
            }
        }
        nbNonProuvees += int{c.Etat == EtatCase::NonProuvee} - int{etat == EtatCase::NonProuvee};
        nonProuveLu = nbNonProuvees != 0;
    }
    prouveesRemplies += int{!horsApres & (p != -1)} - int{!horsAvant & (position != -1)};
    montre[i] = apres;
    if (boucleTenue != Boucle::Aucune && voisinage) {
        if (apres == avant) {
            // The cell's own value changed.
            revoirBits[(index - 1) >> 6] |= std::uint64_t{1} << ((index - 1) & 63);
        } else {
            // The cell and every cell of its units see it differently now.
            revoirBits[0] |= voisinage[2 * index];
            revoirBits[1] |= voisinage[2 * index + 1];
        }
    } else if (boucleTenue != Boucle::Aucune) {
        // Listed once each, without a branch on whether a cell already is.
        qint16 *liste = aRevoir.data();
        char *dans = dansARevoir.data();
        int nb = nbARevoir;
        const auto lister = [&](int j) {
            liste[nb] = static_cast<qint16>(j);
            nb += !dans[j];
            dans[j] = 1;
        };
        if (apres == avant) {
            // The cell's own value changed.
            lister(index);
        } else {
            // The cell and every cell of its units see it differently now.
            for (int code = 0; code < 3; ++code) {
                const qint16 *unite = geo.unite(code, geo.numero(index, code));
                for (int k = 0; k < n; ++k)
                    lister(unite[k]);
            }
        }
        nbARevoir = nb;
    }
    // The masks of the unproven entries' symbols, and of what given and
    // proven cells show.
    suivreMasques(*this, masquesNonProuvees, masquesNonProuveesTenus, index,
                  etat == EtatCase::NonProuvee ? position : RienMontre,
                  c.Etat == EtatCase::NonProuvee ? p : RienMontre);
    suivreMasques(*this, masquesMot, masquesMotTenus, index, horsAvant ? RienMontre : position,
                  horsApres ? RienMontre : p);
}

void Contexte::lireMontreMode2()
{
    // Only the unproven entries show differently.
    for (int k = 0; k < nbHorsProuvees; ++k) {
        const int i = horsProuvees[static_cast<std::size_t>(k)];
        if (cases[static_cast<std::size_t>(i)]->Etat == EtatCase::NonProuvee)
            montre[static_cast<std::size_t>(i)] = RienMontre;
    }
    modeLu = Mode::Jeu;
}

void Contexte::lireMontreMode3()
{
    if (modeLu == Mode::Jeu && jeu.VgMode == Mode::SecondePasse) {
        // Only the unproven entries show differently.
        for (int k = 0; k < nbHorsProuvees; ++k) {
            const int i = horsProuvees[static_cast<std::size_t>(k)];
            const ClsPos &c = *cases[static_cast<std::size_t>(i)];
            if (c.Etat == EtatCase::NonProuvee)
                montre[static_cast<std::size_t>(i)] = c.positionValeur();
        }
        modeLu = Mode::SecondePasse;
        return;
    }
    lireMontre();
}

char16_t *ecrireNombreLong(char16_t *p, int v)
{
    char16_t chiffres[10];
    int k = 10;
    unsigned int reste = v < 0 ? 0u - static_cast<unsigned int>(v) : static_cast<unsigned int>(v);
    do {
        chiffres[--k] = static_cast<char16_t>(u'0' + reste % 10);
        reste /= 10;
    } while (reste);
    if (v < 0)
        *p++ = u'-';
    do
        *p++ = chiffres[k];
    while (++k < 10);
    return p;
}

char16_t *ecrireUnite(char16_t *p, qint32 code, int numero)
{
    switch (code) {
    case Unite::Carre: p = ecrire(p, u" du carré "); break;
    case Unite::Colonne: p = ecrire(p, u" de la colonne "); break;
    default: p = ecrire(p, u" de la ligne "); break;
    }
    return ecrireNombre(p, numero);
}

char16_t *ecrireTirets(char16_t *p, const Symboles &symboles, std::uint64_t mot)
{
    const char16_t *s = QStringView(symboles.texte()).utf16();
    for (std::uint64_t m = mot; m; m &= m - 1) {
        if (m != mot)
            *p++ = u'-';
        *p++ = s[std::countr_zero(m)];
    }
    return p;
}

char16_t *ecrireTirets(char16_t *p, const Symboles &symboles, const Candidats &c)
{
    const char16_t *s = QStringView(symboles.texte()).utf16();
    bool premier = true;
    c.pourChaque([&](int k) {
        if (!premier)
            *p++ = u'-';
        premier = false;
        *p++ = s[k];
    });
    return p;
}

namespace {
inline char16_t plie(char16_t u)
{
    if (u < 128)
        return (u >= u'A' && u <= u'Z') ? char16_t(u + 32) : u;
    return QChar(u).toCaseFolded().unicode();
}

#if SUDOKU_SSE2
inline __m128i huit(const char16_t *p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
}

// The places among the eight characters at p of those equal to x (in vx),
// as bits 0 to 7.
inline unsigned int placesDe(const char16_t *p, __m128i vx)
{
    const __m128i egaux = _mm_cmpeq_epi16(huit(p), vx);
    return static_cast<unsigned int>(_mm_movemask_epi8(_mm_packs_epi16(egaux, _mm_setzero_si128())));
}
#endif

// Whether the m characters of c are found at t, ignoring case.
inline bool egalSansCasse(const char16_t *t, const char16_t *c, qsizetype m)
{
    for (qsizetype k = 0; k < m; ++k)
        if (t[k] != c[k] && plie(t[k]) != plie(c[k]))
            return false;
    return true;
}

// Whether cherche is found, ignoring case, at one of the places p + i of
// the set bits i of masque.
inline bool essayer(unsigned int masque, const char16_t *p, const char16_t *c, qsizetype m)
{
    for (; masque; masque &= masque - 1)
        if (egalSansCasse(p + std::countr_zero(masque), c, m))
            return true;
    return false;
}

// A character that only itself folds to: an ASCII character other than a
// letter (no other character has a case folding outside the letters).
inline bool seulASePlier(char16_t u)
{
    return u < 128 && !((u | 0x20) >= u'a' && (u | 0x20) <= u'z');
}

// QString::contains ignoring case, with the ASCII letters folded inline.
bool contientSansCasse(QStringView texte, QStringView cherche)
{
    const qsizetype m = cherche.size();
    if (m == 0)
        return true;
    const qsizetype n = texte.size();
    if (n < m)
        return false;
    const char16_t *t = texte.utf16();
    const char16_t *c = cherche.utf16();
    // An occurrence has at its place j the very character cherche has there
    // when that character folds from itself alone (a digit, a blank, a sign):
    // only the places of that character in the text are tried.  The texts'
    // last character is mostly a digit, rare in them.
    qsizetype j = m - 1;
    if (!seulASePlier(c[j])) {
        j = 0;
        while (j < m && !seulASePlier(c[j]))
            ++j;
    }
    if (j < m) {
        const char16_t x = c[j];
        // The occurrences are tried at p - j for p from t + j to fin
        // excluded.
        const char16_t *p = t + j;
        const char16_t *const fin = t + (n - m) + j + 1;
#if SUDOKU_SSE2
        // Eight places at a time, all of them within the text; the places
        // left are found among the last eight before fin, read again, when
        // the text has eight there.
        if (fin - t >= 8) {
            const __m128i vx = _mm_set1_epi16(static_cast<short>(x));
            for (; fin - p >= 8; p += 8)
                if (essayer(placesDe(p, vx), p - j, c, m))
                    return true;
            if (p == fin)
                return false;
            const int deja = 8 - static_cast<int>(fin - p);
            return essayer(placesDe(fin - 8, vx) >> deja, p - j, c, m);
        }
#endif
        for (; p < fin; ++p)
            if (*p == x && egalSansCasse(p - j, c, m))
                return true;
        return false;
    }
    const char16_t premier = plie(c[0]);
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (plie(t[i]) != premier)
            continue;
        qsizetype k = 1;
        while (k < m && (t[i + k] == c[k] || plie(t[i + k]) == plie(c[k])))
            ++k;
        if (k == m)
            return true;
    }
    return false;
}
} // namespace

namespace {
// The append of Explique, under Explique's trap.
[[gnu::noinline]] void ajouterSousPiege(Dialogues &dialogues, ClsPos &cellule, QStringView texte, bool texteSeule)
{
    piege(dialogues, QStringLiteral("FRMSudoku.Explique"), [&] { cellule.ajouterExplication(texte, texteSeule); });
}
} // namespace

void expliquer(Contexte &ctx, ClsPos &cellule, QStringView texte, bool texteSeule)
{
    // Only the append can fail, when it needs memory: the checks before it,
    // and the append into storage that has room, run outside the trap.
    if (texte.isEmpty() || cellule.explicationsSeule())
        return;
    if (contientSansCasse(cellule.Explications, texte))
        return;
    if (!cellule.ajouterEnPlace(texte, texteSeule))
        ajouterSousPiege(ctx.jeu.dialogues, cellule, texte, texteSeule);
}

} // namespace moteur
