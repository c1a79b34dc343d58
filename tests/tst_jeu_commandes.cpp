// The main window's model: start-up, the menu commands and their questions,
// the menus' enabled state, the status line and the stopwatch.
#include "tst_jeu_fixture.h"
#include "files/ModeleParties.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using Genre = DialoguesEnregistres::Genre;

namespace {
// These texts are compared character for character with the question shown, so any change of
// wording in the game must be made here too. Several commands share one: leaving, closing the
// window and choosing a stored game all expect the text of quitter.
const QString abandonner = u"Etes-vous certain de vouloir abandonner la grille en cours ?"_s;
const QString quitter = u"Etes-vous certain de vouloir quitter le jeu ?"_s;
const QString certaines = u"Etes-vous certain de vouloir revenir aux seules cases certaines ?"_s;
const QString recommencer = u"Etes-vous certain de vouloir recommencer ?"_s;
const QString resoudre = u"La résolution entrainera la fin de la partie. Souhaitez-vous poursuivre ?"_s;

// The managed commands in this order: Start, Solver, Solveur2, Restart,
// Reinit, Save, Scores, Assist, Partie.
QString menus(const EtatMenus &m)
{
    // One digit per flag, so a failed comparison shows at once which command differs. For example
    // "100001010" means that Start, Save and Assist are enabled and the six others are not.
    QString t;
    for (bool b : {m.MnuStart, m.MnuSolver, m.MnuSolveur2, m.MnuRestart, m.MnuReinit, m.MnuSave, m.MnuScores,
                   m.MnuAssist, m.MnuPartie})
        t += b ? u'1' : u'0';
    return t;
}
}

// Each test drives the model held by p directly: it queues the answers to the coming questions,
// calls a menu handler, then reads the board, the labels, the recorded dialogues and the calls
// made to the host. No window is needed. Time is a clock moved by hand, and a tick is a direct
// call of Tmr_Timer.
class TestJeuCommandes : public QObject
{
    Q_OBJECT
    std::unique_ptr<Partie> p;

    // A 9x9 game of givens only, started and timed.
    void partieChronometree()
    {
        // The symbols fix the size of the board, so they come before the puzzle, and the puzzle
        // before the start. The dialogues and host calls recorded on the way are cleared last, so
        // that a test counts only what its own command causes.
        p->grille(u"123456789"_s);
        p->charger(puzzle9);
        p->jeu.MnuStart_Click();
        p->dialogues.vider();
        p->hote.appels.clear();
    }

    // Saves the game into a file of its own, its game in progress named:
    // nothing is left that is not in the file.
    QTemporaryDir dossier;
    void enregistrer()
    {
        p->jeu.VmFichier = dossier.filePath(u"partie.sud"_s);
        // Plays the user in the list of stored games: gives the name "essai" and validates.
        p->dialogues.choixParties = [](ModeleParties &m) {
            m.LstSave_Change(u"essai"_s);
            m.Valide();
        };
        QVERIFY(p->jeu.JeuSave(p->jeu.VmGrille));
        QVERIFY(!p->jeu.modificationsNonEnregistrees());
        // The dialogues of the save are dropped, so callers can count from zero.
        p->dialogues.vider();
    }

