#include "game/Historique.h"
#include "game/Jeu.h"
#include "common/Erreur.h"

using namespace Qt::Literals::StringLiterals;

namespace {

bool memeCase(const ClsPos &a, const ClsPos &b)
{
    return a.Etat == b.Etat && a.ValeurSaisie() == b.ValeurSaisie() && a.Possible == b.Possible
           && a.PossibleDeLaValeur == b.PossibleDeLaValeur && a.SolutionSure == b.SolutionSure
           && a.SolutionPoss == b.SolutionPoss && a.Explications == b.Explications;
}

// The cells of `etat` equal to those of `voisin` become `voisin`'s copies.
void partager(EtatPlateau &etat, const EtatPlateau &voisin)
{
    if (etat.cases.size() != voisin.cases.size())
        return;
    for (std::size_t i = 1; i < etat.cases.size(); ++i)
        if (etat.cases[i] != voisin.cases[i] && memeCase(*etat.cases[i], *voisin.cases[i]))
            etat.cases[i] = voisin.cases[i];
}

} // namespace

void Historique::vider()
{
    m_arriere.clear();
    m_avant.clear();
}

void Historique::noter(EtatPlateau avant)
{
    if (!m_arriere.empty())
        partager(avant, m_arriere.back());
    m_arriere.push_back(std::move(avant));
    m_avant.clear();
}

EtatPlateau Historique::annuler(EtatPlateau actuel)
{
    EtatPlateau etat = std::move(m_arriere.back());
    m_arriere.pop_back();
    partager(actuel, etat);
    m_avant.push_back(std::move(actuel));
    return etat;
}

EtatPlateau Historique::retablir(EtatPlateau actuel)
{
    EtatPlateau etat = std::move(m_avant.back());
    m_avant.pop_back();
    partager(actuel, etat);
    m_arriere.push_back(std::move(actuel));
    return etat;
}

EtatPlateau Jeu::etatPlateau() const
{
    EtatPlateau etat;
    etat.cases.reserve(VmGrille.size());
    etat.cases.emplace_back();
    for (std::size_t i = 1; i < VmGrille.size(); ++i)
        etat.cases.push_back(std::make_shared<const ClsPos>(*VmGrille[i]));
    etat.notes = notes;
    etat.mode = VgMode;
    if (TmrEnabled)
        etat.debutChrono = VmDebut;
    return etat;
}

bool Jeu::memePlateau(const EtatPlateau &etat) const
{
    if (etat.mode != VgMode || etat.cases.size() != VmGrille.size() || etat.notes != notes)
        return false;
    for (std::size_t i = 1; i < VmGrille.size(); ++i) {
        const ClsPos &avant = *etat.cases[i];
        const ClsPos &maintenant = *VmGrille[i];
        if (avant.Etat != maintenant.Etat || avant.ValeurSaisie() != maintenant.ValeurSaisie())
            return false;
    }
    return true;
}

void Jeu::restaurer(const EtatPlateau &etat)
{
    if (etat.cases.size() != VmGrille.size())
        throw ErreurExecution::indiceHorsSelection();
    // New cells: the board's may be those of the solution kept for the
    // assistant, which must stay as it is.
    for (std::size_t i = 1; i < VmGrille.size(); ++i) {
        auto cellule = nouvelleCase();
        *cellule = *etat.cases[i];
        VmGrille[i] = std::move(cellule);
    }
    notes = etat.notes;
    VgMode = etat.mode;
    oublierReperes();
    FRMIndice.retires.clear();
    // A board of another timed run (before "&Recommencer" started the
    // stopwatch again, say) was not played in the time shown.
    if (TmrEnabled && etat.debutChrono != VmDebut) {
        TmrEnabled = false;
        LblChrono.texte = u"Chrono non applicable (annulation utilisée)"_s;
    }
}

void Jeu::MnuAnnuler_Click()
{
    piege(dialogues, u"FRMSudoku.MnuAnnuler"_s, [&] {
        if (!historique.peutAnnuler())
            return;
        restaurer(historique.annuler(etatPlateau()));
        Affiche();
        SetMenus();
    });
}

void Jeu::MnuRetablir_Click()
{
    piege(dialogues, u"FRMSudoku.MnuRetablir"_s, [&] {
        if (!historique.peutRetablir())
            return;
        restaurer(historique.retablir(etatPlateau()));
        Affiche();
        SetMenus();
    });
}
