#pragma once
#include "common/Dialogues.h"

#include <functional>

class QWidget;

// The real boxes.  The game list dialog and the About box belong to their own
// folders; the program hands them in through the two hooks.
class DialoguesQt : public Dialogues
{
public:
    explicit DialoguesQt(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    void message(const QString &texte, const QString &titre = titreApplication()) override;
    bool question(const QString &texte, const QString &titre = titreApplication()) override;
    Reponse questionAnnulable(const QString &texte, const QString &titre = titreApplication()) override;
    bool remplacer(const QString &chemin, const QString &titre) override;
    QString saisie(const QString &invite, const QString &titre, const QString &defaut) override;
    QString fichier(const QString &repertoire, const QString &titre, const QString &filtre) override;
    void parties(ModeleParties &modele) override;
    void aPropos() override;
    bool nouvellePartie(ChoixNouvellePartie &choix) override;
    bool travailLong(const QString &texte, const Travail &travail) override;

    std::function<void(ModeleParties &)> montrerParties;
    std::function<void()> montrerAPropos;

private:
    QWidget *m_parent;
};
