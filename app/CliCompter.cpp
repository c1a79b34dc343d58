// sudoku-cli compter: the number of solutions of grids, up to two.
#include "app/CliGrilles.h"
#include "engine/CompteurSolutions.h"

// A const object at namespace scope is private to its source unless declared extern first; this
// declaration lets other sources name the text.
extern const char aideCompter[];
const char aideCompter[] =
    "Usage : sudoku-cli compter [--symboles S] GRILLE\n"
    "        sudoku-cli compter [--symboles S] --lignes FICHIER\n"
    "Compte les solutions de chaque grille jusqu'à deux : écrit 0 (aucune), 1 (une seule)\n"
    "ou 2+ (plusieurs), une ligne par grille.\n"
    "  GRILLE            N² caractères, « . » (ou « 0 » s'il n'est pas un symbole) pour une\n"
    "                    case vide ; « - » la lit sur l'entrée standard\n"
    "  --lignes FICHIER  une grille par ligne\n"
    "  --symboles S      les N symboles (défaut : ceux des grilles usuelles de cette taille,\n"
    "                    1234, 123456789, 123456789ABCDEFG…)\n";

int commandeCompter(Arguments &arguments)
{
    const GrillesCli lues = lireGrillesCli(arguments);
    // One counter serves all the grids, since they share one symbol table and so one size.
    CompteurSolutions compteur(lues.symboles.n());
    for (const std::vector<int> &cases : lues.grilles) {
        // Two is enough to tell a unique solution from several, so the count is asked only up to
        // there, and 2 is written as "2+".
        const int nb = compteur.compter(cases, 2);
        ecrireLigne(nb >= 2 ? QStringLiteral("2+") : QString::number(nb));
    }
    return 0;
}
