// The best scores: which times enter the table, where they go, what the
// player is asked and shown.
#include "files/FichierJeu.h"
#include "files/Scores.h"
#include "tst_jeu_fixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Genre = DialoguesEnregistres::Genre;

namespace {

// A table from its times, the players named A, B, C… in order.
QList<TypScore> table(const QList<qint64> &temps)
{
    QList<TypScore> t{TypScore{}};
    for (qsizetype i = 0; i < temps.size(); ++i)
        t.append({QString(QChar(char16_t(u'A' + i))), temps[i]});
    return t;
}

QString joueurs(const QList<TypScore> &t)
{
    QString s;
    for (qsizetype i = 1; i < t.size(); ++i)
        s += t[i].Joueur;
    return s;
}

const QList<qint64> dix{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

} // namespace

class TestScores : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // (table, new time) -> whether it enters, and the players in order
    // afterwards, the new one being N.
    void classement_data()
    {
        QTest::addColumn<QList<qint64>>("temps");
        QTest::addColumn<qint64>("nouveau");
        QTest::addColumn<bool>("entre");
        QTest::addColumn<QString>("ordre");
        QTest::newRow("premier score") << QList<qint64>{} << qint64(323) << true << u"N"_s;
        QTest::newRow("dix et un temps égal au dixième") << dix << qint64(100) << false << u"ABCDEFGHIJ"_s;
        QTest::newRow("dix et un temps plus lent") << dix << qint64(500) << false << u"ABCDEFGHIJ"_s;
        QTest::newRow("dix et mieux que le troisième") << dix << qint64(25) << true << u"ABNCDEFGHI"_s;
        QTest::newRow("dix et mieux que le dixième") << dix << qint64(99) << true << u"ABCDEFGHIN"_s;
        QTest::newRow("dix et meilleur de tous") << dix << qint64(1) << true << u"NABCDEFGHI"_s;
        QTest::newRow("égalité") << QList<qint64>{10, 20, 20, 30} << qint64(20) << true << u"ABCND"_s;
        QTest::newRow("moins de dix, le plus lent") << QList<qint64>{10, 20} << qint64(999) << true << u"ABN"_s;
        QTest::newRow("neuf, le plus lent") << dix.first(9) << qint64(999) << true << u"ABCDEFGHIN"_s;
    }
    void classement()
    {
        QFETCH(QList<qint64>, temps);
        QFETCH(qint64, nouveau);
        QFETCH(bool, entre);
        QFETCH(QString, ordre);
        const QList<TypScore> avant = table(temps);
        QCOMPARE(entreDansScores(avant, nouveau), entre);
        const QList<TypScore> apres = entre ? ajouterScore(avant, u"N"_s, nouveau) : avant;
        QCOMPARE(joueurs(apres), ordre);
        QVERIFY(apres.size() <= 11);
        QCOMPARE(apres[0].Joueur, QString());
        for (qsizetype i = 2; i < apres.size(); ++i)
            QVERIFY(apres[i - 1].Temps <= apres[i].Temps);
    }

    void texte()
    {
        QCOMPARE(texteScores(table({})), QString());
        QList<TypScore> t{TypScore{}, {u"Moi"_s, 323}, {QString(), 97445}};
        QCOMPARE(texteScores(t), u"1 - Moi - 00:05:23\r\n2 -  - 27:04:05\r\n"_s);
    }

    // A timed game won: the name is asked, the table shown.
    void premierScore()
    {
        Partie p;
        p.grille(u"1234"_s);
        p.jeu.VmDebut = p.horloge.maintenant();
        p.horloge.avancer(323);
        p.jeu.VmFin = p.horloge.maintenant();
        p.dialogues.saisies.enqueue(u"Zoé"_s);
        p.jeu.SetScores();
        QCOMPARE(p.dialogues.vus.size(), 2);
        QCOMPARE(p.dialogues.vus[0].genre, Genre::Saisie);
        QCOMPARE(p.dialogues.vus[0].texte, u"Veuillez saisir votre nom"_s);
        QCOMPARE(p.dialogues.vus[0].titre, u"Meilleur score !"_s);
        QCOMPARE(p.dialogues.vus[0].defaut, QString());
        QCOMPARE(p.dialogues.vus[1].genre, Genre::Message);
        QCOMPARE(p.dialogues.vus[1].texte, u"1 - Zoé - 00:05:23\r\n"_s);
        QCOMPARE(p.dialogues.vus[1].titre, u"Meilleurs scores"_s);
        QCOMPARE(p.jeu.VgScores.size(), 2);
        QCOMPARE(p.jeu.VgScores[1].Temps, 323);
    }

