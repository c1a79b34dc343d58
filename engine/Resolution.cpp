#include "engine/Resolution.h"
#include "common/Dialogues.h"
#include "common/DialoguesEnregistres.h"
#include "common/Erreur.h"
#include "common/Texte.h"
#include "engine/Contexte.h"
#include "engine/EquipeRecherche.h"
#include "engine/Evaluation.h"
#include "engine/Suppositions.h"

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Some row, column or box of the board holds the same value twice among the
// cells the engine trusts in the second pass (givens, proven and unproven
// entries).
bool valeurRepetee(const Grille &grille)
{
    std::vector<Candidats> vus(3 * grille.size());
    for (std::size_t i = 1; i < grille.size(); ++i) {
        const ClsPos &c = *grille[i];
        const int p = c.positionValeur();
        if (p < 0 || c.Etat == EtatCase::Fausse)
            continue;
        for (std::size_t u : {std::size_t(c.Ligne), grille.size() + c.Colonne, 2 * grille.size() + c.Carre}) {
            if (u >= vus.size())
                throw ErreurExecution::indiceHorsSelection();
            if (vus[u].contient(p))
                return true;
            vus[u].ajouter(p);
        }
    }
    return false;
}

// Two givens of the board hold the same symbol in a row, column or box: no
// search can solve it.
bool donneesRepetees(const Grille &grille, int n)
{
    // Units are numbered 1 to N: rows, then columns, then boxes.
    const std::size_t unites = std::size_t(std::max(n, 0)) + 1;
    std::vector<Candidats> vus(3 * unites);
    for (std::size_t i = 1; i < grille.size(); ++i) {
        if (!grille[i])
            continue;
        const ClsPos &c = *grille[i];
        if (c.Etat != EtatCase::Donnee)
            continue;
        const int p = c.positionValeur();
        if (p < 0)
            continue;
        // A cell numbered out of the board is reported by the solve.
        const auto dedans = [n](qint16 numero) { return numero >= 1 && numero <= n; };
        if (!dedans(c.Ligne) || !dedans(c.Colonne) || !dedans(c.Carre))
            continue;
        for (std::size_t u : {std::size_t(c.Ligne), unites + std::size_t(c.Colonne), 2 * unites + std::size_t(c.Carre)}) {
            if (vus[u].contient(p))
                return true;
            vus[u].ajouter(p);
        }
    }
    return false;
}

// Every cell of the board is there, as a copy of the board needs.
bool grilleComplete(const EtatJeu &jeu, const Grille &grille)
{
    const qsizetype nn = qsizetype{jeu.VmN} * jeu.VmN;
    if (qsizetype(grille.size()) <= nn)
        return false;
    for (qsizetype i = 1; i <= nn; ++i)
        if (!grille[static_cast<std::size_t>(i)])
            return false;
    return true;
}

// Writes a deduced symbol into a cell: the table's own one-character text
// when it is a symbol as the table writes it (no allocation, no copy), else
// a new one (a value typed in another letter case).
void ecrireDeduit(const Symboles &symboles, ClsPos &cellule, QChar c)
{
    const int p = symboles.position(c);
    if (p >= 0 && symboles.symbole(p) == c)
        cellule.setValeur(symboles.texteDe(p));
    else
        cellule.setValeur(QString(c));
}

// The evaluations of one deduction, on one view of the board for every
// cycle: the cells stay the same objects, and each evaluation reads again
// what they show, exactly as Evaluation does with a view of its own.
class CyclesDeduction
{
public:
    CyclesDeduction(EtatJeu &jeu, Grille &grille, AtelierMoteur &atelier, MemoirePasse1 *memoire)
        : m_jeu(jeu), m_grille(grille), m_atelier(atelier), m_memoire(memoire)
    {
    }

