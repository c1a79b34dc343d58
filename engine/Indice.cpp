// The next step for a player (Indice.h).  The board is copied, every value
// shown becoming a given; the evaluation pass's own procedures compute the
// candidates, and the unit check and the patterns run on them with a
// recorder (Enregistreur.h) that notes each deduction with what it removed
// and puts the cells back at once.  Every deduction is thus found on the
// candidates of the board as it stands, each on its own, and the step is
// chosen among them.
#include "engine/Indice.h"
#include "common/Erreur.h"
#include "engine/Contexte.h"
#include "model/Plateau.h"

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace moteur;

// A deduction found, and what it removed from the candidates it was found on.
struct Trouvee
{
    // What the engine announced through avant(): technique, units, cells and symbols, copied
    // before the cells changed.
    Deduction deduction;
    // One entry for each cell that lost candidates, in ascending Index order because apres() scans
    // the board that way; the functions that name cells rely on this order to group them by row.
    std::vector<RetraitIndice> retraits;
};

// Notes the deductions and puts the cells back as they were when it was
// made (or told to look again).
class Recueil : public Enregistreur
{
public:
    // The snapshot is taken at construction, so a recorder must be created after the candidates it
    // is to work on are in place. singletonApres() depends on this: its removals are already
    // applied when singletonCache() builds a recorder, and are therefore part of what gets put
    // back.
    explicit Recueil(Contexte &ctx) : m_ctx(ctx) { photographier(); }

    // The cells as they are now are those to put back.
    void photographier()
    {
        // Cells are numbered from 1, so slot 0 exists but stays unused and an Index can be used
        // directly as a subscript.
        m_etats.resize(static_cast<std::size_t>(m_ctx.nbCases) + 1);
        for (int i = 1; i <= m_ctx.nbCases; ++i) {
            const ClsPos &c = m_ctx[i];
            m_etats[static_cast<std::size_t>(i)] = {c.Possible, c.PossibleDeLaValeur, c.SolutionSure, c.SolutionPoss};
        }
    }

    // Only remembers the deduction. What it removes is not known yet: apres() finds that by
    // comparing the cells with the snapshot, so the two calls must come in pairs, avant() first.
    void avant(const Deduction &deduction) override { m_enCours = deduction; }
    void apres() override
    {
        // Compares every cell with the snapshot to learn what the deduction removed, then restores
        // the cell. Because of the restoration, the next deduction in the same run starts from the
        // same candidates and does not build on this one. For example, a cell that had 2, 5 and 8
        // and now has 5 gives the removal of 2 and 8, and gets all three back.
        Trouvee t{m_enCours, {}};
        for (int i = 1; i <= m_ctx.nbCases; ++i) {
            ClsPos &c = m_ctx[i];
            const Etat &e = m_etats[static_cast<std::size_t>(i)];
            if (c.Possible != e.possible) {
                const Candidats retires = e.possible.sauf(c.Possible);
                // A candidate set can differ without having lost anything; the cell is then
                // restored all the same, but no removal is noted for it.
                if (!retires.vide())
                    t.retraits.push_back({static_cast<qint16>(i), retires});
                c.Possible = e.possible;
            }
            // These are restored in every cell, even where the candidates did not change: a
            // deduction may have set a symbol without touching them, and a leftover would
            // influence the checks that follow.
            c.PossibleDeLaValeur = e.deLaValeur;
            c.SolutionSure = e.sure;
            c.SolutionPoss = e.poss;
            c.viderExplications();
        }
        // A deduction that removes nothing is no help to the player and is dropped. A hidden
        // single is the exception: its value lies in the cell it fills, so it is kept even with no
        // removals.
        if (!t.retraits.empty() || t.deduction.technique == TechniqueIndice::SingletonCache)
            trouvees.push_back(std::move(t));
    }

    // In the order the engine reported them; singletonCache() takes the first, and the stable sort
    // in chercher() keeps this order among equals.
    std::vector<Trouvee> trouvees;

private:
    struct Etat
    {
        Candidats possible;
        bool deLaValeur = false;
        QChar sure;
        QChar poss;
    };
    Contexte &m_ctx;
    std::vector<Etat> m_etats;
    Deduction m_enCours;
};

// The order of simplicity of a deduction (Indice.h), for a stable sort.
int rang(const Trouvee &t)
{
    // Subsets interleave by size: a naked pair ranks 4, a hidden pair 5, a naked triple 6, a
    // hidden triple 7. With at most 64 symbols a subset cannot rank above 129, so the patterns,
    // which start from 1000, come after all of them; a pattern on two base units ranks 1002.
    const Deduction &d = t.deduction;
    switch (d.technique) {
    case TechniqueIndice::SingletonNu:
    case TechniqueIndice::SingletonCache:
        return 0;
    case TechniqueIndice::Interaction:
        return 1;
    case TechniqueIndice::SousEnsembleNu:
        return 2 * d.symboles.compte();
    case TechniqueIndice::SousEnsembleCache:
        return 2 * d.symboles.compte() + 1;
    case TechniqueIndice::Motif:
        return 1000 + static_cast<int>(d.bases.size());
    }
    return 0;
}

