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

QByteArray octets(const QStringList &lignes) { return octetsFichier(lignes); }
QString grille(const QString &texte) { return sansPoints(texte); }
const QStringList &exemple = fichierExemple;

FichierJeu valeurExemple()
{
    FichierJeu f;
    f.symboles = u"1234"_s;
    f.grilleInitiale = grille(u"10·0·040·0·010·0·010·0·040·0·010"_s);
    f.parties = {{u"essai"_s, grille(u"1021·04031·010·0·010·0·040·0·010"_s)},
                 {u"soir"_s, grille(u"10·0·040·02310·0·01041·040·0·010"_s)}};
    f.scores = {{u"Moi"_s, 5 * 60 + 23}, {u"Toi"_s, 7 * 60 + 41}};
    return f;
}

const QString vide4 = grille(u"·0·0·0·0·0·0·0·0·0·0·0·0·0·0·0·0"_s);

// A source that begins with `debut` and then repeats one byte up to a size
// far beyond any game file, and counts the bytes read from it.
class SourceSansFin : public QIODevice
{
public:
    SourceSansFin(QByteArray debut, char octet) : m_debut(std::move(debut)), m_octet(octet)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 lus() const { return m_lus; }

protected:
    qint64 readData(char *donnees, qint64 taille) override
    {
        taille = std::min(taille, total - m_lus);
        for (qint64 k = 0; k < taille; ++k, ++m_lus)
            donnees[k] = m_lus < m_debut.size() ? m_debut.at(m_lus) : m_octet;
        return taille;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    static constexpr qint64 total = qint64{1} << 30;
    QByteArray m_debut;
    char m_octet;
    qint64 m_lus = 0;
};

} // namespace

