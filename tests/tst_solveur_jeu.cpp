// The solver as the main window drives it: the menu commands, the silent
// solve at the start of play, the busy cursor and the repaint.
#include "tst_jeu_fixture.h"
#include "tst_solveur_outils.h"
#include "engine/Resolution.h"

#include <QTest>
#include <thread>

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

// Runs the solve of a menu command on a thread of its own, as the window
// does, and acts in the game meanwhile as the user could: records the
// menus, types into an empty cell, then stops the solve or quits.
struct HoteFil : HoteEnregistre
{
    enum class Geste { Rien, Arreter, Quitter };
    Geste geste = Geste::Rien;
    std::optional<EtatMenus> menusPendant;
    QString valeursPendant;
    bool suiviPendant = false;

    void executer(const std::function<void()> &tache) override
    {
        menusPendant = jeu->menus;
        suiviPendant = jeu->resolutionEnCours() != nullptr;
        jeu->TxtCase_Change(2, u"5"_s);
        valeursPendant = jeu->VmGrille[2]->ValeurSaisie();
        if (geste == Geste::Arreter)
            jeu->ArreterResolution();
        else if (geste == Geste::Quitter)
            jeu->MnuQuit_Click();
        std::thread fil(tache);
        fil.join();
    }
};

QString etats(const Jeu &jeu)
{
    QString t;
    for (std::size_t i = 1; i < jeu.VmGrille.size(); ++i)
        t += QString::number(static_cast<int>(jeu.VmGrille[i]->Etat));
    return t;
}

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

    // While the solve runs on its copy, the board takes no entry and the
    // commands that would change it are disabled; once it ends, the board
    // takes its result, or stays as it was when it was stopped, or the
    // program ends when "&Quitter" was confirmed meanwhile.
    void resolutionSurUnFil_data()
    {
        QTest::addColumn<int>("geste");
        QTest::addColumn<QString>("message");
        QTest::newRow("résolue") << int(HoteFil::Geste::Rien) << u"Résolu avec "_s;
        QTest::newRow("arrêtée") << int(HoteFil::Geste::Arreter) << u"Résolution interrompue"_s;
        QTest::newRow("quitter") << int(HoteFil::Geste::Quitter) << QString();
    }
    void resolutionSurUnFil()
    {
        QFETCH(int, geste);
        QFETCH(QString, message);
        Partie p;
        HoteFil hote;
        hote.jeu = &p.jeu;
        hote.geste = static_cast<HoteFil::Geste>(geste);
        p.jeu.setHote(&hote);
        p.grille(u"123456789"_s);
        p.taper(difficile);
        p.jeu.MnuStart_Click();
        p.dialogues.vider();
        const QString valeurs = p.valeurs();
        const QString etatsAvant = etats(p.jeu);
        p.dialogues.reponses.enqueue(true);   // solve
        p.dialogues.reponses.enqueue(true);   // quit, when asked
        // Quit without saving, when asked whether to save first.
        p.dialogues.reponsesAnnulables.enqueue(Dialogues::Reponse::Non);
        p.jeu.MnuSolveur2_Click();

        QVERIFY(hote.suiviPendant);
        QVERIFY(hote.menusPendant);
        for (bool EtatMenus::*commande : {&EtatMenus::MnuInit, &EtatMenus::MnuLoad, &EtatMenus::MnuStart,
                                          &EtatMenus::MnuSolver, &EtatMenus::MnuSolveur2, &EtatMenus::MnuRestart,
                                          &EtatMenus::MnuReinit})
            QVERIFY(!(*hote.menusPendant.*commande));
        QVERIFY(hote.menusPendant->MnuSave);
        QCOMPARE(hote.valeursPendant, QString());
        QVERIFY(!p.jeu.resolutionEnCours());

        const QStringList messages = p.dialogues.messages();
        if (message.isEmpty()) {
            QVERIFY(hote.termine);
            QCOMPARE(messages, QStringList());
            return;
        }
        QVERIFY(!hote.termine);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(message), qPrintable(messages.first()));
        QVERIFY(p.jeu.menus.MnuLoad);
        if (hote.geste == HoteFil::Geste::Arreter) {
            QCOMPARE(p.valeurs(), valeurs);
            QCOMPARE(etats(p.jeu), etatsAvant);
            QVERIFY(!p.jeu.VmResolu);
        } else {
            QCOMPARE(outils::pasUneSolution(u"123456789"_s, difficile.join(QString()), p.valeurs()), QString());
            QVERIFY(p.jeu.VmResolu);
            for (std::size_t i = 1; i < p.jeu.VmGrille.size(); ++i)
                QCOMPARE(p.jeu.VmGrille[i]->jeu(), &p.jeu);
        }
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
