/*
 * Hands the dialogs to EtatJeu and keeps clock and host.
 */
#include "board/Jeu.h"

Jeu::Jeu(Dialogues &dialogues, Horloge &horloge, Hote *hote)
    : EtatJeu(dialogues), horloge(horloge), m_hote(hote)
{
}