    // Everything a command could change.
    QString etat() const
    {
        // A snapshot to compare before and after a command. Stored games and scores enter by their
        // number only, so a change inside one of them would not show here.
        const Jeu &j = p->jeu;
        QString etats;
        // Cells are numbered from 1, row by row; slot 0 is not a cell and is skipped.
        for (std::size_t i = 1; i < j.VmGrille.size(); ++i)
            etats += QString::number(static_cast<int>(j.VmGrille[i]->Etat));
        return QStringList{QString::number(static_cast<int>(j.VgMode)), p->valeurs(), etats, QString::number(j.VmN),
                           j.TmrEnabled ? u"tmr"_s : u"-"_s, j.LblChrono.texte,
                           j.LblChrono.visible ? u"vu"_s : u"-"_s, j.LblInfos.texte, j.VmFichier,
                           QString::number(j.VgParties.size()), QString::number(j.VgScores.size()),
                           QString::number(j.VmPartie), menus(j.menus), j.FRMHelp.visible ? u"aide"_s : u"-"_s}
            .join(u'|');
    }

private Q_SLOTS:
    // "&Débuter" checks the typed grid: with no solution it says so and
    // play does not start; with several it asks, No by default; with one it
    // starts with no word.
    void debuterVerifie_data()
    {
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QList<bool>>("reponses");
        QTest::addColumn<QString>("vu");
        QTest::addColumn<bool>("demarre");
        // Column 1 still needs 1 and 3, and row 3 already shows 1, so row 3 begins with 3 and row
        // 4 with 1. Going on this way, every cell is forced: 2314, 4123, 3241, 1432.
        const QStringList unique{u"2..."_s, u"4..."_s, u"...1"_s, u"...2"_s};
        // Neither 3 nor 4 is given, so exchanging them throughout any solution gives another one:
        // there can never be exactly one.
        const QStringList plusieurs{u"2..."_s, u"...."_s, u"..1."_s, u"...2"_s};
        // Each value possible where it is typed, but the first row's last
        // cell can hold only the 9 that its column already shows.
        QStringList aucune{u"12345678."_s, u"........9"_s};
        for (int k = 0; k < 7; ++k)
            aucune << u"........."_s;
        QTest::newRow("une solution") << unique << QList<bool>{} << QString() << true;
        // The Yes queued here must have no effect: the player is told, not asked.
        QTest::newRow("aucune") << aucune << QList<bool>{true} << u"Cette grille n'a pas de solution."_s << false;
        const QString question = u"Cette grille a plusieurs solutions. Débuter quand même ?"_s;
        // No answer is queued, which stands for the default, No. The next row differs only by its
        // Yes.
        QTest::newRow("plusieurs, non par défaut") << plusieurs << QList<bool>{} << question << false;
        QTest::newRow("plusieurs, oui") << plusieurs << QList<bool>{true} << question << true;
    }
    void debuterVerifie()
    {
        QFETCH(QStringList, lignes);
        QFETCH(QList<bool>, reponses);
        QFETCH(QString, vu);
        QFETCH(bool, demarre);
        p->grille(lignes.size() == 4 ? u"1234"_s : u"123456789"_s);
        p->taper(lignes);
        // Every typed given must have been accepted, otherwise the start would check another grid
        // than the one in the row.
        QCOMPARE(p->valeurs(), lignes.join(QString()));
        // Cleared after the typing, so that the counts below concern the start alone.
        p->dialogues.vider();
        for (const bool r : reponses)
            p->dialogues.reponses.enqueue(r);
        p->jeu.MnuStart_Click();
        QCOMPARE(p->jeu.VgMode, demarre ? Mode::Jeu : Mode::Saisie);
        // Start stays enabled exactly when the game remains in grid entry.
        QCOMPARE(p->jeu.menus.MnuStart, !demarre);
        if (vu.isEmpty())
            QCOMPARE(p->dialogues.vus.size(), 0);
        else {
            QCOMPARE(p->dialogues.vus.size(), 1);
            QCOMPARE(p->dialogues.vus.at(0).texte, vu);
            // The final question mark tells which kind of dialogue is expected: the text about no
            // solution ends with a full stop and must be a plain message.
            QCOMPARE(p->dialogues.vus.at(0).genre, vu.endsWith(u'?') ? DialoguesEnregistres::Genre::Question
                                                                      : DialoguesEnregistres::Genre::Message);
        }
        // Whether play starts or not, the search for solutions must leave no trial value on the
        // board.
        QCOMPARE(p->valeurs(), lignes.join(QString()));
    }

    // Qt Test calls this before every test function and every data row, so no board, queued answer
    // or clock setting passes from one to the next. Only the temporary folder lasts for the whole
    // run.
    void init() { p = std::make_unique<Partie>(); }

