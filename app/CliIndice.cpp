// sudoku-cli indice: the next step that the assistant's hints would give on a
// grid, from the same code as the window.
#include "app/CliCommun.h"
#include "engine/Indice.h"

using namespace Qt::Literals::StringLiterals;

extern const char aideIndice[];
const char aideIndice[] =
    "Usage : sudoku-cli indice [--symboles S] GRILLE\n"
    "Écrit en JSON la prochaine étape qu'un joueur peut déduire de la grille telle\n"
    "qu'elle est (toute valeur montrée, donnée ou saisie, compte comme placée) :\n"
    "la technique, les unités où regarder, les cases qui la prouvent, les\n"
    "candidats qu'elle retire, la case qu'elle remplit et son symbole (null quand\n"
    "elle ne fait que retirer des candidats), et la phrase qui l'explique. Quand\n"
    "aucune déduction ne reste, \"technique\" vaut null et le texte le dit.\n";

int commandeIndice(Arguments &arguments)
{
    PlateauCli plateau;
    lireGrille(arguments, plateau);
    EtatJeu &jeu = plateau.jeu;
    // The step is searched on the grid just as loaded: this command runs no evaluation pass before
    // asking.
    const Indice indice = prochaineEtape(jeu, jeu.VmGrille);
    // Done before the two outcomes part, so the kept messages are written whether or not a step is
    // found.
    signalerPieges(plateau);
    // Finding no step is a normal answer, not an error: the object then has only "technique",
    // null, and "texte", and the exit code is still 0.
    if (!indice.trouve) {
        ecrireJson(QJsonObject{{u"technique"_s, QJsonValue::Null}, {u"texte"_s, indice.texte}});
        return 0;
    }
    QJsonArray unites;
    for (const UniteIndice &u : indice.unites)
        unites.append(nomUnite(u));
    QJsonArray cases;
    for (const qint16 i : indice.cases)
        cases.append(i);
    QJsonArray retraits;
    for (const RetraitIndice &r : indice.retraits)
        retraits.append(QJsonObject{{u"case"_s, r.index}, {u"symboles"_s, jeu.symboles.texte(r.symboles)}});
    // Cells count from 1, so 0 is free to mean that the step fills no cell and only removes
    // candidates.
    const bool remplit = indice.caseFinale != 0;
    // Both branches of the conditions are made QJsonValue by hand: beside a number, the bare
    // enumerator QJsonValue::Null would turn into a number instead of a JSON null. The symbol is
    // looked up only when a cell is filled, as only the chosen branch is evaluated.
    ecrireJson(QJsonObject{
        {u"technique"_s, nomTechnique(indice.technique, indice.taille, indice.unites)},
        {u"titre"_s, indice.titre},
        {u"unites"_s, unites},
        {u"cases"_s, cases},
        {u"retraits"_s, retraits},
        {u"case"_s, remplit ? QJsonValue(indice.caseFinale) : QJsonValue(QJsonValue::Null)},
        {u"symbole"_s, remplit ? QJsonValue(QString(jeu.symboles.symbole(indice.symbole)))
                               : QJsonValue(QJsonValue::Null)},
        {u"texte"_s, indice.texte},
    });
    return 0;
}
