// sudoku-cli resoudre run as a separate process, as scripts use it.
#include "common/DialoguesEnregistres.h"
#include "engine/Resolution.h"
#include "tst_solveur_outils.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

#include "tst_cli_outils.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Sortie = SortieCli;

// The tests below rely on how each of these 81-cell grids behaves: facile yields to deduction
// alone, difficile stays unsolved without suppositions, and exemple takes one step back. In
// insoluble no given repeats: the first row holds 1 to 8 and leaves its last cell for 9, but the
// second row already has a 9 in that column.
const QString facile = u"53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"_s;
const QString difficile = u"4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........"_s;
const QString exemple = u"................12.....3..4.....56....1.......72........412....6...8.3..9..7....."_s;
const QString insoluble = u"12345678.........9..............................................................."_s;
// Column 3 holds 2 twice.
const QString repetee = u"..4...7.......1.6.5........6.8...2...9...6.8...2...9.69..........2.5....8...3...."_s;

// A file of these lines, kept while it lives.
struct FichierLignes
{
    // The file on disk is removed when this member is destroyed, so the object must outlive each
    // run that reads chemin().
    QTemporaryFile f;
    explicit FichierLignes(const QStringList &lignes)
    {
        // The unique file name exists only once the file is opened, so this must come before any
        // use of chemin().
        f.open();
        // join puts breaks only between lines, so the last one gets its own here.
        f.write((lignes.join(u'\n') + u'\n').toLatin1());
        // Closing flushes the buffered text, without which the separate process could read a short
        // file. The file itself stays on disk.
        f.close();
    }
    QString chemin() const { return f.fileName(); }
};

} // namespace

