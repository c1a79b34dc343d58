// The unit check on one box, row or column: hidden singles, locked
// candidates, hidden subsets and naked subsets, in that order.  Each step is
// written once over the view of the unit (VueUnite.h), whose type is the
// representation of its sets; testSerie chooses it.
//
// The texts are written in place in the Contexte's scratch (ctx.texteSerie)
// and handed to Explique as views: at most one text lives there at a time,
// and Explique copies it into the cell.
#include "common/Erreur.h"
#include "engine/Contexte.h"
#include "engine/Representation.h"
#include "engine/UniteGenerale.h"
#include "engine/UniteMot64.h"
#include "engine/UniteVoies16.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace moteur {

namespace {

// The plain view for a recorder (Enregistreur.h): the check on it tells
// every deduction.  The check on the other views has no word of it.
class UniteGeneraleNotee : public UniteGenerale
{
public:
    using UniteGenerale::UniteGenerale;
};
template <typename Vue>
inline constexpr bool notee = std::is_same_v<Vue, UniteGeneraleNotee>;

// What the recorder is told.
void noterSingleton(Contexte &ctx, int index, int position, qint32 code)
{
    Deduction d;
    d.technique = TechniqueIndice::SingletonCache;
    d.unite = {code, ctx.geo.numero(index, code)};
    d.symboles = Candidats::seul(position);
    d.cases = {static_cast<qint16>(index)};
    ctx.enregistreur->avant(d);
}
void noterInteraction(Contexte &ctx, qint32 codeTeste, qint16 numeroTeste, qint32 code, qint16 numero,
                      int position, const int *places, int nbPlaces)
{
    Deduction d;
    d.technique = TechniqueIndice::Interaction;
    d.unite = {codeTeste, numeroTeste};
    d.autre = {code, numero};
    d.symboles = Candidats::seul(position);
    d.cases.assign(places, places + nbPlaces);
    ctx.enregistreur->avant(d);
}
// A subset of the unit (code, numero): its cells of ranks `rangs`, its symbols.
void noterSousEnsemble(Contexte &ctx, TechniqueIndice technique, qint32 code, qint16 numero, const Candidats &rangs,
                       const Candidats &symboles)
{
    Deduction d;
    d.technique = technique;
    d.unite = {code, numero};
    d.symboles = symboles;
    const qint16 *unite = ctx.geo.unite(code, numero);
    rangs.pourChaque([&](int k) { d.cases.push_back(unite[k]); });
    ctx.enregistreur->avant(d);
}

constexpr char16_t Le[] = u"Le ";
constexpr char16_t LaSequence[] = u"La séquence ";
constexpr char16_t SeTrouve[] = u" se trouve dans les cases ";
constexpr char16_t Virgule[] = u", ";
constexpr char16_t Exclut[] = u", ce qui exclut de cette case les éléments ";

template <std::size_t N>
constexpr qsizetype longueur(const char16_t (&)[N])
{
    return N - 1;
}

// The room a number, a unit's name and one of a list of cases take at most.
constexpr qsizetype PlaceNombre = 11;
constexpr qsizetype PlaceUnite = 15 + PlaceNombre;
constexpr qsizetype PlaceCase = longueur(Virgule) + PlaceNombre;

// The scratch text from `debut` on, with room for `place` characters.
char16_t *tampon(Contexte &ctx, qsizetype debut, qsizetype place)
{
    std::vector<char16_t> &t = ctx.texteSerie;
    const std::size_t fin = static_cast<std::size_t>(debut + place);
    if (t.size() < fin)
        t.resize(std::max(fin, 2 * t.size()));
    return t.data() + debut;
}

QStringView vue(const Contexte &ctx, const char16_t *fin)
{
    return QStringView(ctx.texteSerie.data(), fin);
}

// A scratch text written only when a deduction is first recorded with it.
template <typename Ecrire>
class TexteTampon
{
public:
    TexteTampon(Contexte &ctx, Ecrire ecrire) : m_ctx(ctx), m_ecrire(std::move(ecrire)) {}
    QStringView operator()()
    {
        if (m_longueur < 0)
            m_longueur = m_ecrire() - m_ctx.texteSerie.data();
        return QStringView(m_ctx.texteSerie.data(), m_longueur);
    }
    qsizetype longueur() { return operator()().size(); }

private:
    Contexte &m_ctx;
    Ecrire m_ecrire;
    qsizetype m_longueur = -1;
};

// "Le <symbole><unité> se trouve dans les cases <places>", the places given
// by `ecrirePlaces`.
template <typename Places>
char16_t *ecrireInference(Contexte &ctx, int position, const NomUnite &uniteTestee, int nbPlaces, Places ecrirePlaces)
{
    const qsizetype unite = uniteTestee.texte ? uniteTestee.texte->size() : PlaceUnite;
    char16_t *p = tampon(ctx, 0, longueur(Le) + 1 + unite + longueur(SeTrouve) + nbPlaces * PlaceCase);
    p = ecrire(p, Le);
    *p++ = ctx.symboles.symbole(position).unicode();
    if (uniteTestee.texte) {
        std::memcpy(p, uniteTestee.texte->constData(), static_cast<std::size_t>(unite) * sizeof(char16_t));
        p += unite;
    } else
        p = ecrireUnite(p, uniteTestee.code, uniteTestee.numero);
    p = ecrire(p, SeTrouve);
    return ecrirePlaces(p);
}

// "La séquence <symboles><unité> se trouve dans les cases <cases>", the cases
// being the Index of the cells of ranks `rangs` in the unit.
template <typename Ensemble, typename Rangs>
char16_t *ecrireSequence(Contexte &ctx, qint32 code, qint16 numero, const qint16 *unite, const Ensemble &symboles,
                         const Rangs &rangs)
{
    const qsizetype n = ctx.n;
    char16_t *p = tampon(ctx, 0, longueur(LaSequence) + 2 * n + PlaceUnite + longueur(SeTrouve) + n * PlaceCase);
    p = ecrire(p, LaSequence);
    p = ecrireTirets(p, ctx.symboles, symboles);
    p = ecrireUnite(p, code, numero);
    p = ecrire(p, SeTrouve);
    bool premier = true;
    const auto uneCase = [&](int k) {
        if (!premier)
            p = ecrire(p, Virgule);
        premier = false;
        p = ecrireNombre(p, ctx[unite[k]].Index);
    };
    pourChaque(rangs, uneCase);
    return p;
}

// The hidden subset's text for one of its cells: the sequence's text (the
// scratch text up to `debut`) and the symbols the cell lost.
template <typename Ensemble>
QStringView texteExclusion(Contexte &ctx, qsizetype debut, const Ensemble &retires)
{
    char16_t *p = tampon(ctx, debut, longueur(Exclut) + 2 * static_cast<qsizetype>(ctx.n));
    p = ecrire(p, Exclut);
    p = ecrireTirets(p, ctx.symboles, retires);
    return vue(ctx, p);
}

void seuleSolution(Contexte &ctx, ClsPos &cellule, int position, qint32 code)
{
    const QChar s = ctx.symboles.symbole(position);
    ctx.aRemplirPose |= cellule.positionValeur() == -1;
    if (!ctx.versSure())
        cellule.SolutionPoss = s;
    else if (cellule.SolutionSure != s) {
        cellule.SolutionSure = s;
        ctx.marquer(cellule.Index);
    }
    static constexpr QStringView textes[3] = {u"Seule solution possible  en colonne", u"Seule solution possible  en ligne",
                                              u"Seule solution possible  dans le carré"};
    expliquer(ctx, cellule, textes[code], true);
}

// The cells of ranks `perdent` in the unit (code, numero) lose the symbol,
// with the text "Le <symbole><unité testée> se trouve dans les cases
// <places>".
template <typename E>
bool retirerConfine(Contexte &ctx, qint32 code, qint16 numero, int position, const E &perdent, const int *places,
                    int nbPlaces, const NomUnite &uniteTestee)
{
    bool change = false;
    piege(ctx.jeu.dialogues, QStringLiteral("FRMSudoku.Inference"), [&] {
        TexteTampon texte(ctx, [&] {
            return ecrireInference(ctx, position, uniteTestee, nbPlaces, [&](char16_t *p) {
                for (int k = 0; k < nbPlaces; ++k) {
                    if (k > 0)
                        p = ecrire(p, Virgule);
                    p = ecrireNombre(p, places[k]);
                }
                return p;
            });
        });
        const qint16 *unite = ctx.geo.unite(code, numero);
        pourChaque(perdent, [&](int k) {
            ClsPos &c = ctx[unite[k]];
            c.Possible.retirer(position);
            ctx.marquer(c.Index);
            change = true;
            // Explique takes nothing more in such a cell: the text is not built for it.
            if (!c.explicationsSeule())
                expliquer(ctx, c, texte());
        });
    });
    return change;
}

} // namespace