// The unit checks on every unit, in the order of the evaluation pass; the
// deductions go to the recorder listening.
void verifierToutes(Contexte &ctx)
{
    // For each number the box, the row and the column are checked in turn: box 1, row 1, column 1,
    // box 2 and so on. unitesParBoites() uses another order, all the boxes first.
    for (int j = 1; j <= ctx.n; ++j)
        for (const qint32 code : {Unite::Carre, Unite::Ligne, Unite::Colonne})
            testSerie(ctx, code, static_cast<qint16>(j));
}

// The first hidden single of the units `unites`, tried in that order.
std::optional<Trouvee> singletonCache(Contexte &ctx, const std::vector<UniteIndice> &unites)
{
    // The permitted techniques belong to the game state that the context refers to, so they are
    // saved here and put back below. Limiting them to singles is what lets the caller take the
    // first deduction recorded as a hidden single.
    const TechniquesPermises avant = ctx.jeu.techniques;
    ctx.jeu.techniques = TechniquesPermises::Singletons;
    Recueil recueil(ctx);
    ctx.enregistreur = &recueil;
    for (const UniteIndice &u : unites) {
        testSerie(ctx, u.code, u.numero);
        // Stopping at the first unit that gives something makes the order of the list the order of
        // preference.
        if (!recueil.trouvees.empty())
            break;
    }
    // The recorder is a local object: the context must let go of it before this function returns,
    // or the next check would call a destroyed object.
    ctx.enregistreur = nullptr;
    ctx.jeu.techniques = avant;
    if (recueil.trouvees.empty())
        return std::nullopt;
    return recueil.trouvees.front();
}

// Boxes, then rows, then columns (Indice.h says why).
std::vector<UniteIndice> unitesParBoites(int n)
{
    std::vector<UniteIndice> u;
    for (const qint32 code : {Unite::Carre, Unite::Ligne, Unite::Colonne})
        for (int j = 1; j <= n; ++j)
            u.push_back({code, static_cast<qint16>(j)});
    return u;
}

// The first empty cell of the cells `cases` with one candidate, 0 if none.
qint16 singletonNu(const Contexte &ctx, const std::vector<qint16> &cases)
{
    // A filled cell is skipped whatever its candidates are, since only an empty one can be a step.
    // The result is first in the order of the list, so callers that want the lowest Index pass the
    // cells sorted.
    for (const qint16 i : cases)
        if (ctx.montre[static_cast<std::size_t>(i)] == RienMontre && ctx[i].Possible.unSeul())
            return i;
    return 0;
}

// --- Texts ---------------------------------------------------------------

// « a », « a et b », « a, b et c »
QString enumerer(const QStringList &l)
{
    // Nothing gives an empty text and a single item is returned as it is; the line below needs at
    // least two items to have something before the « et ».
    if (l.size() <= 1)
        return l.join(QString());
    return l.mid(0, l.size() - 1).join(u", "_s) + u" et "_s + l.last();
}

QString le(const Symboles &symboles, int position)
{
    return u"le "_s + symboles.symbole(position);
}

// « le 3 et le 8 »
QString lesSymboles(const Symboles &symboles, const Candidats &c)
{
    QStringList l;
    c.pourChaque([&](int p) { l << le(symboles, p); });
    return enumerer(l);
}

// « 3 et 8 »
QString symbolesSeuls(const Symboles &symboles, const Candidats &c)
{
    QStringList l;
    c.pourChaque([&](int p) { l << QString(symboles.symbole(p)); });
    return enumerer(l);
}

// Cells in Index order, grouped by row: « ligne 4, colonnes 8 et 9 ; ligne
// 5, colonne 9 », or « lignes 5 et 6, colonne 7 » when they share a column.
QString nomsCases(const EtatJeu &jeu, const std::vector<qint16> &cases)
{
    const Geometrie &geo = *jeu.symboles.geometrie();
    if (cases.size() <= 1)
        return cases.empty() ? QString() : nomCase(jeu, cases.front());
    const auto ligne = [&](qint16 i) { return geo.numero(i, Unite::Ligne); };
    const auto colonne = [&](qint16 i) { return geo.numero(i, Unite::Colonne); };
    // When the column is shared, naming it once is shorter than repeating it for each row, so this
    // form is tried before the grouping by row.
    const bool memeColonne = std::all_of(cases.begin(), cases.end(),
                                         [&](qint16 i) { return colonne(i) == colonne(cases.front()); });
    if (memeColonne) {
        QStringList lignes;
        for (const qint16 i : cases)
            lignes << QString::number(ligne(i));
        return u"lignes %1, colonne %2"_s.arg(enumerer(lignes)).arg(colonne(cases.front()));
    }
    QStringList groupes;
    // Each turn takes the run of consecutive cells that share a row, then jumps to its end. The
    // inner loop accepts cell k itself, so the outer one moves forward each time. Cells out of
    // Index order would make the same row appear in several groups.
    for (std::size_t k = 0; k < cases.size();) {
        QStringList colonnes;
        std::size_t fin = k;
        for (; fin < cases.size() && ligne(cases[fin]) == ligne(cases[k]); ++fin)
            colonnes << QString::number(colonne(cases[fin]));
        groupes << u"ligne %1, %2 %3"_s.arg(QString::number(ligne(cases[k])),
                                            colonnes.size() > 1 ? u"colonnes"_s : u"colonne"_s, enumerer(colonnes));
        k = fin;
    }
    return groupes.join(u" ; "_s);
}

