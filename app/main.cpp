#include "about/FRMSPCAbout.h"
#include "assistant/FRMHelp.h"
#include "board/FRMSudoku.h"
#include "common/DialoguesQt.h"
#include "common/Horloge.h"
#include "common/TraductionQt.h"
#include "files/FRMParties.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sudoku"));
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.sudoku.solveur"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("fr.sudoku.solveur"),
                                                 QIcon(QStringLiteral(":/icones/fr.sudoku.solveur-64.png"))));
    installerTraductionFrancaise(application);

    DialoguesQt dialogues;
    HorlogeSysteme horloge;
    Jeu jeu(dialogues, horloge);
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

    // The window is on screen before the file named on the command line (as
    // the desktop passes it) loads, so that the game list and the error box
    // open over it.
    fenetre.show();
    QTimer::singleShot(0, &fenetre, [&] {
        jeu.Form_Load(QCoreApplication::arguments().value(1));
        fenetre.dessiner();
    });
    fenetre.activateWindow();
    return application.exec();
}
