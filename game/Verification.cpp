// "&Vérifier mes saisies": the player's entries against the solution of the
// givens, which the solution counter finds (and proves to be the only one).
#include "game/Jeu.h"
#include "common/Dialogues.h"
#include "common/Erreur.h"
#include "engine/CompteurSolutions.h"

using namespace Qt::Literals::StringLiterals;

namespace {
bool estSaisie(const ClsPos &c)
{
    return c.Etat != EtatCase::Donnee && !c.ValeurSaisie().isEmpty();
}
}

// The givens alone are solved, then the entries are compared with that solution. The early returns
// leave erronees empty; a completed comparison leaves resultat at its initial value.
VerificationSaisies Jeu::verifierSaisies() const
{
    VerificationSaisies bilan;
    const std::size_t nbCases = VmGrille.size();
    // The solution by symbol position, element 0 unused.
    std::vector<int> solution(nbCases, -1);
    if (VmN >= 1 && VmN <= 64) {
        std::vector<int> donnees;
        donnees.reserve(nbCases);
        for (std::size_t i = 1; i < nbCases; ++i) {
            const ClsPos &c = *VmGrille[i];
            // Entries are passed as -1, like empty cells, so a wrong one cannot change the
            // solution. This list starts at 0: cell 1 goes to donnees[0].
            donnees.push_back(c.Etat == EtatCase::Donnee && c.positionValeur() >= 0 ? c.positionValeur() : -1);
        }
        std::vector<int> trouvee;
        // A limit of 2 is enough to tell a single solution from several; an exact count would
        // change nothing below.
        const int solutions = CompteurSolutions(VmN).compter(donnees, 2, &trouvee);
        if (solutions == 0) {
            bilan.resultat = VerificationSaisies::Resultat::SansSolution;
            return bilan;
        }
        if (solutions >= 2) {
            bilan.resultat = VerificationSaisies::Resultat::PlusieursSolutions;
            return bilan;
        }
        // The size is checked before the copy, which writes from element 1 of solution and has
        // room for nbCases - 1 values.
        if (trouvee.size() != nbCases - 1)
            throw ErreurExecution::indiceHorsSelection();
        std::copy(trouvee.begin(), trouvee.end(), solution.begin() + 1);
    } else if (VmResolu && VmSolution.size() == nbCases) {
        // Beyond the counter: the solution that deduction found at the start
        // of play, deduction proving that it is the only one.
        for (std::size_t i = 1; i < nbCases; ++i)
            solution[i] = VmSolution[i]->positionValeur();
    } else {
        bilan.resultat = VerificationSaisies::Resultat::TropGrande;
        return bilan;
    }
    for (std::size_t i = 1; i < nbCases; ++i) {
        const ClsPos &c = *VmGrille[i];
        if (estSaisie(c) && c.positionValeur() != solution[i])
            bilan.erronees.push_back(static_cast<qint16>(i));
    }
    return bilan;
}

void Jeu::MnuVerifier_Click()
{
    if (VgMode != Mode::Jeu)
        return;
    // Asking for the check counts as help whatever its outcome, so the clock stops before the
    // solution is looked for.
    aideUtilisee();
    VerificationSaisies bilan;
    bool faite = false;
    piege(dialogues, u"FRMSudoku.MnuVerifier"_s, [&] {
        bilan = verifierSaisies();
        faite = true;
    });
    // Without a completed check, the former list of wrong entries stays in place.
    if (!faite)
        return;
    // Replaced even when the givens have no solution or several: the list is then empty, and the
    // entries reported by an earlier check are dropped.
    saisiesErronees = bilan.erronees;
    Affiche();
    switch (bilan.resultat) {
    case VerificationSaisies::Resultat::PlusieursSolutions:
        dialogues.message(u"Cette grille a plusieurs solutions : impossible de vérifier les saisies."_s);
        return;
    case VerificationSaisies::Resultat::SansSolution:
        dialogues.message(u"Cette grille n'a pas de solution : impossible de vérifier les saisies."_s);
        return;
    case VerificationSaisies::Resultat::TropGrande:
        dialogues.message(u"Cette grille est trop grande pour que ses saisies soient vérifiées."_s);
        return;
    case VerificationSaisies::Resultat::Verifiee:
        break;
    }
    const auto n = bilan.erronees.size();
    if (n == 0)
        dialogues.message(u"Aucune erreur"_s);
    else if (n == 1)
        dialogues.message(u"1 saisie erronée"_s);
    else
        dialogues.message(u"%1 saisies erronées"_s.arg(n));
}

void Jeu::aideUtilisee()
{
    // A clock that is not running keeps its text. Clearing the flag below also keeps Tmr_Timer
    // from writing a time over the message.
    if (!TmrEnabled)
        return;
    TmrEnabled = false;
    LblChrono.texte = u"Chrono non applicable (aide utilisée)"_s;
}

void Jeu::oublierReperes()
{
    saisiesErronees.clear();
    FRMIndice.oublier();
    // The oublier call leaves the panel's text alone, so the invitation is put back here. It does
    // not empty retires either; JeuVierge does that itself.
    FRMIndice.texte = ModeleIndice::invitation();
}
