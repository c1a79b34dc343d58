#include "game/Jeu.h"
#include "game/Collage.h"
#include "common/Dialogues.h"
#include "common/Erreur.h"
#include "engine/CompteurSolutions.h"
#include "engine/Evaluation.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString abandonner = u"Etes-vous certain de vouloir abandonner la grille en cours ?"_s;
const QString quitter = u"Etes-vous certain de vouloir quitter le jeu ?"_s;
const QString certaines = u"Etes-vous certain de vouloir revenir aux seules cases certaines ?"_s;
const QString recommencer = u"Etes-vous certain de vouloir recommencer ?"_s;
const QString resoudre = u"La résolution entrainera la fin de la partie. Souhaitez-vous poursuivre ?"_s;
const QString sansSolution = u"Cette grille n'a pas de solution."_s;
const QString plusieursSolutions = u"Cette grille a plusieurs solutions. Débuter quand même ?"_s;

// The number of solutions of the values typed on the board, up to two; -1
// for a board too large for the counter.  A value that is none of the
// symbols belongs to no solution.
int solutionsDe(const Jeu &jeu)
{
    if (jeu.VmN < 1 || jeu.VmN > 64)
        return -1;
    std::vector<int> cases;
    cases.reserve(jeu.VmGrille.size());
    for (std::size_t i = 1; i < jeu.VmGrille.size(); ++i) {
        const ClsPos &c = *jeu.VmGrille[i];
        if (!c.ValeurSaisie().isEmpty() && c.positionValeur() < 0)
            return 0;
        cases.push_back(c.ValeurSaisie().isEmpty() ? -1 : c.positionValeur());
    }
    return CompteurSolutions(jeu.VmN).compter(cases, 2);
}

const QString enregistrer = u"Enregistrer les modifications ?"_s;

// Before a command that puts the board away: with something not yet in the
// file, the player saves it first (Yes), lets it go (No) or stays (Cancel);
// otherwise the command's own question.  True when the command may go on.
bool laisserLaGrille(Jeu &jeu, const QString &question)
{
    if (jeu.VgMode == Mode::SansGrille)
        return true;
    if (!jeu.modificationsNonEnregistrees())
        return jeu.dialogues.question(question);
    switch (jeu.dialogues.questionAnnulable(enregistrer)) {
    case Dialogues::Reponse::Oui:
        return jeu.JeuSave(jeu.VmGrille);
    case Dialogues::Reponse::Non:
        return true;
    case Dialogues::Reponse::Annuler:
        break;
    }
    return false;
}
}

