/*
 * Fills a new board from its symbols, one numbered cell per index.
 */
#include "board/Plateau.h"

void construireGrille(EtatJeu &jeu, const QString &symboles)
{
    jeu.symboles = Symboles(symboles);
    jeu.VmValeurs = symboles;
    jeu.VmN = static_cast<qint16>(symboles.size());
    const int n = jeu.VmN;
    const int racine = jeu.symboles.racine();
    // Cells count from 1, so nine symbols need 82 entries and entry 0 gets no cell.
    Grille grille(static_cast<std::size_t>(n) * n + 1);
    for (int i = 1; i <= n * n; ++i) {
        auto cellule = jeu.nouvelleCase();
        const Numerotation num = numeroter(i, n, racine);
        cellule->Index = static_cast<qint16>(i);
        cellule->Colonne = num.colonne;
        cellule->Ligne = num.ligne;
        cellule->Carre = num.carre;
        grille[static_cast<std::size_t>(i)] = std::move(cellule);
    }
    // VmGrille keeps its former cells until every new one is ready.
    jeu.VmGrille = std::move(grille);
}
