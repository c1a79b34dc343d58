// The game file as bytes: the format written byte for byte, read back, and
// every file the reader refuses.
#include "model/Plateau.h"
#include "common/DialoguesEnregistres.h"
#include "common/Erreur.h"
#include "files/FichierJeu.h"
#include "files/STDComDlg.h"
#include "files/Temps.h"
#include "tst_fichiers_outils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Converts readable lines to file bytes: "·" becomes a space and "␀" a NUL byte, so blanks and
// score separators stay visible in the test text.
QByteArray octets(const QStringList &lignes) { return octetsFichier(lignes); }
QString grille(const QString &texte) { return sansPoints(texte); }
const QStringList &exemple = fichierExemple;

// The value that must write out as exemple. A grid has two characters per cell, the entry and then
// its state, so a board of 4 symbols takes 16 × 2 = 32 characters. Scores are held in seconds: 5 *
// 60 + 23 = 323 is the 00:05:23 of the file.
FichierJeu valeurExemple()
{
    FichierJeu f;
    f.symboles = u"1234"_s;
    f.grilleInitiale = grille(u"10·0·040·0·010·0·010·0·040·0·010"_s);
    // Cell 2 reads "21", an entry 2 in state 1, and cell 5 reads "31". The pairs ending in 0 are
    // the givens and the empty cells of the initial grid.
    f.parties = {{u"essai"_s, grille(u"1021·04031·010·0·010·0·040·0·010"_s)},
                 {u"soir"_s, grille(u"10·0·040·02310·0·01041·040·0·010"_s)}};
    f.scores = {{u"Moi"_s, 5 * 60 + 23}, {u"Toi"_s, 7 * 60 + 41}};
    return f;
}

// Sixteen empty cells, each a space followed by state 0.
const QString vide4 = grille(u"·0·0·0·0·0·0·0·0·0·0·0·0·0·0·0·0"_s);

} // namespace

