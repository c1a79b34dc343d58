// The information frame of the assistant on its own: what it shows for the
// selected cell and how it highlights the cell's box.
#include "game/ModeleAssistant.h"
#include "model/EtatJeu.h"
#include "model/Plateau.h"
#include "common/DialoguesEnregistres.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {
// Sets up the frame's model on a 4×4 board without a game or a window, so a test calls Infos
// itself and reads the boxes afterwards. The dialogues come first because the state is built on
// them, and members are built in the order they are declared.
struct Plateau4
{
    DialoguesEnregistres dialogues;
    EtatJeu etat{dialogues};
    std::vector<CaseAffichage> TxtCase;
    ModeleAssistant aide;

    Plateau4()
    {
        construireGrille(etat, u"1234"_s);
        // Cells and boxes count from 1, so sixteen cells need seventeen boxes and box 0 stays
        // unused.
        TxtCase.resize(17);
        for (qint16 i = 1; i <= 16; ++i)
            etat.VmGrille[i]->Load(QString(), 1);
        etat.VmGrille[1]->Load(u"3"_s, 0);
        // No repaint runs here, so the grey of the given in cell 1 is set by hand.
        TxtCase[1].fond = Couleur::Gris;
        aide.visible = true;
    }
    ClsPos &cell(int i) { return *etat.VmGrille[static_cast<std::size_t>(i)]; }
    // Replaces the candidates of a cell. Possible is filled with positions in the symbol list, not
    // characters, so each symbol must be one of the board's 1234.
    void candidats(int i, const QString &symboles)
    {
        cell(i).Possible.vider();
        for (QChar c : symboles)
            cell(i).Possible.ajouter(etat.symboles.position(c));
    }
    void infos(int i, bool init = false) { aide.Infos(TxtCase, cell(i), init, dialogues); }
    // The highlight swaps a box's two colours, so this holds only for a box that was black on
    // white before: a green one turns black with green text and fails here.
    bool surligne(int i) const
    {
        const CaseAffichage &b = TxtCase[static_cast<std::size_t>(i)];
        return b.fond == Couleur::Noir && b.couleurTexte == Couleur::Blanc;
    }
    bool normale(int i) const
    {
        const CaseAffichage &b = TxtCase[static_cast<std::size_t>(i)];
        return b.fond == Couleur::Blanc && b.couleurTexte == Couleur::Noir;
    }
};
}

