#pragma once
// Inside the engine: one evaluation's view of the board.  The cells are
// reached by Index through a plain array, the units through the board's
// Geometrie, and the value each cell shows in the current mode is read once
// per pass into `montre`, so the techniques compare symbol positions and bit
// sets, never texts.
#include "model/EtatJeu.h"
#include "engine/AtelierMoteur.h"
#include "engine/Enregistreur.h"
#include "engine/Evaluation.h"
#include "engine/Representation.h"
#include "engine/Techniques.h"

#include <QString>
#include <bit>
#include <cstring>
#include <memory>
#include <vector>

namespace moteur {

// What a cell shows: a symbol position, or one of these.
inline constexpr int RienMontre = -1;
inline constexpr int MontreAutre = -2;   // a value that is none of the symbols

// Scratch of the patterns (NxN.cpp), kept from one call to the next.  A set
// is one word on boards of 64 symbols or fewer, `Candidats` beyond.
// The board as the last call saw it, and the places that follow from it.
template <typename Ens>
struct PlacesMotifs
{
    int n = 0;                  // 0 when they are not whole
    std::vector<int> montresVus;// by Index: what the cell showed
    std::vector<Ens> vus;       // by Index: the candidates of a cell that showed nothing
    std::vector<Ens> lieux;     // by (base type * n + symbol) * n + unit - 1: ranks
    std::vector<Ens> montres;   // by base type * n + unit - 1: symbols shown
    std::vector<Ens> montresNeufs;
    Ens avecMotif{};            // the symbols that had a pattern to apply
    void swap(PlacesMotifs &o) noexcept
    {
        std::swap(n, o.n);
        montresVus.swap(o.montresVus);
        vus.swap(o.vus);
        lieux.swap(o.lieux);
        montres.swap(o.montres);
        montresNeufs.swap(o.montresNeufs);
        std::swap(avecMotif, o.avecMotif);
    }
};
// A pattern found: its base units and then its cover units are numbers in
// BrouillonMotifs::numeros from `debut` on.
struct Motif
{
    int ordre;   // that of its first record among all the records
    int symbole;
    qint32 couverture;
    qint32 base;
    int debut;
    int nbMembres;
    int nbCouvertes;
};
struct BrouillonMotifs
{
    PlacesMotifs<std::uint64_t> mot;
    PlacesMotifs<Candidats> general;
    std::vector<Motif> motifs;
    std::vector<qint16> numeros;
    std::vector<char> dansMotif;   // by Index: the cells of the pattern applied
    // Vector by vector: a view takes the storage and hands it back.
    void swap(BrouillonMotifs &o) noexcept
    {
        mot.swap(o.mot);
        general.swap(o.general);
        motifs.swap(o.motifs);
        numeros.swap(o.numeros);
        dansMotif.swap(o.dansMotif);
    }
};

struct Contexte
{
    // Takes its scratch storage and tables from `atelier`, which must
    // outlive it.  Throws the error 9 when the board does not match the
    // game's symbols.
    Contexte(EtatJeu &jeu, Grille &grille, AtelierMoteur &atelier);
    // The same with a workspace of its own, made for it and ended with it,
    // for a caller that was given none.
    Contexte(EtatJeu &jeu, Grille &grille);
    // Hands the scratch storage back to the workspace, for its next view.
    ~Contexte();
    Contexte(const Contexte &) = delete;
    Contexte &operator=(const Contexte &) = delete;

    // The workspace made for this view alone (null when it was given one),
    // and the one it uses.
    std::unique_ptr<AtelierMoteur> atelierPropre;
    AtelierMoteur &atelier;
    // What both constructors do once the workspace is known.
    void prendre();

    EtatJeu &jeu;
    Grille &grille;
    const Symboles &symboles;
    const Geometrie &geo;
    int n;
    int nbCases;
    std::vector<ClsPos *> cases;   // by Index, 0 unused
    std::vector<int> montre;       // by Index
    std::vector<Candidats> places; // scratch of the unit check, by symbol position
    std::vector<Candidats> masques;// scratch: symbols shown, by unit
    // The units whose cells' candidates or sure symbols changed since the
    // unit check last started on them.  A unit check on a unit that did not
    // change does nothing: within a pass candidates only shrink and
    // explanations only grow, so every removal it could make is made and
    // every text it could record is there.
    std::vector<char> uniteChangee;// by code * n + numero - 1
    MemoirePasse1 *memoire = nullptr;
    // The representation the unit checks and the patterns use (tests force
    // one; the program lets the engine choose).
    Representation representation = Representation::Automatique;
    // Set by the caller when nothing has changed since `montre` was read in
    // mode `modeLu`: the first pass of the next evaluation need not read it.
    bool montreNeuf = false;
    Mode modeLu = Mode::SansGrille;
    // Whether that reading met an unproven entry, and how many.
    bool nonProuveLu = false;
    int nbNonProuvees = 0;
    BrouillonMotifs brouillonMotifs;
    // Told of every deduction of the unit checks and the patterns (the
    // hints); none in every evaluation of the game.
    Enregistreur *enregistreur = nullptr;

