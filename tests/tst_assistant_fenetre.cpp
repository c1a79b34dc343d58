// The assistant window's wiring: its controls, the clicks and keys that
// reach the game, what it draws from the model, and its closing.
#include "ui/FRMHelp.h"
#include "game/Jeu.h"
#include "common/DialoguesEnregistres.h"
#include "common/Horloge.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <climits>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {
// Counts the repaints the game and the window ask of the main window.
struct HoteCompteur : Hote
{
    int redessins = 0;
    void redessiner() override { ++redessins; }
};

// A 4×4 game already started, with one given in cell 3, and the assistant window open on it. The
// game takes the three members above it and the window takes the game, so the order of declaration
// matters: the window is destroyed first, while its game still exists.
struct Fixture
{
    DialoguesEnregistres dialogues;
    HorlogeManuelle horloge;
    HoteCompteur hote;
    Jeu jeu{dialogues, horloge, &hote};
    FRMHelp aide{jeu};

    Fixture()
    {
        QString symboles = u"1234"_s;
        jeu.JeuVierge(symboles);
        jeu.VmGrille[3]->Load(u"3"_s, 0);
        jeu.VgMode = Mode::Saisie;
        jeu.JeuStart();
        jeu.MnuAssist_Click();
        aide.show();
        aide.actualiser();
    }
    // Builds the key event by hand because QTest's key functions offer no auto-repeat flag.
    // sendEvent delivers it at once, so the caller can check the game on the next line.
    void touche(QEvent::Type type, int cle, bool repetition)
    {
        QKeyEvent e(type, cle, Qt::NoModifier, cle == Qt::Key_Space ? u" "_s : u"a"_s, repetition);
        QApplication::sendEvent(aide.BtViewSolution, &e);
    }
};
}