// Each private slot is a test, and a slot with a matching _data slot runs once per row. The tests
// go from the bytes written and read, through the time texts and the board's grid texts, to saving
// on disk and the file dialog. They share only constants, so they can run in any order.
class TestFichiers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void exempleEcritOctetPourOctet()
    {
        const QByteArray attendu = octets(exemple);
        QCOMPARE(ecrireFichierJeu(valeurExemple()), attendu);
        // CR LF separates lines and does not end the last one: five lines (symbols, initial grid,
        // two games, scores) give four separators.
        QVERIFY(!attendu.endsWith("\r\n"));
        QCOMPARE(attendu.count("\r\n"), 4);
    }

    void exempleRelu()
    {
        const FichierJeu f = lireFichierJeu(octets(exemple));
        const FichierJeu attendu = valeurExemple();
        QCOMPARE(f.symboles, attendu.symboles);
        QCOMPARE(f.grilleInitiale, attendu.grilleInitiale);
        QCOMPARE(f.parties.size(), 2);
        // The size check just above leaves the test when it fails, so the indexing here stays in
        // range.
        for (int p = 0; p < 2; ++p) {
            QCOMPARE(f.parties[p].Nom, attendu.parties[p].Nom);
            QCOMPARE(f.parties[p].Grille, attendu.parties[p].Grille);
        }
        QCOMPARE(f.scores.size(), 2);
        QCOMPARE(f.scores[0].Joueur, u"Moi"_s);
        QCOMPARE(f.scores[0].Temps, 323);
        QCOMPARE(f.scores[1].Joueur, u"Toi"_s);
        QCOMPARE(f.scores[1].Temps, 461);
        QVERIFY(f.ligneScores);
        // Writing the value just read must restore the same bytes, which also catches a field lost
        // on reading that the checks above do not name.
        QCOMPARE(ecrireFichierJeu(f), octets(exemple));
    }

    void sansPartieNiScoreTroisLignes()
    {
        FichierJeu f;
        f.symboles = u"1234"_s;
        f.grilleInitiale = vide4;
        const QByteArray b = ecrireFichierJeu(f);
        // With no score, the score line is still written, as a single NUL. It is built with
        // QByteArray(1, '\0') because a "\0" literal passed as a C string ends at once and would
        // append nothing.
        QCOMPARE(b, QByteArray("1234\r\n" + vide4.toLatin1() + "\r\n") + QByteArray(1, '\0'));
        const FichierJeu relu = lireFichierJeu(b);
        QVERIFY(relu.parties.isEmpty());
        QVERIFY(relu.scores.isEmpty());
        QVERIFY(relu.ligneScores);
    }

    // Each file the reader refuses, with the error number and a part of the
    // French description.
    void refuses_data()
    {
        // Error 62 goes with a file that ends before its initial grid; the other rows expect 13
        // for content that is wrong. Each of those changes one thing in an otherwise valid file,
        // so the extract shows which check answered.
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("extrait");
        const QString g = u"10·0·040·0·010·0·010·0·040·0·010"_s;
        QTest::newRow("vide") << QByteArray() << 62 << u"vide"_s;
        QTest::newRow("une ligne") << octets({u"1234"_s}) << 62 << u"grille initiale"_s;
        QTest::newRow("symboles non carrés") << octets({u"123"_s, g, u"␀"_s}) << 13 << u"ligne 1"_s;
        QTest::newRow("symbole répété") << octets({u"1231"_s, g, u"␀"_s}) << 13 << u"ligne 1"_s;
        QTest::newRow("symbole tiret") << octets({u"12-4"_s, g, u"␀"_s}) << 13 << u"ligne 1"_s;
        // g still holds its "·" marks, but each is one character, so cutting and indexing match
        // the final text. left(30) keeps 15 of the 16 cells.
        QTest::newRow("grille courte") << octets({u"1234"_s, g.left(30), u"␀"_s}) << 13 << u"30 caractères au lieu de 32"_s;
        QTest::newRow("grille longue") << octets({u"1234"_s, g + u"·0"_s, u"␀"_s}) << 13 << u"ligne 2"_s;
        QTest::newRow("symbole inconnu") << octets({u"1234"_s, u"5"_s + g.mid(1), u"␀"_s}) << 13 << u"case 1"_s;
        // Index 3 is the state of cell 2, which takes characters 2 and 3. The cell becomes "·4",
        // one above the highest state used in the example.
        QTest::newRow("état 4") << octets({u"1234"_s, g.left(3) + u"4"_s + g.mid(4), u"␀"_s}) << 13 << u"case 2"_s;
        QTest::newRow("état lettre") << octets({u"1234"_s, u"1a"_s + g.mid(2), u"␀"_s}) << 13 << u"case 1"_s;
        // An "x" with state 0 is refused here, while acceptes reads an "x" with state 3: a given
        // must be one of the symbols, a wrong entry need not be.
        QTest::newRow("donnée hors symboles")
            << octets({u"1234"_s, u"x0"_s + g.mid(2), u"␀"_s}) << 13 << u"ni un symbole"_s;
        QTest::newRow("partie sans tiret") << octets({u"1234"_s, g, u"essai"_s + g, u"␀"_s}) << 13 << u"ligne 3"_s;
        QTest::newRow("ligne vide") << octets({u"1234"_s, g, u""_s, u"␀"_s}) << 13 << u"ligne 3"_s;
        QTest::newRow("partie invalide") << octets({u"1234"_s, g, u"essai-"_s + g.left(31), u"␀"_s}) << 13
                                         << u"partie « essai »"_s;
        QTest::newRow("partie après les scores")
            << octets({u"1234"_s, g, u"␀"_s, u"x-12"_s}) << 13 << u"ligne 4"_s;
        QTest::newRow("score sans tiret") << octets({u"1234"_s, g, u"␀Moi00:05:23␀"_s}) << 13 << u"score 1"_s;
        // The first score is valid, so the message has to point at the second; scores are counted
        // from 1.
        QTest::newRow("temps illisible") << octets({u"1234"_s, g, u"␀Moi-00:05:23␀Toi-cinq␀"_s}) << 13
                                         << u"« cinq » du score 2"_s;
        QTest::newRow("temps vide") << octets({u"1234"_s, g, u"␀Moi-␀"_s}) << 13 << u"score 1"_s;
        QTest::newRow("minutes 60") << octets({u"1234"_s, g, u"␀Moi-00:60:00␀"_s}) << 13 << u"score 1"_s;
    }
    void refuses()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(int, numero);
        QFETCH(QString, extrait);
        try {
            // If nothing is thrown, QFAIL records the failure and returns from the slot. An
            // exception of another type is not caught here and fails the test too.
            lireFichierJeu(contenu);
            QFAIL("le fichier a été accepté");
        } catch (const ErreurExecution &e) {
            QCOMPARE(e.numero(), numero);
            QVERIFY2(e.description().contains(extrait), qPrintable(e.description()));
        }
    }

    // Files that read although they are not what the writer produces, or
    // hold what a player may type.
    void acceptes()
    {
        const QString g = u"10·0·040·0·010·0·010·0·040·0·010"_s;
        // A name with dashes keeps them; the grid is what follows the last one.
        FichierJeu f = lireFichierJeu(octets({u"1234"_s, g, u"jean-pierre - 2-"_s + g, u"␀a-b-00:00:09␀"_s}));
        QCOMPARE(f.parties.size(), 1);
        // Cutting at the last dash is sound because a grid cannot hold one: a dash is refused as a
        // symbol, and textesGrille writes a typed dash as "?".
        QCOMPARE(f.parties[0].Nom, u"jean-pierre - 2"_s);
        QCOMPARE(f.parties[0].Grille, grille(g));
        QCOMPARE(f.scores.size(), 1);
        QCOMPARE(f.scores[0].Joueur, u"a-b"_s);
        QCOMPARE(f.scores[0].Temps, 9);

        // Line feeds alone, a line end after the last line, no score line.
        f = lireFichierJeu(QByteArray("1234\n") + grille(g).toLatin1() + "\n-" + grille(g).toLatin1() + "\r\n");
        QCOMPARE(f.parties.size(), 1);
        // Nothing stands before the dash, so the name is empty. The closing CR LF adds no empty
        // line, which would have been refused.
        QCOMPARE(f.parties[0].Nom, QString());
        QVERIFY(!f.ligneScores);

        // Letters in either case; a wrong entry holding a character that is
        // no symbol (the player may type anything during play).
        f = lireFichierJeu(octets({u"ABCD"_s, u"a0·0·0D0"_s + grille(u"·0"_s).repeated(12), u"-x3b2·0c1"_s
                                                                                 + grille(u"·0"_s).repeated(12),
                                   u"␀"_s}));
        // The entries keep the case in which they were typed.
        QCOMPARE(f.parties[0].Grille.left(8), u"x3b2 0c1"_s);

        // A game after the score line is a game; the last score line counts.
        f = lireFichierJeu(octets({u"1234"_s, g, u"␀A-00:00:01␀"_s, u"z-"_s + g, u"␀B-27:04:05␀C-100:00:00␀"_s}));
        QCOMPARE(f.parties.size(), 1);
        QCOMPARE(f.parties[0].Nom, u"z"_s);
        // The second score line replaces the first instead of adding to it: A is gone, B and C
        // remain.
        QCOMPARE(f.scores.size(), 2);
        QCOMPARE(f.scores[0].Temps, 27 * 3600 + 4 * 60 + 5);
        QCOMPARE(f.scores[1].Temps, 360000);
    }

    // Windows-1252 at the file's boundary: accents and the euro sign take one
    // byte; what the code page lacks, and control characters that would
    // break a line, are written "?".
    void encodage()
    {
        FichierJeu f;
        f.symboles = u"1234"_s;
        f.grilleInitiale = vide4;
        f.parties = {{u"Zoë €"_s, vide4}, {u"日本"_s, vide4}, {u"a\r\nb"_s, vide4}};
        // The emoji is two UTF-16 units but must give a single "?". The NUL inside the other name
        // would split the score in two if it were written as it is.
        f.scores = {{u"😀é"_s, 1}, {u"x\0y"_s, 2}};
        const QByteArray b = ecrireFichierJeu(f);
        QVERIFY(b.contains("\r\nZo\xEB \x80-"));
        QVERIFY(b.contains("\r\n?" "?-"));
        QVERIFY(b.contains("\r\na?" "?b-"));
        // The length is given because the text holds NULs: 1 + 2 + 1 + 8 bytes for the first
        // score, 1 + 3 + 1 + 8 for the second, and the closing NUL make 26.
        QVERIFY(b.contains(QByteArray("\0?\xE9-00:00:01\0x?y-00:00:02\0", 26)));
        const FichierJeu relu = lireFichierJeu(b);
        QCOMPARE(relu.parties[0].Nom, u"Zoë €"_s);
        QCOMPARE(relu.parties.size(), 3);
        QCOMPARE(relu.scores[0].Joueur, u"?é"_s);

        // Bytes the code page leaves undefined read and write back unchanged.
        const QByteArray etrange = QByteArray("1234\r\n") + vide4.toLatin1() + "\r\n\x81\x8D\x90-"
                                   + vide4.toLatin1() + "\r\n" + QByteArray(1, '\0');
        QCOMPARE(ecrireFichierJeu(lireFichierJeu(etrange)), etrange);
    }

    void temps_data()
    {
        QTest::addColumn<qint64>("secondes");
        QTest::addColumn<QString>("texte");
        // The casts matter: QTest checks that each value has exactly the column's type, and a
        // plain int is not a qint64.
        QTest::newRow("zéro") << qint64(0) << u"00:00:00"_s;
        QTest::newRow("minutes") << qint64(323) << u"00:05:23"_s;
        QTest::newRow("presque un jour") << qint64(86399) << u"23:59:59"_s;
        // Hours do not wrap at a day: 27 * 3600 + 4 * 60 + 5 = 97445.
        QTest::newRow("plus d'un jour") << qint64(97445) << u"27:04:05"_s;
        QTest::newRow("cent heures") << qint64(360000) << u"100:00:00"_s;
    }
    void temps()
    {
        QFETCH(qint64, secondes);
        QFETCH(QString, texte);
        QCOMPARE(texteTemps(secondes), texte);
        QCOMPARE(lireTemps(texte), std::optional<qint64>(secondes));
    }

    void tempsLus()
    {
        QCOMPARE(lireTemps(u"1:02:03"_s), std::optional<qint64>(3723));
        // A date counts as whole days from 30/12/1899, so the 31st adds 86400 seconds to 3 * 3600
        // + 4 * 60 + 5 = 11045.
        QCOMPARE(lireTemps(u"31/12/1899 03:04:05"_s), std::optional<qint64>(86400 + 11045));
        QCOMPARE(lireTemps(u"30/12/1899 00:00:07"_s), std::optional<qint64>(7));
        for (const QString &faux : {u""_s, u"5:23"_s, u"00:05:60"_s, u"-00:00:05"_s, u"00:05:23 "_s,
                                    u"32/12/1899 00:00:00"_s, u"abc"_s})
            QVERIFY2(!lireTemps(faux), qPrintable(faux));
        // A negative duration is written as zero, whereas reading refuses a negative text.
        QCOMPARE(texteTemps(-5), u"00:00:00"_s);
    }

    // The grid texts of a board and back: givens only in the initial text,
    // and what the player typed in the current one.
    void textesDuPlateau()
    {
        DialoguesEnregistres dialogues;
        EtatJeu jeu(dialogues);
        construireGrille(jeu, u"ABCD"_s);
        // Cells are numbered from 1. The second argument is the state, and 0 makes the value a
        // given.
        jeu.VmGrille[1]->Load(u"A"_s, 0);
        jeu.VmGrille[2]->Load(u"b"_s, 1);
        jeu.VmGrille[3]->Load(u"-"_s, 3);
        jeu.VmGrille[4]->Load(u"xyz"_s, 3);
        jeu.VmGrille[5]->Load(QString(), 1);
        TextesGrille t = textesGrille(jeu.VmGrille);
        QCOMPARE(t.initiale, u"A0"_s + grille(u"·0"_s).repeated(15));
        // From cell 2 on: "b" keeps its case, the dash becomes "?", "xyz" is cut to its first
        // character, and the empty cell keeps its state 1.
        QCOMPARE(t.courante, u"A0b1?3x3 1"_s + grille(u"·0"_s).repeated(11));
        QVERIFY(t.valeursJoueur);
        QCOMPARE(defautGrille(jeu.symboles, t.courante), QString());

        construireGrille(jeu, u"ABCD"_s);
        // chargerGrille fills a board freshly built with the same symbols. The "?" and the single
        // "x" come back as they were written, so a second textesGrille gives the same text.
        chargerGrille(jeu.VmGrille, t.courante);
        QCOMPARE(jeu.VmGrille[2]->ValeurSaisie(), u"b"_s);
        QCOMPARE(jeu.VmGrille[2]->Etat, 1);
        QCOMPARE(jeu.VmGrille[3]->ValeurSaisie(), u"?"_s);
        QCOMPARE(jeu.VmGrille[5]->ValeurSaisie(), QString());
        QCOMPARE(textesGrille(jeu.VmGrille).courante, t.courante);

        construireGrille(jeu, u"ABCD"_s);
        jeu.VmGrille[7]->Load(u"C"_s, 0);
        // Rebuilding dropped the earlier entries; a lone given does not count as a player's value.
        QVERIFY(!textesGrille(jeu.VmGrille).valeursJoueur);
    }

    void enregistrer()
    {
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        const QString chemin = dossier.filePath(u"a.sud"_s);
        enregistrerFichierJeu(chemin, "un");
        enregistrerFichierJeu(chemin, "deux");
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("deux"));
        // The second save replaces the first and leaves no temporary file in the folder.
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList{u"a.sud"_s});
    }

    void enregistrementImpossible()
    {
        QTemporaryDir dossier;
        const QString absent = dossier.filePath(u"absent/a.sud"_s);
        try {
            enregistrerFichierJeu(absent, "x");
            QFAIL("enregistré dans un dossier absent");
        } catch (const ErreurExecution &e) {
            QCOMPARE(e.numero(), 75);
            QVERIFY2(e.description().contains(absent), qPrintable(e.description()));
            QVERIFY(e.description().contains(u"n'existe pas"_s));
        }
        // The failed save must not create the missing folder or the file.
        QVERIFY(!QFile::exists(absent));

        // A name so long that the temporary file beside it cannot be made:
        // the save fails and the former file stays as it was.
        const QString long_ = dossier.filePath(QString(250, u'n'));
        {
            // The block closes the file, so "ancien" is on disk before the save is tried.
            QFile f(long_);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("ancien");
        }
        QVERIFY_THROWS_EXCEPTION(ErreurExecution, enregistrerFichierJeu(long_, "nouveau"));
        QFile f(long_);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("ancien"));
    }

    void lectureImpossible()
    {
        QTemporaryDir dossier;
        try {
            // Given a QString, lireFichierJeu takes a path; given a QByteArray, it takes the
            // content itself.
            lireFichierJeu(dossier.filePath(u"rien.sud"_s));
            QFAIL("fichier absent lu");
        } catch (const ErreurExecution &e) {
            QCOMPARE(e.numero(), 53);
            QVERIFY(e.description().contains(u"rien.sud"_s));
        }
        try {
            // A folder exists but cannot be read as a file, hence 75 and not the 53 of a missing
            // one.
            lireFichierJeu(dossier.path());
            QFAIL("dossier lu");
        } catch (const ErreurExecution &e) {
            QCOMPARE(e.numero(), 75);
        }
    }

    void filtres_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("filtre");
        QTest::newRow("sud") << u"sud"_s << u"Sudoku Files (*.sud)"_s;
        QTest::newRow("SUD") << u"SUD"_s << u"Sudoku Files (*.sud)"_s;
        QTest::newRow("txt") << u"txt"_s << u"Text Files (*.txt)"_s;
        // The key is matched whatever its case; an unknown or empty one falls back to all files.
        QTest::newRow("mdb") << u"Mdb"_s << u"Database Files (*.MDB)"_s;
        QTest::newRow("xls") << u"xls"_s << u"Excel Files (*.xls)"_s;
        QTest::newRow("autre") << u"doc"_s << u"All Files (*.*)"_s;
        QTest::newRow("vide") << QString() << u"All Files (*.*)"_s;
    }
    void filtres()
    {
        QFETCH(QString, cle);
        QFETCH(QString, filtre);
        DialoguesEnregistres dialogues;
        // The recorder answers a dialog with the next queued path and notes in vus what it was
        // asked. With nothing queued, as in dialogueFichierAnnule, it acts as a cancel.
        dialogues.fichiers.enqueue(u"/grilles/a.sud"_s);
        QCOMPARE(GetOpenFile(dialogues, u"/grilles"_s, u"Titre"_s, cle), u"/grilles/a.sud"_s);
        QCOMPARE(dialogues.vus.size(), 1);
        QCOMPARE(dialogues.vus[0].texte, filtre);
        QCOMPARE(dialogues.vus[0].titre, u"Titre"_s);
        QCOMPARE(dialogues.vus[0].defaut, u"/grilles"_s);
    }

    // No directory given: the current one; cancelling gives "".
    void dialogueFichierAnnule()
    {
        DialoguesEnregistres dialogues;
        QCOMPARE(GetOpenFile(dialogues, QString(), QString(), u"sud"_s), QString());
        QCOMPARE(dialogues.vus[0].defaut, QDir::currentPath());
        QCOMPARE(dialogues.vus[0].titre, QString());
    }
};

// Runs the slots under a QCoreApplication, with no display needed. The .moc file is included below
// because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestFichiers)
#include "tst_fichiers.moc"
