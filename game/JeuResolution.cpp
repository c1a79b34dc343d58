#include "game/Jeu.h"
#include "common/DialoguesEnregistres.h"
#include "common/Erreur.h"
#include "engine/EquipeRecherche.h"
#include "engine/Resolution.h"
#include "engine/Suppositions.h"

#include <QThread>
#include <optional>

using namespace Qt::Literals::StringLiterals;

void Jeu::JeuAuto(bool VpReset, bool VpGuess)
{
    // A solve with suppositions can take a while: the busy cursor shows that
    // the window is working, not frozen.
    hote().occupe(true);
    if (VpReset)
        VmResolu = false;
    if (VgVoirSolution || VmResolu || m_suivi)
        ::JeuAuto(*this, false, VpGuess, [this] { Affiche(); }, atelier);
    else
        resoudreSurUneCopie(VpGuess);
    hote().occupe(false);
}

void Jeu::ArreterResolution()
{
    if (m_suivi)
        m_suivi->arret = true;
}

void Jeu::resoudreSurUneCopie(bool VpGuess)
{
    // The copy is a game of its own, whose cells belong to it, with its own
    // workspace: nothing the windows' thread reads or writes meanwhile.  What
    // its solve would show is kept, and shown here once it has ended.
    DialoguesEnregistres boites;
    EtatJeu copie(boites);
    ReglagesJeu(*this).appliquer(copie);
    copie.VmGrille = Grille(VmGrille.size());
    GrilleCopy(copie, VmGrille, copie.VmGrille);
    AtelierMoteur atelierCopie;
    m_suivi = std::make_unique<SuiviResolution>();
    m_quitterApres = false;
    SetMenus();
    hote().redessiner();

    ResultatJeuAuto bilan;
    SuiviResolution *suivi = m_suivi.get();
    // The other cores explore parts of a search by suppositions: the same
    // outcome, sooner.
    std::optional<EquipeThreads> membres;
    if (VpGuess && QThread::idealThreadCount() > 1)
        membres.emplace(QThread::idealThreadCount() - 1);
    EquipeRecherche *equipe = membres ? &membres->equipe() : nullptr;
    hote().executer([&] { bilan = ::JeuAuto(copie, false, VpGuess, {}, atelierCopie, suivi, equipe); });
    membres.reset();

    m_suivi.reset();
    if (m_quitterApres) {
        hote().terminer();
        return;
    }
    if (!bilan.interrompu) {
        piege(dialogues, u"FRMSudoku.JeuAuto"_s, [&] {
            if (VmGrille.size() != copie.VmGrille.size())
                VmGrille = Grille(copie.VmGrille.size());
            GrilleCopy(*this, copie.VmGrille, VmGrille);
            VgMode = copie.VgMode;
            if (bilan.calcule && bilan.resultat == 0) {
                VmResolu = true;
                VmSolution = VmGrille;
            }
        });
    }
    for (const DialoguesEnregistres::Vu &vu : std::as_const(boites.vus))
        if (vu.genre == DialoguesEnregistres::Genre::Message)
            dialogues.message(vu.texte, vu.titre);
    SetMenus();
    if (bilan.calcule || bilan.interrompu)
        Affiche();
}
