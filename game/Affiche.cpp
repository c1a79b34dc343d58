#include "game/Jeu.h"
#include "common/Erreur.h"

using namespace Qt::Literals::StringLiterals;

void Jeu::Affiche()
{
    const qint32 modeAvant = VgMode;
    piege(dialogues, u"FRMSudoku.Affiche"_s, [&] {
        const Grille grille = VgVoirSolution ? VmSolution : VmGrille;
        // Writing the boxes raises their change events: mode 5 tells
        // ChangeCase that the display, not the player, wrote them.
        VgMode = Mode::Affichage;
        for (std::size_t i = 1; i < grille.size(); ++i) {
            if (i >= TxtCase.size() || !grille[i])
                throw ErreurExecution::indiceHorsSelection();
            const ClsPos &cellule = *grille[i];
            CaseAffichage &boite = TxtCase[i];
            boite.texte = cellule.ValeurSaisie();
            boite.fond = Couleur::Blanc;
            boite.couleurTexte = Couleur::Noir;
            if (cellule.Etat == 0 && !boite.texte.isEmpty()) {
                boite.fond = Couleur::Gris;
                // Givens stay editable while the grid is being entered.
                boite.lectureSeule = modeAvant != Mode::Saisie;
                boite.dansTabulation = modeAvant == Mode::Saisie;
            }
            if (FRMHelp.visible) {
                if (boite.texte.isEmpty()) {
                    if (!cellule.SolutionSure.isNull()) {
                        if (FRMHelp.ChkLightSur)
                            boite.fond = Couleur::Vert;
                    } else if (!cellule.SolutionPoss.isNull() && FRMHelp.ChkLightPoss) {
                        boite.fond = Couleur::Cyan;
                    }
                } else if (cellule.Etat == 2 && FRMHelp.ChkForeBlue) {
                    boite.couleurTexte = Couleur::Bleu;
                } else if (cellule.Etat == 3 && FRMHelp.ChkForeRed) {
                    boite.couleurTexte = Couleur::Rouge;
                }
            }
        }
        hote().redessiner();
        VgMode = modeAvant;

        if (FRMHelp.visible && VmCase > 0 && static_cast<std::size_t>(VmCase) < grille.size())
            Infos(*grille[static_cast<std::size_t>(VmCase)], true);
    });
    // An interrupted repaint must not leave the board deaf to the player.
    if (VgMode == Mode::Affichage)
        VgMode = modeAvant;
}