    void demarrage()
    {
        // A game left in the list before loading, to prove that start-up empties it.
        p->jeu.VgParties.append({u"soir"_s, QString()});
        p->jeu.Form_Load(QString());
        QCOMPARE(p->jeu.VgMode, Mode::SansGrille);
        // An empty list has size 1: entry 0 is a placeholder and stored games count from 1, which
        // is why the last digit of the menus is still 0 below.
        QCOMPARE(p->jeu.VgParties.size(), 1);
        QCOMPARE(p->jeu.VgScores.size(), 1);
        QCOMPARE(menus(p->jeu.menus), u"000000000"_s);
        // The whole list is compared, so both the order of the calls and the lack of any other
        // call are checked.
        QCOMPARE(p->hote.appels, (QStringList{u"AlwaysOnTop Principale true"_s, u"laisserPeindre"_s}));
        QCOMPARE(p->jeu.LblInfos.texte, QString());
        QVERIFY(!p->jeu.LblChrono.visible);
        QCOMPARE(p->dialogues.vus.size(), 0);

        p->jeu.MnuQuit_Click();   // no board yet: no question
        QVERIFY(p->hote.termine);
        QCOMPARE(p->dialogues.vus.size(), 0);
    }

    void setMenus_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("parties");
        QTest::addColumn<bool>("assistant");
        QTest::addColumn<QString>("attendu");

