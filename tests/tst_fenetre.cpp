// The main window's wiring: what the user does reaches the game, and the
// window draws what the game says.
#include "ui/FRMSudoku.h"
#include "ui/FRMIndice.h"
#include "common/DialoguesEnregistres.h"
#include "common/Horloge.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// Drives a real main window with simulated keys, clicks and triggered commands, then checks both
// ends of the path: the fields of the game object and the widgets that show them. Qt Test calls
// init before each test and cleanup after it, so a test starts with a new game and no grid. The
// game gets recorded dialogs and a hand-moved clock instead of real ones, so a test queues its
// replies before the command that asks for them. When a test changes the game's state directly, it
// must call SetMenus and then dessiner before it reads the window.
class TestFenetre : public QObject
{
    Q_OBJECT
    std::unique_ptr<DialoguesEnregistres> dialogues;
    // Time passes for the game when a test calls avancer, so the chronometer can be checked
    // against an exact value.
    std::unique_ptr<HorlogeManuelle> horloge;
    std::unique_ptr<Jeu> jeu;
    // Declared last because it is built on the game, which is itself built on the dialogs and the
    // clock. Members are destroyed in reverse order, so the window goes first even if cleanup did
    // not run.
    std::unique_ptr<FRMSudoku> fenetre;

    void nouvelleGrille(const QString &symboles)
    {
        // Both replies must be queued before the trigger, because trigger runs the command at once
        // and returns when it is done. The number of symbols sets the size of the board: "1234"
        // gives 4×4 = 16 boxes, "123456789" gives 81.
        dialogues->reponses.enqueue(true);
        dialogues->saisies.enqueue(symboles);
        fenetre->commande(u"MnuInit"_s)->trigger();
    }
    QList<QLineEdit *> cases() const
    {
        // The pattern is anchored at both ends, so a widget whose name merely contains TxtCase is
        // not counted. The tests use this list for its size; a given box is reached by number
        // through caseTexte.
        return fenetre->findChildren<QLineEdit *>(QRegularExpression(u"^TxtCase\\d+$"_s));
    }
    QList<QFrame *> cadres() const
    {
        return fenetre->findChildren<QFrame *>(QRegularExpression(u"^Box\\d+$"_s));
    }

private Q_SLOTS:
    void init()
    {
        // The order follows the references: the game takes the dialogs and the clock, the window
        // takes the game. Replacing the dialogs or the clock while an older game still lived would
        // leave that game with dangling references, which is why cleanup destroys the window and
        // the game first.
        dialogues = std::make_unique<DialoguesEnregistres>();
        horloge = std::make_unique<HorlogeManuelle>();
        jeu = std::make_unique<Jeu>(*dialogues, *horloge);
        fenetre = std::make_unique<FRMSudoku>(*jeu);
        jeu->Form_Load(QString());
        QVERIFY(fenetre->isVisible());
        fenetre->activateWindow();
        // A widget reports hasFocus as true only while its window is the active one, so the tests
        // that move the focus or type must not start before the activation has arrived.
        QVERIFY(QTest::qWaitForWindowActive(fenetre.get()));
    }
    void cleanup()
    {
        // The window goes before the game because it works on a reference to it.
        fenetre.reset();
        jeu.reset();
    }

