// sudoku-cli noter: the level of grids by the techniques they need.
#include "app/CliGrilles.h"
#include "engine/Notation.h"

extern const char aideNoter[];
const char aideNoter[] =
    "Usage : sudoku-cli noter [--symboles S] GRILLE\n"
    "        sudoku-cli noter [--symboles S] --lignes FICHIER\n"
    "Écrit le niveau de chaque grille, une tabulation et son nombre, une ligne par grille.\n"
    "Le niveau est le plus petit jeu de techniques qui résout la grille par déduction seule :\n"
    "facile (singletons), moyen (et sous-ensembles, candidats bloqués), difficile (et motifs\n"
    "de lignes et de colonnes), diabolique (il faut des suppositions). Le nombre range les\n"
    "grilles d'un niveau : les cases encore vides quand le niveau du dessous ne va pas plus\n"
    "loin (pour facile, les cases vides de la grille).\n"
    "  GRILLE            N² caractères, « . » (ou « 0 » s'il n'est pas un symbole) pour une\n"
    "                    case vide ; « - » la lit sur l'entrée standard\n"
    "  --lignes FICHIER  une grille par ligne\n"
    "  --symboles S      les N symboles (défaut : ceux des grilles usuelles de cette taille)\n";

int commandeNoter(Arguments &arguments)
{
    // All the grids are read and checked here, so an error in the last line of a file is reported
    // before any level is written.
    const GrillesCli lues = lireGrillesCli(arguments);
    // Built once from the symbol table that all the grids share, then used for each in turn.
    Noteur noteur(lues.symboles);
    for (const std::vector<int> &cases : lues.grilles) {
        const Note note = noteur.noter(cases);
        // One line per grid, in the order read, so that output line k answers input line k. The
        // level comes first and its number second, since the number ranks grids only within one
        // level.
        ecrireLigne(nomNiveau(note.niveau) + u'\t' + QString::number(note.nombre));
    }
    return 0;
}