// « ligne 8, colonne 3 perd le 2 ; ligne 9, colonne 3 perd le 2 et le 6 »
QString texteRetraits(const EtatJeu &jeu, const std::vector<RetraitIndice> &retraits)
{
    QStringList l;
    for (const RetraitIndice &r : retraits)
        l << nomCase(jeu, r.index) + u" perd "_s + lesSymboles(jeu.symboles, r.symboles);
    return l.join(u" ; "_s);
}

// The cells of the removals.
std::vector<qint16> casesRetraits(const std::vector<RetraitIndice> &retraits)
{
    std::vector<qint16> c;
    for (const RetraitIndice &r : retraits)
        c.push_back(r.index);
    return c;
}

const QString &nomType(qint32 code, bool pluriel)
{
    // Indexed by plural, then by unit code: column 0, row 1, box 2. The order of the words must
    // follow the values of those codes, and the code is not checked here; nomUnite() checks it
    // before calling.
    static const QString t[2][3] = {{u"colonne"_s, u"ligne"_s, u"boîte"_s},
                                    {u"colonnes"_s, u"lignes"_s, u"boîtes"_s}};
    return t[pluriel][code];
}

// « la ligne 5 »
QString laUnite(const UniteIndice &u)
{
    return u"la "_s + nomUnite(u);
}

// « les lignes 2 et 6 »
QString lesUnites(qint32 code, const std::vector<qint16> &numeros)
{
    QStringList l;
    for (const qint16 u : numeros)
        l << QString::number(u);
    return u"les "_s + nomType(code, numeros.size() > 1) + u' ' + enumerer(l);
}

// « deux cases », « 5 cases »
QString nombre(int n)
{
    static const QString mots[] = {u"zéro"_s, u"une"_s, u"deux"_s, u"trois"_s, u"quatre"_s};
    // The words cover 0 to 4, so 3 gives « trois » and 5 gives « 5 ». The argument is a count and
    // must not be negative, as it is used as a subscript.
    return n < 5 ? mots[n] : QString::number(n);
}

// The units of a cell that the candidates of a naked single come from,
// its box first.
std::vector<UniteIndice> unitesDeLaCase(const Geometrie &geo, qint16 index)
{
    // The order matters beyond the display: indiceSingletonNu() takes the first entry for the
    // title of the step, so a naked single is announced by its box.
    return {{Unite::Carre, geo.numero(index, Unite::Carre)},
            {Unite::Ligne, geo.numero(index, Unite::Ligne)},
            {Unite::Colonne, geo.numero(index, Unite::Colonne)}};
}

// Why the other cells of a hidden single's unit cannot take the symbol.
QString autresUnites(qint32 code)
{
    switch (code) {
    case Unite::Ligne:
        return u"sa colonne ou sa boîte"_s;
    case Unite::Colonne:
        return u"sa ligne ou sa boîte"_s;
    default:
        return u"sa ligne ou sa colonne"_s;
    }
}

QString texteSingletonNu(const EtatJeu &jeu, qint16 index, int symbole, bool exclusions)
{
    const QString s = le(jeu.symboles, symbole);
    // The last clause is added when candidates of the cell were removed by earlier steps: the
    // values on the board alone would then not justify the sentence. All the texts go into a
    // single arg() call, so a symbol that happens to look like a place marker is not replaced
    // again.
    return u"La case %1 ne peut recevoir que %2 : chacun des autres symboles figure déjà dans sa ligne, sa colonne "
           u"ou sa boîte%3. On y place donc %2."_s.arg(nomCase(jeu, index), s,
                                                       exclusions ? u", ou en a été exclu"_s : QString());
}

QString texteSingletonCache(const EtatJeu &jeu, const UniteIndice &u, qint16 index, int symbole, bool exclusions)
{
    const QString s = le(jeu.symboles, symbole);
    // The added clause covers the cells from which the symbol was removed by an earlier step,
    // where no value in view explains its absence.
    return u"Dans %1, %2 ne peut aller qu'en %3 : chacune des autres cases libres de %4 a déjà un %5 dans %6%7. "
           u"On y place donc %2."_s.arg(laUnite(u), s, nomCase(jeu, index), u"la "_s + nomType(u.code, false),
                                       QString(jeu.symboles.symbole(symbole)), autresUnites(u.code),
                                       exclusions ? u", ou en a été exclue"_s : QString());
}