    qint16 evaluer()
    {
        if (!m_vue && !m_sansVue) {
            // Evaluation's own trap: a board the view refuses gives the
            // same report, and the result 0, the first time; later cycles
            // go through Evaluation.
            piege(m_jeu.dialogues, u"FRMSudoku.Evaluation"_s, [&] { m_vue.emplace(m_jeu, m_grille, m_atelier); });
            if (!m_vue) {
                m_sansVue = true;
                return 0;
            }
        }
        if (m_sansVue)
            return Evaluation(m_jeu, m_grille, 2, false, m_atelier, m_memoire);
        m_vue->memoire = m_memoire;
        // The view read the board when made, as Evaluation's own view does,
        // and follows every value written since: the evaluation need not
        // read it again.
        m_vue->montreNeuf = true;
        return moteur::evaluer(*m_vue, 2, false);
    }

    // The cells that may need a write after the last evaluation, in Index
    // order, into `liste`; their number.
    int lister(qint16 *liste, qsizetype nn) const
    {
        int nb = 0;
        // Found without a branch on their fields: which cells need a write
        // follows no pattern a processor could predict.
        const auto lister = [&](const ClsPos &c, qsizetype i) {
            // Most cells hold their deduced symbol already, or have none.
            // With a sure symbol, a value of that one character needs no
            // write; without one, only an empty value (whose single
            // character is null) may receive the possible symbol.  The
            // character that needs no write is chosen, then compared.
            const char16_t v = c.seulCaractere().unicode();
            const char16_t sure = c.SolutionSure.unicode();
            const char16_t poss = c.SolutionPoss.unicode();
            const char16_t sansSure = __builtin_expect_with_probability(v != 0, true, 0.5) ? v : poss;
            const char16_t attendu = __builtin_expect_with_probability(sure != 0, true, 0.5) ? sure : sansSure;
            liste[nb] = static_cast<qint16>(i);
            nb += v != attendu;
        };
        if (m_vue && m_vue->ecrituresRevues) {
            // Only the cells the evaluation visited again may need one.
            ClsPos *const *cellules = m_vue->cases.data();
            moteur::Contexte::pourLesCases(m_vue->revusBits, [&](int i) { lister(*cellules[i], i); });
        } else if (m_vue) {
            // The view holds every cell.
            ClsPos *const *cellules = m_vue->cases.data();
            for (qsizetype i = 1; i <= nn; ++i)
                lister(*cellules[i], i);
        } else {
            const std::shared_ptr<ClsPos> *cases = m_grille.data();
            for (qsizetype i = 1; i <= nn; ++i) {
                // A board the view refused may lack a cell (the evaluation
                // reported it): nothing is written there.
                if (cases[i])
                    lister(*cases[i], i);
            }
        }
        return nb;
    }

    void ecrire(ClsPos &c, QChar v)
    {
        const EtatCase etat = c.Etat;
        const int position = c.positionValeur();
        ecrireDeduit(m_jeu.symboles, c, v);
        if (m_vue)
            m_vue->suivreEcriture(c.Index, etat, position);
    }

private:
    EtatJeu &m_jeu;
    Grille &m_grille;
    AtelierMoteur &m_atelier;
    MemoirePasse1 *m_memoire;
    std::optional<moteur::Contexte> m_vue;
    bool m_sansVue = false;
};

// Evaluates, then writes every deduced symbol into its cell, until an
// evaluation gives nothing new to write or finds the board impossible.
qint16 resoudreParDeduction(EtatJeu &jeu, Grille &grille, AtelierMoteur &atelier, MemoirePasse1 *memoire,
                            const qint16 *evaluee)
{
    qint16 resultat = 0;
    piege(jeu.dialogues, u"FRMSudoku.JeuSolve"_s, [&] {
        const qsizetype nn = qsizetype{jeu.VmN} * jeu.VmN;
        if (qsizetype(grille.size()) <= nn)
            throw ErreurExecution::indiceHorsSelection();
        CyclesDeduction deduction(jeu, grille, atelier, memoire);
        std::vector<qint16> aEcrire(static_cast<std::size_t>(nn) + 1);
        for (bool premier = true;; premier = false) {
            resultat = premier && evaluee ? *evaluee : deduction.evaluer();
            if (resultat == -1)
                return;
            bool ecrit = false;
            // The writes change cells, never the board's references, and a
            // write changes its own cell only.
            const std::shared_ptr<ClsPos> *cases = grille.data();
            const int nb = deduction.lister(aEcrire.data(), nn);
            for (int k = 0; k < nb; ++k) {
                ClsPos &c = *cases[aEcrire[static_cast<std::size_t>(k)]];
                if (!c.SolutionSure.isNull() && !egalCaractere(c.ValeurSaisie(), c.SolutionSure)) {
                    // Also replaces a wrong or an unproven entry.
                    deduction.ecrire(c, c.SolutionSure);
                    ecrit = true;
                } else if (c.ValeurSaisie().isEmpty() && !c.SolutionPoss.isNull()) {
                    deduction.ecrire(c, c.SolutionPoss);
                    ecrit = true;
                }
            }
            if (!ecrit)
                return;
        }
    });
    return resultat;
}