    // A time that does not enter: no name asked, the same table shown.
    void tempsTropLent()
    {
        Partie p;
        p.jeu.VgScores = table(dix);
        p.jeu.VmDebut = p.horloge.maintenant();
        p.horloge.avancer(100);
        p.jeu.VmFin = p.horloge.maintenant();
        p.jeu.SetScores();
        QCOMPARE(p.dialogues.vus.size(), 1);
        QCOMPARE(p.dialogues.vus[0].titre, u"Meilleurs scores"_s);
        QVERIFY(p.dialogues.vus[0].texte.endsWith(u"10 - J - 00:01:40\r\n"_s));
        QCOMPARE(joueurs(p.jeu.VgScores), u"ABCDEFGHIJ"_s);
    }

    // Cancelling the name records the score with an empty name, saved as a
    // record that starts with "-", and read back.
    void nomAnnule()
    {
        QTemporaryDir dossier;
        Partie p;
        p.grille(u"1234"_s);
        p.jeu.VgScores = table({10, 20});
        p.jeu.VmDebut = p.horloge.maintenant();
        p.horloge.avancer(15);
        p.jeu.VmFin = p.horloge.maintenant();
        p.jeu.SetScores();
        QCOMPARE(p.dialogues.compte(Genre::Saisie), 1);
        QCOMPARE(joueurs(p.jeu.VgScores), u"AB"_s);
        QCOMPARE(p.jeu.VgScores.size(), 4);
        QCOMPARE(p.jeu.VgScores[2].Joueur, QString());
        QCOMPARE(p.dialogues.messages().last(), u"1 - A - 00:00:10\r\n2 -  - 00:00:15\r\n3 - B - 00:00:20\r\n"_s);

        p.jeu.VmFichier = dossier.filePath(u"s.sud"_s);
        p.jeu.JeuSave(p.jeu.VmGrille);
        QVERIFY(readAll(dossier.filePath(u"s.sud"_s)).endsWith(QByteArray("\0A-00:00:10\0-00:00:15\0B-00:00:20\0", 33)));
        const FichierJeu relu = lireFichierJeu(dossier.filePath(u"s.sud"_s));
        QCOMPARE(relu.scores.size(), 3);
        QCOMPARE(relu.scores[1].Joueur, QString());
        QCOMPARE(relu.scores[1].Temps, 15);
    }

    // The whole way: a timed game won by typing its last value records the
    // score, which the next save writes.
    void partieGagnee()
    {
        QTemporaryDir dossier;
        Partie p;
        p.grille(u"123456789"_s);
        QStringList presque = solution9;
        presque[8][8] = u'.';
        p.charger(presque);
        p.jeu.JeuStart();
        QVERIFY(p.jeu.TmrEnabled);
        p.horloge.avancer(65);
        p.dialogues.saisies.enqueue(u"Moi"_s);
        p.jeu.TxtCase_Change(81, u"9"_s);
        QCOMPARE(p.jeu.VgMode, Mode::Gagne);
        QCOMPARE(p.dialogues.compte(Genre::Saisie), 1);
        QCOMPARE(p.dialogues.messages(), QStringList{u"1 - Moi - 00:01:05\r\n"_s});
        p.jeu.VmFichier = dossier.filePath(u"gagne.sud"_s);
        p.jeu.MnuSave_Click();
        QCOMPARE(p.dialogues.compte(Genre::Parties), 0);
        QVERIFY(readAll(p.jeu.VmFichier).endsWith(QByteArray("\0Moi-00:01:05\0", 14)));
    }

    void tableVide()
    {
        Partie p;
        p.jeu.ShowScores();
        QCOMPARE(p.dialogues.vus.size(), 1);
        QCOMPARE(p.dialogues.vus[0].texte, QString());
        QCOMPARE(p.dialogues.vus[0].titre, u"Meilleurs scores"_s);
    }

    // A clock put back during the game gives a time of zero, never a
    // negative one that the file could not hold.
    void horlogeReculee()
    {
        Partie p;
        p.jeu.VmDebut = p.horloge.maintenant();
        p.horloge.avancer(-60);
        p.jeu.VmFin = p.horloge.maintenant();
        p.dialogues.saisies.enqueue(u"X"_s);
        p.jeu.SetScores();
        QCOMPARE(p.jeu.VgScores.size(), 2);
        QCOMPARE(p.jeu.VgScores[1].Temps, 0);
    }

private:
    static QByteArray readAll(const QString &chemin)
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

QTEST_GUILESS_MAIN(TestScores)
#include "tst_scores.moc"