    void toutesChangees() { std::fill(uniteChangee.begin(), uniteChangee.end(), 1); }
    void marquer(int index) { marquerSi(index, true); }
    // marquer(index) when `oui`, without a branch.
    void marquerSi(int index, bool oui)
    {
        for (int code = 0; code < 3; ++code)
            uniteChangee[static_cast<std::size_t>(code * n + geo.numero(index, code) - 1)] |= static_cast<char>(oui);
    }
    bool changee(qint32 code, int numero) const
    {
        return uniteChangee[static_cast<std::size_t>(code * n + numero - 1)] != 0;
    }

    ClsPos &operator[](int index) const { return *cases[static_cast<std::size_t>(index)]; }

    // Reads again what every cell shows, for the current mode.
    void lireMontre();
    // The same, for the second pass of an evaluation: no value nor state has
    // changed since the first pass read `montre`.
    void lireMontreMode3();
    // After a value was stored in the cell `index`, which had the state
    // `etat` and the value at `position` before: brings the last reading up
    // to date, as lireMontre would now see the board in mode `modeLu`.
    void suivreEcriture(int index, EtatCase etat, int position);
    // What a cell of state `etat` and value at `position` shows in the second
    // pass or not, as `montre` holds it, without a branch: given and proven
    // cells show their value, unproven entries only in the second pass.
    static int vu(EtatCase etat, int position, bool mode3)
    {
        const int visible = estProuvee(etat) | ((etat == EtatCase::NonProuvee) & mode3);
        return position | (visible - 1);
    }
    // Adds the symbol at `position` (if it is one) to the masks of the units
    // of the cell `index` (masks by code * n + numero - 1).
    void ajouterAuxUnites(std::uint64_t *masques, int index, int position) const
    {
        if (position < 0)
            return;
        for (int code = 0; code < 3; ++code)
            masques[static_cast<std::size_t>(code * n + geo.numero(index, code) - 1)] |= std::uint64_t{1} << position;
    }
    // Calls f(Index) for the cells of `bits` (bits Index - 1 of two words),
    // in Index order.
    template <typename F>
    static void pourLesCases(const std::uint64_t (&bits)[2], F f)
    {
        for (int w = 0; w < 2; ++w)
            for (std::uint64_t m = bits[w]; m; m &= m - 1)
                f(64 * w + std::countr_zero(m) + 1);
    }
    // The reading of the second pass turned into that of play: no value nor
    // state has changed since, but through suivreEcriture.
    void lireMontreMode2();
    // A deduced symbol goes to SolutionSure in grid entry and in play, else to
    // SolutionPoss.
    bool versSure() const { return jeu.VgMode == Mode::Saisie || jeu.VgMode == Mode::Jeu; }

