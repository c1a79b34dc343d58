// The next step for hints: one board written as text for each kind of step
// (the unit, the proving cells, the removals, the final cell and symbol, and
// the wording), the cases where no deduction is left, the removals of an
// earlier step given back, and on the shared puzzle sets the agreement of
// every step with the solution and with the evaluation pass.
#include "model/Plateau.h"
#include "common/DialoguesEnregistres.h"
#include "engine/Evaluation.h"
#include "engine/Indice.h"
#include "engine/Resolution.h"
#include "engine/Techniques.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// A board and the game that owns it, built from text. Each test makes its own, so neither cells
// nor recorded dialogs pass from one case to the next.
struct Plateau
{
    // Declared before `jeu`, which is built from it: members are initialised in the order of their
    // declaration.
    DialoguesEnregistres dialogues;
    EtatJeu jeu{dialogues};

    // The grid row by row (or in one line): "." an empty cell, a symbol a given.
    Plateau(const QString &symboles, const QStringList &lignes)
    {
        // Comes first, since the size and the cells read below depend on the symbols given.
        construireGrille(jeu, symboles);
        jeu.VgMode = Mode::Jeu;
        // Joining lets a board come as nine rows or as a single line of 81 characters. A text that
        // is too short, or an empty list, leaves the remaining cells empty.
        const QString tout = lignes.join(QString());
        // Cells are numbered from 1 and characters from 0, hence i - 1 for cell i. Characters
        // beyond the last cell are ignored.
        for (int i = 1; i <= jeu.nbCases() && i <= tout.size(); ++i)
            if (tout.at(i - 1) != u'.')
                (*this)[i].Load(QString(tout.at(i - 1)), EtatCase::Donnee);
    }
    // Cells are numbered from 1, row by row: on a board of 9, row 5, column 5 is (5 - 1) x 9 + 5 =
    // 41.
    ClsPos &operator[](int index) { return *jeu.VmGrille[static_cast<std::size_t>(index)]; }

    // Every field of every cell, to see that nothing changed.
    QStringList instantane() const
    {
        // One string a cell, starting with its number, so that a failed comparison of two
        // snapshots shows which cell changed.
        QStringList l;
        for (int i = 1; i <= jeu.nbCases(); ++i) {
            const ClsPos &c = *jeu.VmGrille[static_cast<std::size_t>(i)];
            l << u"%1:%2:%3:%4:%5:%6:%7"_s.arg(i).arg(c.ValeurSaisie()).arg(static_cast<int>(c.Etat))
                     .arg(c.PossibleTexte(), c.SolutionSureTexte(), c.SolutionPossTexte(), c.Explications);
        }
        return l;
    }
    // "index:symbols index:symbols", as the table writes removals.
    std::vector<RetraitIndice> retraits(const QString &texte) const
    {
        // "106:G 112:2" gives two entries, cell 106 with the G and cell 112 with the 2, in the
        // order of the text. An empty text gives an empty list.
        std::vector<RetraitIndice> r;
        for (const QString &un : texte.split(u' ', Qt::SkipEmptyParts)) {
            // Made anew for each entry, so that the symbols of one cell do not run into the next.
            RetraitIndice x;
            x.index = static_cast<qint16>(un.section(u':', 0, 0).toInt());
            // Each character after the colon is one symbol: "43:36" takes the 3 and the 6 from
            // cell 43, not a 36. It is stored by its position among the symbols of the game.
            for (const QChar s : un.section(u':', 1))
                x.symboles.ajouter(jeu.symboles.position(s));
            r.push_back(x);
        }
        return r;
    }
    // The reverse of retraits(), used to compare results as text. The entries keep their order, so
    // an expected text fixes the order of the cells as well as their symbols.
    QString texte(const std::vector<RetraitIndice> &retraits) const
    {
        QStringList l;
        for (const RetraitIndice &r : retraits)
            l << QString::number(r.index) + u':' + jeu.symboles.texte(r.symboles);
        return l.join(u' ');
    }
};

// Joined by semicolons because the names themselves contain spaces, as in "boîte 5;ligne 5". The
// order is that of the step, and the tests compare it too.
QString unites(const Indice &h)
{
    QStringList l;
    for (const UniteIndice &u : h.unites)
        l << nomUnite(u);
    return l.join(u';');
}

QString cases(const std::vector<qint16> &c)
{
    QStringList l;
    for (const qint16 i : c)
        l << QString::number(i);
    return l.join(u' ');
}

// Rows 1, 5, 9 and 13 of a board of 16 symbols where the 1 can go only in
// columns 1, 5, 9 and 13: the removals that make it so (`autres` false), or
// those of the pattern, the 1 leaving those columns in the other rows.
QString motifDeQuatre(bool autres)
{
    QStringList l;
    // One list serves for the rows and the columns, as the pattern uses the same numbers for both.
    const QList<int> lignes{1, 5, 9, 13};
    // With `autres` false, a cell is kept when its row is in the list and its column is not: 4 x
    // 12 = 48 cells, the first being cell 2. With `autres` true it is the reverse, 12 x 4 = 48
    // cells, the first being row 2, column 1, so (2 - 1) x 16 + 1 = 17.
    for (int r = 1; r <= 16; ++r)
        for (int c = 1; c <= 16; ++c)
            if (lignes.contains(r) != autres && lignes.contains(c) == autres)
                l << u"%1:1"_s.arg((r - 1) * 16 + c);
    return l.join(u' ');
}

} // namespace

