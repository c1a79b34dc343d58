#pragma once
#include "game/Jeu.h"
#include "common/DialoguesEnregistres.h"
#include "common/Horloge.h"

#include <QStringList>

// The windows as the game sees them: records every request, and gives the
// focus as the real window does, by calling the box's focus handler.
struct HoteEnregistre : Hote
{
    Jeu *jeu = nullptr;
    QStringList appels;
    QList<Mode> modesAuDessin;   // VgMode each time a redraw was asked
    bool termine = false;

    void AlwaysOnTop(Fenetre f, bool dessus) override
    {
        appels << QStringLiteral("AlwaysOnTop %1 %2")
                      .arg(f == Fenetre::Principale ? QStringLiteral("Principale") : QStringLiteral("Assistant"))
                      .arg(dessus ? QStringLiteral("true") : QStringLiteral("false"));
    }
    void donnerFocus(qint16 index) override
    {
        appels << QStringLiteral("donnerFocus %1").arg(index);
        jeu->TxtCase_GotFocus(index);
    }
    void laisserPeindre() override { appels << QStringLiteral("laisserPeindre"); }
    void redessiner() override { modesAuDessin << jeu->VgMode; }
    void terminer() override
    {
        appels << QStringLiteral("terminer");
        termine = true;
    }
    // The clipboard: what the game put there, and what it reads.
    QString pressePapiers;
    QString pressePapiersLignes;
    void copierGrille(const QString &ligne, const QString &lignes) override
    {
        pressePapiers = ligne;
        pressePapiersLignes = lignes;
    }
    QString texteColle() override { return pressePapiers; }
};

// One game with scripted dialogs, a manual clock and recorded windows.
struct Partie
{
    DialoguesEnregistres dialogues;
    HorlogeManuelle horloge;
    HoteEnregistre hote;
    Jeu jeu{dialogues, horloge, &hote};

    Partie() { hote.jeu = &jeu; }

    // A new board for `symboles`, without the prompt.
    void grille(const QString &symboles)
    {
        QString s = symboles;
        jeu.JeuVierge(s);
    }

    // Types a grid written row by row ('.' empty) into the boxes, as in grid
    // entry; the givens are those accepted.
    void taper(const QStringList &lignes)
    {
        const QString tout = lignes.join(QString());
        for (qsizetype i = 0; i < tout.size(); ++i)
            if (tout.at(i) != u'.')
                jeu.TxtCase_Change(static_cast<qint16>(i + 1), QString(tout.at(i)));
    }

    // Puts a grid straight into the cells, with no check: row by row, '.'
    // empty; `etats` gives one state digit per cell (all 0 when empty).
    void charger(const QStringList &lignes, const QString &etats = QString())
    {
        const QString tout = lignes.join(QString());
        for (qsizetype i = 0; i < tout.size(); ++i) {
            const QChar c = tout.at(i);
            const EtatCase etat = etats.isEmpty() ? EtatCase::Donnee : static_cast<EtatCase>(etats.at(i).digitValue());
            jeu.VmGrille[static_cast<std::size_t>(i + 1)]->Load(c == u'.' ? QString() : QString(c), etat);
        }
    }

    ClsPos &cellule(int i) { return *jeu.VmGrille[static_cast<std::size_t>(i)]; }
    CaseAffichage &boite(int i) { return jeu.TxtCase[static_cast<std::size_t>(i)]; }
    QString valeurs() const
    {
        QString t;
        for (std::size_t i = 1; i < jeu.VmGrille.size(); ++i) {
            const QString v = jeu.VmGrille[i]->ValeurSaisie();
            t += v.isEmpty() ? QStringLiteral(".") : v;
        }
        return t;
    }
};

// The classic puzzle and its solution, row by row.
inline const QStringList puzzle9{
    QStringLiteral("53..7...."), QStringLiteral("6..195..."), QStringLiteral(".98....6."),
    QStringLiteral("8...6...3"), QStringLiteral("4..8.3..1"), QStringLiteral("7...2...6"),
    QStringLiteral(".6....28."), QStringLiteral("...419..5"), QStringLiteral("....8..79"),
};
inline const QStringList solution9{
    QStringLiteral("534678912"), QStringLiteral("672195348"), QStringLiteral("198342567"),
    QStringLiteral("859761423"), QStringLiteral("426853791"), QStringLiteral("713924856"),
    QStringLiteral("961537284"), QStringLiteral("287419635"), QStringLiteral("345286179"),
};
