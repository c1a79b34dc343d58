// The assistant as the game drives it: the colour options on the board, the
// options ticked by the user, hiding and reopening, and the press-and-hold
// view of the solution.
#include "game/Jeu.h"
#include "game/Collage.h"
#include "common/DialoguesEnregistres.h"
#include "common/Horloge.h"
#include "engine/CompteurSolutions.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using O = ModeleAssistant::Option;

namespace {
struct Partie
{
    DialoguesEnregistres dialogues;
    HorlogeManuelle horloge;
    Jeu jeu{dialogues, horloge};

    explicit Partie(QString symboles)
    {
        jeu.JeuVierge(symboles);
        for (qint16 i = 1; i <= jeu.nbCases(); ++i)
            cell(i).Load(QString(), EtatCase::VideOuProuvee);
    }
    // Givens written row by row, "." for an empty cell; then the game starts.
    void debuter(const QStringList &lignes)
    {
        const QString grille = lignes.join(QString());
        for (qsizetype i = 0; i < grille.size(); ++i)
            if (grille.at(i) != u'.')
                cell(int(i) + 1).Load(QString(grille.at(i)), EtatCase::Donnee);
        jeu.VgMode = Mode::Saisie;
        jeu.JeuStart();
    }
    ClsPos &cell(int i) { return *jeu.VmGrille[static_cast<std::size_t>(i)]; }
    CaseAffichage &boite(int i) { return jeu.TxtCase[static_cast<std::size_t>(i)]; }
    QString textes()
    {
        QString t;
        for (std::size_t i = 1; i < jeu.TxtCase.size(); ++i)
            t += jeu.TxtCase[i].texte.isEmpty() ? u"."_s : jeu.TxtCase[i].texte;
        return t;
    }
    QString grille()
    {
        QString t;
        for (qint16 i = 1; i <= jeu.nbCases(); ++i)
            t += cell(i).ValeurSaisie().isEmpty() ? u"."_s : cell(i).ValeurSaisie();
        return t;
    }
};

// A 4×4 board in play whose cells show every case of the colour rules:
// 1 a given, 2 empty with a sure symbol, 3 empty with only a possible one,
// 4 empty with both, 5 an unproven entry, 6 a wrong entry, 7 a proven entry,
// 8 empty with nothing deduced.
struct Couleurs : Partie
{
    Couleurs() : Partie(u"1234"_s)
    {
        jeu.VgMode = Mode::Jeu;
        cell(1).Load(u"1"_s, EtatCase::Donnee);
        cell(2).SolutionSure = u'2';
        cell(3).SolutionPoss = u'3';
        cell(4).SolutionSure = u'4';
        cell(4).SolutionPoss = u'3';
        cell(5).Load(u"3"_s, EtatCase::NonProuvee);
        cell(6).Load(u"4"_s, EtatCase::Fausse);
        cell(7).Load(u"2"_s, EtatCase::VideOuProuvee);
    }
    // Background and text of boxes 1 to 8: g grey, w white, v green, c cyan;
    // n black, b blue, r red.
    QString dessin()
    {
        QString t;
        for (int i = 1; i <= 8; ++i) {
            const CaseAffichage &b = boite(i);
            t += b.fond == Couleur::Gris ? u'g' : b.fond == Couleur::Blanc ? u'w' : b.fond == Couleur::Vert ? u'v'
               : b.fond == Couleur::Cyan ? u'c' : u'?';
            t += b.couleurTexte == Couleur::Noir ? u'n' : b.couleurTexte == Couleur::Bleu ? u'b'
               : b.couleurTexte == Couleur::Rouge ? u'r' : u'?';
            t += u' ';
        }
        return t.trimmed();
    }
};
}

