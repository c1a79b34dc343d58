// Saving, loading and picking the stored games of a game file, as the main
// window's commands drive them.
#include "files/FichierJeu.h"
#include "files/ModeleParties.h"
#include "tst_fichiers_outils.h"
#include "tst_jeu_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using Genre = DialoguesEnregistres::Genre;

// Runs the game's load, save and resume commands against real files in a temporary folder and
// checks the bytes written, the state in memory and the dialogs opened. File names and yes/no
// answers are queued beforehand, and the game list is played by a callback that acts on its model;
// with neither, a dialog counts as dismissed. A test therefore prepares its answers first, then
// calls the command, then reads what was recorded. In memory, entry 0 of the games and of the
// scores is a placeholder, while a parsed FichierJeu numbers its games from 0.
class TestFichiersJeu : public QObject
{
    Q_OBJECT
    std::unique_ptr<Partie> p;
    // Replaced in init() before each test and data row, so files from one case cannot be seen by
    // the next.
    std::unique_ptr<QTemporaryDir> dossier;

    QString chemin(const QString &nom) const { return dossier->filePath(nom); }

    // The worked example's puzzle on the board, its games and scores in
    // memory, as after entering the grid.
    void exempleEnMemoire()
    {
        // The games and scores set below must match the text of fichierExemple exactly, since
        // several tests compare the saved file with it byte for byte.
        p->grille(u"1234"_s);
        p->charger(grilleExemple);
        p->jeu.VgParties = {ClsPartie{}, {u"essai"_s, sansPoints(u"1021·04031·010·0·010·0·040·0·010"_s)},
                            {u"soir"_s, sansPoints(u"10·0·040·02310·0·01041·040·0·010"_s)}};
        // Times are in seconds: 323 is 5 × 60 + 23, written 00:05:23 in the file, and 461 is 7 ×
        // 60 + 41, written 00:07:41.
        p->jeu.VgScores = {TypScore{}, {u"Moi"_s, 323}, {u"Toi"_s, 461}};
    }

    // Picks line `ligne` of the list the dialog shows (-1: none) and
    // confirms; records the mode and the window requests seen meanwhile.
    Mode modeVu = Mode::SansGrille;   // SansGrille: the dialog was not shown
    // A copy taken while the list is open; by the end of the command the window has been put back
    // on top and the last call is a different one.
    QStringList appelsVus;
    // Only installs the callback, so it has to come before the command that opens the list. The
    // same number means different games in the two lists: 1 is game 1 when loading but game 2 when
    // naming, where there is no blank grid row.
    void choisir(int ligne)
    {
        p->dialogues.choixParties = [this, ligne](ModeleParties &m) {
            // Read inside the callback because the command restores the previous mode once the
            // list has closed.
            modeVu = p->jeu.VgMode;
            appelsVus = p->hote.appels;
            if (m.LstLoadVisible)
                m.LstLoad_Click(ligne);
            else
                m.LstSave_Click(ligne);
            m.Valide();
        };
    }
    // Typing selects no row, so confirming adds a new game under this name, even if a stored game
    // already has it.
    void nommer(const QString &nom)
    {
        p->dialogues.choixParties = [this, nom](ModeleParties &m) {
            modeVu = p->jeu.VgMode;
            appelsVus = p->hote.appels;
            m.LstSave_Change(nom);
            m.Valide();
        };
    }

private Q_SLOTS:
    void init()
    {
        p = std::make_unique<Partie>();
        dossier = std::make_unique<QTemporaryDir>();
        QVERIFY(dossier->isValid());
        // Reset so that a mode left by an earlier case cannot pass for a list shown in this one.
        modeVu = Mode::SansGrille;
        appelsVus.clear();
    }

