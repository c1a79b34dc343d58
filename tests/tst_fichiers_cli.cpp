// sudoku-cli and game files: "lire" and the grid source --fichier.
#include "tst_fichiers_outils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tst_cli_outils.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Sortie = SortieCli;

} // namespace

// Each test runs the command line program on files in one temporary folder, then checks its exit
// code, its JSON output or its error text. The folder lives as long as the test object and is
// deleted with it.
class TestFichiersCli : public QObject
{
    Q_OBJECT
    QTemporaryDir dossier;
    // Path of the shared game file. initTestCase writes it before the other slots run, and they
    // only read it.
    QString exemple;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dossier.isValid());
        exemple = dossier.filePath(u"exemple.sud"_s);
        QStringList lignes = fichierExemple;
        lignes[3].replace(u"soir-"_s, u"soir-tard-"_s);
        QVERIFY(ecrireFichier(exemple, octetsFichier(lignes)));
    }

    void lire()
    {
        const Sortie s = lancerCli({u"lire"_s, exemple});
        QCOMPARE(s.code, 0);
        QCOMPARE(s.erreur, QString());
        const QJsonObject o = s.json();
        QCOMPARE(o[u"symboles"_s].toString(), u"1234"_s);
        QCOMPARE(o[u"grilleInitiale"_s].toString(), sansPoints(fichierExemple[1]));
        const QJsonArray parties = o[u"parties"_s].toArray();
        QCOMPARE(parties.size(), 2);
        // Games are numbered from 1, as --partie expects, while the array index starts at 0.
        QCOMPARE(parties[1][u"numero"_s].toInt(), 2);
        QCOMPARE(parties[1][u"nom"_s].toString(), u"soir-tard"_s);
        QCOMPARE(parties[1][u"grille"_s].toString(), sansPoints(u"10·0·040·02310·0·01041·040·0·010"_s));
        const QJsonArray scores = o[u"scores"_s].toArray();
        QCOMPARE(scores.size(), 2);
        QCOMPARE(scores[0][u"joueur"_s].toString(), u"Moi"_s);
        QCOMPARE(scores[0][u"temps"_s].toString(), u"00:05:23"_s);
        // The score is given both as text and in seconds: 7 * 60 + 41 = 461.
        QCOMPARE(scores[1][u"secondes"_s].toInt(), 461);
    }

    void lireRefuse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("extrait");
        // The arguments hold marks for paths: lireRefuse replaces %0 with the valid example, %1
        // with a file whose grid is too short, and %2 with one whose third line is huge.
        QTest::newRow("absent") << QStringList{u"lire"_s, u"/nulle/part.sud"_s} << u"Fichier introuvable"_s;
        QTest::newRow("sans fichier") << QStringList{u"lire"_s} << u"Fichier manquant"_s;
        QTest::newRow("invalide") << QStringList{u"lire"_s, u"%1"_s} << u"ligne 2"_s;
        // The limit for a game line with 4 symbols adds 32767 characters, one dash and 32
        // characters of grid: 32800. The %1 in this text is filled by arg, not by the path marks.
        QTest::newRow("ligne sans fin") << QStringList{u"lire"_s, u"%2"_s}
                                        << u"ligne 3 : la ligne dépasse %1 caractères"_s.arg(32767 + 1 + 32);
        QTest::newRow("ligne sans fin, --fichier") << QStringList{u"evaluer"_s, u"--fichier"_s, u"%2"_s}
                                                   << u"ligne 3 : la ligne dépasse"_s;
        QTest::newRow("partie absente") << QStringList{u"evaluer"_s, u"--fichier"_s, u"%0"_s, u"--partie"_s, u"3"_s}
                                        << u"Partie « 3 » introuvable"_s;
        // A word in place of a number gets the same answer as a number beyond the last game.
        QTest::newRow("partie pas un nombre")
            << QStringList{u"evaluer"_s, u"--fichier"_s, u"%0"_s, u"--partie"_s, u"deux"_s} << u"introuvable"_s;
        QTest::newRow("grille en trop") << QStringList{u"evaluer"_s, u"--fichier"_s, u"%0"_s, u"1..."_s}
                                        << u"Argument en trop"_s;
    }
    void lireRefuse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, extrait);
        const QString mauvais = dossier.filePath(u"mauvais.sud"_s);
        QVERIFY(ecrireFichier(mauvais, octetsFichier({u"1234"_s, u"1"_s, u"␀"_s})));
        const QString long_ = dossier.filePath(u"long.sud"_s);
        // The third line has 1 << 21 = 2097152 characters and no dash, far above the limit, so the
        // length must be reported and not the missing dash.
        QVERIFY(ecrireFichier(long_, octetsFichier({fichierExemple[0], fichierExemple[1], u"x"_s.repeated(1 << 21)})));
        for (QString &a : arguments)
            a.replace(u"%0"_s, exemple).replace(u"%1"_s, mauvais).replace(u"%2"_s, long_);
        const Sortie s = lancerCli(arguments);
        // A refusal gives exit code 2, leaves standard output empty and puts the message on the
        // error output, so a caller reading JSON gets no partial result.
        QCOMPARE(s.code, 2);
        QVERIFY(s.sortie.isEmpty());
        QVERIFY2(s.erreur.contains(extrait), qPrintable(s.erreur));
    }

    // The stored game comes on the board as loading puts it there.
    void evaluerUnePartie()
    {
        // Without --partie, the board comes from the initial grid.
        const Sortie initiale = lancerCli({u"evaluer"_s, u"--fichier"_s, exemple});
        QCOMPARE(initiale.code, 0);
        const Sortie partie = lancerCli({u"evaluer"_s, u"--fichier"_s, exemple, u"--partie"_s, u"1"_s});
        QCOMPARE(partie.code, 0);
        // Joins the cells in board order, with "." for an empty one, so a whole board compares as
        // one string.
        auto valeurs = [](const Sortie &s) {
            QString t;
            for (const QJsonValue c : s.json()[u"cases"_s].toArray()) {
                const QString v = c[u"ValeurSaisie"_s].toString();
                t += v.isEmpty() ? u"."_s : v;
            }
            return t;
        };
        QCOMPARE(valeurs(initiale), grilleExemple.join(QString()));
        // Game 1 starts "1021·040" and then "31·010·0", which gives "12.4" and "3.1.": the givens
        // together with the player's 2 and 3.
        QCOMPARE(valeurs(partie), u"12.43.1..1..4..1"_s);
        QCOMPARE(partie.json()[u"cases"_s].toArray()[0][u"Etat"_s].toInt(), 0);
    }

    void resoudreUnFichier()
    {
        const QString puzzle = u"53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"_s;
        QString grille;
        // Each cell becomes a pair with state 0, a space standing for an empty one, so the 81
        // characters give the 162 that nine symbols require.
        for (QChar c : puzzle)
            grille += c == u'.' ? u" 0"_s : QString(c) + u'0';
        const QString chemin = dossier.filePath(u"classique.sud"_s);
        QVERIFY(ecrireFichier(chemin, octetsFichier({u"123456789"_s, grille, u"␀"_s})));
        const Sortie s = lancerCli({u"resoudre"_s, u"--fichier"_s, chemin});
        QCOMPARE(s.code, 0);
        QCOMPARE(s.json()[u"resultat"_s].toInt(), 0);
        // Pairs again: 5 and 3 were given and keep state 0, while 4 and 6 were found by the solver
        // and carry state 1.
        QVERIFY(s.json()[u"grille"_s].toString().startsWith(u"50304161"_s));
    }
};

// As in the other test program, a QCoreApplication is enough and the .moc must follow the class.
QTEST_GUILESS_MAIN(TestFichiersCli)
#include "tst_fichiers_cli.moc"