class PartieRecherche;

// The search of one solve on its working board: deduction, then, while
// suppositions are allowed and the board is not solved, the next attempt of
// the stack.  With a team, while a member waits idle, the search hands out
// the trial of the later candidates of its shallowest level (a
// PartieRecherche each); when the search comes to such a trial it takes the
// member's outcome, as if it had made those attempts itself.
class Recherche
{
public:
    Recherche(EtatJeu &jeu, Grille &travail, AtelierMoteur &atelier, MemoirePasse1 &memoire, SuiviResolution *suivi,
              EquipeRecherche *equipe = nullptr, const std::atomic<bool> *annulee = nullptr)
        : m_jeu(jeu), m_travail(travail), m_atelier(atelier), m_memoire(memoire), m_suivi(suivi), m_equipe(equipe),
          m_annulee(annulee)
    {
    }
    Recherche(const Recherche &) = delete;
    Recherche &operator=(const Recherche &) = delete;
    // A search left by an exception leaves no trial running.
    ~Recherche() { abandonnerParties(); }

    // With `evaluee`, the board stands as a two-pass evaluation with the
    // memory left it, and *evaluee is that evaluation's result.
    void mener(bool VpGuess, const qint16 *evaluee);
    // Another search's trial of the next candidate of the level `plancher`
    // of `depart`, on that search's base: the same attempts, until that
    // candidate is refuted (resultat -1, that level left as it was), the
    // board is solved, or the search ends unsolved.  The bottom record of
    // `pile` then holds what the levels removed above `plancher` refuted.
    void explorer(const Grille &base, PileSuppositions depart, qsizetype plancher);

    qint16 resultat = 0;
    qint64 retours = 0;
    bool interrompu = false;
    PileSuppositions pile = nouvellePile();

private:
    enum class Suite { Poursuivre, Recommencer, Finir };
    void boucle(bool VpGuess, const qint16 *evaluee);
    Suite sansCellule();
    void publier(const PartieRecherche *enCours = nullptr) const;
    void supposer(bool baseAFaire);
    bool arreter() const;
    bool prendreParties();
    void confierParties();
    void abandonnerParties();

    EtatJeu &m_jeu;
    Grille &m_travail;
    AtelierMoteur &m_atelier;
    MemoirePasse1 &m_memoire;
    SuiviResolution *m_suivi;
    EquipeRecherche *m_equipe;
    const std::atomic<bool> *m_annulee;
    Grille m_base;
    qsizetype m_plancher = 0;
    bool m_sansSupposition = false;
    bool m_rejoue = false;
    // The trials handed out and not taken back yet.
    std::vector<std::shared_ptr<PartieRecherche>> m_parties;
};

// The trial of one candidate of one level of a search, explored by a member
// of the team.  Everything it reads is copied when it is handed out: the
// member shares nothing with the search but the cells of the base, which no
// one writes any more.
class PartieRecherche : public EquipeRecherche::Tache
{
public:
    PartieRecherche(const EtatJeu &jeu, const Grille &base, const PileSuppositions &pile, qsizetype niveau,
                    qsizetype candidat, EquipeRecherche &equipe)
        : niveau(niveau), candidat(candidat), m_reglages(jeu), m_base(base), m_pile(pile.mid(0, niveau + 1)),
          m_equipe(equipe)
    {
        // The stack as the search will have it when it comes to this
        // candidate; what it refuted before is its own count.
        m_pile.first().Erreurs.clear();
        Supposition &s = m_pile.last();
        s.Erreurs = s.Candidats.left(candidat);
        s.Essai.clear();
        suppositionsAvant = nombreSuppositions(m_pile);
        erreursAvant = nombreErreurs(m_pile);
    }

