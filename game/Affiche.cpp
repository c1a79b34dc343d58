#include "game/Jeu.h"
#include "common/AvecTirets.h"
#include "common/Erreur.h"

using namespace Qt::Literals::StringLiterals;

namespace {
// Up to 16 symbols the notes are drawn on their √N × √N places; from 25 on
// the places would be too small to read in a cell box.
constexpr int notesDessineesJusqua = 16;
}

void Jeu::Affiche()
{
    const Mode modeAvant = VgMode;
    piege(dialogues, u"FRMSudoku.Affiche"_s, [&] {
        const Grille grille = VgVoirSolution ? VmSolution : VmGrille;
        std::vector<char> erronee(grille.size(), 0);
        if (!VgVoirSolution)
            for (qint16 i : saisiesErronees)
                if (i > 0 && static_cast<std::size_t>(i) < erronee.size())
                    erronee[static_cast<std::size_t>(i)] = 1;
        // Writing the boxes raises their change events: this mode tells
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
            boite.notes.clear();
            boite.colonnesNotes = 0;
            boite.marqueNotes = false;
            boite.bulle.clear();
            if (!VgVoirSolution && boite.texte.isEmpty() && i < notes.size() && !notes[i].vide()) {
                if (VmN <= notesDessineesJusqua) {
                    boite.notes = QString(VmN, u' ');
                    notes[i].pourChaque([&](int p) { boite.notes[p] = symboles.symbole(p); });
                    boite.colonnesNotes = symboles.racine();
                } else {
                    boite.marqueNotes = true;
                    boite.bulle = u"Notes : "_s + AvecTirets(symboles.texte(notes[i]));
                }
            }
            if (cellule.Etat == EtatCase::Donnee && !boite.texte.isEmpty()) {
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
                } else if (cellule.Etat == EtatCase::NonProuvee && FRMHelp.ChkForeBlue) {
                    boite.couleurTexte = Couleur::Bleu;
                } else if (cellule.Etat == EtatCase::Fausse && FRMHelp.ChkForeRed) {
                    boite.couleurTexte = Couleur::Rouge;
                }
            }
            if (symboleMontre >= 0 && !boite.texte.isEmpty() && cellule.positionValeur() == symboleMontre)
                boite.fond = boite.fond == Couleur::Gris ? Couleur::SymboleMontreDonnee : Couleur::SymboleMontre;
            if (erronee[i]) {
                boite.fond = Couleur::FondErreur;
                boite.couleurTexte = Couleur::Rouge;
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