    // Scratch of the unit check's texts, written in place and handed to
    // Explique as views, kept from one call to the next.
    std::vector<char16_t> texteSerie;
    // At the last reading of `montre`: the cells in a state other than
    // given or proven (unproven or wrong entries), in Index order, and how
    // many given or proven cells hold a value.
    std::vector<qint16> horsProuvees;
    int nbHorsProuvees = 0;
    int prouveesRemplies = 0;
    // On boards of 64 symbols or fewer, the symbols that the given and
    // proven cells of each unit show, when masquesMotTenus (by code * n +
    // numero - 1): what every unit shows in grid entry and in play.
    // masquesMode3: scratch for what they show in the second pass, the
    // unproven entries too.
    std::vector<std::uint64_t> masquesMot;
    bool masquesMotTenus = false;
    std::vector<std::uint64_t> masquesMode3;
    // The same for the symbols of the unproven entries, when
    // masquesNonProuveesTenus.
    std::vector<std::uint64_t> masquesNonProuvees;
    bool masquesNonProuveesTenus = false;
    // PremierePasse (or SecondePasse) when every cell not listed in
    // `aRevoir` has the fields that the first cell loop of a first pass in
    // play (of a second pass) would give it on `montre` as it stands in that
    // mode, with no explanation and some candidate; in play, no empty cell
    // among them has a deduced symbol either.  The last evaluation ended on
    // that loop, and since then only values written through suivreEcriture
    // changed, whose cells (and, when they show differently, their units'
    // cells) are listed.  Aucune otherwise.
    enum class Boucle { Aucune, PremierePasse, SecondePasse };
    Boucle boucleTenue = Boucle::Aucune;
    // Whether some empty cell was given a deduced symbol since the unit
    // checks of the current pass began (by a unit check or a continuation
    // pass): no evaluation takes one away from an empty cell.
    bool aRemplirPose = false;
    std::vector<qint16> aRevoir;     // nbARevoir of them
    int nbARevoir = 0;
    // On boards of 128 cells or fewer the cells to visit again are rather
    // the bits Index - 1 of revoirBits, and `voisinage` gives for every
    // Index the bits of its units' cells (two words a cell).
    std::uint64_t revoirBits[2] = {0, 0};
    // When the last evaluation ended on a first pass in play that visited
    // again only the cells of revusBits (ecrituresRevues): every other cell
    // keeps the fields it had after the evaluation before, whose writes were
    // all made, so none of them needs a write.
    std::uint64_t revusBits[2] = {0, 0};
    bool ecrituresRevues = false;
    const std::uint64_t *voisinage = nullptr;
    void oublierARevoir()
    {
        for (int k = 0; k < nbARevoir; ++k)
            dansARevoir[static_cast<std::size_t>(aRevoir[static_cast<std::size_t>(k)])] = 0;
        nbARevoir = 0;
        revoirBits[0] = revoirBits[1] = 0;
    }
    std::vector<char> dansARevoir;   // by Index
};

// A text built only when a deduction is first recorded with it.
template <typename Fabrique>
class TexteDiffere
{
public:
    explicit TexteDiffere(Fabrique f) : m_fabrique(std::move(f)) {}
    const QString &operator()()
    {
        if (!m_fait) {
            m_texte = m_fabrique();
            m_fait = true;
        }
        return m_texte;
    }

private:
    Fabrique m_fabrique;
    QString m_texte;
    bool m_fait = false;
};

// Explique.  Of the engine's texts only the hidden single's contains
// "seule" (the others are made of fixed words, numbers and one-character
// symbols between blanks or dashes), so the callers say which it is.
void expliquer(Contexte &ctx, ClsPos &cellule, QStringView texte, bool texteSeule = false);

// Retire on a symbol position; `texte` gives the explanation when needed.
template <typename Texte>
inline void retirer(Contexte &ctx, ClsPos &cellule, int position, bool &change, Texte &texte)
{
    if (!cellule.Possible.contient(position))
        return;
    cellule.Possible.retirer(position);
    ctx.marquer(cellule.Index);
    change = true;
    // Explique takes nothing more in such a cell: the text is not built for it.
    if (cellule.explicationsSeule())
        return;
    const QString &t = texte();
    if (!t.isEmpty())
        expliquer(ctx, cellule, t);
}

qint16 evaluer(Contexte &ctx, qint16 passes, bool suite);
void listePossibles(Contexte &ctx, int index, const std::vector<Candidats> &montresParUnite);
void montresParUnite(const Contexte &ctx, std::vector<Candidats> &masques);
bool testSerie(Contexte &ctx, qint32 code, qint16 numero);
// The pieces of the texts, written at p, which has room for them: a number
// in decimal (11 characters at most), the unit's name (" du carré 4",
// " de la colonne 5", " de la ligne 4": 26 at most), the symbols of a set
// between dashes (2k for k symbols).  Each returns the end of what it wrote.
// The numbers of the texts are mostly below 100: those are written inline,
// the two digits of 10 to 99 copied from a table.
struct PairesDeChiffres
{
    char16_t c[200];
};
inline constexpr PairesDeChiffres pairesDeChiffres = [] {
    PairesDeChiffres t{};
    for (int v = 0; v < 100; ++v) {
        t.c[2 * v] = static_cast<char16_t>(u'0' + v / 10);
        t.c[2 * v + 1] = static_cast<char16_t>(u'0' + v % 10);
    }
    return t;
}();
char16_t *ecrireNombreLong(char16_t *p, int v);
inline char16_t *ecrireNombre(char16_t *p, int v)
{
    const unsigned int u = static_cast<unsigned int>(v);
    if (u < 10) {
        *p = static_cast<char16_t>(u'0' + u);
        return p + 1;
    }
    if (u < 100) {
        std::memcpy(p, pairesDeChiffres.c + 2 * u, 2 * sizeof(char16_t));
        return p + 2;
    }
    return ecrireNombreLong(p, v);
}
char16_t *ecrireUnite(char16_t *p, qint32 code, int numero);
char16_t *ecrireTirets(char16_t *p, const Symboles &symboles, const Candidats &c);
char16_t *ecrireTirets(char16_t *p, const Symboles &symboles, std::uint64_t mot);
template <std::size_t N>
inline char16_t *ecrire(char16_t *p, const char16_t (&texte)[N])
{
    std::memcpy(p, texte, (N - 1) * sizeof(char16_t));
    return p + (N - 1);
}

// The unit under test as the texts name it: its own text, written only when
// a deduction is recorded, or a text given by the caller.
struct NomUnite
{
    qint32 code = 0;
    int numero = 0;
    const QString *texte = nullptr;
};

bool inference(Contexte &ctx, qint32 code, qint16 numero, int position, const int *places, int nbPlaces,
               const NomUnite &uniteTestee);
bool nxn(Contexte &ctx);
qint16 nbARemplir(Contexte &ctx);
bool unARemplir(const Contexte &ctx);
qint16 grilleCheck(Contexte &ctx);

} // namespace moteur
