// The Édition menu through the model: the player's notes, undo and redo of
// every change of the board, and copy and paste of grids.
#include "tst_jeu_fixture.h"
#include "game/Collage.h"
#include "files/ModeleParties.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using Genre = DialoguesEnregistres::Genre;

namespace {

// A grid of n = s² symbols that a pattern fills validly: row r, column c holds
// symbol (r·s + r/s + c) mod n.  Cells for which `garder` is false are
// written as `vide`.
QString grilleMotif(const QString &symboles, QChar vide, const std::function<bool(int, int)> &garder)
{
    const int n = static_cast<int>(symboles.size());
    const int s = static_cast<int>(std::lround(std::sqrt(double(n))));
    QString t;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            t += garder(r, c) ? symboles.at((r * s + r / s + c) % n) : vide;
    return t;
}

QString avecPoints(const QString &grille, QChar vide)
{
    QString t = grille;
    return t.replace(vide, u'.');
}

} // namespace

class TestJeuEdition : public QObject
{
    Q_OBJECT
    std::unique_ptr<Partie> p;

    // The classic puzzle in play, timed.
    void enJeu()
    {
        p->grille(u"123456789"_s);
        p->charger(puzzle9);
        p->jeu.MnuStart_Click();
        p->dialogues.vider();
    }

    // The notes of a cell as the symbols noted, in the board's order.
    QString notes(int i) const { return p->jeu.symboles.texte(p->jeu.notes[static_cast<std::size_t>(i)]); }

    // What undo must bring back: the mode, every value, state and note.
    QString plateau() const
    {
        const Jeu &j = p->jeu;
        QString etats;
        QStringList marques;
        for (std::size_t i = 1; i < j.VmGrille.size(); ++i) {
            etats += QString::number(static_cast<int>(j.VmGrille[i]->Etat));
            if (!j.notes[i].vide())
                marques << u"%1:%2"_s.arg(i).arg(j.symboles.texte(j.notes[i]));
        }
        return QStringList{QString::number(static_cast<int>(j.VgMode)), p->valeurs(), etats, marques.join(u' ')}
            .join(u'|');
    }

    // The texts of the boxes, '.' empty.
    QString boites() const
    {
        QString t;
        for (std::size_t i = 1; i < p->jeu.TxtCase.size(); ++i)
            t += p->jeu.TxtCase[i].texte.isEmpty() ? u"."_s : p->jeu.TxtCase[i].texte;
        return t;
    }

private Q_SLOTS:
    void init() { p = std::make_unique<Partie>(); }

    // --- Notes -------------------------------------------------------------

    // In notes mode a symbol typed into an empty cell is noted, typed again
    // it goes; the cell stays empty and its box shows the notes on a 3×3
    // grid.  Backspace on the empty cell erases them.  A symbol typed over
    // an entry changes nothing.
    void notesDUneCase()
    {
        enJeu();
        p->jeu.MnuNotes_Click();
        QVERIFY(p->jeu.menus.MnuNotesCoche);
        for (const char *s : {"4", "7", "2", "7"})
            p->jeu.TxtCase_Change(3, QString::fromLatin1(s));
        QCOMPARE(notes(3), u"24"_s);
        QCOMPARE(p->cellule(3).ValeurSaisie(), QString());
        QCOMPARE(p->boite(3).texte, QString());
        QCOMPARE(p->boite(3).notes, u" 2 4     "_s);
        QCOMPARE(p->boite(3).colonnesNotes, 3);
        QVERIFY(!p->boite(3).marqueNotes);

        p->jeu.TxtCase_Change(3, u"x"_s);   // no symbol
        QCOMPARE(notes(3), u"24"_s);
        p->jeu.MnuNotes_Click();
        p->jeu.TxtCase_Change(4, u"6"_s);
        p->jeu.MnuNotes_Click();
        p->jeu.TxtCase_Change(4, u"2"_s);   // an entry
        QCOMPARE(p->cellule(4).ValeurSaisie(), u"6"_s);
        QCOMPARE(p->boite(4).texte, u"6"_s);
        QVERIFY(p->jeu.notes[4].vide());

        p->jeu.TxtCase_GotFocus(3);
        p->jeu.Form_KeyDown(Touche::Retour, 0);
        QCOMPARE(notes(3), QString());
        QCOMPARE(p->boite(3).notes, QString());

        // Notes mode off: the symbol is a value again.
        p->jeu.MnuNotes_Click();
        p->jeu.TxtCase_Change(3, u"4"_s);
        QCOMPARE(p->cellule(3).ValeurSaisie(), u"4"_s);
        QVERIFY(p->jeu.notes[3].vide());
        QCOMPARE(p->dialogues.vus.size(), 0);
    }

