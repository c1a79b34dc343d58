// sudoku-cli run as a separate process, as scripts use it.
#include "model/Plateau.h"
#include "common/DialoguesEnregistres.h"
#include "engine/Evaluation.h"
#include "engine/Indice.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include "tst_cli_outils.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Sortie = SortieCli;

// Gives the first line of a file under SUDOKU_DONNEES without its line ending, or an empty string
// when the file cannot be opened. trimmed() also strips leading and trailing spaces, so this suits
// grids that write empty cells as '.', not the game file's form, where a space can stand for the
// first cell.
QString premiereGrille(const QString &fichier)
{
    QFile f(QStringLiteral(SUDOKU_DONNEES "/") + fichier);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readLine()).trimmed();
}

// The board of a grid as the console reads it: N² characters of givens, or
// the game file's form, a symbol (or a space) and a state for each cell.
void charger(EtatJeu &jeu, const QString &symboles, const QString &grille)
{
    construireGrille(jeu, symboles);
    const int n = jeu.nbCases();
    // The length alone tells the two forms apart: on a board of 16 cells, 32 characters mean a
    // symbol and a state per cell, and anything else is read as one character per cell. The caller
    // must pass one of the two exact lengths, since at() needs a valid index.
    const bool formeFichier = grille.size() == 2 * n;
    for (int i = 1; i <= n; ++i) {
        // Cells count from 1, characters from 0. In the file's form, cell 3 of "102213" takes its
        // symbol at position 4 and its state at position 5, giving '1' in state 3; in the plain
        // form it would take position 2.
        const QChar c = grille.at(formeFichier ? 2 * (i - 1) : i - 1);
        const bool vide = c == u'.' || c == u' ';
        const EtatCase etat = formeFichier ? static_cast<EtatCase>(grille.at(2 * i - 1).digitValue()) : EtatCase::Donnee;
        // Load stores symbol and state without judging them, so wrong or unproven entries reach
        // the engine as the grid gives them. An empty cell gets a null string, not the '.' or
        // space that stands for it.
        jeu.VmGrille[i]->Load(vide ? QString() : QString(c), etat);
    }
}

} // namespace

