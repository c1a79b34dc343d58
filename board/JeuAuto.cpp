#include "board/Jeu.h"

// Automatic solving is not wired to the window yet.
void Jeu::JeuAuto(bool, bool) {}