    // A value hides the cell's notes and erasing it shows them again.
    void notesSousUneValeur()
    {
        enJeu();
        p->jeu.MnuNotes_Click();
        p->jeu.TxtCase_Change(3, u"2"_s);
        p->jeu.MnuNotes_Click();
        p->jeu.TxtCase_Change(3, u"4"_s);
        QCOMPARE(p->boite(3).notes, QString());
        p->jeu.TxtCase_Change(3, QString());
        QCOMPARE(p->boite(3).notes, u" 2       "_s);
    }

    // Placing a symbol takes it out of the notes of its row, column and box,
    // and only those, unless the option is cleared.
    void symbolePlaceEtNotesVoisines_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<QString>("attendu");   // notes of cells 4, 12, 30, 33 after 4 is placed in cell 3
        QTest::newRow("option cochée") << true << u"2|-|-|4"_s;
        QTest::newRow("option décochée") << false << u"24|4|4|4"_s;
    }
    void symbolePlaceEtNotesVoisines()
    {
        QFETCH(bool, option);
        enJeu();
        if (!option)
            p->jeu.MnuNotesVoisines_Click();
        QCOMPARE(p->jeu.menus.MnuNotesVoisinesCoche, option);
        p->jeu.MnuNotes_Click();
        // Cell 4 shares row 1 with cell 3, cell 12 its box, cell 30 its
        // column; cell 33 (row 4, column 6) shares nothing with it.
        for (int i : {4, 12, 30, 33})
            p->jeu.TxtCase_Change(static_cast<qint16>(i), u"4"_s);
        p->jeu.TxtCase_Change(4, u"2"_s);
        p->jeu.MnuNotes_Click();
        p->jeu.TxtCase_Change(3, u"4"_s);
        QStringList vues;
        for (int i : {4, 12, 30, 33})
            vues << (notes(i).isEmpty() ? u"-"_s : notes(i));
        QTEST(vues.join(u'|'), "attendu");
    }

    // From 25 symbols on the notes are listed in the box's tip, with a mark.
    void notesDUneGrandeGrille()
    {
        p->grille(u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s);
        p->dialogues.reponses.enqueue(true);   // "Débuter quand même ?"
        p->jeu.MnuStart_Click();
        p->jeu.MnuNotes_Click();
        p->jeu.TxtCase_Change(1, u"c"_s);
        p->jeu.TxtCase_Change(1, u"Y"_s);
        QCOMPARE(p->boite(1).notes, QString());
        QVERIFY(p->boite(1).marqueNotes);
        QCOMPARE(p->boite(1).bulle, u"Notes : C-Y"_s);
        QVERIFY(!p->boite(2).marqueNotes);
    }

    // "&Recommencer" starts without notes, "&Valide uniquement" keeps them,
    // and a new board has none.
    void notesEtCommandes()
    {
        enJeu();
        p->jeu.MnuNotes_Click();
        p->jeu.TxtCase_Change(3, u"2"_s);
        p->dialogues.reponses.enqueue(true);
        p->jeu.MnuReinit_Click();
        QCOMPARE(notes(3), u"2"_s);
        p->dialogues.reponses.enqueue(true);
        p->jeu.MnuRestart_Click();
        QCOMPARE(notes(3), QString());
        p->jeu.TxtCase_Change(3, u"2"_s);
        p->grille(u"123456789"_s);
        QCOMPARE(notes(3), QString());
    }

    // Notes go with a stored game while the program runs, and never into
    // the file: a file saved with notes is the file saved without them, and
    // loading it again brings none.
    void notesDUnePartieEnregistree()
    {
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        const QString fichier = dossier.filePath(u"notes.sud"_s);
        const QString temoin = dossier.filePath(u"temoin.sud"_s);
        const auto nommer = [this](ModeleParties &m) {
            m.LstSave_Change(u"essai"_s);
            m.Valide();
        };
        const auto choisirPremiere = [](ModeleParties &m) {
            m.LstLoad_Click(1);
            m.Valide();
        };

        enJeu();
        p->jeu.TxtCase_Change(3, u"4"_s);
        p->dialogues.fichiers.enqueue(temoin);
        p->dialogues.choixParties = nommer;
        p->jeu.MnuSave_Click();

        p = std::make_unique<Partie>();
        enJeu();
        p->jeu.TxtCase_Change(3, u"4"_s);
        p->jeu.MnuNotes_Click();
        p->jeu.TxtCase_Change(4, u"2"_s);
        p->jeu.TxtCase_Change(4, u"6"_s);
        p->dialogues.fichiers.enqueue(fichier);
        p->dialogues.choixParties = nommer;
        p->jeu.MnuSave_Click();
        QCOMPARE(p->jeu.VmPartie, qint16(1));
        QFile a(fichier), b(temoin);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), b.readAll());

        p->jeu.TxtCase_Change(4, u"6"_s);   // after the save: not kept
        p->dialogues.reponses.enqueue(true);
        p->dialogues.choixParties = choisirPremiere;
        p->jeu.MnuPartie_Click();
        QCOMPARE(p->jeu.VmPartie, qint16(1));
        QCOMPARE(p->cellule(3).ValeurSaisie(), u"4"_s);
        QCOMPARE(notes(4), u"26"_s);
        QCOMPARE(p->boite(4).notes, u" 2   6   "_s);

        p->dialogues.reponses.enqueue(true);
        p->dialogues.choixParties = choisirPremiere;
        p->jeu.JeuLoad(fichier);
        QCOMPARE(p->jeu.VmPartie, qint16(1));
        QCOMPARE(p->cellule(3).ValeurSaisie(), u"4"_s);
        QCOMPARE(notes(4), QString());
        QCOMPARE(p->dialogues.compte(Genre::Message), 0);
    }

    // --- Undo and redo -------------------------------------------------------

    void annulerRetablir_data()
    {
        QTest::addColumn<int>("changement");
        QTest::newRow("donnée en saisie") << 0;
        QTest::newRow("valeur tapée") << 1;
        QTest::newRow("valeur fausse") << 2;
        QTest::newRow("valeur effacée") << 3;
        QTest::newRow("note") << 4;
        QTest::newRow("notes effacées") << 5;
        QTest::newRow("symbole qui efface des notes") << 6;
        QTest::newRow("valide uniquement") << 7;
        QTest::newRow("recommencer") << 8;
        QTest::newRow("résoudre") << 9;
        QTest::newRow("résoudre et supposer") << 10;
    }
    // Every change of the board is undone to the board before it and made
    // again to the board after it, as many times as asked.
    void annulerRetablir()
    {
        QFETCH(int, changement);
        if (changement == 0) {
            p->grille(u"123456789"_s);
            p->taper(puzzle9);
        } else {
            enJeu();
        }
        // What some changes work on: entries, notes.
        if (changement == 3 || changement == 7 || changement == 8) {
            p->jeu.TxtCase_Change(3, u"4"_s);   // proven
            p->jeu.TxtCase_Change(4, u"1"_s);   // wrong
        }
        if (changement == 5 || changement == 6 || changement == 8) {
            p->jeu.MnuNotes_Click();
            p->jeu.TxtCase_Change(7, u"9"_s);
            p->jeu.TxtCase_Change(6, u"2"_s);
            p->jeu.MnuNotes_Click();
        }
        const QString avant = plateau();
        p->dialogues.reponses.enqueue(true);
        switch (changement) {
        case 0: p->jeu.TxtCase_Change(3, u"4"_s); break;
        case 1: p->jeu.TxtCase_Change(3, u"4"_s); break;
        case 2: p->jeu.TxtCase_Change(3, u"1"_s); break;
        case 3: p->jeu.TxtCase_Change(3, QString()); break;
        case 4:
            p->jeu.MnuNotes_Click();
            p->jeu.TxtCase_Change(3, u"4"_s);
            break;
        case 5:
            p->jeu.TxtCase_GotFocus(7);
            p->jeu.Form_KeyDown(Touche::Suppr, 0);
            break;
        case 6: p->jeu.TxtCase_Change(9, u"2"_s); break;
        case 7: p->jeu.MnuReinit_Click(); break;
        case 8: p->jeu.MnuRestart_Click(); break;
        case 9: p->jeu.MnuSolver_Click(); break;
        case 10: p->jeu.MnuSolveur2_Click(); break;
        }
        const QString apres = plateau();
        QVERIFY(apres != avant);
        QVERIFY(p->jeu.menus.MnuAnnuler);
        QVERIFY(!p->jeu.menus.MnuRetablir);

        for (int fois = 0; fois < 2; ++fois) {
            p->jeu.MnuAnnuler_Click();
            QCOMPARE(plateau(), avant);
            QCOMPARE(boites(), p->valeurs());   // the board is shown as it is back
            QVERIFY(p->jeu.menus.MnuRetablir);
            p->jeu.MnuRetablir_Click();
            QCOMPARE(plateau(), apres);
            QVERIFY(!p->jeu.menus.MnuRetablir);
        }
    }

    // Undo goes back step by step; a new change forgets what could be made
    // again; nothing to undo does nothing.
    void pasAPas()
    {
        enJeu();
        const QString debut = plateau();
        p->jeu.MnuAnnuler_Click();
        QCOMPARE(plateau(), debut);
        QVERIFY(!p->jeu.menus.MnuAnnuler);
        p->jeu.TxtCase_Change(3, u"4"_s);
        const QString un = plateau();
        p->jeu.TxtCase_Change(4, u"6"_s);
        p->jeu.MnuAnnuler_Click();
        QCOMPARE(plateau(), un);
        p->jeu.MnuAnnuler_Click();
        QCOMPARE(plateau(), debut);
        QVERIFY(!p->jeu.menus.MnuAnnuler);
        p->jeu.MnuRetablir_Click();
        QCOMPARE(plateau(), un);
        p->jeu.TxtCase_Change(3, u"4"_s);   // the same value: nothing changes
        QVERIFY(p->jeu.menus.MnuRetablir);
        p->jeu.TxtCase_Change(6, u"8"_s);
        QVERIFY(!p->jeu.menus.MnuRetablir);
        p->jeu.MnuAnnuler_Click();
        QCOMPARE(plateau(), un);
    }

    // A refused given is no change; a new board and the start of the game
    // begin a new history.
    void debutsDHistoire()
    {
        p->grille(u"123456789"_s);
        p->jeu.TxtCase_Change(1, u"5"_s);
        p->jeu.TxtCase_Change(2, u"5"_s);   // "Impossible"
        QCOMPARE(p->dialogues.compteMessage(u"Impossible"_s), 1);
        p->jeu.MnuAnnuler_Click();
        QCOMPARE(p->valeurs().left(2), u".."_s);
        QVERIFY(!p->jeu.menus.MnuAnnuler);

        p->jeu.TxtCase_Change(1, u"5"_s);
        p->dialogues.reponses.enqueue(true);   // "Débuter quand même ?"
        p->jeu.MnuStart_Click();
        QVERIFY(!p->jeu.menus.MnuAnnuler);
        p->jeu.TxtCase_Change(2, u"3"_s);
        QVERIFY(p->jeu.menus.MnuAnnuler);
        p->grille(u"1234"_s);
        p->jeu.SetMenus();
        QVERIFY(!p->jeu.menus.MnuAnnuler);
        QVERIFY(!p->jeu.menus.MnuRetablir);
    }

    // Undoing the value that won the game goes back to play; making it again
    // wins silently, the stopwatch and the best scores being left alone.
    void annulerUneVictoire()
    {
        QStringList presque = solution9;
        presque[0][2] = u'.';
        p->grille(u"123456789"_s);
        p->charger(presque);
        p->jeu.MnuStart_Click();
        p->dialogues.vider();
        p->jeu.TxtCase_Change(3, u"4"_s);
        QCOMPARE(p->jeu.VgMode, Mode::Gagne);
        QVERIFY(!p->jeu.TmrEnabled);
        const auto vus = p->dialogues.vus.size();
        QVERIFY(vus > 0);
        p->jeu.MnuAnnuler_Click();
        QCOMPARE(p->jeu.VgMode, Mode::Jeu);
        QCOMPARE(p->cellule(3).ValeurSaisie(), QString());
        QVERIFY(p->jeu.menus.MnuSolver);
        p->jeu.MnuRetablir_Click();
        QCOMPARE(p->jeu.VgMode, Mode::Gagne);
        QCOMPARE(p->dialogues.vus.size(), vus);
        QVERIFY(!p->jeu.TmrEnabled);
    }

    // The stopwatch is not undone: it runs on through undo and redo.  Going
    // back to a board of an earlier run (before "&Recommencer" started it
    // again) stops it, since that board was not played in the time shown.
    void chronometre()
    {
        enJeu();
        QVERIFY(p->jeu.TmrEnabled);
        const QDateTime debut = p->jeu.VmDebut;
        p->horloge.avancer(30);
        p->jeu.TxtCase_Change(3, u"4"_s);
        p->jeu.MnuAnnuler_Click();
        p->jeu.MnuRetablir_Click();
        QVERIFY(p->jeu.TmrEnabled);
        QCOMPARE(p->jeu.VmDebut, debut);

        p->horloge.avancer(30);
        p->dialogues.reponses.enqueue(true);
        p->jeu.MnuRestart_Click();
        QVERIFY(p->jeu.TmrEnabled);
        QVERIFY(p->jeu.VmDebut != debut);
        p->jeu.MnuAnnuler_Click();
        QCOMPARE(p->cellule(3).ValeurSaisie(), u"4"_s);
        QVERIFY(!p->jeu.TmrEnabled);
        QCOMPARE(p->jeu.LblChrono.texte, u"Chrono non applicable (annulation utilisée)"_s);
    }

    // Undoing a solve keeps the solution the assistant shows.
    void annulerUneResolutionGardeLaSolution()
    {
        enJeu();
        const QString solution = solution9.join(QString());
        p->dialogues.reponses.enqueue(true);
        p->jeu.MnuSolver_Click();
        QCOMPARE(p->valeurs(), solution);
        p->jeu.MnuAnnuler_Click();
        QCOMPARE(p->valeurs(), puzzle9.join(QString()));
        QString vue;
        for (std::size_t i = 1; i < p->jeu.VmSolution.size(); ++i)
            vue += p->jeu.VmSolution[i]->ValeurSaisie();
        QCOMPARE(vue, solution);
    }

    // --- Copy and paste --------------------------------------------------------

    // The board as one line and in rows; an entry is copied as the board's
    // symbol, a value that is no symbol as an empty cell.
    void copier()
    {
        p->grille(u"ABCD"_s);
        p->taper({u"A..."_s, u"..A."_s, u"...."_s, u"...."_s});
        p->dialogues.reponses.enqueue(true);   // "Débuter quand même ?"
        p->jeu.MnuStart_Click();
        p->jeu.TxtCase_Change(2, u"b"_s);
        p->jeu.TxtCase_Change(3, u"x"_s);
        p->jeu.MnuCopier_Click();
        QCOMPARE(p->hote.pressePapiers, u"AB....A........."_s);
        QCOMPARE(p->hote.pressePapiersLignes, u"AB|..\n..|A.\n--+--\n..|..\n..|..\n"_s);
    }

    void coller_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("symboles");
        QTest::addColumn<QString>("attendu");   // the values of the new board, '.' empty

        const QString classique = puzzle9.join(QString());
        QTest::newRow("ligne, points") << classique << u"123456789"_s << classique;
        QTest::newRow("ligne, zéros") << QString(classique).replace(u'.', u'0') << u"123456789"_s << classique;
        QTest::newRow("lignes, bordures") << u"5 3 . | . 7 . | . . .\n"
                                             "6 . . | 1 9 5 | . . .\n"
                                             ". 9 8 | . . . | . 6 .\n"
                                             "------+-------+------\n"
                                             "8 . . | . 6 . | . . 3\n"
                                             "4 . . | 8 . 3 | . . 1\n"
                                             "7 . . | . 2 . | . . 6\n"
                                             "------+-------+------\n"
                                             ". 6 . | . . . | 2 8 .\n"
                                             ". . . | 4 1 9 | . . 5\n"
                                             ". . . | . 8 . | . 7 9\n"_s
                                          << u"123456789"_s << classique;
        QTest::newRow("étoiles et tirets, CR LF") << u"+---+---+---+\r\n|53*|*7*|***|\r\n|6--|195|---|\r\n"
                                                     "|*98|***|*6*|\r\n+---+---+---+\r\n|8**|*6*|**3|\r\n"
                                                     "|4**|8*3|**1|\r\n|7**|*2*|**6|\r\n+---+---+---+\r\n"
                                                     "|*6*|***|28*|\r\n|***|419|**5|\r\n|***|*8*|*79|\r\n"
                                                     "+---+---+---+\r\n"_s
                                                  << u"123456789"_s << classique;
        QStringList sansDerniere = puzzle9;
        sansDerniere[8] = u"---------"_s;
        QStringList attenduSansDerniere = puzzle9;
        attenduSansDerniere[8] = u"........."_s;
        QTest::newRow("rangée vide en tirets") << sansDerniere.join(u'\n') << u"123456789"_s
                                               << attenduSansDerniere.join(QString());
        QTest::newRow("4×4") << u"1 . | . 4\n. 4 | 1 .\n----+----\n2 . | . 3\n. 3 | 2 .\n"_s << u"1234"_s
                             << u"1..4.41.2..3.32."_s;

        const auto unSurTrois = [](int r, int c) { return (r + c) % 3 == 0; };
        const QString seizeG = grilleMotif(u"123456789ABCDEFG"_s, u'0', unSurTrois);
        QTest::newRow("16×16, 1 à G, minuscules") << seizeG.toLower() << u"123456789ABCDEFG"_s
                                                  << avecPoints(seizeG, u'0');
        const QString seizeZero = grilleMotif(u"0123456789ABCDEF"_s, u'.', unSurTrois);
        QTest::newRow("16×16, 0 à F") << seizeZero << u"0123456789ABCDEF"_s << seizeZero;
        const QString vingtCinq = grilleMotif(u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s, u'.', [](int r, int) { return r == 0; });
        QTest::newRow("25×25, lettres") << vingtCinq << u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s << vingtCinq;
    }
    // A pasted grid makes a new board of the usual symbols of its size, in
    // grid entry, with its givens, as if typed: the file, the stored games
    // and the scores of the board before are forgotten.
    void coller()
    {
        QFETCH(QString, texte);
        p->grille(u"1234"_s);
        p->jeu.VmFichier = u"/tmp/ancienne.sud"_s;
        p->jeu.VgParties.append({u"soir"_s, QString()});
        p->hote.pressePapiers = texte;
        // A stored game not in a file yet: the question of "&Grille vierge".
        p->dialogues.reponsesAnnulables.enqueue(Dialogues::Reponse::Non);
        p->jeu.MnuColler_Click();
        QCOMPARE(p->dialogues.compte(Genre::QuestionAnnulable), 1);
        QCOMPARE(p->dialogues.compte(Genre::Message), 0);
        QTEST(p->jeu.VmValeurs, "symboles");
        QTEST(p->valeurs(), "attendu");
        QCOMPARE(p->jeu.VgMode, Mode::Saisie);
        for (std::size_t i = 1; i < p->jeu.VmGrille.size(); ++i)
            QCOMPARE(p->jeu.VmGrille[i]->Etat, EtatCase::Donnee);
        QCOMPARE(p->jeu.VmFichier, QString());
        QCOMPARE(p->jeu.VgParties.size(), 1);
        QCOMPARE(p->jeu.LblInfos.texte, u"(Nouvelle grille)"_s);
        QVERIFY(p->jeu.menus.MnuStart);

        // What is copied pastes back to the same board.
        p->jeu.MnuCopier_Click();
        const QString copie = p->hote.pressePapiers;
        p->dialogues.reponsesAnnulables.enqueue(Dialogues::Reponse::Non);
        p->jeu.MnuColler_Click();
        QTEST(p->valeurs(), "attendu");
        p->hote.pressePapiers = p->hote.pressePapiersLignes;
        p->dialogues.reponsesAnnulables.enqueue(Dialogues::Reponse::Non);
        p->jeu.MnuColler_Click();
        QTEST(p->valeurs(), "attendu");
        QCOMPARE(p->dialogues.compte(Genre::Message), 0);
    }

    void collerRefuse_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("message");
        const QString classique = puzzle9.join(QString());
        QTest::newRow("vide") << u" \n"_s << u"Le presse-papiers ne contient aucun texte."_s;
        QTest::newRow("phrase") << u"Bonjour, voici une grille !"_s
                                << u"Le texte collé n'est pas une grille : il compte 23 cases, au lieu de 16, 81, "
                                   "256 ou 625 (une ligne ou un bloc de lignes)."_s;
        QTest::newRow("une case de moins") << classique.left(80)
                                           << u"Le texte collé n'est pas une grille : il compte 80 cases, au lieu "
                                              "de 16, 81, 256 ou 625 (une ligne ou un bloc de lignes)."_s;
        QTest::newRow("lettre dans un 9×9") << u"x"_s + classique.mid(1)
                                            << u"Le texte collé n'est pas une grille : « x » n'est pas un symbole "
                                               "d'une grille 9×9 (123456789)."_s;
        QTest::newRow("5 deux fois dans la rangée 1")
            << u"53..7...5"_s + classique.mid(9)
            << u"La grille collée n'est pas valable : la case de la ligne 1, colonne 9 ne peut pas recevoir 5."_s;
    }
    // A text that is no grid is told in one message and changes nothing.
    void collerRefuse()
    {
        QFETCH(QString, texte);
        p->grille(u"1234"_s);
        p->taper({u"1..."_s, u"...."_s, u"...."_s, u"...."_s});
        p->jeu.VmFichier = u"/tmp/ancienne.sud"_s;
        const QString avant = plateau();
        p->hote.pressePapiers = texte;
        p->jeu.MnuColler_Click();
        QFETCH(QString, message);
        QCOMPARE(p->dialogues.messages(), QStringList{message});
        QCOMPARE(p->dialogues.compte(Genre::Question), 0);
        QCOMPARE(plateau(), avant);
        QCOMPARE(p->jeu.VmValeurs, u"1234"_s);
        QCOMPARE(p->jeu.VmFichier, u"/tmp/ancienne.sud"_s);
    }

    // Paste asks before it replaces a board, as "&Grille vierge" does: No,
    // or Cancel when something is not in a file yet, keeps it.  During play
    // it does nothing.
    void collerSurUneGrille()
    {
        p->grille(u"1234"_s);
        p->hote.pressePapiers = puzzle9.join(QString());
        p->jeu.MnuColler_Click();
        QCOMPARE(p->dialogues.compte(Genre::Question), 1);
        QCOMPARE(p->jeu.VmValeurs, u"1234"_s);

        p->taper({u"1..."_s, u"...."_s, u"...."_s, u"...."_s});
        p->jeu.MnuColler_Click();
        QCOMPARE(p->dialogues.compte(Genre::QuestionAnnulable), 1);
        QCOMPARE(p->jeu.VmValeurs, u"1234"_s);
        QCOMPARE(p->valeurs(), u"1..............."_s);

        p->dialogues.reponses.enqueue(true);   // "Débuter quand même ?"
        p->jeu.MnuStart_Click();
        QVERIFY(!p->jeu.menus.MnuColler);
        p->dialogues.reponsesAnnulables.enqueue(Dialogues::Reponse::Non);
        p->jeu.MnuColler_Click();
        QCOMPARE(p->jeu.VmValeurs, u"1234"_s);
        QCOMPARE(p->jeu.VgMode, Mode::Jeu);
    }
};

QTEST_GUILESS_MAIN(TestJeuEdition)
#include "tst_jeu_edition.moc"
