// The About box and the start of the system-information program.
#include "ui/FRMSPCAbout.h"
#include "common/DialoguesEnregistres.h"

#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {
// Compared in full, so any change of wording in the program must be made here too.
const QString pasDisponible = u"Les informations système ne sont pas disponibles actuellement"_s;

// A desktop on which the listed programs are installed; starting one
// succeeds or not as told, and is only recorded.
class ProgrammesFactices : public ProgrammesSysteme
{
public:
    QStringList installes;
    bool demarrable = true;
    // Mutable because chercher() is const yet records the names asked for, in call order.
    mutable QStringList cherches;
    QStringList demarres;

    QString chercher(const QString &nom) const override
    {
        cherches << nom;
        return installes.contains(nom) ? u"/usr/bin/"_s + nom : QString();
    }
    // Records the path before answering, so a start that fails is listed too; the row "ne démarre
    // pas" relies on this.
    bool demarrer(const QString &chemin) override
    {
        demarres << chemin;
        return demarrable;
    }
};
}

// Checks the search and start of the system-information program on made-up desktops, then the
// box's contents, icon and ways of closing. Each _data slot supplies the rows of the slot of the
// same name, and each run makes its own recorder and box, so no message or start carries over to
// the next.
class TestAPropos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startSysInfo_data()
    {
        // The first two columns set up the desktop, the last two give the expected outcome. Names
        // and types must match those used by QFETCH and QTEST.
        QTest::addColumn<QStringList>("installes");
        QTest::addColumn<bool>("demarrable");
        QTest::addColumn<QStringList>("demarres");
        QTest::addColumn<bool>("message");
        QTest::newRow("hardinfo") << QStringList{u"hardinfo"_s} << true
                                  << QStringList{u"/usr/bin/hardinfo"_s} << false;
        // Installed in the opposite order to the one expected: the program's own list decides, and
        // only one program is started.
        QTest::newRow("le premier de la liste") << QStringList{u"xfce4-taskmanager"_s, u"kinfocenter"_s} << true
                                                << QStringList{u"/usr/bin/kinfocenter"_s} << false;
        // The row above places this name after kinfocenter, so the search must go on past names
        // that are not found.
        QTest::newRow("le dernier seul") << QStringList{u"xfce4-taskmanager"_s} << true
                                         << QStringList{u"/usr/bin/xfce4-taskmanager"_s} << false;
        QTest::newRow("aucun") << QStringList{} << true << QStringList{} << true;
        // The program is found but refuses to start, which must give the same message as finding
        // none.
        QTest::newRow("ne démarre pas") << QStringList{u"gnome-system-monitor"_s} << false
                                        << QStringList{u"/usr/bin/gnome-system-monitor"_s} << true;
    }
    void startSysInfo()
    {
        QFETCH(QStringList, installes);
        QFETCH(bool, demarrable);
        QFETCH(bool, message);
        DialoguesEnregistres dialogues;
        ProgrammesFactices programmes;
        programmes.installes = installes;
        programmes.demarrable = demarrable;
        StartSysInfo(dialogues, programmes);
        // QTEST fetches the expected column itself, hence no QFETCH for it.
        QTEST(programmes.demarres, "demarres");
        QCOMPARE(dialogues.messages(), message ? QStringList{pasDisponible} : QStringList{});
        // With nothing started, the whole list must have been asked for, in order and without
        // repeats. Only the row "aucun" gets here, since a failed start is recorded too.
        if (programmes.demarres.isEmpty())
            QCOMPARE(programmes.cherches, programmesInfosSysteme());
    }

    // The real search and start, on a program that does not exist: nothing
    // is found and nothing starts.
    void programmeAbsent()
    {
        ProgrammesSysteme reels;
        QCOMPARE(reels.chercher(u"sudoku-programme-qui-n-existe-pas"_s), QString());
        QVERIFY(!reels.demarrer(u"/nonexistent/sudoku-programme-qui-n-existe-pas"_s));
    }

    void boite()
    {
        DialoguesEnregistres dialogues;
        ProgrammesFactices programmes;
        // The fake has nothing installed, so the click further down must end in the message.
        FRMSPCAbout box(dialogues, nullptr, &programmes);
        QCOMPARE(box.windowTitle(), u"À propos de Sudoku"_s);
        QCOMPARE(box.size(), QSize(382, 255));
        QCOMPARE(box.lblTitle->text(), u"Sudoku"_s);
        QVERIFY(box.lblTitle->font().bold());
        // The project's version, as CMake's project() gives it.
        QCOMPARE(box.lblVersion->text(), u"v"_s + QStringLiteral(SUDOKU_VERSION));
        // Requires three numeric parts: "v1.2.3" matches, "v1.2" does not.
        QVERIFY(QRegularExpression(u"^v\\d+\\.\\d+\\.\\d+$"_s).match(box.lblVersion->text()).hasMatch());
        QCOMPARE(box.lblDescription->text(), u"Solveur de Sudoku"_s);
        QCOMPARE(box.BtOK->text(), u"OK"_s);
        QVERIFY(box.BtOK->isDefault());
        QCOMPARE(box.BtSysInfo->text(), u"&Infos système..."_s);
        QCOMPARE(box.BtSysInfo->geometry(), QRect(284, 181, 83, 23));
        QVERIFY(box.isModal());

        // show() returns at once, where a modal exec() would block the test until the box closed.
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mouseClick(box.BtSysInfo, Qt::LeftButton);
        QCOMPARE(dialogues.messages(), QStringList{pasDisponible});
        // A failed search leaves the box open.
        QVERIFY(box.isVisible());
    }

    // The parent window only lends its icon and is never shown. A plain red pixmap lets one pixel
    // prove where the picture came from.
    void iconeDeLaFenetrePrincipale()
    {
        DialoguesEnregistres dialogues;
        QWidget principale;
        QPixmap rouge(32, 32);
        rouge.fill(Qt::red);
        principale.setWindowIcon(QIcon(rouge));
        FRMSPCAbout box(dialogues, &principale);
        QCOMPARE(box.PicIco->geometry(), QRect(16, 16, 36, 36));
        const QImage image = box.PicIco->pixmap().toImage();
        QVERIFY(!image.isNull());
        // The centre is read from the image's own size, so the check holds if the icon was scaled.
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::red));
    }

    void fermeture_data()
    {
        QTest::addColumn<int>("touche");
        QTest::newRow("Entrée") << int(Qt::Key_Return);
        QTest::newRow("Échap") << int(Qt::Key_Escape);
        // 0 names no key here; fermeture() takes it as a mouse click.
        QTest::newRow("clic sur OK") << 0;
    }
    void fermeture()
    {
        QFETCH(int, touche);
        DialoguesEnregistres dialogues;
        ProgrammesFactices programmes;
        FRMSPCAbout box(dialogues, nullptr, &programmes);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The key goes to the box, not to BtOK, so closing must not depend on the button being the
        // target.
        if (touche)
            QTest::keyClick(&box, Qt::Key(touche));
        else
            QTest::mouseClick(box.BtOK, Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QVERIFY(programmes.demarres.isEmpty());
    }
};

// QTEST_MAIN creates the application object that widgets need. The .moc include below supplies the
// meta-object code, as the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestAPropos)
#include "tst_apropos.moc"