class TestAssistantFenetre : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void controles()
    {
        Fixture f;
        QCOMPARE(f.aide.windowTitle(), u"Assistant Sudoku"_s);
        QCOMPARE(f.aide.size(), QSize(289, 365));
        QCOMPARE(f.aide.FrmGeneral->title(), u"Informations générales sur le jeu"_s);
        QVERIFY(f.aide.FrmGeneral->font().bold());
        QVERIFY(f.aide.FrmCase->font().bold());
        QVERIFY(!f.aide.ChkLightSur->font().bold());
        QCOMPARE(f.aide.ChkForeBlue->text(), u"Saisies hypothétiques en bleu"_s);
        QCOMPARE(f.aide.ChkForeBlue->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(f.aide.ChkForeRed->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(f.aide.TxtLightSur->palette().color(QPalette::Base), QColor(0, 255, 0));
        QCOMPARE(f.aide.TxtLightPoss->palette().color(QPalette::Base), QColor(0, 255, 255));
        QCOMPARE(f.aide.ChkListPoss->text(), u"Valeurs autorisées :"_s);
        QCOMPARE(f.aide.ChkRep->text(), u"Réponse :"_s);
        QCOMPARE(f.aide.ChkTips->text(), u"Tips"_s);
        QCOMPARE(f.aide.BtViewSolution->text(), u"Visualiser la solution"_s);
        QCOMPARE(f.aide.TxtRep->geometry(), QRect(144, 192, 18, 19));
        QCOMPARE(f.aide.TxtTips->geometry(), QRect(16, 240, 257, 89));
        QCOMPARE(f.aide.BtViewSolution->geometry(), QRect(8, 336, 273, 25));

        const QList<QWidget *> attendu{f.aide.ChkLightSur, f.aide.ChkLightPoss, f.aide.ChkForeBlue,
                                       f.aide.ChkForeRed,  f.aide.ChkListPoss,  f.aide.ChkRep,
                                       f.aide.TxtTips,     f.aide.TxtLightSur,  f.aide.TxtLightPoss,
                                       f.aide.TxtListPoss, f.aide.TxtRep,       f.aide.ChkTips,
                                       f.aide.BtViewSolution};
        QList<QWidget *> ordre{f.aide.ChkLightSur};
        // The focus chain is a ring through the window's widgets, so the walk ends when it is back
        // at its start. Widgets that Tab does not reach are left out.
        for (QWidget *w = f.aide.ChkLightSur->nextInFocusChain(); w != f.aide.ChkLightSur;
             w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                ordre << w;
        QCOMPARE(ordre, attendu);
    }

    // The samples and the captions show the colours that the model gives the
    // board's boxes for the same options.
    void couleursDuModele_data()
    {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<quint32>("couleur");
        QTest::newRow("cases certaines") << u"TxtLightSur"_s << Couleur::Vert;
        QTest::newRow("cases possibles") << u"TxtLightPoss"_s << Couleur::Cyan;
        QTest::newRow("saisies hypothétiques") << u"ChkForeBlue"_s << Couleur::Bleu;
        QTest::newRow("saisies erronées") << u"ChkForeRed"_s << Couleur::Rouge;
    }
    void couleursDuModele()
    {
        QFETCH(QString, controle);
        QFETCH(quint32, couleur);
        Fixture f;
        // The data rows name the control because they are built before any window exists; the name
        // is turned into a widget here.
        const QHash<QString, QWidget *> controles{{u"TxtLightSur"_s, f.aide.TxtLightSur},
                                                  {u"TxtLightPoss"_s, f.aide.TxtLightPoss},
                                                  {u"ChkForeBlue"_s, f.aide.ChkForeBlue},
                                                  {u"ChkForeRed"_s, f.aide.ChkForeRed}};
        QWidget *w = controles.value(controle);
        QVERIFY(QTest::qWaitForWindowExposed(&f.aide));
        const QImage image = w->grab().toImage();
        // The samples are line edits and show the colour as background; the others are check boxes
        // and show it in their caption, which needs a looser comparison.
        if (auto *echantillon = qobject_cast<QLineEdit *>(w)) {
            QCOMPARE(echantillon->palette().color(QPalette::Base), QColor::fromRgba(couleur));
            // An empty sample is drawn in its colour inside its frame.
            QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor::fromRgba(couleur));
        } else {
            QCOMPARE(w->palette().color(QPalette::WindowText), QColor::fromRgba(couleur));
            // The caption's antialiased strokes come close to the colour; a
            // black caption on the grey window never does.
            const QColor c = QColor::fromRgba(couleur);
            // Keeps the smallest squared distance between a pixel and the colour. For blue, a
            // black pixel gives 255 × 255 = 65025, well above the limit of 80 × 80 = 6400, while a
            // pixel of (40, 40, 255) gives 3200 and passes.
            int ecart = INT_MAX;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor p = image.pixelColor(x, y);
                    const int dr = p.red() - c.red(), dg = p.green() - c.green(), db = p.blue() - c.blue();
                    ecart = std::min(ecart, dr * dr + dg * dg + db * db);
                }
            QVERIFY2(ecart < 80 * 80, qPrintable(u"écart %1"_s.arg(std::sqrt(ecart))));
        }
    }

    void optionsVersLeModele()
    {
        Fixture f;
        QTest::mouseClick(f.aide.ChkTips, Qt::LeftButton);
        QVERIFY(f.jeu.FRMHelp.ChkTips);
        QTest::mouseClick(f.aide.ChkLightSur, Qt::LeftButton);
        QVERIFY(f.jeu.FRMHelp.ChkLightSur);
        // The second click unticks, so the model has to follow the state of the box and not merely
        // note that it was clicked.
        QTest::mouseClick(f.aide.ChkLightSur, Qt::LeftButton);
        QVERIFY(!f.jeu.FRMHelp.ChkLightSur);
        QVERIFY(f.aide.ChkTips->isChecked());
    }

    void dessineLeModele()
    {
        Fixture f;
        ModeleAssistant &m = f.jeu.FRMHelp;
        m.ChkRep = true;
        m.FrmCase = u"Informations sur la case 7"_s;
        m.TxtListPoss = u"1-2"_s;
        m.TxtRep = u"2"_s;
        m.TxtTips = u"Première\r\nSeconde\r\n"_s;
        f.aide.actualiser();
        QVERIFY(f.aide.ChkRep->isChecked());
        QVERIFY(!f.aide.ChkTips->isChecked());
        QCOMPARE(f.aide.FrmCase->title(), u"Informations sur la case 7"_s);
        QCOMPARE(f.aide.TxtListPoss->text(), u"1-2"_s);
        QCOMPARE(f.aide.TxtRep->text(), u"2"_s);
        // The model ends each line with CR LF. The text field gives back a bare line feed between
        // the lines, and the break after the last one is dropped so that no empty line follows.
        QCOMPARE(f.aide.TxtTips->toPlainText(), u"Première\nSeconde"_s);
    }

    // A cell selected on the main window: the frame follows once the event
    // has been handled, without being told.
    void suitLesEvenementsDuProgramme()
    {
        Fixture f;
        QLineEdit boiteDuPlateau;
        // Plays the part of the main window: the edit changes the model and calls nothing on the
        // assistant window.
        QObject::connect(&boiteDuPlateau, &QLineEdit::textEdited, [&] {
            f.jeu.FRMHelp.ChkListPoss = true;
            f.jeu.Infos(*f.jeu.VmGrille[2], false);
        });
        QTest::keyClick(&boiteDuPlateau, Qt::Key_1);
        QCOMPARE(f.jeu.FRMHelp.FrmCase, u"Informations sur la case 2"_s);
        // The model is up to date as soon as keyClick returns, but the window is checked only
        // after the event loop has run, since its refresh may wait until then.
        QCoreApplication::processEvents();
        QCOMPARE(f.aide.FrmCase->title(), u"Informations sur la case 2"_s);
        QVERIFY(f.aide.ChkListPoss->isChecked());
        QCOMPARE(f.aide.TxtListPoss->text(), f.jeu.FRMHelp.TxtListPoss);
        // Two empty strings would also compare equal above, so this makes sure there was something
        // to show.
        QVERIFY(!f.aide.TxtListPoss->text().isEmpty());
    }

    void boutonSouris_data()
    {
        QTest::addColumn<int>("bouton");
        QTest::newRow("gauche") << int(Qt::LeftButton);
        QTest::newRow("droit") << int(Qt::RightButton);
        QTest::newRow("milieu") << int(Qt::MiddleButton);
    }
    void boutonSouris()
    {
        QFETCH(int, bouton);
        Fixture f;
        const QString plateau = f.jeu.TxtCase[1].texte + f.jeu.TxtCase[2].texte;
        // Press and release are sent apart because the solution is shown only while the button is
        // held; a whole click would leave nothing to check in between.
        QTest::mousePress(f.aide.BtViewSolution, Qt::MouseButton(bouton));
        QVERIFY(f.jeu.VgVoirSolution);
        QTest::mouseRelease(f.aide.BtViewSolution, Qt::MouseButton(bouton));
        QVERIFY(!f.jeu.VgVoirSolution);
        QCOMPARE(f.jeu.TxtCase[1].texte + f.jeu.TxtCase[2].texte, plateau);
    }

    void barreEspace()
    {
        Fixture f;
        f.touche(QEvent::KeyPress, Qt::Key_A, false);
        QVERIFY(!f.jeu.VgVoirSolution);

        f.hote.redessins = 0;
        f.touche(QEvent::KeyPress, Qt::Key_Space, false);
        QVERIFY(f.jeu.VgVoirSolution);
        int avant = f.hote.redessins;
        QVERIFY(avant > 0);
        // The auto-repeat of a held key: a release and a press each time.
        for (int i = 0; i < 2; ++i) {
            // Only the auto-repeat flag tells this release from the real one: it leaves the
            // solution in view, and each repeated pair must bring at least one more repaint.
            f.touche(QEvent::KeyRelease, Qt::Key_Space, true);
            QVERIFY(f.jeu.VgVoirSolution);
            f.touche(QEvent::KeyPress, Qt::Key_Space, true);
            QVERIFY(f.hote.redessins > avant);
            avant = f.hote.redessins;
        }
        // Releasing another key while the space bar is held must not end the view.
        f.touche(QEvent::KeyRelease, Qt::Key_A, false);
        QVERIFY(f.jeu.VgVoirSolution);
        f.touche(QEvent::KeyRelease, Qt::Key_Space, false);
        QVERIFY(!f.jeu.VgVoirSolution);
    }

    void fermeParUtilisateur()
    {
        Fixture f;
        QVERIFY(!f.jeu.menus.MnuAssist);
        QCloseEvent e;
        // sendEvent would clear the spontaneous flag, the mark of an event from the window system
        // and so of a close by the user. The flag is therefore set by hand and the event passed
        // straight to notify.
        QSpontaneKeyEvent::setSpontaneous(&e);
        QApplication::instance()->notify(&f.aide, &e);
        // The event is refused and the window only hidden, while the model records the closing and
        // the menu entry becomes available again.
        QVERIFY(!e.isAccepted());
        QVERIFY(!f.aide.isVisible());
        QVERIFY(!f.jeu.FRMHelp.visible);
        QVERIFY(f.jeu.menus.MnuAssist);
    }

    void fermeParProgramme()
    {
        Fixture f;
        // close() sends a close event that is not spontaneous. This one is accepted, and the model
        // still says visible because the handling of a close by the user did not run.
        QVERIFY(f.aide.close());
        QVERIFY(!f.aide.isVisible());
        // The program closes it at its end: nothing of the game runs.
        QVERIFY(f.jeu.FRMHelp.visible);
    }
};

// Widgets need a full QApplication, unlike the tests of the model alone.
QTEST_MAIN(TestAssistantFenetre)
#include "tst_assistant_fenetre.moc"
