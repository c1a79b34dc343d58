#include "game/Jeu.h"
#include "engine/Resolution.h"

void Jeu::JeuAuto(bool VpReset, bool VpGuess)
{
    // A solve with suppositions can take a while: the busy cursor shows that
    // the window is working, not frozen.
    hote().occupe(true);
    ::JeuAuto(*this, VpReset, VpGuess, [this] { Affiche(); }, atelier);
    hote().occupe(false);
}
