#include "game/Jeu.h"

void Jeu::Infos(const ClsPos &VpPos, bool VpInit)
{
    FRMHelp.Infos(TxtCase, VpPos, VpInit, dialogues);
}

void Jeu::FRMHelp_Fermer()
{
    FRMHelp.visible = false;
    Affiche();
    SetMenus();
}

void Jeu::FRMHelp_Option_Click(ModeleAssistant::Option option, bool coche)
{
    FRMHelp.option(option) = coche;
    // The answer waits for the next repaint or selection; every other option
    // shows at once.
    if (option != ModeleAssistant::Option::Rep)
        Affiche();
}

void Jeu::BtViewSolution_Appui()
{
    // The solve behind the view evaluates as in play and leaves the game in
    // play: the board goes back to its own mode, so that during grid entry
    // the next value typed is still a given and the grid can be started.
    const Mode mode = VgMode;
    VgVoirSolution = true;
    JeuAuto(false, false);
    if (VgMode != mode) {
        VgMode = mode;
        Affiche();
    }
    // The givens of a grid being entered still change: its solution is not
    // kept for the next view, which solves the grid as it then stands.
    if (mode == Mode::Saisie)
        VmResolu = false;
}

void Jeu::BtViewSolution_Relache()
{
    VgVoirSolution = false;
    Affiche();
}
