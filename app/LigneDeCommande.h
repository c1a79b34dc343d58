#pragma once
// The window program's command line: "sudoku [OPTIONS] [FICHIER]".
//
// It is read twice.  First from the raw arguments, before any window system
// starts, only to know whether --help or --version is asked: those answer on
// standard output without a display.  Then from the arguments that
// QApplication leaves (it takes its own, such as -platform or -style, out),
// where anything unknown is refused.  Both readings take single-dash words as
// long options (-help, -version), as Qt's own options are written, so that a
// Qt option such as -reverse is never read as a bundle of short ones.
#include <QString>
#include <QStringList>

struct Lancement
{
    enum class Action { Jouer, Aide, Version, Erreur };
    Action action = Action::Jouer;
    // Jouer: the game file to open, as given (the game drops the double
    // quotes the desktop may put around it); empty when there is none.
    QString fichier;
    // Aide, Version: what to write on standard output; Erreur: the line for
    // standard error.  Each ends with a line end.
    QString texte;
};

// arguments: the program's name, then its arguments.
Lancement analyserLigneDeCommande(const QStringList &arguments);