class TestAssistantJeu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void couleurs_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("options");   // letters of the options ticked
        QTest::addColumn<QString>("attendu");
        QTest::newRow("fermé, tout coché") << false << "SPBR" << "gn wn wn wn wn wn wn wn";
        QTest::newRow("ouvert, rien coché") << true << "" << "gn wn wn wn wn wn wn wn";
        QTest::newRow("cases certaines") << true << "S" << "gn vn wn vn wn wn wn wn";
        QTest::newRow("cases possibles") << true << "P" << "gn wn cn wn wn wn wn wn";
        QTest::newRow("certaines et possibles") << true << "SP" << "gn vn cn vn wn wn wn wn";
        QTest::newRow("bleu") << true << "B" << "gn wn wn wn wb wn wn wn";
        QTest::newRow("rouge") << true << "R" << "gn wn wn wn wn wr wn wn";
        QTest::newRow("tout") << true << "SPBR" << "gn vn cn vn wb wr wn wn";
    }
    void couleurs()
    {
        QFETCH(bool, visible);
        QFETCH(QString, options);
        Couleurs p;
        p.jeu.FRMHelp.visible = visible;
        p.jeu.FRMHelp.ChkLightSur = options.contains(u'S');
        p.jeu.FRMHelp.ChkLightPoss = options.contains(u'P');
        p.jeu.FRMHelp.ChkForeBlue = options.contains(u'B');
        p.jeu.FRMHelp.ChkForeRed = options.contains(u'R');
        p.jeu.Affiche();
        QTEST(p.dessin(), "attendu");
    }

    // Every option but the answer repaints the board at once.
    void optionCochee_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("cases certaines") << int(O::LightSur) << "gn vn wn vn wn wn wn wn";
        QTest::newRow("cases possibles") << int(O::LightPoss) << "gn wn cn wn wn wn wn wn";
        QTest::newRow("bleu") << int(O::ForeBlue) << "gn wn wn wn wb wn wn wn";
        QTest::newRow("rouge") << int(O::ForeRed) << "gn wn wn wn wn wr wn wn";
    }
    void optionCochee()
    {
        QFETCH(int, option);
        Couleurs p;
        p.jeu.FRMHelp.visible = true;
        p.jeu.Affiche();
        p.jeu.FRMHelp_Option_Click(O(option), true);
        QVERIFY(p.jeu.FRMHelp.option(O(option)));
        QTEST(p.dessin(), "attendu");
        p.jeu.FRMHelp_Option_Click(O(option), false);
        QCOMPARE(p.dessin(), u"gn wn wn wn wn wn wn wn"_s);
    }

    void informationsCochees()
    {
        Couleurs p;
        p.cell(8).Explications = u"Une explication\r\n"_s;
        p.cell(8).SolutionPoss = u'4';
        p.jeu.FRMHelp.visible = true;
        p.jeu.TxtCase_GotFocus(8);
        QCOMPARE(p.jeu.FRMHelp.FrmCase, u"Informations sur la case 8"_s);
        QCOMPARE(p.jeu.FRMHelp.VmCaseInfo, 8);

        p.jeu.FRMHelp_Option_Click(O::Tips, true);
        QCOMPARE(p.jeu.FRMHelp.TxtTips, u"Une explication\r\n"_s);

        // The answer waits for the next repaint or selection.
        p.jeu.FRMHelp_Option_Click(O::Rep, true);
        QVERIFY(p.jeu.FRMHelp.ChkRep);
        QCOMPARE(p.jeu.FRMHelp.TxtRep, QString());
        p.jeu.Affiche();
        QCOMPARE(p.jeu.FRMHelp.TxtRep, u"4"_s);
        p.jeu.FRMHelp_Option_Click(O::Rep, false);
        QCOMPARE(p.jeu.FRMHelp.TxtRep, u"4"_s);
        p.jeu.TxtCase_GotFocus(8);
        QCOMPARE(p.jeu.FRMHelp.TxtRep, QString());
        // The highlight survived both ways of refreshing.
        QCOMPARE(p.boite(8).fond, Couleur::Noir);
        QCOMPARE(p.boite(8).couleurTexte, Couleur::Blanc);
    }

    void fermerPuisRouvrir()
    {
        Couleurs p;
        p.jeu.MnuAssist_Click();
        QVERIFY(p.jeu.FRMHelp.visible);
        QVERIFY(!p.jeu.menus.MnuAssist);
        p.jeu.FRMHelp_Option_Click(O::LightSur, true);
        p.jeu.FRMHelp_Option_Click(O::ListPoss, true);
        p.jeu.FRMHelp_Option_Click(O::Rep, true);
        QCOMPARE(p.dessin(), u"gn vn wn vn wn wn wn wn"_s);

        p.jeu.FRMHelp_Fermer();
        QVERIFY(!p.jeu.FRMHelp.visible);
        QVERIFY(p.jeu.menus.MnuAssist);
        QCOMPARE(p.dessin(), u"gn wn wn wn wn wn wn wn"_s);

        p.jeu.MnuAssist_Click();
        QVERIFY(p.jeu.FRMHelp.ChkLightSur && p.jeu.FRMHelp.ChkListPoss && p.jeu.FRMHelp.ChkRep);
        QVERIFY(!p.jeu.FRMHelp.ChkLightPoss && !p.jeu.FRMHelp.ChkTips);
        QCOMPARE(p.dessin(), u"gn vn wn vn wn wn wn wn"_s);
        QVERIFY(!p.jeu.menus.MnuAssist);
    }

    // A grid that deduction solves: the start of play keeps its solution, and
    // every press shows it without solving again.
    void solutionGardee()
    {
        Partie p(u"1234"_s);
        p.debuter({u"..3."_s,
                   u".4.."_s,
                   u"..1."_s,
                   u".1.."_s});
        QVERIFY(p.jeu.VmResolu);
        const QString debut = p.grille();
        QCOMPARE(p.textes(), debut);
        p.jeu.FRMHelp.visible = true;
        p.jeu.FRMHelp.ChkRep = true;
        p.jeu.TxtCase_GotFocus(1);
        const auto gardee = p.jeu.VmSolution;

        for (int appui = 0; appui < 2; ++appui) {
            p.jeu.BtViewSolution_Appui();
            QVERIFY(p.jeu.VgVoirSolution);
            QCOMPARE(p.textes(), u"1234342143122143"_s);
            QCOMPARE(p.grille(), debut);
            QVERIFY(p.jeu.VmSolution == gardee);
            // The frame describes the solved copy of the selected cell.
            QCOMPARE(p.jeu.FRMHelp.FrmCase, u"Informations sur la case 1"_s);
            QCOMPARE(p.jeu.FRMHelp.TxtRep, u"1"_s);
            QCOMPARE(p.boite(1).fond, Couleur::Noir);

            p.jeu.BtViewSolution_Relache();
            QVERIFY(!p.jeu.VgVoirSolution);
            QCOMPARE(p.textes(), debut);
            QCOMPARE(p.boite(1).fond, Couleur::Noir);
        }
        QVERIFY(p.dialogues.vus.isEmpty());
        QCOMPARE(p.jeu.VgMode, Mode::Jeu);
    }

    // A grid that deduction alone does not finish: each press solves a copy
    // of the board as it stands and shows how far deduction got.
    void solutionNonGardee()
    {
        Partie p(u"123456789"_s);
        p.debuter({u"........8"_s,
                   u"..3...4.."_s,
                   u".9..2..6."_s,
                   u"....79..."_s,
                   u"....612.."_s,
                   u".6.5.2.7."_s,
                   u"..8...5.."_s,
                   u".1.....2."_s,
                   u"4.5.....3"_s});
        QVERIFY(!p.jeu.VmResolu);
        const QString debut = p.grille();

        p.jeu.BtViewSolution_Appui();
        const QString vue = p.textes();
        QVERIFY(vue != debut);
        QVERIFY(vue.contains(u'.'));
        for (qsizetype i = 0; i < debut.size(); ++i)
            if (debut.at(i) != u'.')
                QCOMPARE(vue.at(i), debut.at(i));
        QCOMPARE(p.grille(), debut);
        QVERIFY(!p.jeu.VmResolu);

        p.jeu.BtViewSolution_Relache();
        QCOMPARE(p.textes(), debut);
        QVERIFY(p.dialogues.vus.isEmpty());
    }
    // A new board forgets the box that the assistant highlighted on the
    // former one: selecting a cell of the new board highlights that cell
    // and leaves every other box as the repaint drew it.
    void nouveauPlateauSansSurlignage_data()
    {
        QTest::addColumn<QString>("facon");
        QTest::newRow("grille vierge de même taille") << u"vierge9"_s;
        QTest::newRow("grille vierge plus petite") << u"vierge4"_s;
        QTest::newRow("chargement") << u"chargement"_s;
        QTest::newRow("collage") << u"collage"_s;
        QTest::newRow("nouvelle partie") << u"nouvelle"_s;
    }
    void nouveauPlateauSansSurlignage()
    {
        QFETCH(QString, facon);
        Partie p(u"123456789"_s);
        p.debuter({u"53..7...."_s, u"6..195..."_s, u".98....6."_s, u"8...6...3"_s, u"4..8.3..1"_s,
                   u"7...2...6"_s, u".6....28."_s, u"...419..5"_s, u"....8..79"_s});
        p.jeu.MnuAssist_Click();
        p.jeu.TxtCase_GotFocus(3);
        QCOMPARE(p.jeu.FRMHelp.VmCaseInfo, 3);
        QCOMPARE(p.boite(3).fond, Couleur::Noir);

        QTemporaryDir dossier;
        if (facon == u"vierge9"_s) {
            QString s = u"123456789"_s;
            p.jeu.JeuVierge(s);
        } else if (facon == u"vierge4"_s) {
            QString s = u"1234"_s;
            p.jeu.JeuVierge(s);
        } else if (facon == u"chargement"_s) {
            const QString chemin = dossier.filePath(u"grille.sud"_s);
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("1234\r\n10 0 040 0 010 0 010 0 040 0 010\r\n");
            f.write(QByteArray(1, '\0'));
            f.close();
            p.jeu.JeuLoad(chemin);
            QCOMPARE(p.jeu.VmFichier, chemin);
        } else if (facon == u"collage"_s) {
            p.jeu.JeuColler(lireGrilleCollee(u"1..4..1..1..4..1"_s));
        } else {
            p.dialogues.choixNouvellePartie = [](ChoixNouvellePartie &choix) {
                choix.taille = 0;   // 4×4
                choix.niveau = 0;
                return true;
            };
            p.jeu.graines = std::mt19937_64(7);
            p.jeu.JeuNouvellePartie();
            QCOMPARE(p.jeu.VgMode, Mode::Jeu);
        }
        QVERIFY2(p.dialogues.messages().isEmpty(), qPrintable(p.dialogues.messages().join(u" | "_s)));
        QCOMPARE(p.jeu.FRMHelp.VmCaseInfo, 0);
        p.jeu.Affiche();
        const std::vector<CaseAffichage> avant = p.jeu.TxtCase;

        // An empty cell of the new board, other than the one highlighted before.
        qint16 choisie = 0;
        for (qint16 i = 1; i <= p.jeu.nbCases() && !choisie; ++i)
            if (i != 3 && p.cell(i).ValeurSaisie().isEmpty())
                choisie = i;
        QVERIFY(choisie > 0);
        p.jeu.TxtCase_GotFocus(choisie);
        QCOMPARE(p.jeu.FRMHelp.VmCaseInfo, choisie);
        for (qint16 i = 1; i <= p.jeu.nbCases(); ++i) {
            const CaseAffichage &b = p.boite(i);
            const CaseAffichage &a = avant[static_cast<std::size_t>(i)];
            if (i == choisie) {
                QCOMPARE(b.fond, a.couleurTexte);
                QCOMPARE(b.couleurTexte, a.fond);
            } else {
                QVERIFY2(b.fond == a.fond && b.couleurTexte == a.couleurTexte, qPrintable(QString::number(i)));
            }
        }
    }

    // The view of the solution during grid entry leaves the grid in entry:
    // the next value typed is a given, the grid can be started, and a view
    // after the givens changed shows the solution of the grid as it stands.
    void vueEnSaisie()
    {
        Partie p(u"1234"_s);
        const QString grille = u"..3..4....1..1.."_s;
        for (qint16 i = 1; i <= 16; ++i)
            if (grille.at(i - 1) != u'.')
                p.jeu.TxtCase_Change(i, QString(grille.at(i - 1)));
        QCOMPARE(p.jeu.VgMode, Mode::Saisie);
        p.jeu.MnuAssist_Click();

        p.jeu.BtViewSolution_Appui();
        QCOMPARE(p.textes(), u"1234342143122143"_s);
        QCOMPARE(p.jeu.VgMode, Mode::Saisie);
        // Shown in the mode of grid entry: the givens stay editable.
        QVERIFY(!p.boite(3).lectureSeule);
        p.jeu.BtViewSolution_Relache();
        QCOMPARE(p.jeu.VgMode, Mode::Saisie);
        QCOMPARE(p.textes(), grille);

        // One given less: deduction no longer finishes the grid, and the view
        // says so instead of showing the former solution.
        p.jeu.TxtCase_Change(3, QString());
        p.jeu.BtViewSolution_Appui();
        QVERIFY2(p.textes().contains(u'.'), qPrintable(p.textes()));
        p.jeu.BtViewSolution_Relache();

        // The next value typed is a given, and the grid can be started.
        p.jeu.TxtCase_Change(3, u"3"_s);
        QCOMPARE(p.cell(3).Etat, EtatCase::Donnee);
        QVERIFY(p.jeu.menus.MnuStart);
        p.jeu.MnuStart_Click();
        QCOMPARE(p.jeu.VgMode, Mode::Jeu);
        QVERIFY(p.jeu.VmResolu);
        QVERIFY(p.dialogues.vus.isEmpty());
    }

    // A view after a game won that deduction alone does not solve (its
    // solution is not kept: the view solves again) leaves it won.
    void vueApresLaVictoire()
    {
        Partie p(u"123456789"_s);
        const QStringList grille{u"........8"_s, u"..3...4.."_s, u".9..2..6."_s, u"....79..."_s, u"....612.."_s,
                                 u".6.5.2.7."_s, u"..8...5.."_s, u".1.....2."_s, u"4.5.....3"_s};
        p.debuter(grille);
        QVERIFY(!p.jeu.VmResolu);
        std::vector<int> cases;
        for (QChar c : grille.join(QString()))
            cases.push_back(c == u'.' ? -1 : c.digitValue() - 1);
        std::vector<int> solution;
        QCOMPARE(CompteurSolutions(9).compter(cases, 2, &solution), 1);
        for (qint16 i = 1; i <= 81; ++i)
            if (p.cell(i).ValeurSaisie().isEmpty())
                p.jeu.TxtCase_Change(i, QString::number(solution[static_cast<std::size_t>(i - 1)] + 1));
        QCOMPARE(p.jeu.VgMode, Mode::Gagne);
        p.jeu.MnuAssist_Click();
        p.jeu.BtViewSolution_Appui();
        p.jeu.BtViewSolution_Relache();
        QCOMPARE(p.jeu.VgMode, Mode::Gagne);
        p.jeu.SetMenus();
        QVERIFY(!p.jeu.menus.MnuSolver);
    }
};

QTEST_GUILESS_MAIN(TestAssistantJeu)
#include "tst_assistant_jeu.moc"
