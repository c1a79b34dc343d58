// The main window's model: building a board, its layout, its display, entry
// and navigation.
#include "tst_jeu_fixture.h"

#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using Genre = DialoguesEnregistres::Genre;

// Drives the window's model without a real window. Each test builds a board through the fixture,
// calls the handlers a user would trigger, then reads back the model's plain fields and what the
// fake dialogs, host and clock recorded. Cells, boxes and frames are numbered from 1, row by row,
// with slot 0 of each vector unused. Lengths are in units of 15 to the pixel, while tailleCase and
// the screen size are in pixels.
class TestJeu : public QObject
{
    Q_OBJECT
    std::unique_ptr<Partie> p;

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so a row never
    // sees the board, dialogs or clock left by the one before.
    void init() { p = std::make_unique<Partie>(); }

    // --- JeuVierge ---------------------------------------------------------

    // The answer typed at the prompt, over a former 4x4 board that came from a
    // file with a stored game and a score.
    void jeuVierge_data()
    {
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<int>("n");          // side of the board afterwards
        // An empty message means that no message box may appear at all.
        QTest::addColumn<QString>("message");
        // Refused answers are true here as well: the file, games and scores are dropped before the
        // answer is judged, while the former board stays. Cancelling alone keeps everything.
        QTest::addColumn<bool>("oubli");     // file, games and scores forgotten

        QTest::newRow("défaut") << u"123456789"_s << 9 << u""_s << true;
        QTest::newRow("1234") << u"1234"_s << 4 << u""_s << true;
        // One symbol is a valid board, since 1 is a perfect square: one cell, one box.
        QTest::newRow("un symbole") << u"7"_s << 1 << u""_s << true;
        QTest::newRow("quatre lettres") << u"abcd"_s << 4 << u""_s << true;
        QTest::newRow("seize symboles") << u"123456789ABCDEFG"_s << 16 << u""_s << true;
        // An empty answer stands for Cancel, so n stays at the 4 of the former board and no
        // message follows.
        QTest::newRow("annulé") << u""_s << 4 << u""_s << false;
        // Five symbols cannot form square boxes, since 5 is not a perfect square; the 4 expected
        // is the side of the former board.
        QTest::newRow("12345") << u"12345"_s << 4 << u"Choix incorrect"_s << true;
        QTest::newRow("symbole répété") << u"1231"_s << 4 << u"Choix incorrect"_s << true;
        // Symbols are compared without regard to case, so "a" and "A" count as a repeat even
        // though the length of 4 is fine.
        QTest::newRow("répété à la casse près") << u"aB1A"_s << 4 << u"Choix incorrect"_s << true;
        QTest::newRow("tiret") << u"12-3"_s << 4 << u"Choix incorrect"_s << true;
        QTest::newRow("espace") << u"12 3"_s << 4 << u"Choix incorrect"_s << true;
        QTest::newRow("tabulation") << u"12\t3"_s << 4 << u"Choix incorrect"_s << true;
        QTest::newRow("hors Windows-1252") << u"12Ω3"_s << 4 << u"Choix incorrect"_s << true;
    }
    void jeuVierge()
    {
        QFETCH(QString, reponse);
        QFETCH(int, n);
        QFETCH(QString, message);
        QFETCH(bool, oubli);

        // The former board has the same side as several of the new ones, so its symbols and the
        // address of its first cell are what tell a kept board from a rebuilt one.
        p->grille(u"WXYZ"_s);
        p->jeu.VmFichier = u"/grilles/essai.sud"_s;
        // The lists already hold one entry at index 0, so this game gets index 1 and the sizes
        // checked below are 2 when kept and 1 when forgotten.
        p->jeu.VgParties.append({u"soir"_s, QString()});
        p->jeu.VmPartie = 1;
        p->jeu.VgScores.append({u"Moi"_s, 323});
        // Held for its address alone. It is compared later and never dereferenced, because the
        // cell may be gone once a new board is built.
        const ClsPos *ancienne = p->jeu.VmGrille[1].get();
        p->dialogues.vider();

        // The answer has to be queued before the call, because JeuVierge asks for it while it
        // runs. The empty string passed below is what makes it ask.
        p->dialogues.saisies.enqueue(reponse);
        QString symboles;
        p->jeu.JeuVierge(symboles);

        QCOMPARE(p->dialogues.vus.size() >= 1, true);
        const auto &invite = p->dialogues.vus.first();
        QCOMPARE(invite.genre, Genre::Saisie);
        QCOMPARE(invite.texte, u"Valeurs possibles ?"_s);
        QCOMPARE(invite.titre, u"Nouvelle grille"_s);
        QCOMPARE(invite.defaut, u"123456789"_s);
        // The argument is also an output: it comes back holding the answer as typed, even when
        // that answer was refused or cancelled.
        QCOMPARE(symboles, reponse);
        QCOMPARE(p->dialogues.messages(), message.isEmpty() ? QStringList() : QStringList{message});

        QCOMPARE(p->jeu.VmFichier.isEmpty(), oubli);
        QCOMPARE(p->jeu.VgParties.size(), oubli ? 1 : 2);
        QCOMPARE(p->jeu.VgScores.size(), oubli ? 1 : 2);
        QCOMPARE(p->jeu.VmPartie, qint16(oubli ? 0 : 1));

        // A refused answer forgets the file but builds nothing. For "12345", oubli is true and the
        // message is not empty, so construite is false and WXYZ must still be in place.
        const bool construite = oubli && message.isEmpty();
        QCOMPARE(p->jeu.VmN, qint16(n));
        QCOMPARE(p->jeu.VmValeurs, construite ? reponse : u"WXYZ"_s);
        // One more than the number of cells because of the unused slot 0: a 4x4 board gives 17
        // cells and 17 boxes, but 5 frames.
        QCOMPARE(p->jeu.VmGrille.size(), std::size_t(n * n + 1));
        QCOMPARE(p->jeu.TxtCase.size(), std::size_t(n * n + 1));
        QCOMPARE(p->jeu.Box.size(), std::size_t(n + 1));
        QCOMPARE(p->jeu.VmGrille[1].get() == ancienne, !construite);
        QCOMPARE(p->jeu.VgMode, Mode::Saisie);
        if (construite) {
            QCOMPARE(p->jeu.LblInfos.texte, u"(Nouvelle grille)"_s);
            QVERIFY(p->jeu.LblChrono.visible);
            for (int i = 1; i <= n * n; ++i) {
                QCOMPARE(p->cellule(i).Index, qint16(i));
                QCOMPARE(p->cellule(i).ValeurSaisie(), QString());
                // An empty cell of a new board is already in the Donnee state, so that state alone
                // does not mean the cell holds a value.
                QCOMPARE(p->cellule(i).Etat, EtatCase::Donnee);
                QCOMPARE(p->boite(i).texte, QString());
            }
        }
    }