    void exempleSauve()
    {
        exempleEnMemoire();
        // The path has no extension: the save adds ".sud" and keeps the completed path in
        // VmFichier.
        p->jeu.VmFichier = chemin(u"exemple"_s);
        p->dialogues.vider();
        p->jeu.MnuSave_Click();
        QCOMPARE(p->jeu.VmFichier, chemin(u"exemple.sud"_s));
        QCOMPARE(contenu(chemin(u"exemple.sud"_s)), octetsFichier(fichierExemple));
        // No game in progress: neither the file dialog nor the game list.
        QVERIFY(p->dialogues.vus.isEmpty());
        QCOMPARE(p->jeu.LblInfos.texte, u"exemple"_s);
    }

    void exempleCharge()
    {
        QVERIFY(ecrireFichier(chemin(u"exemple.sud"_s), octetsFichier(fichierExemple)));
        // Row 2 is the second stored game, "soir", since row 0 is the blank grid.
        choisir(2);
        p->dialogues.fichiers.enqueue(chemin(u"exemple.sud"_s));
        p->jeu.MnuLoad_Click();

        // The file dialog is the first one recorded; the game list comes after it.
        const auto &vu = p->dialogues.vus.first();
        QCOMPARE(vu.genre, Genre::Fichier);
        QCOMPARE(vu.titre, u"Chargement du jeu"_s);
        QCOMPARE(vu.texte, u"Sudoku Files (*.sud)"_s);
        QCOMPARE(vu.defaut, QDir::currentPath());

        // The list came before the board, with the main window off the top.
        QCOMPARE(modeVu, Mode::ChoisirPartie);
        QCOMPARE(appelsVus.last(), u"AlwaysOnTop Principale false"_s);
        QVERIFY(p->hote.appels.contains(u"AlwaysOnTop Principale true"_s));
        QCOMPARE(p->jeu.VmN, qint16(4));
        QCOMPARE(p->jeu.VmPartie, qint16(2));
        // The sixteen cells row by row, with a dot for an empty one. A stored grid has two
        // characters per cell, the symbol and its state: the sixth pair of "soir" is "23", hence a
        // 2 in cell 6 with the state Fausse checked below.
        QCOMPARE(p->valeurs(), u"1..4.21..14.4..1"_s);
        QCOMPARE(p->cellule(6).Etat, EtatCase::Fausse);
        QCOMPARE(p->cellule(1).Etat, EtatCase::Donnee);
        QCOMPARE(p->jeu.VgMode, Mode::Jeu);
        // Two stored games plus the placeholder at index 0; the scores are counted the same way.
        QCOMPARE(p->jeu.VgParties.size(), 3);
        QCOMPARE(p->jeu.VgParties[1].Nom, u"essai"_s);
        QCOMPARE(p->jeu.VgScores.size(), 3);
        QCOMPARE(p->jeu.VgScores[2].Joueur, u"Toi"_s);
        QCOMPARE(p->jeu.VgScores[2].Temps, 461);
        QCOMPARE(p->jeu.VmFichier, chemin(u"exemple.sud"_s));
        QCOMPARE(p->jeu.LblInfos.texte, u"exemple - soir"_s);
        QVERIFY(p->jeu.menus.MnuPartie);
        // A game resumed with entries is not timed.
        QVERIFY(!p->jeu.TmrEnabled);
    }

    // Whatever the player does in the list short of picking a game, the
    // initial grid comes on the board.
    void chargeGrilleInitiale_data()
    {
        QTest::addColumn<int>("ligne");       // -2: the dialog closed without a choice
        QTest::addColumn<int>("partie");
        QTest::newRow("(Grille vierge)") << 0 << 0;
        // OK without a row hands back -1, whereas closing the dialog leaves 0. Both lead to the
        // initial grid, but VmPartie tells them apart.
        QTest::newRow("OK sans ligne") << -1 << -1;
        QTest::newRow("fermé") << -2 << 0;
    }
    void chargeGrilleInitiale()
    {
        QFETCH(int, ligne);
        QFETCH(int, partie);
        QVERIFY(ecrireFichier(chemin(u"exemple.sud"_s), octetsFichier(fichierExemple)));
        // For -2 no callback is installed, which stands for a dialog closed without a choice.
        if (ligne >= -1)
            choisir(ligne);
        p->jeu.JeuLoad(chemin(u"exemple.sud"_s));
        QCOMPARE(p->dialogues.compte(Genre::Parties), 1);
        QCOMPARE(p->jeu.VmPartie, qint16(partie));
        QCOMPARE(p->valeurs(), grilleExemple.join(QString()));
        QCOMPARE(p->jeu.VgMode, Mode::Jeu);
        QCOMPARE(p->jeu.LblInfos.texte, u"exemple"_s);
    }

