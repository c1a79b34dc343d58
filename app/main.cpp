#include "about/FRMSPCAbout.h"
#include "assistant/FRMHelp.h"
#include "board/FRMSudoku.h"
#include "common/DialoguesQt.h"
#include "common/Horloge.h"
#include "common/TraductionQt.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sudoku"));
    installerTraductionFrancaise(application);

    DialoguesQt dialogues;
    HorlogeSysteme horloge;
    Jeu jeu(dialogues, horloge);
    FRMSudoku fenetre(jeu);
    dialogues.setParent(&fenetre);
    dialogues.montrerAPropos = [&] {
        FRMSPCAbout box(dialogues, &fenetre);
        box.exec();
    };
    // Made once, hidden until "&Assistant" shows it.
    FRMHelp aide(jeu);
    fenetre.setFenetreAssistant(&aide);

    // The game file named on the command line, as the desktop passes it.
    jeu.Form_Load(QCoreApplication::arguments().value(1));
    fenetre.dessiner();
    fenetre.show();
    fenetre.activateWindow();
    return application.exec();
}
