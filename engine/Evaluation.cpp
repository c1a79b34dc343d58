#include "engine/Evaluation.h"
#include "common/Erreur.h"
#include "engine/Contexte.h"

#include <algorithm>

namespace moteur {

void montresParUnite(const Contexte &ctx, std::vector<Candidats> &masques)
{
    masques.assign(static_cast<std::size_t>(3) * ctx.n, Candidats());
    for (int i = 1; i <= ctx.nbCases; ++i) {
        const int p = ctx.montre[static_cast<std::size_t>(i)];
        if (p < 0)
            continue;
        for (int code = 0; code < 3; ++code)
            masques[static_cast<std::size_t>(code) * ctx.n + ctx.geo.numero(i, code) - 1].ajouter(p);
    }
}

// A cell that shows no value adds nothing to its units' masks, so the masks
// of its box, row and column are exactly the values shown by the other cells.
void listePossibles(Contexte &ctx, int index, const std::vector<Candidats> &masques)
{
    piege(ctx.jeu.dialogues, QStringLiteral("FRMSudoku.ListePossibles"), [&] {
        ClsPos &c = ctx[index];
        const int p = ctx.montre[static_cast<std::size_t>(index)];
        if (p != RienMontre) {
            c.PossibleDeLaValeur = true;
            c.Possible = p >= 0 ? Candidats::seul(p) : Candidats();
            return;
        }
        c.PossibleDeLaValeur = false;
        Candidats exclus = masques[static_cast<std::size_t>(2) * ctx.n + ctx.geo.numero(index, 2) - 1];
        exclus |= masques[static_cast<std::size_t>(1) * ctx.n + ctx.geo.numero(index, 1) - 1];
        exclus |= masques[static_cast<std::size_t>(ctx.geo.numero(index, 0)) - 1];
        c.Possible = ctx.symboles.tous().sauf(exclus);
    });
}

namespace {

void montresParUniteMot(const Contexte &ctx, std::uint64_t *masques)
{
    // Row by row in Index order: the row's mask stays in a register, and
    // consecutive cells update different columns, so the updates do not wait
    // on one another.  Masks: columns, then rows, then boxes.
    const int n = ctx.n;
    const int racine = ctx.geo.racine();
    std::fill(masques, masques + 3 * n, 0);
    const int *montre = ctx.montre.data() + 1;
    for (int r = 0; r < n; ++r) {
        std::uint64_t ligne = 0;
        std::uint64_t *colonne = masques;
        std::uint64_t *carre = masques + 2 * n + racine * (r / racine);
        for (int bc = 0; bc < racine; ++bc, ++carre) {
            for (int k = 0; k < racine; ++k, ++montre, ++colonne) {
                // Nothing for a cell that shows no symbol, without a branch.
                const int p = *montre;
                const std::uint64_t b = std::uint64_t{p >= 0} << (p & 63);
                ligne |= b;
                *colonne |= b;
                *carre |= b;
            }
        }
        masques[n + r] = ligne;
    }
}

// a when oui, else b, without a branch: the fields of a board's cells follow
// no pattern a processor could predict, and the compiler may otherwise
// branch on them.
template <typename T>
inline T choisir(bool oui, T a, T b)
{
    return __builtin_expect_with_probability(oui, true, 0.5) ? a : b;
}

// An empty cell that has a deduced symbol, tested without a branch: which
// cells are empty follows no pattern a processor could predict.
inline bool aRemplir(const ClsPos &c)
{
    return (c.positionValeur() == -1) & ((c.SolutionSure.unicode() | c.SolutionPoss.unicode()) != 0);
}

// Whether the grid check's first look at every cell finds them all keeping
// their state, with no cell lacking candidates, the states and values being
// those of the last reading of what the cells show; then `remplies` gets the
// number of cells it counts as filled.  A given or proven cell always keeps
// its state and counts when it holds a value; an unproven entry keeps it
// while it is among the candidates and has no sure symbol (it counts then),
// a wrong one while it is still no candidate.
bool etatsGardes(const Contexte &ctx, bool sansCandidat, int &remplies)
{
    if (sansCandidat)
        return false;
    remplies = ctx.prouveesRemplies;
    for (int j = 0; j < ctx.nbHorsProuvees; ++j) {
        const ClsPos &c = ctx[ctx.horsProuvees[static_cast<std::size_t>(j)]];
        const int pos = c.positionValeur();
        const bool parmi = pos >= 0 && c.Possible.contient(pos);
        const bool sansSure = c.SolutionSure.isNull();
        if (c.Etat == EtatCase::NonProuvee) {
            if (!(parmi && sansSure))
                return false;
            ++remplies;
        } else if (c.Etat == EtatCase::Fausse && parmi) {
            return false;
        }
    }
    return true;
}

// The naked single of every cell in a continuation pass on a board of 64
// symbols or fewer, as the general loop does it; returns whether some empty
// cell has a deduced symbol once it is done.  Whether a cell shows a value
// or has one candidate follows no pattern a processor could predict: the
// symbol is chosen without a branch, and only a change, which is rare,
// takes one.
template <bool VersSure>
bool passeSuiteMot(Contexte &ctx)
{
    const char16_t *symboles = QStringView(ctx.symboles.texte()).utf16();
    ClsPos *const *cases = ctx.cases.data() + 1;
    const int fin = ctx.nbCases;
    bool unARemplirLu = false;
    for (int i = 1; i <= fin; ++i, ++cases) {
        ClsPos &c = **cases;
        const std::uint64_t m = c.Possible.mot();
        const bool seul = (m != 0) & ((m & (m - 1)) == 0);
        const char16_t s =
            choisir<char16_t>(c.PossibleDeLaValeur, c.premierCaractere().unicode(), symboles[std::countr_zero(m) & 63]);
        if constexpr (VersSure) {
            const char16_t avant = c.SolutionSure.unicode();
            const char16_t sure = choisir<char16_t>(seul, s, avant);
            if (sure != avant) {
                c.SolutionSure = QChar(sure);
                ctx.marquer(i);
            }
            unARemplirLu |= (c.positionValeur() == -1) & ((sure | c.SolutionPoss.unicode()) != 0);
        } else {
            const char16_t poss = choisir<char16_t>(seul, s, c.SolutionPoss.unicode());
            c.SolutionPoss = QChar(poss);
            unARemplirLu |= (c.positionValeur() == -1) & ((c.SolutionSure.unicode() | poss) != 0);
        }
    }
    return unARemplirLu;
}

bool unSansCandidat(const Contexte &ctx)
{
    bool oui = false;
    if (ctx.n <= 64) {
        for (int i = 1; i <= ctx.nbCases; ++i)
            oui |= ctx[i].Possible.mot() == 0;
    } else {
        for (int i = 1; i <= ctx.nbCases; ++i)
            oui |= ctx[i].Possible.vide();
    }
    return oui;
}

// How a pass sets the deduced symbols: to the sure symbol (grid entry and
// play, the sure symbol emptied first), to the possible one with the sure
// symbol kept (second pass), or to the possible one with the sure symbol
// emptied.
enum class Versement { Sure, PossGardantSure, Poss };

// ListePossibles and the naked single of one cell on single words, p being
// what it shows: a cell showing a value has it (p < 64 here) or nothing as
// its candidates, the others `libres`, what their units do not show.
// Returns the symbol the cell alone can take (a cell showing a value gets its
// own value as typed, since that is its candidate text), or 0; `sansCandidat`
// is set when it has no candidate.
inline char16_t candidatsMot(ClsPos &c, int p, std::uint64_t libres, const char16_t *symboles, bool &sansCandidat)
{
    const bool montreValeur = p != RienMontre;
    const std::uint64_t sienne = std::uint64_t{p >= 0} << (p & 63);
    const std::uint64_t m = choisir<std::uint64_t>(montreValeur, sienne, libres);
    c.PossibleDeLaValeur = montreValeur;
    c.Possible.fixerMot(m);
    const bool seul = (m != 0) & ((m & (m - 1)) == 0);
    const char16_t s =
        choisir<char16_t>(montreValeur, c.premierCaractere().unicode(), symboles[std::countr_zero(m) & 63]);
    sansCandidat |= m == 0;
    return choisir<char16_t>(seul, s, 0);
}

// The loop over the cells of a pass that starts from what the cells show, on
// a board of 64 symbols or fewer: ListePossibles and the naked single of
// every cell, as the general loop does them.  Returns whether some empty
// cell has a deduced symbol once it is done; `sansCandidat` tells whether
// some cell is left without candidates.
template <Versement V>
bool passeCasesMot(Contexte &ctx, const std::uint64_t *masques, bool &sansCandidatLu)
{
    const int n = ctx.n;
    const int racine = ctx.geo.racine();
    const std::uint64_t tous = ctx.symboles.tous().mot();
    const char16_t *symboles = QStringView(ctx.symboles.texte()).utf16();
    ClsPos *const *cases = ctx.cases.data() + 1;
    const int *montre = ctx.montre.data() + 1;
    bool unARemplirLu = false;
    bool sansCandidat = false;
    for (int r = 0; r < n; ++r) {
        const std::uint64_t ligne = masques[n + r];
        const std::uint64_t *carre = masques + 2 * n + racine * (r / racine);
        const std::uint64_t *colonne = masques;
        for (int bc = 0; bc < racine; ++bc, ++carre) {
            const std::uint64_t ligneCarre = ligne | *carre;
            for (int kc = 0; kc < racine; ++kc, ++montre, ++colonne, ++cases) {
                ClsPos &c = **cases;
                const char16_t trouve = candidatsMot(c, *montre, tous & ~(ligneCarre | *colonne), symboles, sansCandidat);
                char16_t sure = 0;
                char16_t poss = 0;
                if constexpr (V == Versement::Sure) {
                    sure = trouve;
                    c.SolutionSure = QChar(sure);
                } else {
                    if constexpr (V == Versement::PossGardantSure)
                        sure = c.SolutionSure.unicode();
                    else
                        c.SolutionSure = QChar();
                    poss = trouve;
                }
                c.SolutionPoss = QChar(poss);
                unARemplirLu |= (c.positionValeur() == -1) & ((sure | poss) != 0);
            }
        }
    }
    sansCandidatLu = sansCandidat;
    return unARemplirLu;
}

// The same loop when the cells keep what the last one gave them (in the
// same mode) except those listed in ctx.aRevoir: only those are visited.
// The others have a candidate; in play, when empty, no deduced symbol.  In
// the second pass the sure symbols may have changed since: every cell is
// asked whether it is empty with a deduced symbol.
template <Versement V>
bool revoirCasesMot(Contexte &ctx, const std::uint64_t *masques, bool &sansCandidatLu)
{
    static_assert(V != Versement::Poss);
    const int n = ctx.n;
    const std::uint64_t tous = ctx.symboles.tous().mot();
    const char16_t *symboles = QStringView(ctx.symboles.texte()).utf16();
    const Geometrie &geo = ctx.geo;
    bool unARemplirLu = false;
    bool sansCandidat = false;
    const auto revoir = [&](int i) __attribute__((always_inline)) {
        ClsPos &c = ctx[i];
        c.viderExplications();
        const std::uint64_t exclus = masques[geo.numero(i, Unite::Colonne) - 1]
                                     | masques[n + geo.numero(i, Unite::Ligne) - 1]
                                     | masques[2 * n + geo.numero(i, Unite::Carre) - 1];
        const char16_t trouve =
            candidatsMot(c, ctx.montre[static_cast<std::size_t>(i)], tous & ~exclus, symboles, sansCandidat);
        if constexpr (V == Versement::Sure) {
            c.SolutionSure = QChar(trouve);
            c.SolutionPoss = QChar();
            unARemplirLu |= (c.positionValeur() == -1) & (trouve != 0);
        } else {
            c.SolutionPoss = QChar(trouve);
        }
    };
    if (ctx.voisinage) {
        Contexte::pourLesCases(ctx.revoirBits, revoir);
        for (int w = 0; w < 2; ++w) {
            ctx.revusBits[w] = ctx.revoirBits[w];
            ctx.revoirBits[w] = 0;
        }
    } else {
        for (int k = 0; k < ctx.nbARevoir; ++k) {
            const int i = ctx.aRevoir[static_cast<std::size_t>(k)];
            ctx.dansARevoir[static_cast<std::size_t>(i)] = 0;
            revoir(i);
        }
        ctx.nbARevoir = 0;
    }
    if constexpr (V == Versement::PossGardantSure)
        unARemplirLu = unARemplir(ctx);
    sansCandidatLu = sansCandidat;
    return unARemplirLu;
}

// The symbols every unit shows in the pass, on boards of 64 symbols or
// fewer, from the masks kept with the view where they still hold: those of
// the given and proven cells, and in the second pass those of the unproven
// entries or'ed with them.
const std::uint64_t *masquesDeLaPasse(Contexte &ctx, bool mode3)
{
    if (!ctx.masquesMotTenus) {
        // What the reading shows but the unproven entries of the second pass.
        int *montre = ctx.montre.data();
        const qint16 *liste = ctx.horsProuvees.data();
        if (mode3) {
            for (int k = 0; k < ctx.nbHorsProuvees; ++k)
                montre[liste[k]] = RienMontre;
        }
        montresParUniteMot(ctx, ctx.masquesMot.data());
        ctx.masquesMotTenus = true;
        if (mode3) {
            for (int k = 0; k < ctx.nbHorsProuvees; ++k) {
                const ClsPos &c = ctx[liste[k]];
                if (c.Etat == EtatCase::NonProuvee)
                    montre[liste[k]] = c.positionValeur();
            }
        }
    }
    if (!mode3)
        return ctx.masquesMot.data();
    if (!ctx.masquesNonProuveesTenus) {
        std::fill(ctx.masquesNonProuvees.begin(), ctx.masquesNonProuvees.end(), 0);
        for (int k = 0; k < ctx.nbHorsProuvees; ++k) {
            const int i = ctx.horsProuvees[static_cast<std::size_t>(k)];
            ctx.ajouterAuxUnites(ctx.masquesNonProuvees.data(), i, ctx.montre[static_cast<std::size_t>(i)]);
        }
        ctx.masquesNonProuveesTenus = true;
    }
    for (std::size_t k = 0; k < ctx.masquesMode3.size(); ++k)
        ctx.masquesMode3[k] = ctx.masquesMot[k] | ctx.masquesNonProuvees[k];
    return ctx.masquesMode3.data();
}

bool passeCasesMot(Contexte &ctx, const std::uint64_t *masques, bool &sansCandidat)
{
    // Emptied first, keeping their storage for this pass's texts: the loop
    // then calls nothing, and what it reads stays in registers.
    for (int i = 1; i <= ctx.nbCases; ++i)
        ctx[i].viderExplications();
    if (ctx.versSure())
        return passeCasesMot<Versement::Sure>(ctx, masques, sansCandidat);
    if (ctx.jeu.VgMode == Mode::SecondePasse)
        return passeCasesMot<Versement::PossGardantSure>(ctx, masques, sansCandidat);
    return passeCasesMot<Versement::Poss>(ctx, masques, sansCandidat);
}
} // namespace

bool unARemplir(const Contexte &ctx)
{
    bool oui = false;
    for (int i = 1; i <= ctx.nbCases; ++i)
        oui |= aRemplir(ctx[i]);
    return oui;
}

qint16 nbARemplir(Contexte &ctx)
{
    qint16 nb = 0;
    piege(ctx.jeu.dialogues, QStringLiteral("FRMSudoku.NbARemplir"), [&] {
        for (int i = 1; i <= ctx.nbCases; ++i) {
            const ClsPos &c = ctx[i];
            if (aRemplir(c))
                nb = en16(qint64{nb} + 1);
        }
    });
    return nb;
}

namespace {

// The kept first pass that saw the board as it is now shown (ctx.montre just
// read), if it would run the same way on it.
const MemoirePasse1::Passe *passeGardee(const Contexte &ctx)
{
    for (const MemoirePasse1::Passe &p : ctx.memoire->passes) {
        if (p.montre != ctx.montre)
            continue;
        bool meme = true;
        for (int i = 1; i <= ctx.nbCases; ++i)
            meme &= (ctx.montre[static_cast<std::size_t>(i)] < 0)
                    | (ctx[i].premierCaractere() == p.valeurs[static_cast<std::size_t>(i)]);
        // Every stop of the pass asks whether some empty cell has a deduced
        // symbol: with those cells all filled, it runs to its end as before.
        for (std::size_t k = 0; k < p.deduites.size() && meme; ++k)
            meme = ctx[p.deduites[k]].positionValeur() != -1;
        if (meme)
            return &p;
    }
    return nullptr;
}

void reprendre(Contexte &ctx, const MemoirePasse1::Passe &p)
{
    for (int i = 1; i <= ctx.nbCases; ++i) {
        ClsPos &c = ctx[i];
        const MemoirePasse1::Case &g = p.cases[static_cast<std::size_t>(i)];
        c.Possible = g.Possible;
        c.PossibleDeLaValeur = g.PossibleDeLaValeur;
        c.SolutionSure = g.SolutionSure;
        c.SolutionPoss = g.SolutionPoss;
        // Emptied first, so that the cell's note of "seule" follows the text.
        c.viderExplications();
        c.explicationsSeule();
        c.Explications.append(QStringView(p.textes).sliced(g.debutExplications, g.longueurExplications));
    }
}

void reprendreSures(Contexte &ctx, const MemoirePasse1::Passe &p)
{
    for (int i = 1; i <= ctx.nbCases; ++i)
        ctx[i].SolutionSure = p.cases[static_cast<std::size_t>(i)].SolutionSure;
}

void garder(Contexte &ctx)
{
    MemoirePasse1 &m = *ctx.memoire;
    // A new slot while there is room, else the oldest one, whose storage is
    // reused.
    MemoirePasse1::Passe *slot;
    if (m.passes.size() < MemoirePasse1::Capacite) {
        slot = &m.passes.emplace_back();
    } else {
        slot = &m.passes[m.prochaine];
        m.prochaine = (m.prochaine + 1) % MemoirePasse1::Capacite;
    }
    MemoirePasse1::Passe &p = *slot;
    p.montre = ctx.montre;
    p.valeurs.assign(ctx.montre.size(), QChar());
    p.cases.resize(ctx.montre.size());
    p.deduites.clear();
    // Some room first: appending to a null text would share the cell's.
    p.textes.truncate(0);
    p.textes.reserve(qsizetype{ctx.nbCases} * 48);
    for (int i = 1; i <= ctx.nbCases; ++i) {
        const ClsPos &c = ctx[i];
        if (ctx.montre[static_cast<std::size_t>(i)] >= 0)
            p.valeurs[static_cast<std::size_t>(i)] = c.ValeurSaisie().at(0);
        p.cases[static_cast<std::size_t>(i)] = {c.Possible,     c.PossibleDeLaValeur,   c.SolutionSure,
                                                c.SolutionPoss, p.textes.size(), c.Explications.size()};
        p.textes += c.Explications;
        if (!c.SolutionSure.isNull() || !c.SolutionPoss.isNull())
            p.deduites.push_back(i);
    }
}

} // namespace

namespace {
// After a visit that counted every cell as filled: does some unit hold the
// same stored value twice (ignoring case)?
bool valeurRepetee(const Contexte &ctx)
{
    for (int code = 0; code < 3; ++code) {
        for (int u = 1; u <= ctx.n; ++u) {
            const qint16 *unite = ctx.geo.unite(code, u);
            Candidats vus;
            QStringList autres;
            for (int k = 0; k < ctx.n; ++k) {
                const ClsPos &c = ctx[unite[k]];
                const int p = c.positionValeur();
                if (p >= 0) {
                    if (vus.contient(p))
                        return true;
                    vus.ajouter(p);
                } else if (p == MontreAutre) {
                    const QString v = c.ValeurSaisie().toCaseFolded();
                    if (autres.contains(v))
                        return true;
                    autres.append(v);
                }
            }
        }
    }
    return false;
}

// The grid check's result once every cell kept its state.
qint16 resultatControle(const Contexte &ctx, int remplies)
{
    if (remplies == ctx.nbCases && valeurRepetee(ctx))
        return -1;
    return en16(qint64{ctx.nbCases} - remplies);
}

// What one evaluation carries from pass to pass and to its grid check.
struct Parcours
{
    bool suite = false;        // a continuation pass
    // The caller vouches for the reading of what the cells show, and the
    // first cell loop the last evaluation ended on (see Contexte::boucleTenue).
    bool montreNeuf = false;
    Contexte::Boucle tenue = Contexte::Boucle::Aucune;
    bool nonProuve = false;     // some cell holds an unproven entry
    bool sansCandidat = false;  // some cell has no candidate, as the cell loop saw it
    bool controleLu = false;    // the cell loop that ended the evaluation read what the grid check needs
    // The first cell loop this evaluation ends on, by its mode.
    Contexte::Boucle finBoucle = Contexte::Boucle::Aucune;
    bool revus = false;         // the first pass visited again only the cells of revusBits
    bool revoir3 = false;       // the second pass may visit only the cells listed
};

Parcours commencer(Contexte &ctx, bool suite)
{
    Parcours e;
    e.suite = suite;
    e.montreNeuf = ctx.montreNeuf;
    ctx.montreNeuf = false;
    if (!suite)
        ctx.ecrituresRevues = false;
    e.tenue = !suite && e.montreNeuf ? ctx.boucleTenue : Contexte::Boucle::Aucune;
    if (!suite)
        ctx.boucleTenue = Contexte::Boucle::Aucune;
    return e;
}

// Reads what the cells show for the pass, unless the last reading holds.
// No state changes before the grid check: what the reading saw holds for
// every pass.  (A continuation pass has one pass only, which ends whatever
// this says.)
void lirePasse(Contexte &ctx, Parcours &e, qint16 passe)
{
    if (e.suite)
        return;
    const Mode mode = ctx.jeu.VgMode;
    if (passe == 2)
        ctx.lireMontreMode3();
    else if (passe == 1 && e.montreNeuf && ctx.modeLu == Mode::SecondePasse && mode == Mode::Jeu)
        ctx.lireMontreMode2();
    else if (!(passe == 1 && e.montreNeuf && ctx.modeLu == mode))
        ctx.lireMontre();
    e.nonProuve = ctx.nonProuveLu;
}

// The cell loop on boards of more than 64 symbols: candidates from the
// units' masks, then the naked single.
bool passeCasesGenerale(Contexte &ctx, bool suite)
{
    const bool versSure = ctx.versSure();
    const bool mode3 = ctx.jeu.VgMode == Mode::SecondePasse;
    bool unARemplirLu = false;
    for (int i = 1; i <= ctx.nbCases; ++i) {
        ClsPos &c = ctx[i];
        if (!suite) {
            // Emptied, keeping its storage for this pass's texts.
            c.viderExplications();
            c.SolutionPoss = QChar();
            if (!mode3)
                c.SolutionSure = QChar();
            listePossibles(ctx, i, ctx.masques);
        }
        // The naked single; a cell showing a value gets its own value as
        // typed, since that is its candidate text.
        if (c.Possible.unSeul()) {
            const QChar s = c.PossibleDeLaValeur ? c.ValeurSaisie().at(0) : ctx.symboles.symbole(c.Possible.premier());
            if (!versSure)
                c.SolutionPoss = s;
            else if (c.SolutionSure != s) {
                c.SolutionSure = s;
                ctx.marquer(i);
            }
        }
        unARemplirLu |= aRemplir(c);
    }
    return unARemplirLu;
}

// The cell loop of one pass.  True when some empty cell has a deduced
// symbol once it is done (unARemplir): a cell's fields change only at its
// turn, and the evaluation stops there.
bool visiterCases(Contexte &ctx, Parcours &e, qint16 passe, qint16 passes)
{
    // On boards of 64 symbols or fewer the masks are single words and
    // ListePossibles is done in place, as listePossibles does it.
    const bool mot = ctx.n <= 64;
    const std::uint64_t *montresMot = nullptr;
    if (!e.suite) {
        if (!mot)
            montresParUnite(ctx, ctx.masques);
        else
            montresMot = masquesDeLaPasse(ctx, ctx.jeu.VgMode == Mode::SecondePasse);
        ctx.toutesChangees();
    }
    const bool enPlace = mot && !e.suite;
    // The caller vouches for the reading, and the cells keep what the last
    // evaluation's first loop gave them but where values were written since.
    const bool revoir2 = enPlace && passe == 1 && passes == 2 && e.tenue == Contexte::Boucle::PremierePasse;
    const bool revoir = revoir2 || (enPlace && passe == 2 && e.revoir3);
    if (!revoir && enPlace)
        ctx.oublierARevoir();
    bool unARemplirLu = false;
    if (revoir2) {
        unARemplirLu = revoirCasesMot<Versement::Sure>(ctx, montresMot, e.sansCandidat);
        e.revus = ctx.voisinage != nullptr;
    } else if (revoir)
        unARemplirLu = revoirCasesMot<Versement::PossGardantSure>(ctx, montresMot, e.sansCandidat);
    else if (enPlace)
        unARemplirLu = passeCasesMot(ctx, montresMot, e.sansCandidat);
    else if (mot)
        unARemplirLu = ctx.versSure() ? passeSuiteMot<true>(ctx) : passeSuiteMot<false>(ctx);
    else
        unARemplirLu = passeCasesGenerale(ctx, e.suite);
    if (e.suite)
        ctx.aRemplirPose |= unARemplirLu;
    if (unARemplirLu) {
        // Nothing changes the candidates between this loop and the grid check.
        e.controleLu = enPlace;
        if (enPlace && passes == 2)
            e.finBoucle = passe == 1 ? Contexte::Boucle::PremierePasse : Contexte::Boucle::SecondePasse;
    }
    return unARemplirLu;
}

// The unit checks, then the patterns, each followed by a continuation pass
// when it removed a candidate.  True when some empty cell has a deduced
// symbol: the evaluation stops there.
bool verifierUnitesEtMotifs(Contexte &ctx)
{
    bool change = false;
    for (int j = 1; j <= ctx.n; ++j) {
        const qint16 u = static_cast<qint16>(j);
        for (const qint32 code : {Unite::Carre, Unite::Ligne, Unite::Colonne}) {
            if (ctx.changee(code, u))
                change |= testSerie(ctx, code, u);
        }
    }
    if (change)
        evaluer(ctx, 1, true);
    if (ctx.aRemplirPose)
        return true;
    if (ctx.jeu.techniques == TechniquesPermises::Toutes && nxn(ctx))
        evaluer(ctx, 1, true);
    return ctx.aRemplirPose;
}

// The grid check that ends an evaluation.  No value nor state has changed
// since the last reading of what the cells show.
qint16 conclure(Contexte &ctx, Parcours &e, qint16 passes)
{
    int remplies = 0;
    if (!e.controleLu)
        e.sansCandidat = unSansCandidat(ctx);
    qint16 resultat = 0;
    if (etatsGardes(ctx, e.sansCandidat, remplies)) {
        resultat = resultatControle(ctx, remplies);
        ctx.boucleTenue = e.finBoucle;
        ctx.ecrituresRevues = e.revus && e.finBoucle == Contexte::Boucle::PremierePasse;
    } else {
        resultat = grilleCheck(ctx);
    }
    if (passes == 2)
        ctx.jeu.VgMode = Mode::Jeu;
    return resultat;
}

} // namespace

qint16 evaluer(Contexte &ctx, qint16 VpPasses, bool VpSuite)
{
    qint16 resultat = 0;
    piege(ctx.jeu.dialogues, QStringLiteral("FRMSudoku.Evaluation"), [&] {
        EtatJeu &jeu = ctx.jeu;
        Parcours e = commencer(ctx, VpSuite);
        const qint16 passes = VpPasses;
        for (qint16 passe = 1; passe <= passes; ++passe) {
            // A two-pass evaluation runs its first pass in play and its second
            // one trusting the unproven entries.
            if (passes == 2)
                jeu.VgMode = passe == 1 ? Mode::Jeu : Mode::SecondePasse;
            lirePasse(ctx, e, passe);
            // The first pass of a full two-pass evaluation depends only on
            // what the cells show in play and on which cells are empty.
            const bool memorisable = ctx.memoire && passes == 2 && passe == 1 && !VpSuite;
            if (memorisable) {
                if (const MemoirePasse1::Passe *p = passeGardee(ctx)) {
                    ++ctx.memoire->reprises;
                    if (!e.nonProuve) {
                        reprendre(ctx, *p);
                        break;
                    }
                    // The second pass sets every field of every cell again
                    // before reading it, except the sure symbols.
                    reprendreSures(ctx, *p);
                    e.revoir3 = e.tenue == Contexte::Boucle::SecondePasse;
                    continue;
                }
            }
            if (visiterCases(ctx, e, passe, passes))
                break;
            // No empty cell has a deduced symbol now; only the unit checks
            // and the continuation passes below give one some, and none
            // takes one away before the grid check.
            if (!VpSuite)
                ctx.aRemplirPose = false;
            if (verifierUnitesEtMotifs(ctx))
                break;
            if (memorisable)
                garder(ctx);
            if (!e.nonProuve)
                break;
        }
        if (!VpSuite)
            resultat = conclure(ctx, e, passes);
    });
    return resultat;
}


qint16 grilleCheck(Contexte &ctx)
{
    qint16 resultat = 0;
    piege(ctx.jeu.dialogues, QStringLiteral("FRMSudoku.GrilleCheck"), [&] {
        // At most N² <= 28561 cells are counted: no 16-bit overflow.
        int remplies = 0;
        for (int i = 1; i <= ctx.nbCases; ++i) {
            ClsPos &c = ctx[i];
            if (c.Possible.vide()) {
                resultat = -1;
                return;
            }
            const EtatCase etat = c.Etat;
            const int pos = c.positionValeur();
            const int q = pos & ~(pos >> 31);   // 0 for the empty or unknown value
            const bool parmi = (pos >= 0) & c.Possible.contient(q);
            const bool sansSure = c.SolutionSure.isNull();
            const bool prouve = estProuvee(etat);
            const bool nonProuve = etat == EtatCase::NonProuvee;
            const bool fausse = etat == EtatCase::Fausse;
            // Most cells keep their state: a proven or given one, an
            // unproven entry among the candidates and without a sure symbol,
            // a wrong one that is still no candidate.  They are counted
            // without a branch on their state; the others take the full test.
            if (!((nonProuve & !(parmi & sansSure)) | (fausse & parmi))) {
                remplies += (prouve & (pos != -1)) | (nonProuve & parmi & sansSure);
                continue;
            }
            if (fausse)
                c.Etat = EtatCase::NonProuvee;
            if (c.Etat == EtatCase::NonProuvee) {
                if (!parmi)
                    c.Etat = EtatCase::Fausse;
                else if (sansSure)
                    ++remplies;
                else if (ctx.symboles.position(c.SolutionSure) == pos) {
                    c.Etat = EtatCase::VideOuProuvee;
                    ++remplies;
                } else
                    c.Etat = EtatCase::Fausse;
            }
            if (c.Etat != etat) {
                resultat = evaluer(ctx, 2, false);
                return;
            }
        }
        resultat = resultatControle(ctx, remplies);
    });
    return resultat;
}

} // namespace moteur

qint16 Evaluation(EtatJeu &jeu, Grille &grille, qint16 VpPasses, bool VpSuite)
{
    return Evaluation(jeu, grille, VpPasses, VpSuite, nullptr);
}

qint16 Evaluation(EtatJeu &jeu, Grille &grille, qint16 VpPasses, bool VpSuite, MemoirePasse1 *memoire)
{
    AtelierMoteur atelier;
    return Evaluation(jeu, grille, VpPasses, VpSuite, atelier, memoire);
}

qint16 Evaluation(EtatJeu &jeu, Grille &grille, qint16 VpPasses, bool VpSuite, AtelierMoteur &atelier,
                  MemoirePasse1 *memoire)
{
    qint16 resultat = 0;
    piege(jeu.dialogues, QStringLiteral("FRMSudoku.Evaluation"), [&] {
        moteur::Contexte ctx(jeu, grille, atelier);
        ctx.montreNeuf = true;
        ctx.memoire = memoire;
        resultat = moteur::evaluer(ctx, VpPasses, VpSuite);
    });
    return resultat;
}
