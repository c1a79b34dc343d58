// The solver as the main window drives it: the menu commands, the silent
// solve at the start of play, the busy cursor and the repaint.
#include "tst_jeu_fixture.h"
#include "tst_solveur_outils.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

struct HoteOccupe : HoteEnregistre
{
    void occupe(bool oui) override { appels << (oui ? u"occupe"_s : u"libre"_s); }
    void redessiner() override
    {
        appels << u"dessin"_s;
        HoteEnregistre::redessiner();
    }
};

// Deduction alone does not finish it.
const QStringList difficile{u"4...3...."_s, u"...6..8.."_s, u"........1"_s, u"....5..9."_s, u".8....6.."_s,
                            u".7.2....."_s, u"...1.27.."_s, u"5.3....4."_s, u"9........"_s};

struct PartieOccupee : Partie
{
    HoteOccupe hoteOccupe;
    explicit PartieOccupee(const QStringList &lignes)
    {
        hoteOccupe.jeu = &jeu;
        jeu.setHote(&hoteOccupe);
        grille(u"123456789"_s);
        taper(lignes);
        jeu.MnuStart_Click();
        dialogues.vider();
        hoteOccupe.appels.clear();
    }
    QString boites()
    {
        QString t;
        for (std::size_t i = 1; i < jeu.TxtCase.size(); ++i)
            t += jeu.TxtCase[i].texte.isEmpty() ? u"."_s : jeu.TxtCase[i].texte;
        return t;
    }
};

} // namespace

class TestSolveurJeu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void resoudreEtSupposer()
    {
        PartieOccupee p(difficile);
        QVERIFY(!p.jeu.VmResolu);
        p.dialogues.reponses.enqueue(true);
        p.jeu.MnuSolveur2_Click();
        const QStringList messages = p.dialogues.messages();
        QVERIFY(!messages.isEmpty());
        QVERIFY2(messages.last().startsWith(u"Résolu avec "_s), qPrintable(messages.last()));
        const QString grille = difficile.join(QString());
        QCOMPARE(outils::pasUneSolution(u"123456789"_s, grille, p.valeurs()), QString());
        QCOMPARE(p.boites(), p.valeurs());
        // Busy from the start of the solve to its end, repainted before the end.
        const QStringList &appels = p.hoteOccupe.appels;
        QCOMPARE(appels.count(u"occupe"_s), 1);
        QCOMPARE(appels.count(u"libre"_s), 1);
        QVERIFY(appels.indexOf(u"occupe"_s) < appels.indexOf(u"dessin"_s));
        QVERIFY(appels.lastIndexOf(u"dessin"_s) < appels.indexOf(u"libre"_s));
    }

    void resoudreRefuse()
    {
        PartieOccupee p(difficile);
        const QString avant = p.valeurs();
        p.dialogues.reponses.enqueue(false);
        p.jeu.MnuSolveur2_Click();
        QCOMPARE(p.valeurs(), avant);
        QVERIFY(p.hoteOccupe.appels.isEmpty());
    }

    // The start of play solved the grid silently: "&Résoudre" puts the kept
    // solution on the board without a message.
    void solutionDuDebut()
    {
        PartieOccupee p(puzzle9);
        QVERIFY(p.jeu.VmResolu);
        QCOMPARE(p.valeurs(), puzzle9.join(QString()));
        p.dialogues.reponses.enqueue(true);
        p.jeu.MnuSolver_Click();
        QCOMPARE(p.dialogues.messages(), QStringList());
        QCOMPARE(p.valeurs(), solution9.join(QString()));
        QCOMPARE(p.boites(), solution9.join(QString()));
    }

    void nonResolu()
    {
        PartieOccupee p(difficile);
        p.dialogues.reponses.enqueue(true);
        p.jeu.MnuSolver_Click();
        QCOMPARE(p.dialogues.messages(), QStringList{u"Non résolu"_s});
        QVERIFY(p.valeurs().count(u'.') < difficile.join(QString()).count(u'.'));
        QCOMPARE(p.boites(), p.valeurs());
    }
};

QTEST_GUILESS_MAIN(TestSolveurJeu)
#include "tst_solveur_jeu.moc"