    const qsizetype niveau;
    const qsizetype candidat;
    std::atomic<bool> annulee{false};
    // The counts of the member's search as it goes, and those of the stack
    // it started from, which the search that handed it out counts already.
    SuiviResolution suivi;
    qint64 suppositionsAvant = 0;
    qint64 erreursAvant = 0;

    // Read by the search once the part has ended.  Abandoned: stopped, or
    // the engine reported an error; the search then makes the attempts
    // itself.
    enum class Fin { Abandonnee, Refutee, Finale };
    Fin fin = Fin::Abandonnee;
    qint16 resultat = 0;
    qint64 retours = 0;
    PileSuppositions pile;
    Grille travail;   // the board of the last attempt, its cells still the member's
    Mode mode = Mode::Jeu;

protected:
    void executer(AtelierMoteur &atelier) override
    {
        DialoguesEnregistres dialogues;
        EtatJeu jeu(dialogues);
        m_reglages.appliquer(jeu);
        Grille grille(m_base.size());
        MemoirePasse1 memoire;
        Recherche recherche(jeu, grille, atelier, memoire, &suivi, &m_equipe, &annulee);
        try {
            recherche.explorer(m_base, std::move(m_pile), niveau);
        } catch (...) {
            // The search meets the same failure when it makes the attempts.
            return;
        }
        if (recherche.interrompu || !dialogues.vus.isEmpty())
            return;
        fin = recherche.resultat < 0 ? Fin::Refutee : Fin::Finale;
        resultat = recherche.resultat;
        retours = recherche.retours;
        pile = std::move(recherche.pile);
        travail = std::move(grille);
        mode = jeu.VgMode;
    }

private:
    ReglagesJeu m_reglages;
    Grille m_base;
    PileSuppositions m_pile;
    EquipeRecherche &m_equipe;
};

void Recherche::mener(bool VpGuess, const qint16 *evaluee)
{
    if (donneesRepetees(m_travail, m_jeu.VmN)) {
        resultat = -1;
        return;
    }
    boucle(VpGuess, evaluee);
}

void Recherche::explorer(const Grille &base, PileSuppositions depart, qsizetype plancher)
{
    m_base = base;
    pile = std::move(depart);
    m_plancher = plancher;
    // As the search left it: the attempt before refuted a candidate.
    resultat = -1;
    supposer(false);
    boucle(true, nullptr);
}

void Recherche::boucle(bool VpGuess, const qint16 *evaluee)
{
    for (const qint16 *premiereEvaluation = evaluee;; premiereEvaluation = nullptr) {
        resultat = resoudreParDeduction(m_jeu, m_travail, m_atelier, &m_memoire, premiereEvaluation);
        const bool baseAFaire = m_base.empty();
        if (baseAFaire && !grilleComplete(m_jeu, m_travail)) {
            // The copy reports what is wrong with the board, here as always.
            m_base = Grille(m_travail.size());
            GrilleCopy(m_jeu, m_travail, m_base);
        }
        if (m_sansSupposition && resultat > 0) {
            const Suite suite = sansCellule();
            if (suite == Suite::Recommencer)
                continue;
            if (suite == Suite::Finir)
                break;
        }
        const bool arret = GuessResult(m_jeu, m_travail, resultat, pile, &retours, m_plancher);
        publier();
        if (arret)
            break;
        if (VpGuess && resultat != 0 && arreter()) {
            interrompu = true;
            break;
        }
        if (!VpGuess || !prendreParties())
            break;
        supposer(baseAFaire);
        if (m_equipe && m_equipe->aideAttendue())
            confierParties();
    }
    abandonnerParties();
}

