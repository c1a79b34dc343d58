#pragma once
#include "model/ClsPos.h"
#include "model/Symboles.h"

#include <QDateTime>
#include <QList>
#include <QString>

class Dialogues;

// One stored game of the current game file.
struct ClsPartie
{
    QString Nom;
    QString Grille;
};

// One best score: the player's name and the game's time in whole seconds.
struct TypScore
{
    QString Joueur;
    qint64 Temps = 0;
};

// The game modes.
namespace Mode {
inline constexpr qint32 SansGrille = 0;   // no board yet
inline constexpr qint32 Saisie = 1;       // grid entry
inline constexpr qint32 Jeu = 2;          // play
inline constexpr qint32 SecondePasse = 3; // second pass of a two-pass evaluation
inline constexpr qint32 Gagne = 4;        // game won
inline constexpr qint32 Affichage = 5;    // board display in progress
inline constexpr qint32 NommerPartie = 6; // the game list dialog names a game to save
inline constexpr qint32 ChoisirPartie = 7;// the game list dialog offers the games to load
}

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
    qint32 VgMode = Mode::SansGrille;
    QList<ClsPartie> VgParties{ClsPartie{}};   // element 0 stays empty
    QList<TypScore> VgScores{TypScore{}};      // element 0 stays empty
    bool VgVoirSolution = false;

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