std::span<const EntreeMenu> entreesMenus()
{
    using G = EntreeMenu::Genre;
    static constexpr EntreeMenu entrees[] = {
        {G::Menu, u"MnuBase0", u"&Jeu", {}},
        {G::Commande, u"MnuInit", u"&Grille vierge", {}, &EtatMenus::MnuInit, &Jeu::MnuInit_Click},
        {G::Commande, u"MnuNouvellePartie", u"&Nouvelle partie...", u"Ctrl+N", &EtatMenus::MnuNouvellePartie,
         &Jeu::MnuNouvellePartie_Click},
        {G::Commande, u"MnuStart", u"&Débuter", {}, &EtatMenus::MnuStart, &Jeu::MnuStart_Click},
        {G::Commande, u"MnuRestart", u"&Recommencer", {}, &EtatMenus::MnuRestart, &Jeu::MnuRestart_Click},
        {G::Commande, u"MnuReinit", u"&Valide uniquement", {}, &EtatMenus::MnuReinit, &Jeu::MnuReinit_Click},
        {G::Commande, u"MnuPartie", u"&Partie en cours", {}, &EtatMenus::MnuPartie, &Jeu::MnuPartie_Click},
        {G::Separateur, {}, {}, {}},
        {G::Commande, u"MnuLoad", u"&Charger", u"Ctrl+O", &EtatMenus::MnuLoad, &Jeu::MnuLoad_Click},
        {G::Commande, u"MnuSave", u"&Sauver", u"Ctrl+S", &EtatMenus::MnuSave, &Jeu::MnuSave_Click},
        {G::Recents, u"MnuRecents", u"Fichiers &récents", {}, &EtatMenus::MnuRecents},
        {G::Separateur, {}, {}, {}},
        {G::Commande, u"MnuQuit", u"&Quitter", {}, nullptr, &Jeu::MnuQuit_Click},
        {G::Menu, u"MnuEdition", u"&Édition", {}},
        {G::Commande, u"MnuAnnuler", u"&Annuler", u"Ctrl+Z", &EtatMenus::MnuAnnuler, &Jeu::MnuAnnuler_Click},
        {G::Commande, u"MnuRetablir", u"&Rétablir", u"Ctrl+Y", &EtatMenus::MnuRetablir, &Jeu::MnuRetablir_Click,
         nullptr, u"Ctrl+Shift+Z"},
        {G::Separateur, {}, {}, {}},
        {G::Commande, u"MnuCopier", u"&Copier la grille", u"Ctrl+C", &EtatMenus::MnuCopier, &Jeu::MnuCopier_Click},
        {G::Commande, u"MnuColler", u"Co&ller une grille", u"Ctrl+V", &EtatMenus::MnuColler, &Jeu::MnuColler_Click},
        {G::Separateur, {}, {}, {}},
        {G::Commande, u"MnuNotes", u"&Notes", u"Ctrl+M", &EtatMenus::MnuNotes, &Jeu::MnuNotes_Click,
         &EtatMenus::MnuNotesCoche},
        {G::Commande, u"MnuNotesVoisines", u"Effacer des notes le symbole &placé", {}, nullptr,
         &Jeu::MnuNotesVoisines_Click, &EtatMenus::MnuNotesVoisinesCoche},
        {G::Menu, u"MnuAffichage", u"&Affichage", {}},
        {G::Commande, u"MnuZoomAvant", u"&Zoom avant", u"Ctrl++", nullptr, &Jeu::MnuZoomAvant_Click},
        {G::Commande, u"MnuZoomArriere", u"Zoom a&rrière", u"Ctrl+-", nullptr, &Jeu::MnuZoomArriere_Click},
        {G::Commande, u"MnuTailleNormale", u"&Taille normale", u"Ctrl+0", nullptr, &Jeu::MnuTailleNormale_Click},
        {G::Menu, u"MnuBase1", u"&?", {}},
        {G::Commande, u"MnuAbout", u"A &propos", {}, nullptr, &Jeu::MnuAbout_Click},
        {G::Separateur, {}, {}, {}},
        {G::Commande, u"MnuAssist", u"&Assistant", {}, &EtatMenus::MnuAssist, &Jeu::MnuAssist_Click},
        {G::Commande, u"MnuIndice", u"&Indice", u"F2", &EtatMenus::MnuIndice, &Jeu::MnuIndice_Click},
        {G::Commande, u"MnuVerifier", u"&Vérifier mes saisies", {}, &EtatMenus::MnuVerifier,
         &Jeu::MnuVerifier_Click},
        {G::Commande, u"MnuSolver", u"&Résoudre", {}, &EtatMenus::MnuSolver, &Jeu::MnuSolver_Click},
        {G::Commande, u"MnuSolveur2", u"Résoudre && &supposer", {}, &EtatMenus::MnuSolveur2,
         &Jeu::MnuSolveur2_Click},
        {G::Separateur, {}, {}, {}},
        {G::Commande, u"MnuScores", u"&Meilleurs scores", {}, &EtatMenus::MnuScores, &Jeu::MnuScores_Click},
    };
    return entrees;
}

void Jeu::Form_Load(const QString &ligneCommande)
{
    VgMode = Mode::SansGrille;
    VgParties = {ClsPartie{}};
    VgScores = {TypScore{}};
    SetMenus();
    hote().AlwaysOnTop(Hote::Fenetre::Principale, true);
    hote().laisserPeindre();
    if (!ligneCommande.isEmpty())
        JeuLoad(ligneCommande);
}