// Guess found no cell after the top level's cell and the stack has not
// changed since: every later attempt would rebuild this same board for ever.
// A board that repeats a value in a unit refutes the suppositions standing;
// else the search goes on with the cells before that one; with none left,
// the solve ends unsolved.
Recherche::Suite Recherche::sansCellule()
{
    if (valeurRepetee(m_travail)) {
        resultat = -1;
        return Suite::Poursuivre;
    }
    if (supposerDepuisLeDebut(m_jeu, m_travail, pile)) {
        m_sansSupposition = false;
        m_rejoue = false;
        return Suite::Recommencer;
    }
    return Suite::Finir;
}

// The counts so far, with those of the trial `enCours` that a member is
// exploring for this search.
void Recherche::publier(const PartieRecherche *enCours) const
{
    if (!m_suivi)
        return;
    qint64 suppositions = nombreSuppositions(pile);
    qint64 erreurs = nombreErreurs(pile);
    qint64 retoursVus = retours;
    if (enCours) {
        // Before its first attempt the member has told nothing yet: its
        // counts still read 0, below those of the stack it starts from.
        suppositions += std::max<qint64>(0, enCours->suivi.suppositions.load(std::memory_order_relaxed)
                                                - enCours->suppositionsAvant);
        erreurs += std::max<qint64>(0, enCours->suivi.erreurs.load(std::memory_order_relaxed) - enCours->erreursAvant);
        retoursVus += enCours->suivi.retoursArriere.load(std::memory_order_relaxed);
    }
    m_suivi->suppositions.store(suppositions, std::memory_order_relaxed);
    m_suivi->erreurs.store(erreurs, std::memory_order_relaxed);
    m_suivi->retoursArriere.store(retoursVus, std::memory_order_relaxed);
}

void Recherche::supposer(bool baseAFaire)
{
    if (baseAFaire && m_base.empty()) {
        // The base holds the very cells of this board instead of copies of
        // them: nothing changed the board since the deduction, and the first
        // Guess replaces every one of its cells with a new copy (a cell both
        // boards hold is never overwritten), so from then on the base's cells
        // are only read.  Each attempt copies them, numbering and game
        // included, as it would copy their copies.
        m_base = m_travail;
    }
    m_rejoue = m_rejoue && resultat > 0;
    m_sansSupposition = !Guess(m_jeu, m_travail, m_base, pile, m_rejoue, m_atelier, &m_memoire);
}

bool Recherche::arreter() const
{
    return (m_suivi && m_suivi->arretDemande()) || (m_annulee && m_annulee->load(std::memory_order_relaxed));
}

// After a refutation the top level waits for its next candidate.  When that
// candidate's trial was handed out, takes its outcome instead of making the
// attempts: a refutation is taken as the last attempt of the trial would
// have taken it, and the next candidate is looked at in the same way; any
// other outcome ends the search as that trial ended it.  A trial that no
// member started, or that was abandoned, is left to the attempts here.
// False when the search is over.
bool Recherche::prendreParties()
{
    while (resultat < 0 && !m_parties.empty()) {
        const qsizetype haut = pile.size() - 1;
        const qsizetype suivant = pile.at(haut).Erreurs.size();
        const auto trouvee = std::find_if(m_parties.begin(), m_parties.end(), [&](const auto &p) {
            return p->niveau == haut && p->candidat == suivant;
        });
        if (trouvee == m_parties.end())
            return true;
        const std::shared_ptr<PartieRecherche> partie = *trouvee;
        const bool reprise = partie->reprendre();
        while (!reprise && !partie->attendre(10)) {
            if (arreter()) {
                interrompu = true;
                return false;
            }
            publier(partie.get());
        }
        m_parties.erase(std::find(m_parties.begin(), m_parties.end(), partie));
        // A part taken back ends abandoned, as it never ran.
        if (partie->fin == PartieRecherche::Fin::Abandonnee)
            return true;

        retours += partie->retours;
        const QString erreurs = pile.first().Erreurs + partie->pile.first().Erreurs;
        resultat = partie->resultat;
        m_travail = std::move(partie->travail);
        for (std::size_t i = 1; i < m_travail.size(); ++i)
            m_travail[i]->setJeu(&m_jeu);
        m_jeu.VgMode = partie->mode;
        if (partie->fin == PartieRecherche::Fin::Finale) {
            pile = std::move(partie->pile);
            pile.first().Erreurs = erreurs;
            publier();
            return false;
        }
        pile.first().Erreurs = erreurs;
        Supposition &sommet = pile[haut];
        sommet.Essai = sommet.Candidats.mid(suivant, 1);
        const bool arret = GuessResult(m_jeu, m_travail, resultat, pile, &retours, m_plancher);
        publier();
        if (arret)
            return false;
        if (arreter()) {
            interrompu = true;
            return false;
        }
    }
    return true;
}

