#pragma once
#include "common/Dialogues.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <functional>

// Records every box that would have been shown and answers from scripts.
// With nothing scripted, a question and the replace question are answered No
// (their default button), a Yes/No/Cancel question is cancelled, an input
// box and a file dialog are cancelled, and the game list dialog is closed
// without a choice.  Nothing ever waits.
class DialoguesEnregistres : public Dialogues
{
public:
    enum class Genre { Message, Question, QuestionAnnulable, Remplacer, Saisie, Fichier, Parties, APropos, NouvellePartie,
                       Travail };
    struct Vu
    {
        Genre genre;
        QString texte;   // message, question or prompt; the filter for a file dialog; the path to replace
        QString titre;
        QString defaut;  // default text of an input box; directory of a file dialog
    };

    void message(const QString &texte, const QString &titre = titreApplication()) override;
    bool question(const QString &texte, const QString &titre = titreApplication()) override;
    Reponse questionAnnulable(const QString &texte, const QString &titre = titreApplication()) override;
    bool remplacer(const QString &chemin, const QString &titre) override;
    QString saisie(const QString &invite, const QString &titre, const QString &defaut) override;
    QString fichier(const QString &repertoire, const QString &titre, const QString &filtre) override;
    void parties(ModeleParties &modele) override;
    void aPropos() override;
    bool nouvellePartie(ChoixNouvellePartie &choix) override;
    // Runs the work at once, on the caller's thread.
    bool travailLong(const QString &texte, const Travail &travail) override;

    QList<Vu> vus;
    QQueue<bool> reponses;           // answers to questions
    QQueue<Reponse> reponsesAnnulables;   // answers to Yes/No/Cancel questions
    QQueue<bool> remplacements;      // answers to the replace question
    QQueue<QString> saisies;         // answers to input boxes
    QQueue<QString> fichiers;        // answers to file dialogs
    std::function<void(ModeleParties &)> choixParties;  // acts in the game list dialog
    // Acts in the new-game dialog and answers OK (true) or Annuler; with
    // nothing scripted the dialog is cancelled.
    std::function<bool(ChoixNouvellePartie &)> choixNouvellePartie;
    // How many times a long work may ask to go on before the player
    // cancels it; -1: never cancelled.
    int annulerTravailApres = -1;

    // The texts of the message boxes shown, in order.
    QStringList messages() const;
    qsizetype compte(Genre genre) const;
    qsizetype compteMessage(const QString &texte) const;
    void vider() { vus.clear(); }
};
