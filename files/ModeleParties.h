#pragma once
#include "model/EtatJeu.h"

#include <QString>
#include <QStringList>

// The model of the game list dialog FRMParties, through which the player
// picks or names a stored game of the current file.  The game mode tells it
// what it is open for: 7, choosing the game to load (LstLoad, "(Grille
// vierge)" first); 6, naming the game to save (LstSave, an entry field over
// the list of names).  It works on the game's stored games and answers
// through VmPartie; it never touches the file.
//
// List positions follow game numbers: in LstLoad position p is game p
// (0 being "(Grille vierge)"); in LstSave position p is game p + 1.
class ModeleParties
{
public:
    static QString titre() { return QStringLiteral("Nom de la grille ?"); }
    static QString grilleVierge() { return QStringLiteral("(Grille vierge)"); }

    explicit ModeleParties(EtatJeu &jeu) : m_jeu(jeu) {}

    // What the dialog shows.
    QStringList LstLoad;
    int LstLoadIndex = -1;
    bool LstLoadVisible = false;
    QStringList LstSave;
    int LstSaveIndex = -1;      // -1: the entry field holds typed text
    QString LstSaveTexte;       // the entry field
    bool LstSaveVisible = false;
    // Set by Valide: the dialog is to close with the player's choice.
    bool ferme = false;

    // Fills both lists, nothing selected; shows the list of the mode.
    void Init();
    // Hands the choice over through VmPartie (a name typed while naming a
    // game makes a new stored game) and closes; a typed name that the game
    // file cannot hold is refused with a message, and the dialog stays.
    void Valide();
    // Deletes the designated stored game once the player confirmed.
    void DelPartie();

    // The player's actions.
    void LstLoad_Click(int position);
    void LstLoad_DblClick(int position);
    // Picking a name of LstSave puts it into the entry field.
    void LstSave_Click(int position);
    // Typing in the entry field: the text no longer designates a game.
    void LstSave_Change(const QString &texte);
    void BtOK_Click() { Valide(); }
    void BtDel_Click() { DelPartie(); }

private:
    EtatJeu &m_jeu;
};