    // Given symbols are used as they stand: no prompt, nothing forgotten.
    void jeuViergeSansQuestion()
    {
        // Set before the board is built, so that the test can see it survive and see the label
        // take the file's base name instead of "(Nouvelle grille)".
        p->jeu.VmFichier = u"/grilles/essai.sud"_s;
        p->grille(u"1234"_s);
        QCOMPARE(p->dialogues.compte(Genre::Saisie), 0);
        QCOMPARE(p->jeu.VmFichier, u"/grilles/essai.sud"_s);
        QCOMPARE(p->jeu.LblInfos.texte, u"essai"_s);
    }

    // The first evaluation gives every cell of an empty board all symbols.
    void jeuViergeEvalue()
    {
        p->grille(u"ABCD"_s);
        // With no value entered nothing is excluded yet, so the candidates are the whole symbol
        // string, in its original order.
        for (int i = 1; i <= 16; ++i)
            QCOMPARE(p->cellule(i).PossibleTexte(), u"ABCD"_s);
    }

    // A board replaced by a smaller one: nothing refers to the former cells.
    void plusPetiteApresPlusGrande()
    {
        p->grille(u"123456789"_s);
        // Cell 81 does not exist on a 4x4 board, so a selection kept by mistake would index past
        // the end of the new vectors.
        p->jeu.TxtCase_GotFocus(81);
        // Gives the solution some content and marks the game solved, so that the checks after the
        // second board prove a reset and not just an initial value.
        p->jeu.VmSolution = p->jeu.VmGrille;
        p->jeu.VmResolu = true;
        const int largeur = p->jeu.largeurFenetre;
        const int hauteur = p->jeu.hauteurFenetre;

        p->grille(u"1234"_s);
        QCOMPARE(p->jeu.TxtCase.size(), std::size_t(17));
        QCOMPARE(p->jeu.Box.size(), std::size_t(5));
        QVERIFY(p->jeu.largeurFenetre < largeur);
        QVERIFY(p->jeu.hauteurFenetre < hauteur);
        // 0 means that no cell is selected; cell numbers start at 1.
        QCOMPARE(p->jeu.VmCase, qint16(0));
        QVERIFY(!p->jeu.VmResolu);
        QVERIFY(p->jeu.VmSolution.empty());
        for (int i = 1; i <= 16; ++i)
            QVERIFY(!p->boite(i).enRelief);
        p->jeu.Form_KeyDown(Touche::Bas, 0);   // nothing selected: the arrows do nothing
        QCOMPARE(p->hote.appels.filter(u"donnerFocus"_s), QStringList());
    }