// Each test starts the real program and judges it by what it leaves: exit code, standard output or
// standard error. The two "CommeLeMoteur" tests also load the same grid in this process and take
// the engine's direct answer as the expected one, so they hold no figures that would have to
// follow a change in the engine.
class TestCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The JSON is the engine's own state after the same evaluation run here.
    void evaluerCommeLeMoteur_data()
    {
        // Skipping from the data function skips the whole test, including the rows that need no
        // file. Only the folder is checked here; a file missing inside it shows up as an empty
        // grid in the test itself.
        if (!QFileInfo::exists(QStringLiteral(SUDOKU_DONNEES)))
            QSKIP("Jeux de grilles partagés introuvables (" SUDOKU_DONNEES ") : option CMake SUDOKU_DONNEES");
        QTest::addColumn<QString>("symboles");
        QTest::addColumn<QString>("grille");
        QTest::addColumn<Mode>("mode");
        QTest::newRow("4x4") << u"1234"_s << premiereGrille(u"4x4/solo_trivial.txt"_s) << Mode::Jeu;
        QTest::newRow("9x9") << u"123456789"_s << premiereGrille(u"9x9/magictour_top1465.txt"_s) << Mode::Jeu;
        QTest::newRow("9x9 saisie") << u"123456789"_s << premiereGrille(u"9x9/magictour_top1465.txt"_s) << Mode::Saisie;
        QTest::newRow("16x16") << u"123456789ABCDEFG"_s << premiereGrille(u"16x16/solo_intermediate.txt"_s) << Mode::Jeu;
        // Game-file form: a given, then entries unproven, wrong and proven.
        QTest::newRow("forme du fichier") << u"1234"_s << (u"102213"_s + u" 0"_s.repeated(13))
                                          << Mode::Jeu;
        // Entries cleared in play: empty cells in the state such a clearing
        // leaves (1), among empty cells in state 0.
        QTest::newRow("cases effacées") << u"1234"_s << (u"10 1"_s + u" 0"_s.repeated(12) + u" 1 1"_s) << Mode::Jeu;
    }
    void evaluerCommeLeMoteur()
    {
        QFETCH(QString, symboles);
        QFETCH(QString, grille);
        QFETCH(Mode, mode);
        // An empty grid here means premiereGrille could not read its file, which must fail rather
        // than be sent to the program.
        QVERIFY(!grille.isEmpty());
        const Sortie s = lancerCli({u"evaluer"_s, u"--symboles"_s, symboles, u"--mode"_s, QString::number(static_cast<int>(mode)), grille});
        QCOMPARE(s.erreur, QString());
        QCOMPARE(s.code, 0);
        QVERIFY(s.sortie.endsWith('\n'));
        // Together with the check before it, this requires the whole JSON to sit on a single line
        // closed by its only newline, so a script can read one answer per line.
        QCOMPARE(s.sortie.count('\n'), 1);
        const QJsonObject json = QJsonDocument::fromJson(s.sortie).object();

        DialoguesEnregistres dialogues;
        EtatJeu jeu(dialogues);
        charger(jeu, symboles, grille);
        const int n = jeu.nbCases();
        jeu.VgMode = mode;
        // The number of passes must follow the mode as the program's own evaluation does: one pass
        // while the board is being entered, two in play.
        const qint16 resultat = Evaluation(jeu, jeu.VmGrille, mode == Mode::Saisie ? 1 : 2, false);

        QCOMPARE(json.value(u"resultat"_s).toInt(), int(resultat));
        // Compared with the mode the game holds after the evaluation, not with the one requested,
        // so a change made by the engine would have to appear in the JSON too.
        QCOMPARE(json.value(u"mode"_s).toInt(), static_cast<int>(jeu.VgMode));
        const QJsonArray cases = json.value(u"cases"_s).toArray();
        QCOMPARE(cases.size(), n);
        int explications = 0;
        for (int i = 1; i <= n; ++i) {
            const QJsonObject o = cases.at(i - 1).toObject();
            const ClsPos &c = *jeu.VmGrille[i];
            QCOMPARE(o.value(u"Index"_s).toInt(), i);
            QCOMPARE(o.value(u"Etat"_s).toInt(), static_cast<int>(c.Etat));
            QCOMPARE(o.value(u"ValeurSaisie"_s).toString(), c.ValeurSaisie());
            QCOMPARE(o.value(u"Possible"_s).toString(), c.PossibleTexte());
            QCOMPARE(o.value(u"SolutionSure"_s).toString(), c.SolutionSureTexte());
            QCOMPARE(o.value(u"SolutionPoss"_s).toString(), c.SolutionPossTexte());
            QStringList textes;
            for (const QJsonValue &t : o.value(u"Explications"_s).toArray())
                textes << t.toString();
            // The engine ends each text with CR LF while the JSON holds a list of texts. Joined,
            // the list must equal the string without its CR LF, and the next check requires as
            // many texts as there were endings: "a\r\nb\r\n" must give two texts that join to
            // "ab". The copy is needed because remove() edits the string it is called on.
            QCOMPARE(textes.join(QString()), QString(c.Explications).remove(u"\r\n"_s));
            QCOMPARE(textes.size(), c.Explications.count(u"\r\n"_s));
            explications += int(textes.size());
        }
        // The hard 9x9 grid needs the unit checks: its answer holds texts.
        if (QByteArray(QTest::currentDataTag()) == "9x9")
            QVERIFY(explications > 0);
    }

    // Fixed answers, read from standard input: box 2's hidden single.
    // The next step as JSON: the same step as the engine gives the window
    // on the same board, entries counted as placed.
    void indiceCommeLeMoteur_data()
    {
        QTest::addColumn<QString>("symboles");
        QTest::addColumn<QString>("grille");
        // True when the step ends by placing a symbol. False covers two outcomes: a step that only
        // removes candidates, and no step found at all.
        QTest::addColumn<bool>("remplit");
        QTest::newRow("singleton nu") << u"1234"_s << u"..3..4....1..1.."_s << true;
        QTest::newRow("interaction puis singleton caché")
            << u"123456789"_s
            << u".83.2..9....8.91...293....8...6987...7.....6...674....3....698...2.85....1..3.54."_s << true;
        QTest::newRow("interaction sans case remplie")
            << u"123456789"_s
            << u".83.2..9....8.9123.293....82..6987...7...3.6...674....3....698...2.853...1..3.54."_s << false;
        QTest::newRow("plus de déduction")
            << u"123456789"_s
            << u"........7..4.2.6..8.....31......29...4..9..3...95.6....1......8..6.5.2..7......6."_s << false;
        // Game-file form: a given, an unproven entry, a wrong one, a proven one.
        QTest::newRow("saisies") << u"1234"_s << u" 0 032 0 043 0 0 0 011 0 010 0 0"_s << true;
    }
    void indiceCommeLeMoteur()
    {
        QFETCH(QString, symboles);
        QFETCH(QString, grille);
        QFETCH(bool, remplit);
        const Sortie s = lancerCli({u"indice"_s, u"--symboles"_s, symboles, grille});
        QCOMPARE(s.erreur, QString());
        QCOMPARE(s.code, 0);
        QCOMPARE(s.sortie.count('\n'), 1);
        const QJsonObject json = QJsonDocument::fromJson(s.sortie).object();

        DialoguesEnregistres dialogues;
        EtatJeu jeu(dialogues);
        charger(jeu, symboles, grille);
        const Indice h = prochaineEtape(jeu, jeu.VmGrille);
        QCOMPARE(json.value(u"texte"_s).toString(), h.texte);
        if (!h.trouve) {
            // keys() returns the names sorted, so the expected lists are in alphabetical order.
            // Comparing whole lists also rejects a key too many.
            QCOMPARE(json.keys(), (QStringList{u"technique"_s, u"texte"_s}));
            // isNull() holds only for an explicit JSON null; a missing key would read as undefined
            // and fail.
            QVERIFY(json.value(u"technique"_s).isNull());
            QVERIFY(!remplit);
            return;
        }
        QCOMPARE(json.keys(), (QStringList{u"case"_s, u"cases"_s, u"retraits"_s, u"symbole"_s, u"technique"_s,
                                           u"texte"_s, u"titre"_s, u"unites"_s}));
        QCOMPARE(json.value(u"technique"_s).toString(), nomTechnique(h.technique, h.taille, h.unites));
        QCOMPARE(json.value(u"titre"_s).toString(), h.titre);
        QJsonArray unites, cases, retraits;
        for (const UniteIndice &u : h.unites)
            unites.append(nomUnite(u));
        for (const qint16 i : h.cases)
            cases.append(i);
        // A removal carries a set of candidates, written out as text in the order of the board's
        // symbols.
        for (const RetraitIndice &r : h.retraits)
            retraits.append(QJsonObject{{u"case"_s, r.index}, {u"symboles"_s, jeu.symboles.texte(r.symboles)}});
        QCOMPARE(json.value(u"unites"_s).toArray(), unites);
        QCOMPARE(json.value(u"cases"_s).toArray(), cases);
        QCOMPARE(json.value(u"retraits"_s).toArray(), retraits);
        // Cells are numbered from 1, so 0 is free to mean that the step fills no cell.
        QCOMPARE(h.caseFinale != 0, remplit);
        if (remplit) {
            QCOMPARE(json.value(u"case"_s).toInt(), h.caseFinale);
            QCOMPARE(json.value(u"symbole"_s).toString(), QString(jeu.symboles.symbole(h.symbole)));
        } else {
            QVERIFY(json.value(u"case"_s).isNull());
            QVERIFY(json.value(u"symbole"_s).isNull());
        }
    }

    void evaluerEntreeStandard()
    {
        // Also covers the "--option=value" spelling, "-" for standard input and a grid line that
        // ends with CR LF.
        const Sortie s = lancerCli({u"evaluer"_s, u"--symboles=1234"_s, u"-"_s}, "1.........2...1.\r\n");
        QCOMPARE(s.code, 0);
        const QJsonObject json = QJsonDocument::fromJson(s.sortie).object();
        // No --mode was given, so 2 is the default.
        QCOMPARE(json.value(u"mode"_s).toInt(), 2);
        QCOMPARE(json.value(u"resultat"_s).toInt(), 13);
        // The array counts from 0, so position 7 is cell 8. Box 2 is cells 3, 4, 7 and 8: the 1 in
        // cell 1 rules out row 1, the 1 in cell 15 rules out column 3, and only cell 8 is left for
        // a 1.
        const QJsonObject case8 = json.value(u"cases"_s).toArray().at(7).toObject();
        QCOMPARE(case8.value(u"SolutionSure"_s).toString(), u"1"_s);
        QCOMPARE(case8.value(u"Explications"_s).toArray(), QJsonArray{u"Seule solution possible  dans le carré"_s});
        // Cell 11 holds the given 2: its only candidate is its own symbol and its state stays 0.
        const QJsonObject case11 = json.value(u"cases"_s).toArray().at(10).toObject();
        QCOMPARE(case11.value(u"Possible"_s).toString(), u"2"_s);
        QCOMPARE(case11.value(u"Etat"_s).toInt(), 0);
    }

    // Standard input is read no further than a grid of the board can reach.
    void entreeSansFin_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("entree");
        QTest::addColumn<QString>("message");
        // Without --symboles the board has 81 cells. The limit is six bytes per cell plus two: 6 ×
        // 81 + 2 = 488 here, 6 × 16 + 2 = 98 in the next row. Two mebibytes of zero bytes must be
        // refused for their length, before any character is looked at.
        QTest::newRow("des zéros") << QStringList{u"evaluer"_s, u"-"_s} << QByteArray(1 << 21, '\0')
                                   << u"Grille trop longue : plus de 488 octets sur l'entrée standard, 81 ou 162 "
                                      u"caractères attendus pour 9 symboles."_s;
        // The input starts with a complete grid, so this row shows that trailing spaces count
        // towards the limit as well.
        QTest::newRow("après la grille") << QStringList{u"resoudre"_s, u"--symboles"_s, u"1234"_s, u"-"_s}
                                         << QByteArray("1.........2...1.") + QByteArray(1 << 16, ' ')
                                         << u"Grille trop longue : plus de 98 octets sur l'entrée standard, 16 ou 32 "
                                            u"caractères attendus pour 4 symboles."_s;
    }
    void entreeSansFin()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, entree);
        const Sortie s = lancerCli(arguments, entree);
        // The value 2 marks a refused request; lancerCli gives -1 when the program did not start
        // or finish in time, so a hang cannot pass for a refusal.
        QCOMPARE(s.code, 2);
        QCOMPARE(s.sortie, QByteArray());
        QFETCH(QString, message);
        QCOMPARE(s.erreur, message + u'\n');
    }

    void erreurs_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString g16 = u"1..............."_s;
        QTest::newRow("longueur") << QStringList{u"evaluer"_s, u"--symboles"_s, u"1234"_s, u"1234"_s}
                                  << u"Longueur de grille incorrecte : 4 caractères, 16 ou 32 attendus pour 4 symboles."_s;
        // 32 characters, so the game file's form: cell 1 is symbol '1' in state '4'.
        QTest::newRow("état") << QStringList{u"evaluer"_s, u"--symboles"_s, u"1234"_s, u"14 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"_s}
                              << u"État « 4 » de la case 1 incorrect : 0, 1, 2 ou 3 attendu."_s;
        QTest::newRow("caractère") << QStringList{u"evaluer"_s, u"--symboles"_s, u"1234"_s, u"1.5............."_s}
                                   << u"Caractère « 5 » de la case 3 : ni un symbole ni une case vide."_s;
        QTest::newRow("zéro symbole") << QStringList{u"evaluer"_s, u"--symboles"_s, u"0123"_s, u"..............4."_s}
                                      << u"Caractère « 4 » de la case 15 : ni un symbole ni une case vide."_s;
        QTest::newRow("symboles") << QStringList{u"evaluer"_s, u"--symboles"_s, u"1224"_s, g16}
                                  << u"Symboles refusés : « 1224 » (il faut N symboles distincts, N carré parfait, sans "
                                     u"tiret, espace ni caractère de contrôle, tous en Windows-1252)."_s;
        // The grid has 16 characters where the default nine symbols need 81 or 162, so this row
        // also fixes that the mode is reported before the length.
        QTest::newRow("mode") << QStringList{u"evaluer"_s, u"--mode"_s, u"3"_s, g16}
                              << u"Mode incorrect : « 3 » (1 ou 2 attendu)."_s;
        QTest::newRow("grille manquante") << QStringList{u"evaluer"_s} << u"Grille manquante (sudoku-cli --help pour l'aide)."_s;
        QTest::newRow("option inconnue") << QStringList{u"evaluer"_s, u"--vite"_s, g16} << u"Option inconnue : --vite"_s;
        QTest::newRow("valeur manquante") << QStringList{u"evaluer"_s, g16, u"--symboles"_s}
                                          << u"L'option --symboles attend une valeur."_s;
        // "resoudre" is a command, so the name must match in full and not just by its beginning.
        QTest::newRow("commande inconnue") << QStringList{u"resoudre-tout"_s}
                                           << u"Commande inconnue : resoudre-tout (sudoku-cli --help pour l'aide)."_s;
    }
    // A refusal exits with 2, writes nothing on standard output, and gives exactly one line on
    // standard error, so a script never takes an error for a result.
    void erreurs()
    {
        QFETCH(QStringList, arguments);
        const Sortie s = lancerCli(arguments);
        QCOMPARE(s.code, 2);
        QCOMPARE(s.sortie, QByteArray());
        QFETCH(QString, message);
        QCOMPARE(s.erreur, message + u'\n');
    }

    // Help is a success on standard output, and a command's --help must be handled before its
    // arguments are checked: no grid is given here, which would otherwise be an error.
    void aide()
    {
        const Sortie generale = lancerCli({u"--help"_s});
        QCOMPARE(generale.code, 0);
        QVERIFY(generale.sortie.contains("evaluer"));
        const Sortie commande = lancerCli({u"evaluer"_s, u"--help"_s});
        QCOMPARE(commande.code, 0);
        QVERIFY(commande.sortie.startsWith("Usage : sudoku-cli evaluer"));
        QVERIFY(commande.sortie.contains("--symboles"));
        QVERIFY(generale.sortie.contains("indice [--symboles S] GRILLE"));
        const Sortie indice = lancerCli({u"indice"_s, u"--help"_s});
        QCOMPARE(indice.code, 0);
        QVERIFY(indice.sortie.startsWith("Usage : sudoku-cli indice"));
        QVERIFY(indice.sortie.contains("--fichier"));
    }
};

// This main creates a QCoreApplication and needs no display. The .moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