// What the step removes, as the first part of its sentence.
QString texteRetrait(const EtatJeu &jeu, const Trouvee &t)
{
    const Deduction &d = t.deduction;
    const Symboles &symboles = jeu.symboles;
    // Names both cells and symbols, as subsets can remove different symbols from different cells.
    // The interaction and the pattern concern one symbol, so their texts list only the cells.
    const QString retraits = texteRetraits(jeu, t.retraits);
    switch (d.technique) {
    case TechniqueIndice::Interaction: {
        const int s = d.symboles.premier();
        return u"Dans %1, les seules places %2 (%3) sont toutes dans %4 : %5 de %4 se trouve donc dans %1, ce qui "
               u"l'exclut des autres cases de %4 (%6)."_s
            .arg(laUnite(d.unite), u"du "_s + symboles.symbole(s), nomsCases(jeu, d.cases), laUnite(d.autre),
                 le(symboles, s), nomsCases(jeu, casesRetraits(t.retraits)));
    }
    case TechniqueIndice::SousEnsembleNu: {
        const int n = d.symboles.compte();
        return u"Dans %1, %2 cases (%3) n'ont que les candidats %4 : ces %2 symboles leur reviennent, ce qui les "
               u"exclut des autres cases de %5 : %6."_s
            .arg(laUnite(d.unite), nombre(n), nomsCases(jeu, d.cases), symbolesSeuls(symboles, d.symboles),
                 u"la "_s + nomType(d.unite.code, false), retraits);
    }
    case TechniqueIndice::SousEnsembleCache: {
        const int n = d.symboles.compte();
        return u"Dans %1, les symboles %2 ne peuvent aller que dans %3 cases (%4) : ces %3 cases leur reviennent, ce "
               u"qui en exclut tout autre candidat : %5."_s
            .arg(laUnite(d.unite), symbolesSeuls(symboles, d.symboles), nombre(n), nomsCases(jeu, d.cases),
                 retraits);
    }
    case TechniqueIndice::Motif: {
        // A pattern follows one symbol: its places in the base units all lie in as many cover
        // units. The sentence therefore goes from the bases to the cover, then to the cells of the
        // cover units that lose the symbol.
        const int s = d.symboles.premier();
        const QString couvertes = lesUnites(d.autre.code, d.couvertes);
        return u"Dans %1, %2 ne peut aller que dans %3 (%4) : chacune de ces %5 reçoit donc son %6 dans l'une de "
               u"ces %7, ce qui l'exclut des autres cases %8 (%9)."_s
            .arg(lesUnites(d.unite.code, d.bases), le(symboles, s), couvertes, nomsCases(jeu, d.cases),
                 nomType(d.autre.code, true), QString(symboles.symbole(s)), nomType(d.unite.code, true),
                 u"de ces "_s + nomType(d.autre.code, true), nomsCases(jeu, casesRetraits(t.retraits)));
    }
    // Singles have their own texts, written by texteSingletonNu() and texteSingletonCache().
    default:
        return {};
    }
}

// --- The step ------------------------------------------------------------

// What a cell would show in the copy, as the evaluation pass reads it.
bool libre(const Contexte &ctx, int index)
{
    return ctx.montre[static_cast<std::size_t>(index)] == RienMontre;
}

Indice aucune(const EtatJeu &jeu, const Contexte &ctx)
{
    Indice r;
    // The cell with the fewest candidates, two or more, the first in Index order.
    int meilleur = 0;
    for (int i = 1; i <= ctx.nbCases; ++i) {
        if (!libre(ctx, i))
            continue;
        const int nb = ctx[i].Possible.compte();
        // The strict comparison keeps the first cell among equals. chercher() has already returned
        // for an empty cell with no candidate or with one, so each empty cell left has two or
        // more, and finding none here means that the board is full.
        if (nb >= 2 && (meilleur == 0 || nb < ctx[meilleur].Possible.compte()))
            meilleur = i;
    }
    r.caseAEssayer = static_cast<qint16>(meilleur);
    if (meilleur == 0) {
        r.texte = u"La grille est remplie : il ne reste rien à déduire."_s;
        return r;
    }
    const Candidats &c = ctx[meilleur].Possible;
    // The candidates are named while a player can weigh them.
    QString choix = u"%1 candidats"_s.arg(c.compte());
    // Up to four candidates are listed, as in « 3, 5 ou 7 »; beyond that the count stands in for
    // them. At least two are present here, so there is something on both sides of the « ou ».
    if (c.compte() <= 4) {
        QStringList l;
        c.pourChaque([&](int p) { l << QString(jeu.symboles.symbole(p)); });
        choix = l.mid(0, l.size() - 1).join(u", "_s) + u" ou "_s + l.last();
    }
    r.texte = u"Aucune déduction n'est possible avec les techniques de l'assistant. Essayez une valeur dans une case "
              u"%1, par exemple en %2 (%3), ou laissez « Résoudre & supposer » finir la grille."_s
                  .arg(c.compte() == 2 ? u"à deux candidats"_s : u"à peu de candidats"_s,
                       nomCase(jeu, static_cast<qint16>(meilleur)), choix);
    return r;
}