    // 14 symbols make 196 cells, 38416 cells: more than a 16-bit counter.
    void jeuViergeDepassement_data()
    {
        QTest::addColumn<bool>("invite");
        QTest::newRow("au chargement") << false;
        QTest::newRow("à l'invite") << true;
    }
    void jeuViergeDepassement()
    {
        QFETCH(bool, invite);
        p->grille(u"123456789"_s);
        p->dialogues.vider();
        // 196 is 14 squared, so the length passes as a board side, but 196 x 196 = 38416 cells
        // exceeds 32767, the largest qint16. The symbols are all the same, yet the overflow is the
        // one message expected, so it must come before the check for repeats.
        QString symboles = QString(196, u'x');
        if (invite) {
            p->dialogues.saisies.enqueue(symboles);
            // Emptied so that JeuVierge takes the symbols from the queued answer; in the other row
            // they are passed directly, as when loading.
            symboles.clear();
        }
        p->jeu.JeuVierge(symboles);
        QCOMPARE(p->dialogues.messages(), QStringList{u"FRMSudoku.JeuVierge : 6 - Dépassement de capacité"_s});
        // The failure must leave the 9x9 board whole: same side, same number of boxes and frames,
        // same window width.
        QCOMPARE(p->jeu.VmN, qint16(9));
        QCOMPARE(p->jeu.TxtCase.size(), std::size_t(82));
        QCOMPARE(p->jeu.Box.size(), std::size_t(10));
        QCOMPARE(p->jeu.largeurFenetre, 4115);
    }

    // --- GetPos and the layout --------------------------------------------

    void disposition_data()
    {
        QTest::addColumn<QString>("symboles");
        QTest::addColumn<int>("index");       // a cell box
        QTest::addColumn<QPoint>("place");    // its left and top
        QTest::addColumn<int>("cadre");       // a frame
        QTest::addColumn<QRect>("rect");      // its left, top, width, height
        QTest::addColumn<QSize>("fenetre");
        QTest::addColumn<int>("etiquettes");  // width of both labels

        const QString s9 = u"123456789"_s;
        // Cells are 375 wide and 390 apart, starting at 240 across and 600 down. Cell 9 is in
        // column 9, hence 240 + 8 x 390 = 3360. A frame starts 15 before its first cell and spans
        // 3 x 390 + 30 = 1200. The window is 9 x 390 + 605 = 4115 wide and 9 x 390 + 1465 = 4975
        // high, and the labels are 150 narrower than it.
        QTest::newRow("9x9 case 1, cadre 1") << s9 << 1 << QPoint(240, 600) << 1 << QRect(225, 585, 1200, 1200)
                                             << QSize(4115, 4975) << 3965;
        QTest::newRow("9x9 case 9, cadre 9") << s9 << 9 << QPoint(3360, 600) << 9 << QRect(2565, 2925, 1200, 1200)
                                             << QSize(4115, 4975) << 3965;
        QTest::newRow("9x9 case 81, cadre 5") << s9 << 81 << QPoint(3360, 3720) << 5
                                              << QRect(1395, 1755, 1200, 1200) << QSize(4115, 4975) << 3965;
        // Cell 7 is row 2, column 3: 240 + 2 x 390 = 1020 and 600 + 390 = 990. Frame 4 starts two
        // cells along on both axes, at 225 + 780 = 1005 and 585 + 780 = 1365, and spans 2 x 390 +
        // 30 = 810.
        QTest::newRow("4x4 case 7, cadre 4") << u"1234"_s << 7 << QPoint(1020, 990) << 4
                                             << QRect(1005, 1365, 810, 810) << QSize(2165, 3025) << 2015;
        QTest::newRow("1x1") << u"1"_s << 1 << QPoint(240, 600) << 1 << QRect(225, 585, 420, 420)
                             << QSize(995, 1855) << 845;
    }
    void disposition()
    {
        QFETCH(QString, symboles);
        QFETCH(int, index);
        QFETCH(QPoint, place);
        QFETCH(int, cadre);
        QFETCH(QRect, rect);
        QFETCH(QSize, fenetre);
        QFETCH(int, etiquettes);

        p->grille(symboles);
        QCOMPARE(p->jeu.GetPos(qint16(index), 0), std::optional<float>(float(place.x())));
        QCOMPARE(p->jeu.GetPos(qint16(index), 1), std::optional<float>(float(place.y())));
        // The second argument selects the axis, 0 for left and 1 for top; another value gives an
        // empty optional instead of a position.
        QCOMPARE(p->jeu.GetPos(qint16(index), 2), std::optional<float>());
        QCOMPARE(QPoint(p->boite(index).gauche, p->boite(index).haut), place);
        QCOMPARE(QSize(p->boite(index).largeur, p->boite(index).hauteur), QSize(375, 375));
        const CadreAffichage &c = p->jeu.Box[std::size_t(cadre)];
        QCOMPARE(QRect(c.gauche, c.haut, c.largeur, c.hauteur), rect);
        QCOMPARE(QSize(p->jeu.largeurFenetre, p->jeu.hauteurFenetre), fenetre);
        QCOMPARE(p->jeu.LblInfos.largeur, etiquettes);
        QCOMPARE(p->jeu.LblChrono.largeur, etiquettes);
        QCOMPARE(p->dialogues.vus.size(), 0);
    }

    // --- Size of the board on screen --------------------------------------

