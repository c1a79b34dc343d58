#pragma once
// Small helpers shared by the solving tests: a board written as text, the
// start of play, and the check that a board is a solution of its givens.
#include "model/EtatJeu.h"
#include "model/Plateau.h"
#include "engine/Evaluation.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace outils {

// Builds the board of `symboles` and loads `grille` (N² characters, or rows of
// N separated by blanks or line ends; '.' or '0' empty) as givens.
inline void charger(EtatJeu &jeu, const QString &symboles, QString grille)
{
    grille.remove(u' ');
    grille.remove(u'\n');
    construireGrille(jeu, symboles);
    for (int i = 1; i <= grille.size() && i < int(jeu.VmGrille.size()); ++i) {
        const QChar c = grille.at(i - 1);
        if (c != u'.' && c != u'0')
            jeu.VmGrille[i]->Load(QString(c), 0);
    }
    jeu.VgMode = Mode::Saisie;
    Evaluation(jeu, jeu.VmGrille, 1, false);
}

// Play starts as the game does, without the silent solve.
inline void demarrer(EtatJeu &jeu)
{
    jeu.VgMode = Mode::Jeu;
    Evaluation(jeu, jeu.VmGrille, 2, false);
}

inline QString texte(const Grille &grille)
{
    QString t;
    for (std::size_t i = 1; i < grille.size(); ++i)
        t += grille[i]->ValeurSaisie().isEmpty() ? QStringLiteral(".") : grille[i]->ValeurSaisie();
    return t;
}

// Why `resolu` (N² characters) is not a solution of `donnee`, or an empty text
// when it is one: every cell holds a symbol, each unit holds every symbol
// once, and every given is kept.
inline QString pasUneSolution(const QString &symboles, const QString &donnee, const QString &resolu)
{
    const int n = int(symboles.size());
    int racine = 1;
    while (racine * racine < n)
        ++racine;
    if (resolu.size() != n * n)
        return QStringLiteral("longueur %1").arg(resolu.size());
    for (int i = 0; i < n * n; ++i) {
        if (!symboles.contains(resolu.at(i), Qt::CaseInsensitive))
            return QStringLiteral("case %1 : %2").arg(i + 1).arg(resolu.at(i));
        const QChar d = donnee.at(i);
        if (d != u'.' && d != u'0' && d.toCaseFolded() != resolu.at(i).toCaseFolded())
            return QStringLiteral("donnée changée en case %1").arg(i + 1);
    }
    for (int u = 0; u < n; ++u) {
        QSet<QChar> ligne, colonne, carre;
        for (int k = 0; k < n; ++k) {
            ligne.insert(resolu.at(u * n + k).toCaseFolded());
            colonne.insert(resolu.at(k * n + u).toCaseFolded());
            const int l = (u / racine) * racine + k / racine;
            const int c = (u % racine) * racine + k % racine;
            carre.insert(resolu.at(l * n + c).toCaseFolded());
        }
        if (ligne.size() != n || colonne.size() != n || carre.size() != n)
            return QStringLiteral("unité %1 en double").arg(u + 1);
    }
    return {};
}

} // namespace outils