        // Three rules show in these rows. The last digit follows the presence of stored games,
        // whatever the mode. The eighth, the assistant, needs a board and a closed assistant. The
        // others depend on the mode alone: winning, for instance, turns off the two solvers, from
        // "011111110" to "000111110".
        QTest::newRow("sans grille") << Mode::SansGrille << 0 << false << u"000000000"_s;
        QTest::newRow("sans grille, parties") << Mode::SansGrille << 2 << false << u"000000001"_s;
        QTest::newRow("saisie") << Mode::Saisie << 0 << false << u"100001010"_s;
        QTest::newRow("saisie, parties, assistant") << Mode::Saisie << 1 << true << u"100001001"_s;
        QTest::newRow("jeu") << Mode::Jeu << 0 << false << u"011111110"_s;
        QTest::newRow("jeu, assistant") << Mode::Jeu << 0 << true << u"011111100"_s;
        QTest::newRow("jeu, parties") << Mode::Jeu << 1 << false << u"011111111"_s;
        QTest::newRow("gagné") << Mode::Gagne << 0 << false << u"000111110"_s;
        QTest::newRow("gagné, parties") << Mode::Gagne << 3 << false << u"000111111"_s;
    }
    void setMenus()
    {
        QFETCH(Mode, mode);
        QFETCH(int, parties);
        QFETCH(bool, assistant);
        p->jeu.VgMode = mode;
        for (int i = 0; i < parties; ++i)
            p->jeu.VgParties.append({u"partie"_s, QString()});
        p->jeu.FRMHelp.visible = assistant;
        p->jeu.SetMenus();
        // QTEST reads the "attendu" column itself, hence no QFETCH for it.
        QTEST(menus(p->jeu.menus), "attendu");
    }

    // The list the window builds its menus from: it begins with a menu, every
    // command has a unique name and a handler, and every flag that SetMenus
    // keeps enables one of its commands.
    void listeDesMenus()
    {
        const auto entrees = entreesMenus();
        QVERIFY(!entrees.empty());
        QCOMPARE(entrees.front().genre, EntreeMenu::Genre::Menu);
        QStringList noms;
        // Used as a checklist: it relies on the flags being true by default, and each command
        // clears the one it names.
        EtatMenus nommes;
        for (const EntreeMenu &e : entrees) {
            if (e.genre == EntreeMenu::Genre::Separateur)
                continue;
            QVERIFY(!e.nom.isEmpty());
            QVERIFY(!e.texte.isEmpty());
            QVERIFY2(!noms.contains(e.nom.toString()), qPrintable(e.nom.toString()));
            noms << e.nom.toString();
            // Holds both ways: a command must have a handler, and a menu must not have one.
            QCOMPARE(e.genre == EntreeMenu::Genre::Commande, e.clic != nullptr);
            if (e.actif) {
                // Fails when two entries name the same flag, since the first has already cleared
                // it.
                QVERIFY(nommes.*e.actif);
                nommes.*e.actif = false;
            }
        }
        // A flag that no command names would still show as 1. Only the nine flags read by menus()
        // are covered.
        QCOMPARE(menus(nommes), u"000000000"_s);
    }

    // Every confirmation answered No changes nothing.  The game is in its
    // file: the commands that put the board away ask their own question.
    void confirmationNon_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QString>("question");
        QTest::newRow("Grille vierge") << u"MnuInit"_s << abandonner;
        QTest::newRow("Charger") << u"MnuLoad"_s << abandonner;
        QTest::newRow("Quitter") << u"MnuQuit"_s << quitter;
        QTest::newRow("fermer la fenêtre") << u"QueryUnload"_s << quitter;
        QTest::newRow("Partie en cours") << u"MnuPartie"_s << quitter;
        QTest::newRow("Recommencer") << u"MnuRestart"_s << recommencer;
        QTest::newRow("Valide uniquement") << u"MnuReinit"_s << certaines;
        QTest::newRow("Résoudre") << u"MnuSolver"_s << resoudre;
        QTest::newRow("Résoudre et supposer") << u"MnuSolveur2"_s << resoudre;
    }
    void confirmationNon()
    {
        QFETCH(QString, commande);
        QFETCH(QString, question);
        partieChronometree();
        // An entry beside the givens, so that restarting, keeping the proven cells or solving
        // would really alter the board.
        p->jeu.TxtCase_Change(3, u"4"_s);
        p->jeu.VgParties.append({u"soir"_s, QString()});
        // Must come after the entry and the added game: with anything unsaved, the commands that
        // put the board away would not ask the plain question expected here.
        enregistrer();
        // The menus are brought up to date before the snapshot, so that a mere refresh by the
        // command cannot pass for a change.
        p->jeu.SetMenus();
        p->dialogues.vider();
        const QString avant = etat();

        // The data rows carry names, turned here into member functions. Each name used in a row
        // needs an entry: value() returns a null pointer for an unknown one, and it is called
        // without a test.
        const QHash<QString, void (Jeu::*)()> commandes{
            {u"MnuInit"_s, &Jeu::MnuInit_Click},        {u"MnuLoad"_s, &Jeu::MnuLoad_Click},
            {u"MnuQuit"_s, &Jeu::MnuQuit_Click},        {u"QueryUnload"_s, &Jeu::Form_QueryUnload},
            {u"MnuPartie"_s, &Jeu::MnuPartie_Click},    {u"MnuRestart"_s, &Jeu::MnuRestart_Click},
            {u"MnuReinit"_s, &Jeu::MnuReinit_Click},    {u"MnuSolver"_s, &Jeu::MnuSolver_Click},
            {u"MnuSolveur2"_s, &Jeu::MnuSolveur2_Click},
        };
        p->dialogues.reponses.enqueue(false);
        (p->jeu.*commandes.value(commande))();

        // Exactly one dialogue: after No, the command must stop without going on to its next
        // prompt.
        QCOMPARE(p->dialogues.vus.size(), 1);
        QCOMPARE(p->dialogues.vus.first().genre, Genre::Question);
        QCOMPARE(p->dialogues.vus.first().texte, question);
        QCOMPARE(p->dialogues.vus.first().titre, u"Sudoku"_s);
        QCOMPARE(etat(), avant);
        QVERIFY(!p->hote.termine);
    }

    void quitterOui()
    {
        partieChronometree();
        // With the game in its file, the single Yes below is enough to leave.
        enregistrer();
        p->dialogues.reponses.enqueue(true);
        p->jeu.Form_QueryUnload();
        QCOMPARE(p->dialogues.vus.size(), 1);
        QVERIFY(p->hote.termine);
    }

    // "&Grille vierge" answered Yes, then the prompt cancelled: the board
    // stays and the menus are refreshed; a game with entries is no longer
    // timed.
    void grilleViergeAnnulee()
    {
        partieChronometree();
        // Load writes the value and its state straight into the cell, without going through the
        // typing of a value. The stopwatch started before it and is still running at this point.
        p->cellule(3).Load(u"4"_s, EtatCase::NonProuvee);
        enregistrer();
        const QString valeurs = p->valeurs();
        p->dialogues.reponses.enqueue(true);
        p->jeu.MnuInit_Click();
        // First the confirmation, then the prompt for the symbols; no text is queued for it, which
        // counts as cancelling.
        QCOMPARE(p->dialogues.vus.size(), 2);
        QCOMPARE(p->dialogues.vus.at(1).genre, Genre::Saisie);
        QCOMPARE(p->valeurs(), valeurs);
        QCOMPARE(p->jeu.VgMode, Mode::Jeu);
        // The game stored in its file: "&Partie en cours" too.
        QCOMPARE(menus(p->jeu.menus), u"011111111"_s);
        QVERIFY(!p->jeu.TmrEnabled);
        QVERIFY(!p->jeu.LblChrono.visible);
    }

    // From start-up: no question, a 4x4 board in grid entry, stopwatch hidden.
    void grilleViergeAuDemarrage()
    {
        p->jeu.Form_Load(QString());
        // Four symbols make a 4x4 board, hence the VmN of 4 below.
        p->dialogues.saisies.enqueue(u"1234"_s);
        p->jeu.MnuInit_Click();
        QCOMPARE(p->dialogues.compte(Genre::Question), 0);
        QCOMPARE(p->jeu.VgMode, Mode::Saisie);
        QCOMPARE(p->jeu.VmN, qint16(4));
        QCOMPARE(menus(p->jeu.menus), u"100001010"_s);
        QCOMPARE(p->jeu.LblInfos.texte, u"(Nouvelle grille)"_s);
        QVERIFY(!p->jeu.LblChrono.visible);
        QVERIFY(!p->jeu.TmrEnabled);
    }

    void aPropos()
    {
        p->jeu.MnuAbout_Click();
        QCOMPARE(p->hote.appels, (QStringList{u"AlwaysOnTop Principale false"_s, u"AlwaysOnTop Principale true"_s}));
        QCOMPARE(p->dialogues.compte(Genre::APropos), 1);
    }

    void assistant()
    {
        partieChronometree();
        p->jeu.MnuAssist_Click();
        QVERIFY(p->jeu.FRMHelp.visible);
        QCOMPARE(p->hote.appels, QStringList{u"AlwaysOnTop Assistant true"_s});
        QVERIFY(!p->jeu.menus.MnuAssist);
        p->jeu.FRMHelp.visible = false;   // closed by the user
        // Changing visible does not touch the menus by itself: the flag follows only when SetMenus
        // runs.
        p->jeu.SetMenus();
        QVERIFY(p->jeu.menus.MnuAssist);
    }

    // A proven, an unproven and a wrong entry; "&Valide uniquement" keeps the
    // proven one only, "&Recommencer" keeps only the givens.
    void reinit()
    {
        p->grille(u"123456789"_s);
        p->taper(puzzle9);
        p->jeu.MnuStart_Click();
        const QString solution = solution9.join(QString());
        const QString givens = puzzle9.join(QString());

        // Returns the number of the first empty cell that meets the condition, or 0 when there is
        // none. As cells start at 1, 0 is free to mean failure and QVERIFY rejects it.
        auto chercher = [&](auto &&condition) {
            for (int i = 1; i <= 81; ++i)
                if (p->cellule(i).ValeurSaisie().isEmpty() && condition(p->cellule(i)))
                    return i;
            return 0;
        };
        const int prouvee = chercher([](const ClsPos &c) { return !c.SolutionSure.isNull(); });
        QVERIFY(prouvee);
        // Cells count from 1 and the characters of the solution from 0, hence the shift by one.
        p->jeu.TxtCase_Change(qint16(prouvee), QString(solution.at(prouvee - 1)));
        // Searched after the first entry, because each value placed changes what the other cells
        // may hold. The correct symbol is typed, yet its state must be unproven, since several
        // candidates remained.
        const int hypothetique = chercher([](const ClsPos &c) {
            return c.SolutionSure.isNull() && c.PossibleTexte().size() > 1;
        });
        QVERIFY(hypothetique);
        p->jeu.TxtCase_Change(qint16(hypothetique), QString(solution.at(hypothetique - 1)));
        // Fewer than nine candidates guarantees that at least one symbol is excluded, so exclu
        // cannot stay empty.
        const int erronee = chercher([](const ClsPos &c) { return c.PossibleTexte().size() < 9; });
        QVERIFY(erronee);
        QString exclu;   // a symbol that the cell's row, column or box already shows
        // Keeps the last excluded symbol: with candidates 1, 2 and 4, it ends on 9.
        for (QChar s : u"123456789"_s)
            if (!p->cellule(erronee).PossibleTexte().contains(s))
                exclu = s;
        p->jeu.TxtCase_Change(qint16(erronee), exclu);
        // The states are read once all three values are in place, so a later entry must not have
        // changed the state of an earlier one.
        QCOMPARE(p->cellule(prouvee).Etat, EtatCase::VideOuProuvee);
        QCOMPARE(p->cellule(hypothetique).Etat, EtatCase::NonProuvee);
        QCOMPARE(p->cellule(erronee).Etat, EtatCase::Fausse);
        p->jeu.VmPartie = 0;

        p->dialogues.reponses.enqueue(true);
        p->jeu.MnuReinit_Click();
        // The expected board is the givens plus the proven cell; the unproven and the wrong
        // entries must both be gone.
        QString attendu = givens;
        attendu[prouvee - 1] = solution.at(prouvee - 1);
        QCOMPARE(p->valeurs(), attendu);
        QCOMPARE(p->jeu.VgMode, Mode::Jeu);
        QVERIFY(!p->jeu.TmrEnabled);   // a proven entry remains: not timed
        QVERIFY(!p->jeu.LblChrono.visible);

        p->dialogues.reponses.enqueue(true);
        p->jeu.MnuRestart_Click();
        QCOMPARE(p->valeurs(), givens);
        QVERIFY(p->jeu.TmrEnabled);    // back to the givens: timed again
        QCOMPARE(p->jeu.LblInfos.texte, u"(Nouvelle grille)"_s);
    }

    // --- Status line ----------------------------------------------------------

    void setInfos_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("partie");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<QString>("erreur");

        // The status line is the file name without folder and extension, followed by the name of
        // the current game if VmPartie is not 0. Both kinds of path separator are accepted.
        QTest::newRow("pas de grille") << u""_s << Mode::SansGrille << 0 << u""_s << u""_s;
        QTest::newRow("nouvelle grille") << u""_s << Mode::Saisie << 0 << u"(Nouvelle grille)"_s << u""_s;
        QTest::newRow("fichier et partie") << u"C:\\Grilles\\Difficiles.sud"_s << Mode::Jeu << 2 << u"Difficiles - Samedi"_s
                                           << u""_s;
        QTest::newRow("chemin de ce système") << u"/home/moi/Grilles/Facile.sud"_s << Mode::Jeu << 0 << u"Facile"_s << u""_s;
        // "a.s" has three characters, fewer than the four of ".sud": the error is reported and the
        // label is left as it was.
        QTest::newRow("nom trop court") << u"/tmp/a.s"_s << Mode::Jeu << 0 << u"avant"_s
                                        << u"FRMSudoku.SetInfos : 5 - Argument ou appel de procédure incorrect"_s;
        // The list ends at index 2, so 5 is out of range. The label is not even given the file
        // name, which shows that it is written only once the whole text is ready.
        QTest::newRow("partie absente") << u"/tmp/a.sud"_s << Mode::Jeu << 5 << u"avant"_s
                                        << u"FRMSudoku.SetInfos : 9 - L'indice n'appartient pas à la sélection"_s;
    }
    void setInfos()
    {
        QFETCH(QString, fichier);
        QFETCH(Mode, mode);
        QFETCH(int, partie);
        QFETCH(QString, erreur);
        // Entry 0 is the placeholder, so game 2 is "Samedi".
        p->jeu.VgParties = {ClsPartie{}, {u"Vendredi"_s, QString()}, {u"Samedi"_s, QString()}};
        p->jeu.VmFichier = fichier;
        p->jeu.VgMode = mode;
        p->jeu.VmPartie = qint16(partie);
        // A known text put there first, so that a label left alone can be told from one that was
        // emptied.
        p->jeu.LblInfos.texte = u"avant"_s;
        p->jeu.SetInfos();
        QTEST(p->jeu.LblInfos.texte, "attendu");
        QCOMPARE(p->dialogues.messages(), erreur.isEmpty() ? QStringList() : QStringList{erreur});
    }

    // --- Stopwatch --------------------------------------------------------------

    void chrono()
    {
        partieChronometree();
        QVERIFY(p->jeu.TmrEnabled);
        QVERIFY(p->jeu.LblChrono.visible);
        QCOMPARE(p->jeu.VmDebut, p->horloge.maintenant());
        QCOMPARE(p->jeu.LblChrono.texte, QString());   // the first tick writes it

        // Each number is added to the time already elapsed: 1, 2, 60, 3661, then 86399 seconds,
        // the last of the day. One more makes 86400 and the display returns to zero; 3723 more is
        // 1 h, 2 min and 3 s.
        const QList<std::pair<qint64, QString>> tops{
            {1, u"00:00:01"_s},     {1, u"00:00:02"_s},    {58, u"00:01:00"_s},  {3601, u"01:01:01"_s},
            {82738, u"23:59:59"_s}, {1, u"00:00:00"_s},    {3723, u"01:02:03"_s},
        };
        for (const auto &[secondes, texte] : tops) {
            p->horloge.avancer(secondes);
            p->jeu.Tmr_Timer();
            QCOMPARE(p->jeu.LblChrono.texte, texte);
        }
        // Passing 24 hours restarts the display, not the stopwatch.
        QVERIFY(p->jeu.TmrEnabled);
    }

    // The assistant seen open stops the stopwatch for the rest of the game.
    void chronoAssistantVu()
    {
        partieChronometree();
        p->horloge.avancer(5);
        p->jeu.Tmr_Timer();
        p->jeu.MnuAssist_Click();
        p->horloge.avancer(1);
        // It is the tick that finds the assistant open and stops the timing, so one is needed
        // after opening it.
        p->jeu.Tmr_Timer();
        QCOMPARE(p->jeu.LblChrono.texte, u"Chrono non applicable (aide utilisée)"_s);
        QVERIFY(!p->jeu.TmrEnabled);
        p->jeu.FRMHelp.visible = false;
        p->horloge.avancer(1);
        // Called by hand although the timer is off: even a late tick, with the assistant closed
        // again, must not bring the time back.
        p->jeu.Tmr_Timer();
        QCOMPARE(p->jeu.LblChrono.texte, u"Chrono non applicable (aide utilisée)"_s);
        QVERIFY(!p->jeu.TmrEnabled);
    }

    void chronoAssistantOuvertAuDepart()
    {
        p->grille(u"123456789"_s);
        p->charger(puzzle9);
        // Opened before the start, the game is never timed and the label is hidden, whereas
        // opening it during play leaves the label visible with a reason.
        p->jeu.FRMHelp.visible = true;
        p->jeu.MnuStart_Click();
        QVERIFY(!p->jeu.TmrEnabled);
        QVERIFY(!p->jeu.LblChrono.visible);
    }

    // A game started with entries in it is not timed, even right after a
    // timed game.
    void chronoSaisiesPresentes()
    {
        partieChronometree();
        QVERIFY(p->jeu.TmrEnabled);
        p->cellule(3).Load(u"4"_s, EtatCase::VideOuProuvee);
        // Starts again on the same board, now with an entry: the timer left on by the first start
        // must be switched off, not merely left unstarted.
        p->jeu.JeuStart();
        QVERIFY(!p->jeu.TmrEnabled);
        QVERIFY(!p->jeu.LblChrono.visible);
    }

    void chronoResoudre_data()
    {
        QTest::addColumn<bool>("supposer");
        QTest::newRow("Résoudre") << false;
        QTest::newRow("Résoudre et supposer") << true;
    }
    void chronoResoudre()
    {
        QFETCH(bool, supposer);
        partieChronometree();
        p->dialogues.reponses.enqueue(true);
        supposer ? p->jeu.MnuSolveur2_Click() : p->jeu.MnuSolver_Click();
        QVERIFY(!p->jeu.TmrEnabled);
        QCOMPARE(p->jeu.LblChrono.texte, u"Chrono non applicable (solver utilisé)"_s);
        // The label stays visible, since it now tells why there is no time.
        QVERIFY(p->jeu.LblChrono.visible);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TestJeuCommandes)
#include "tst_jeu_commandes.moc"