bool inference(Contexte &ctx, qint32 code, qint16 numero, int position, const int *places, int nbPlaces,
               const NomUnite &uniteTestee)
{
    const qint16 *unite = ctx.geo.unite(code, numero);
    Candidats perdent;
    for (int k = 0; k < ctx.n; ++k) {
        const int i = unite[k];
        if (ctx[i].Possible.contient(position) && std::find(places, places + nbPlaces, i) == places + nbPlaces)
            perdent.ajouter(k);
    }
    return !perdent.vide() && retirerConfine(ctx, code, numero, position, perdent, places, nbPlaces, uniteTestee);
}

namespace {

// Step 1 for one symbol whose places (two or more) all lie in one unit of
// the type `autre`: the symbol leaves the rest of that unit.
template <typename Vue>
bool confiner(Vue &v, int position, const typename Vue::Ensemble &l, qint32 autre)
{
    const Geometrie &geo = v.ctx.geo;
    const qint16 numero = geo.numero(v.unite[premier(l)], autre);
    const qint16 *unite = geo.unite(autre, numero);
    // The cells of that unit that have the symbol, but the places: mostly none.
    auto perdent = v.rangsAvec(unite, position);
    pourChaque(l, [&](int r) { perdent = sans(perdent, geo.rang(v.unite[r], autre)); });
    if (vide(perdent))
        return false;
    int places[Candidats::Capacite];
    int nb = 0;
    pourChaque(l, [&](int k) { places[nb++] = v.unite[k]; });
    if constexpr (notee<Vue>)
        noterInteraction(v.ctx, v.code, v.numero, autre, numero, position, places, nb);
    const bool change = retirerConfine(v.ctx, autre, numero, position, perdent, places, nb, NomUnite{v.code, v.numero});
    if constexpr (notee<Vue>)
        v.ctx.enregistreur->apres();
    return change;
}

// Step 1: hidden singles and locked candidates, symbol by symbol in the
// order of the symbols.  Neither changes the places of another symbol, so
// the view's places hold for the whole step.  Returns the symbols of two
// places or more.
template <typename Vue>
typename Vue::Ensemble singletonsEtConfinements(Vue &v, bool &change, bool confinements)
{
    const Classement c = v.classer();
    const auto actifs = confinements ? reunion(reunion(c.seules, c.confines[0]), reunion(c.confines[1], c.confines[2]))
                                     : c.seules;
    pourChaque(actifs, [&](int s) {
        const auto l = v.place(s);
        if (contient(c.seules, s)) {
            if constexpr (notee<Vue>)
                noterSingleton(v.ctx, v.unite[premier(l)], s, v.code);
            seuleSolution(v.ctx, v.cellule(premier(l)), s, v.code);
            if constexpr (notee<Vue>)
                v.ctx.enregistreur->apres();
            return;
        }
        const qint32 autre = contient(c.confines[Unite::Colonne], s) ? Unite::Colonne
                             : contient(c.confines[Unite::Ligne], s) ? Unite::Ligne
                                                                      : Unite::Carre;
        change |= confiner(v, s, l, autre);
    });
    return c.avecListe;
}

// A hidden subset: the symbols of `sequence` have between them exactly the
// places `l`, as many as they are; those cells keep only them.
template <typename Vue>
void cacher(Vue &v, const typename Vue::Ensemble &l, const typename Vue::Ensemble &sequence, bool &change)
{
    using E = typename Vue::Ensemble;
    Contexte &ctx = v.ctx;
    TexteTampon texte(ctx, [&] { return ecrireSequence(ctx, v.code, v.numero, v.unite, sequence, l); });
    if constexpr (notee<Vue>)
        noterSousEnsemble(ctx, TechniqueIndice::SousEnsembleCache, v.code, v.numero, l, sequence);
    pourChaque(l, [&](int r) {
        ClsPos &c = v.cellule(r);
        const E possible = lire<E>(c.Possible);
        if (possible == sequence && !c.PossibleDeLaValeur)
            return;
        const E retires = sauf(possible, sequence);
        fixer(c.Possible, sequence);
        c.PossibleDeLaValeur = false;
        ctx.marquer(c.Index);
        change = true;
        if (!c.explicationsSeule())
            expliquer(ctx, c, texteExclusion(ctx, texte.longueur(), retires));
    });
    if constexpr (notee<Vue>)
        ctx.enregistreur->apres();
}

// Step 2: hidden subsets.  A subset is started by a symbol of two places or
// more and made of it and the later symbols with the same places, when they
// are as many as the places.  The later symbols of a sequence no longer
// than its places are passed over: each would find a shorter one.
template <typename Vue>
bool sousEnsemblesCaches(Vue &v, const typename Vue::Ensemble &avecListe)
{
    bool change = false;
    auto restants = avecListe;
    pourChaque(v.debutsCaches(avecListe), [&](int k) {
        if (!contient(restants, k))
            return;
        const auto l = v.place(k);
        const auto sequence = v.memesPlaces(l, depuis(restants, k));
        const int nbSymboles = compte(sequence);
        const int nbPlaces = compte(l);
        if (nbSymboles <= nbPlaces)
            restants = sauf(restants, apres(sequence, k));
        if (nbSymboles == nbPlaces)
            cacher(v, l, sequence, change);
    });
    return change;
}

// Step 3: naked subsets.  The cell of rank k and the later cells with the
// same candidates P, when they are as many as the symbols of P, take those
// symbols from every other cell of the unit.  A cell that loses candidates
// can make new equal sets: the ranks to visit are then asked for again.
template <typename Vue>
bool sousEnsemblesNus(Vue &v)
{
    using E = typename Vue::Ensemble;
    bool change = false;
    Contexte &ctx = v.ctx;
    E aVisiter = v.debutsNus();
    E restants = v.plusieurs;
    for (E suivants = inter(restants, aVisiter); !vide(suivants); suivants = inter(restants, aVisiter)) {
        const int k = premier(suivants);
        restants = apres(restants, k);
        const E P = v.possible(k);
        const E egales = v.memesCandidats(P);
        if (compte(P) < 2 || compte(apres(egales, k)) + 1 != compte(P))
            continue;
        const E subset = avec(apres(egales, k), k);
        TexteTampon texte(ctx, [&] { return ecrireSequence(ctx, v.code, v.numero, v.unite, P, subset); });
        const E perdent = sauf(v.partageant(P), egales);
        if constexpr (notee<Vue>)
            if (!vide(perdent))
                noterSousEnsemble(ctx, TechniqueIndice::SousEnsembleNu, v.code, v.numero, subset, P);
        pourChaque(perdent, [&](int m) {
            const E reste = sauf(v.possible(m), P);
            ClsPos &c = v.cellule(m);
            v.garder(m, reste);
            fixer(c.Possible, reste);
            ctx.marquer(c.Index);
            change = true;
            if (!c.explicationsSeule())
                expliquer(ctx, c, texte());
        });
        if constexpr (notee<Vue>)
            if (!vide(perdent))
                ctx.enregistreur->apres();
        if (!vide(perdent))
            aVisiter = v.debutsNus();
    }
    return change;
}

// The whole check on one view.  Steps 1 and 2 change cells that the view
// has read: step 3 reads them again.  One function for each representation,
// with registers of its own.
template <typename Vue>
[[gnu::noinline]] bool verifier(Contexte &ctx, qint32 code, qint16 numero)
{
    Vue v(ctx, code, numero);
    bool change = false;
    // Restricted to the singles, the check places the hidden singles alone.
    const bool toutes = ctx.jeu.techniques != TechniquesPermises::Singletons;
    const auto avecListe = singletonsEtConfinements(v, change, toutes);
    if (!toutes)
        return change;
    change |= sousEnsemblesCaches(v, avecListe);
    if (change)
        v.relire();
    change |= sousEnsemblesNus(v);
    return change;
}

} // namespace

bool testSerie(Contexte &ctx, qint32 code, qint16 numero)
{
    bool change = false;
    piege(ctx.jeu.dialogues, QStringLiteral("FRMSudoku.TestSerie"), [&] {
        ctx.uniteChangee[static_cast<std::size_t>(code * ctx.n + numero - 1)] = 0;
        switch (representationPour(ctx.n, ctx.representation)) {
#if SUDOKU_SSE2
        case Representation::Voies16:
            change = verifier<UniteVoies16>(ctx, code, numero);
            break;
#endif
        case Representation::Mot64:
            change = verifier<UniteMot64>(ctx, code, numero);
            break;
        default:
            change = ctx.enregistreur ? verifier<UniteGeneraleNotee>(ctx, code, numero)
                                      : verifier<UniteGenerale>(ctx, code, numero);
        }
    });
    return change;
}

} // namespace moteur