class TestAssistant : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void caseVide_data()
    {
        QTest::addColumn<bool>("listPoss");
        QTest::addColumn<bool>("rep");
        QTest::addColumn<bool>("tips");
        QTest::addColumn<QString>("sure");
        QTest::addColumn<QString>("poss");
        QTest::addColumn<QString>("attenduListe");
        QTest::addColumn<QString>("attenduRep");
        QTest::addColumn<QString>("attenduTips");
        const QString tips = u"Première explication\r\nSeconde explication\r\n"_s;
        QTest::newRow("tout, symbole sûr") << true << true << true << "4" << "" << "1-2-4" << "4" << tips;
        QTest::newRow("tout, symbole possible") << true << true << true << "" << "2" << "1-2-4" << "2" << tips;
        QTest::newRow("sûr préféré au possible") << true << true << true << "4" << "2" << "1-2-4" << "4" << tips;
        QTest::newRow("tout, rien de déduit") << true << true << true << "" << "" << "1-2-4" << "" << tips;
        QTest::newRow("rien coché") << false << false << false << "4" << "2" << "" << "" << "";
        QTest::newRow("candidats seuls") << true << false << false << "4" << "" << "1-2-4" << "" << "";
        QTest::newRow("explications seules") << false << false << true << "4" << "" << "" << "" << tips;
    }
    void caseVide()
    {
        QFETCH(bool, listPoss);
        QFETCH(bool, rep);
        QFETCH(bool, tips);
        QFETCH(QString, sure);
        QFETCH(QString, poss);
        Plateau4 p;
        p.aide.ChkListPoss = listPoss;
        p.aide.ChkRep = rep;
        p.aide.ChkTips = tips;
        // Given in reverse so that the expected 1-2-4 shows the list follows the order of the
        // symbols, not that in which they were added.
        p.candidats(6, u"421"_s);
        // A null QChar means that nothing was deduced; the test for an empty string also keeps
        // at(0) from reading past its end.
        p.cell(6).SolutionSure = sure.isEmpty() ? QChar() : sure.at(0);
        p.cell(6).SolutionPoss = poss.isEmpty() ? QChar() : poss.at(0);
        p.cell(6).Explications = u"Première explication\r\nSeconde explication\r\n"_s;
        // What the frame showed for a former cell never lingers.
        p.aide.TxtListPoss = p.aide.TxtRep = p.aide.TxtTips = u"ancien"_s;

        p.infos(6);
        QTEST(p.aide.TxtListPoss, "attenduListe");
        QTEST(p.aide.TxtRep, "attenduRep");
        QTEST(p.aide.TxtTips, "attenduTips");
        QCOMPARE(p.aide.FrmCase, u"Informations sur la case 6"_s);
        QCOMPARE(p.aide.VmCaseInfo, 6);
        QVERIFY(p.surligne(6));
        QVERIFY(p.dialogues.vus.isEmpty());
    }

    void donneeSansInformationNiSurlignage()
    {
        Plateau4 p;
        p.aide.ChkListPoss = p.aide.ChkRep = p.aide.ChkTips = true;
        // The given gets a candidate, a sure symbol and an explanation, and all three options are
        // ticked, so the empty fields below can only come from the cell being a given.
        p.candidats(1, u"3"_s);
        p.cell(1).SolutionSure = u'3';
        p.cell(1).Explications = u"Une explication\r\n"_s;
        p.candidats(7, u"12"_s);
        p.infos(7);
        QVERIFY(p.surligne(7));

        p.infos(1);
        QCOMPARE(p.aide.FrmCase, u"Informations sur la case 1"_s);
        QCOMPARE(p.aide.TxtListPoss, QString());
        QCOMPARE(p.aide.TxtRep, QString());
        QCOMPARE(p.aide.TxtTips, QString());
        // Zero stands for no highlighted box.
        QCOMPARE(p.aide.VmCaseInfo, 0);
        QVERIFY(p.normale(7));
        QCOMPARE(p.TxtCase[1].fond, Couleur::Gris);
        QCOMPARE(p.TxtCase[1].couleurTexte, Couleur::Noir);

        // Nothing is highlighted any more: the next selection restores nothing.
        p.infos(9);
        QVERIFY(p.normale(7));
        QVERIFY(p.surligne(9));
    }

    void surlignageSuitLaSelection()
    {
        Plateau4 p;
        // A colour other than white shows that leaving the cell gives back the box's own
        // background and not a fixed one.
        p.TxtCase[5].fond = Couleur::Vert;
        p.infos(5);
        QCOMPARE(p.TxtCase[5].fond, Couleur::Noir);
        QCOMPARE(p.TxtCase[5].couleurTexte, Couleur::Vert);

        p.infos(8);
        QCOMPARE(p.TxtCase[5].fond, Couleur::Vert);
        QCOMPARE(p.TxtCase[5].couleurTexte, Couleur::Noir);
        QVERIFY(p.surligne(8));

        // The same cell selected again stays highlighted.
        p.infos(8);
        QVERIFY(p.surligne(8));

        // After a repaint every box has its plain colours again: nothing to undo.
        p.TxtCase[8] = CaseAffichage{};
        // With init true the former highlight is taken as already painted over. Undoing it would
        // swap box 8 to black, and the new highlight would swap it back to white.
        p.infos(8, true);
        QVERIFY(p.surligne(8));
        p.TxtCase[8] = CaseAffichage{};
        p.infos(12, true);
        QVERIFY(p.normale(8));
        QVERIFY(p.surligne(12));
    }

    // A cell highlighted on a former, larger board has no box on this one.
    void ancienneCaseHorsDuPlateau()
    {
        Plateau4 p;
        // The boxes end at index 16, so undoing the highlight of cell 81 has to be skipped without
        // a message.
        p.aide.VmCaseInfo = 81;
        p.infos(3);
        QVERIFY(p.dialogues.vus.isEmpty());
        QCOMPARE(p.aide.VmCaseInfo, 3);
        QVERIFY(p.surligne(3));
    }

    void caseSansBoiteSignalee()
    {
        Plateau4 p;
        // Boxes 0 to 9 remain while the grid still has cell 12, so here the selected cell itself
        // has no box, and that is reported.
        p.TxtCase.resize(10);
        p.aide.ChkListPoss = true;
        p.candidats(12, u"34"_s);
        p.infos(12);
        QCOMPARE(p.dialogues.messages(),
                 QStringList{u"FRMHelp.Infos : 9 - L'indice n'appartient pas à la sélection"_s});
        // What was computed before the error stays.
        QCOMPARE(p.aide.TxtListPoss, u"3-4"_s);
        QCOMPARE(p.aide.FrmCase, u"Informations sur la case 12"_s);
    }
};

QTEST_GUILESS_MAIN(TestAssistant)
#include "tst_assistant.moc"
