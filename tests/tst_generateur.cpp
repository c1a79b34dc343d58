// The solution counter, the rating by techniques and the generator.
#include "model/Plateau.h"
#include "engine/CompteurSolutions.h"
#include "engine/Generateur.h"
#include "engine/Notation.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace {

QString symbolesDe(int n)
{
    return u"123456789ABCDEFGHIJKLMNOP"_s.left(n);
}

int tailleDe(const QString &grille)
{
    int n = 1;
    while (n * n < grille.size())
        ++n;
    return n;
}

// A grid written row by row (blanks and line ends ignored), '.' empty.
std::vector<int> cases(QString grille)
{
    grille.remove(u' ');
    grille.remove(u'\n');
    const QString symboles = symbolesDe(tailleDe(grille));
    std::vector<int> c;
    for (const QChar s : std::as_const(grille))
        c.push_back(s == u'.' ? -1 : int(symboles.indexOf(s)));
    return c;
}

QStringList lignes(const QString &fichier, int nombre)
{
    QFile f(QStringLiteral(SUDOKU_DONNEES) + u'/' + fichier);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList l = QString::fromLatin1(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    return l.mid(0, nombre);
}

// Why `solution` does not solve `donnees`, empty when it does.
QString pasUneSolution(int n, const std::vector<int> &donnees, const std::vector<int> &solution)
{
    int racine = 1;
    while (racine * racine < n)
        ++racine;
    if (solution.size() != donnees.size())
        return u"taille"_s;
    for (std::size_t i = 0; i < donnees.size(); ++i)
        if (solution[i] < 0 || solution[i] >= n || (donnees[i] >= 0 && donnees[i] != solution[i]))
            return u"case %1"_s.arg(i);
    for (int u = 0; u < n; ++u) {
        std::vector<int> vus(3 * n, 0);
        for (int k = 0; k < n; ++k) {
            const int l = (u / racine) * racine + k / racine, c = (u % racine) * racine + k % racine;
            if (vus[solution[u * n + k]]++ || vus[n + solution[k * n + u]]++ || vus[2 * n + solution[l * n + c]]++)
                return u"unité %1"_s.arg(u);
        }
    }
    return {};
}

} // namespace