// Each test starts the program through lancerCli and checks its exit code, standard output and
// standard error. Accepted input gives code 0 even when a grid is insoluble or unsolved, and
// refused input gives code 2. Only uneGrille also solves in this process to get its expected
// values; the others compare with fixed texts or with a second run.
class TestSolveurCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The JSON tells what the same solve run here tells.
    void uneGrille_data()
    {
        QTest::addColumn<QString>("grille");
        QTest::addColumn<bool>("supposer");
        QTest::addColumn<int>("retours");
        QTest::newRow("facile") << facile << false << 0;
        QTest::newRow("difficile, déduction seule") << difficile << false << 0;
        QTest::newRow("difficile, suppositions") << difficile << true << 0;
        QTest::newRow("exemple : un retour arrière") << exemple << true << 1;
        QTest::newRow("insoluble") << insoluble << true << 0;
    }
    void uneGrille()
    {
        QFETCH(QString, grille);
        QFETCH(bool, supposer);
        // The grid goes last: with suppositions the command reads resoudre, --supposer, grid.
        QStringList arguments{u"resoudre"_s, grille};
        if (supposer)
            arguments.insert(1, u"--supposer"_s);
        const Sortie s = lancerCli(arguments);
        QCOMPARE(s.code, 0);
        QCOMPARE(s.erreur, QString());
        // Output that isn't JSON gives an empty object here, whose missing keys read as 0 or empty
        // text. The last comparison still fails then, since the expected board is not empty.
        const QJsonObject json = QJsonDocument::fromJson(s.sortie).object();

        // The reference solve takes the same grid and the same supposer choice as the command
        // line, and the engine must be loaded, then started, before JeuAuto runs.
        DialoguesEnregistres dialogues;
        EtatJeu jeu(dialogues);
        outils::charger(jeu, u"123456789"_s, grille);
        outils::demarrer(jeu);
        const ResultatJeuAuto r = JeuAuto(jeu, false, supposer, {});
        QString attendue;
        // Cells are numbered from 1, so slot 0 is skipped.
        for (std::size_t i = 1; i < jeu.VmGrille.size(); ++i) {
            const QString &v = jeu.VmGrille[i]->ValeurSaisie();
            // Each cell adds its value, or a space when it has none, followed by its state number:
            // a 5 in state 1 adds "51", and an empty cell in state 0 adds a space and "0".
            attendue += (v.isEmpty() ? u" "_s : v) + QString::number(static_cast<int>(jeu.VmGrille[i]->Etat));
        }
        QCOMPARE(json.value(u"resultat"_s).toInt(), int(r.resultat));
        QCOMPARE(json.value(u"message"_s).toString(), r.message);
        QCOMPARE(json.value(u"suppositions"_s).toInteger(), r.suppositions);
        QCOMPARE(json.value(u"erreurs"_s).toInteger(), r.erreurs);
        // The expected count comes from the data row, not from the solve above, so this also fails
        // if both solves change together.
        QTEST(json.value(u"retours_arriere"_s).toInt(), "retours");
        QCOMPARE(json.value(u"grille"_s).toString(), attendue);
    }

    void lignes()
    {
        QTemporaryFile f;
        QVERIFY(f.open());
        // One file mixes the accepted forms: dots for empty cells, zeros for empty cells, and a
        // line ended by a carriage return and a line feed.
        f.write((facile + u'\n' + QString(difficile).replace(u'.', u'0') + u"\r\n"_s + insoluble + u'\n').toLatin1());
        f.close();
        const Sortie s = lancerCli({u"resoudre"_s, u"--lignes"_s, f.fileName()});
        QCOMPARE(s.code, 0);
        const QStringList lignes = QString::fromUtf8(s.sortie).split(u'\n');
        // Three terminated lines split into four pieces, the last one empty. The size is checked
        // first because a failed QCOMPARE leaves the test, which keeps the at() calls below in
        // range.
        QCOMPARE(lignes.size(), 4);
        QCOMPARE(lignes.at(3), QString());
        QCOMPARE(lignes.at(0).section(u'\t', 1), u"Résolu sans supposition"_s);
        QCOMPARE(outils::pasUneSolution(u"123456789"_s, facile, lignes.at(0).section(u'\t', 0, 0)), QString());
        QCOMPARE(lignes.at(1).section(u'\t', 1), u"Non résolu"_s);
        // The zeros of the input come back as dots, and some must remain since deduction does not
        // finish this grid.
        QVERIFY(lignes.at(1).section(u'\t', 0, 0).contains(u'.'));
        QCOMPARE(lignes.at(2), insoluble + u"\tInsoluble (état initial incorrect)"_s);
        // Only the counts are compared, and they add up to the total: 1 + 1 + 1 = 3. What follows
        // the semicolon is left out.
        QVERIFY2(s.erreur.startsWith(u"3 grilles : 1 résolues (dont 0 avec suppositions), 1 non résolues, 1 insolubles ; "_s),
                 qPrintable(s.erreur));

        // With suppositions the difficile grid moves from unsolved to solved, giving 2 + 0 + 1.
        // The option is also accepted after the file name.
        const Sortie avec = lancerCli({u"resoudre"_s, u"--lignes"_s, f.fileName(), u"--supposer"_s});
        QVERIFY2(avec.erreur.startsWith(u"3 grilles : 2 résolues (dont 1 avec suppositions), 0 non résolues, 1 insolubles ; "_s),
                 qPrintable(avec.erreur));
    }

    // A grid whose givens repeat a symbol is insoluble at once, in both forms.
    void donneesRepetees()
    {
        const Sortie une = lancerCli({u"resoudre"_s, u"--supposer"_s, repetee});
        QCOMPARE(une.code, 0);
        QCOMPARE(une.erreur, QString());
        const QJsonObject json = une.json();
        // The refusal is a result like any other: the exit code is 0 and -1 in the JSON carries
        // the outcome.
        QCOMPARE(json.value(u"resultat"_s).toInt(), -1);
        QCOMPARE(json.value(u"message"_s).toString(), u"Insoluble (état initial incorrect)"_s);
        QCOMPARE(json.value(u"retours_arriere"_s).toInt(), 0);

        const FichierLignes f({repetee});
        const Sortie lignes = lancerCli({u"resoudre"_s, u"--lignes"_s, f.chemin(), u"--supposer"_s});
        QCOMPARE(QString::fromUtf8(lignes.sortie), repetee + u"\tInsoluble (état initial incorrect)\n"_s);
    }

    // --delai gives a grid up before its next attempt once the time is
    // spent: with 0, every grid that needs a supposition.  It is written as
    // it stood before the solve, and counted apart.
    void delai()
    {
        const FichierLignes f({facile, difficile, insoluble});
        const Sortie s = lancerCli({u"resoudre"_s, u"--lignes"_s, f.chemin(), u"--supposer"_s, u"--delai"_s, u"0"_s});
        QCOMPARE(s.code, 0);
        const QStringList lignes = QString::fromUtf8(s.sortie).split(u'\n');
        QCOMPARE(lignes.size(), 4);
        QCOMPARE(lignes.at(0).section(u'\t', 1), u"Résolu sans supposition"_s);
        // The text must equal the input exactly, so values that deduction placed before the time
        // ran out may not show.
        QCOMPARE(lignes.at(1), difficile + u"\tRésolution interrompue"_s);
        QCOMPARE(lignes.at(2).section(u'\t', 1), u"Insoluble (état initial incorrect)"_s);
        // The facile and insoluble grids need no supposition and keep their usual outcome even
        // with no time at all, so only one of the three counts as interrupted.
        QVERIFY2(s.erreur.startsWith(u"3 grilles : 1 résolues (dont 0 avec suppositions), 0 non résolues, "
                                     u"1 insolubles, 1 interrompues ; "_s),
                 qPrintable(s.erreur));

        // With ample time the result is that of a run without a limit, but the summary still lists
        // the interrupted count, here 0, which it omits when --delai is absent.
        const Sortie large = lancerCli({u"resoudre"_s, u"--lignes"_s, f.chemin(), u"--supposer"_s, u"--delai"_s, u"600"_s});
        QVERIFY2(large.erreur.startsWith(u"3 grilles : 2 résolues (dont 1 avec suppositions), 0 non résolues, "
                                         u"1 insolubles, 0 interrompues ; "_s),
                 qPrintable(large.erreur));
        // A negative delay is refused as a bad argument, with code 2.
        QCOMPARE(lancerCli({u"resoudre"_s, u"--lignes"_s, f.chemin(), u"--delai"_s, u"-1"_s}).code, 2);
    }

    // Several threads print what one prints, in the file's order, on shared
    // lists of two sizes, and on one long search that the threads share;
    // standard input reads as a file does.
    void taches_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("symboles");
        QTest::addColumn<int>("debut");
        QTest::addColumn<int>("nombre");
        QTest::newRow("9×9") << u"9x9/forum_hardest_1106.txt"_s << u"123456789"_s << 0 << 120;
        QTest::newRow("16×16") << u"16x16/solo_basic.txt"_s << u"123456789ABCDEFG"_s << 0 << 40;
        // The start is a number of lines to skip, so 4284 selects the 4285th line of the file.
        QTest::newRow("une grille, 1494 suppositions") << u"9x9/royle17_sample5000.txt"_s << u"123456789"_s << 4284 << 1;
    }
    void taches()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, symboles);
        QFETCH(int, debut);
        QFETCH(int, nombre);
        const QString chemin = QStringLiteral(SUDOKU_DONNEES) + u'/' + fichier;
        // The path is fixed at build time and the puzzle sets may be absent, in which case the row
        // is skipped and does not fail.
        if (!QFileInfo::exists(chemin))
            QSKIP("Jeux de grilles partagés introuvables (" SUDOKU_DONNEES ") : option CMake SUDOKU_DONNEES");
        QFile source(chemin);
        QVERIFY(source.open(QIODevice::ReadOnly));
        for (int k = 0; k < debut && !source.atEnd(); ++k)
            source.readLine();
        QStringList lignes;
        while (lignes.size() < nombre && !source.atEnd())
            lignes.append(QString::fromLatin1(source.readLine()).trimmed());
        // A file shorter than expected fails here; otherwise the test could pass on fewer grids,
        // or on none.
        QCOMPARE(lignes.size(), nombre);
        const FichierLignes f(lignes);
        // An empty entree makes the program read the file; any other text is sent to its standard
        // input, with "-" in place of the path.
        const auto lancer = [&](const QString &taches, const QString &entree = {}) {
            return lancerCli({u"resoudre"_s, u"--lignes"_s, entree.isEmpty() ? f.chemin() : u"-"_s, u"--symboles"_s,
                              symboles, u"--supposer"_s, u"--taches"_s, taches},
                             entree.toLatin1());
        };
        const Sortie un = lancer(u"1"_s);
        QCOMPARE(un.code, 0);
        QCOMPARE(QString::fromUtf8(un.sortie).count(u'\n'), lignes.size());
        const Sortie quatre = lancer(u"4"_s);
        QCOMPARE(quatre.code, 0);
        QCOMPARE(quatre.sortie, un.sortie);
        // The outputs must match byte for byte, but the summaries only up to the first semicolon,
        // which covers the counts.
        QCOMPARE(quatre.erreur.section(u';', 0, 0), un.erreur.section(u';', 0, 0));
        const Sortie entree = lancer(u"3"_s, lignes.join(u'\n') + u'\n');
        QCOMPARE(entree.sortie, un.sortie);
    }

    void lignesRefusees_data()
    {
        QTest::addColumn<QString>("contenu");
        QTest::addColumn<QString>("message");
        QTest::newRow("longueur") << facile + u"\n123\n"_s << u"Ligne 2 : 3 caractères, 81 attendus."_s;
        QTest::newRow("caractère") << QString(facile).replace(0, 1, u'x') << u"Ligne 1 : "_s;
        // Read no further than a grid can reach.
        QTest::newRow("sans fin") << facile + u"\n"_s + u"1"_s.repeated(1 << 21)
                                  << u"Ligne 2 : plus de 244 octets, 81 caractères attendus."_s;
    }
    void lignesRefusees()
    {
        QFETCH(QString, contenu);
        QTemporaryFile f;
        QVERIFY(f.open());
        f.write(contenu.toLatin1());
        f.close();
        const Sortie s = lancerCli({u"resoudre"_s, u"--lignes"_s, f.fileName(), u"--supposer"_s});
        QCOMPARE(s.code, 2);
        // Nothing is printed even though the first line is valid in two of the rows: one bad line
        // refuses the whole file before any result comes out.
        QCOMPARE(s.sortie, QByteArray());
        QFETCH(QString, message);
        QVERIFY2(s.erreur.startsWith(message), qPrintable(s.erreur));
    }

    // Each line of a file is solved as if it were alone: the same board and
    // message as a file of that line only, whatever the lines before it (a
    // solve with guesses and a step back, an unsolved one, an incorrect one).
    void lignesSeules_data()
    {
        QTest::addColumn<bool>("supposer");
        QTest::newRow("déduction seule") << false;
        QTest::newRow("suppositions") << true;
    }
    void lignesSeules()
    {
        QFETCH(bool, supposer);
        // The repeated grids stand after different neighbours: difficile follows exemple the first
        // time and insoluble the second, so anything kept from one solve to the next would show as
        // a difference.
        const QStringList grilles{exemple, difficile, facile, insoluble, difficile, exemple, facile};
        const auto resoudre = [&](const QStringList &lignes) {
            QTemporaryFile f;
            f.open();
            f.write((lignes.join(u'\n') + u'\n').toLatin1());
            f.close();
            QStringList arguments{u"resoudre"_s, u"--lignes"_s, f.fileName()};
            if (supposer)
                arguments.append(u"--supposer"_s);
            const Sortie s = lancerCli(arguments);
            // A failed run gives an empty list, which the size checks below turn into a test
            // failure.
            return s.code == 0 ? QString::fromUtf8(s.sortie).split(u'\n') : QStringList{};
        };
        const QStringList ensemble = resoudre(grilles);
        // Seven grids give eight pieces, because the final line break leaves an empty one.
        QCOMPARE(ensemble.size(), grilles.size() + 1);
        for (qsizetype k = 0; k < grilles.size(); ++k) {
            // Each grid gets a process of its own, so no earlier solve can have left anything
            // behind in the reference result.
            const QStringList seule = resoudre({grilles.at(k)});
            QCOMPARE(seule.size(), 2);
            QCOMPARE(ensemble.at(k), seule.at(0));
        }
    }
};

// This main creates an application without a graphical interface, so the tests run where there is
// no display.
QTEST_GUILESS_MAIN(TestSolveurCli)
#include "tst_solveur_cli.moc"