// The values shown contradict each other: a symbol twice in a unit, or an
// empty cell without candidates.
std::optional<Indice> contradiction(const EtatJeu &jeu, const Contexte &ctx)
{
    // Duplicates are looked for before cells without candidates: a duplicate names the two values
    // in conflict, while an empty candidate set only says that one of several values is wrong.
    for (const qint32 code : {Unite::Carre, Unite::Ligne, Unite::Colonne}) {
        for (int u = 1; u <= ctx.n; ++u) {
            const qint16 *unite = ctx.geo.unite(code, u);
            // For each symbol position, the Index of the first cell of this unit that shows it, 0
            // while none has. If cell 1 and then cell 11 of a box show the same symbol, the entry
            // becomes 1 at the first, and the second finds it set and is reported.
            std::vector<qint16> premiere(static_cast<std::size_t>(ctx.n), 0);
            for (int k = 0; k < ctx.n; ++k) {
                const int p = ctx.montre[static_cast<std::size_t>(unite[k])];
                // A negative entry is not a symbol position and cannot be used as a subscript.
                if (p < 0)
                    continue;
                qint16 &vu = premiere[static_cast<std::size_t>(p)];
                if (vu == 0) {
                    vu = unite[k];
                    continue;
                }
                Indice r;
                // The later of the two cells in the unit is the one marked; the text names both,
                // since either may be the wrong one.
                r.contradiction = unite[k];
                r.texte = u"%1 figure deux fois dans %2 (%3) : l'une de ces valeurs est fausse."_s.arg(
                    u"Le "_s + jeu.symboles.symbole(p), laUnite({code, static_cast<qint16>(u)}),
                    nomsCases(jeu, {vu, unite[k]}));
                return r;
            }
        }
    }
    for (int i = 1; i <= ctx.nbCases; ++i) {
        // The candidates read here already lack those removed by earlier steps, so a cell emptied
        // by these is reported as well.
        if (libre(ctx, i) && ctx[i].Possible.vide()) {
            Indice r;
            r.contradiction = static_cast<qint16>(i);
            r.texte = u"La case %1 n'a plus aucun candidat : une des valeurs de sa ligne, de sa colonne ou de sa "
                      u"boîte est fausse."_s.arg(nomCase(jeu, static_cast<qint16>(i)));
            return r;
        }
    }
    return std::nullopt;
}

bool exclusDans(const std::vector<RetraitIndice> &dejaRetires, qint16 index, int symbole)
{
    // A negative symbol asks whether anything at all was removed from the cell, which is the
    // question for a naked single; a hidden single asks about its own symbol.
    for (const RetraitIndice &r : dejaRetires)
        if (r.index == index && (symbole < 0 || r.symboles.contient(symbole)))
            return true;
    return false;
}

Indice indiceSingletonNu(const EtatJeu &jeu, const Contexte &ctx, qint16 index,
                         const std::vector<RetraitIndice> &dejaRetires)
{
    Indice r;
    r.trouve = true;
    r.technique = TechniqueIndice::SingletonNu;
    r.unites = unitesDeLaCase(ctx.geo, index);
    r.cases = {index};
    // Read from the context, which must still hold the cell's one remaining candidate; that
    // candidate is the value to place.
    r.symbole = ctx[index].Possible.premier();
    r.symboles = Candidats::seul(r.symbole);
    r.caseFinale = index;
    r.finale = TechniqueIndice::SingletonNu;
    r.titre = nomTechnique(r.technique, 1) + u" dans "_s + laUnite(r.unites.front());
    r.texte = texteSingletonNu(jeu, index, r.symbole, exclusDans(dejaRetires, index, -1));
    return r;
}

Indice indiceSingletonCache(const EtatJeu &jeu, const Contexte &ctx, const Trouvee &t,
                            const std::vector<RetraitIndice> &dejaRetires)
{
    const Deduction &d = t.deduction;
    Indice r;
    r.trouve = true;
    r.technique = TechniqueIndice::SingletonCache;
    r.unites = {d.unite};
    r.cases = d.cases;
    r.symboles = d.symboles;
    r.symbole = d.symboles.premier();
    r.caseFinale = d.cases.front();
    r.finale = TechniqueIndice::SingletonCache;
    r.uniteFinale = d.unite;
    r.titre = nomTechnique(r.technique, 1) + u" dans "_s + laUnite(d.unite);
    // An earlier removal of this symbol from any cell of the unit may be what left a single place,
    // so the text has to mention exclusions. Removals of other symbols do not count.
    bool exclusions = false;
    const qint16 *unite = ctx.geo.unite(d.unite.code, d.unite.numero);
    for (int k = 0; k < ctx.n; ++k)
        exclusions |= exclusDans(dejaRetires, unite[k], r.symbole);
    r.texte = texteSingletonCache(jeu, d.unite, r.caseFinale, r.symbole, exclusions);
    return r;
}