    void menus()
    {
        QCOMPARE(fenetre->windowTitle(), u"Solver de Sudoku"_s);
        QStringList titres;
        QStringList raccourcis;
        QStringList coches;
        for (QAction *a : fenetre->menuBar()->actions()) {
            // Flattens the menu bar in display order into three lists, so that one comparison for
            // each catches a missing, moved or renamed command. A separator becomes "-", and a
            // submenu counts as its own title, without its entries.
            titres << a->text();
            for (QAction *c : a->menu()->actions()) {
                titres << (c->isSeparator() ? u"-"_s : c->text());
                QStringList touches;
                // A command may have several shortcuts, as "&Rétablir" has. The portable form
                // spells the keys the same way on every platform, so the expected strings hold
                // everywhere.
                for (const QKeySequence &k : c->shortcuts())
                    touches << k.toString(QKeySequence::PortableText);
                if (!touches.isEmpty())
                    raccourcis << c->text() + u' ' + touches.join(u", "_s);
                if (c->isCheckable())
                    coches << c->text() + (c->isChecked() ? u" [x]"_s : u" [ ]"_s);
            }
        }
        QCOMPARE(raccourcis, (QStringList{u"&Nouvelle partie... Ctrl+N"_s, u"&Charger Ctrl+O"_s, u"&Sauver Ctrl+S"_s, u"&Annuler Ctrl+Z"_s,
                                          u"&Rétablir Ctrl+Y, Ctrl+Shift+Z"_s, u"&Copier la grille Ctrl+C"_s,
                                          u"Co&ller une grille Ctrl+V"_s, u"&Notes Ctrl+M"_s,
                                          u"&Zoom avant Ctrl++"_s, u"Zoom a&rrière Ctrl+-"_s,
                                          u"&Taille normale Ctrl+0"_s, u"&Indice F2"_s}));
        QCOMPARE(coches, (QStringList{u"&Notes [ ]"_s, u"Effacer des notes le symbole &placé [x]"_s}));
        // The ampersand marks the mnemonic letter in Qt, and "&&" stands for a literal one:
        // "Résoudre && &supposer" is shown with one ampersand and has s as its mnemonic.
        QCOMPARE(titres, (QStringList{u"&Jeu"_s, u"&Grille vierge"_s, u"&Nouvelle partie..."_s, u"&Débuter"_s, u"&Recommencer"_s,
                                      u"&Valide uniquement"_s, u"&Partie en cours"_s, u"-"_s, u"&Charger"_s,
                                      u"&Sauver"_s, u"Fichiers &récents"_s, u"-"_s, u"&Quitter"_s, u"&Édition"_s,
                                      u"&Annuler"_s, u"&Rétablir"_s, u"-"_s, u"&Copier la grille"_s,
                                      u"Co&ller une grille"_s, u"-"_s, u"&Notes"_s,
                                      u"Effacer des notes le symbole &placé"_s, u"&Affichage"_s, u"&Zoom avant"_s,
                                      u"Zoom a&rrière"_s, u"&Taille normale"_s, u"&?"_s, u"A &propos"_s, u"-"_s,
                                      u"&Assistant"_s, u"&Indice"_s, u"&Vérifier mes saisies"_s, u"&Résoudre"_s, u"Résoudre && &supposer"_s, u"-"_s,
                                      u"&Meilleurs scores"_s}));
        // No grid exists yet: the commands that create, load, quit or inform are available, while
        // those of the next loop need a board or a game in progress.
        for (const QString &nom : {u"MnuInit"_s, u"MnuNouvellePartie"_s, u"MnuLoad"_s, u"MnuQuit"_s, u"MnuAbout"_s})
            QVERIFY(fenetre->commande(nom)->isEnabled());
        for (const QString &nom : {u"MnuStart"_s, u"MnuSave"_s, u"MnuAssist"_s, u"MnuSolver"_s, u"MnuPartie"_s})
            QVERIFY(!fenetre->commande(nom)->isEnabled());
    }

    // 81 boxes in 9 frames at the model's places, 15 twips a pixel.
    void plateau()
    {
        nouvelleGrille(u"123456789"_s);
        QCOMPARE(cases().size(), 81);
        QCOMPARE(cadres().size(), 9);
        // Boxes are 25 pixels wide and 26 apart: box 9 is 8 steps right of box 1, 16 + 8 × 26 =
        // 224, and box 81 is 8 steps lower, 40 + 208 = 248.
        QCOMPARE(fenetre->caseTexte(1)->geometry(), QRect(16, 40, 25, 25));
        QCOMPARE(fenetre->caseTexte(9)->geometry(), QRect(224, 40, 25, 25));
        QCOMPARE(fenetre->caseTexte(81)->geometry(), QRect(224, 248, 25, 25));
        // A frame starts one pixel before its first box and spans three steps plus 2 pixels, 3 ×
        // 26 + 2 = 80. Neighbouring frames are 78 apart, so they overlap by 2 pixels, the line
        // width, and frame 9 starts at 15 + 2 × 78 = 171.
        QCOMPARE(fenetre->cadre(1)->geometry(), QRect(15, 39, 80, 80));
        QCOMPARE(fenetre->cadre(9)->geometry(), QRect(171, 195, 80, 80));
        QCOMPARE(fenetre->cadre(1)->lineWidth(), 2);
        auto *defilement = qobject_cast<QScrollArea *>(fenetre->centralWidget());
        QVERIFY(defilement);
        QCOMPARE(fenetre->caseTexte(1)->parentWidget(), defilement->widget());
        QCOMPARE(fenetre->caseTexte(1)->maxLength(), 1);
        QVERIFY(fenetre->caseTexte(1)->font().bold());
        QCOMPARE(fenetre->centralWidget()->size(), QSize(266, 286));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(fenetre->minimumSize(), fenetre->maximumSize());
        auto *infos = fenetre->findChild<QLabel *>(u"LblInfos"_s);
        QCOMPARE(infos->text(), u"(Nouvelle grille)"_s);
        QCOMPARE(infos->width(), 264);
        QVERIFY(fenetre->findChild<QLabel *>(u"LblChrono"_s)->isHidden());

        const QSize grande = fenetre->size();
        // A second grid in the same window must remove the boxes and frames of the first, or the
        // counts would still include them. Frames now hold 2×2 boxes: 2 × 26 + 2 = 54 wide, the
        // fourth starting at 15 + 52 = 67.
        nouvelleGrille(u"1234"_s);
        QCOMPARE(cases().size(), 16);
        QCOMPARE(cadres().size(), 4);
        QCOMPARE(fenetre->cadre(4)->geometry(), QRect(67, 91, 54, 54));
        QVERIFY(fenetre->width() < grande.width());
        QVERIFY(fenetre->height() < grande.height());
    }