void Jeu::Form_QueryUnload()
{
    MnuQuit_Click();
}

void Jeu::SetMenus()
{
    piege(dialogues, u"FRMSudoku.SetMenus"_s, [&] {
        const Mode m = VgMode;
        menus.MnuStart = m == Mode::Saisie;
        menus.MnuSolver = m == Mode::Jeu;
        menus.MnuSolveur2 = m == Mode::Jeu;
        menus.MnuRestart = m == Mode::Jeu || m == Mode::Gagne;
        menus.MnuReinit = m == Mode::Jeu || m == Mode::Gagne;
        menus.MnuSave = m != Mode::SansGrille;
        menus.MnuScores = m != Mode::SansGrille && m != Mode::Saisie;
        menus.MnuAssist = m != Mode::SansGrille && !FRMHelp.visible;
        menus.MnuPartie = VgParties.size() - 1 > 0;
        menus.MnuAnnuler = historique.peutAnnuler();
        menus.MnuRetablir = historique.peutRetablir();
        menus.MnuCopier = m != Mode::SansGrille;
        menus.MnuColler = m == Mode::SansGrille || m == Mode::Saisie;
        menus.MnuNotes = m == Mode::Jeu || m == Mode::Gagne;
        menus.MnuNotesCoche = modeNotes;
        menus.MnuNotesVoisinesCoche = notesVoisinesEffacees;
        menus.MnuRecents = !recents.liste().isEmpty();
        menus.MnuInit = true;
        menus.MnuNouvellePartie = true;
        menus.MnuLoad = true;
        menus.MnuVerifier = m == Mode::Jeu;
        menus.MnuIndice = m == Mode::Jeu;
        if (resolutionEnCours()) {
            // The board belongs to the solve until it ends.
            for (bool EtatMenus::*commande :
                 {&EtatMenus::MnuInit, &EtatMenus::MnuNouvellePartie, &EtatMenus::MnuLoad, &EtatMenus::MnuRecents,
                  &EtatMenus::MnuStart,
                  &EtatMenus::MnuSolver, &EtatMenus::MnuSolveur2, &EtatMenus::MnuRestart, &EtatMenus::MnuReinit,
                  &EtatMenus::MnuPartie, &EtatMenus::MnuVerifier, &EtatMenus::MnuIndice})
                menus.*commande = false;
        }
    });
}

void Jeu::JeuStart()
{
    piege(dialogues, u"FRMSudoku.JeuStart"_s, [&] {
        // A silent solve prepares the solution that the assistant shows.
        VgVoirSolution = true;
        JeuAuto(true, false);
        VgVoirSolution = false;
        VgMode = Mode::Jeu;
        Evaluation(*this, VmGrille, 2, false, atelier);
        Affiche();
        SetMenus();
        StartChrono();
    });
}

void Jeu::JeuReinit(bool VpCertaines)
{
    piege(dialogues, u"FRMSudoku.JeuReinit"_s, [&] {
        for (std::size_t i = 1; i < VmGrille.size(); ++i) {
            ClsPos &cellule = *VmGrille[i];
            if (cellule.Etat != EtatCase::Donnee && !(VpCertaines && cellule.Etat == EtatCase::VideOuProuvee))
                cellule.setValeur(QString());
        }
        // Starting again starts without notes; keeping the proven entries
        // keeps them.
        if (!VpCertaines)
            for (Candidats &marques : notes)
                marques.vider();
        FRMIndice.retires.clear();
        VmPartie = 0;
        JeuStart();
        SetInfos();
    });
}

void Jeu::MnuInit_Click()
{
    if (!laisserLaGrille(*this, abandonner))
        return;
    QString symboles;
    JeuVierge(symboles);
    SetMenus();
    StartChrono();
}

void Jeu::MnuNouvellePartie_Click()
{
    if (!laisserLaGrille(*this, abandonner))
        return;
    JeuNouvellePartie();
}

