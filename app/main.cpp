#include "app/LigneDeCommande.h"
#include "common/Horloge.h"
#include "ui/DialoguesQt.h"
#include "ui/FRMHelp.h"
#include "ui/FRMIndice.h"
#include "ui/FRMParties.h"
#include "ui/FRMSPCAbout.h"
#include "ui/FRMSudoku.h"
#include "ui/TraductionQt.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>
#include <QTextStream>
#include <QTimer>

namespace {

QStringList argumentsBruts(int argc, char *argv[])
{
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    // --help and --version answer without a display, before the window system
    // starts (QApplication would abort without one).
    const Lancement::Action demande = analyserLigneDeCommande(argumentsBruts(argc, argv)).action;
    if (demande == Lancement::Action::Aide || demande == Lancement::Action::Version) {
        QCoreApplication console(argc, argv);
        installerTraductionFrancaise(console);
        QTextStream(stdout) << analyserLigneDeCommande(QCoreApplication::arguments()).texte;
        return 0;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sudoku"));
    QApplication::setApplicationVersion(QStringLiteral(SUDOKU_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.sudoku.solveur"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("fr.sudoku.solveur"),
                                                 QIcon(QStringLiteral(":/icones/fr.sudoku.solveur-64.png"))));
    installerTraductionFrancaise(application);
    const Lancement lancement = analyserLigneDeCommande(QCoreApplication::arguments());
    if (lancement.action == Lancement::Action::Erreur) {
        QTextStream(stderr) << lancement.texte;
        return 2;
    }

    DialoguesQt dialogues;
    HorlogeSysteme horloge;
    // The player's own settings: the recent files and the last folder.
    QSettings reglages(QStringLiteral("Sudoku"), QStringLiteral("sudoku"));
    Jeu jeu(dialogues, horloge);
    jeu.recents.setReglages(&reglages);
    FRMSudoku fenetre(jeu);
    dialogues.setParent(&fenetre);
    dialogues.montrerParties = [&](ModeleParties &modele) {
        FRMParties dialogue(modele, &fenetre);
        dialogue.exec();
    };
    dialogues.montrerAPropos = [&] {
        FRMSPCAbout box(dialogues, &fenetre);
        box.exec();
    };
    // Made once, hidden until "&Assistant" shows it.
    FRMHelp aide(jeu);
    fenetre.setFenetreAssistant(&aide);
    // Made once too, hidden until "&Indice" shows it.
    FRMIndice indice(jeu);
    fenetre.setFenetreIndice(&indice);

    // The window is on screen before the file named on the command line (as
    // the desktop passes it) loads, so that the game list and the error box
    // open over it.
    fenetre.show();
    QTimer::singleShot(0, &fenetre, [&] {
        jeu.Form_Load(lancement.fichier);
        fenetre.dessiner();
    });
    fenetre.activateWindow();
    return application.exec();
}