    // Typing reaches ChangeCase; a refused value is put back by the repaint.
    void saisie()
    {
        nouvelleGrille(u"123456789"_s);
        QLineEdit *b1 = fenetre->caseTexte(1);
        b1->setFocus();
        QVERIFY(b1->hasFocus());
        // Moving the focus is enough to tell the game which box is current; nothing has been typed
        // yet.
        QCOMPARE(jeu->VmCase, qint16(1));
        QTest::keyClick(b1, '5');
        QCOMPARE(jeu->VmGrille[1]->ValeurSaisie(), u"5"_s);
        QCOMPARE(b1->text(), u"5"_s);
        QCOMPARE(b1->selectedText(), u"5"_s);   // the next symbol replaces it

        QLineEdit *b2 = fenetre->caseTexte(2);
        b2->setFocus();
        // Box 2 shares its row and its frame with box 1, which already holds 5, so the game
        // refuses the value. The box had taken the key by then, and its text must be emptied again
        // to agree with the game.
        QTest::keyClick(b2, '5');
        QCOMPARE(dialogues->messages(), QStringList{u"Impossible"_s});
        QCOMPARE(b2->text(), QString());
        QCOMPARE(jeu->VmGrille[2]->ValeurSaisie(), QString());
    }

    // A click on a box that shows a symbol, and Ctrl with the key of a
    // symbol, reach the game, and the window draws the marked boxes; Ctrl
    // with the key of a command still runs the command.
    void symboleMontre()
    {
        nouvelleGrille(u"123456789"_s);
        QTest::keyClick(fenetre->caseTexte(1), '5');
        QTest::keyClick(fenetre->caseTexte(41), '5');
        // The style sheet holds the colour as text, so the test looks for the "#rrggbb" name of
        // the colour in it.
        const QString marque = QColor::fromRgba(Couleur::SymboleMontreDonnee).name();
        // Box 81 is empty, so clicking it marks nothing. Box 41, clicked next, holds a 5, and box
        // 1 must then be marked because it holds a 5 too.
        QTest::mouseClick(fenetre->caseTexte(81), Qt::LeftButton);
        QVERIFY(!fenetre->caseTexte(1)->styleSheet().contains(marque));
        QTest::mouseClick(fenetre->caseTexte(41), Qt::LeftButton);
        // The value is the position of the symbol counted from zero: 5 is at 4 in "123456789", and
        // Ctrl+1 below gives 0, which is therefore a real symbol and not the absence of one.
        QCOMPARE(jeu->symboleMontre, 4);
        QVERIFY(fenetre->caseTexte(1)->styleSheet().contains(marque));
        QTest::keyClick(fenetre->caseTexte(41), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(jeu->symboleMontre, 0);
        QCOMPARE(fenetre->caseTexte(41)->text(), u"5"_s);
        QVERIFY(!fenetre->caseTexte(1)->styleSheet().contains(marque));
        // The last entry made was the 5 of box 41, so undo empties that box. It also shows that
        // the handling of Ctrl with a symbol's key lets command shortcuts through.
        QTest::keyClick(fenetre->caseTexte(41), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(jeu->VmGrille[41]->ValeurSaisie(), QString());
    }

    // F2 on the board and the panel's buttons reach the game; the panel
    // shows the model's text and the board its drawing; closing hides it.
    void indice()
    {
        FRMIndice panneau(*jeu);
        fenetre->setFenetreIndice(&panneau);
        nouvelleGrille(u"123456789"_s);
        const QString grille = u"53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"_s;
        // The givens go straight to the game's change handler, without key events. Positions in
        // the string count from 0 and boxes from 1, hence i + 1; a dot leaves its box empty.
        for (qsizetype i = 0; i < grille.size(); ++i)
            if (grille.at(i) != u'.')
                jeu->TxtCase_Change(static_cast<qint16>(i + 1), QString(grille.at(i)));
        fenetre->commande(u"MnuStart"_s)->trigger();
        fenetre->caseTexte(1)->setFocus();
        QVERIFY(!panneau.isVisible());

        QTest::keyClick(fenetre->caseTexte(1), Qt::Key_F2);
        QVERIFY(panneau.isVisible());
        // The hint concerns box 41, the centre. Its row holds 4, 8, 3 and 1, and its column 7, 9,
        // 6, 2, 1 and 8; together they exclude every digit but 5.
        QCOMPARE(panneau.TxtIndice->toPlainText(), u"Singleton nu dans la boîte 5"_s);
        QVERIFY(panneau.BtAppliquer->isEnabled());
        // The hint unfolds in steps: the first names the technique, this one colours the boxes
        // that prove it, and the next names the digit and colours its target. The button and F2
        // inside the panel both move one step forward.
        QTest::mouseClick(panneau.BtSuivant, Qt::LeftButton);
        QVERIFY(fenetre->caseTexte(41)->styleSheet().contains(QColor::fromRgba(Couleur::IndicePreuve).name()));
        QTest::keyClick(&panneau, Qt::Key_F2);
        QVERIFY(panneau.TxtIndice->toPlainText().endsWith(u"On y place donc le 5."_s));
        QVERIFY(fenetre->caseTexte(41)->styleSheet().contains(QColor::fromRgba(Couleur::IndiceCase).name()));

        // Applying writes the 5 on the board and uses the hint up, so the button is disabled until
        // there is another one.
        QTest::mouseClick(panneau.BtAppliquer, Qt::LeftButton);
        QCOMPARE(fenetre->caseTexte(41)->text(), u"5"_s);
        QVERIFY(!panneau.BtAppliquer->isEnabled());
        QTest::mouseClick(panneau.BtFermer, Qt::LeftButton);
        QVERIFY(!panneau.isVisible());
        QVERIFY(!jeu->FRMIndice.visible);
        // The panel is a local of this method while the window lives on until cleanup, so the
        // window must be detached from it before it is destroyed.
        fenetre->setFenetreIndice(nullptr);
    }

    // The window sees the arrows before the box.
    void fleches()
    {
        nouvelleGrille(u"123456789"_s);
        fenetre->caseTexte(10)->setFocus();
        // Box 10 starts the second row, so Left wraps to box 9, the end of the first. Right from
        // box 18 wraps the other way, to 19.
        QTest::keyClick(fenetre->caseTexte(10), Qt::Key_Left);
        QVERIFY(fenetre->caseTexte(9)->hasFocus());
        QCOMPARE(jeu->VmCase, qint16(9));
        // Down adds a row, 9 + 9 = 18, and works with Shift held too. The relief follows the
        // current box and must leave the one before it.
        QTest::keyClick(fenetre->caseTexte(9), Qt::Key_Down, Qt::ShiftModifier);
        QVERIFY(fenetre->caseTexte(18)->hasFocus());
        QVERIFY(jeu->TxtCase[18].enRelief);
        QVERIFY(!jeu->TxtCase[9].enRelief);
        QTest::keyClick(fenetre->caseTexte(18), Qt::Key_Right);
        QVERIFY(fenetre->caseTexte(19)->hasFocus());
    }

    // Each command of the bar is enabled by the flag of the game that names
    // it, in every state; the menus and commands keep their object names.
    void etatsDesMenus_data()
    {
        QTest::addColumn<int>("etape");
        QTest::addColumn<QString>("attendu");
        // One digit a command, a space a separator, a bar between the menus:
        // Init NouvellePartie Start Restart Reinit Partie, Load Save Recents, Quit | Annuler
        // Retablir, Copier Coller, Notes NotesVoisines | ZoomAvant ZoomArriere
        // TailleNormale | About, Assist Indice Verifier Solver Solveur2, Scores.  No file was
        // opened yet: no recent file.
        QTest::newRow("sans grille") << 0 << u"110000 100 1|00 01 01|111|1 00000 0"_s;
        QTest::newRow("saisie") << 1 << u"111000 110 1|00 11 01|111|1 10000 0"_s;
        QTest::newRow("partie") << 2 << u"110110 110 1|00 10 11|111|1 11111 1"_s;
        QTest::newRow("assistant ouvert") << 3 << u"110110 110 1|00 10 11|111|1 01111 1"_s;
        QTest::newRow("gagnée") << 4 << u"110110 110 1|00 10 11|111|1 00000 1"_s;
    }
    void etatsDesMenus()
    {
        QFETCH(int, etape);
        // The steps accumulate: a row with etape 3 also runs steps 1 and 2, since the assistant
        // needs a started game and a started game needs a grid.
        if (etape >= 1)
            nouvelleGrille(u"1234"_s);
        if (etape >= 2)
            fenetre->commande(u"MnuStart"_s)->trigger();
        if (etape >= 3)
            fenetre->commande(u"MnuAssist"_s)->trigger();
        if (etape >= 4) {
            // Sets the won state directly instead of playing a whole grid. SetMenus then works out
            // the flags of the game from the mode, and dessiner carries them to the actions;
            // without both calls the menus would still show the previous state.
            jeu->VgMode = Mode::Gagne;
            jeu->SetMenus();
            fenetre->dessiner();
        }
        QStringList noms;
        QString etats;
        for (QAction *a : fenetre->menuBar()->actions()) {
            if (!noms.isEmpty())
                etats += u'|';
            noms << a->menu()->objectName();
            for (QAction *c : a->menu()->actions()) {
                if (c->isSeparator()) {
                    etats += u' ';
                    continue;
                }
                noms << c->objectName();
                // The lookup by name must return the very action that sits in the menu, so the
                // other tests trigger what the user would.
                QCOMPARE(fenetre->commande(c->objectName()), c);
                etats += c->isEnabled() ? u'1' : u'0';
            }
        }
        QCOMPARE(noms, (QStringList{u"MnuBase0"_s, u"MnuInit"_s, u"MnuNouvellePartie"_s, u"MnuStart"_s, u"MnuRestart"_s, u"MnuReinit"_s,
                                    u"MnuPartie"_s, u"MnuLoad"_s, u"MnuSave"_s, u"MnuRecents"_s, u"MnuQuit"_s,
                                    u"MnuEdition"_s, u"MnuAnnuler"_s, u"MnuRetablir"_s, u"MnuCopier"_s,
                                    u"MnuColler"_s, u"MnuNotes"_s, u"MnuNotesVoisines"_s, u"MnuAffichage"_s,
                                    u"MnuZoomAvant"_s, u"MnuZoomArriere"_s, u"MnuTailleNormale"_s, u"MnuBase1"_s,
                                    u"MnuAbout"_s, u"MnuAssist"_s, u"MnuIndice"_s, u"MnuVerifier"_s, u"MnuSolver"_s, u"MnuSolveur2"_s,
                                    u"MnuScores"_s}));
        QTEST(etats, "attendu");
    }

    // Ctrl++, Ctrl+- and Ctrl+0 reach the model, and the boxes, their font and
    // the window follow its size.
    void zoom_data()
    {
        QTest::addColumn<int>("touche");
        QTest::addColumn<bool>("plusGrand");
        QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << true;
        QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << false;
    }
    void zoom()
    {
        QFETCH(int, touche);
        QFETCH(bool, plusGrand);
        nouvelleGrille(u"123456789"_s);
        const QSize taille = fenetre->size();
        QTest::keyClick(fenetre.get(), Qt::Key(touche), Qt::ControlModifier);
        // The two comparisons together also reject an unchanged size: if the key did nothing, both
        // sides would be false and one of the lines would fail in either row.
        QCOMPARE(jeu->tailleCase > Jeu::tailleCaseNormale, plusGrand);
        QCOMPARE(jeu->tailleCase < Jeu::tailleCaseNormale, !plusGrand);
        const int t = jeu->tailleCase;
        QCOMPARE(fenetre->caseTexte(81)->size(), QSize(t, t));
        // The game keeps positions in twips and the window draws in pixels, hence the division by
        // 15.
        QCOMPARE(fenetre->caseTexte(81)->geometry().topLeft(), QPoint(jeu->TxtCase[81].gauche / 15, jeu->TxtCase[81].haut / 15));
        QCOMPARE(fenetre->caseTexte(1)->font().pointSizeF(), jeu->taillePoliceCases());
        QCOMPARE(fenetre->size().width() > taille.width(), plusGrand);
        // From either direction, the normal size must restore the exact window size and font, so
        // that zooming leaves no accumulated rounding.
        QTest::keyClick(fenetre.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(jeu->tailleCase, Jeu::tailleCaseNormale);
        QCOMPARE(fenetre->size(), taille);
        QCOMPARE(fenetre->caseTexte(1)->font().pointSizeF(), 8.25);
    }

    // A board larger than the screen scrolls in a window that the screen holds.
    void defilement()
    {
        const QSize ecran = fenetre->screen()->availableGeometry().size();
        // The literal is longer than needed and is cut to 64 symbols, which gives a 64×64 board of
        // 4096 boxes, too tall for the viewport.
        nouvelleGrille(u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!\"#$%&'()*+,./:;<=>?@[\\]^_`{|}~"_s.left(64));
        QVERIFY(jeu->defilement);
        auto *defilement = qobject_cast<QScrollArea *>(fenetre->centralWidget());
        QVERIFY(fenetre->width() <= ecran.width() && fenetre->height() <= ecran.height());
        QVERIFY(defilement->widget()->height() > defilement->viewport()->height());
        defilement->ensureWidgetVisible(fenetre->caseTexte(64 * 64));
        // The visible region of the last box, once scrolled to, must be the full 16×16 pixels: a
        // smaller one would mean that the scroll area cannot reach the end of the board.
        QVERIFY(fenetre->caseTexte(64 * 64)->visibleRegion().boundingRect().size() == QSize(16, 16));
    }

    // In play a given is read-only and out of the Tab order; the menus follow.
    void debuter()
    {
        nouvelleGrille(u"123456789"_s);
        fenetre->caseTexte(1)->setFocus();
        QTest::keyClick(fenetre->caseTexte(1), '5');
        QVERIFY(!fenetre->caseTexte(1)->isReadOnly());
        QVERIFY(fenetre->commande(u"MnuStart"_s)->isEnabled());
        QVERIFY(!fenetre->commande(u"MnuSolver"_s)->isEnabled());

        fenetre->commande(u"MnuStart"_s)->trigger();
        QLineEdit *b1 = fenetre->caseTexte(1);
        QVERIFY(b1->isReadOnly());
        // Click focus keeps the given reachable with the mouse, while Tab passes over it. Box 2 is
        // empty and keeps strong focus, so Tab still stops there.
        QCOMPARE(b1->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(fenetre->caseTexte(2)->focusPolicy(), Qt::StrongFocus);
        QVERIFY(!fenetre->commande(u"MnuStart"_s)->isEnabled());
        QVERIFY(fenetre->commande(u"MnuSolver"_s)->isEnabled());
        QVERIFY(fenetre->findChild<QTimer *>()->isActive());
        auto *chrono = fenetre->findChild<QLabel *>(u"LblChrono"_s);
        QVERIFY(chrono->isVisible());
        horloge->avancer(1);
        // The manual clock has already moved by one second, but the label changes when the window
        // next refreshes it. The comparison is therefore retried for up to 3 seconds instead of
        // being made once.
        QTRY_COMPARE_WITH_TIMEOUT(chrono->text(), u"00:00:01"_s, 3000);

        b1->setFocus();
        // A given ignores the key both on screen and in the game: the 5 stays and the 7 is stored
        // nowhere.
        QTest::keyClick(b1, '7');
        QCOMPARE(b1->text(), u"5"_s);
        QCOMPARE(jeu->VmGrille[1]->ValeurSaisie(), u"5"_s);
    }

    // Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z in a cell box reach the game's undo and
    // redo, not the box's own.
    void annulerAuClavier()
    {
        nouvelleGrille(u"1234"_s);
        QLineEdit *b1 = fenetre->caseTexte(1);
        b1->setFocus();
        QTest::keyClick(b1, '3');
        QCOMPARE(jeu->VmGrille[1]->ValeurSaisie(), u"3"_s);
        QVERIFY(fenetre->commande(u"MnuAnnuler"_s)->isEnabled());
        QTest::keyClick(b1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(jeu->VmGrille[1]->ValeurSaisie(), QString());
        QCOMPARE(b1->text(), QString());
        QVERIFY(fenetre->commande(u"MnuRetablir"_s)->isEnabled());
        QTest::keyClick(b1, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(jeu->VmGrille[1]->ValeurSaisie(), u"3"_s);
        QCOMPARE(b1->text(), u"3"_s);
        QTest::keyClick(b1, Qt::Key_Z, Qt::ControlModifier);
        // Redo has two shortcuts. This checks the second after another undo, so the 3 can only
        // come back through it.
        QTest::keyClick(b1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(b1->text(), u"3"_s);
        // Nothing left to redo: the key does nothing, in the box either.
        QTest::keyClick(b1, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(b1->text(), u"3"_s);
        QCOMPARE(jeu->VmGrille[1]->ValeurSaisie(), u"3"_s);
    }

    // In notes mode (Ctrl+M) a typed symbol is drawn small in the empty box,
    // and Backspace takes it away.
    void noteDessinee_data()
    {
        QTest::addColumn<QString>("symboles");
        QTest::addColumn<char>("symbole");
        QTest::newRow("9×9") << u"123456789"_s << '4';
        QTest::newRow("16×16") << u"123456789ABCDEFG"_s << 'G';
    }
    void noteDessinee()
    {
        QFETCH(QString, symboles);
        QFETCH(char, symbole);
        nouvelleGrille(symboles);
        // The notes command is disabled while a grid is being entered and enabled in play, as the
        // table of etatsDesMenus_data shows, so the game must be started before Ctrl+M can work.
        fenetre->commande(u"MnuStart"_s)->trigger();
        QLineEdit *b1 = fenetre->caseTexte(1);
        QLineEdit *b2 = fenetre->caseTexte(2);
        // Box 1 is drawn without the focus, so that no cursor blinks in it.
        b2->setFocus();
        // The reference picture of the empty box. It must be taken under the same conditions as
        // the later ones, since they are compared pixel by pixel.
        const QImage vide = b1->grab().toImage();
        b1->setFocus();
        QTest::keyClick(b1, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(fenetre->commande(u"MnuNotes"_s)->isChecked());
        QTest::keyClick(b1, symbole);
        // The box's text stays empty: the note lives in the game's notes and is painted into the
        // box, so it cannot be mistaken for an entered value.
        QCOMPARE(b1->text(), QString());
        QCOMPARE(jeu->symboles.texte(jeu->notes[1]), QString(QChar::fromLatin1(symbole)));
        b2->setFocus();
        QVERIFY(b1->grab().toImage() != vide);
        b1->setFocus();
        QTest::keyClick(b1, Qt::Key_Backspace);
        QVERIFY(jeu->notes[1].vide());
        b2->setFocus();
        QCOMPARE(b1->grab().toImage(), vide);
    }

    // Ctrl+V builds the board from the clipboard's text, Ctrl+C puts the
    // board there as a line, and in rows as formatted text.
    void copierColler()
    {
        // Sixteen characters make a 4×4 board, with rows 1..4, .41., 2..3 and .32. in that order.
        // The symbols 1234 come with it, without a dialog asking for them.
        const QString ligne = u"1..4.41.2..3.32."_s;
        QGuiApplication::clipboard()->setText(ligne);
        QTest::keyClick(fenetre.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(jeu->VmValeurs, u"1234"_s);
        QCOMPARE(fenetre->caseTexte(1)->text(), u"1"_s);
        QCOMPARE(fenetre->caseTexte(4)->text(), u"4"_s);
        QLineEdit *b2 = fenetre->caseTexte(2);
        b2->setFocus();
        QTest::keyClick(b2, '2');
        // A symbol just typed is left selected in its box, so the box's own copy would put a lone
        // "2" on the clipboard. The whole line shows that the game's command received the key.
        QTest::keyClick(b2, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"12.4.41.2..3.32."_s);
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->html(),
                 u"<pre>12|.4\n.4|1.\n--+--\n2.|.3\n.3|2.\n</pre>"_s);
        QCOMPARE(dialogues->vus.size(), 0);
    }

    // The recent files' submenu shows the game's list and loads the file
    // chosen; Ctrl+O and Ctrl+S reach "&Charger" and "&Sauver".
    void fichiersRecents()
    {
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(u"r.sud"_s);
        {
            // The inner block closes the file at its end, which flushes the data to disk before
            // the game reads it.
            QFile f(fichier);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 1 and 3 given in the first row of a 4×4 board, no game, no score.
            f.write("1234\r\n1030" + QByteArray(" 0").repeated(14) + "\r\n" + QByteArray(1, '\0'));
        }
        QAction *recents = fenetre->commande(u"MnuRecents"_s);
        QVERIFY(recents && recents->menu());
        QVERIFY(!recents->isEnabled());

        // Adding to the list changes the game alone; the two calls after it enable the submenu and
        // fill it with the entry.
        jeu->recents.ajouter(fichier);
        jeu->SetMenus();
        fenetre->dessiner();
        QVERIFY(recents->isEnabled());
        const QList<QAction *> entrees = recents->menu()->actions();
        QCOMPARE(entrees.size(), 1);
        QCOMPARE(entrees[0]->text(), u"&1 "_s + QDir::toNativeSeparators(fichier));
        entrees[0]->trigger();
        QVERIFY2(dialogues->messages().isEmpty(), qPrintable(dialogues->messages().join(u'\n')));
        QCOMPARE(jeu->VmFichier, fichier);
        QCOMPARE(jeu->VgMode, Mode::Jeu);

        dialogues->vider();
        // A grid is loaded, so the game first asks whether to abandon it. No agreement was queued,
        // so the command stops there and a single dialog is recorded.
        QTest::keyClick(fenetre.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogues->vus.size(), 1);
        QCOMPARE(dialogues->vus[0].texte, u"Etes-vous certain de vouloir abandonner la grille en cours ?"_s);
        dialogues->vider();
        // With no current file name, saving has to ask for one. The folder proposed is still that
        // of the file loaded before.
        jeu->VmFichier.clear();
        QTest::keyClick(fenetre.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogues->vus.size(), 1);
        QCOMPARE(dialogues->vus[0].titre, u"Sauvegarde du jeu"_s);
        QCOMPARE(dialogues->vus[0].defaut, dossier.path());
    }

    // Closing the window asks the question of "&Quitter"; No keeps it open.
    void fermer()
    {
        nouvelleGrille(u"1234"_s);
        // Forgets the dialogs recorded while the grid was made, so that the count below covers the
        // closing alone. No reply is queued, and close must then be refused.
        dialogues->vider();
        QVERIFY(!fenetre->close());
        QVERIFY(fenetre->isVisible());
        QCOMPARE(dialogues->vus.size(), 1);
        QCOMPARE(dialogues->vus.first().texte, u"Etes-vous certain de vouloir quitter le jeu ?"_s);
    }

    // A long solve runs away from the window's thread: its progress dialog
    // comes, the menus that would change the board are disabled meanwhile,
    // and "Arrêter" ends it with the board as it was.
    void resolutionArretee()
    {
        // A sparse 16×16 grid whose search lasts far longer than a test.
        const QStringList lignes{
            u"...8.5.....9...."_s, u"...1.......B...."_s, u"...3.....6...8.."_s, u"..A.G.....2.9..."_s,
            u"3.......F.G....."_s, u"19..D...6....7.."_s, u"5C............F9"_s, u"....9...E......."_s,
            u".1.....A....G..."_s, u".A..5....E....13"_s, u"...B..........56"_s, u"..8....3.....D.2"_s,
            u"..5......F.G.2D."_s, u"...............E"_s, u"...AB..1........"_s, u"..........D.5..."_s};
        nouvelleGrille(u"123456789ABCDEFG"_s);
        const QList<QLineEdit *> boites = cases();
        QCOMPARE(boites.size(), 256);
        for (int i = 0; i < 256; ++i) {
            // Box numbers run row by row from 1: i = 19 is row 19 / 16 = 1, column 19 % 16 = 3,
            // the "1" of the second line, typed into box 20.
            const QChar c = lignes.at(i / 16).at(i % 16);
            if (c != u'.')
                QTest::keyClicks(fenetre->caseTexte(qint16(i + 1)), QString(c));
        }
        fenetre->commande(u"MnuStart"_s)->trigger();
        // Rebuilds the board as one string in the form of lignes, with a dot for an empty box, so
        // the state before and after the solve can be compared whole. Boxes are numbered from 1,
        // hence the start of the loop.
        const auto valeurs = [&] {
            QString t;
            for (std::size_t i = 1; i < jeu->VmGrille.size(); ++i)
                t += jeu->VmGrille[i]->ValeurSaisie().isEmpty() ? u"."_s : jeu->VmGrille[i]->ValeurSaisie();
            return t;
        };
        QCOMPARE(valeurs(), lignes.join(QString()));

        bool vu = false;
        bool chargerActif = true;
        QTimer guet;
        guet.setInterval(50);
        // The trigger below returns only once the solve has ended, so the click on "BtArreter" has
        // to come from this timer, which fires while the command is waiting. The lambda refers to
        // locals of this method, which is sound because the timer is one of them and is destroyed
        // with them.
        connect(&guet, &QTimer::timeout, this, [&] {
            auto *dialogue = fenetre->findChild<QDialog *>(u"DlgResolution"_s);
            if (vu || !dialogue || !dialogue->isVisible())
                return;
            // Set before the click so that a later tick does nothing, even if the dialog is still
            // visible by then.
            vu = true;
            // Read here because the command is disabled only during the solve. Both flags start at
            // the value that fails the checks below, so a dialog that never appears cannot pass
            // the test.
            chargerActif = fenetre->commande(u"MnuLoad"_s)->isEnabled();
            QTest::mouseClick(dialogue->findChild<QPushButton *>(u"BtArreter"_s), Qt::LeftButton);
        });
        guet.start();
        dialogues->vider();
        dialogues->reponses.enqueue(true);
        fenetre->commande(u"MnuSolveur2"_s)->trigger();
        guet.stop();
        QVERIFY(vu);
        QVERIFY(!chargerActif);
        QCOMPARE(dialogues->messages(), QStringList{u"Résolution interrompue"_s});
        // The search was stopped midway, and none of its trial values may remain on the board.
        QCOMPARE(valeurs(), lignes.join(QString()));
        QVERIFY(fenetre->commande(u"MnuLoad"_s)->isEnabled());
        QVERIFY(!fenetre->findChild<QDialog *>(u"DlgResolution"_s));
    }
};

// Supplies the main function, with the application object that widgets need. The include after it
// brings in the meta-object code of the class, necessary because a Q_OBJECT class is defined in a
// source file and not in a header.
QTEST_MAIN(TestFenetre)
#include "tst_fenetre.moc"
