// sudoku-cli lire: the content of a game file as JSON; and the grid source
// --fichier F.sud [--partie N] of the commands that take a grid.
#include "app/CliCommun.h"
#include "common/Erreur.h"
#include "files/FichierJeu.h"
#include "files/Temps.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

extern const char aideLire[];
const char aideLire[] =
    "Usage : sudoku-cli lire FICHIER.sud\n"
    "Lit un fichier de jeu, le vérifie entièrement, et écrit en JSON ses symboles,\n"
    "sa grille initiale, ses parties enregistrées (numéro, nom, grille) et ses\n"
    "meilleurs scores (nom, temps hh:mm:ss et en secondes).  Les grilles ont deux\n"
    "caractères par case : son symbole ou une espace, puis son état 0 à 3.\n";

namespace {

// Turns the reader's exception into an ErreurCli, the only kind of error that commands report as
// bad input.
FichierJeu lire(const QString &chemin)
{
    try {
        return lireFichierJeu(chemin);
    } catch (const ErreurExecution &e) {
        // The path is compared in its native form, the one expected in the descriptions; without
        // this, a path typed with other separators could be printed twice.
        const QString nom = QDir::toNativeSeparators(chemin);
        // Missing and unreadable files already name their path.
        if (e.description().contains(nom))
            throw ErreurCli{e.description()};
        throw ErreurCli{u"%1 : %2"_s.arg(nom, e.description())};
    }
}

} // namespace

int commandeLire(Arguments &arguments)
{
    const QStringList reste = arguments.positionnels();
    if (reste.isEmpty())
        throw ErreurCli{u"Fichier manquant (sudoku-cli lire --help pour l'aide)."_s};
    if (reste.size() > 1)
        throw ErreurCli{u"Argument en trop : %1"_s.arg(reste.at(1))};
    const FichierJeu fichier = lire(reste.at(0));

    QJsonArray parties;
    // Games are numbered from 1, so the "numero" written here is the N that --partie takes.
    for (qsizetype p = 0; p < fichier.parties.size(); ++p)
        parties.append(QJsonObject{
            {u"numero"_s, p + 1},
            {u"nom"_s, fichier.parties.at(p).Nom},
            {u"grille"_s, fichier.parties.at(p).Grille},
        });
    QJsonArray scores;
    // The time is given twice from the same value, as text for reading and as a number for
    // computing.
    for (const TypScore &score : fichier.scores)
        scores.append(QJsonObject{
            {u"joueur"_s, score.Joueur},
            {u"temps"_s, texteTemps(score.Temps)},
            {u"secondes"_s, score.Temps},
        });
    ecrireJson(QJsonObject{
        {u"symboles"_s, fichier.symboles},
        {u"grilleInitiale"_s, fichier.grilleInitiale},
        {u"parties"_s, parties},
        {u"scores"_s, scores},
    });
    return 0;
}

// --fichier F.sud [--partie N]: the file's initial grid, or its stored game
// number N, on the board as loading puts it there, without the list.
bool sourceFichier(Arguments &arguments, PlateauCli &plateau)
{
    // Looked at first, so that the arguments are untouched when it is absent and the next source
    // sees them whole. A --partie without --fichier thus stays in the list and is refused there as
    // unknown.
    const std::optional<QString> chemin = arguments.option(u"--fichier"_s);
    if (!chemin)
        return false;
    const std::optional<QString> texteNumero = arguments.option(u"--partie"_s);
    // --symboles is not taken by this source, so giving it with --fichier is refused here: the
    // symbols come from the file.
    const QStringList reste = arguments.positionnels();
    if (!reste.isEmpty())
        throw ErreurCli{u"Argument en trop avec --fichier : %1"_s.arg(reste.at(0))};

    // The file is read and the game number checked before the board is built, so that a refusal
    // leaves the board as it was.
    const FichierJeu fichier = lire(*chemin);
    EtatJeu &jeu = plateau.jeu;
    QString grille = fichier.grilleInitiale;
    // Zero stands for the initial grid, as stored games count from 1.
    qint16 numero = 0;
    if (texteNumero) {
        bool ok = false;
        const int n = texteNumero->toInt(&ok);
        // With 3 stored games, 1 to 3 are accepted. The file's list counts from 0, hence at(n - 1)
        // below.
        if (!ok || n < 1 || n > fichier.parties.size())
            throw ErreurCli{u"Partie « %1 » introuvable : le fichier en a %2."_s.arg(*texteNumero).arg(
                fichier.parties.size())};
        numero = static_cast<qint16>(n);
        grille = fichier.parties.at(n - 1).Grille;
    }

    construirePlateau(plateau, fichier.symboles);
    jeu.VmFichier = *chemin;
    // An unused first entry shifts the games by one, so that game N is at index N and VmPartie can
    // serve as an index. The scores are shifted in the same way.
    jeu.VgParties = QList<ClsPartie>{ClsPartie{}} + fichier.parties;
    jeu.VgScores = QList<TypScore>{TypScore{}} + fichier.scores;
    jeu.VmPartie = numero;
    // Comes last, because it fills the cells that construirePlateau has just made for the file's
    // symbols. It is given the grid itself, not the PlateauCli.
    chargerGrille(jeu.VmGrille, grille);
    return true;
}