// A member waits idle: hands out the trials of the later candidates of the
// shallowest level that has some not handed out yet (a level hands out all
// of them at once).
void Recherche::confierParties()
{
    for (qsizetype d = m_plancher + 1; d < pile.size(); ++d) {
        const Supposition &s = pile.at(d);
        if (s.Essai.isEmpty()
            || std::any_of(m_parties.cbegin(), m_parties.cend(), [d](const auto &p) { return p->niveau == d; }))
            continue;
        const qsizetype premier = s.Erreurs.size() + 1;
        if (premier >= s.Candidats.size())
            continue;
        for (qsizetype c = premier; c < s.Candidats.size(); ++c) {
            auto partie = std::make_shared<PartieRecherche>(m_jeu, m_base, pile, d, c, *m_equipe);
            m_parties.push_back(partie);
            m_equipe->confier(std::move(partie));
        }
        return;
    }
}

// The search is over: the trials still handed out are of no use.  Those
// started stop at their next attempt, and are waited for.
void Recherche::abandonnerParties()
{
    for (const std::shared_ptr<PartieRecherche> &p : m_parties)
        p->annulee.store(true, std::memory_order_relaxed);
    for (const std::shared_ptr<PartieRecherche> &p : m_parties)
        if (!p->reprendre())
            while (!p->attendre(100)) {
            }
    m_parties.clear();
}

// The board and the messages of a solve that ran to its end on the game's
// board.
void annoncer(EtatJeu &jeu, ResultatJeuAuto &bilan, Grille &travail)
{
    // Without a supposition the solve worked on the board's own references:
    // they are there already.
    if (jeu.VmGrille != travail)
        jeu.VmGrille = travail;
    if (bilan.retoursArriere > 0)
        jeu.dialogues.message(messageRetourArriere(bilan.retoursArriere));
    if (bilan.resultat == 0) {
        jeu.VmResolu = true;
        bilan.message = messageResolu(bilan.suppositions, bilan.erreurs);
        jeu.dialogues.message(bilan.message);
        // The last use of the working board.
        jeu.VmSolution = std::move(travail);
    } else if (bilan.resultat == -1) {
        bilan.message = u"Insoluble (état initial incorrect)"_s;
        jeu.dialogues.message(bilan.message);
    } else {
        bilan.message = u"Non résolu"_s;
        jeu.dialogues.message(bilan.message);
    }
}