    // A file with no stored game shows no list.
    void chargeSansPartie()
    {
        // The third line is a lone NUL, which makes it a score line with no scores and not a
        // stored game.
        QVERIFY(ecrireFichier(chemin(u"seul.sud"_s), octetsFichier({fichierExemple[0], fichierExemple[1], u"␀"_s})));
        p->jeu.JeuLoad(chemin(u"seul.sud"_s));
        QCOMPARE(p->dialogues.compte(Genre::Parties), 0);
        QCOMPARE(p->valeurs(), grilleExemple.join(QString()));
        QVERIFY(!p->jeu.menus.MnuPartie);
        // Givens only: the stopwatch runs.
        QVERIFY(p->jeu.TmrEnabled);
    }

    void sauveSansPartieNiScore()
    {
        p->grille(u"1234"_s);
        p->charger(grilleExemple);
        // VmFichier is still empty, so the save has to ask for a path; the queued name lacks its
        // extension on purpose.
        p->dialogues.fichiers.enqueue(chemin(u"neuf"_s));
        p->jeu.MnuSave_Click();
        const auto &vu = p->dialogues.vus.first();
        QCOMPARE(vu.genre, Genre::Fichier);
        QCOMPARE(vu.titre, u"Sauvegarde du jeu"_s);
        QCOMPARE(vu.texte, u"Sudoku Files (*.sud)"_s);
        QCOMPARE(vu.defaut, QDir::currentPath());
        const QByteArray b = contenu(chemin(u"neuf.sud"_s));
        // Symbols, initial grid and an empty score line: the NUL is written even when there is no
        // score.
        QCOMPARE(b, octetsFichier({u"1234"_s, fichierExemple[1], u"␀"_s}));
        QCOMPARE(b.split('\n').size(), 3);
        // The NUL is built as a one-byte array because a plain string literal would be cut at it.
        QVERIFY(b.endsWith("\r\n" + QByteArray(1, '\0')));
        QCOMPARE(p->dialogues.compte(Genre::Parties), 0);
        QCOMPARE(p->jeu.LblInfos.texte, u"neuf"_s);
    }

    void sauveAnnule()
    {
        exempleEnMemoire();
        // No file name is queued, so the file dialog counts as cancelled: the path stays empty and
        // nothing is created in the folder.
        p->jeu.MnuSave_Click();
        QCOMPARE(p->dialogues.compte(Genre::Fichier), 1);
        QCOMPARE(p->jeu.VmFichier, QString());
        QVERIFY(QDir(dossier->path()).isEmpty());
    }