Indice indiceRetrait(const EtatJeu &jeu, const Trouvee &t, const std::optional<Trouvee> &finale, qint16 nue,
                     const Contexte &ctx)
{
    const Deduction &d = t.deduction;
    Indice r;
    r.trouve = true;
    r.technique = d.technique;
    r.cases = d.cases;
    r.symboles = d.symboles;
    r.retraits = t.retraits;
    // For a pattern the base units are listed first and the cover units after them. nomTechnique()
    // depends on it, reading the kind of the bases from the first entry and that of the cover from
    // the last.
    if (d.technique == TechniqueIndice::Motif) {
        r.taille = static_cast<int>(d.bases.size());
        for (const qint16 u : d.bases)
            r.unites.push_back({d.unite.code, u});
        for (const qint16 u : d.couvertes)
            r.unites.push_back({d.autre.code, u});
        r.titre = nomTechnique(r.technique, r.taille, r.unites) + u" dans "_s + lesUnites(d.unite.code, d.bases);
    } else {
        // An interaction is about one symbol, hence size 1; for subsets the size is the number of
        // symbols, so a pair gives 2 and is named as one.
        r.taille = d.technique == TechniqueIndice::Interaction ? 1 : d.symboles.compte();
        r.unites = {d.unite};
        if (d.technique == TechniqueIndice::Interaction)
            r.unites.push_back(d.autre);
        r.titre = nomTechnique(r.technique, r.taille, r.unites) + u" dans "_s + laUnite(d.unite);
    }
    QString texte = texteRetrait(jeu, t);
    // A naked single takes precedence over a hidden one. Its symbol is read from the context, so
    // the caller must have applied the removals first; otherwise the first candidate could be one
    // that the step excludes. The hidden single carries its own symbol and needs no such
    // preparation.
    if (nue) {
        r.caseFinale = nue;
        r.symbole = ctx[nue].Possible.premier();
        r.finale = TechniqueIndice::SingletonNu;
        texte += u" La case %1 n'a alors plus que %2 pour candidat : on y place %2."_s.arg(
            nomCase(jeu, nue), le(jeu.symboles, r.symbole));
    } else if (finale) {
        const Deduction &f = finale->deduction;
        r.caseFinale = f.cases.front();
        r.symbole = f.symboles.premier();
        r.finale = TechniqueIndice::SingletonCache;
        r.uniteFinale = f.unite;
        texte += u" Dans %1, %2 ne peut alors aller qu'en %3 : on y place %2."_s.arg(
            laUnite(f.unite), le(jeu.symboles, r.symbole), nomCase(jeu, r.caseFinale));
    } else {
        texte += u" Aucune case ne se remplit encore : écartez ces candidats, puis cherchez l'étape suivante."_s;
    }
    r.texte = texte;
    return r;
}

// The single that the removals of `t` leave, if any: a cell of theirs
// with one candidate left (nue), or else a hidden single in one of their
// units.
void singletonApres(Contexte &ctx, const Trouvee &t, qint16 &nue, std::optional<Trouvee> &cachee)
{
    // The removals are applied only for the time of the search and given back at the end, so that
    // each deduction is tried on the same candidates.
    for (const RetraitIndice &r : t.retraits)
        ctx[r.index].Possible = ctx[r.index].Possible.sauf(r.symboles);
    const std::vector<qint16> cases = casesRetraits(t.retraits);
    // Only the cells that just lost candidates need a look: chercher() has already established
    // that no empty cell had a single candidate before.
    nue = singletonNu(ctx, cases);
    if (!nue) {
        std::vector<UniteIndice> unites;
        // A new hidden single can only appear in a unit where a symbol lost a place, that is, one
        // containing a changed cell. Boxes come first, and each unit is tried once: two cells
        // sharing a box and a row give four units, not six.
        for (const qint32 code : {Unite::Carre, Unite::Ligne, Unite::Colonne})
            for (const qint16 i : cases) {
                const UniteIndice u{code, ctx.geo.numero(i, code)};
                if (std::find(unites.begin(), unites.end(), u) == unites.end())
                    unites.push_back(u);
            }
        cachee = singletonCache(ctx, unites);
    }
    // Putting the symbols back with a union restores the cell exactly, because each of them was a
    // candidate when the removal was noted or was filtered against the current candidates by
    // chercher().
    for (const RetraitIndice &r : t.retraits)
        ctx[r.index].Possible |= r.symboles;
}

// Every removal of the unit checks and the patterns, each on the candidates
// as they stand, in the order the evaluation pass meets them.
std::vector<Trouvee> retraits(Contexte &ctx)
{
    // The new recorder photographs the candidates as they are on entry, so the caller chooses the
    // board to search by what it puts in the cells beforehand.
    Recueil recueil(ctx);
    ctx.enregistreur = &recueil;
    // Not put back afterwards: chercher() passes a context on its own copy of the game, so the
    // player's setting is untouched.
    ctx.jeu.techniques = TechniquesPermises::Toutes;
    verifierToutes(ctx);
    nxn(ctx);
    ctx.enregistreur = nullptr;
    std::vector<Trouvee> trouvees;
    // The recorder keeps hidden singles even without removals; they are left out here because
    // chercher() looks for them separately, before any removal.
    for (Trouvee &t : recueil.trouvees)
        if (t.deduction.technique != TechniqueIndice::SingletonCache && !t.retraits.empty())
            trouvees.push_back(std::move(t));
    return trouvees;
}

