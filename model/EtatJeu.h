#pragma once
#include "model/ClsPos.h"
#include "model/Symboles.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <vector>

class Dialogues;

// One stored game of the current game file.
struct ClsPartie
{
    QString Nom;
    QString Grille;
    // The player's notes on it (by Index), kept while the program runs; the
    // game file has no place for them.
    std::vector<Candidats> notes = {};
};

// One best score: the player's name and the game's time in whole seconds.
struct TypScore
{
    QString Joueur;
    qint64 Temps = 0;
};

// The game modes.
enum class Mode : qint32 {
    SansGrille = 0,    // no board yet
    Saisie = 1,        // grid entry
    Jeu = 2,           // play
    SecondePasse = 3,  // second pass of a two-pass evaluation
    Gagne = 4,         // game won
    Affichage = 5,     // board display in progress
    NommerPartie = 6,  // the game list dialog names a game to save
    ChoisirPartie = 7, // the game list dialog offers the games to load
};

// The techniques that the evaluation pass runs.  Every evaluation of the
// program runs them all; the rating of a grid restricts them, level by level.
enum class TechniquesPermises : qint32 {
    Singletons = 1,      // naked and hidden singles
    SousEnsembles = 2,   // and locked candidates, hidden and naked subsets
    Toutes = 3,          // and the row and column patterns
};

// The state of one game: the globals of the program and the board variables
// of the main window.  Every cell of the board belongs to it and reads the
// mode through it; two games in one process never see each other.
class EtatJeu
{
public:
    explicit EtatJeu(Dialogues &dialogues) : dialogues(dialogues) {}
    EtatJeu(const EtatJeu &) = delete;
    EtatJeu &operator=(const EtatJeu &) = delete;

    // Globals.
    Mode VgMode = Mode::SansGrille;
    QList<ClsPartie> VgParties{ClsPartie{}};   // element 0 stays empty
    QList<TypScore> VgScores{TypScore{}};      // element 0 stays empty
    bool VgVoirSolution = false;
    TechniquesPermises techniques = TechniquesPermises::Toutes;

    // Board variables.
    qint16 VmPartie = 0;
    qint16 VmCase = 0;
    qint16 VmN = 0;
    QString VmValeurs;
    Symboles symboles;           // VmValeurs as a table of positions
    Grille VmGrille;             // empty before the first board
    Grille VmSolution;
    bool VmResolu = false;
    QDateTime VmDebut;
    QDateTime VmFin;
    QString VmFichier;

    Dialogues &dialogues;

    // A new cell of this game's board.
    std::shared_ptr<ClsPos> nouvelleCase() { return std::make_shared<ClsPos>(this); }
    // The highest cell number of the board (N²), 0 before the first board.
    qint16 nbCases() const { return static_cast<qint16>(VmGrille.empty() ? 0 : VmGrille.size() - 1); }
};

// What a solve reads of its game besides the boards and the dialogues: a
// solve on another thread works in a game of its own that takes these.
struct ReglagesJeu
{
    explicit ReglagesJeu(const EtatJeu &jeu)
        : VgMode(jeu.VgMode), VmN(jeu.VmN), VmValeurs(jeu.VmValeurs), symboles(jeu.symboles),
          techniques(jeu.techniques)
    {
    }
    void appliquer(EtatJeu &jeu) const
    {
        jeu.VgMode = VgMode;
        jeu.VmN = VmN;
        jeu.VmValeurs = VmValeurs;
        jeu.symboles = symboles;
        jeu.techniques = techniques;
    }

    Mode VgMode;
    qint16 VmN;
    QString VmValeurs;
    Symboles symboles;
    TechniquesPermises techniques;
};