void Jeu::MnuColler_Click()
{
    if (VgMode != Mode::SansGrille && VgMode != Mode::Saisie)
        return;
    // A text that is no grid changes nothing, and asks nothing.
    const GrilleCollee collee = lireGrilleCollee(hote().texteColle());
    if (!collee.erreur.isEmpty()) {
        dialogues.message(collee.erreur);
        return;
    }
    // A check that failed on an error (reported) pastes nothing either.
    bool verifiee = false;
    QString refus;
    piege(dialogues, u"FRMSudoku.MnuColler"_s, [&] {
        refus = refusDesDonnees(collee, atelier);
        verifiee = true;
    });
    if (!verifiee)
        return;
    if (!refus.isEmpty()) {
        dialogues.message(refus);
        return;
    }
    if (laisserLaGrille(*this, abandonner))
        JeuColler(collee);
}

void Jeu::MnuStart_Click()
{
    // Only the typed grid is checked: a grid of a game file or a generated
    // one starts as it is.
    const int solutions = solutionsDe(*this);
    if (solutions == 0) {
        dialogues.message(sansSolution);
        return;
    }
    if (solutions >= 2 && !dialogues.question(plusieursSolutions))
        return;
    JeuStart();
    // The givens are fixed now: play has a history of its own.
    historique.vider();
    SetMenus();
}

void Jeu::MnuRestart_Click()
{
    if (dialogues.question(recommencer))
        etape([&] { JeuReinit(false); });
    SetMenus();
}

void Jeu::MnuReinit_Click()
{
    if (dialogues.question(certaines))
        etape([&] { JeuReinit(true); });
    SetMenus();
}

void Jeu::MnuPartie_Click()
{
    if (!dialogues.question(quitter))
        return;
    QString grille;
    JeuLoadPartie(grille);
}

void Jeu::MnuLoad_Click()
{
    if (!laisserLaGrille(*this, abandonner))
        return;
    JeuLoad(QString());
}

void Jeu::MnuRecent_Click(int position)
{
    const QStringList liste = recents.liste();
    if (position < 0 || position >= liste.size())
        return;
    const QString chemin = liste.at(position);
    // A file gone since is reported as any load would, before the board is
    // put at stake, and leaves the list.
    if (!QFileInfo::exists(chemin)) {
        JeuLoad(chemin);
        recents.retirer(chemin);
        SetMenus();
        return;
    }
    if (!laisserLaGrille(*this, abandonner))
        return;
    JeuLoad(chemin);
    SetMenus();
}

void Jeu::MnuSave_Click()
{
    JeuSave(VmGrille);
    SetMenus();
}

void Jeu::MnuQuit_Click()
{
    if (!laisserLaGrille(*this, quitter))
        return;
    if (resolutionEnCours()) {
        // The program ends once the solve, stopped, has ended.
        m_quitterApres = true;
        ArreterResolution();
        return;
    }
    hote().terminer();
}

void Jeu::MnuAbout_Click()
{
    hote().AlwaysOnTop(Hote::Fenetre::Principale, false);
    dialogues.aPropos();
    hote().AlwaysOnTop(Hote::Fenetre::Principale, true);
}

void Jeu::MnuAssist_Click()
{
    FRMHelp.visible = true;
    hote().AlwaysOnTop(Hote::Fenetre::Assistant, true);
    Affiche();
    SetMenus();
}

namespace {
// The two solver commands: once confirmed, the game can no longer be timed.
void resoudreConfirme(Jeu &jeu, bool supposer)
{
    if (!jeu.dialogues.question(resoudre))
        return;
    jeu.TmrEnabled = false;
    jeu.LblChrono.texte = u"Chrono non applicable (solver utilisé)"_s;
    jeu.etape([&] { jeu.JeuAuto(false, supposer); });
    jeu.SetMenus();
}
}

void Jeu::MnuSolver_Click()
{
    resoudreConfirme(*this, false);
}

void Jeu::MnuSolveur2_Click()
{
    resoudreConfirme(*this, true);
}

void Jeu::MnuScores_Click()
{
    ShowScores();
}