    // A new board takes the normal size when the window fits the screen,
    // otherwise the largest that fits, otherwise the smallest and it scrolls;
    // at every size the board stays square with its boxes framed.
    void tailleAjustee_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<bool>("normale");
        QTest::addColumn<bool>("defile");
        const QSize ecran(1280, 900);
        // A default QSize is empty and means that no screen size is known: the normal size is then
        // used, whatever the board's side, and nothing scrolls.
        QTest::newRow("9x9 sans écran") << 9 << QSize() << true << false;
        QTest::newRow("36x36 sans écran") << 36 << QSize() << true << false;
        QTest::newRow("9x9") << 9 << ecran << true << false;
        QTest::newRow("16x16") << 16 << ecran << true << false;
        QTest::newRow("25x25") << 25 << ecran << true << false;
        // At the normal size a 25x25 window is 25 x 390 + 1465 = 11215 high, about 748 pixels.
        // That fits in 900 but not in 700, so here the cells shrink.
        QTest::newRow("25x25, écran bas") << 25 << QSize(1280, 700) << false << false;
        QTest::newRow("36x36") << 36 << ecran << false << false;
        QTest::newRow("49x49") << 49 << ecran << false << true;
        QTest::newRow("64x64") << 64 << ecran << false << true;
        // Here the width is what limits the size: 200 pixels are 3000 units, less than the 4115 a
        // normal 9x9 window needs.
        QTest::newRow("9x9, écran étroit") << 9 << QSize(200, 900) << false << false;
        QTest::newRow("9x9, écran minuscule") << 9 << QSize(100, 100) << false << true;
    }
    void tailleAjustee()
    {
        QFETCH(int, n);
        QFETCH(QSize, ecran);
        QFETCH(bool, normale);
        QFETCH(bool, defile);
        // The 64x64 row needs 64 symbols that stay distinct when case is ignored, so there are no
        // lowercase letters; the hyphen is left out because JeuVierge refuses it.
        const QString alphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!\"#$%&'()*+,./:;<=>?@[\\]^_`{|}~"_s;
        // The screen must be set before the board is built, because the cell size is chosen during
        // the build.
        p->hote.ecran = ecran;
        p->grille(alphabet.left(n));
        Jeu &jeu = p->jeu;
        QCOMPARE(jeu.VmN, qint16(n));
        const int taille = jeu.tailleCase;
        if (normale)
            QCOMPARE(taille, Jeu::tailleCaseNormale);
        else
            QVERIFY2(taille < Jeu::tailleCaseNormale, qPrintable(QString::number(taille)));
        QCOMPARE(jeu.defilement, defile);
        if (defile) {
            QCOMPARE(taille, Jeu::tailleCaseMin);
            // Each axis is cut to the screen on its own, so a window that is too high but narrow
            // enough keeps its full width.
            QCOMPARE(QSize(jeu.largeurAffichee, jeu.hauteurAffichee),
                     QSize(std::min(jeu.largeurFenetre, 15 * ecran.width()),
                           std::min(jeu.hauteurFenetre, 15 * ecran.height())));
        } else {
            QCOMPARE(QSize(jeu.largeurAffichee, jeu.hauteurAffichee), QSize(jeu.largeurFenetre, jeu.hauteurFenetre));
            if (!ecran.isEmpty()) {
                QVERIFY(jeu.largeurFenetre <= 15 * ecran.width() && jeu.hauteurFenetre <= 15 * ecran.height());
            }
        }

        // Square cells of that size, a whole pixel apart at least, each inside
        // the frame of its box; a square board.
        for (int i = 1; i <= n * n; ++i) {
            const CaseAffichage &c = p->boite(i);
            QCOMPARE(QSize(c.largeur, c.hauteur), QSize(15 * taille, 15 * taille));
            // One check for both axes: left and top must each be a multiple of 15, so that cells
            // fall on whole pixels.
            QCOMPARE(c.gauche % 15 + c.haut % 15, 0);
            // The first cell of a row is skipped, as cell i - 1 is then at the far end of the row
            // above. The test on n covers a 1x1 board, where i % 1 is 0 and cell 0 would be read.
            if (i % n != 1 && n > 1)
                QVERIFY(c.gauche >= p->boite(i - 1).gauche + c.largeur + 15);
            const CadreAffichage &b = jeu.Box[std::size_t(p->cellule(i).Carre)];
            QVERIFY(b.gauche < c.gauche && b.haut < c.haut);
            QVERIFY(b.gauche + b.largeur > c.gauche + c.largeur && b.haut + b.hauteur > c.haut + c.hauteur);
        }
        const CadreAffichage &premier = jeu.Box[1];
        const CadreAffichage &dernier = jeu.Box.back();
        // From the left of the first frame to the right of the last must equal the same span from
        // top to bottom, since the last frame is the bottom right one.
        QCOMPARE(dernier.gauche + dernier.largeur - premier.gauche, dernier.haut + dernier.hauteur - premier.haut);

        // The next size up would not fit.
        if (!normale && !defile) {
            // Laying the board out one pixel larger must make it scroll, which proves that the
            // size chosen was the largest that fits. Rows at the normal size or already scrolling
            // are left out, since they were not chosen that way.
            jeu.Disposer(taille + 1);
            QVERIFY(jeu.defilement);
        }
    }

    // The zoom commands step the size up and down within its bounds, the
    // window and the cells' font following; the normal size gives back the
    // layout of a new board.
    void zoom()
    {
        p->grille(u"123456789"_s);
        Jeu &jeu = p->jeu;
        // Flattens the window, the label width and all boxes and frames into one list, so that a
        // single comparison shows whether the layout came back exactly.
        const auto disposition = [&] {
            QList<int> nombres{jeu.largeurFenetre, jeu.hauteurFenetre, jeu.LblInfos.largeur};
            for (const CaseAffichage &c : jeu.TxtCase)
                nombres << c.gauche << c.haut << c.largeur << c.hauteur;
            for (const CadreAffichage &b : jeu.Box)
                nombres << b.gauche << b.haut << b.largeur << b.hauteur;
            return nombres;
        };
        const QList<int> normale = disposition();
        const int largeur = jeu.largeurFenetre;

        jeu.MnuZoomAvant_Click();
        QVERIFY(jeu.tailleCase > Jeu::tailleCaseNormale);
        QVERIFY(jeu.largeurFenetre > largeur);
        QVERIFY(jeu.taillePoliceCases() > 8.25);
        // One step out must undo one step in exactly, with no rounding left behind in the
        // positions.
        jeu.MnuZoomArriere_Click();
        QCOMPARE(disposition(), normale);
        jeu.MnuZoomArriere_Click();
        QVERIFY(jeu.tailleCase < Jeu::tailleCaseNormale);
        QVERIFY(jeu.largeurFenetre < largeur);
        QVERIFY(jeu.taillePoliceCases() < 8.25);

        // Twenty steps are more than enough to reach the bound, so the extra ones also check that
        // the size stops there without a message.
        for (int k = 0; k < 20; ++k)
            jeu.MnuZoomArriere_Click();
        QCOMPARE(jeu.tailleCase, Jeu::tailleCaseMin);
        for (int k = 0; k < 20; ++k)
            jeu.MnuZoomAvant_Click();
        QCOMPARE(jeu.tailleCase, Jeu::tailleCaseMax);
        // The font grows in proportion to the cell, starting from 8.25 at the normal size.
        QCOMPARE(jeu.taillePoliceCases(), 8.25 * Jeu::tailleCaseMax / Jeu::tailleCaseNormale);
        jeu.MnuTailleNormale_Click();
        QCOMPARE(disposition(), normale);
        QCOMPARE(p->dialogues.vus.size(), 0);

        // A new board forgets the zoom of the former one.
        jeu.MnuZoomAvant_Click();
        p->grille(u"123456789"_s);
        QCOMPARE(disposition(), normale);
    }

    // --- Affiche -----------------------------------------------------------

    // One cell of each kind, with the assistant hidden or shown and its four
    // colour options; a 4x4 board in play.
    void couleurs_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("options");   // S sure, P possible, B blue, R red
        QTest::addColumn<quint32>("fond");
        QTest::addColumn<quint32>("texte");

        using namespace Couleur;
        const QString toutes = u"SPBR"_s;
        // Two rows per kind: options on but assistant hidden, then assistant shown but options
        // off. Both must give the plain colours, so a highlight needs the assistant visible and
        // its own option ticked.
        for (const QString &g : {u"donnée"_s, u"vide"_s, u"sûre"_s, u"possible"_s, u"sûre et possible"_s,
                                 u"prouvée"_s, u"hypothétique"_s, u"erronée"_s}) {
            const quint32 fond = g == u"donnée"_s ? Gris : Blanc;
            QTest::newRow(qPrintable(g + u", assistant caché"_s)) << g << false << toutes << fond << Noir;
            QTest::newRow(qPrintable(g + u", assistant sans option"_s)) << g << true << u""_s << fond << Noir;
        }
        QTest::newRow("donnée, toutes options") << u"donnée"_s << true << toutes << Gris << Noir;
        QTest::newRow("vide, toutes options") << u"vide"_s << true << toutes << Blanc << Noir;
        QTest::newRow("sûre, S") << u"sûre"_s << true << u"S"_s << Vert << Noir;
        QTest::newRow("sûre, P seule") << u"sûre"_s << true << u"PBR"_s << Blanc << Noir;
        QTest::newRow("possible, P") << u"possible"_s << true << u"P"_s << Cyan << Noir;
        QTest::newRow("possible, S seule") << u"possible"_s << true << u"SBR"_s << Blanc << Noir;
        // When a cell has both a sure and a possible symbol, the sure one decides and the cell is
        // green.
        QTest::newRow("sûre et possible, S P") << u"sûre et possible"_s << true << toutes << Vert << Noir;
        // The sure symbol still takes precedence with its option off: the cell stays white and
        // does not fall back to cyan.
        QTest::newRow("sûre et possible, P seule") << u"sûre et possible"_s << true << u"P"_s << Blanc << Noir;
        QTest::newRow("prouvée, toutes options") << u"prouvée"_s << true << toutes << Blanc << Noir;
        QTest::newRow("hypothétique, B") << u"hypothétique"_s << true << u"B"_s << Blanc << Bleu;
        QTest::newRow("hypothétique, R seule") << u"hypothétique"_s << true << u"SPR"_s << Blanc << Noir;
        QTest::newRow("erronée, R") << u"erronée"_s << true << u"R"_s << Blanc << Rouge;
        QTest::newRow("erronée, B seule") << u"erronée"_s << true << u"SPB"_s << Blanc << Noir;
    }
    void couleurs()
    {
        QFETCH(QString, genre);
        QFETCH(bool, visible);
        QFETCH(QString, options);
        QFETCH(quint32, fond);
        QFETCH(quint32, texte);

        p->grille(u"1234"_s);
        p->jeu.VgMode = Mode::Jeu;
        ClsPos &c = p->cellule(6);
        if (genre == u"donnée"_s)
            c.Load(u"3"_s, EtatCase::Donnee);
        else if (genre == u"prouvée"_s)
            c.Load(u"3"_s, EtatCase::VideOuProuvee);
        else if (genre == u"hypothétique"_s)
            c.Load(u"3"_s, EtatCase::NonProuvee);
        else if (genre == u"erronée"_s)
            c.Load(u"3"_s, EtatCase::Fausse);
        // "sûre et possible" matches both this test and the endsWith below, so that kind gets both
        // symbols. "vide" matches neither and keeps the new board's empty cell.
        if (genre.startsWith(u"sûre"_s))
            c.SolutionSure = u'2';
        if (genre.endsWith(u"possible"_s))
            c.SolutionPoss = u'4';
        // Deduced symbols on filled cells light nothing.
        if (c.Etat != EtatCase::Donnee || !c.ValeurSaisie().isEmpty()) {
            // An empty cell is Donnee with no text, so it skips this block and keeps its symbols.
            // The wrong cell gets a sure symbol and the hypothetical one a possible symbol, so the
            // rows with S or P ticked would show green or cyan if filled cells were highlighted.
            c.SolutionSure = genre == u"erronée"_s ? QChar(u'2') : QChar();
            c.SolutionPoss = genre == u"hypothétique"_s ? QChar(u'3') : QChar();
        }
        p->jeu.FRMHelp.visible = visible;
        p->jeu.FRMHelp.ChkLightSur = options.contains(u'S');
        p->jeu.FRMHelp.ChkLightPoss = options.contains(u'P');
        p->jeu.FRMHelp.ChkForeBlue = options.contains(u'B');
        p->jeu.FRMHelp.ChkForeRed = options.contains(u'R');

        p->jeu.Affiche();
        QCOMPARE(p->boite(6).texte, c.ValeurSaisie());
        QCOMPARE(p->boite(6).fond, fond);
        QCOMPARE(p->boite(6).couleurTexte, texte);
        // The neighbour has no deduced symbol and must stay white, so the colour does not spill
        // beyond cell 6.
        QCOMPARE(p->boite(5).fond, Couleur::Blanc);
        QCOMPARE(p->jeu.VgMode, Mode::Jeu);
    }

    // Givens are editable and in the Tab order in grid entry only; other
    // boxes are never locked.
    void donneesSaisieEtJeu()
    {
        p->grille(u"1234"_s);
        // The second argument gives one state digit per cell: the 16th is 3, which makes the 4 in
        // cell 16 a wrong entry. With the next line the board has a given in 1, an empty cell in
        // 2, a proved value in 12 and a wrong one in 16.
        p->charger({u"1..."_s, u"...."_s, u"...."_s, u"...4"_s}, u"0000000000010003"_s);
        p->cellule(12).Load(u"3"_s, EtatCase::VideOuProuvee);
        // Saisie comes back at the end to check that the givens are unlocked again, not merely
        // unlocked at the start.
        for (Mode mode : {Mode::Saisie, Mode::Jeu, Mode::Gagne, Mode::Saisie}) {
            p->jeu.VgMode = mode;
            p->jeu.Affiche();
            const bool saisie = mode == Mode::Saisie;
            QCOMPARE(p->boite(1).lectureSeule, !saisie);
            QCOMPARE(p->boite(1).dansTabulation, saisie);
            QCOMPARE(p->boite(1).fond, Couleur::Gris);
            for (int i : {2, 12, 16}) {
                QVERIFY(!p->boite(i).lectureSeule);
                QVERIFY(p->boite(i).dansTabulation);
            }
            QCOMPARE(p->boite(16).texte, u"4"_s);   // a wrong entry is shown too
        }
    }

    // The writes happen in Mode::Affichage; the mode comes back afterwards.
    void modeAffichage()
    {
        p->grille(u"1234"_s);
        p->jeu.VgMode = Mode::Jeu;
        // Building the board may have recorded drawings of its own, so the list is emptied to
        // leave just those of the call below.
        p->hote.modesAuDessin.clear();
        p->jeu.Affiche();
        QCOMPARE(p->hote.modesAuDessin, QList<Mode>{Mode::Affichage});
        QCOMPARE(p->jeu.VgMode, Mode::Jeu);
        // A change raised by the writes is ignored.
        p->jeu.VgMode = Mode::Affichage;
        p->jeu.TxtCase_Change(1, u"2"_s);
        QCOMPARE(p->cellule(1).ValeurSaisie(), QString());
    }

    void voirSolution()
    {
        p->grille(u"1234"_s);
        p->jeu.VgMode = Mode::Jeu;
        // Fills the unused slot 0, so that the solution is indexed from 1 like the board.
        p->jeu.VmSolution.push_back(nullptr);
        for (int i = 1; i <= 16; ++i) {
            auto c = p->jeu.nouvelleCase();
            // Repeats 1 to 4 on each row, so cell 7 holds (7 - 1) % 4 + 1 = 3. This is no valid
            // solution, which does not matter because the test is about display alone.
            c->Load(QString::number((i - 1) % 4 + 1), EtatCase::VideOuProuvee);
            p->jeu.VmSolution.push_back(c);
        }
        p->jeu.VgVoirSolution = true;
        p->jeu.Affiche();
        QCOMPARE(p->boite(7).texte, u"3"_s);
        // The box must become empty again, which shows that displaying the solution did not write
        // it into the board's cells.
        p->jeu.VgVoirSolution = false;
        p->jeu.Affiche();
        QCOMPARE(p->boite(7).texte, QString());
    }

    // --- Navigation --------------------------------------------------------

    void fleches_data()
    {
        QTest::addColumn<int>("depart");
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("arrivee");

        // Left and right follow the cell numbers and so cross from one row to the next: cell 10
        // starts row 2 and cell 9 ends row 1.
        QTest::newRow("10 gauche -> 9") << 10 << Touche::Gauche << 0 << 9;
        QTest::newRow("9 droite -> 10") << 9 << Touche::Droite << 0 << 10;
        QTest::newRow("1 gauche: rien") << 1 << Touche::Gauche << 0 << 1;
        QTest::newRow("81 droite: rien") << 81 << Touche::Droite << 0 << 81;
        QTest::newRow("81 bas: rien") << 81 << Touche::Bas << 0 << 81;
        QTest::newRow("5 haut: rien") << 5 << Touche::Haut << 0 << 5;
        QTest::newRow("40 haut -> 31") << 40 << Touche::Haut << 0 << 31;
        QTest::newRow("40 bas -> 49") << 40 << Touche::Bas << 0 << 49;
        QTest::newRow("72 bas -> 81") << 72 << Touche::Bas << 0 << 81;
        // Up and down move by a whole row of 9 and stop at the edges: 72 + 9 = 81 is still a cell,
        // but 73 + 9 = 82 is not, so the selection stays.
        QTest::newRow("73 bas: rien") << 73 << Touche::Bas << 0 << 73;
        QTest::newRow("Maj+Ctrl+Alt gauche -> 39") << 40 << Touche::Gauche << 7 << 39;
        QTest::newRow("autre touche: rien") << 40 << 65 << 0 << 40;
        QTest::newRow("rien de sélectionné") << 0 << Touche::Droite << 0 << 0;
    }
    void fleches()
    {
        QFETCH(int, depart);
        QFETCH(int, touche);
        QFETCH(int, shift);
        QFETCH(int, arrivee);

        p->grille(u"123456789"_s);
        if (depart)
            p->jeu.TxtCase_GotFocus(qint16(depart));
        p->jeu.Form_KeyDown(touche, shift);
        QCOMPARE(p->jeu.VmCase, qint16(arrivee));
        // A move asks the host for the focus exactly once; a key that leads nowhere must not ask
        // at all.
        QCOMPARE(p->hote.appels.filter(u"donnerFocus"_s).size(), arrivee != depart ? 1 : 0);
        // At most one box is raised, the selected one; with an arrival of 0 no box may be.
        for (int i = 1; i <= 81; ++i)
            QCOMPARE(p->boite(i).enRelief, i == arrivee);
    }

    // --- Entry -------------------------------------------------------------

    // In grid entry a refused value shows "Impossible" and the repaint puts
    // the former text back in the box.
    void saisieRefusee()
    {
        p->grille(u"123456789"_s);
        p->taper(puzzle9);
        // Both sides write an empty cell as a dot, so this compares the blanks as well as the
        // givens.
        QCOMPARE(p->valeurs(), puzzle9.join(QString()));
        QCOMPARE(p->dialogues.compteMessage(u"Impossible"_s), 0);

        p->jeu.TxtCase_Change(3, u"5"_s);   // 5 is already in row 1
        QCOMPARE(p->dialogues.messages(), QStringList{u"Impossible"_s});
        QCOMPARE(p->boite(3).texte, QString());
        QCOMPARE(p->cellule(3).ValeurSaisie(), QString());

        // A refused replacement must not erase what was there: the former 5 stays in the cell and
        // returns to the box.
        p->jeu.TxtCase_Change(1, u"1"_s);   // over the given 5
        QCOMPARE(p->boite(1).texte, u"5"_s);
        QCOMPARE(p->cellule(1).ValeurSaisie(), u"5"_s);
        QCOMPARE(p->jeu.VgMode, Mode::Saisie);
    }

    // The whole board entered, started, and played to the end by the keyboard.
    void gagner_data()
    {
        QTest::addColumn<bool>("chrono");
        QTest::newRow("chronométrée") << true;
        QTest::newRow("non chronométrée") << false;
    }
    void gagner()
    {
        QFETCH(bool, chrono);
        p->grille(u"123456789"_s);
        p->taper(puzzle9);
        p->jeu.MnuStart_Click();
        QCOMPARE(p->jeu.VgMode, Mode::Jeu);
        QCOMPARE(p->jeu.TmrEnabled, true);
        // Stopping the timer right after the start is what makes the game untimed for the end of
        // play.
        if (!chrono)
            p->jeu.TmrEnabled = false;
        p->horloge.avancer(125);
        p->dialogues.vider();

        const QString but = solution9.join(QString());
        const QString depart = puzzle9.join(QString());
        int derniere = 0;
        for (int i = 1; i <= 81; ++i) {
            if (depart.at(i - 1) != u'.')
                continue;
            // Typing runs one blank behind: each empty cell found fills the one before it. With
            // blanks at 3, 4 and 6, cell 3 is typed on reaching 4 and cell 4 on reaching 6, so 6
            // is still empty after the loop, ready for the wrong value and then the right one.
            if (derniere)
                p->jeu.TxtCase_Change(qint16(derniere), QString(but.at(derniere - 1)));
            QCOMPARE(p->jeu.VgMode, Mode::Jeu);
            derniere = i;
        }
        // A wrong last value does not end the game.
        const QChar faux = but.at(derniere - 1) == u'1' ? u'2' : u'1';
        p->jeu.TxtCase_Change(qint16(derniere), QString(faux));
        QCOMPARE(p->jeu.VgMode, Mode::Jeu);
        // In play a wrong value is accepted and marked Fausse, whereas grid entry refuses it with
        // a message.
        QCOMPARE(p->cellule(derniere).Etat, EtatCase::Fausse);

        p->jeu.TxtCase_Change(qint16(derniere), QString(but.at(derniere - 1)));
        QCOMPARE(p->jeu.VgMode, Mode::Gagne);
        QCOMPARE(p->valeurs(), but);
        QVERIFY(!p->jeu.TmrEnabled);
        // A timed game goes to the best scores instead of the message.
        QCOMPARE(p->dialogues.compteMessage(u"Jeu terminé !"_s), chrono ? 0 : 1);
        QCOMPARE(p->jeu.VmFin.isValid(), chrono);
        // The start time was taken before the fake clock moved, so the game lasts exactly the 125
        // seconds added above.
        if (chrono)
            QCOMPARE(p->jeu.VmDebut.secsTo(p->jeu.VmFin), 125);
        QVERIFY(!p->jeu.menus.MnuSolver);
        QVERIFY(p->jeu.menus.MnuRestart);

        // Erased and typed again: play goes on, and ends with the message.
        p->dialogues.vider();
        p->jeu.TxtCase_Change(qint16(derniere), QString());
        QCOMPARE(p->jeu.VgMode, Mode::Jeu);
        // A cell emptied in play becomes VideOuProuvee, not the Donnee of an empty cell on a new
        // board, so it does not turn into a given.
        QCOMPARE(p->cellule(derniere).Etat, EtatCase::VideOuProuvee);
        p->jeu.TxtCase_Change(qint16(derniere), QString(but.at(derniere - 1)));
        QCOMPARE(p->jeu.VgMode, Mode::Gagne);
        // The first win stopped the timer, and the second one is expected to give the message in
        // both rows, the timed one included.
        QCOMPARE(p->dialogues.messages(), QStringList{u"Jeu terminé !"_s});
    }

    // During grid entry nothing ends the game, even a full board.
    void saisieSansFin()
    {
        p->grille(u"1234"_s);
        // A complete and valid 4x4 solution, so the board would count as won if the game had been
        // started; MnuStart_Click is never called here.
        p->taper({u"1234"_s, u"3412"_s, u"2143"_s, u"4321"_s});
        QCOMPARE(p->jeu.VgMode, Mode::Saisie);
        QCOMPARE(p->dialogues.vus.size(), 0);
    }
};

// Runs the tests on a QCoreApplication, without a display, which works because boxes, labels and
// menus are read here as plain data. The moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestJeu)
#include "tst_jeu.moc"