Indice chercher(EtatJeu &jeu, const Grille &grille, const std::vector<RetraitIndice> &dejaRetires)
{
    // The copy: every value shown is a given, seen in play.
    EtatJeu copie(jeu.dialogues);
    construireGrille(copie, jeu.symboles);
    // Both grids must have the same number of entries, since the loop below uses one subscript for
    // the two.
    if (grille.size() != copie.VmGrille.size())
        throw ErreurExecution::indiceHorsSelection();
    for (std::size_t i = 1; i < grille.size(); ++i) {
        if (!grille[i])
            throw ErreurExecution::indiceHorsSelection();
        const QString &v = grille[i]->ValeurSaisie();
        // Loading the player's entries as givens gives them the same weight as the original ones:
        // a step is deduced from everything in view, and a wrong entry can therefore surface as a
        // contradiction.
        if (!v.isEmpty())
            copie.VmGrille[i]->Load(v, EtatCase::Donnee);
    }
    copie.VgMode = Mode::Jeu;
    Contexte ctx(copie, copie.VmGrille);
    // The recorder puts the cells back: the views must read them.
    ctx.representation = Representation::General;
    // The masks of the symbols shown in each unit are filled first, as the candidates of each cell
    // are computed from them.
    montresParUnite(ctx, ctx.masques);
    for (int i = 1; i <= ctx.nbCases; ++i)
        listePossibles(ctx, i, ctx.masques);
    // The candidates that the values shown allow by themselves, kept before earlier steps are
    // taken off; the second search below needs them.
    std::vector<Candidats> initiaux(static_cast<std::size_t>(ctx.nbCases) + 1);
    for (int i = 1; i <= ctx.nbCases; ++i)
        initiaux[static_cast<std::size_t>(i)] = ctx[i].Possible;
    // A removal whose cell is out of range or has since been filled is ignored, so the caller may
    // keep passing a list that has partly gone stale.
    for (const RetraitIndice &r : dejaRetires)
        if (r.index >= 1 && r.index <= ctx.nbCases && libre(ctx, r.index))
            ctx[r.index].Possible = ctx[r.index].Possible.sauf(r.symboles);

    // Checked before any deduction, because what is deduced from contradictory values would mean
    // nothing to the player.
    if (std::optional<Indice> c = contradiction(copie, ctx))
        return *c;

    std::vector<qint16> toutes;
    for (int i = 1; i <= ctx.nbCases; ++i)
        toutes.push_back(static_cast<qint16>(i));
    // Singles come first, naked before hidden: they fill a cell at once, so no removal is proposed
    // while one is available.
    if (const qint16 nue = singletonNu(ctx, toutes))
        return indiceSingletonNu(copie, ctx, nue, dejaRetires);
    if (const std::optional<Trouvee> t = singletonCache(ctx, unitesParBoites(ctx.n)))
        return indiceSingletonCache(copie, ctx, *t, dejaRetires);

    std::vector<Trouvee> trouvees = retraits(ctx);
    if (trouvees.empty() && !dejaRetires.empty()) {
        // The subsets and the patterns ask for equal sets of candidates or
        // places: a removal already made can break one that the board's own
        // candidates show, and that the evaluation pass finds.  Those are
        // looked for there, for what they remove that is still a candidate.
        std::vector<Candidats> reduits(static_cast<std::size_t>(ctx.nbCases) + 1);
        for (int i = 1; i <= ctx.nbCases; ++i) {
            reduits[static_cast<std::size_t>(i)] = ctx[i].Possible;
            ctx[i].Possible = initiaux[static_cast<std::size_t>(i)];
        }
        // This call builds a new recorder, which takes the board's own candidates as its snapshot;
        // the reduced ones are put back only once it has finished.
        trouvees = retraits(ctx);
        for (int i = 1; i <= ctx.nbCases; ++i)
            ctx[i].Possible = reduits[static_cast<std::size_t>(i)];
        // What the player has already crossed out is taken off each removal, and a deduction with
        // nothing left is dropped. If a pair removes 3 and 8 from a cell that has already lost 3,
        // only 8 is proposed. This also keeps the union in singletonApres() from bringing back a
        // candidate that was gone.
        std::erase_if(trouvees, [&](Trouvee &t) {
            std::erase_if(t.retraits, [&](RetraitIndice &r) {
                r.symboles &= ctx[r.index].Possible;
                return r.symboles.vide();
            });
            return t.retraits.empty();
        });
    }
    // The sort is stable so that deductions of equal rank stay in the order in which the engine
    // met them, which keeps the choice the same from one call to the next.
    std::stable_sort(trouvees.begin(), trouvees.end(),
                     [](const Trouvee &a, const Trouvee &b) { return rang(a) < rang(b); });
    // The simplest deduction that opens a single wins, even over a simpler one that fills nothing:
    // a hidden triple, rank 7, that leads to a value is preferred to a naked pair, rank 4, that
    // does not.
    for (const Trouvee &t : trouvees) {
        qint16 nue = 0;
        std::optional<Trouvee> cachee;
        singletonApres(ctx, t, nue, cachee);
        if (nue || cachee) {
            // The text is written with the cell's candidates after the removals.
            for (const RetraitIndice &r : t.retraits)
                ctx[r.index].Possible = ctx[r.index].Possible.sauf(r.symboles);
            return indiceRetrait(copie, t, cachee, nue, ctx);
        }
    }
    // No deduction leads to a value by itself, so the simplest is given as a step of its own. The
    // caller can add its removals with ajouterRetraits() and ask again, which lets several steps
    // combine.
    if (!trouvees.empty())
        return indiceRetrait(copie, trouvees.front(), std::nullopt, 0, ctx);
    return aucune(copie, ctx);
}

} // namespace

