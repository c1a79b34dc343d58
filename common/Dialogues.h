#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class ModeleParties;

// What the new-game dialog offers and what the player chose in it: the
// game decides the offers, the dialog picks among them.
struct ChoixNouvellePartie
{
    QStringList tailles;    // the board sizes offered, as shown ("9×9")
    QStringList niveaux;    // the levels offered, as shown
    int taille = 0;         // index into tailles
    int niveau = 0;         // index into niveaux
    bool symetrique = false;
};

// Everything the program asks the user goes through this interface.  The Qt
// side (DialoguesQt and the program's own dialogs) shows real windows; tests
// and the console program use DialoguesEnregistres, which records what was
// shown and answers as scripted.
class Dialogues
{
public:
    static QString titreApplication() { return QStringLiteral("Sudoku"); }

    virtual ~Dialogues() = default;

    // Message box with an OK button only and no icon.
    virtual void message(const QString &texte, const QString &titre = titreApplication()) = 0;
    // Yes/No question, No being the default button, no icon.  True on Yes.
    virtual bool question(const QString &texte, const QString &titre = titreApplication()) = 0;
    // Yes/No/Cancel question, Yes being the default button and Escape
    // cancelling, no icon.
    enum class Reponse { Oui, Non, Annuler };
    virtual Reponse questionAnnulable(const QString &texte, const QString &titre = titreApplication()) = 0;
    // The file dialog's own question before a file is replaced: the file at
    // `chemin` exists; true when the player agrees to replace it.
    virtual bool remplacer(const QString &chemin, const QString &titre) = 0;
    // Input box with a prompt, a title and a default text; "" when cancelled.
    virtual QString saisie(const QString &invite, const QString &titre, const QString &defaut) = 0;
    // Open-file dialog: starts in `repertoire`, shows `titre` (the toolkit's
    // own title when empty) and the one filter `filtre` (for example
    // "Sudoku Files (*.sud)"); accepts a name that does not exist yet.
    // Returns the full path, or "" when cancelled.
    virtual QString fichier(const QString &repertoire, const QString &titre, const QString &filtre) = 0;
    // The modal game list dialog, working on its model until it closes.
    virtual void parties(ModeleParties &modele) = 0;
    // The modal About box.
    virtual void aPropos() = 0;
    // The modal new-game dialog, opened on `choix`; true on OK, with the
    // player's choice in `choix`.  Where there is no such dialog, it is
    // cancelled.
    virtual bool nouvellePartie(ChoixNouvellePartie &choix);
    // Runs `travail` off the window's thread and waits for it; once it has
    // taken half a second a progress box showing `texte` offers "Annuler".
    // `travail` asks the function it is given, between its steps, whether
    // to go on: false once the player cancelled.  `travail` must touch
    // nothing that the window uses.  False when cancelled.  Where there is
    // no window, the work runs at once on the caller's thread, never
    // cancelled.
    using Travail = std::function<void(const std::function<bool()> &continuer)>;
    virtual bool travailLong(const QString &texte, const Travail &travail);
};