    void extension_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("ecrit");
        QTest::newRow("sans extension") << u"a"_s << u"a.sud"_s;
        // The extension is recognised whatever its case, and the name is kept as typed.
        QTest::newRow("majuscules") << u"b.SUD"_s << u"b.SUD"_s;
        // A foreign extension is treated as part of the name, so ".sud" is added after it and does
        // not replace it.
        QTest::newRow("autre extension") << u"c.txt"_s << u"c.txt.sud"_s;
        QTest::newRow("accents") << u"été é.sud"_s << u"été é.sud"_s;
    }
    void extension()
    {
        QFETCH(QString, nom);
        QFETCH(QString, ecrit);
        exempleEnMemoire();
        p->dialogues.fichiers.enqueue(chemin(nom));
        p->jeu.MnuSave_Click();
        QCOMPARE(p->jeu.VmFichier, chemin(ecrit));
        // Listing the folder also proves that no second file was left under the name as typed.
        QCOMPARE(QDir(dossier->path()).entryList(QDir::Files), QStringList{ecrit});
        QCOMPARE(contenu(chemin(ecrit)), octetsFichier(fichierExemple));
    }

    // A new game is named once in the list (Mode::NommerPartie, main window off the
    // top); the next save overwrites it without a question.
    void nouvellePartiePuisEcrasee()
    {
        exempleEnMemoire();
        p->jeu.VmFichier = chemin(u"exemple.sud"_s);
        // Being in play is what makes the save store the current grid; in exempleSauve, without
        // this mode, no list is opened.
        p->jeu.VgMode = Mode::Jeu;
        p->cellule(2).Load(u"2"_s, EtatCase::NonProuvee);
        nommer(u"Ma partie"_s);
        p->jeu.MnuSave_Click();
        QCOMPARE(modeVu, Mode::NommerPartie);
        QCOMPARE(appelsVus.last(), u"AlwaysOnTop Principale false"_s);
        QCOMPARE(p->hote.appels.last(), u"AlwaysOnTop Principale true"_s);
        QCOMPARE(p->jeu.VgMode, Mode::Jeu);
        // The two existing games hold numbers 1 and 2, so the new one gets 3.
        QCOMPARE(p->jeu.VmPartie, qint16(3));
        QCOMPARE(p->jeu.LblInfos.texte, u"exemple - Ma partie"_s);
        const QString grille1 = textesGrille(p->jeu.VmGrille).courante;
        QByteArrayList lignes = contenu(chemin(u"exemple.sud"_s)).split('\n');
        // Symbols, initial grid, three games and the score line make six. The new game is at index
        // 4, just before the scores, and keeps its "\r" because the split is on "\n" alone.
        QCOMPARE(lignes.size(), 6);
        QCOMPARE(lignes[4], "Ma partie-" + grille1.toLatin1() + "\r");

        p->cellule(3).Load(u"3"_s, EtatCase::Fausse);
        p->jeu.MnuSave_Click();
        // Still the one list from the first save: VmPartie is 3 now, so the second save goes
        // straight to that game.
        QCOMPARE(p->dialogues.compte(Genre::Parties), 1);
        QCOMPARE(p->dialogues.compte(Genre::Fichier), 0);
        lignes = contenu(chemin(u"exemple.sud"_s)).split('\n');
        QCOMPARE(lignes.size(), 6);
        QCOMPARE(lignes[4], "Ma partie-" + textesGrille(p->jeu.VmGrille).courante.toLatin1() + "\r");
        // The first four cells as pairs: "10" and "40" are givens, "22" is the 2 entered as
        // NonProuvee and "33" the 3 entered as Fausse.
        QVERIFY(lignes[4].contains("-10223340"));
        QCOMPARE(lignes[2], octetsFichier({fichierExemple[2]}) + "\r");

        // Picking an existing name in the list overwrites that game.
        p->jeu.VmPartie = 0;
        // With VmPartie back at 0 the grid belongs to no stored game, so the list opens again. Row
        // 0 of the naming list is game 1, "essai".
        choisir(0);
        p->jeu.MnuSave_Click();
        QCOMPARE(p->jeu.VmPartie, qint16(1));
        lignes = contenu(chemin(u"exemple.sud"_s)).split('\n');
        QCOMPARE(lignes[2], "essai-" + textesGrille(p->jeu.VmGrille).courante.toLatin1() + "\r");
    }

    // Leaving the list without a choice still writes the file, without the
    // game in progress; a won game stores no game at all.
    void sansPartieEnregistree_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("dialogues");
        QTest::newRow("liste fermée") << Mode::Jeu << 1;
        QTest::newRow("partie gagnée") << Mode::Gagne << 0;
    }
    void sansPartieEnregistree()
    {
        QFETCH(Mode, mode);
        QFETCH(int, dialogues);
        exempleEnMemoire();
        p->jeu.VmFichier = chemin(u"exemple.sud"_s);
        p->jeu.VgMode = mode;
        // This entry must not reach the file in either case, not even through the line of the
        // initial grid, which holds the givens alone.
        p->cellule(2).Load(u"2"_s, EtatCase::VideOuProuvee);
        p->jeu.MnuSave_Click();
        QCOMPARE(p->dialogues.compte(Genre::Parties), dialogues);
        QCOMPARE(p->jeu.VgMode, mode);
        QCOMPARE(p->jeu.VmPartie, qint16(0));
        QCOMPARE(contenu(chemin(u"exemple.sud"_s)), octetsFichier(fichierExemple));

        // A stored game won is not updated either.
        if (mode == Mode::Gagne) {
            // Even with a game number set, which in play would make the save overwrite game 1, a
            // won grid leaves that line as it was.
            p->jeu.VmPartie = 1;
            p->jeu.MnuSave_Click();
            QCOMPARE(contenu(chemin(u"exemple.sud"_s)), octetsFichier(fichierExemple));
        }
    }

    // Names with dashes, characters outside Windows-1252, a cancelled name.
    void nomsRelus()
    {
        p->grille(u"1234"_s);
        p->charger(grilleExemple);
        p->jeu.VgMode = Mode::Jeu;
        // A dash inside a name and an empty name are the two awkward cases for a score, which is
        // stored as name, dash, time.
        p->jeu.VgScores = {TypScore{}, {u"a-b"_s, 9}, {QString(), 10}};
        p->jeu.VgParties = {ClsPartie{}, {u"日本"_s, sansPoints(fichierExemple[1])}};
        p->cellule(2).Load(u"3"_s, EtatCase::Fausse);
        nommer(u"jean-pierre - 2"_s);
        p->jeu.VmFichier = chemin(u"noms.sud"_s);
        p->jeu.MnuSave_Click();
        QVERIFY(contenu(chemin(u"noms.sud"_s)).contains("\r\n?" "?-"));
        // The length is given because the bytes contain NULs: 1 + 12 for the first score, 1 + 9
        // for the second and 1 for the closing NUL make 24.
        QVERIFY(contenu(chemin(u"noms.sud"_s)).endsWith(QByteArray("\0a-b-00:00:09\0-00:00:10\0", 24)));

        // A second, fresh game reads the file back, so nothing left in the memory of the first can
        // hide a loss.
        Partie autre;
        autre.dialogues.choixParties = [](ModeleParties &m) {
            m.LstLoad_Click(2);
            m.Valide();
        };
        autre.jeu.JeuLoad(chemin(u"noms.sud"_s));
        QCOMPARE(autre.dialogues.messages(), QStringList());
        QCOMPARE(autre.jeu.VgParties.size(), 3);
        QCOMPARE(autre.jeu.VgParties[1].Nom, u"??"_s);
        QCOMPARE(autre.jeu.VgParties[2].Nom, u"jean-pierre - 2"_s);
        // The 3 entered in cell 2 has come back in second place.
        QCOMPARE(autre.valeurs(), u"13.4..1..1..4..1"_s);
        QCOMPARE(autre.jeu.LblInfos.texte, u"noms - jean-pierre - 2"_s);
        QCOMPARE(autre.jeu.VgScores.size(), 3);
        QCOMPARE(autre.jeu.VgScores[1].Joueur, u"a-b"_s);
        QCOMPARE(autre.jeu.VgScores[2].Joueur, QString());
        QCOMPARE(autre.jeu.VgScores[2].Temps, 10);
    }

    // A file that fails to load is reported and changes nothing: board,
    // file path, stored games, scores, mode.
    void refusLaisseLeJeu_data()
    {
        QTest::addColumn<QByteArray>("octets");   // empty: no file at all
        QTest::addColumn<QString>("extrait");
        const QString g = fichierExemple[1];
        QTest::newRow("absent") << QByteArray() << u"53 - Fichier introuvable"_s;
        // A single line gives the symbols but no grid, so the file ends too early.
        QTest::newRow("une ligne") << octetsFichier({u"1234"_s}) << u"62 - "_s;
        QTest::newRow("symboles") << octetsFichier({u"12345"_s, g, u"␀"_s}) << u"ligne 1"_s;
        // A 4×4 grid takes 16 × 2 = 32 characters; here there are 31.
        QTest::newRow("grille courte") << octetsFichier({u"1234"_s, g.left(31), u"␀"_s}) << u"ligne 2"_s;
        QTest::newRow("partie sans tiret") << octetsFichier({u"1234"_s, g, u"essai"_s, u"␀"_s}) << u"ligne 3"_s;
        // The length is right, 30 + 2, but the last cell holds a 9, which is not among the symbols
        // 1234, and a space for its state.
        QTest::newRow("partie invalide") << octetsFichier({u"1234"_s, g, u"x-"_s + g.left(30) + u"9·"_s, u"␀"_s})
                                         << u"ligne 3"_s;
        // The first score is valid and the second is not: one unreadable time is enough to refuse
        // the whole file.
        QTest::newRow("score illisible") << octetsFichier({u"1234"_s, g, u"␀Moi-00:05:23␀Toi-sept␀"_s})
                                         << u"ligne 3"_s;
    }
    void refusLaisseLeJeu()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, extrait);
        // A game from a first file is in play.
        QVERIFY(ecrireFichier(chemin(u"bon.sud"_s), octetsFichier(fichierExemple)));
        choisir(1);
        p->jeu.JeuLoad(chemin(u"bon.sud"_s));
        QCOMPARE(p->jeu.VmPartie, qint16(1));
        // Copies taken before the failed load, to be compared with the state after it.
        const auto grille = p->jeu.VmGrille;
        const QString valeurs = p->valeurs();
        const QString infos = p->jeu.LblInfos.texte;
        // Forgets the dialogs of the first load, so the counts below concern the failed one alone.
        p->dialogues.vider();

        const QString mauvais = chemin(u"mauvais.sud"_s);
        if (!octets.isEmpty())
            QVERIFY(ecrireFichier(mauvais, octets));
        p->jeu.JeuLoad(mauvais);

        const QStringList messages = p->dialogues.messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(u"FRMSudoku.JeuLoad : "_s), qPrintable(messages[0]));
        QVERIFY2(messages[0].contains(extrait), qPrintable(messages[0]));
        // The file is refused before the player is asked to pick a game from it.
        QCOMPARE(p->dialogues.compte(Genre::Parties), 0);
        QCOMPARE(p->jeu.VmFichier, chemin(u"bon.sud"_s));
        QCOMPARE(p->jeu.VmValeurs, u"1234"_s);
        QVERIFY(p->jeu.VmGrille == grille);
        QCOMPARE(p->valeurs(), valeurs);
        QCOMPARE(p->jeu.VgParties.size(), 3);
        QCOMPARE(p->jeu.VgParties[2].Nom, u"soir"_s);
        QCOMPARE(p->jeu.VgScores.size(), 3);
        QCOMPARE(p->jeu.VmPartie, qint16(1));
        QCOMPARE(p->jeu.VgMode, Mode::Jeu);
        QCOMPARE(p->jeu.LblInfos.texte, infos);

        // So the next save writes the first file again, game 1 updated.
        p->jeu.MnuSave_Click();
        QCOMPARE(p->dialogues.compte(Genre::Fichier), 0);
        // Two games here against three entries in VgParties, because the parsed file has no
        // placeholder.
        QCOMPARE(FichierJeu(lireFichierJeu(chemin(u"bon.sud"_s))).parties.size(), 2);
        if (!octets.isEmpty())
            QCOMPARE(contenu(mauvais), octets);
    }

    // Scores belong to their puzzle: a file without a score line has none.
    void sansLigneDeScores()
    {
        QVERIFY(ecrireFichier(chemin(u"bon.sud"_s), octetsFichier(fichierExemple)));
        QVERIFY(ecrireFichier(chemin(u"autre.sud"_s), octetsFichier({u"1234"_s, fichierExemple[1]})));
        // No choice is prepared for the list; the initial grid loads all the same, and the scores
        // with it.
        p->jeu.JeuLoad(chemin(u"bon.sud"_s));
        QCOMPARE(p->jeu.VgScores.size(), 3);
        p->jeu.JeuLoad(chemin(u"autre.sud"_s));
        QCOMPARE(p->dialogues.messages(), QStringList());
        // The placeholder is all that remains: the scores of the first puzzle were replaced, not
        // kept.
        QCOMPARE(p->jeu.VgScores.size(), 1);
        QCOMPARE(p->jeu.VgParties.size(), 1);
    }

    // The program's first argument, as a desktop passes it or in quotes.
    void ligneDeCommande_data()
    {
        QTest::addColumn<QString>("argument");   // %1: the folder
        QTest::addColumn<bool>("charge");
        QTest::newRow("chemin") << u"%1/avec espace.sud"_s << true;
        // Quotes around the path are removed before the file is opened.
        QTest::newRow("entre guillemets") << u"\"%1/avec espace.sud\""_s << true;
        QTest::newRow("absent") << u"%1/rien.sud"_s << false;
        // A lone quote leaves no usable path; it must end in a reported error like the other
        // failures.
        QTest::newRow("un guillemet") << u"\""_s << false;
        QTest::newRow("dossier") << u"%1"_s << false;
    }
    void ligneDeCommande()
    {
        QFETCH(QString, argument);
        QFETCH(bool, charge);
        QVERIFY(ecrireFichier(chemin(u"avec espace.sud"_s), octetsFichier(fichierExemple)));
        choisir(1);
        p->jeu.Form_Load(argument.arg(dossier->path()));
        if (charge) {
            QCOMPARE(p->dialogues.messages(), QStringList());
            QCOMPARE(p->jeu.VmFichier, chemin(u"avec espace.sud"_s));
            QCOMPARE(p->jeu.VgMode, Mode::Jeu);
            QCOMPARE(p->jeu.LblInfos.texte, u"avec espace - essai"_s);
        } else {
            QCOMPARE(p->dialogues.messages().size(), 1);
            QVERIFY(p->dialogues.messages()[0].startsWith(u"FRMSudoku.JeuLoad : "_s));
            // A failed load at start leaves the program as if no argument had been given: no grid,
            // no path and saving disabled.
            QCOMPARE(p->jeu.VgMode, Mode::SansGrille);
            QCOMPARE(p->jeu.VmFichier, QString());
            QVERIFY(p->jeu.VmGrille.empty());
            QVERIFY(!p->jeu.menus.MnuSave);
        }
    }

    // "&Partie en cours": nothing without stored games; the list otherwise,
    // where anything but a game leaves the board and the mode as they were.
    void partieEnCours()
    {
        p->grille(u"1234"_s);
        p->charger(grilleExemple);
        // Puts the grid in play, so that a grid or mode changed by the command would show in the
        // comparisons below.
        p->jeu.JeuStart();
        const auto grille = p->jeu.VmGrille;
        p->dialogues.reponses.enqueue(true);
        p->jeu.MnuPartie_Click();
        QCOMPARE(p->dialogues.compte(Genre::Parties), 0);
        QVERIFY(p->jeu.VmGrille == grille);

        p->jeu.VgParties = {ClsPartie{}, {u"essai"_s, sansPoints(u"1021·04031·010·0·010·0·040·0·010"_s)}};
        // The blank grid row and OK without a row. When a file is loaded both bring the initial
        // grid; here they must leave the current one alone.
        for (int ligne : {0, -1}) {
            choisir(ligne);
            p->dialogues.reponses.enqueue(true);
            p->jeu.MnuPartie_Click();
            QCOMPARE(modeVu, Mode::ChoisirPartie);
            QVERIFY(p->jeu.VmGrille == grille);
            QCOMPARE(p->jeu.VgMode, Mode::Jeu);
        }
        choisir(1);
        p->dialogues.reponses.enqueue(true);
        p->jeu.MnuPartie_Click();
        QVERIFY(p->jeu.VmGrille != grille);
        // "essai" starts with the pairs "10", "21", a blank, "40" and "31", which gives "12.43"
        // for the first five cells.
        QCOMPARE(p->valeurs(), u"12.43.1..1..4..1"_s);
        QCOMPARE(p->jeu.VmPartie, qint16(1));
    }

    // A stored grid that does not fit the board is refused before the board
    // is taken apart.
    void partieInvalideRefusee()
    {
        p->grille(u"1234"_s);
        p->charger(grilleExemple);
        p->jeu.JeuStart();
        const auto grille = p->jeu.VmGrille;
        // One pair too many: 34 characters describe 17 cells, and the board has 16.
        p->jeu.VgParties = {ClsPartie{}, {u"longue"_s, sansPoints(fichierExemple[1]) + u" 0"_s}};
        choisir(1);
        QString vide;
        p->jeu.JeuLoadPartie(vide);
        QCOMPARE(p->dialogues.messages().size(), 1);
        QVERIFY(p->dialogues.messages()[0].startsWith(u"FRMSudoku.JeuLoadPartie : 13 - "_s));
        // Comparing the whole grid shows that no cell had been touched when the error was raised.
        QVERIFY(p->jeu.VmGrille == grille);
        QCOMPARE(p->jeu.VgMode, Mode::Jeu);
    }

    // A save that cannot be written is reported with its path; the next
    // save asks where to write.
    void sauvegardeImpossible()
    {
        exempleEnMemoire();
        // The folder "absent" does not exist, so the file cannot be created.
        const QString absent = chemin(u"absent/exemple.sud"_s);
        p->jeu.VmFichier = absent;
        p->jeu.MnuSave_Click();
        const QStringList messages = p->dialogues.messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(u"FRMSudoku.JeuSave : 75 - "_s), qPrintable(messages[0]));
        QVERIFY(messages[0].contains(absent));
        QVERIFY(!QFile::exists(absent));
        // The path that failed is dropped; if it were kept, the next save would try it again
        // without asking.
        QCOMPARE(p->jeu.VmFichier, QString());

        p->dialogues.fichiers.enqueue(chemin(u"ailleurs"_s));
        p->jeu.MnuSave_Click();
        QCOMPARE(p->dialogues.compte(Genre::Fichier), 1);
        QCOMPARE(contenu(chemin(u"ailleurs.sud"_s)), octetsFichier(fichierExemple));
    }

    // Deleting in the list changes memory only; the file follows at the next
    // save.
    void suppressionAuChargement()
    {
        QVERIFY(ecrireFichier(chemin(u"exemple.sud"_s), octetsFichier(fichierExemple)));
        p->dialogues.choixParties = [this](ModeleParties &m) {
            // The Yes is queued right before the deletion that uses it. Deleting fills the list
            // again with nothing selected, so a row has to be picked once more, and row 1 is now
            // "soir".
            m.LstLoad_Click(1);
            p->dialogues.reponses.enqueue(true);
            m.DelPartie();
            m.LstLoad_Click(1);
            m.Valide();
        };
        p->jeu.JeuLoad(chemin(u"exemple.sud"_s));
        QCOMPARE(p->jeu.VgParties.size(), 2);
        QCOMPARE(p->jeu.VmPartie, qint16(1));
        QCOMPARE(p->jeu.LblInfos.texte, u"exemple - soir"_s);
        // The list has already dropped "essai", yet the file still holds both games until the save
        // below.
        QCOMPARE(contenu(chemin(u"exemple.sud"_s)), octetsFichier(fichierExemple));
        p->jeu.MnuSave_Click();
        const FichierJeu relu = lireFichierJeu(chemin(u"exemple.sud"_s));
        QCOMPARE(relu.parties.size(), 1);
        QCOMPARE(relu.parties[0].Nom, u"soir"_s);
    }
};

// Dialogs and window requests are recorded instead of shown, so a core application is enough and
// no display is needed.
QTEST_GUILESS_MAIN(TestFichiersJeu)
#include "tst_fichiers_jeu.moc"