Indice prochaineEtape(EtatJeu &jeu, const Grille &grille, const std::vector<RetraitIndice> &dejaRetires)
{
    // The result is assigned only when chercher() returns normally; if it throws, this keeps its
    // default state, in which no step is announced.
    Indice r;
    piege(jeu.dialogues, u"FRMSudoku.ProchaineEtape"_s, [&] { r = chercher(jeu, grille, dejaRetires); });
    return r;
}

void ajouterRetraits(std::vector<RetraitIndice> &dejaRetires, const std::vector<RetraitIndice> &retraits)
{
    // Keeps a single entry per cell by merging the symbols: with 3 already removed from cell 12,
    // adding the removal of 8 there leaves one entry holding 3 and 8.
    for (const RetraitIndice &r : retraits) {
        const auto meme = std::find_if(dejaRetires.begin(), dejaRetires.end(),
                                       [&](const RetraitIndice &d) { return d.index == r.index; });
        if (meme == dejaRetires.end())
            dejaRetires.push_back(r);
        else
            meme->symboles |= r.symboles;
    }
}

QString nomTechnique(TechniqueIndice technique, int taille, const std::vector<UniteIndice> &unites)
{
    // The size matters for subsets and patterns only; singles and the interaction ignore it.
    switch (technique) {
    case TechniqueIndice::SingletonNu:
        return u"Singleton nu"_s;
    case TechniqueIndice::SingletonCache:
        return u"Singleton caché"_s;
    case TechniqueIndice::Interaction:
        return u"Interaction boîte-ligne"_s;
    case TechniqueIndice::SousEnsembleNu:
        switch (taille) {
        case 2:
            return u"Paire nue"_s;
        case 3:
            return u"Triplet nu"_s;
        case 4:
            return u"Quadruplet nu"_s;
        default:
            return u"Sous-ensemble nu de %1 cases"_s.arg(taille);
        }
    case TechniqueIndice::SousEnsembleCache:
        switch (taille) {
        case 2:
            return u"Paire cachée"_s;
        case 3:
            return u"Triplet caché"_s;
        case 4:
            return u"Quadruplet caché"_s;
        default:
            return u"Sous-ensemble caché de %1 symboles"_s.arg(taille);
        }
    case TechniqueIndice::Motif: {
        // The base units come first, the cover units last.
        const qint32 base = unites.empty() ? Unite::Ligne : unites.front().code;
        // Without units the pattern is taken as rows covered by columns, so a caller that knows
        // only the size still gets the usual names.
        const qint32 couverture = unites.empty() ? Unite::Colonne : unites.back().code;
        // The fish names are kept for rows against columns. As soon as boxes are involved the
        // pattern is described by its units, for example « Motif de 2 boîtes sur 2 lignes ».
        if (base == Unite::Carre || couverture == Unite::Carre)
            return u"Motif de %1 %2 sur %1 %3"_s.arg(QString::number(taille), nomType(base, true),
                                                       nomType(couverture, true));
        if (taille == 2)
            return u"X-wing"_s;
        if (taille == 3)
            return u"Swordfish"_s;
        return u"Poisson de taille %1"_s.arg(taille);
    }
    }
    return {};
}

QString nomCase(const EtatJeu &jeu, qint16 index)
{
    const Geometrie *geo = jeu.symboles.geometrie();
    // An Index out of range, including 0 for no cell, gives an empty text, as does a game whose
    // symbols have no geometry yet.
    if (!geo || index < 1 || index > geo->nbCases())
        return {};
    return u"ligne %1, colonne %2"_s.arg(geo->numero(index, Unite::Ligne)).arg(geo->numero(index, Unite::Colonne));
}

QString nomUnite(const UniteIndice &unite)
{
    // The code becomes a subscript in nomType(), so anything other than 0, 1 or 2 is answered here
    // with an empty text.
    if (unite.code < 0 || unite.code > 2)
        return {};
    return nomType(unite.code, false) + u' ' + QString::number(unite.numero);
}

QString texteSaisiesFausses(const EtatJeu &jeu, const std::vector<qint16> &cases)
{
    // No wrong entry gives an empty text. With several, the list should be in Index order, since
    // nomsCases() groups only neighbouring cells of a row.
    if (cases.empty())
        return {};
    if (cases.size() == 1)
        return u"Votre saisie en %1 ne correspond pas à la solution : corrigez-la avant de chercher la suite."_s.arg(
            nomCase(jeu, cases.front()));
    return u"Vos saisies (%1) ne correspondent pas à la solution : corrigez-les avant de chercher la suite."_s.arg(
        nomsCases(jeu, cases));
}
