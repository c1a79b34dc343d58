#include "board/Jeu.h"

// The assistant window is not wired to the game yet.
void Jeu::Infos(const ClsPos &, bool) {}
void Jeu::FRMHelp_Fermer() {}
void Jeu::BtViewSolution_Appui() {}
void Jeu::BtViewSolution_Relache() {}
