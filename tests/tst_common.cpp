/*
 * Checks the text helpers, the piege error trap and the DialoguesEnregistres recorder without
 * opening a window. The slots that need dialogs build their own recorder, so answers queued in one
 * test cannot reach another. Code under test shows its boxes through that object, and the test
 * then reads them back from vus.
 */
#include "common/AvecTirets.h"
#include "common/DialoguesEnregistres.h"
#include "common/Erreur.h"
#include "common/Texte.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestCommon : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void avecTirets_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("trois") << "126" << "1-2-6";
        QTest::newRow("un") << "3" << "3";
        QTest::newRow("vide") << "" << "";
        QTest::newRow("lettres") << "AbC" << "A-b-C";
    }
    void avecTirets()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        QCOMPARE(AvecTirets(texte), attendu);
    }

    void texteSansCasse()
    {
        QVERIFY(egalTexte(u"abc"_s, u"ABC"_s));
        QVERIFY(!egalTexte(u"ab"_s, u"abc"_s));
        QVERIFY(contientTexte(u"ABCDEFGHI"_s, u"e"_s));
        QVERIFY(contientTexte(u"Seule solution"_s, u"seule"_s));
        // Both cases of the letter go, and what remains keeps its order and case.
        QCOMPARE(retireTexte(u"aAbBa"_s, u"a"_s), u"bB"_s);
    }

    // The trap reports "<location> : <number> - <description>" in an OK box
    // titled "Sudoku", and the caller goes on with what was computed so far.
    void piegeRapporteEtArrete()
    {
        DialoguesEnregistres dialogues;
        int calcule = 0;
        const bool ok = piege(dialogues, u"FRMSudoku.JeuVierge"_s, [&] {
            calcule = 1;
            // 40000 is above 32767, the largest signed 16-bit value, so control leaves the lambda
            // here: calcule stays at 1 and piege returns false.
            en16(40000);
            calcule = 2;
        });
        QVERIFY(!ok);
        QCOMPARE(calcule, 1);
        QCOMPARE(dialogues.vus.size(), 1);
        QCOMPARE(dialogues.vus[0].titre, u"Sudoku"_s);
        QCOMPARE(dialogues.vus[0].texte, u"FRMSudoku.JeuVierge : 6 - Dépassement de capacité"_s);
        // 32767 is the limit and still passes; a run without error adds no box.
        QVERIFY(piege(dialogues, u"X.Y"_s, [] { en16(32767); }));
        QCOMPARE(dialogues.vus.size(), 1);
    }

    void reponsesParDefaut()
    {
        DialoguesEnregistres dialogues;
        QVERIFY(!dialogues.question(u"?"_s));          // No is the default button
        QCOMPARE(dialogues.saisie(u"p"_s, u"t"_s, u"d"_s), QString());
        dialogues.reponses.enqueue(true);
        dialogues.saisies.enqueue(u"1234"_s);
        QVERIFY(dialogues.question(u"?"_s));
        QCOMPARE(dialogues.saisie(u"p"_s, u"t"_s, u"d"_s), u"1234"_s);
        // Counts the defaulted question and the queued one, but not the saisie calls.
        QCOMPARE(dialogues.compte(DialoguesEnregistres::Genre::Question), 2);
    }
};

QTEST_GUILESS_MAIN(TestCommon)
#include "tst_common.moc"