class TestGenerateur : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tirage()
    {
        std::mt19937_64 a(42), b(42);
        std::vector<int> vus(7, 0);
        for (int k = 0; k < 7000; ++k) {
            const std::uint64_t x = tirer(a, 7);
            QVERIFY(x < 7);
            QCOMPARE(tirer(b, 7), x);
            ++vus[x];
        }
        for (const int v : vus)
            QVERIFY(v > 0);
        QCOMPARE(tirer(a, 1), std::uint64_t(0));
    }

    void compterGrilles_data()
    {
        QTest::addColumn<QString>("grille");
        QTest::addColumn<int>("attendu");
        QTest::newRow("4x4 vide") << u"................"_s << 2;
        QTest::newRow("4x4 unique") << u"2... 4... ...1 ...2"_s << 1;
        QTest::newRow("4x4 pleine") << u"1234 3412 2143 4321"_s << 1;
        QTest::newRow("4x4 deux fois 1 en ligne") << u"1.1. .... .... ...."_s << 0;
        QTest::newRow("4x4 une case sans candidat") << u"12.. ..3. .... ...4"_s << 0;
        QTest::newRow("4x4 pleine fausse") << u"1234 3412 2143 4312"_s << 0;
        QTest::newRow("9x9 deux solutions")
            << u"......... ......... 789123456 231564897 564897231 897231564 312645978 645978312 978312645"_s << 2;
        QTest::newRow("9x9 unique")
            << u"123456789 456789123 789123456 2.1564897 564897231 897231564 312645978 645978312 978312645"_s << 1;
        QTest::newRow("9x9 contradiction cachée")
            << u"12345678. ........9 ......... ......... ......... ......... ......... ......... ........."_s << 0;
        QTest::newRow("16x16 vide") << QString(256, u'.') << 2;
        QTest::newRow("25x25 vide") << QString(625, u'.') << 2;
    }
    void compterGrilles()
    {
        QFETCH(QString, grille);
        QFETCH(int, attendu);
        const std::vector<int> c = cases(grille);
        int n = 1;
        while (std::size_t(n) * std::size_t(n) < c.size())
            ++n;
        CompteurSolutions compteur(n);
        std::vector<int> solution;
        QCOMPARE(compteur.compter(c, 2, &solution), attendu);
        if (attendu > 0)
            QCOMPARE(pasUneSolution(n, c, solution), QString());
        // Counting further sees every solution of a small grid.
        if (attendu == 1)
            QCOMPARE(compteur.compter(c, 5), 1);
    }

    // Every size of the shared sets: their grids have one solution, the one
    // given beside them; with a given changed to another symbol of its
    // cell's solution's unit they have none; without their givens, several.
    void compterDonnees_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::newRow("4x4") << u"4x4/solo_trivial"_s;
        QTest::newRow("9x9 royle17") << u"9x9/royle17_sample5000"_s;
        QTest::newRow("9x9 hardest") << u"9x9/forum_hardest_1106"_s;
        QTest::newRow("16x16") << u"16x16/solo_intermediate"_s;
        QTest::newRow("25x25") << u"25x25/solo_basic"_s;
    }
    void compterDonnees()
    {
        QFETCH(QString, fichier);
        if (!QFileInfo::exists(QStringLiteral(SUDOKU_DONNEES)))
            QSKIP("Jeux de grilles partagés introuvables (" SUDOKU_DONNEES ") : option CMake SUDOKU_DONNEES");
        const QStringList grilles = lignes(fichier + u".txt"_s, 10);
        const QStringList solutions = lignes(fichier + u".sol.txt"_s, 10);
        QCOMPARE(grilles.size(), 10);
        const int n = tailleDe(grilles.at(0));
        CompteurSolutions compteur(n);
        for (int k = 0; k < grilles.size(); ++k) {
            std::vector<int> c = cases(grilles.at(k)), solution;
            QCOMPARE(compteur.compter(c, 2, &solution), 1);
            QVERIFY(solution == cases(solutions.at(k)));
            // One empty cell given a symbol its solution does not hold, but
            // one that no given of its units shows: the contradiction lies deeper.
            std::vector<int> fausse = c;
            const std::size_t vide = std::size_t(std::find(c.begin(), c.end(), -1) - c.begin());
            fausse[vide] = (solution[vide] + 1) % n;
            QCOMPARE(compteur.compter(fausse, 2), 0);
            // Without the givens of its first row but one, a grid has several.
            std::vector<int> ouverte = c;
            std::fill(ouverte.begin(), ouverte.begin() + 2 * n, -1);
            std::fill(ouverte.begin(), ouverte.end() - (c.size() / 2), -1);
            QCOMPARE(compteur.compter(ouverte, 2), 2);
        }
    }

    // Serg's grids have from 2 to a thousand solutions: every one is
    // counted as several; counting on, the small counts are exact.
    void compterPlusieurs()
    {
        if (!QFileInfo::exists(QStringLiteral(SUDOKU_DONNEES)))
            QSKIP("Jeux de grilles partagés introuvables (" SUDOKU_DONNEES ") : option CMake SUDOKU_DONNEES");
        const QStringList grilles = lignes(u"9x9/serg_benchmark_sample2000.txt"_s, 40);
        const QStringList comptes = lignes(u"9x9/serg_benchmark_sample2000.count.txt"_s, 40);
        QCOMPARE(grilles.size(), 40);
        CompteurSolutions compteur(9);
        int exacts = 0;
        for (int k = 0; k < grilles.size(); ++k) {
            const std::vector<int> c = cases(grilles.at(k));
            QCOMPARE(compteur.compter(c, 2), 2);
            const int attendu = comptes.at(k).toInt();
            if (attendu <= 100) {
                QCOMPARE(compteur.compter(c, 1000), attendu);
                ++exacts;
            }
        }
        QVERIFY(exacts > 0);
    }

    // A grid with a solution has another exactly when one of its empty
    // cells can hold, in some solution, another symbol than in the first.
    void autreSolution_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::newRow("9x9 une solution") << u"9x9/royle17_sample5000.txt"_s;
        QTest::newRow("9x9 plusieurs") << u"9x9/serg_benchmark_sample2000.txt"_s;
        QTest::newRow("16x16 une solution") << u"16x16/solo_intermediate.txt"_s;
    }
    void autreSolution()
    {
        QFETCH(QString, fichier);
        if (!QFileInfo::exists(QStringLiteral(SUDOKU_DONNEES)))
            QSKIP("Jeux de grilles partagés introuvables (" SUDOKU_DONNEES ") : option CMake SUDOKU_DONNEES");
        const QStringList grilles = lignes(fichier, 12);
        QCOMPARE(grilles.size(), 12);
        const int n = tailleDe(grilles.at(0));
        CompteurSolutions compteur(n);
        for (const QString &texte : grilles) {
            const std::vector<int> c = cases(texte);
            std::vector<int> premiere;
            const int solutions = compteur.compter(c, 2, &premiere);
            QVERIFY(solutions > 0);
            bool autre = false;
            for (std::size_t i = 0; i < c.size() && !autre; ++i) {
                if (c[i] >= 0)
                    continue;
                autre = compteur.autreSolution(c, int(i), premiere[i], std::numeric_limits<std::int64_t>::max());
                QVERIFY(!compteur.abandonne());
            }
            QCOMPARE(autre, solutions == 2);
        }
    }

    // A search cut by its budget proves nothing, and says so.
    void autreSolutionAbandonnee()
    {
        if (!QFileInfo::exists(QStringLiteral(SUDOKU_DONNEES)))
            QSKIP("Jeux de grilles partagés introuvables (" SUDOKU_DONNEES ") : option CMake SUDOKU_DONNEES");
        const std::vector<int> c = cases(lignes(u"9x9/forum_hardest_1106.txt"_s, 1).value(0));
        const std::vector<int> solution = cases(lignes(u"9x9/forum_hardest_1106.sol.txt"_s, 1).value(0));
        QCOMPARE(c.size(), std::size_t(81));
        CompteurSolutions compteur(9);
        const int vide = int(std::find(c.begin(), c.end(), -1) - c.begin());
        QVERIFY(!compteur.autreSolution(c, vide, solution[std::size_t(vide)], 1));
        QVERIFY(compteur.abandonne());
        QVERIFY(!compteur.autreSolution(c, vide, solution[std::size_t(vide)], std::numeric_limits<std::int64_t>::max()));
        QVERIFY(!compteur.abandonne());
    }

    void singletons_data()
    {
        QTest::addColumn<QString>("grille");
        QTest::addColumn<bool>("resolue");
        QTest::newRow("4x4 deux solutions") << u"2... .... ..1. ...2"_s << false;
        QTest::newRow("4x4 unique") << u"2... 4... ...1 ...2"_s << true;
        QTest::newRow("9x9 facile")
            << u"..1.4.7.. 263...... 4....6... 7.91....3 8..973..4 3....8..1 ..85....9 ......485 ..4.8.1.."_s << true;
        QTest::newRow("9x9 moyen")
            << u"..6..2.1. 8......5. 52.71.... .42.9.6.. ...2.5... ..1.4.329 ....56.94 .6......3 .3.9..2.."_s << false;
    }
    void singletons()
    {
        QFETCH(QString, grille);
        QFETCH(bool, resolue);
        const std::vector<int> c = cases(grille);
        CompteurSolutions compteur(tailleDe(grille.remove(u' ')));
        QCOMPARE(compteur.resoluParSingletons(c), resolue);
    }

    // Givens tried on what the singles had placed: the answer of a grid
    // solved from scratch, whether the grid grows by the givens tried or not;
    // a try that the locked candidates fill too is left as it was.
    void essais()
    {
        if (!QFileInfo::exists(QStringLiteral(SUDOKU_DONNEES)))
            QSKIP("Jeux de grilles partagés introuvables (" SUDOKU_DONNEES ") : option CMake SUDOKU_DONNEES");
        const QStringList grilles = lignes(u"9x9/magictour_top1465.txt"_s, 8);
        const QStringList solutions = lignes(u"9x9/magictour_top1465.sol.txt"_s, 8);
        QCOMPARE(grilles.size(), 8);
        CompteurSolutions compteur(9), temoin(9);
        Noteur noteur(Symboles(symbolesDe(9)));
        std::mt19937_64 alea(5);
        int remplies = 0, gardees = 0, bloquees = 0;
        for (int k = 0; k < grilles.size(); ++k) {
            std::vector<int> grille = cases(grilles.at(k));
            const std::vector<int> solution = cases(solutions.at(k));
            QVERIFY(compteur.preparerEssais(grille));
            for (int essai = 0; essai < 40; ++essai) {
                const int a = int(tirer(alea, 81)), b = essai % 2 ? 80 - a : a;
                std::vector<int> avec = grille;
                avec[std::size_t(a)] = solution[std::size_t(a)];
                avec[std::size_t(b)] = solution[std::size_t(b)];
                const bool attendu = temoin.resoluParSingletons(avec);
                QCOMPARE(compteur.essaiRemplit(a, solution[std::size_t(a)], b, solution[std::size_t(b)]), attendu);
                remplies += attendu;
                // What the locked candidates fill, the engine fills with
                // the techniques of Moyen.
                const bool avecBlocages = temoin.resoluAvecBlocages(avec);
                if (!attendu)
                    QCOMPARE(compteur.essaiRemplitAvecBlocages(), avecBlocages);
                QVERIFY(!attendu || avecBlocages);
                if (avecBlocages && !attendu) {
                    QVERIFY(noteur.resolu(avec, Niveau::Moyen));
                    ++bloquees;
                }
                if (!attendu && tirer(alea, 3) == 0) {
                    compteur.garderEssai();
                    grille = avec;
                    ++gardees;
                }
            }
            // A given that the grid contradicts fills nothing.
            const int vide = int(std::find(grille.begin(), grille.end(), -1) - grille.begin());
            QVERIFY(!compteur.essaiRemplit(vide, (solution[std::size_t(vide)] + 1) % 9, vide,
                                           (solution[std::size_t(vide)] + 1) % 9));
        }
        QVERIFY(remplies > 0 && gardees > 0 && bloquees > 0);
    }

    void imposee_data()
    {
        QTest::addColumn<QString>("grille");
        QTest::addColumn<int>("cellule");
        QTest::addColumn<int>("symbole");
        QTest::addColumn<bool>("attendu");
        // Row 0 gives 2 and 3, column 0 gives 4: only 1 is left.
        QTest::newRow("seul candidat") << u".23. .... 4... ...."_s << 0 << 0 << true;
        QTest::newRow("seul candidat, un autre symbole") << u".23. .... 4... ...."_s << 0 << 3 << false;
        // In row 0, the 1 of column 1 and the 1 of the top right box leave
        // 1 the first cell only; without the first, the first two.
        QTest::newRow("seule place") << u".... ..1. .1.. ...."_s << 0 << 0 << true;
        QTest::newRow("deux places") << u".... ..1. .... ...."_s << 0 << 0 << false;
        QTest::newRow("symbole déjà dans l'unité") << u".1.. .... .... ...."_s << 0 << 0 << false;
        QTest::newRow("9x9 seule place dans le carré")
            << u"......... ...1..... ......1.. .1....... ......... ......... ..1...... ......... ........."_s
            << 0 << 0 << true;
    }
    void imposee()
    {
        QFETCH(QString, grille);
        QFETCH(int, cellule);
        QFETCH(int, symbole);
        QFETCH(bool, attendu);
        CompteurSolutions compteur(tailleDe(grille.remove(u' ')));
        QCOMPARE(compteur.imposee(cases(grille), cellule, symbole), attendu);
    }

    // On the way from a solution to one of the shared grids, a symbol that
    // imposee() says its cell must take leaves every solution there.
    void imposeeGardeLesSolutions()
    {
        if (!QFileInfo::exists(QStringLiteral(SUDOKU_DONNEES)))
            QSKIP("Jeux de grilles partagés introuvables (" SUDOKU_DONNEES ") : option CMake SUDOKU_DONNEES");
        const QStringList solutions = lignes(u"9x9/royle17_sample5000.sol.txt"_s, 6);
        QCOMPARE(solutions.size(), 6);
        CompteurSolutions compteur(9);
        std::mt19937_64 alea(3);
        int imposees = 0, libres = 0;
        for (const QString &texte : solutions) {
            std::vector<int> grille = cases(texte);
            std::vector<int> ordre(81);
            std::iota(ordre.begin(), ordre.end(), 0);
            for (std::size_t j = ordre.size(); j > 1; --j)
                std::swap(ordre[j - 1], ordre[tirer(alea, j)]);
            for (std::size_t j = 0; j < 60; ++j) {
                grille[std::size_t(ordre[j])] = -1;
                if (j < 20 || j % 8 != 0)
                    continue;
                const int toutes = compteur.compter(grille, 300);
                for (std::size_t k = 0; k <= j; ++k) {
                    const int c = ordre[k];
                    for (int v = 0; v < 9; ++v) {
                        if (!compteur.imposee(grille, c, v)) {
                            ++libres;
                            continue;
                        }
                        ++imposees;
                        std::vector<int> avec = grille;
                        avec[std::size_t(c)] = v;
                        QCOMPARE(compteur.compter(avec, 300), toutes);
                    }
                }
            }
        }
        QVERIFY(imposees > 0 && libres > 0);
    }

    void noter_data()
    {
        QTest::addColumn<QString>("grille");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<int>("nombre");
        QTest::newRow("facile")
            << u"..1.4.7.. 263...... 4....6... 7.91....3 8..973..4 3....8..1 ..85....9 ......485 ..4.8.1.."_s
            << int(Niveau::Facile) << 52;
        // Singles stall; a naked or hidden subset or locked candidates go on.
        QTest::newRow("moyen")
            << u"..6..2.1. 8......5. 52.71.... .42.9.6.. ...2.5... ..1.4.329 ....56.94 .6......3 .3.9..2.."_s
            << int(Niveau::Moyen) << 36;
        // Deduction stalls without a row or column pattern.
        QTest::newRow("difficile")
            << u"........9 ...46853. .635..... 13.67..2. ..5...3.. .8..39.15 .....34.. .52846... 7........"_s
            << int(Niveau::Difficile) << 33;
        QTest::newRow("diabolique")
            << u"3.54...8. ..8.31.4. .....9..3 .7..2.16. ..6...... .51.4..3. 7..3..... ...69.3.. .9...28.4"_s
            << int(Niveau::Diabolique) << 31;
        // No solution: deduction meets a contradiction at once.
        QTest::newRow("insoluble")
            << u"12345678. ........9 ......... ......... ......... ......... ......... ......... ........."_s
            << int(Niveau::Diabolique) << 0;
        QTest::newRow("4x4") << u"2... 4... ...1 ...2"_s << int(Niveau::Facile) << 12;
    }
    void noter()
    {
        QFETCH(QString, grille);
        QFETCH(int, niveau);
        QFETCH(int, nombre);
        grille.remove(u' ');
        Noteur noteur(Symboles(symbolesDe(tailleDe(grille))));
        const Note note = noteur.noter(cases(grille));
        QCOMPARE(int(note.niveau), niveau);
        QCOMPARE(note.nombre, nombre);
        // One solve with the techniques of a level says whether the grid
        // is of that level or an easier one.
        for (const Niveau plafond : {Niveau::Facile, Niveau::Moyen, Niveau::Difficile})
            QCOMPARE(noteur.resolu(cases(grille), plafond), niveau <= int(plafond));
    }

    // The generator takes the counter's singles for the engine's: the one
    // fills a grid exactly when the other solves it with the singles alone.
    // Checked on the shared grids, and on the way from their solution to
    // them, given after given, where the grids go from easy to hard.
    void singletonsCommeLeMoteur_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::newRow("4x4") << u"4x4/solo_trivial"_s;
        QTest::newRow("9x9 royle17") << u"9x9/royle17_sample5000"_s;
        QTest::newRow("9x9 magictour") << u"9x9/magictour_top1465"_s;
        QTest::newRow("9x9 sudoku exchange") << u"9x9/sudoku_exchange_diabolical_sample2000"_s;
        QTest::newRow("16x16 basic") << u"16x16/solo_basic"_s;
        QTest::newRow("16x16 intermediate") << u"16x16/solo_intermediate"_s;
        QTest::newRow("25x25") << u"25x25/solo_basic"_s;
    }
    void singletonsCommeLeMoteur()
    {
        QFETCH(QString, fichier);
        if (!QFileInfo::exists(QStringLiteral(SUDOKU_DONNEES)))
            QSKIP("Jeux de grilles partagés introuvables (" SUDOKU_DONNEES ") : option CMake SUDOKU_DONNEES");
        const int nombre = fichier.startsWith(u"25"_s) ? 4 : 12;
        const QStringList grilles = lignes(fichier + u".txt"_s, nombre);
        const QStringList solutions = lignes(fichier + u".sol.txt"_s, nombre);
        QCOMPARE(grilles.size(), nombre);
        const int n = tailleDe(grilles.at(0));
        CompteurSolutions compteur(n);
        Noteur noteur(Symboles(symbolesDe(n)));
        int faciles = 0, autres = 0;
        std::mt19937_64 alea(5);
        for (int k = 0; k < grilles.size(); ++k) {
            const std::vector<int> donnees = cases(grilles.at(k));
            std::vector<int> grille = cases(solutions.at(k));
            std::vector<int> ordre;
            for (std::size_t i = 0; i < grille.size(); ++i)
                if (donnees[i] < 0)
                    ordre.push_back(int(i));
            for (std::size_t j = ordre.size(); j > 1; --j)
                std::swap(ordre[j - 1], ordre[tirer(alea, j)]);
            // From the solution to the grid, a few steps on the way.
            const std::size_t pas = std::max<std::size_t>(1, ordre.size() / 12);
            for (std::size_t j = 0; j <= ordre.size(); ++j) {
                if (j == ordre.size() || j % pas == 0) {
                    const bool facile = noteur.noter(grille).niveau == Niveau::Facile;
                    QCOMPARE(compteur.resoluParSingletons(grille), facile);
                    ++(facile ? faciles : autres);
                }
                if (j < ordre.size())
                    grille[std::size_t(ordre[j])] = -1;
            }
            QCOMPARE(grille, donnees);
        }
        QVERIFY(faciles > 0);
        if (!fichier.contains(u"basic"_s) && !fichier.contains(u"trivial"_s))
            QVERIFY(autres > 0);
    }

    // Solo's grids say which techniques made them: its basic ones need the
    // singles only, its intermediate ones locked candidates.
    void noterSolo_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<int>("niveau");
        QTest::newRow("16x16 basic") << u"16x16/solo_basic.txt"_s << int(Niveau::Facile);
        QTest::newRow("16x16 intermediate") << u"16x16/solo_intermediate.txt"_s << int(Niveau::Moyen);
        QTest::newRow("25x25 basic") << u"25x25/solo_basic.txt"_s << int(Niveau::Facile);
    }
    void noterSolo()
    {
        QFETCH(QString, fichier);
        QFETCH(int, niveau);
        if (!QFileInfo::exists(QStringLiteral(SUDOKU_DONNEES)))
            QSKIP("Jeux de grilles partagés introuvables (" SUDOKU_DONNEES ") : option CMake SUDOKU_DONNEES");
        const QStringList grilles = lignes(fichier, 5);
        QCOMPARE(grilles.size(), 5);
        Noteur noteur(Symboles(symbolesDe(tailleDe(grilles.at(0)))));
        for (const QString &g : grilles)
            QCOMPARE(int(noteur.noter(cases(g)).niveau), niveau);
    }

    void generer_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<bool>("symetrique");
        QTest::newRow("4x4 facile") << 4 << int(Niveau::Facile) << false;
        QTest::newRow("9x9 facile symétrique") << 9 << int(Niveau::Facile) << true;
        QTest::newRow("9x9 moyen") << 9 << int(Niveau::Moyen) << false;
        QTest::newRow("9x9 difficile") << 9 << int(Niveau::Difficile) << false;
        QTest::newRow("9x9 diabolique symétrique") << 9 << int(Niveau::Diabolique) << true;
        QTest::newRow("16x16 facile") << 16 << int(Niveau::Facile) << false;
        QTest::newRow("16x16 difficile symétrique") << 16 << int(Niveau::Difficile) << true;
        QTest::newRow("25x25 facile symétrique") << 25 << int(Niveau::Facile) << true;
    }
    void generer()
    {
        QFETCH(int, n);
        QFETCH(int, niveau);
        QFETCH(bool, symetrique);
        const Symboles symboles(symbolesDe(n));
        Generateur generateur(symboles, 2024);
        const std::optional<GrilleGeneree> g = generateur.generer(Niveau(niveau), symetrique);
        QVERIFY(g);
        QCOMPARE(int(g->note.niveau), niveau);
        QCOMPARE(pasUneSolution(n, g->donnees, g->solution), QString());
        CompteurSolutions compteur(n);
        std::vector<int> solution;
        QCOMPARE(compteur.compter(g->donnees, 2, &solution), 1);
        QVERIFY(solution == g->solution);
        const std::size_t nb = g->donnees.size();
        int vides = 0;
        for (std::size_t i = 0; i < nb; ++i) {
            vides += g->donnees[i] < 0;
            if (symetrique)
                QCOMPARE(g->donnees[i] < 0, g->donnees[nb - 1 - i] < 0);
        }
        QVERIFY(vides > 0);
        QCOMPARE(Noteur(symboles).noter(g->donnees), g->note);

        // The same graine gives the same grid, then the same next one,
        // whatever the threads; another graine another one.
        Generateur meme(symboles, 2024), plusieurs(symboles, 2024, 3), autre(symboles, 2025);
        const std::optional<GrilleGeneree> g2 = meme.generer(Niveau(niveau), symetrique);
        QVERIFY(g2 && g2->donnees == g->donnees);
        const std::optional<GrilleGeneree> g4 = plusieurs.generer(Niveau(niveau), symetrique);
        QVERIFY(g4 && g4->donnees == g->donnees && g4->essais == g->essais);
        const std::optional<GrilleGeneree> suivante = meme.generer(Niveau(niveau), symetrique);
        const std::optional<GrilleGeneree> suivante4 = plusieurs.generer(Niveau(niveau), symetrique);
        QVERIFY(suivante && suivante4 && suivante4->donnees == suivante->donnees && suivante->donnees != g->donnees);
        const std::optional<GrilleGeneree> g3 = autre.generer(Niveau(niveau), symetrique);
        QVERIFY(g3 && g3->solution != g->solution);
    }

    // Without symmetry the reduction goes to the end: no given of a Facile
    // grid can go without the singles stalling, none of a Diabolique one
    // without a second solution.  A given put back on a failed try must not
    // bring back others.
    void generer_minimale_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<int>("graine");
        QTest::newRow("9x9 facile") << 9 << int(Niveau::Facile) << 1;
        QTest::newRow("9x9 facile, autre graine") << 9 << int(Niveau::Facile) << 2;
        QTest::newRow("9x9 diabolique") << 9 << int(Niveau::Diabolique) << 1;
        QTest::newRow("9x9 diabolique, autre graine") << 9 << int(Niveau::Diabolique) << 2;
        QTest::newRow("16x16 facile") << 16 << int(Niveau::Facile) << 1;
    }
    void generer_minimale()
    {
        QFETCH(int, n);
        QFETCH(int, niveau);
        QFETCH(int, graine);
        Generateur generateur(Symboles(symbolesDe(n)), std::uint64_t(graine));
        const std::optional<GrilleGeneree> g = generateur.generer(Niveau(niveau), false);
        QVERIFY(g);
        CompteurSolutions compteur(n);
        std::vector<int> grille = g->donnees;
        for (std::size_t i = 0; i < grille.size(); ++i) {
            if (grille[i] < 0)
                continue;
            grille[i] = -1;
            if (Niveau(niveau) == Niveau::Facile)
                QVERIFY2(!compteur.resoluParSingletons(grille), qPrintable(u"case %1"_s.arg(i)));
            else
                QVERIFY2(compteur.compter(grille, 2) == 2, qPrintable(u"case %1"_s.arg(i)));
            grille[i] = g->donnees[i];
        }
    }

    // Asked between steps, a false answer ends the generation with nothing,
    // and it asks no more, on one thread or several.
    void annuler_data()
    {
        QTest::addColumn<int>("taches");
        QTest::newRow("un fil") << 1;
        QTest::newRow("quatre fils") << 4;
    }
    void annuler()
    {
        QFETCH(int, taches);
        Generateur generateur(Symboles(symbolesDe(9)), 1, taches);
        int appels = 0;
        const auto continuer = [&] { return ++appels < 10; };
        QVERIFY(!generateur.generer(Niveau::Diabolique, false, continuer));
        QCOMPARE(appels, 10);
    }

    // A level a size never reaches ends after the tries allowed.
    void niveauHorsDePortee()
    {
        Generateur generateur(Symboles(symbolesDe(4)), 1);
        QVERIFY(!generateur.generer(Niveau::Difficile, false, {}, 50));
    }
};

QTEST_GUILESS_MAIN(TestGenerateur)
#include "tst_generateur.moc"
