// sudoku-cli evaluer: one evaluation pass on a grid, as the game runs it.
#include "app/CliCommun.h"
#include "engine/AtelierMoteur.h"
#include "engine/Evaluation.h"

using namespace Qt::Literals::StringLiterals;

extern const char aideEvaluer[];
const char aideEvaluer[] =
    "Usage : sudoku-cli evaluer [--symboles S] [--mode 1|2] GRILLE\n"
    "Évalue la grille comme le jeu après une saisie et écrit en JSON le résultat,\n"
    "le mode final et, pour chaque case, son état, sa valeur, ses candidats, ses\n"
    "solutions et ses explications.\n"
    "  --mode 1|2        1 : saisie de la grille (une passe) ; 2 : jeu (deux passes, défaut)\n";

int commandeEvaluer(Arguments &arguments)
{
    // Compared as text, so that "02" or "+1" is refused and toInt below cannot fail.
    const QString texteMode = arguments.option(u"--mode"_s).value_or(u"2"_s);
    if (texteMode != u"1"_s && texteMode != u"2"_s)
        throw ErreurCli{u"Mode incorrect : « %1 » (1 ou 2 attendu)."_s.arg(texteMode)};
    const qint32 mode = texteMode.toInt();

    PlateauCli plateau;
    lireGrille(arguments, plateau);
    EtatJeu &jeu = plateau.jeu;
    // Set after lireGrille, because building the board puts it in Saisie mode and would undo an
    // earlier choice.
    jeu.VgMode = mode;
    AtelierMoteur atelier;
    // Mode 1 asks for one pass and mode 2 for two. The JSON reads VgMode again afterwards rather
    // than repeating the mode requested, as it reports the mode in which the evaluation ends.
    const qint16 resultat = Evaluation(jeu, jeu.VmGrille, mode == 1 ? 1 : 2, false, atelier);

    signalerPieges(plateau);
    ecrireJson(QJsonObject{
        {u"resultat"_s, resultat},
        {u"mode"_s, jeu.VgMode},
        {u"cases"_s, casesJson(jeu.VmGrille)},
    });
    return 0;
}
