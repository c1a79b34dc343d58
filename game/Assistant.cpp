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
    VgVoirSolution = true;
    JeuAuto(false, false);
}

void Jeu::BtViewSolution_Relache()
{
    VgVoirSolution = false;
    Affiche();
}
