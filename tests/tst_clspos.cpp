/*
 * Checks a board's cell and what surrounds it: its numbering, the rules applied when a value is
 * written, the symbol table and candidate sets, the explanation texts, and the reuse of old cells
 * for a new board. Tests with a _data function run once per row, each row giving the starting
 * state and the expected result. Games are built on DialoguesEnregistres, which records messages
 * instead of showing them, so a refusal can be checked without a window. Where storage is shared
 * between strings or cells, the tests look at addresses and at the copies as well as at the text.
 */
#include "model/ClsPos.h"
#include "model/EtatJeu.h"
#include "model/Plateau.h"
#include "common/DialoguesEnregistres.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Each test builds its own cells and games, so the tests share no state and can run in any order
// or alone.
class TestClsPos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void numerotation_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("carre");
        QTest::newRow("9x9 case 1") << 9 << 1 << 1 << 1 << 1;
        QTest::newRow("9x9 case 9") << 9 << 9 << 1 << 9 << 3;
        // Counting from 0, cell 31 is 30 = 3 × 9 + 3, so row 4 and column 4; bands and stacks of
        // three then give box 3 + 1 + 1 = 5.
        QTest::newRow("9x9 case 31") << 9 << 31 << 4 << 4 << 5;
        QTest::newRow("9x9 case 81") << 9 << 81 << 9 << 9 << 9;
        // Here 6 = 1 × 4 + 2 gives row 2 and column 3, and with boxes of side 2, box 0 + 1 + 1 =
        // 2. Row and column differ, so swapping them would fail.
        QTest::newRow("4x4 case 7") << 4 << 7 << 2 << 3 << 2;
        QTest::newRow("1x1 case 1") << 1 << 1 << 1 << 1 << 1;
        QTest::newRow("16x16 case 256") << 16 << 256 << 16 << 16 << 16;
    }
    void numerotation()
    {
        QFETCH(int, n);
        QFETCH(int, index);
        // Covers just the sizes in the rows above; any other n falls through to 1, so a row for a
        // new size needs its root added here.
        const int racine = n == 16 ? 4 : n == 9 ? 3 : n == 4 ? 2 : 1;
        const Numerotation num = numeroter(index, n, racine);
        // QTEST compares with the column of that name in the current row and needs the same type
        // on both sides, hence the int().
        QTEST(int(num.ligne), "ligne");
        QTEST(int(num.colonne), "colonne");
        QTEST(int(num.carre), "carre");
    }

    // A cell made outside construireGrille belongs to a game but has no place on a board: its
    // Index is 0, while cells on a board count from 1.
    void nouvelleCase()
    {
        DialoguesEnregistres dialogues;
        EtatJeu jeu(dialogues);
        ClsPos c(&jeu);
        QCOMPARE(c.Valeur(), QString());
        QCOMPARE(c.ValeurSaisie(), QString());
        QCOMPARE(c.Etat, 0);
        QCOMPARE(c.Index, 0);
    }

    // Writing Valeur: (mode, symbols, candidates, sure symbol, former value and
    // state, value written) -> (state, stored value, Valeur read in the mode
    // after the write and in mode 3, message shown, mode after).
    void ecrireValeur_data()
    {
        // In mode 1 a value that does not fit is refused: the former value stays and a message is
        // shown. In mode 2 whatever is typed is stored and the state passes judgement: 1 for the
        // sure symbol, 2 for a candidate not proven, 3 for a wrong entry. Valeur then reads back
        // state 1 in both modes checked, state 2 only in mode 3, and state 3 in neither.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("symboles");
        QTest::addColumn<QString>("candidats");
        QTest::addColumn<QString>("sure");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<int>("etatAvant");
        QTest::addColumn<QString>("v");
        QTest::addColumn<int>("etat");
        QTest::addColumn<QString>("stocke");
        QTest::addColumn<QString>("lu");
        QTest::addColumn<QString>("luMode3");
        QTest::addColumn<bool>("impossible");
        QTest::addColumn<int>("modeApres");

        const QString s9 = u"123456789"_s;
        QTest::newRow("saisie: candidat -> donnée") << 1 << s9 << u"1235"_s << u""_s << u""_s << 0 << u"3"_s
                                                   << 0 << u"3"_s << u"3"_s << u"3"_s << false << 1;
        QTest::newRow("saisie: déjà dans la ligne") << 1 << s9 << u"1235"_s << u""_s << u""_s << 0 << u"7"_s
                                                   << 0 << u""_s << u""_s << u""_s << true << 1;
        // 3 is among the candidates, but a sure symbol outranks them: only 5 would be taken.
        QTest::newRow("saisie: autre que la sûre") << 1 << s9 << u"1235"_s << u"5"_s << u""_s << 0 << u"3"_s
                                                  << 0 << u""_s << u""_s << u""_s << true << 1;
        // A refused write must leave the cell as it was, so the given 5 and its state 0 remain.
        QTest::newRow("saisie: 3 sur une donnée 5") << 1 << s9 << u"5"_s << u"5"_s << u"5"_s << 0 << u"3"_s
                                                   << 0 << u"5"_s << u"5"_s << u"5"_s << true << 1;
        QTest::newRow("saisie: pas un symbole") << 1 << s9 << u"123456789"_s << u""_s << u""_s << 0 << u"x"_s
                                               << 0 << u""_s << u""_s << u""_s << true << 1;
        // Emptying is never refused, even with a sure symbol known, and it leaves state 1, not 0.
        QTest::newRow("saisie: vide") << 1 << s9 << u"5"_s << u"5"_s << u"5"_s << 0 << u""_s
                                     << 1 << u""_s << u""_s << u""_s << false << 1;
        QTest::newRow("jeu: égal à la sûre") << 2 << s9 << u"35"_s << u"5"_s << u""_s << 0 << u"5"_s
                                            << 1 << u"5"_s << u"5"_s << u"5"_s << false << 2;
        // As in entry mode, the sure symbol outranks the candidates: 3 is one of them and is still
        // judged wrong.
        QTest::newRow("jeu: autre que la sûre") << 2 << s9 << u"35"_s << u"5"_s << u""_s << 0 << u"3"_s
                                               << 3 << u"3"_s << u""_s << u""_s << false << 2;
        QTest::newRow("jeu: candidat non prouvé") << 2 << s9 << u"258"_s << u""_s << u""_s << 0 << u"2"_s
                                                 << 2 << u"2"_s << u""_s << u"2"_s << false << 2;
        QTest::newRow("jeu: hors candidats") << 2 << s9 << u"258"_s << u""_s << u""_s << 0 << u"4"_s
                                            << 3 << u"4"_s << u""_s << u""_s << false << 2;
        // In play even a character outside the table is kept as typed, in state 3.
        QTest::newRow("jeu: pas un symbole") << 2 << s9 << u"258"_s << u""_s << u""_s << 0 << u"x"_s
                                            << 3 << u"x"_s << u""_s << u""_s << false << 2;
        // The comparison ignores letter case, but the cell keeps the letter as typed: 'a' is
        // stored, not 'A'.
        QTest::newRow("lettres: a sur A sûr") << 2 << u"ABCDEFGHI"_s << u"AB"_s << u"A"_s << u""_s << 0 << u"a"_s
                                             << 1 << u"a"_s << u"a"_s << u"a"_s << false << 2;
        // A candidate typed in another letter case than the table's is a
        // candidate all the same; one that is no candidate in either case
        // is not.
        QTest::newRow("lettres: b parmi A B") << 2 << u"ABCDEFGHI"_s << u"AB"_s << u""_s << u""_s << 0 << u"b"_s
                                             << 2 << u"b"_s << u""_s << u"b"_s << false << 2;
        QTest::newRow("lettres: b hors A C") << 2 << u"ABCDEFGHI"_s << u"AC"_s << u""_s << u""_s << 0 << u"b"_s
                                            << 3 << u"b"_s << u""_s << u""_s << false << 2;
        QTest::newRow("lettres, saisie: b parmi A B") << 1 << u"ABCDEFGHI"_s << u"AB"_s << u""_s << u""_s << 0
                                                     << u"b"_s << 0 << u"b"_s << u"b"_s << u"b"_s << false << 1;
        // Writing in a finished game (mode 4) puts it back into play first, and the value is then
        // judged as in mode 2. Emptying a cell, in the next row, does the same.
        QTest::newRow("gagné: valeur -> jeu") << 4 << s9 << u"35"_s << u"5"_s << u""_s << 0 << u"5"_s
                                             << 1 << u"5"_s << u"5"_s << u"5"_s << false << 2;
        QTest::newRow("gagné: vide -> jeu") << 4 << s9 << u"5"_s << u"5"_s << u"5"_s << 1 << u""_s
                                           << 1 << u""_s << u""_s << u""_s << false << 2;
    }
    void ecrireValeur()
    {
        QFETCH(int, mode);
        QFETCH(QString, symboles);
        QFETCH(QString, candidats);
        QFETCH(QString, sure);
        QFETCH(QString, avant);
        QFETCH(int, etatAvant);
        QFETCH(QString, v);

        DialoguesEnregistres dialogues;
        EtatJeu jeu(dialogues);
        // No board is built here, so the symbols have to be set by hand, both as text and as the
        // table that positions come from.
        jeu.VmValeurs = symboles;
        jeu.symboles = Symboles(symboles);
        jeu.VgMode = mode;
        ClsPos c(&jeu);
        // Each candidate must be in the table: position() is negative for a character that is not
        // a symbol.
        for (QChar s : candidats)
            c.Possible.ajouter(jeu.symboles.position(s));
        c.SolutionSure = sure.isEmpty() ? QChar() : sure.at(0);
        // The former value goes in through Load, which applies no rule; setValeur is the call
        // under test and would judge it.
        c.Load(avant, etatAvant);

        c.setValeur(v);

        QTEST(int(c.Etat), "etat");
        QTEST(c.ValeurSaisie(), "stocke");
        // What the cell keeps about its value agrees with the value, however
        // it was written.
        const QString &stockee = c.ValeurSaisie();
        const int position = jeu.symboles.position(stockee);
        // -1 means no value, -2 a value that is not a symbol, and 0 or more its place in the
        // table. 'b' on ABCDEFGHI gives 1, 'x' on 123456789 gives -2.
        QCOMPARE(c.positionValeur(), stockee.isEmpty() ? -1 : position >= 0 ? position : -2);
        QCOMPARE(c.premierCaractere(), stockee.isEmpty() ? QChar() : stockee.at(0));
        QCOMPARE(c.seulCaractere(), stockee.size() == 1 ? stockee.at(0) : QChar());
        // Checked before the mode is forced to 3 below. The first read of Valeur also depends on
        // this mode, the one the write left.
        QTEST(jeu.VgMode, "modeApres");
        QTEST(c.Valeur(), "lu");
        jeu.VgMode = 3;
        QTEST(c.Valeur(), "luMode3");
        QFETCH(bool, impossible);
        // A refusal shows one message and no more; an accepted write shows none.
        QCOMPARE(dialogues.messages(), impossible ? QStringList{u"Impossible"_s} : QStringList{});
    }

    // Load takes value and state as given in each mode, even though this cell has no candidates.
    // State 3 marks a wrong entry, so Valeur reads as empty while ValeurSaisie still holds the 7,
    // at position 6 in the table.
    void loadSansControle()
    {
        DialoguesEnregistres dialogues;
        EtatJeu jeu(dialogues);
        jeu.symboles = Symboles(u"123456789"_s);
        for (int mode : {0, 1, 2, 3}) {
            jeu.VgMode = mode;
            ClsPos c(&jeu);
            c.Load(u"7"_s, 3);
            QCOMPARE(c.ValeurSaisie(), u"7"_s);
            QCOMPARE(c.Etat, 3);
            QCOMPARE(c.Valeur(), QString());
            QCOMPARE(c.positionValeur(), 6);
        }
        QVERIFY(dialogues.vus.isEmpty());
    }

    void symbolesRefuses_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("accepte");
        QTest::newRow("défaut") << u"123456789"_s << true;
        QTest::newRow("un") << u"1"_s << true;
        QTest::newRow("lettres") << u"abcd"_s << true;
        QTest::newRow("accents") << u"éèàç"_s << true;
        // Five is not a perfect square, so no board has that many symbols. The refused rows after
        // the empty one have four characters, a valid number, so that only the fault they name can
        // refuse them.
        QTest::newRow("cinq") << u"12345"_s << false;
        QTest::newRow("vide") << u""_s << false;
        QTest::newRow("doublon") << u"1123"_s << false;
        // 'a' and 'A' count as the same symbol, in keeping with setValeur, which ignores letter
        // case.
        QTest::newRow("doublon casse") << u"aBcA"_s << false;
        QTest::newRow("tiret") << u"12-4"_s << false;
        QTest::newRow("espace") << u"12 4"_s << false;
        QTest::newRow("contrôle") << u"12\t4"_s << false;
        QTest::newRow("hors 1252") << u"12\u03A94"_s << false;
    }
    void symbolesRefuses()
    {
        QFETCH(QString, texte);
        QTEST(Symboles::acceptable(texte), "accepte");
    }

    // The candidate text lists the symbols of the set in the board's order,
    // as written in the table: one symbol, all of them, some, none, and on a
    // board of more than 64 symbols positions past the first word.
    void texteCandidats_data()
    {
        // 81 distinct characters from U+0100 to U+0150. Symboles::acceptable would refuse them,
        // being outside Windows-1252, but the table is built directly and only the order of
        // positions matters here.
        QString grand;
        for (char16_t k = 0; k < 81; ++k)
            grand += QChar(char16_t(0x100 + k));
        QTest::addColumn<QString>("symboles");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QString>("texte");
        QTest::newRow("un") << u"aBc9"_s << QList<int>{1} << u"B"_s;
        // Positions are added out of order on purpose: the text must follow the table, not the
        // order of insertion.
        QTest::newRow("tous") << u"aBc9"_s << QList<int>{3, 0, 2, 1} << u"aBc9"_s;
        QTest::newRow("certains") << u"aBc9"_s << QList<int>{3, 0} << u"a9"_s;
        QTest::newRow("aucun") << u"aBc9"_s << QList<int>{} << QString();
        QTest::newRow("81, un au-delà de 64") << grand << QList<int>{70} << grand.mid(70, 1);
        QTest::newRow("81, tous") << grand << [] { QList<int> t; for (int p = 0; p < 81; ++p) t << p; return t; }()
                                  << grand;
        // 63 is the last position of the first 64-bit word and 64 the first of the second, so an
        // error at the boundary shows. The expected text is positions 2, 63, 64 and 80.
        QTest::newRow("81, des deux mots") << grand << QList<int>{80, 2, 64, 63}
                                           << grand.mid(2, 1) + grand.mid(63, 2) + grand.mid(80, 1);
    }
    void texteCandidats()
    {
        QFETCH(QString, symboles);
        QFETCH(QList<int>, positions);
        const Symboles table(symboles);
        Candidats c;
        for (int p : positions)
            c.ajouter(p);
        QTEST(table.texte(c), "texte");
    }

    // Appending texts to Explications, from every kind of storage the
    // string may have: none, its own emptied storage, storage shared with a
    // copy of the cell, a literal, storage with room only before the text,
    // storage with no room left.  The texts follow each other with CR LF, the
    // string stays terminated, and a copy of the cell never sees the other's
    // texts, nor their emptying.
    void ajouterExplication_data()
    {
        // Selects the case of the switch in the test; 0 matches none and leaves the string null.
        QTest::addColumn<int>("depart");
        QTest::addColumn<QString>("avant");
        QTest::newRow("nulle") << 0 << QString();
        QTest::newRow("vidée") << 1 << QString();
        QTest::newRow("partagée") << 2 << u"Le 4 du carré 1 se trouve dans les cases 1, 2\r\n"_s;
        QTest::newRow("partagée vide") << 2 << u""_s;
        QTest::newRow("littérale") << 3 << u"Le 4 du carré 1 se trouve dans les cases 1, 2\r\n"_s;
        QTest::newRow("place au début seulement") << 4 << u"Le 4 du carré 1 se trouve dans les cases 1, 2\r\n"_s;
        QTest::newRow("pleine") << 5 << u"Le 4 du carré 1 se trouve dans les cases 1, 2\r\n"_s;
    }
    void ajouterExplication()
    {
        QFETCH(int, depart);
        QFETCH(QString, avant);
        ClsPos c;
        ClsPos autre;
        const QChar *debutAvantRetrait = nullptr;
        switch (depart) {
        case 1:
            c.Explications = u"Un texte plus long que les suivants, pour la place\r\n"_s;
            c.Explications.truncate(0);
            break;
        case 2:
            // The reserved room matters: with space free after the text, only a check for sharing
            // keeps an append to c from writing into the storage that autre also uses.
            autre.Explications = avant;
            autre.Explications.reserve(400);
            c = autre;
            break;
        case 3:
            c.Explications = u"Le 4 du carré 1 se trouve dans les cases 1, 2\r\n"_s;
            break;
        case 4:
            // More room before the text than the texts appended take.
            c.Explications = QString(120, u'-') + avant;
            // Gives up the room after the text, so that once the 120 characters are removed the
            // only free space lies in front of it.
            c.Explications.squeeze();
            // Kept to measure how far the start of the text moves. Removing from the front must
            // advance the start within the same storage, not shift the text back, for this fixture
            // to be the one it claims.
            debutAvantRetrait = c.Explications.constData();
            c.Explications.remove(0, 120);
            break;
        case 5:
            c.Explications = avant;
            c.Explications.squeeze();
            break;
        }
        QCOMPARE(c.Explications, avant);
        // The fixtures give the storage they name: the room of "place au
        // début seulement" is before the text (the text starts 120
        // characters into the storage, which has room for no more).
        const qsizetype place = c.Explications.capacity() - c.Explications.size();
        if (depart == 4) {
            QCOMPARE(c.Explications.constData() - debutAvantRetrait, qsizetype(120));
            // capacity() counts the room in front as well, so the free space is at least the 120
            // removed characters; the small margin allows for rounding by the allocator.
            QVERIFY(place >= 120 && place < 130);
        }
        if (depart == 5)
            QVERIFY(place < 10);
        if (depart == 2)
            QVERIFY(!c.Explications.isDetached());
        const QString premier = u"Le 5 de la ligne 2 se trouve dans les cases 4, 5, 6"_s;
        const QString second = u"Seule solution possible  en ligne"_s;
        c.ajouterExplication(premier, false);
        QCOMPARE(c.Explications, avant + premier + u"\r\n"_s);
        QCOMPARE(c.explicationsSeule(), false);
        // Taken between the two appends, so that c shares its storage when the second text
        // arrives: the append has to move to new storage, or the copy would change with it.
        const ClsPos copie = c;
        c.ajouterExplication(second, true);
        const QString attendu = avant + premier + u"\r\n"_s + second + u"\r\n"_s;
        QCOMPARE(c.Explications, attendu);
        QCOMPARE(c.explicationsSeule(), true);
        // Reads the terminator straight from the storage, since comparing strings looks only at
        // size() characters and would not notice it missing.
        QCOMPARE(c.Explications.constData()[c.Explications.size()], QChar());
        QCOMPARE(copie.Explications, avant + premier + u"\r\n"_s);
        QCOMPARE(copie.explicationsSeule(), false);
        // The other direction: after c has moved away, an append to autre must not reach c either.
        if (depart == 2) {
            autre.ajouterExplication(u"Autre texte"_s);
            QCOMPARE(autre.Explications, avant + u"Autre texte\r\n"_s);
            QCOMPARE(c.Explications, attendu);
        }
        // Emptied for the next pass: the copy keeps its texts, and the cell
        // takes new ones after no "seule".
        ClsPos partage = c;
        // The storage is shared with partage at this point, so emptying must let go of it and not
        // cut the text in place.
        c.viderExplications();
        QCOMPARE(c.Explications, QString());
        QCOMPARE(c.Explications.constData()[0], QChar());
        QCOMPARE(c.explicationsSeule(), false);
        QCOMPARE(partage.Explications, attendu);
        QCOMPARE(copie.Explications, avant + premier + u"\r\n"_s);
        c.ajouterExplication(premier, false);
        QCOMPARE(c.Explications, premier + u"\r\n"_s);
        QCOMPARE(c.explicationsSeule(), false);
        QCOMPARE(partage.Explications, attendu);
        // Storage of its own is kept when emptied, and written in place.
        const QChar *stockage = c.Explications.constData();
        c.viderExplications();
        QCOMPARE(c.Explications, QString());
        QCOMPARE(c.Explications.constData()[0], QChar());
        c.ajouterExplication(second, true);
        QCOMPARE(c.Explications, second + u"\r\n"_s);
        QCOMPARE(c.Explications.constData(), stockage);
        QCOMPARE(c.explicationsSeule(), true);
    }

    // A board built from the cells of a finished board (another game, maybe
    // other symbols): the cells that nothing else holds are made new again for
    // the new game, field by field as fresh cells; a cell still held elsewhere
    // is left as it is and replaced.
    void grilleRecyclee_data()
    {
        QTest::addColumn<QString>("anciens");
        QTest::addColumn<bool>("recyclee");
        QTest::newRow("mêmes symboles") << u"123456789"_s << true;
        QTest::newRow("autres symboles, même nombre") << u"ABCDEFGHI"_s << true;
        // Going from 16 cells to 81, the old cells are not reused.
        QTest::newRow("autre nombre") << u"abcd"_s << false;
    }
    void grilleRecyclee()
    {
        QFETCH(QString, anciens);
        QFETCH(bool, recyclee);
        const Symboles table(u"123456789"_s);
        DialoguesEnregistres dialoguesAnciens, dialogues, dialoguesTemoin;
        // Held by pointer so that the old game can be destroyed before the new board is built from
        // its cells.
        auto ancien = std::make_unique<EtatJeu>(dialoguesAnciens);
        construireGrille(*ancien, anciens);
        // Gives the fields of each cell values that a new one does not have, numbering included,
        // so that a field left out when cells are made new again shows up in the comparison with
        // temoin.
        for (std::size_t i = 1; i < ancien->VmGrille.size(); ++i) {
            ClsPos &c = *ancien->VmGrille[i];
            c.Load(anciens.left(1), 2);
            c.Possible = Candidats::seul(1);
            c.PossibleDeLaValeur = true;
            c.SolutionSure = anciens.at(0);
            c.SolutionPoss = anciens.at(1);
            // Called without its second argument, which defaults to true, as the next check
            // confirms.
            c.ajouterExplication(u"La seule place"_s);
            QVERIFY(c.explicationsSeule());
            c.Ligne = c.Colonne = c.Carre = 0;
        }
        // A second owner for cell 5, which must keep it from being reused.
        const std::shared_ptr<ClsPos> gardee = ancien->VmGrille[5];
        // A plain pointer, so that cell 1 gains no owner and can be reused. It is only compared,
        // never followed, since the cell may be gone by then.
        ClsPos *premiere = ancien->VmGrille[1].get();
        // Moving hands the cells over without adding an owner. Once the old game is destroyed,
        // their pointer to it no longer leads anywhere, so the new board has to set it again.
        Grille anciennes = std::move(ancien->VmGrille);
        ancien.reset();

        EtatJeu jeu(dialogues);
        construireGrille(jeu, table, std::move(anciennes));
        // A board built from nothing, which gives the expected value of each field below.
        EtatJeu temoin(dialoguesTemoin);
        construireGrille(temoin, u"123456789"_s);

        QCOMPARE(jeu.VmGrille[1].get() == premiere, recyclee);
        // Holds in all rows: gardee keeps the old cell alive, so its address cannot be given to a
        // new one.
        QVERIFY(jeu.VmGrille[5] != gardee);
        QCOMPARE(gardee->ValeurSaisie(), anciens.left(1));
        QCOMPARE(gardee->Explications, u"La seule place\r\n"_s);
        QCOMPARE(jeu.VmValeurs, u"123456789"_s);
        QCOMPARE(jeu.VmN, qint16(9));
        QCOMPARE(jeu.symboles.texte(), u"123456789"_s);
        QCOMPARE(jeu.symboles.geometrie(), table.geometrie());
        QCOMPARE(jeu.VmGrille.size(), temoin.VmGrille.size());
        // Place 0 is left empty so that a cell's index is its number; loops over a board start at
        // 1.
        QVERIFY(!jeu.VmGrille[0]);
        for (std::size_t i = 1; i < temoin.VmGrille.size(); ++i) {
            const ClsPos &c = *jeu.VmGrille[i];
            const ClsPos &t = *temoin.VmGrille[i];
            QCOMPARE(c.jeu(), &jeu);
            QCOMPARE(c.Index, t.Index);
            QCOMPARE(c.Ligne, t.Ligne);
            QCOMPARE(c.Colonne, t.Colonne);
            QCOMPARE(c.Carre, t.Carre);
            QVERIFY(c.Possible == t.Possible);
            QCOMPARE(c.PossibleDeLaValeur, t.PossibleDeLaValeur);
            QCOMPARE(c.SolutionSure, t.SolutionSure);
            QCOMPARE(c.SolutionPoss, t.SolutionPoss);
            // A null and an empty QString compare as equal, so nullness needs a check of its own,
            // here and for ValeurSaisie.
            QCOMPARE(c.Explications.isNull(), t.Explications.isNull());
            QCOMPARE(c.Explications, t.Explications);
            QCOMPARE(c.explicationsSeule(), false);
            QCOMPARE(c.Etat, t.Etat);
            QCOMPARE(c.ValeurSaisie().isNull(), t.ValeurSaisie().isNull());
            QCOMPARE(c.positionValeur(), t.positionValeur());
        }
    }
};

// The cells and their games need no window, so a main without a GUI is enough.
QTEST_GUILESS_MAIN(TestClsPos)
#include "tst_clspos.moc"
