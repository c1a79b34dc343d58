#include "game/Jeu.h"
#include "engine/Resolution.h"

Jeu::Jeu(Dialogues &dialogues, Horloge &horloge, Hote *hote)
    : EtatJeu(dialogues), horloge(horloge), m_hote(hote)
{
    // The template cell box: its size sets every cell's size and its place the
    // board's top-left corner.
    CaseAffichage &modele = TxtCase.front();
    modele.gauche = 240;
    modele.haut = 600;
    modele.largeur = 375;
    modele.hauteur = 375;
}

Jeu::~Jeu() = default;