// Boards go in as text and steps come out as text. etape, saisies and aucune look at the first
// answer for a board; retraitsRendus and accord chain steps by giving the removals of one back to
// the next; the others check the names, wordings and errors around them.
class TestIndice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One board for each kind of step: the first step it gives, drawn and
    // said, and the board left as it was.
    void etape_data()
    {
        QTest::addColumn<QString>("symboles");
        QTest::addColumn<QStringList>("grille");
        QTest::addColumn<QString>("retires");     // removals of earlier steps given back
        // The name is not a field of the step: nomTechnique builds it from the technique, the size
        // and the units.
        QTest::addColumn<QString>("technique");
        QTest::addColumn<QString>("titre");
        // For a pattern, the units that confine the symbol come first, then those that lose it
        // elsewhere.
        QTest::addColumn<QString>("unites");
        QTest::addColumn<QString>("cases");
        // Written "index:symbols" and limited to candidates the cells still had: a symbol already
        // excluded by a placed value is not listed.
        QTest::addColumn<QString>("retraits");
        QTest::addColumn<int>("caseFinale");      // 0: the step fills no cell
        QTest::addColumn<QString>("symbole");
        QTest::addColumn<QString>("texte");

    // Row 5 holds 1, 3, 4 and 8, and column 5 holds 1, 2, 6, 7, 8 and 9, so cell 41 has only the 5
    // left. Its box, row and column are all given as units, since the proof rests on the three of
    // them.
    QTest::newRow("singleton nu")
        << u"123456789"_s
        << QStringList{
            u"53..7...."_s,
            u"6..195..."_s,
            u".98....6."_s,
            u"8...6...3"_s,
            u"4..8.3..1"_s,
            u"7...2...6"_s,
            u".6....28."_s,
            u"...419..5"_s,
            u"....8..79"_s}
        << u""_s
        << u"Singleton nu"_s << u"Singleton nu dans la boîte 5"_s << u"boîte 5;ligne 5;colonne 5"_s
        << u"41"_s << u""_s << 41 << u"5"_s
        << u"La case ligne 5, colonne 5 ne peut recevoir que le 5 : chacun des autres symboles figure déjà "
           u"dans sa ligne, sa colonne ou sa boîte. On y place donc le 5."_s;
    // The 2 in row 3 rules out that row of box 3, and the 2s in columns 7 and 8 rule out those
    // columns. Of the free cells only row 2, column 9 is left: 9 + 9 = 18.
    QTest::newRow("singleton caché dans une boîte")
        << u"123456789"_s
        << QStringList{
            u"........8"_s,
            u"..3...4.."_s,
            u".9..2..6."_s,
            u"....79..."_s,
            u"....612.."_s,
            u".6.5.2.7."_s,
            u"..8...5.."_s,
            u".1.....2."_s,
            u"4.5.....3"_s}
        << u""_s
        << u"Singleton caché"_s << u"Singleton caché dans la boîte 3"_s << u"boîte 3"_s
        << u"18"_s << u""_s << 18 << u"2"_s
        << u"Dans la boîte 3, le 2 ne peut aller qu'en ligne 2, colonne 9 : chacune des autres cases libres "
           u"de la boîte a déjà un 2 dans sa ligne ou sa colonne. On y place donc le 2."_s;
    // In row 5 the 2 is barred from columns 2 and 6 by the 2s in those columns, and from columns 7
    // to 9 by the 2 in box 6. Column 1 is left, so cell 4 x 9 + 1 = 37.
    QTest::newRow("singleton caché dans une ligne")
        << u"123456789"_s
        << QStringList{
            u"..3.....2"_s,
            u"..2.....1"_s,
            u"..7..2.36"_s,
            u"..6..3.2."_s,
            u"..164...."_s,
            u"..5....6."_s,
            u".3....674"_s,
            u".74.862.9"_s,
            u"62.4.7..."_s}
        << u""_s
        << u"Singleton caché"_s << u"Singleton caché dans la ligne 5"_s << u"ligne 5"_s
        << u"37"_s << u""_s << 37 << u"2"_s
        << u"Dans la ligne 5, le 2 ne peut aller qu'en ligne 5, colonne 1 : chacune des autres cases libres "
           u"de la ligne a déjà un 2 dans sa colonne ou sa boîte. On y place donc le 2."_s;
    // The 2s in rows 3 and 9 rule out those cells of column 9, and the one in row 4, column 8
    // rules out rows 4 to 6 through box 6. Row 1 is the last free place.
    QTest::newRow("singleton caché dans une colonne")
        << u"123456789"_s
        << QStringList{
            u"........."_s,
            u"........1"_s,
            u".....2.3."_s,
            u".....3.2."_s,
            u"..1.4...."_s,
            u"..5....6."_s,
            u".3......4"_s,
            u".74.8...9"_s,
            u"62.4.7..."_s}
        << u""_s
        << u"Singleton caché"_s << u"Singleton caché dans la colonne 9"_s << u"colonne 9"_s
        << u"9"_s << u""_s << 9 << u"2"_s
        << u"Dans la colonne 9, le 2 ne peut aller qu'en ligne 1, colonne 9 : chacune des autres cases "
           u"libres de la colonne a déjà un 2 dans sa ligne ou sa boîte. On y place donc le 2."_s;
    // Boxes are 2 x 2 here: cell 2 sees the 3 in its row and the 4 and the 1 in its column, which
    // leaves the 2.
    QTest::newRow("singleton nu, 4 symboles")
        << u"1234"_s
        << QStringList{
            u"..3."_s,
            u".4.."_s,
            u"..1."_s,
            u".1.."_s}
        << u""_s
        << u"Singleton nu"_s << u"Singleton nu dans la boîte 1"_s << u"boîte 1;ligne 1;colonne 2"_s
        << u"2"_s << u""_s << 2 << u"2"_s
        << u"La case ligne 1, colonne 2 ne peut recevoir que le 2 : chacun des autres symboles figure déjà "
           u"dans sa ligne, sa colonne ou sa boîte. On y place donc le 2."_s;
    // Rows 1, 3 and 8 already have their 2, so column 7 keeps only cells 43 and 52 for it, both in
    // box 6. Once the 2 leaves cells 35 and 36, row 4 has no place but cell 28, because columns 2
    // and 3 have a 2. Cell 44 is filled and so is not among the removals.
    QTest::newRow("interaction, puis singleton caché")
        << u"123456789"_s
        << QStringList{
            u".83.2..9."_s,
            u"...8.91.."_s,
            u".293....8"_s,
            u"...6987.."_s,
            u".7.....6."_s,
            u"..674...."_s,
            u"3....698."_s,
            u"..2.85..."_s,
            u".1..3.54."_s}
        << u""_s
        << u"Interaction boîte-ligne"_s << u"Interaction boîte-ligne dans la colonne 7"_s << u"colonne 7;boîte 6"_s
        << u"43 52"_s << u"35:2 36:2 45:2 53:2 54:2"_s << 28 << u"2"_s
        << u"Dans la colonne 7, les seules places du 2 (lignes 5 et 6, colonne 7) sont toutes dans la boîte "
           u"6 : le 2 de la boîte 6 se trouve donc dans la colonne 7, ce qui l'exclut des autres cases de "
           u"la boîte 6 (ligne 4, colonnes 8 et 9 ; ligne 5, colonne 9 ; ligne 6, colonnes 8 et 9). Dans la "
           u"ligne 4, le 2 ne peut alors aller qu'en ligne 4, colonne 1 : on y place le 2."_s;
    // Row 2 has its 1, so in box 1 only cells 1 and 19 can take one. In column 1, cells 64 and 73
    // lose nothing: the 1 in row 9, column 2 already bars them through box 7. No cell is down to
    // one candidate, hence the final cell 0 and the closing advice.
    QTest::newRow("interaction sans case remplie")
        << u"123456789"_s
        << QStringList{
            u".83.2..9."_s,
            u"...8.9123"_s,
            u".293....8"_s,
            u"2..6987.."_s,
            u".7...3.6."_s,
            u"..674...."_s,
            u"3....698."_s,
            u"..2.853.."_s,
            u".1..3.54."_s}
        << u""_s
        << u"Interaction boîte-ligne"_s << u"Interaction boîte-ligne dans la boîte 1"_s << u"boîte 1;colonne 1"_s
        << u"1 19"_s << u"37:1 46:1"_s << 0 << u""_s
        << u"Dans la boîte 1, les seules places du 1 (lignes 1 et 3, colonne 1) sont toutes dans la colonne "
           u"1 : le 1 de la colonne 1 se trouve donc dans la boîte 1, ce qui l'exclut des autres cases de "
           u"la colonne 1 (lignes 5 et 6, colonne 1). Aucune case ne se remplit encore : écartez ces "
           u"candidats, puis cherchez l'étape suivante."_s;
    // Cells 7 and 25 are both down to 4 and 6. Cell 70 had 3 and 6, so losing the 6 leaves the 3.
    // Cell 43 loses only the 4, since the 6 was already in its row.
    QTest::newRow("paire nue, puis singleton nu")
        << u"123456789"_s
        << QStringList{
            u".83.2..9."_s,
            u"...8.9123"_s,
            u".293....8"_s,
            u"2..6987.."_s,
            u".7.....6."_s,
            u"..674...."_s,
            u"3....698."_s,
            u"..2.85..."_s,
            u".1..3.54."_s}
        << u""_s
        << u"Paire nue"_s << u"Paire nue dans la colonne 7"_s << u"colonne 7"_s
        << u"7 25"_s << u"43:4 70:6"_s << 70 << u"3"_s
        << u"Dans la colonne 7, deux cases (lignes 1 et 3, colonne 7) n'ont que les candidats 4 et 6 : ces "
           u"deux symboles leur reviennent, ce qui les exclut des autres cases de la colonne : ligne 5, "
           u"colonne 7 perd le 4 ; ligne 8, colonne 7 perd le 6. La case ligne 8, colonne 7 n'a alors plus "
           u"que le 3 pour candidat : on y place le 3."_s;
    // Cell 52 loses the 3 alone because row 6 already has a 6; the wording has to follow what each
    // cell really loses.
    QTest::newRow("paire nue sans case remplie")
        << u"123456789"_s
        << QStringList{
            u"7485.2..9"_s,
            u".9...852."_s,
            u".52...487"_s,
            u"5..1.7..2"_s,
            u"........."_s,
            u"4..8.6..5"_s,
            u"8.4...29."_s,
            u".7.28..54"_s,
            u"2.59.4178"_s}
        << u""_s
        << u"Paire nue"_s << u"Paire nue dans la colonne 7"_s << u"colonne 7"_s
        << u"7 70"_s << u"34:36 43:36 52:3"_s << 0 << u""_s
        << u"Dans la colonne 7, deux cases (lignes 1 et 8, colonne 7) n'ont que les candidats 3 et 6 : ces "
           u"deux symboles leur reviennent, ce qui les exclut des autres cases de la colonne : ligne 4, "
           u"colonne 7 perd le 3 et le 6 ; ligne 5, colonne 7 perd le 3 et le 6 ; ligne 6, colonne 7 perd "
           u"le 3. Aucune case ne se remplit encore : écartez ces candidats, puis cherchez l'étape suivante."_s;
    // A hidden pair clears the other symbols from its own two cells, where a naked pair clears its
    // symbols from the cells around. Row 7 and column 3 already have 3 and 5, which leaves cells
    // 65 and 73 for them. With the 9 gone from cell 65, box 7 keeps only cell 56 for it.
    QTest::newRow("paire cachée, puis singleton caché")
        << u"123456789"_s
        << QStringList{
            u"..7..15.."_s,
            u"..1.8...."_s,
            u"9...7...1"_s,
            u"625148937"_s,
            u"..3...6.."_s,
            u"..9..62.."_s,
            u"...5.3..."_s,
            u"7.28.4..6"_s,
            u".1.2.7.4."_s}
        << u""_s
        << u"Paire cachée"_s << u"Paire cachée dans la boîte 7"_s << u"boîte 7"_s
        << u"65 73"_s << u"65:9 73:8"_s << 56 << u"9"_s
        << u"Dans la boîte 7, les symboles 3 et 5 ne peuvent aller que dans deux cases (ligne 8, colonne 2 "
           u"; ligne 9, colonne 1) : ces deux cases leur reviennent, ce qui en exclut tout autre candidat : "
           u"ligne 8, colonne 2 perd le 9 ; ligne 9, colonne 1 perd le 8. Dans la boîte 7, le 9 ne peut "
           u"alors aller qu'en ligne 7, colonne 2 : on y place le 9."_s;
    // In column 6 the 1 and the 7 are barred from rows 1, 3 and 6, so they share cells 42 and 69.
    // Each of these cells keeps 1 and 7 and loses the rest: 6 and 9 for the first, 2 for the
    // second.
    QTest::newRow("paire cachée sans case remplie")
        << u"123456789"_s
        << QStringList{
            u"3..1....8"_s,
            u".9...831."_s,
            u"8.173..94"_s,
            u".....3652"_s,
            u".......43"_s,
            u".432...71"_s,
            u"28...41.."_s,
            u".396...8."_s,
            u"1....5..9"_s}
        << u""_s
        << u"Paire cachée"_s << u"Paire cachée dans la colonne 6"_s << u"colonne 6"_s
        << u"42 69"_s << u"42:69 69:2"_s << 0 << u""_s
        << u"Dans la colonne 6, les symboles 1 et 7 ne peuvent aller que dans deux cases (lignes 5 et 8, "
           u"colonne 6) : ces deux cases leur reviennent, ce qui en exclut tout autre candidat : ligne 5, "
           u"colonne 6 perd le 6 et le 9 ; ligne 8, colonne 6 perd le 2. Aucune case ne se remplit encore : "
           u"écartez ces candidats, puis cherchez l'étape suivante."_s;
    // Cells 7, 9 and 25 have just 1, 2 and 8 between them. Row 2 already has a 1, so its cells
    // lose only 2 and 8, while cell 27 loses all three. Cell 16 had 2, 3 and 8 and is left with
    // the 3.
    QTest::newRow("triplet nu")
        << u"123456789"_s
        << QStringList{
            u".5.3.7.4."_s,
            u"1........"_s,
            u".3......."_s,
            u"5.8.3.61."_s,
            u"...8..5.9"_s,
            u".6..1.4.."_s,
            u"....4...6"_s,
            u"...6927.."_s,
            u"6.2...9.."_s}
        << u""_s
        << u"Triplet nu"_s << u"Triplet nu dans la boîte 3"_s << u"boîte 3"_s
        << u"7 9 25"_s << u"16:28 17:28 18:28 26:28 27:128"_s << 16 << u"3"_s
        << u"Dans la boîte 3, trois cases (ligne 1, colonnes 7 et 9 ; ligne 3, colonne 7) n'ont que les "
           u"candidats 1, 2 et 8 : ces trois symboles leur reviennent, ce qui les exclut des autres cases "
           u"de la boîte : ligne 2, colonne 7 perd le 2 et le 8 ; ligne 2, colonne 8 perd le 2 et le 8 ; "
           u"ligne 2, colonne 9 perd le 2 et le 8 ; ligne 3, colonne 8 perd le 2 et le 8 ; ligne 3, colonne "
           u"9 perd le 1, le 2 et le 8. La case ligne 2, colonne 7 n'a alors plus que le 3 pour candidat : "
           u"on y place le 3."_s;
    // The three cells lie in box 1 and in column 3 at once. With the 6 gone from cells 12 and 21,
    // column 3 keeps only cell 30 for it: the step is proved in a box and concluded in a column.
    QTest::newRow("triplet caché")
        << u"123456789"_s
        << QStringList{
            u"...9...86"_s,
            u"......5.."_s,
            u"....5...1"_s,
            u".2......4"_s,
            u"7.85...9."_s,
            u"4..36...."_s,
            u"2....3..."_s,
            u".4.69..7."_s,
            u"67..1.4.."_s}
        << u""_s
        << u"Triplet caché"_s << u"Triplet caché dans la boîte 1"_s << u"boîte 1"_s
        << u"3 12 21"_s << u"3:135 12:1369 21:369"_s << 30 << u"6"_s
        << u"Dans la boîte 1, les symboles 2, 4 et 7 ne peuvent aller que dans trois cases (lignes 1, 2 et "
           u"3, colonne 3) : ces trois cases leur reviennent, ce qui en exclut tout autre candidat : ligne "
           u"1, colonne 3 perd le 1, le 3 et le 5 ; ligne 2, colonne 3 perd le 1, le 3, le 6 et le 9 ; "
           u"ligne 3, colonne 3 perd le 3, le 6 et le 9. Dans la colonne 3, le 6 ne peut alors aller qu'en "
           u"ligne 4, colonne 3 : on y place le 6."_s;
    // Columns confine the 5 here, and rows 1 and 5 lose it elsewhere. Column 2 had the 5 in cells
    // 2, 38 and 74; the first two lose it, so it goes in cell 74, row 9.
    QTest::newRow("X-wing, puis singleton caché")
        << u"123456789"_s
        << QStringList{
            u"8...6...9"_s,
            u".9683.17."_s,
            u"...795..."_s,
            u"92835..17"_s,
            u"....1...."_s,
            u".4127839."_s,
            u".8..4.75."_s,
            u"..45839.."_s,
            u"..9627..."_s}
        << u""_s
        << u"X-wing"_s << u"X-wing dans les colonnes 3 et 7"_s << u"colonne 3;colonne 7;ligne 1;ligne 5"_s
        << u"3 7 39 43"_s << u"2:5 37:5 38:5 45:5"_s << 74 << u"5"_s
        << u"Dans les colonnes 3 et 7, le 5 ne peut aller que dans les lignes 1 et 5 (ligne 1, colonnes 3 "
           u"et 7 ; ligne 5, colonnes 3 et 7) : chacune de ces lignes reçoit donc son 5 dans l'une de ces "
           u"colonnes, ce qui l'exclut des autres cases de ces lignes (ligne 1, colonne 2 ; ligne 5, "
           u"colonnes 1, 2 et 9). Dans la colonne 2, le 5 ne peut alors aller qu'en ligne 9, colonne 2 : on "
           u"y place le 5."_s;
    // The other direction: rows 5 and 8 confine the 8, and columns 2 and 5 lose it in their other
    // cells. The units therefore start with the rows.
    QTest::newRow("X-wing sans case remplie")
        << u"123456789"_s
        << QStringList{
            u"8...1...7"_s,
            u".2.....4."_s,
            u"...5.3..8"_s,
            u".3.1.7.8."_s,
            u"..96.23.."_s,
            u"6..35...1"_s,
            u"..5.3.8.."_s,
            u"..14.59.."_s,
            u"........."_s}
        << u""_s
        << u"X-wing"_s << u"X-wing dans les lignes 5 et 8"_s << u"ligne 5;ligne 8;colonne 2;colonne 5"_s
        << u"38 41 65 68"_s << u"14:8 47:8 74:8 77:8"_s << 0 << u""_s
        << u"Dans les lignes 5 et 8, le 8 ne peut aller que dans les colonnes 2 et 5 (ligne 5, colonnes 2 "
           u"et 5 ; ligne 8, colonnes 2 et 5) : chacune de ces colonnes reçoit donc son 8 dans l'une de ces "
           u"lignes, ce qui l'exclut des autres cases de ces colonnes (ligne 2, colonne 5 ; ligne 6, "
           u"colonne 2 ; ligne 9, colonnes 2 et 5). Aucune case ne se remplit encore : écartez ces "
           u"candidats, puis cherchez l'étape suivante."_s;
    // Three columns share the same three rows, so nine cells prove the step. In box 4 the 4 leaves
    // cells 29, 30 and 38, and column 1 already has one, so cell 48 is its last place.
    QTest::newRow("swordfish")
        << u"123456789"_s
        << QStringList{
            u"...4...25"_s,
            u"...721.8."_s,
            u".2..9..7."_s,
            u"7.....3.."_s,
            u"6.3......"_s,
            u".8..37.5."_s,
            u".9.2....."_s,
            u"4..1.98.."_s,
            u"....78.9."_s}
        << u""_s
        << u"Swordfish"_s << u"Swordfish dans les colonnes 5, 6 et 8"_s
        << u"colonne 5;colonne 6;colonne 8;ligne 4;ligne 5;ligne 7"_s
        << u"32 33 35 41 42 44 59 60 62"_s << u"29:4 30:4 36:4 38:4 43:4 45:4 61:4 63:4"_s << 48 << u"4"_s
        << u"Dans les colonnes 5, 6 et 8, le 4 ne peut aller que dans les lignes 4, 5 et 7 (ligne 4, "
           u"colonnes 5, 6 et 8 ; ligne 5, colonnes 5, 6 et 8 ; ligne 7, colonnes 5, 6 et 8) : chacune de "
           u"ces lignes reçoit donc son 4 dans l'une de ces colonnes, ce qui l'exclut des autres cases de "
           u"ces lignes (ligne 4, colonnes 2, 3 et 9 ; ligne 5, colonnes 2, 7 et 9 ; ligne 7, colonnes 7 et "
           u"9). Dans la boîte 4, le 4 ne peut alors aller qu'en ligne 6, colonne 3 : on y place le 4."_s;
    // Letters are symbols like the digits: the D is the 13th of the 16. Boxes are 4 x 4, so box 4
    // covers rows 1 to 4 and columns 13 to 16. Cell 32, row 2, column 16, is the only other one
    // there that still had the D, and it is left with the 2.
    QTest::newRow("interaction, 16 symboles")
        << u"123456789ABCDEFG"_s
        << QStringList{
            u".7E35A.2GB..41.."_s,
            u"A158E....4F.B.G."_s,
            u"..24.1BFD53A...7"_s,
            u".BCD.....1E2A3.5"_s,
            u".81579...A2D..6C"_s,
            u"D36...8A.957...B"_s,
            u"7AF2.....G1.5..9"_s,
            u"..4..5..E.8..7.A"_s,
            u"42G..B.C..7..DA."_s,
            u"8.7..23.....F5B4"_s,
            u"C5BA1FG428D...7E"_s,
            u"3FD.A.7...B4..2."_s,
            u"..9B..F..D..745."_s,
            u"5.AFB4D7326....."_s,
            u".487.C..BF.E.A.6"_s,
            u".D3G..A61745.B.."_s}
        << u""_s
        << u"Interaction boîte-ligne"_s << u"Interaction boîte-ligne dans la ligne 1"_s << u"ligne 1;boîte 4"_s
        << u"15 16"_s << u"32:D"_s << 32 << u"2"_s
        << u"Dans la ligne 1, les seules places du D (ligne 1, colonnes 15 et 16) sont toutes dans la boîte "
           u"4 : le D de la boîte 4 se trouve donc dans la ligne 1, ce qui l'exclut des autres cases de la "
           u"boîte 4 (ligne 2, colonne 16). La case ligne 2, colonne 16 n'a alors plus que le 2 pour "
           u"candidat : on y place le 2."_s;
    // Candidates narrowed by hand through removals given back: the larger
    // kinds, which the shared sets do not reach before a simpler step.
    QTest::newRow("quadruplet nu, candidats tracés par des retraits")
        << u"123456789"_s
        << QStringList{
            u"........."_s,
            u"........."_s,
            u"........."_s,
            u"........."_s,
            u"........."_s,
            u"........."_s,
            u"........."_s,
            u"........."_s,
            u"........."_s}
        << u"1:56789 2:56789 3:56789 4:56789"_s
        << u"Quadruplet nu"_s << u"Quadruplet nu dans la ligne 1"_s << u"ligne 1"_s << u"1 2 3 4"_s
        << u"5:1234 6:1234 7:1234 8:1234 9:1234"_s << 0 << u""_s
        << u"Dans la ligne 1, quatre cases (ligne 1, colonnes 1, 2, 3 et 4) n'ont que les candidats 1, 2, 3 "
           u"et 4 : ces quatre symboles leur reviennent, ce qui les exclut des autres cases de la ligne : "
           u"ligne 1, colonne 5 perd le 1, le 2, le 3 et le 4 ; ligne 1, colonne 6 perd le 1, le 2, le 3 et "
           u"le 4 ; ligne 1, colonne 7 perd le 1, le 2, le 3 et le 4 ; ligne 1, colonne 8 perd le 1, le 2, "
           u"le 3 et le 4 ; ligne 1, colonne 9 perd le 1, le 2, le 3 et le 4. Aucune case ne se remplit "
           u"encore : écartez ces candidats, puis cherchez l'étape suivante."_s;
    // The board is empty, so the 48 removals alone shape the candidates. Columns 1, 5, 9 and 13
    // lie in four different boxes, so the 1 of a row is not confined to one box and no interaction
    // arises from it. The 48 removals expected are those of the same four columns in the twelve
    // other rows.
    QTest::newRow("poisson de taille 4, 16 symboles, candidats tracés par des retraits")
        << u"123456789ABCDEFG"_s
        << QStringList{
            u"................"_s,
            u"................"_s,
            u"................"_s,
            u"................"_s,
            u"................"_s,
            u"................"_s,
            u"................"_s,
            u"................"_s,
            u"................"_s,
            u"................"_s,
            u"................"_s,
            u"................"_s,
            u"................"_s,
            u"................"_s,
            u"................"_s,
            u"................"_s}
        << motifDeQuatre(false)
        << u"Poisson de taille 4"_s << u"Poisson de taille 4 dans les lignes 1, 5, 9 et 13"_s
        << u"ligne 1;ligne 5;ligne 9;ligne 13;colonne 1;colonne 5;colonne 9;colonne 13"_s
        << u"1 5 9 13 65 69 73 77 129 133 137 141 193 197 201 205"_s << motifDeQuatre(true) << 0 << u""_s
        << u"Dans les lignes 1, 5, 9 et 13, le 1 ne peut aller que dans les colonnes 1, 5, 9 et 13 (ligne "
           u"1, colonnes 1, 5, 9 et 13 ; ligne 5, colonnes 1, 5, 9 et 13 ; ligne 9, colonnes 1, 5, 9 et 13 "
           u"; ligne 13, colonnes 1, 5, 9 et 13) : chacune de ces colonnes reçoit donc son 1 dans l'une de "
           u"ces lignes, ce qui l'exclut des autres cases de ces colonnes (ligne 2, colonnes 1, 5, 9 et 13 "
           u"; ligne 3, colonnes 1, 5, 9 et 13 ; ligne 4, colonnes 1, 5, 9 et 13 ; ligne 6, colonnes 1, 5, "
           u"9 et 13 ; ligne 7, colonnes 1, 5, 9 et 13 ; ligne 8, colonnes 1, 5, 9 et 13 ; ligne 10, "
           u"colonnes 1, 5, 9 et 13 ; ligne 11, colonnes 1, 5, 9 et 13 ; ligne 12, colonnes 1, 5, 9 et 13 ; "
           u"ligne 14, colonnes 1, 5, 9 et 13 ; ligne 15, colonnes 1, 5, 9 et 13 ; ligne 16, colonnes 1, 5, "
           u"9 et 13). Aucune case ne se remplit encore : écartez ces candidats, puis cherchez l'étape "
           u"suivante."_s;
    // Columns confine the 9 and boxes lose it, a pattern that is not a fish and gets its name from
    // its units. The placed values leave cell 112 with 2, 8 and 9. The 2 goes with the removals
    // given back and the 9 with this step, so the 8 is proved; without "112:2" the cell would keep
    // two candidates.
    QTest::newRow("motif de colonnes sur des boîtes, 16 symboles, après des retraits")
        << u"123456789ABCDEFG"_s
        << QStringList{
            u".A.DE7FB5...6.G."_s,
            u"8C.16...E..9BF7."_s,
            u"2EF6G1...B7DC584"_s,
            u".7B5C248F...DAE."_s,
            u".B.EA.6..2F51C37"_s,
            u"1F..3..7BE.....5"_s,
            u"A67........1FE.."_s,
            u"52C34F1E97..G6BD"_s,
            u".56.1..F..B72G.."_s,
            u".1.98........D.."_s,
            u"38A...ED4..G..C6"_s,
            u"7D2.5.A..6.E3.F."_s,
            u"D4E....1.9G..3.C"_s,
            u"69..DAG...E..21F"_s,
            u".31A9E........DG"_s,
            u".G.....C..D.E.6."_s}
        << u"106:G 112:2"_s
        << u"Motif de 2 colonnes sur 2 boîtes"_s << u"Motif de 2 colonnes sur 2 boîtes dans les colonnes 13 et 15"_s
        << u"colonne 13;colonne 15;boîte 8;boîte 12"_s << u"93 95 111 143 173"_s
        << u"94:9 112:9 144:9 174:9 190:9 192:9"_s << 112 << u"8"_s
        << u"Dans les colonnes 13 et 15, le 9 ne peut aller que dans les boîtes 8 et 12 (ligne 6, colonnes "
           u"13 et 15 ; ligne 7, colonne 15 ; ligne 9, colonne 15 ; ligne 11, colonne 13) : chacune de ces "
           u"boîtes reçoit donc son 9 dans l'une de ces colonnes, ce qui l'exclut des autres cases de ces "
           u"boîtes (ligne 6, colonne 14 ; ligne 7, colonne 16 ; ligne 9, colonne 16 ; ligne 11, colonne 14 "
           u"; ligne 12, colonnes 14 et 16). La case ligne 7, colonne 16 n'a alors plus que le 8 pour "
           u"candidat : on y place le 8."_s;
    }
    void etape()
    {
        QFETCH(QString, symboles);
        QFETCH(QStringList, grille);
        QFETCH(QString, retires);
        Plateau p(symboles, grille);
        // Taken before the call and compared after it: asking for a hint must leave no trace in
        // the cells the player sees.
        const QStringList avant = p.instantane();
        const Indice h = prochaineEtape(p.jeu, p.jeu.VmGrille, p.retraits(retires));
        QCOMPARE(p.instantane(), avant);
        // Errors of the engine are reported as dialogs, so an empty record means that the call ran
        // without one.
        QVERIFY(p.dialogues.vus.isEmpty());
        QVERIFY(h.trouve);
        // QTEST compares with the named column of the current row, so the expected values need no
        // QFETCH. The units are passed because a pattern of size 2 may be an X-wing or a pattern
        // on boxes.
        QTEST(nomTechnique(h.technique, h.taille, h.unites), "technique");
        QTEST(h.titre, "titre");
        QTEST(unites(h), "unites");
        QTEST(cases(h.cases), "cases");
        QTEST(p.texte(h.retraits), "retraits");
        QTEST(static_cast<int>(h.caseFinale), "caseFinale");
        // The symbol is a number that means something only when a cell is filled; otherwise an
        // empty text is compared.
        QTEST(h.caseFinale ? QString(p.jeu.symboles.symbole(h.symbole)) : QString(), "symbole");
        QTEST(h.texte, "texte");
    }

    // Every value shown counts as placed, whatever its state: an entry the
    // player typed fixes its cell and takes its symbol from the cells around.
    void saisies()
    {
        // The board of the case "singleton nu", whose first step places the 5 in cell 41. That
        // cell is filled here, so the hint has to move on to another one.
        const QStringList grille{u"53..7...."_s, u"6..195..."_s, u".98....6."_s, u"8...6...3"_s, u"4..8.3..1"_s,
                                 u"7...2...6"_s, u".6....28."_s, u"...419..5"_s, u"....8..79"_s};
        Plateau donnees(u"123456789"_s, grille);
        donnees[41].Load(u"5"_s, EtatCase::Donnee);
        // The reference, computed from givens only; the boards of the loop have the same values in
        // other states and must give the same step.
        const Indice attendu = prochaineEtape(donnees.jeu, donnees.jeu.VmGrille);
        QVERIFY(attendu.trouve);
        // Without this guard, a hint that ignored filled cells would point to cell 41 on every
        // board, and the comparisons below would still succeed.
        QVERIFY(attendu.caseFinale != 41);
        for (const EtatCase etat : {EtatCase::VideOuProuvee, EtatCase::NonProuvee, EtatCase::Fausse}) {
            Plateau p(u"123456789"_s, grille);
            p[41].Load(u"5"_s, etat);
            // Two givens typed again by the player, the second one unproven.
            p[1].Load(u"5"_s, EtatCase::NonProuvee);
            p[2].Load(u"3"_s, EtatCase::Fausse);
            const Indice h = prochaineEtape(p.jeu, p.jeu.VmGrille);
            QCOMPARE(h.titre, attendu.titre);
            QCOMPARE(h.caseFinale, attendu.caseFinale);
            QCOMPARE(h.texte, attendu.texte);
        }
    }

    // A step that only removes candidates, given back, is not given again:
    // the next step starts from the narrowed candidates and its wording says
    // that the cell lost the others.
    void retraitsRendus()
    {
        // The first step on this board is a naked pair that fills no cell, so the test does go
        // through removals given back.
        Plateau p(u"123456789"_s, {u"7485.2..9"_s, u".9...852."_s, u".52...487"_s, u"5..1.7..2"_s, u"........."_s,
                                   u"4..8.6..5"_s, u"8.4...29."_s, u".7.28..54"_s, u"2.59.4178"_s});
        std::vector<RetraitIndice> retires;
        QStringList vus;
        // The bound makes the test end even if the steps never came to fill a cell.
        for (int pas = 0; pas < 20; ++pas) {
            const Indice h = prochaineEtape(p.jeu, p.jeu.VmGrille, retires);
            if (!h.trouve)
                break;
            // The wording names the cells and the symbols, so it serves as the identity of a step.
            QVERIFY2(!vus.contains(h.texte), qPrintable(h.texte));
            vus << h.texte;
            // Taking away the symbols already removed from the same cell must change nothing, so
            // the two sets have none in common. With 3 removed before, a new removal of 3 and 6
            // would be cut down to 6, differ, and fail.
            for (const RetraitIndice &r : h.retraits)
                for (const RetraitIndice &d : retires)
                    QVERIFY(r.index != d.index || (r.symboles.sauf(d.symboles) == r.symboles));
            // The symbol is not written on the board, so going on would only ask for the same step
            // again.
            if (h.caseFinale)
                break;
            ajouterRetraits(retires, h.retraits);
        }
        // Two steps are the least that shows one following removals given back; with fewer, the
        // checks in the loop would have compared nothing.
        QVERIFY(vus.size() >= 2);
    }

    // No step: nothing left to deduce, a full board, values that contradict
    // each other.
    void aucune_data()
    {
        QTest::addColumn<QString>("symboles");
        QTest::addColumn<QStringList>("grille");
        // The cell the text suggests trying, or 0 when there is no point in trying one.
        QTest::addColumn<int>("caseAEssayer");
        // The number of the cell where the contradiction shows, or 0 when there is none.
        QTest::addColumn<int>("contradiction");
        QTest::addColumn<QString>("texte");
        // Cell 18 is row 2, column 9. Its row, column and box hold 1, 2, 3, 4, 6, 7 and 8, so 5
        // and 9 are left, and the text can name both.
        QTest::newRow("plus de déduction")
            << u"123456789"_s
            << QStringList{u"........7"_s, u"..4.2.6.."_s, u"8.....31."_s, u".....29.."_s, u".4..9..3."_s,
                           u"..95.6..."_s, u".1......8"_s, u"..6.5.2.."_s, u"7......6."_s}
            << 18 << 0
            << u"Aucune déduction n'est possible avec les techniques de l'assistant. Essayez une valeur dans une "
               u"case à deux candidats, par exemple en ligne 2, colonne 9 (5 ou 9), ou laissez « Résoudre & "
               u"supposer » finir la grille."_s;
        // With 16 candidates in each cell, the first cell is suggested, and the text gives their
        // number instead of listing them. The board is passed as one line of 256 characters.
        QTest::newRow("grille vide de 16 symboles")
            << u"123456789ABCDEFG"_s << QStringList{u"."_s.repeated(256)} << 1 << 0
            << u"Aucune déduction n'est possible avec les techniques de l'assistant. Essayez une valeur dans une "
               u"case à peu de candidats, par exemple en ligne 1, colonne 1 (16 candidats), ou laissez « Résoudre & "
               u"supposer » finir la grille."_s;
        // A full board gives no step either, but it is no contradiction: both cell numbers stay 0
        // and the text alone tells it apart.
        QTest::newRow("grille remplie")
            << u"123456789"_s
            << QStringList{u"534678912"_s, u"672195348"_s, u"198342567"_s, u"859761423"_s, u"426853791"_s,
                           u"713924856"_s, u"961537284"_s, u"287419635"_s, u"345286179"_s}
            << 0 << 0 << u"La grille est remplie : il ne reste rien à déduire."_s;
        // Cells 1 and 11 share neither row nor column, so only the box shows the fault. The second
        // of the two cells is the one reported, 9 + 2 = 11, while the text names both.
        QTest::newRow("symbole deux fois dans une boîte")
            << u"123456789"_s
            << QStringList{u"5........"_s, u".5......."_s, u"........."_s, u"........."_s, u"........."_s,
                           u"........."_s, u"........."_s, u"........."_s, u"........."_s}
            << 0 << 11
            << u"Le 5 figure deux fois dans la boîte 1 (ligne 1, colonne 1 ; ligne 2, colonne 2) : l'une de ces "
               u"valeurs est fausse."_s;
        // No value appears twice here: row 1 takes 1 to 8 from cell 9 and the 9 at the foot of
        // column 9 takes the last. An empty cell with no candidate must be caught as well as a
        // repeated symbol.
        QTest::newRow("case sans candidat")
            << u"123456789"_s
            << QStringList{u"12345678."_s, u"........."_s, u"........."_s, u"........."_s, u"........."_s,
                           u"........."_s, u"........."_s, u"........."_s, u"........9"_s}
            << 0 << 9
            << u"La case ligne 1, colonne 9 n'a plus aucun candidat : une des valeurs de sa ligne, de sa colonne "
               u"ou de sa boîte est fausse."_s;
    }
    void aucune()
    {
        QFETCH(QStringList, grille);
        QFETCH(QString, symboles);
        Plateau p(symboles, grille);
        const Indice h = prochaineEtape(p.jeu, p.jeu.VmGrille);
        // A contradiction and a full board also come back as no step, so a caller has to read the
        // other fields to know why.
        QVERIFY(!h.trouve);
        QTEST(static_cast<int>(h.caseAEssayer), "caseAEssayer");
        QTEST(static_cast<int>(h.contradiction), "contradiction");
        QTEST(h.texte, "texte");
        // The evaluation pass finds nothing to fill either.
        Evaluation(p.jeu, p.jeu.VmGrille, 2, false);
        QCOMPARE(NbARemplir(p.jeu, p.jeu.VmGrille), 0);
    }

    // ajouterRetraits keeps one entry a cell. Cell 40 goes from 5 and 7 to 1, 5, 7 and 9, cell 41
    // gets a new entry, and the 3 of cell 12, given twice, is kept once. The empty board only
    // supplies the numbering of the symbols.
    void cumulDesRetraits()
    {
        Plateau p(u"123456789"_s, {});
        std::vector<RetraitIndice> retires = p.retraits(u"12:3 40:57"_s);
        ajouterRetraits(retires, p.retraits(u"40:19 41:2 12:3"_s));
        QCOMPARE(p.texte(retires), u"12:3 40:1579 41:2"_s);
    }

    // A board that is not of the game's symbols: the error is reported as
    // every procedure of the engine reports one, and no step is given.
    void plateauEtranger()
    {
        Plateau p(u"123456789"_s, {});
        Plateau petit(u"1234"_s, {});
        // The game has 81 cells but the grid passed has 16, so the engine reaches a cell number
        // that does not exist there.
        const Indice h = prochaineEtape(p.jeu, petit.jeu.VmGrille);
        QVERIFY(!h.trouve);
        // The report goes to the dialogs of the game passed, not to those of the board the grid
        // came from, and it is made once.
        QCOMPARE(p.dialogues.vus.size(), 1);
        QCOMPARE(p.dialogues.vus.front().texte,
                 u"FRMSudoku.ProchaineEtape : 9 - L'indice n'appartient pas à la sélection"_s);
    }

    void textesDesSaisiesFausses()
    {
        Plateau p(u"123456789"_s, {});
        // A single cell takes the singular wording: 23 is row 3, column 5, as (3 - 1) x 9 + 5 =
        // 23.
        QCOMPARE(texteSaisiesFausses(p.jeu, {23}),
                 u"Votre saisie en ligne 3, colonne 5 ne correspond pas à la solution : corrigez-la avant de "
                 u"chercher la suite."_s);
        // Several cells take the plural, and those of one row are grouped: 23 and 25 share row 3,
        // while 80 is row 9, column 8.
        QCOMPARE(texteSaisiesFausses(p.jeu, {23, 25, 80}),
                 u"Vos saisies (ligne 3, colonnes 5 et 7 ; ligne 9, colonne 8) ne correspondent pas à la "
                 u"solution : corrigez-les avant de chercher la suite."_s);
        // With no wrong entry the text is empty, so it can also serve to tell that there is
        // nothing to correct.
        QCOMPARE(texteSaisiesFausses(p.jeu, {}), QString());
    }

    void noms_data()
    {
        QTest::addColumn<int>("technique");
        QTest::addColumn<int>("taille");
        // Base and cover are kinds of unit. The subset rows put 0 for both, as their expected
        // names depend only on the technique and the size.
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("couverture");
        QTest::addColumn<QString>("nom");
        // The enumerators travel through the table as int, and noms() casts them back.
        const int nu = static_cast<int>(TechniqueIndice::SousEnsembleNu);
        const int cache = static_cast<int>(TechniqueIndice::SousEnsembleCache);
        const int motif = static_cast<int>(TechniqueIndice::Motif);
        QTest::newRow("paire nue") << nu << 2 << 0 << 0 << u"Paire nue"_s;
        QTest::newRow("triplet nu") << nu << 3 << 0 << 0 << u"Triplet nu"_s;
        QTest::newRow("quadruplet nu") << nu << 4 << 0 << 0 << u"Quadruplet nu"_s;
        // From 5 on there is no name of its own, only a count: of cells for a naked subset, of
        // symbols for a hidden one.
        QTest::newRow("nu de 5") << nu << 5 << 0 << 0 << u"Sous-ensemble nu de 5 cases"_s;
        QTest::newRow("paire cachée") << cache << 2 << 0 << 0 << u"Paire cachée"_s;
        QTest::newRow("triplet caché") << cache << 3 << 0 << 0 << u"Triplet caché"_s;
        QTest::newRow("caché de 6") << cache << 6 << 0 << 0 << u"Sous-ensemble caché de 6 symboles"_s;
        // Rows on columns and columns on rows take the same fish names; the direction does not
        // show in the name.
        QTest::newRow("x-wing") << motif << 2 << Unite::Ligne << Unite::Colonne << u"X-wing"_s;
        QTest::newRow("swordfish") << motif << 3 << Unite::Colonne << Unite::Ligne << u"Swordfish"_s;
        QTest::newRow("poisson de 4") << motif << 4 << Unite::Ligne << Unite::Colonne << u"Poisson de taille 4"_s;
        // As soon as one side is made of boxes, the name spells out both kinds and their number,
        // even at size 2, where it would otherwise be an X-wing.
        QTest::newRow("lignes sur boîtes") << motif << 2 << Unite::Ligne << Unite::Carre
                                           << u"Motif de 2 lignes sur 2 boîtes"_s;
        QTest::newRow("boîtes sur colonnes") << motif << 3 << Unite::Carre << Unite::Colonne
                                             << u"Motif de 3 boîtes sur 3 colonnes"_s;
    }
    void noms()
    {
        QFETCH(int, technique);
        QFETCH(int, taille);
        QFETCH(int, base);
        QFETCH(int, couverture);
        // Built in the order the steps use, `taille` units of the base and then `taille` of the
        // cover, so that size 2 has its base at 0 and 1 and its cover at 2 and 3.
        std::vector<UniteIndice> u;
        for (int k = 0; k < taille; ++k)
            u.push_back({base, static_cast<qint16>(k + 1)});
        for (int k = 0; k < taille; ++k)
            u.push_back({couverture, static_cast<qint16>(k + 1)});
        QTEST(nomTechnique(static_cast<TechniqueIndice>(technique), taille, u), "nom");
    }

    // On the shared sets, step after step until none is left: every symbol a
    // step gives is the cell's solution, and the sure symbol of the cell when
    // the evaluation pass finds one; no step removes a cell's solution; a
    // step exists whenever the evaluation pass finds a cell to fill.
    void accord_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("symboles");
        // An upper limit: the first grids of the file are taken, or fewer if the file is shorter.
        QTest::addColumn<int>("nombre");
        QTest::newRow("4x4") << u"4x4/solo_trivial"_s << u"1234"_s << 100;
        QTest::newRow("9x9 royle17") << u"9x9/royle17_sample5000"_s << u"123456789"_s << 300;
        QTest::newRow("9x9 top1465") << u"9x9/magictour_top1465"_s << u"123456789"_s << 300;
        QTest::newRow("9x9 diabolical") << u"9x9/sudoku_exchange_diabolical_sample2000"_s << u"123456789"_s << 300;
        QTest::newRow("9x9 hardest") << u"9x9/forum_hardest_1905_11plus_sample2000"_s << u"123456789"_s << 100;
        QTest::newRow("16x16 basic") << u"16x16/solo_basic"_s << u"123456789ABCDEFG"_s << 30;
        QTest::newRow("16x16 intermediate") << u"16x16/solo_intermediate"_s << u"123456789ABCDEFG"_s << 30;
        QTest::newRow("25x25 basic") << u"25x25/solo_basic"_s << u"123456789ABCDEFGHIJKLMNOP"_s << 5;
    }
    void accord()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, symboles);
        QFETCH(int, nombre);
        // Without the shared sets the test is skipped, not failed. Only the folder is looked for
        // here; a set missing inside it fails when its files are opened. SUDOKU_DONNEES is a
        // string literal, which is why it can be joined to the text around it.
        if (!QFileInfo::exists(QStringLiteral(SUDOKU_DONNEES)))
            QSKIP("Jeux de grilles partagés introuvables (" SUDOKU_DONNEES ") : option CMake SUDOKU_DONNEES");
        const QString base = QStringLiteral(SUDOKU_DONNEES) + u'/' + fichier;
        // The two files go together line by line: the solution of a grid is at the same rank in
        // the second file.
        QFile fg(base + u".txt"_s), fs(base + u".sol.txt"_s);
        QVERIFY(fg.open(QIODevice::ReadOnly) && fs.open(QIODevice::ReadOnly));
        // Empty lines are dropped from both files, so the ranks agree only if each grid has its
        // solution.
        const QStringList grilles = QString::fromLatin1(fg.readAll()).split(u'\n', Qt::SkipEmptyParts);
        const QStringList solutions = QString::fromLatin1(fs.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // These counts only feed the message at the end; no check depends on them.
        int etapes = 0, retraits = 0, resolues = 0, resoluesSeul = 0;
        for (int g = 0; g < nombre && g < grilles.size(); ++g) {
            const QString &solution = solutions.at(g);
            Plateau p(symboles, {grilles.at(g)});
            // Starts empty for each grid, since a removal proved on one grid means nothing on
            // another.
            std::vector<RetraitIndice> retires;
            // There is no bound: the loop ends when no step is found. This relies on each step
            // either filling a cell or removing candidates that are not yet in `retires`; a step
            // given twice would loop for ever.
            for (;;) {
                const Indice h = prochaineEtape(p.jeu, p.jeu.VmGrille, retires);
                QVERIFY(p.dialogues.vus.isEmpty());
                // The evaluation pass, on the same board: it knows nothing of
                // the removals given back.
                Evaluation(p.jeu, p.jeu.VmGrille, 2, false);
                // It holds one way only: a cell the evaluation pass can fill demands a step, but a
                // step may exist where the pass finds nothing, for instance thanks to the removals
                // given back.
                QVERIFY2(h.trouve || NbARemplir(p.jeu, p.jeu.VmGrille) == 0, qPrintable(h.texte));
                if (!h.trouve) {
                    // Only symbols checked against the solution are written, so running out of
                    // steps can never come from a contradiction.
                    QCOMPARE(h.contradiction, 0);
                    break;
                }
                ++etapes;
                // Checked for steps that fill a cell as well: a wrong removal would mislead the
                // player even if the symbol placed were right.
                for (const RetraitIndice &r : h.retraits) {
                    // Cells count from 1 and the text of the solution from 0. The character is
                    // turned into its number so that it can be looked up in the set.
                    const int s = p.jeu.symboles.position(solution.at(r.index - 1));
                    QVERIFY2(!r.symboles.contient(s), qPrintable(u"%1 : %2"_s.arg(g + 1).arg(h.texte)));
                }
                // The board does not change in this case. The removals must be kept, or the next
                // call would start from the same candidates and give the same step.
                if (!h.caseFinale) {
                    ++retraits;
                    ajouterRetraits(retires, h.retraits);
                    continue;
                }
                const QString symbole(p.jeu.symboles.symbole(h.symbole));
                // Checked before the symbol is written, so each later step starts from a board
                // that agrees with the solution.
                QVERIFY2(symbole == solution.at(h.caseFinale - 1), qPrintable(u"%1 : %2"_s.arg(g + 1).arg(h.texte)));
                const ClsPos &c = p[h.caseFinale];
                // This is what the evaluation pass of this round left in the cell. It is null when
                // the pass found no sure symbol, and then there is nothing to compare.
                if (!c.SolutionSure.isNull())
                    QCOMPARE(c.SolutionSureTexte(), symbole);
                // Only the symbol is kept: the removals of a step that fills a cell are not added
                // to `retires`, and the next call works from the new board and the earlier
                // removals.
                p[h.caseFinale].Load(symbole, EtatCase::Donnee);
            }
            // The deduction-only solve of the same grid, for comparison: it
            // writes every cell a pass deduces at once, the steps one cell
            // at a time, and the subsets and patterns, found by equal sets,
            // can be lost on the way (a naked triple whose cell loses one of
            // its three candidates is no longer one), so either may go
            // further on some grid.
            Plateau seul(symboles, {grilles.at(g)});
            // Runs on a fresh board, because the steps have already filled the other one.
            JeuSolve(seul.jeu, seul.jeu.VmGrille);
            bool parEtapes = true;
            bool sansSupposition = true;
            // A single empty cell turns its flag to false for good, so a flag left true means a
            // full board. Added to the counts below, it is worth 1 or 0.
            for (int i = 1; i <= p.jeu.nbCases(); ++i) {
                parEtapes &= !p[i].ValeurSaisie().isEmpty();
                sansSupposition &= !seul[i].ValeurSaisie().isEmpty();
            }
            resolues += parEtapes;
            resoluesSeul += sansSupposition;
        }
        // The two totals are reported without being compared, as either method may go further on
        // some grids.
        qInfo("%d étapes, dont %d sans case remplie ; %d grilles résolues, %d par la résolution sans supposition",
              etapes, retraits, resolues, resoluesSeul);
    }
};

QTEST_GUILESS_MAIN(TestIndice)
#include "tst_indice.moc"
