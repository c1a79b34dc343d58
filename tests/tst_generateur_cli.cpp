// sudoku-cli compter, noter and generer, as scripts run them.
#include "tst_cli_outils.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {
// Grids are written row by row, a dot for an empty cell. This one has one solution: compter
// answers 1, and noter gives it facile and 52.
const QByteArray unique9 = "..1.4.7..263......4....6...7.91....38..973..43....8..1..85....9......485..4.8.1..";
// Rows 1 and 2 are empty and the other seven are full. Columns 1, 4 and 7 then lack 1 or 4, 4 or 7
// and 1 or 7, which fit in two ways; the two other column triples behave alike, so there are 2 x 2
// x 2 = 8 solutions, reported as "2+".
const QByteArray deux9 = "..................789123456231564897564897231897231564312645978645978312978312645";
// Row 1 holds 1 to 8, so its last cell needs a 9, but the 9 in row 2, column 9 shares its column
// and box: no solution.
const QByteArray aucune9 = "12345678.........9...............................................................";
}

// Each test runs the program through lancerCli and reads back its code, output and error text; the
// _data slots feed one row at a time to the slot of the same name.
class TestGenerateurCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One line a grid, in the order of the file; the symbols follow the
    // size when none are given.
    void lignes_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<QByteArray>("attendu");
        QTest::newRow("compter") << u"compter"_s << unique9 + '\n' + deux9 + '\n' + aucune9 + '\n'
                                 << QByteArray("1\n2+\n0\n");
        // The carriage return must not be taken for a 17th character of the grid, and no size or
        // symbols are passed.
        QTest::newRow("compter 4x4 CR LF") << u"compter"_s << QByteArray("2...4......1...2\r\n................\r\n")
                                           << QByteArray("1\n2+\n");
        // A grid without a solution is not an error for noter: it still gets its line, with
        // diabolique and 0.
        QTest::newRow("noter") << u"noter"_s << unique9 + '\n' + aucune9 + '\n'
                               << QByteArray("facile\t52\ndiabolique\t0\n");
    }
    void lignes()
    {
        QFETCH(QString, commande);
        QFETCH(QByteArray, fichier);
        QFETCH(QByteArray, attendu);
        // The directory and its file are deleted when this object goes out of scope, so it has to
        // outlive the run below.
        QTemporaryDir dossier;
        QFile f(dossier.filePath(u"grilles.txt"_s));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(fichier);
        // Closing flushes what QFile still buffers; without it the program could read a short
        // file.
        f.close();
        const SortieCli s = lancerCli({commande, u"--lignes"_s, f.fileName()});
        // Compared before the code, because the first failed comparison leaves the test: a failing
        // run then shows its message.
        QCOMPARE(s.erreur, QString());
        QCOMPARE(s.code, 0);
        QCOMPARE(s.sortie, attendu);
    }

    // A grid on the command line or on standard input.
    void uneGrille()
    {
        QCOMPARE(lancerCli({u"compter"_s, QString::fromLatin1(deux9)}).sortie, QByteArray("2+\n"));
        // With "-" as the grid, the second argument of lancerCli is what the program reads on
        // standard input.
        QCOMPARE(lancerCli({u"noter"_s, u"-"_s}, unique9 + '\n').sortie, QByteArray("facile\t52\n"));
    }

    // The same graine gives the same lines; each line is a grid of one
    // solution at the level asked for, which noter gives again.
    void generer_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("niveau");
        QTest::addColumn<int>("longueur");
        QTest::newRow("9x9 moyen") << QStringList{u"--niveau"_s, u"moyen"_s} << u"moyen"_s << 81;
        // No level is asked for here or in the next row, and facile is expected.
        QTest::newRow("4x4 symétrique") << QStringList{u"--taille"_s, u"4"_s, u"--symetrique"_s} << u"facile"_s << 16;
        // The size comes from the number of symbols alone: 16 symbols, so 16 x 16 = 256
        // characters.
        QTest::newRow("16x16 symboles") << QStringList{u"--symboles"_s, u"123456789ABCDEFG"_s} << u"facile"_s << 256;
    }
    void generer()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, niveau);
        QFETCH(int, longueur);
        const QStringList arguments = QStringList{u"generer"_s, u"--nombre"_s, u"2"_s, u"--graine"_s, u"11"_s} + options;
        const SortieCli a = lancerCli(arguments);
        QCOMPARE(a.erreur, QString());
        QCOMPARE(a.code, 0);
        QCOMPARE(lancerCli(arguments).sortie, a.sortie);
        // Whatever the threads that try the full grids.
        QCOMPARE(lancerCli(arguments + QStringList{u"--taches"_s, u"1"_s}).sortie, a.sortie);
        QCOMPARE(lancerCli(arguments + QStringList{u"--taches"_s, u"3"_s}).sortie, a.sortie);
        const QStringList lignes = QString::fromUtf8(a.sortie).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lignes.size(), 2);
        // A generator that started again from the graine for each grid would pass the comparisons
        // above but fail here.
        QVERIFY(lignes.at(0) != lignes.at(1));
        for (const QString &l : lignes) {
            // The fields are the grid, its level and the number noter gives it, separated by tabs.
            const QStringList champs = l.split(u'\t');
            QCOMPARE(champs.size(), 3);
            QCOMPARE(champs.at(0).size(), longueur);
            QCOMPARE(champs.at(1), niveau);
            QCOMPARE(lancerCli({u"compter"_s, champs.at(0)}).sortie, QByteArray("1\n"));
            QCOMPARE(QString::fromUtf8(lancerCli({u"noter"_s, champs.at(0)}).sortie), champs.at(1) + u'\t' + champs.at(2) + u'\n');
        }
    }

    // Bad input: one French line on standard error, code 2, nothing on
    // standard output.
    void refus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("longueur") << QStringList{u"compter"_s, u"123"_s} << u"Longueur de grille incorrecte"_s;
        // 80 dots and an x make the right length of 81, so the symbol is what gets refused; cells
        // are counted from 1.
        QTest::newRow("caractère") << QStringList{u"noter"_s, QString(80, u'.') + u'x'} << u"caractère « x » en case 81"_s;
        QTest::newRow("niveau") << QStringList{u"generer"_s, u"--niveau"_s, u"expert"_s} << u"--niveau : « expert » inconnu"_s;
        QTest::newRow("taille") << QStringList{u"generer"_s, u"--taille"_s, u"10"_s} << u"--taille : « 10 »"_s;
        QTest::newRow("tâches") << QStringList{u"generer"_s, u"--taches"_s, u"0"_s} << u"--taches : « 0 »"_s;
        // The options are valid taken one by one; the refusal comes after the search gives up,
        // with the same code 2.
        QTest::newRow("niveau hors de portée")
            << QStringList{u"generer"_s, u"--taille"_s, u"4"_s, u"--niveau"_s, u"difficile"_s}
            << u"Aucune grille de niveau difficile trouvée en 2000 essais pour 4 symboles."_s;
    }
    void refus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const SortieCli s = lancerCli(arguments);
        QCOMPARE(s.code, 2);
        // The table holds only the part of the message that matters; on failure the whole error
        // text is printed.
        QVERIFY2(s.erreur.contains(message), qPrintable(s.erreur));
        QCOMPARE(s.sortie, QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestGenerateurCli)
#include "tst_generateur_cli.moc"
