#include "board/Jeu.h"

// Game files and best scores are not wired to the window yet.
void Jeu::JeuSave(Grille &) {}
void Jeu::JeuLoad(QString) {}
void Jeu::JeuLoadPartie(QString &) {}
void Jeu::SetScores() {}
void Jeu::ShowScores() {}