// JeuAuto; with `evaluee`, the board stands as a two-pass evaluation with
// `memoireDonnee` left it, and *evaluee is that evaluation's result.
ResultatJeuAuto resoudreJeu(EtatJeu &jeu, bool VpReset, bool VpGuess, const std::function<void()> &affiche,
                            AtelierMoteur &atelier, MemoirePasse1 *memoireDonnee, const qint16 *evaluee,
                            SuiviResolution *suivi, EquipeRecherche *equipe)
{
    ResultatJeuAuto bilan;
    piege(jeu.dialogues, u"FRMSudoku.JeuAuto"_s, [&] {
        if (VpReset)
            jeu.VmResolu = false;
        if (jeu.VmResolu) {
            if (!jeu.VgVoirSolution)
                jeu.VmGrille = jeu.VmSolution;
            if (affiche)
                affiche();
            return;
        }

        Grille travail;
        if (jeu.VgVoirSolution) {
            jeu.VmSolution = Grille(jeu.VmGrille.size());
            GrilleCopy(jeu, jeu.VmGrille, jeu.VmSolution);
            travail = jeu.VmSolution;
        } else {
            travail = jeu.VmGrille;
        }
        MemoirePasse1 memoireLocale;
        MemoirePasse1 &memoire = memoireDonnee ? *memoireDonnee : memoireLocale;
        // A solve that may be stopped keeps the board as it was, to put it
        // back: deduction writes into the board's own cells.
        Grille avant;
        if (suivi && !jeu.VgVoirSolution && grilleComplete(jeu, travail)) {
            avant = Grille(travail.size());
            GrilleCopy(jeu, travail, avant);
        }
        Recherche recherche(jeu, travail, atelier, memoire, suivi, equipe);
        // A copy into VmSolution has every field of the evaluated board.
        recherche.mener(VpGuess, evaluee);

        bilan.calcule = true;
        bilan.resultat = recherche.resultat;
        // A search may well pass 32,767 suppositions: its counts are wider
        // than the game's other counters.
        bilan.suppositions = nombreSuppositions(recherche.pile);
        bilan.erreurs = nombreErreurs(recherche.pile);
        bilan.retoursArriere = recherche.retours;

        if (recherche.interrompu) {
            bilan.interrompu = true;
            if (!avant.empty())
                jeu.VmGrille = std::move(avant);
            bilan.message = u"Résolution interrompue"_s;
            jeu.dialogues.message(bilan.message);
        } else if (jeu.VgVoirSolution) {
            if (bilan.resultat == 0) {
                jeu.VmResolu = true;
                jeu.VmSolution = std::move(travail);
            }
            jeu.VgMode = Mode::Jeu;
        } else {
            annoncer(jeu, bilan, travail);
        }
        if (affiche)
            affiche();
    });
    return bilan;
}

} // namespace

QString messageResolu(qint64 suppositions, qint64 erreurs)
{
    if (suppositions == 0)
        return u"Résolu sans supposition"_s;
    return u"Résolu avec "_s + QString::number(suppositions) + u" supposition(s), dont "_s + QString::number(erreurs)
           + u" erreur(s)"_s;
}

QString messageRetourArriere(qint64 retours)
{
    const QString texte = u"Retour arrière ! Procédure à vérifier"_s;
    return retours <= 1 ? texte : texte + u" ("_s + QString::number(retours) + u" fois)"_s;
}

qint16 JeuSolve(EtatJeu &jeu, Grille &grille, AtelierMoteur &atelier, MemoirePasse1 *memoire)
{
    return resoudreParDeduction(jeu, grille, atelier, memoire, nullptr);
}

qint16 JeuSolve(EtatJeu &jeu, Grille &grille, MemoirePasse1 *memoire)
{
    AtelierMoteur atelier;
    return JeuSolve(jeu, grille, atelier, memoire);
}

ResultatJeuAuto JeuAuto(EtatJeu &jeu, bool VpReset, bool VpGuess, const std::function<void()> &affiche,
                        AtelierMoteur &atelier, SuiviResolution *suivi, EquipeRecherche *equipe)
{
    return resoudreJeu(jeu, VpReset, VpGuess, affiche, atelier, nullptr, nullptr, suivi, equipe);
}

ResultatJeuAuto JeuAuto(EtatJeu &jeu, bool VpReset, bool VpGuess, const std::function<void()> &affiche)
{
    AtelierMoteur atelier;
    return JeuAuto(jeu, VpReset, VpGuess, affiche, atelier);
}

ResultatJeuAuto JeuAutoEvaluee(EtatJeu &jeu, bool VpGuess, AtelierMoteur &atelier, MemoirePasse1 &memoire,
                               qint16 resultat, SuiviResolution *suivi, EquipeRecherche *equipe)
{
    return resoudreJeu(jeu, true, VpGuess, {}, atelier, &memoire, &resultat, suivi, equipe);
}

ResultatJeuAuto JeuAutoEvaluee(EtatJeu &jeu, bool VpGuess, MemoirePasse1 &memoire, qint16 resultat)
{
    AtelierMoteur atelier;
    return JeuAutoEvaluee(jeu, VpGuess, atelier, memoire, resultat);
}
