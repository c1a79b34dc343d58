#pragma once
// What the commands of sudoku-cli share: reading their arguments, building a
// board from a grid given on the command line, and writing JSON.
//
// A command is a function taking its Arguments and returning the exit code;
// it reports bad input by throwing ErreurCli, which the dispatcher prints as
// one French line on standard error with the exit code 2, nothing being
// written on standard output.
#include "model/EtatJeu.h"
#include "common/Dialogues.h"

#include <QList>

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <optional>

struct ErreurCli
{
    QString message;
};

// The arguments of one command, taken out as the command reads them.
class Arguments
{
public:
    explicit Arguments(QStringList liste) : m_liste(std::move(liste)) {}

    // Takes out "--nom VALEUR" or "--nom=VALEUR"; nothing when absent.
    std::optional<QString> option(const QString &nom);
    // Takes out "--nom"; true when it was there.
    bool drapeau(const QString &nom);
    // Takes out what is left, refusing any option no one took ("-" is not
    // an option: it names standard input).
    QStringList positionnels();

private:
    QStringList m_liste;
};

// The console's dialogs: nothing is ever asked (a question is answered No,
// a question that may be cancelled is, and so are an input box, a file
// dialog and the question whether to replace a file; the game list closes
// without a choice), and the boxes shown are kept as runs of one text and its count,
// so that a message repeated at every attempt of a long solve takes no more
// room than one.
class DialoguesConsole : public Dialogues
{
public:
    struct Serie
    {
        QString texte;
        qint64 fois = 0;
    };

    void message(const QString &texte, const QString &titre = titreApplication()) override;
    bool question(const QString &, const QString & = titreApplication()) override { return false; }
    Reponse questionAnnulable(const QString &, const QString & = titreApplication()) override
    {
        return Reponse::Annuler;
    }
    bool remplacer(const QString &, const QString &) override { return false; }
    QString saisie(const QString &, const QString &, const QString &) override { return {}; }
    QString fichier(const QString &, const QString &, const QString &) override { return {}; }
    void parties(ModeleParties &) override {}
    void aPropos() override {}

    // The message boxes shown, in order, a text repeated in a row counted once.
    const QList<Serie> &series() const { return m_series; }

private:
    QList<Serie> m_series;
};

// A board built for the console: a game with the console's dialogs (trapped
// errors are kept and shown on standard error).
struct PlateauCli
{
    DialoguesConsole dialogues;
    EtatJeu jeu{dialogues};
};

// The text of a GRILLE argument: the argument itself, or standard input for "-",
// without its final line end.
QString texteGrille(const QString &argument);
// Checks the symbol string as the board construction does, and builds the
// empty board.
void construirePlateau(PlateauCli &plateau, const QString &symboles);
// The table of a symbol string, checked as construirePlateau checks it, for
// building many boards of the same symbols with the second form, which shares
// it and may make the cells of a finished board (`anciennes`, see
// construireGrille) new again.
Symboles symbolesAcceptes(const QString &symboles);
void construirePlateau(PlateauCli &plateau, const Symboles &symboles, Grille anciennes = {});
// Puts a grid into the board's cells with Load.  Two forms: 2·N² characters
// (per cell its symbol or a space, then its state 0 to 3), or N² characters
// where "." (and "0" when it is no symbol) is an empty cell and a symbol a
// given.
void chargerGrille(PlateauCli &plateau, const QString &grille);
// Refuses, as chargerGrille does, a grid that does not fit a board of these
// symbols, without a board.
void verifierGrille(const Symboles &symboles, const QString &grille);

// A way of giving the grid on the command line.  It takes its own options
// out of the arguments and builds the board; it returns false, touching
// nothing, when its options are not there.  lireGrille tries the sources of
// `sourcesGrille` (CliCommun.cpp) in order; the last one, always there, is
// [--symboles S] GRILLE.
using SourceGrille = bool (*)(Arguments &arguments, PlateauCli &plateau);
void lireGrille(Arguments &arguments, PlateauCli &plateau);
// The help lines of the grid sources, for the commands' help texts.
QString aideSourcesGrille();

// A cell's state and a mode as the commands read and write them: their
// numbers, those of the game file.
constexpr qint32 nombre(EtatCase etat) { return static_cast<qint32>(etat); }
constexpr qint32 nombre(Mode mode) { return static_cast<qint32>(mode); }
constexpr EtatCase etatCase(qint32 nombre) { return static_cast<EtatCase>(nombre); }

// One cell as the JSON of the commands: Index, Etat, ValeurSaisie, Possible,
// SolutionSure, SolutionPoss and Explications (the texts in order, without
// their CR LF).
QJsonObject caseJson(const ClsPos &cellule);
QJsonArray casesJson(const Grille &grille);
// Writes one JSON object and a line end on standard output, in UTF-8.
void ecrireJson(const QJsonObject &objet);
// The error boxes that the engine's traps would have shown, on standard error.
void signalerPieges(const PlateauCli &plateau);
