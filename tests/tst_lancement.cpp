// The window program's command line, read as main() reads it.
#include "app/LigneDeCommande.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

using Action = Lancement::Action;
// Makes the enum known to Qt's meta-type system, through which QTest stores the values of a data
// table and QFETCH reads them back.
Q_DECLARE_METATYPE(Lancement::Action)

class TestLancement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A row must fill the four columns in the order they are added, so a column that does not
    // apply gets an empty QString.
    void analyser_data()
    {
        QTest::addColumn<QStringList>("arguments");   // after the program's name
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("erreur");

        QTest::newRow("rien") << QStringList{} << Action::Jouer << QString() << QString();
        QTest::newRow("fichier") << QStringList{u"grille.sud"_s} << Action::Jouer << u"grille.sud"_s << QString();
        // The desktop may quote the path; the game drops the quotes.
        QTest::newRow("entre guillemets") << QStringList{u"\"/tmp/a b.sud\""_s} << Action::Jouer
                                          << u"\"/tmp/a b.sud\""_s << QString();
        // After "--" a word is no longer an option: "--help" is expected back as the file name,
        // and the action stays Jouer.
        QTest::newRow("après --") << QStringList{u"--"_s, u"--help"_s} << Action::Jouer << u"--help"_s << QString();

        for (const QString &a : {u"--help"_s, u"-h"_s, u"-help"_s})
            QTest::addRow("aide %s", qPrintable(a)) << QStringList{a} << Action::Aide << QString() << QString();
        // Help wins over a file: grille.sud was given, yet the expected fichier is empty.
        QTest::newRow("aide après le fichier") << QStringList{u"grille.sud"_s, u"--help"_s} << Action::Aide
                                               << QString() << QString();
        // The first reading sees Qt's own options, unknown to it: the help
        // must answer all the same.
        QTest::newRow("aide et option de Qt") << QStringList{u"-platform"_s, u"xcb"_s, u"--help"_s} << Action::Aide
                                              << QString() << QString();
        // Help also wins over the version, even when --version comes first.
        QTest::newRow("aide et version") << QStringList{u"--version"_s, u"--help"_s} << Action::Aide << QString()
                                         << QString();
        for (const QString &a : {u"--version"_s, u"-v"_s, u"-version"_s})
            QTest::addRow("version %s", qPrintable(a)) << QStringList{a} << Action::Version << QString() << QString();

        // The common end of the error messages, newline included, because they are compared whole.
        const QString suite = u" (sudoku --help pour l'aide).\n"_s;
        QTest::newRow("option inconnue") << QStringList{u"-x"_s} << Action::Erreur << QString()
                                         << u"Option inconnue : -x"_s + suite;
        // The message names the option without its value: "--fichier=a.sud" is reported as
        // "--fichier".
        QTest::newRow("option inconnue avec valeur") << QStringList{u"--fichier=a.sud"_s} << Action::Erreur
                                                     << QString() << u"Option inconnue : --fichier"_s + suite;
        // A word after one dash is one option: -reverse holds a "v" but is
        // no --version.
        QTest::newRow("un mot, un tiret") << QStringList{u"-reverse"_s} << Action::Erreur << QString()
                                          << u"Option inconnue : -reverse"_s + suite;
        // The second file is the one named in the error, and the first is not kept in fichier.
        QTest::newRow("deux fichiers") << QStringList{u"a.sud"_s, u"b.sud"_s} << Action::Erreur << QString()
                                       << u"Argument en trop : b.sud"_s + suite;
    }
    void analyser()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        const Lancement l = analyserLigneDeCommande(QStringList{u"sudoku"_s} + arguments);
        QCOMPARE(l.action, action);
        // Checked for every action, so the help, version and error rows also prove that no file is
        // returned.
        QTEST(l.fichier, "fichier");
        // Only error texts are compared exactly; help and version texts are just probed for a
        // fixed piece, and for Jouer the text is not checked.
        if (action == Action::Erreur)
            QTEST(l.texte, "erreur");
        else if (action == Action::Aide)
            QVERIFY(l.texte.contains(u"--version"_s));
        else if (action == Action::Version)
            QVERIFY(l.texte.startsWith(u"sudoku "_s));
    }
};

// Runs on a QCoreApplication, so no display is needed; "-platform xcb" above is only data for the
// function.
QTEST_GUILESS_MAIN(TestLancement)
#include "tst_lancement.moc"