class TestFichiers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void exempleEcritOctetPourOctet()
    {
        const QByteArray attendu = octets(exemple);
        QCOMPARE(ecrireFichierJeu(valeurExemple()), attendu);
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
        QCOMPARE(ecrireFichierJeu(f), octets(exemple));
    }

    void sansPartieNiScoreTroisLignes()
    {
        FichierJeu f;
        f.symboles = u"1234"_s;
        f.grilleInitiale = vide4;
        const QByteArray b = ecrireFichierJeu(f);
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
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("extrait");
        const QString g = u"10·0·040·0·010·0·010·0·040·0·010"_s;
        QTest::newRow("vide") << QByteArray() << 62 << u"vide"_s;
        QTest::newRow("une ligne") << octets({u"1234"_s}) << 62 << u"grille initiale"_s;
        QTest::newRow("symboles non carrés") << octets({u"123"_s, g, u"␀"_s}) << 13 << u"ligne 1"_s;
        QTest::newRow("symbole répété") << octets({u"1231"_s, g, u"␀"_s}) << 13 << u"ligne 1"_s;
        QTest::newRow("symbole tiret") << octets({u"12-4"_s, g, u"␀"_s}) << 13 << u"ligne 1"_s;
        QTest::newRow("grille courte") << octets({u"1234"_s, g.left(30), u"␀"_s}) << 13 << u"30 caractères au lieu de 32"_s;
        QTest::newRow("grille longue") << octets({u"1234"_s, g + u"·0"_s, u"␀"_s}) << 13 << u"ligne 2"_s;
        QTest::newRow("symbole inconnu") << octets({u"1234"_s, u"5"_s + g.mid(1), u"␀"_s}) << 13 << u"case 1"_s;
        QTest::newRow("état 4") << octets({u"1234"_s, g.left(3) + u"4"_s + g.mid(4), u"␀"_s}) << 13 << u"case 2"_s;
        QTest::newRow("état lettre") << octets({u"1234"_s, u"1a"_s + g.mid(2), u"␀"_s}) << 13 << u"case 1"_s;
        QTest::newRow("donnée hors symboles")
            << octets({u"1234"_s, u"x0"_s + g.mid(2), u"␀"_s}) << 13 << u"ni un symbole"_s;
        QTest::newRow("partie sans tiret") << octets({u"1234"_s, g, u"essai"_s + g, u"␀"_s}) << 13 << u"ligne 3"_s;
        QTest::newRow("ligne vide") << octets({u"1234"_s, g, u""_s, u"␀"_s}) << 13 << u"ligne 3"_s;
        QTest::newRow("partie invalide") << octets({u"1234"_s, g, u"essai-"_s + g.left(31), u"␀"_s}) << 13
                                         << u"partie « essai »"_s;
        QTest::newRow("partie après les scores")
            << octets({u"1234"_s, g, u"␀"_s, u"x-12"_s}) << 13 << u"ligne 4"_s;
        QTest::newRow("score sans tiret") << octets({u"1234"_s, g, u"␀Moi00:05:23␀"_s}) << 13 << u"score 1"_s;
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
            lireFichierJeu(contenu);
            QFAIL("le fichier a été accepté");
        } catch (const ErreurExecution &e) {
            QCOMPARE(e.numero(), numero);
            QVERIFY2(e.description().contains(extrait), qPrintable(e.description()));
        }
    }

    // A line longer than any valid one at its place is refused as soon as
    // that much is read, whatever follows.
    void lignesSansFin_data()
    {
        QTest::addColumn<QByteArray>("debut");
        QTest::addColumn<char>("octet");
        QTest::addColumn<QString>("extrait");
        const QByteArray g = octets({u"1234"_s, u"10·0·040·0·010·0·010·0·040·0·010"_s}) + "\r\n";
        QTest::newRow("des zéros") << QByteArray() << '\0' << u"ligne 1 : la ligne dépasse"_s;
        QTest::newRow("des symboles") << QByteArray() << '1' << u"ligne 1 : la ligne dépasse"_s;
        QTest::newRow("la grille") << QByteArray("1234\r\n") << '1' << u"ligne 2 : la ligne dépasse"_s;
        QTest::newRow("une partie") << g << 'x' << u"ligne 3 : la ligne dépasse %1"_s.arg(longueurPartieMax(4));
        QTest::newRow("les scores") << g + "essai-" + vide4.toLatin1() + "\r\n" + QByteArray(1, '\0') << '0'
                                    << u"ligne 4 : la ligne dépasse %1"_s.arg(longueurScoresMax());
    }
    void lignesSansFin()
    {
        QFETCH(QByteArray, debut);
        QFETCH(char, octet);
        QFETCH(QString, extrait);
        SourceSansFin source(debut, octet);
        try {
            lireFichierJeu(source);
            QFAIL("le fichier a été accepté");
        } catch (const ErreurExecution &e) {
            QCOMPARE(e.numero(), 13);
            QVERIFY2(e.description().contains(extrait), qPrintable(e.description()));
        }
        QVERIFY2(source.lus() < debut.size() + longueurScoresMax() + (1 << 20), qPrintable(QString::number(source.lus())));
    }

    // The longest lines that may be valid still read: names as long as the
    // entry fields allow, and ten scores of such names with a date.
    void lignesLesPlusLongues()
    {
        const QString nom = u"n"_s.repeated(longueurNomMax);
        const QString g = u"10·0·040·0·010·0·010·0·040·0·010"_s;
        QString scores = u"␀"_s;
        for (int k = 0; k < 10; ++k)
            scores += nom + u"-31/12/1999 23:59:59␀"_s;
        QCOMPARE(scores.size(), longueurScoresMax());
        QCOMPARE((nom + u"-"_s + g).size(), longueurPartieMax(4));
        const FichierJeu f = lireFichierJeu(octets({u"1234"_s, g, nom + u"-"_s + g, scores}));
        QCOMPARE(f.parties.size(), 1);
        QCOMPARE(f.parties[0].Nom, nom);
        QCOMPARE(f.scores.size(), 10);
        QCOMPARE(f.scores[9].Joueur, nom);

        // One more character is refused, at its line.
        for (const QStringList &lignes : {QStringList{u"1234"_s, g, nom + u"x-"_s + g, u"␀"_s},
                                          QStringList{u"1234"_s, g, scores + u"x"_s}}) {
            try {
                lireFichierJeu(octets(lignes));
                QFAIL("le fichier a été accepté");
            } catch (const ErreurExecution &e) {
                QVERIFY2(e.description().contains(u"ligne 3 : la ligne dépasse"_s), qPrintable(e.description()));
            }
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
        QCOMPARE(f.parties[0].Nom, u"jean-pierre - 2"_s);
        QCOMPARE(f.parties[0].Grille, grille(g));
        QCOMPARE(f.scores.size(), 1);
        QCOMPARE(f.scores[0].Joueur, u"a-b"_s);
        QCOMPARE(f.scores[0].Temps, 9);

        // Line feeds alone, a line end after the last line, no score line.
        f = lireFichierJeu(QByteArray("1234\n") + grille(g).toLatin1() + "\n-" + grille(g).toLatin1() + "\r\n");
        QCOMPARE(f.parties.size(), 1);
        QCOMPARE(f.parties[0].Nom, QString());
        QVERIFY(!f.ligneScores);

        // Letters in either case; a wrong entry holding a character that is
        // no symbol (the player may type anything during play).
        f = lireFichierJeu(octets({u"ABCD"_s, u"a0·0·0D0"_s + grille(u"·0"_s).repeated(12), u"-x3b2·0c1"_s
                                                                                 + grille(u"·0"_s).repeated(12),
                                   u"␀"_s}));
        QCOMPARE(f.parties[0].Grille.left(8), u"x3b2 0c1"_s);

        // A game after the score line is a game; the last score line counts.
        f = lireFichierJeu(octets({u"1234"_s, g, u"␀A-00:00:01␀"_s, u"z-"_s + g, u"␀B-27:04:05␀C-100:00:00␀"_s}));
        QCOMPARE(f.parties.size(), 1);
        QCOMPARE(f.parties[0].Nom, u"z"_s);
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
        f.scores = {{u"😀é"_s, 1}, {u"x\0y"_s, 2}};
        const QByteArray b = ecrireFichierJeu(f);
        QVERIFY(b.contains("\r\nZo\xEB \x80-"));
        QVERIFY(b.contains("\r\n?" "?-"));
        QVERIFY(b.contains("\r\na?" "?b-"));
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
        QTest::newRow("zéro") << qint64(0) << u"00:00:00"_s;
        QTest::newRow("minutes") << qint64(323) << u"00:05:23"_s;
        QTest::newRow("presque un jour") << qint64(86399) << u"23:59:59"_s;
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
        QCOMPARE(lireTemps(u"31/12/1899 03:04:05"_s), std::optional<qint64>(86400 + 11045));
        QCOMPARE(lireTemps(u"30/12/1899 00:00:07"_s), std::optional<qint64>(7));
        for (const QString &faux : {u""_s, u"5:23"_s, u"00:05:60"_s, u"-00:00:05"_s, u"00:05:23 "_s,
                                    u"32/12/1899 00:00:00"_s, u"abc"_s})
            QVERIFY2(!lireTemps(faux), qPrintable(faux));
        QCOMPARE(texteTemps(-5), u"00:00:00"_s);
    }

    // The grid texts of a board and back: givens only in the initial text,
    // and what the player typed in the current one.
    void textesDuPlateau()
    {
        DialoguesEnregistres dialogues;
        EtatJeu jeu(dialogues);
        construireGrille(jeu, u"ABCD"_s);
        jeu.VmGrille[1]->Load(u"A"_s, EtatCase::Donnee);
        jeu.VmGrille[2]->Load(u"b"_s, EtatCase::VideOuProuvee);
        jeu.VmGrille[3]->Load(u"-"_s, EtatCase::Fausse);
        jeu.VmGrille[4]->Load(u"xyz"_s, EtatCase::Fausse);
        jeu.VmGrille[5]->Load(QString(), EtatCase::VideOuProuvee);
        TextesGrille t = textesGrille(jeu.VmGrille);
        QCOMPARE(t.initiale, u"A0"_s + grille(u"·0"_s).repeated(15));
        QCOMPARE(t.courante, u"A0b1?3x3 1"_s + grille(u"·0"_s).repeated(11));
        QVERIFY(t.valeursJoueur);
        QCOMPARE(defautGrille(jeu.symboles, t.courante), QString());

        construireGrille(jeu, u"ABCD"_s);
        chargerGrille(jeu.VmGrille, t.courante);
        QCOMPARE(jeu.VmGrille[2]->ValeurSaisie(), u"b"_s);
        QCOMPARE(jeu.VmGrille[2]->Etat, EtatCase::VideOuProuvee);
        QCOMPARE(jeu.VmGrille[3]->ValeurSaisie(), u"?"_s);
        QCOMPARE(jeu.VmGrille[5]->ValeurSaisie(), QString());
        QCOMPARE(textesGrille(jeu.VmGrille).courante, t.courante);

        construireGrille(jeu, u"ABCD"_s);
        jeu.VmGrille[7]->Load(u"C"_s, EtatCase::Donnee);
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
        QVERIFY(!QFile::exists(absent));

        // A name so long that the temporary file beside it cannot be made:
        // the save fails and the former file stays as it was.
        const QString long_ = dossier.filePath(QString(250, u'n'));
        {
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
            lireFichierJeu(dossier.filePath(u"rien.sud"_s));
            QFAIL("fichier absent lu");
        } catch (const ErreurExecution &e) {
            QCOMPARE(e.numero(), 53);
            QVERIFY(e.description().contains(u"rien.sud"_s));
        }
        try {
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

QTEST_GUILESS_MAIN(TestFichiers)
#include "tst_fichiers.moc"
