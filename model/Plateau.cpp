/*
 * Fills a game with an empty board, reading the column, row and box of each cell from the symbol
 * table's geometry. The string form only builds that table first.
 */
#include "model/Plateau.h"

void construireGrille(EtatJeu &jeu, const QString &symboles)
{
    construireGrille(jeu, Symboles(symboles));
}

void construireGrille(EtatJeu &jeu, const Symboles &symboles, Grille anciennes)
{
    jeu.symboles = symboles;
    jeu.VmValeurs = symboles.texte();
    jeu.VmN = static_cast<qint16>(symboles.n());
    const int n = jeu.VmN;
    const Geometrie *geo = symboles.geometrie();
    const std::size_t taille = static_cast<std::size_t>(n) * n + 1;
    Grille grille = anciennes.size() == taille ? std::move(anciennes) : Grille(taille);
    grille[0] = nullptr;
    for (int i = 1; i <= n * n; ++i) {
        std::shared_ptr<ClsPos> &cellule = grille[static_cast<std::size_t>(i)];
        // A count of 1 means this vector alone holds the cell. Callers must move their board in: a
        // copy keeps the counts higher and nothing is reused.
        if (cellule && cellule.use_count() == 1)
            *cellule = ClsPos(&jeu);
        else
            cellule = jeu.nouvelleCase();
        cellule->Index = static_cast<qint16>(i);
        cellule->Colonne = geo->numero(i, 0);
        cellule->Ligne = geo->numero(i, 1);
        cellule->Carre = geo->numero(i, 2);
    }
    jeu.VmGrille = std::move(grille);
}
