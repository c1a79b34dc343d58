// The deduction engine on small boards written as text: each technique on
// its own (candidates set by hand around one unit), then whole evaluation
// passes and the grid check.
#include "model/Plateau.h"
#include "common/DialoguesEnregistres.h"
#include "engine/Contexte.h"
#include "engine/Evaluation.h"
#include "engine/Techniques.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Plateau
{
    DialoguesEnregistres dialogues;
    EtatJeu jeu{dialogues};

    explicit Plateau(const QString &symboles = u"123456789"_s, Mode mode = Mode::Jeu)
    {
        construireGrille(jeu, symboles);
        jeu.VgMode = mode;
    }
    ClsPos &operator[](int index) { return *jeu.VmGrille[static_cast<std::size_t>(index)]; }
    int nbCases() const { return jeu.nbCases(); }

    // The grid row by row: "." an empty cell, a symbol a given.
    void donnees(const QStringList &lignes)
    {
        const QString tout = lignes.join(QString());
        QCOMPARE_EQ(tout.size(), nbCases());
        for (int i = 1; i <= nbCases(); ++i) {
            const QChar c = tout.at(i - 1);
            (*this)[i].Load(c == u'.' ? QString() : QString(c), EtatCase::Donnee);
        }
    }
    // Entries "index:value:state", e.g. "15:1:2".
    void saisies(const QStringList &liste)
    {
        for (const QString &s : liste) {
            const QStringList p = s.split(u':');
            (*this)[p.at(0).toInt()].Load(p.at(1), static_cast<EtatCase>(p.at(2).toInt()));
        }
    }
    void candidats(int index, const QString &texte)
    {
        ClsPos &c = (*this)[index];
        c.Possible = Candidats();
        c.PossibleDeLaValeur = false;
        for (QChar s : texte)
            c.Possible.ajouter(jeu.symboles.position(s));
    }
    void tousCandidats(const QString &texte)
    {
        for (int i = 1; i <= nbCases(); ++i)
            candidats(i, texte);
    }
    // The candidates of one unit, in unit order.
    void candidatsUnite(qint32 code, qint16 numero, const QStringList &liste)
    {
        Serie serie;
        GetSerie(jeu, code, numero, serie, jeu.VmGrille);
        for (int k = 0; k < liste.size(); ++k)
            candidats(serie[static_cast<std::size_t>(k) + 1]->Index, liste.at(k));
    }

    // "index:Possible:SolutionSure:text|text" for every cell whose candidates,
    // sure symbol or explanations differ from `avant`.
    QStringList instantane() const
    {
        QStringList l;
        for (int i = 1; i <= jeu.nbCases(); ++i) {
            const ClsPos &c = *jeu.VmGrille[static_cast<std::size_t>(i)];
            QStringList textes = c.Explications.split(u"\r\n"_s);
            textes.removeLast();
            l << u"%1:%2:%3:%4"_s.arg(i).arg(c.PossibleTexte(), c.SolutionSureTexte(), textes.join(u'|'));
        }
        return l;
    }
    static QStringList changements(const QStringList &avant, const QStringList &apres)
    {
        QStringList l;
        for (int k = 0; k < apres.size(); ++k)
            if (apres.at(k) != avant.at(k))
                l << apres.at(k);
        return l;
    }
};

QStringList fois(const QString &texte, int n)
{
    QStringList l;
    for (int k = 0; k < n; ++k)
        l << texte;
    return l;
}

QStringList pourCases(const QList<int> &cases, const QString &suite)
{
    QStringList l;
    for (int i : cases)
        l << QString::number(i) + u':' + suite;
    return l;
}

const QString tous = u"123456789"_s;

// The Index of a cell of a board of n symbols.
int caseEn(int n, int ligne, int colonne)
{
    return (ligne - 1) * n + colonne;
}

// Runs `essai` once on every representation of a unit's sets that can hold a
// board of n symbols, saying which one failed: each technique must find the
// same cells and texts on all of them.
template <typename F>
void surChaqueRepresentation(int n, F essai)
{
    const std::pair<const char *, Representation> toutes[] = {{"voies de 16 bits", Representation::Voies16},
                                                              {"mot de 64 bits", Representation::Mot64},
                                                              {"Candidats", Representation::General}};
    for (const auto &[nom, r] : toutes) {
        if (!peutTenir(r, n))
            continue;
        essai(r);
        if (QTest::currentTestFailed()) {
            qWarning("avec la représentation « %s »", nom);
            return;
        }
    }
}

// n symbols that a board accepts: digits, letters, then accented capitals
// and signs.
QString symbolesDe(int n)
{
    QString symboles = u"123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
    for (char16_t u = 0xC0; u <= 0xDE; ++u)
        if (u != 0xD7)
            symboles += QChar(u);
    symboles += u"!#$%&()*+/:;<=>?"_s;
    return symboles.left(n);
}

} // namespace

class TestMoteur : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // One unit check on a 9x9 board whose cells all have every candidate,
    // but the unit's (and a few others) set by hand.  The expected list names
    // every cell of the board that changed.
    void testSerie_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QStringList>("unite");
        QTest::addColumn<QStringList>("autres");   // "index:candidates"
        QTest::addColumn<bool>("resultat");
        QTest::addColumn<QStringList>("changes");

        QTest::newRow("paire cachée, colonne 5")
            << 0 << 5 << QStringList{u"13489"_s, u"134579"_s, u"1256"_s, u"3478"_s, u"1789"_s, u"34589"_s, u"26"_s, u"13457"_s, u"789"_s}
            << QStringList{} << true
            << QStringList{u"23:26::La séquence 2-6 de la colonne 5 se trouve dans les cases 23, 59, ce qui exclut de cette case les éléments 1-5"_s};
        QTest::newRow("paire cachée déjà seule dans ses cases")
            << 0 << 5 << QStringList{u"13489"_s, u"134579"_s, u"26"_s, u"3478"_s, u"1789"_s, u"34589"_s, u"26"_s, u"13457"_s, u"789"_s}
            << QStringList{} << false << QStringList{};
        QTest::newRow("paire nue, carré 1")
            << 2 << 1 << QStringList{u"37"_s, u"12489"_s, u"1458"_s, u"3579"_s, u"37"_s, u"1246"_s, u"124689"_s, u"12468"_s, u"1569"_s}
            << QStringList{} << true
            << QStringList{u"10:59::La séquence 3-7 du carré 1 se trouve dans les cases 1, 11"_s};
        QTest::newRow("carré vers ligne")
            << 2 << 1 << (QStringList{u"12356789"_s, tous, tous} + fois(u"12356789"_s, 6))
            << QStringList{u"5:12356789"_s, u"7:12356789"_s, u"9:12356789"_s} << true
            << pourCases({4, 6, 8}, u"12356789::Le 4 du carré 1 se trouve dans les cases 2, 3"_s);
        QTest::newRow("carré vers ligne, rien à retirer")
            << 2 << 1 << (QStringList{u"12356789"_s, tous, tous} + fois(u"12356789"_s, 6))
            << QStringList{u"4:12356789"_s, u"5:12356789"_s, u"6:12356789"_s, u"7:12356789"_s, u"8:12356789"_s, u"9:12356789"_s}
            << false << QStringList{};
        QTest::newRow("carré vers colonne")
            << 2 << 1 << QStringList{tous, u"12356789"_s, u"12356789"_s, u"12356789"_s, u"12356789"_s, u"12356789"_s, tous,
                                     u"12356789"_s, u"12356789"_s}
            << QStringList{} << true
            << pourCases({28, 37, 46, 55, 64, 73}, u"12356789::Le 4 du carré 1 se trouve dans les cases 1, 19"_s);
        QTest::newRow("colonne vers carré")
            << 0 << 3 << (QStringList{tous, u"12346789"_s, tous} + fois(u"12346789"_s, 6)) << QStringList{} << true
            << pourCases({1, 2, 10, 11, 19, 20}, u"12346789::Le 5 de la colonne 3 se trouve dans les cases 3, 21"_s);
        QTest::newRow("ligne vers carré")
            << 1 << 4 << (QStringList{tous, tous} + fois(u"12345689"_s, 7)) << QStringList{} << true
            << pourCases({37, 38, 39, 46, 47, 48}, u"12345689::Le 7 de la ligne 4 se trouve dans les cases 28, 29"_s);
        QTest::newRow("triplet nu")
            << 1 << 1 << QStringList{u"123"_s, u"1456789"_s, u"2456789"_s, u"123"_s, u"3456789"_s, tous, u"123"_s, u"14567"_s, u"456789"_s}
            << QStringList{} << true
            << (pourCases({2, 3, 5, 6}, u"456789::La séquence 1-2-3 de la ligne 1 se trouve dans les cases 1, 4, 7"_s)
                + QStringList{u"8:4567::La séquence 1-2-3 de la ligne 1 se trouve dans les cases 1, 4, 7"_s});
        QTest::newRow("12, 13, 23 : pas de triplet")
            << 1 << 1 << QStringList{u"12"_s, u"456789"_s, u"456789"_s, u"13"_s, u"456789"_s, u"456789"_s, u"23"_s, u"456789"_s, u"456789"_s}
            << QStringList{} << false << QStringList{};
        QTest::newRow("trois symboles dans deux cases")
            << 1 << 1 << (QStringList{u"123"_s, u"456789"_s, u"456789"_s, u"123"_s} + fois(u"456789"_s, 5))
            << QStringList{} << true
            << pourCases({1, 4}, u"23::La séquence 2-3 de la ligne 1 se trouve dans les cases 1, 4, ce qui exclut de cette case les éléments 1"_s);
        QTest::newRow("seule solution en ligne, sans changement")
            << 1 << 1 << QStringList{u"2345678"_s, u"1345678"_s, u"1245678"_s, u"1235678"_s, u"89"_s, u"1234678"_s, u"1234578"_s, u"1234568"_s, u"1234567"_s}
            << QStringList{} << false << QStringList{u"5:89:9:Seule solution possible  en ligne"_s};
        QTest::newRow("seule solution, puis rien n'est ajouté")
            << 1 << 1 << (fois(u"12345678"_s, 4) + QStringList{tous} + fois(u"12345678"_s, 4)) << QStringList{} << true
            << QStringList{u"5:9:9:Seule solution possible  en ligne"_s};
        // Cells 1 and 3 share 1-2-3, no triplet; the naked pair 3-4 of cells
        // 2 and 4 then leaves them 1-2, and cell 3 makes with cell 7 the
        // naked pair 1-2, which takes 1 out of cell 5 (cell 1 has 1-2 too).
        QTest::newRow("paire nue faite par une paire nue")
            << 1 << 1 << QStringList{u"123"_s, u"34"_s, u"123"_s, u"34"_s, u"156789"_s, u"5678"_s, u"12"_s, u"6789"_s, u"5689"_s}
            << QStringList{} << true
            << QStringList{u"1:12::La séquence 3-4 de la ligne 1 se trouve dans les cases 2, 4"_s,
                           u"3:12::La séquence 3-4 de la ligne 1 se trouve dans les cases 2, 4"_s,
                           u"5:56789::La séquence 1-2 de la ligne 1 se trouve dans les cases 3, 7"_s};
        // Three cells have 1-2: the first finds two more, no pair; the
        // second finds the third, a pair, which takes 1 out of cell 2.
        QTest::newRow("paire nue après trois cases égales")
            << 1 << 1 << QStringList{u"12"_s, u"1345"_s, u"3467"_s, u"12"_s, u"5689"_s, u"3789"_s, u"12"_s, u"4569"_s, u"3789"_s}
            << QStringList{} << true
            << QStringList{u"2:345::La séquence 1-2 de la ligne 1 se trouve dans les cases 4, 7"_s};
        // The hidden pair takes 4 out of cell 1; the naked pair 4-5 then
        // finds nothing more to take there.
        QTest::newRow("paire cachée, puis paire nue")
            << 1 << 1 << QStringList{u"124"_s, u"45"_s, u"3467"_s, u"12"_s, u"3589"_s, u"468"_s, u"45"_s, u"3579"_s, u"46789"_s}
            << QStringList{} << true
            << QStringList{u"1:12::La séquence 1-2 de la ligne 1 se trouve dans les cases 1, 4, ce qui exclut de cette case les éléments 4"_s,
                           u"3:367::La séquence 4-5 de la ligne 1 se trouve dans les cases 2, 7"_s,
                           u"5:389::La séquence 4-5 de la ligne 1 se trouve dans les cases 2, 7"_s,
                           u"6:68::La séquence 4-5 de la ligne 1 se trouve dans les cases 2, 7"_s,
                           u"8:379::La séquence 4-5 de la ligne 1 se trouve dans les cases 2, 7"_s,
                           u"9:6789::La séquence 4-5 de la ligne 1 se trouve dans les cases 2, 7"_s};
        // 1 and 9 both have cell 73 as their only place: the last one found
        // is the sure symbol, and the text is recorded once.
        QTest::newRow("deux seules solutions dans une case")
            << 0 << 1 << (fois(u"2345678"_s, 8) + QStringList{u"19"_s}) << QStringList{} << false
            << QStringList{u"73:19:9:Seule solution possible  en colonne"_s};
    }
    void testSerie()
    {
        QFETCH(int, code);
        QFETCH(int, numero);
        QFETCH(QStringList, unite);
        QFETCH(QStringList, autres);
        surChaqueRepresentation(9, [&](Representation r) {
            Plateau p;
            p.tousCandidats(tous);
            p.candidatsUnite(code, static_cast<qint16>(numero), unite);
            for (const QString &a : autres)
                p.candidats(a.section(u':', 0, 0).toInt(), a.section(u':', 1));
            const QStringList avant = p.instantane();

            Serie serie;
            GetSerie(p.jeu, code, static_cast<qint16>(numero), serie, p.jeu.VmGrille);
            QTEST(TestSerie(p.jeu, serie, code, p.jeu.VmGrille, r), "resultat");
            QTEST(Plateau::changements(avant, p.instantane()), "changes");
            QVERIFY(p.dialogues.vus.isEmpty());
        });
    }

    // A symbol already sure in the unit is no hidden single there, whatever
    // its character: row 1's cell 1 is the only place of the last symbol,
    // sure there or not; the other cells hold the rest.  '€' lies beyond the
    // first 256 characters, its low byte being that of '¬'.
    void testSerieSymboleSur_data()
    {
        QTest::addColumn<QString>("symboles");
        QTest::addColumn<bool>("sur");
        QTest::addColumn<QStringList>("changes");
        for (const QString &symboles : {u"123456789"_s, u"12345678€"_s, u"1234567¬€"_s}) {
            const QChar dernier = symboles.back();
            QTest::addRow("%s sûr", qPrintable(symboles)) << symboles << true << QStringList{};
            QTest::addRow("%s non sûr", qPrintable(symboles))
                << symboles << false << QStringList{u"1:%1:%1:Seule solution possible  en ligne"_s.arg(dernier)};
        }
    }
    void testSerieSymboleSur()
    {
        QFETCH(QString, symboles);
        QFETCH(bool, sur);
        QVERIFY(Symboles::acceptable(symboles));
        surChaqueRepresentation(9, [&](Representation r) {
            Plateau p(symboles);
            p.tousCandidats(symboles);
            const QChar dernier = symboles.back();
            const QString autres = symboles.chopped(1);
            p.candidatsUnite(1, 1, QStringList{QString(dernier)} + fois(autres, 8));
            if (sur)
                p[1].SolutionSure = dernier;
            const QStringList avant = p.instantane();

            Serie serie;
            GetSerie(p.jeu, 1, 1, serie, p.jeu.VmGrille);
            QCOMPARE(TestSerie(p.jeu, serie, 1, p.jeu.VmGrille, r), false);
            QTEST(Plateau::changements(avant, p.instantane()), "changes");
            QVERIFY(p.dialogues.vus.isEmpty());
        });
    }

    // Locked candidates with a cell showing a value in the box: 4 has its
    // places in cells 2 and 3 of row 1; cell 1 shows 1 but may still list 4,
    // and is then no place of it yet loses it with the rest of the row.
    void testSerieCaseMontree_data()
    {
        QTest::addColumn<QString>("montree");   // the candidates of cell 1
        QTest::addColumn<QStringList>("changes");
        const QString texte = u"Le 4 du carré 1 se trouve dans les cases 2, 3"_s;
        QTest::newRow("la case montrée a le 4")
            << u"14"_s << (QStringList{u"1:1::"_s + texte} + pourCases({4, 5, 6, 7, 8, 9}, u"12356789::"_s + texte));
        QTest::newRow("la case montrée n'a pas le 4")
            << u"1"_s << pourCases({4, 5, 6, 7, 8, 9}, u"12356789::"_s + texte);
    }
    void testSerieCaseMontree()
    {
        QFETCH(QString, montree);
        surChaqueRepresentation(9, [&](Representation r) {
            Plateau p;
            p.tousCandidats(tous);
            p.saisies({u"1:1:0"_s});
            p.candidatsUnite(2, 1, QStringList{montree, tous, tous} + fois(u"12356789"_s, 6));
            const QStringList avant = p.instantane();

            Serie serie;
            GetSerie(p.jeu, 2, 1, serie, p.jeu.VmGrille);
            QVERIFY(TestSerie(p.jeu, serie, 2, p.jeu.VmGrille, r));
            QTEST(Plateau::changements(avant, p.instantane()), "changes");
            QVERIFY(p.dialogues.vus.isEmpty());
        });
    }

    // On 16x16 the texts name cells past 99: a hidden pair F-G in row 8,
    // locked in box 5.
    void testSerie16x16()
    {
        const QString symboles = u"123456789ABCDEFG"_s;
        const QString sansPaire = u"123456789ABCDE"_s;
        surChaqueRepresentation(16, [&](Representation r) {
        Plateau p(symboles);
        p.tousCandidats(symboles);
        for (int i = 115; i <= 128; ++i)
            p.candidats(i, sansPaire);
        const QStringList avant = p.instantane();

        Serie serie;
        GetSerie(p.jeu, 1, 8, serie, p.jeu.VmGrille);
        QVERIFY(TestSerie(p.jeu, serie, 1, p.jeu.VmGrille, r));
        QStringList attendus;
        for (int i : {65, 66, 67, 68, 81, 82, 83, 84, 97, 98, 99, 100})
            attendus << QString::number(i) + u":"_s + sansPaire
                            + u"::Le F de la ligne 8 se trouve dans les cases 113, 114|Le G de la ligne 8 se trouve dans les cases 113, 114"_s;
        for (int i : {113, 114})
            attendus << QString::number(i)
                            + u":FG::La séquence F-G de la ligne 8 se trouve dans les cases 113, 114, ce qui exclut de cette case les éléments "
                              u"1-2-3-4-5-6-7-8-9-A-B-C-D-E"_s;
        QCOMPARE(Plateau::changements(avant, p.instantane()), attendus);
        QVERIFY(p.dialogues.vus.isEmpty());
        });
    }

    // Inference called with its own places and the text naming the unit
    // under test.
    void inference_data()
    {
        QTest::addColumn<QList<int>>("sans5");   // the cells of row 1 without 5
        QTest::addColumn<QString>("texteUnite");
        QTest::addColumn<bool>("resultat");
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("carré 1 vers ligne 1") << QList<int>{4, 9} << u" du carré 1"_s << true
                                             << pourCases({1, 5, 6, 7, 8}, u"12346789::Le 5 du carré 1 se trouve dans les cases 2, 3"_s);
        const QString long_ = u" de la zone "_s + QString(300, u'x');
        QTest::newRow("texte long") << QList<int>{1, 4, 5, 6, 7, 8} << long_ << true
                                    << pourCases({9}, u"12346789::Le 5"_s + long_ + u" se trouve dans les cases 2, 3"_s);
        QTest::newRow("rien à retirer") << QList<int>{1, 4, 5, 6, 7, 8, 9} << u" du carré 1"_s << false << QStringList{};
    }
    void inference()
    {
        QFETCH(QList<int>, sans5);
        QFETCH(QString, texteUnite);
        Plateau p;
        p.tousCandidats(tous);
        for (int i : sans5)
            p.candidats(i, u"12346789"_s);
        const QStringList avant = p.instantane();
        QTEST(Inference(p.jeu, 1, 1, u"5"_s, {&p[2], &p[3]}, p.jeu.VmGrille, texteUnite), "resultat");
        QTEST(Plateau::changements(avant, p.instantane()), "changes");
        QVERIFY(p.dialogues.vus.isEmpty());
    }

    // Boards beyond 16 symbols, up to and beyond one word of 64: a hidden
    // pair of the symbols x and y in row 1, locked in box 1, the other cells
    // of the row holding every other symbol.
    void testSerieGrandesGrilles_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("25 symboles") << 25;
        QTest::newRow("36 symboles") << 36;
        QTest::newRow("81 symboles, plus d'un mot") << 81;
    }
    void testSerieGrandesGrilles()
    {
        QFETCH(int, n);
        const QString symboles = symbolesDe(n);
        QCOMPARE(symboles.size(), n);
        QVERIFY(Symboles::acceptable(symboles));
        const int r = static_cast<int>(std::lround(std::sqrt(n)));
        const QChar x = symboles.at(n - 11), y = symboles.at(n - 6);
        QString sansPaire = symboles;
        sansPaire.remove(x).remove(y);
        surChaqueRepresentation(n, [&](Representation rep) {
            Plateau p(symboles);
            p.tousCandidats(symboles);
            for (int i = 3; i <= n; ++i)
                p.candidats(i, sansPaire);
            const QStringList avant = p.instantane();

            Serie serie;
            GetSerie(p.jeu, 1, 1, serie, p.jeu.VmGrille);
            QVERIFY(TestSerie(p.jeu, serie, 1, p.jeu.VmGrille, rep));
            const QString paire = u"La séquence %1-%2 de la ligne 1 se trouve dans les cases 1, 2, ce qui exclut de cette case les éléments "_s.arg(x).arg(y)
                                  + QStringList(sansPaire.begin(), sansPaire.end()).join(u'-');
            const QString bloque = u"%1::Le %2 de la ligne 1 se trouve dans les cases 1, 2|Le %3 de la ligne 1 se trouve dans les cases 1, 2"_s
                                       .arg(sansPaire, x, y);
            QStringList attendus{u"1:%1%2::"_s.arg(x).arg(y) + paire, u"2:%1%2::"_s.arg(x).arg(y) + paire};
            for (int ligne = 2; ligne <= r; ++ligne)
                for (int colonne = 1; colonne <= r; ++colonne)
                    attendus << QString::number((ligne - 1) * n + colonne) + u':' + bloque;
            QCOMPARE(Plateau::changements(avant, p.instantane()), attendus);
            QVERIFY(p.dialogues.vus.isEmpty());
        });
    }

    // A naked triplet in a column of 36 symbols, whose cells lie in three
    // boxes: the other cells of the column lose its three symbols.  Each of
    // them lacks another symbol too, so that no two symbols share their
    // places and no hidden subset comes first.
    void testSerieTripletNu36()
    {
        const QString symboles = symbolesDe(36);
        const QString triplet = symboles.mid(30, 3);
        QString sansTriplet = symboles;
        for (QChar c : triplet)
            sansTriplet.remove(c);
        const QList<int> cellules{2, 434, 1262};   // column 2, rows 1, 13 and 36
        surChaqueRepresentation(36, [&](Representation rep) {
            Plateau p(symboles);
            p.tousCandidats(symboles);
            QStringList attendus;
            const QString texte = u"La séquence %1 de la colonne 2 se trouve dans les cases 2, 434, 1262"_s
                                      .arg(QStringList(triplet.begin(), triplet.end()).join(u'-'));
            int j = 0;
            for (int ligne = 1; ligne <= 36; ++ligne) {
                const int i = (ligne - 1) * 36 + 2;
                if (cellules.contains(i)) {
                    p.candidats(i, triplet);
                    continue;
                }
                const QChar manque = sansTriplet.at(j++);
                p.candidats(i, QString(symboles).remove(manque));
                attendus << QString::number(i) + u':' + QString(sansTriplet).remove(manque) + u"::"_s + texte;
            }
            const QStringList avant = p.instantane();

            Serie serie;
            GetSerie(p.jeu, 0, 2, serie, p.jeu.VmGrille);
            QVERIFY(TestSerie(p.jeu, serie, 0, p.jeu.VmGrille, rep));
            QCOMPARE(Plateau::changements(avant, p.instantane()), attendus);
            QVERIFY(p.dialogues.vus.isEmpty());
        });
    }

    // Whole evaluations of a board of 81 symbols, whose sets span several
    // words: row 1 holds the first 80 symbols, so cell 81 has the last one
    // as its only candidate, unless `dernier` puts it in column 81 too.
    // Cell 82 holds the unproven 2nd symbol, which box 1 rules out.
    void evaluationAuDelaDe64Symboles_data()
    {
        QTest::addColumn<int>("dernier");
        QTest::addColumn<int>("resultat");
        QTest::addColumn<EtatCase>("etat82");
        QTest::newRow("seul candidat") << 0 << 6561 - 80 << EtatCase::Fausse;
        QTest::newRow("case sans candidat") << 81 * 5 << -1 << EtatCase::NonProuvee;
    }
    void evaluationAuDelaDe64Symboles()
    {
        QFETCH(int, dernier);
        const QString symboles = symbolesDe(81);
        Plateau p(symboles);
        for (int i = 1; i <= 80; ++i)
            p[i].Load(symboles.at(i - 1), EtatCase::Donnee);
        if (dernier)
            p[dernier].Load(symboles.at(80), EtatCase::Donnee);
        p[82].Load(symboles.at(1), EtatCase::NonProuvee);
        QTEST(int(Evaluation(p.jeu, p.jeu.VmGrille, 2, false)), "resultat");
        QTEST(p[82].Etat, "etat82");
        if (!dernier) {
            QCOMPARE(p[81].PossibleTexte(), QString(symboles.at(80)));
            QCOMPARE(p[81].SolutionSureTexte(), QString(symboles.at(80)));
        } else {
            QCOMPARE(p[81].PossibleTexte(), QString());
        }
        QVERIFY(p.dialogues.vus.isEmpty());
    }

    // The naked pair of box 1 and then the locked 5 of column 3 both reach
    // cell 10, which records each text once.
    void explicationsDeLaCase10()
    {
        Plateau p;
        p.tousCandidats(tous);
        p.candidatsUnite(2, 1, {u"37"_s, u"12489"_s, u"1458"_s, u"3579"_s, u"37"_s, u"1246"_s, u"124689"_s, u"12468"_s, u"1569"_s});
        for (int i : {30, 39, 48, 57, 66, 75})
            p.candidats(i, u"12346789"_s);
        Serie serie;
        GetSerie(p.jeu, 2, 1, serie, p.jeu.VmGrille);
        QVERIFY(TestSerie(p.jeu, serie, 2, p.jeu.VmGrille));
        GetSerie(p.jeu, 0, 3, serie, p.jeu.VmGrille);
        QVERIFY(TestSerie(p.jeu, serie, 0, p.jeu.VmGrille));
        QCOMPARE(p[10].Explications, u"La séquence 3-7 du carré 1 se trouve dans les cases 1, 11\r\n"
                                     u"Le 5 de la colonne 3 se trouve dans les cases 3, 21\r\n"_s);
        QCOMPARE(p[10].PossibleTexte(), u"9"_s);
    }

    // Patterns for one symbol: every cell has every other symbol, and the
    // symbol only in the cells listed.
    void nxn_data()
    {
        QTest::addColumn<QString>("symboles");
        QTest::addColumn<QString>("symbole");
        QTest::addColumn<QList<int>>("cases");
        QTest::addColumn<bool>("resultat");
        QTest::addColumn<QStringList>("changes");
        const QString lignes25 = u"Le 5 des lignes 2, 6 se trouve dans les colonnes 3, 7, ce qui exclut sa présence dans "
                                 u"cette colonne dans d'autres lignes que celles spécifiées"_s;
        QTest::newRow("deux lignes, deux colonnes") << tous << u"5"_s << QList<int>{12, 16, 48, 52, 21, 70} << true
                                                    << pourCases({21, 70}, u"12346789::"_s + lignes25);
        QTest::newRow("déjà retiré") << tous << u"5"_s << QList<int>{12, 16, 48, 52} << false << QStringList{};
        QTest::newRow("deux lignes, deux carrés")
            << tous << u"8"_s << QList<int>{2, 5, 12, 14, 19, 22, 25} << true
            << pourCases({19, 22}, u"12345679::Le 8 des lignes 1, 2 se trouve dans les carrés 1, 2, ce qui exclut sa présence "
                                   u"dans ce carré dans d'autres lignes que celles spécifiées"_s);
        QTest::newRow("colonnes 1 et 4, 4 et 7, 1 et 7") << tous << u"4"_s << QList<int>{1, 4, 40, 43, 73, 79, 19, 31} << false
                                                         << QStringList{};
        QTest::newRow("trois lignes, trois colonnes")
            << tous << u"4"_s << QList<int>{2, 5, 8, 38, 41, 44, 74, 77, 80, 59} << true
            << QStringList{u"59:12356789::Le 4 des lignes 1, 5, 9 se trouve dans les colonnes 2, 5, 8, ce qui exclut sa "
                           u"présence dans cette colonne dans d'autres lignes que celles spécifiées"_s};
        QTest::newRow("carrés : trois places puis deux") << tous << u"6"_s << QList<int>{1, 2, 10, 5, 13, 7} << false
                                                         << QStringList{};
        QTest::newRow("carrés : deux places puis trois")
            << tous << u"6"_s << QList<int>{1, 10, 5, 6, 13, 7} << true
            << QStringList{u"7:12345789::Le 6 des carrés 1, 2 se trouve dans les lignes 1, 2, ce qui exclut sa présence "
                           u"dans cette ligne dans d'autres carrés que ceux spécifiés"_s};

        // 25 symbols: P in rows 3, 11 and 20 at columns 4, 13 and 22, and in
        // cells (7, 4) and (16, 22) of those columns.
        const QString s25 = symbolesDe(25);
        QList<int> espadon;
        for (int ligne : {3, 11, 20})
            for (int colonne : {4, 13, 22})
                espadon << caseEn(25, ligne, colonne);
        const QList<int> retirees25{caseEn(25, 7, 4), caseEn(25, 16, 22)};
        QTest::newRow("25 symboles, trois lignes, trois colonnes")
            << s25 << u"P"_s << espadon + retirees25 << true
            << pourCases(retirees25, QString(s25).remove(u'P') + u"::Le P des lignes 3, 11, 20 se trouve dans les "
                                                                 u"colonnes 4, 13, 22, ce qui exclut sa présence dans "
                                                                 u"cette colonne dans d'autres lignes que celles "
                                                                 u"spécifiées"_s);
        // The same rows, but row 11 lacks column 13: the keys differ.
        espadon.removeOne(caseEn(25, 11, 13));
        QTest::newRow("25 symboles, une place de moins") << s25 << u"P"_s << espadon + retirees25 << false
                                                         << QStringList{};
        // 36 symbols: À in columns 8 and 29 at rows 2 and 33, and in cells
        // (2, 15) and (33, 1) of those rows.
        const QString s36 = symbolesDe(36);
        const QList<int> retirees36{caseEn(36, 2, 15), caseEn(36, 33, 1)};
        QTest::newRow("36 symboles, deux colonnes, deux lignes")
            << s36 << u"À"_s
            << QList<int>{caseEn(36, 2, 8), caseEn(36, 2, 29), caseEn(36, 33, 8), caseEn(36, 33, 29)} + retirees36 << true
            << pourCases(retirees36, QString(s36).remove(u'À') + u"::Le À des colonnes 8, 29 se trouve dans les lignes "
                                                                 u"2, 33, ce qui exclut sa présence dans cette ligne "
                                                                 u"dans d'autres colonnes que celles spécifiées"_s);
    }
    void nxn()
    {
        QFETCH(QString, symboles);
        QFETCH(QString, symbole);
        QFETCH(QList<int>, cases);
        surChaqueRepresentation(int(symboles.size()), [&](Representation r) {
            Plateau p(symboles);
            p.tousCandidats(QString(symboles).remove(symbole));
            for (int i : cases)
                p.candidats(i, symboles);
            const QStringList avant = p.instantane();
            QTEST(NxN(p.jeu, p.jeu.VmGrille, r), "resultat");
            QTEST(Plateau::changements(avant, p.instantane()), "changes");
        });
    }

    // Two patterns reach one cell: its texts come in the order of the
    // patterns' first records, base unit before symbol.  The 1 lies in rows
    // 5 and 8 at columns 3 and 7, the 2 in rows 2 and 6 at the same columns,
    // and cell 75 (row 9, column 3) has both.
    void nxnDeuxMotifsUneCase()
    {
        surChaqueRepresentation(9, [&](Representation r) {
            Plateau p;
            p.tousCandidats(u"3456789"_s);
            for (int i : {39, 43, 66, 70})
                p.candidats(i, u"13456789"_s);
            for (int i : {12, 16, 48, 52})
                p.candidats(i, u"23456789"_s);
            p.candidats(75, tous);
            const QStringList avant = p.instantane();
            QVERIFY(NxN(p.jeu, p.jeu.VmGrille, r));
            const QString fin = u" se trouve dans les colonnes 3, 7, ce qui exclut sa présence dans cette colonne dans "
                                u"d'autres lignes que celles spécifiées"_s;
            QCOMPARE(Plateau::changements(avant, p.instantane()),
                     QStringList{u"75:3456789::Le 2 des lignes 2, 6"_s + fin + u"|Le 1 des lignes 5, 8"_s + fin});
        });
    }

    // A unit that shows a symbol gives no record for it: the same two rows as
    // the first pattern, but row 6 shows a 5 elsewhere.
    void nxnSymboleMontre()
    {
        surChaqueRepresentation(9, [&](Representation r) {
            Plateau p;
            p.tousCandidats(u"12346789"_s);
            for (int i : {12, 16, 48, 52, 21, 70})
                p.candidats(i, tous);
            p[54].Load(u"5"_s, EtatCase::Donnee);
            p.candidats(54, u"5"_s);
            QVERIFY(!NxN(p.jeu, p.jeu.VmGrille, r));
            QCOMPARE(p[21].PossibleTexte(), tous);
        });
    }

    // A cover unit that shows the symbol still loses it from a cell that has
    // it as a candidate: the first pattern above, column 3 showing a 5 at cell
    // 3, with cell 21 the only one outside the pattern.
    void nxnCouvertureMontre()
    {
        surChaqueRepresentation(9, [&](Representation r) {
            Plateau p;
            p.tousCandidats(u"12346789"_s);
            for (int i : {12, 16, 48, 52, 21})
                p.candidats(i, tous);
            p[3].Load(u"5"_s, EtatCase::Donnee);
            p.candidats(3, u"5"_s);
            const QStringList avant = p.instantane();
            QVERIFY(NxN(p.jeu, p.jeu.VmGrille, r));
            QCOMPARE(Plateau::changements(avant, p.instantane()),
                     pourCases({21}, u"12346789::Le 5 des lignes 2, 6 se trouve dans les colonnes 3, 7, ce qui exclut sa "
                                     u"présence dans cette colonne dans d'autres lignes que celles spécifiées"_s));
        });
    }

    // NxN keeps the board it last saw from one call to the next and searches
    // again only the symbols that changed since, in the candidates or in what
    // a cell shows, or that had a pattern to apply.  Two calls in a row: row 6
    // first shows a 5 (in cell 54, without candidates), then nothing; then
    // the board as it was before the pattern was applied.
    void nxnDeuxAppels()
    {
        surChaqueRepresentation(9, [&](Representation r) {
            const QString texte = u"Le 5 des lignes 2, 6 se trouve dans les colonnes 3, 7, ce qui exclut sa présence dans "
                                  u"cette colonne dans d'autres lignes que celles spécifiées"_s;
            Plateau p;
            p.tousCandidats(u"12346789"_s);
            for (int i : {12, 16, 48, 52, 21, 70})
                p.candidats(i, tous);
            p[54].Load(u"5"_s, EtatCase::Donnee);
            p.candidats(54, QString());
            QVERIFY(!NxN(p.jeu, p.jeu.VmGrille, r));
            p[54].Load(QString(), EtatCase::Donnee);
            QStringList avant = p.instantane();
            QVERIFY(NxN(p.jeu, p.jeu.VmGrille, r));
            QCOMPARE(Plateau::changements(avant, p.instantane()), pourCases({21, 70}, u"12346789::"_s + texte));

            for (int i : {21, 70}) {
                p.candidats(i, tous);
                p[i].Explications.clear();
            }
            avant = p.instantane();
            QVERIFY(NxN(p.jeu, p.jeu.VmGrille, r));
            QCOMPARE(Plateau::changements(avant, p.instantane()), pourCases({21, 70}, u"12346789::"_s + texte));
        });
    }

    // Row 6 shows the 5 twice, then once: it still shows it, so the rows
    // 2 and 6 make no pattern either time.
    void nxnDeuxFoisMontre()
    {
        surChaqueRepresentation(9, [&](Representation r) {
            Plateau p;
            p.tousCandidats(u"12346789"_s);
            for (int i : {12, 16, 48, 52, 21, 70})
                p.candidats(i, tous);
            for (int i : {50, 54}) {
                p[i].Load(u"5"_s, EtatCase::Donnee);
                p.candidats(i, QString());
            }
            QVERIFY(!NxN(p.jeu, p.jeu.VmGrille, r));
            p[50].Load(QString(), EtatCase::Donnee);
            QVERIFY(!NxN(p.jeu, p.jeu.VmGrille, r));
            QCOMPARE(p[21].PossibleTexte(), tous);
        });
    }

    // Patterns by the far corner of boards of 16, 25, 36 and 64 symbols (boxes
    // of 4, 5, 6 and 8), for the last symbol: two rows of the last band whose
    // places lie in its last two boxes, the same seen by the columns, and two
    // boxes of the last stack whose places lie in its last two columns.
    void nxnGrandesGrilles_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<QString>("base");
        for (int r : {4, 5, 6, 8})
            for (const QString &base : {u"lignes"_s, u"colonnes"_s, u"carrés"_s})
                QTest::addRow("%d symboles, %s", r * r, qPrintable(base)) << r << base;
    }
    void nxnGrandesGrilles()
    {
        QFETCH(int, r);
        QFETCH(QString, base);
        const int n = r * r;
        const QString symboles = symbolesDe(n);
        const QChar x = symboles.at(n - 1);
        const QString sansX = QString(symboles).remove(x);

        // (row, column) of the places of x, and of those it loses.
        QList<QPair<int, int>> places, retirees;
        QString texte;
        if (base == u"carrés"_s) {
            places = {{n, n}, {n - 1, n - 1}, {n - r, n}, {n - r - 1, n - 1}, {n - 2 * r, n - 1}, {n - 2 * r, n - r + 1}};
            retirees = {{n - 2 * r, n - 1}};
            texte = u"Le %1 des carrés %2, %3 se trouve dans les colonnes %4, %5, ce qui exclut sa présence dans cette "
                    u"colonne dans d'autres carrés que ceux spécifiés"_s.arg(x).arg(n - r).arg(n).arg(n - 1).arg(n);
        } else {
            places = {{n - 1, n - r}, {n - 1, n}, {n, n - r - 1}, {n, n - 1}, {n - 2, n - 2 * r + 1}, {n - 2, n - r + 1}, {n - 2, 1}};
            retirees = {{n - 2, n - 2 * r + 1}, {n - 2, n - r + 1}};
            const bool lignes = base == u"lignes"_s;
            texte = u"Le %1 des %2 %3, %4 se trouve dans les carrés %5, %6, ce qui exclut sa présence dans ce carré dans "
                    u"d'autres %2 que celles spécifiées"_s.arg(x).arg(base).arg(n - 1).arg(n).arg(lignes ? n - 1 : n - r).arg(n);
            if (!lignes) {
                for (QList<QPair<int, int>> *l : {&places, &retirees})
                    for (QPair<int, int> &c : *l)
                        std::swap(c.first, c.second);
            }
        }
        const auto index = [n](const QPair<int, int> &c) { return (c.first - 1) * n + c.second; };

        QList<int> cases;
        for (const QPair<int, int> &c : retirees)
            cases << index(c);
        std::sort(cases.begin(), cases.end());

        surChaqueRepresentation(n, [&](Representation rep) {
            Plateau p(symboles);
            p.tousCandidats(sansX);
            for (const QPair<int, int> &c : places)
                p.candidats(index(c), symboles);
            const QStringList avant = p.instantane();
            QVERIFY(NxN(p.jeu, p.jeu.VmGrille, rep));
            QCOMPARE(Plateau::changements(avant, p.instantane()), pourCases(cases, sansX + u"::"_s + texte));
        });
    }

    void explique_data()
    {
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("apres");
        const QString le5 = u"Le 5 de la colonne 3 se trouve dans les cases 3, 21"_s;
        QTest::newRow("premier texte") << u""_s << le5 << le5 + u"\r\n"_s;
        QTest::newRow("texte vide") << u""_s << u""_s << u""_s;
        QTest::newRow("déjà là") << u"x\r\n"_s + le5 + u"\r\n"_s << le5 << u"x\r\n"_s + le5 + u"\r\n"_s;
        QTest::newRow("déjà là, autre casse") << u"Le A de la ligne 1\r\n"_s << u"le a de la ligne 1"_s
                                              << u"Le A de la ligne 1\r\n"_s;
        QTest::newRow("après Seule") << u"Seule solution possible  en ligne\r\n"_s << le5
                                     << u"Seule solution possible  en ligne\r\n"_s;
        QTest::newRow("après seule, en minuscules") << u"une seule\r\n"_s << le5 << u"une seule\r\n"_s;
        QTest::newRow("à la suite") << u"La séquence 3-7 du carré 1 se trouve dans les cases 1, 11\r\n"_s << le5
                                    << u"La séquence 3-7 du carré 1 se trouve dans les cases 1, 11\r\n"_s + le5 + u"\r\n"_s;
    }
    void explique()
    {
        QFETCH(QString, avant);
        QFETCH(QString, texte);
        Plateau p;
        p[10].Explications = avant;
        Explique(p.jeu, p[10], texte);
        QTEST(p[10].Explications, "apres");
        // Once cleared, the cell takes texts again.
        p[10].Explications.clear();
        Explique(p.jeu, p[10], u"Le 1 de la ligne 2 se trouve dans les cases 10, 11"_s);
        QCOMPARE(p[10].Explications, u"Le 1 de la ligne 2 se trouve dans les cases 10, 11\r\n"_s);
    }

    // The numbers of the texts, as QString::number writes them, on both sides
    // of the bounds of the one- and two-digit cases written inline.
    void ecrireNombre()
    {
        for (int v : {0, 1, 9, 10, 11, 42, 99, 100, 101, 255, 999, 1000, 65535, -1, -9, -10, -99, -100,
                      std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
            char16_t tampon[16];
            const char16_t *fin = moteur::ecrireNombre(tampon, v);
            QCOMPARE(QStringView(tampon, fin).toString(), QString::number(v));
        }
    }

    // The engine's Explique, which searches the cell's texts for the new one
    // on its own, against Explique's search by QString::contains: the same
    // texts recorded, for texts found or missed at every place of the cell's
    // texts, in another letter case, through the characters whose folding is
    // an ASCII letter, and texts whose last character is a letter or that
    // hold only letters.
    void expliquerCommeExplique_data()
    {
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("texte");
        const QString le5 = u"Le 5 de la colonne 3 se trouve dans les cases 3, 21"_s;
        const QString seule = u"Seule solution possible  en colonne"_s;
        const QStringList textes = {le5, seule, u"Éléments"_s, u"x"_s, u"5"_s, u"3, 21"_s};
        // Near misses: one character changed, the last one among them.
        const QStringList voisins = {u"Le 5 de la colonne 3 se trouve dans les cases 3, 22"_s,
                                     u"Le 5 de la colonne 3 se trouve dans les cases 3, 1"_s,
                                     u"LE 5 DE LA COLONNE 3 SE TROUVE DANS LES CASES 3, 21"_s,
                                     u"le 5 de la colonne 3 se trouve dans les cases 4, 21"_s,
                                     u"Seule solution possible  en colonnE"_s,
                                     u"seule solution possible  en ligne"_s,
                                     u"ÉLÉMENTS"_s, u"Elements"_s, u"X"_s, u"6"_s, u"3, 2"_s};
        for (const QString &texte : textes) {
            QTest::addRow("vide, %s", qPrintable(texte)) << QString() << texte;
            for (const QString &voisin : voisins)
                for (int devant : {0, 1, 6, 7, 8, 9, 15, 16, 17, 30})
                    for (const QString &fin : {u"\r\n"_s, QString()}) {
                        // Without CR LF the text ends the cell's texts.
                        const QString avant = QString(devant, u'-') + voisin + fin;
                        QTest::addRow("%s, après %d, %s%s", qPrintable(texte), devant, qPrintable(voisin),
                                      fin.isEmpty() ? " à la fin" : "")
                            << avant << texte;
                    }
        }
        QTest::newRow("plus long que les textes") << u"Le 5\r\n"_s << le5;
        QTest::newRow("s long") << u"Le 5 de la colonne 3 ſe trouve dans les cases 3, 21\r\n"_s << le5;
        QTest::newRow("signe kelvin") << u"Le \u212A de la ligne 1\r\n"_s << u"Le k de la ligne 1"_s;
        QTest::newRow("seulement des lettres, s long") << u"Éléments ſeuls\r\n"_s << u"élémentsseuls"_s;
        QTest::newRow("seulement des lettres, s long, trouvé") << u"--ÉLÉMENTſ--\r\n"_s << u"éléments"_s;
    }
    void expliquerCommeExplique()
    {
        QFETCH(QString, avant);
        QFETCH(QString, texte);
        Plateau p;
        p[10].Explications = avant;
        p[11].Explications = avant;
        {
            moteur::Contexte ctx(p.jeu, p.jeu.VmGrille);
            // The engine's callers say whether their text holds "seule".
            moteur::expliquer(ctx, p[10], texte, texte.contains(u"seule"_s, Qt::CaseInsensitive));
        }
        Explique(p.jeu, p[11], texte);
        QCOMPARE(p[10].Explications, p[11].Explications);
        // Then into the cell's own storage, which has room for more.
        for (const QString &suivant : {u"Le 9 du carré 9 se trouve dans les cases 80, 81"_s, texte}) {
            {
                moteur::Contexte ctx(p.jeu, p.jeu.VmGrille);
                moteur::expliquer(ctx, p[10], suivant, suivant.contains(u"seule"_s, Qt::CaseInsensitive));
            }
            Explique(p.jeu, p[11], suivant);
            QCOMPARE(p[10].Explications, p[11].Explications);
        }
    }

    void operationsDeBase()
    {
        Plateau p;
        p.tousCandidats(u"1235"_s);
        bool change = true;
        Retire(p.jeu, p[1], u"9"_s, change, u"texte"_s);
        QVERIFY(change);
        change = false;
        Retire(p.jeu, p[1], u"9"_s, change, u"texte"_s);
        QVERIFY(!change);
        QCOMPARE(p[1].Explications, QString());
        Retire(p.jeu, p[1], u"2"_s, change, QString());
        QVERIFY(change);
        QCOMPARE(p[1].PossibleTexte(), u"135"_s);
        QCOMPARE(p[1].Explications, QString());

        // Row 1 shows 3 (cell 2) and 7 (cell 1); cell 4 holds an unproven 8.
        p[1].Load(u"7"_s, EtatCase::Donnee);
        p[2].Load(u"3"_s, EtatCase::VideOuProuvee);
        p[4].Load(u"8"_s, EtatCase::NonProuvee);
        p.candidats(3, u"37"_s);
        Serie ligne;
        GetSerie(p.jeu, 1, 1, ligne, p.jeu.VmGrille);
        QCOMPARE(ligne.size(), std::size_t{10});
        QCOMPARE(ligne[9]->Index, 9);
        QCOMPARE(RetireTous(p.jeu, tous, ligne, 1), u"12456789"_s);
        QCOMPARE(RetireTous(p.jeu, tous, ligne, 5), u"1245689"_s);
        QVERIFY(IsLocated(p.jeu, ligne, u"3"_s));
        QVERIFY(!IsLocated(p.jeu, ligne, u"8"_s));
        p.jeu.VgMode = Mode::SecondePasse;
        QVERIFY(IsLocated(p.jeu, ligne, u"8"_s));
        QCOMPARE(RetireTous(p.jeu, tous, ligne, 5), u"124569"_s);
        p.jeu.VgMode = Mode::Jeu;
        // Cells showing a value are no places, whatever their candidates.
        p.candidats(1, u"7"_s);
        p.candidats(2, u"37"_s);
        const auto places = GetLocations(p.jeu, ligne, u"7"_s);
        QCOMPARE(places.size(), std::size_t{1});
        QCOMPARE(places.at(0)->Index, 3);
        QVERIFY(GetLocations(p.jeu, ligne, u"9"_s).empty());

        QCOMPARE(GetCombi(p.jeu, u"-7-3-3"_s), u"-3-7"_s);
        QCOMPARE(GetCombi(p.jeu, u""_s), u""_s);
        QCOMPARE(GetCombi(p.jeu, u"-81-12-9"_s), u"-9-12-81"_s);
    }

    void listePossibles_data()
    {
        QTest::addColumn<QString>("symboles");
        QTest::addColumn<QStringList>("grille");
        QTest::addColumn<QStringList>("saisies");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("possible");
        const QStringList g4{u"1..."_s, u"..3."_s, u"...."_s, u".4.."_s};
        QTest::newRow("case vide") << u"1234"_s << g4 << QStringList{} << Mode::Jeu << 2 << u"23"_s;
        QTest::newRow("donnée") << u"1234"_s << g4 << QStringList{} << Mode::Jeu << 1 << u"1"_s;
        QTest::newRow("donnée en conflit") << u"1234"_s << QStringList{u"1..."_s, u"1..."_s, u"...."_s, u"...."_s}
                                           << QStringList{} << Mode::Jeu << 1 << u"1"_s;
        QTest::newRow("non prouvée, en jeu") << u"1234"_s << g4 << QStringList{u"6:2:2"_s} << Mode::Jeu << 6 << u"2"_s;
        QTest::newRow("non prouvée cachée aux voisines") << u"1234"_s << g4 << QStringList{u"6:2:2"_s} << Mode::Jeu << 2 << u"23"_s;
        QTest::newRow("non prouvée, seconde passe") << u"1234"_s << g4 << QStringList{u"6:4:2"_s} << Mode::SecondePasse << 6 << u"4"_s;
        QTest::newRow("non prouvée vue en seconde passe") << u"1234"_s << g4 << QStringList{u"6:2:2"_s} << Mode::SecondePasse << 2 << u"3"_s;
        QTest::newRow("fausse") << u"1234"_s << g4 << QStringList{u"6:1:3"_s} << Mode::SecondePasse << 6 << u"2"_s;
        QTest::newRow("plus aucun candidat") << u"1234"_s << QStringList{u".12."_s, u"3..."_s, u"...."_s, u"4..."_s}
                                             << QStringList{} << Mode::Jeu << 1 << u""_s;
        QTest::newRow("lettre en minuscule") << u"ABCD"_s << QStringList{u"a..."_s, u"...."_s, u"...."_s, u"...."_s}
                                             << QStringList{} << Mode::Jeu << 1 << u"a"_s;
        QTest::newRow("voisine en minuscule") << u"ABCD"_s << QStringList{u"a..."_s, u"...."_s, u"...."_s, u"...."_s}
                                              << QStringList{} << Mode::Jeu << 2 << u"BCD"_s;
    }
    void listePossibles()
    {
        QFETCH(QString, symboles);
        QFETCH(QStringList, grille);
        QFETCH(QStringList, saisies);
        QFETCH(Mode, mode);
        QFETCH(int, index);
        Plateau p(symboles, mode);
        p.donnees(grille);
        p.saisies(saisies);
        ListePossibles(p.jeu, static_cast<qint16>(index), p.jeu.VmGrille);
        QTEST(p[index].PossibleTexte(), "possible");
    }

    // Whole evaluation passes on 4x4 boards: (grid, entries, passes) ->
    // (result, mode after, and "index:Possible:SolutionSure:SolutionPoss:Etat:texts"
    // of the cells named).
    void evaluation_data()
    {
        QTest::addColumn<QStringList>("grille");
        QTest::addColumn<QStringList>("saisies");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("passes");
        QTest::addColumn<int>("resultat");
        QTest::addColumn<Mode>("modeApres");
        QTest::addColumn<QStringList>("cases");
        const QStringList vide{u"...."_s, u"...."_s, u"...."_s, u"...."_s};

        // A naked single stops the pass before any unit check: nothing is
        // explained, though box 2 would give a hidden single.
        QTest::newRow("seul candidat")
            << QStringList{u"123."_s, u"...."_s, u"..1."_s, u"...."_s} << QStringList{} << Mode::Jeu << 2 << 12 << Mode::Jeu
            << QStringList{u"4:4:4:::"_s, u"1:1:1::0:"_s, u"8:124::::"_s, u"5:34::::"_s};
        QTest::newRow("seule solution dans le carré")
            << QStringList{u"1..."_s, u"...."_s, u"...."_s, u"..1."_s} << QStringList{} << Mode::Jeu << 2 << 14 << Mode::Jeu
            << QStringList{u"8:1:1:::Seule solution possible  dans le carré"_s, u"7:234::::"_s, u"2:234::::"_s};
        QTest::newRow("seconde passe")
            << vide << QStringList{u"1:1:2"_s, u"15:1:2"_s} << Mode::Jeu << 2 << 14 << Mode::Jeu
            << QStringList{u"8:1::1::Seule solution possible  dans le carré"_s, u"1:1::1:2:"_s, u"15:1::1:2:"_s,
                           u"2:234::::"_s};
        QTest::newRow("pas de seconde passe sans entrée non prouvée")
            << QStringList{u"1..."_s, u"...."_s, u"...."_s, u"...."_s} << QStringList{u"2:1:3"_s} << Mode::Jeu << 2 << 15 << Mode::Jeu
            << QStringList{u"1:1:1::0:"_s, u"2:234:::3:"_s};
        QTest::newRow("pas de seconde passe quand la première trouve")
            << QStringList{u"123."_s, u"...."_s, u"...."_s, u"...."_s} << QStringList{u"16:4:2"_s} << Mode::Jeu << 2 << 12 << Mode::Jeu
            << QStringList{u"4:4:4:::"_s, u"16:1234:::2:"_s};
        QTest::newRow("saisie de la grille : une passe")
            << QStringList{u"123."_s, u"...."_s, u"...."_s, u"...."_s} << QStringList{} << Mode::Saisie << 1 << 13 << Mode::Saisie
            << QStringList{u"4:4:4:::"_s};
        QTest::newRow("plateau vide") << vide << QStringList{} << Mode::Jeu << 2 << 16 << Mode::Jeu << QStringList{u"1:1234::::"_s};
        QTest::newRow("plateau plein de données")
            << QStringList{u"1234"_s, u"3412"_s, u"2143"_s, u"4321"_s} << QStringList{} << Mode::Jeu << 2 << 0 << Mode::Jeu
            << QStringList{u"16:1:1::0:"_s};
        QTest::newRow("case sans candidat") << QStringList{u".12."_s, u"3..."_s, u"...."_s, u"4..."_s}
                                            << QStringList{u"16:3:3"_s} << Mode::Jeu << 2 << -1 << Mode::Jeu
                                            << QStringList{u"1::::0:"_s, u"16:12:::3:Le 3 de la colonne 3 se trouve dans les cases 11, 15"_s};
        // The naked single of cell 4 ends pass 1; the grid check still finds
        // cell 8 without a candidate.
        QTest::newRow("case sans candidat après un seul candidat")
            << QStringList{u"123."_s, u"34.."_s, u"...1"_s, u"...2"_s} << QStringList{} << Mode::Jeu << 2 << -1 << Mode::Jeu
            << QStringList{u"4:4:4:::"_s, u"8:::::"_s};
        // The entry 4 of cell 4 is the sure symbol: proven, and the nested
        // pass counts it as a given.
        QTest::newRow("non prouvée devenue sûre")
            << QStringList{u"123."_s, u"...."_s, u"...."_s, u"...."_s} << QStringList{u"4:4:2"_s} << Mode::Jeu << 2 << 12 << Mode::Jeu
            << QStringList{u"4:4:4::1:"_s};
        // Pass 1 stops on the naked single of cell 4, so pass 2 does not
        // show the unproven 1 of cell 5, which box 1 rules out.
        QTest::newRow("non prouvée exclue") << QStringList{u"123."_s, u"...."_s, u"...."_s, u"...."_s}
                                            << QStringList{u"5:1:2"_s} << Mode::Jeu << 2 << 13 << Mode::Jeu << QStringList{u"5:34:::3:"_s};
        // In pass 2 an unproven entry has its own value as candidate, even
        // against a given of its row: it still counts as filled.
        QTest::newRow("non prouvée contre une donnée") << QStringList{u"1..."_s, u"...."_s, u"...."_s, u"...."_s}
                                                       << QStringList{u"2:1:2"_s} << Mode::Jeu << 2 << 14 << Mode::Jeu
                                                       << QStringList{u"2:1::1:2:"_s};
        QTest::newRow("fausse redevenue possible") << vide << QStringList{u"2:1:3"_s} << Mode::Jeu << 2 << 15 << Mode::Jeu
                                                   << QStringList{u"2:1::1:2:"_s};
        QTest::newRow("fausse autre que la sûre")
            << QStringList{u"123."_s, u"...."_s, u"...."_s, u"...."_s} << QStringList{u"4:3:3"_s} << Mode::Jeu << 2 << 13 << Mode::Jeu
            << QStringList{u"4:4:4::3:"_s};
        QTest::newRow("grille finie par des entrées non prouvées")
            << QStringList{u"12.."_s, u"34.."_s, u"...."_s, u"...."_s}
            << QStringList{u"3:3:2"_s, u"4:4:2"_s, u"7:1:2"_s, u"8:2:2"_s, u"9:2:2"_s, u"10:1:2"_s, u"11:4:2"_s,
                           u"12:3:2"_s, u"13:4:2"_s, u"14:3:2"_s, u"15:2:2"_s, u"16:1:2"_s}
            << Mode::Jeu << 2 << 0 << Mode::Jeu << QStringList{u"16:1::1:2:"_s};
        // Two unproven 2 in row 1: every cell counts as filled, yet the grid is
        // not solved.
        QTest::newRow("symbole répété dans une ligne")
            << QStringList{u"1..."_s, u"...."_s, u"...."_s, u"...."_s}
            << QStringList{u"2:2:2"_s, u"3:2:2"_s, u"4:3:2"_s, u"5:3:2"_s, u"6:4:2"_s, u"7:1:2"_s, u"8:4:2"_s,
                           u"9:2:2"_s, u"10:1:2"_s, u"11:4:2"_s, u"12:3:2"_s, u"13:4:2"_s, u"14:3:2"_s, u"15:3:2"_s,
                           u"16:1:2"_s}
            << Mode::Jeu << 2 << -1 << Mode::Jeu << QStringList{};
        QTest::newRow("données répétées") << QStringList{u"1231"_s, u"3412"_s, u"2143"_s, u"4324"_s} << QStringList{}
                                          << Mode::Jeu << 2 << -1 << Mode::Jeu << QStringList{};
    }
    void evaluation()
    {
        QFETCH(QStringList, grille);
        QFETCH(QStringList, saisies);
        QFETCH(Mode, mode);
        QFETCH(int, passes);
        QFETCH(QStringList, cases);
        Plateau p(u"1234"_s, mode);
        p.donnees(grille);
        p.saisies(saisies);
        QTEST(int(Evaluation(p.jeu, p.jeu.VmGrille, static_cast<qint16>(passes), false)), "resultat");
        QTEST(p.jeu.VgMode, "modeApres");
        for (const QString &attendu : cases) {
            const int i = attendu.section(u':', 0, 0).toInt();
            const ClsPos &c = p[i];
            QStringList textes = c.Explications.split(u"\r\n"_s);
            textes.removeLast();
            QString lu = u"%1:%2:%3:%4:"_s.arg(i).arg(c.PossibleTexte(), c.SolutionSureTexte(), c.SolutionPossTexte());
            if (!attendu.section(u':', 4, 4).isEmpty())
                lu += QString::number(static_cast<int>(c.Etat));
            lu += u':' + textes.join(u'|');
            QCOMPARE(lu, attendu);
        }
        QVERIFY(p.dialogues.vus.isEmpty());
    }

    // No explanation leaks from one call into the next: once cell 8 holds
    // its hidden single, the next call clears the text and its "seule".
    void explicationsEffaceesAChaqueAppel()
    {
        Plateau p(u"1234"_s);
        p.donnees({u"1..."_s, u"...."_s, u"...."_s, u"..1."_s});
        Evaluation(p.jeu, p.jeu.VmGrille, 2, false);
        QCOMPARE(p[8].Explications, u"Seule solution possible  dans le carré\r\n"_s);
        p[8].Load(u"1"_s, EtatCase::VideOuProuvee);
        Evaluation(p.jeu, p.jeu.VmGrille, 2, false);
        QVERIFY(!p[8].explicationsSeule());
        QVERIFY(!p[8].Explications.contains(u"Seule"_s));
    }

    // A continuation pass clears nothing and keeps the candidates narrowed
    // by hand; it returns 0.
    void passeDeContinuation()
    {
        Plateau p(u"1234"_s);
        p.tousCandidats(u"1234"_s);
        p.candidats(6, u"3"_s);
        p[6].Explications = u"x\r\n"_s;
        QCOMPARE(int(Evaluation(p.jeu, p.jeu.VmGrille, 1, true)), 0);
        QCOMPARE(p[6].SolutionSureTexte(), u"3"_s);
        QCOMPARE(p[6].Explications, u"x\r\n"_s);
        QCOMPARE(p[1].PossibleTexte(), u"1234"_s);
    }

    void nbARemplir()
    {
        Plateau p(u"1234"_s);
        QCOMPARE(int(NbARemplir(p.jeu, p.jeu.VmGrille)), 0);
        p[1].SolutionSure = u'2';
        p[2].SolutionPoss = u'3';
        p[3].Load(u"4"_s, EtatCase::NonProuvee);
        p[3].SolutionSure = u'1';
        QCOMPARE(int(NbARemplir(p.jeu, p.jeu.VmGrille)), 2);
    }

    // The grid check on fields set by hand: a cell without candidates ends
    // the visit before the state of a later cell is touched.
    void grilleCheckSansCandidat()
    {
        Plateau p(u"1234"_s);
        p.tousCandidats(u"1234"_s);
        p.candidats(5, QString());
        p[9].Load(u"2"_s, EtatCase::Fausse);
        QCOMPARE(int(GrilleCheck(p.jeu, p.jeu.VmGrille)), -1);
        QCOMPARE(p[9].Etat, EtatCase::Fausse);
    }

    // The grid of the report: with the empty cells filled by unproven
    // entries of its solution the board is solved; with cell 22 holding a
    // second 2 in row 3 it is a contradiction, not a win.
    void grilleDuRapport_data()
    {
        QTest::addColumn<int>("case22");
        QTest::addColumn<int>("resultat");
        QTest::newRow("solution") << 3 << 0;
        QTest::newRow("deux 2 dans la ligne 3") << 2 << -1;
    }
    void grilleDuRapport()
    {
        QFETCH(int, case22);
        const QStringList donnees{u".4.7....."_s, u"..65..3.."_s, u"59......."_s, u"86...92.."_s, u"....7...6"_s,
                                  u"..9.5..3."_s, u"........7"_s, u"..28..1.."_s, u"4.1...9.."_s};
        const QString solution = u"143796582726581349598324671867439215354172896219658734685913427972845163431267958"_s;
        Plateau p;
        p.donnees(donnees);
        for (int i = 1; i <= 81; ++i) {
            if (p[i].ValeurSaisie().isEmpty())
                p[i].Load(i == 22 ? QString::number(case22) : QString(solution.at(i - 1)), EtatCase::NonProuvee);
        }
        QTEST(int(Evaluation(p.jeu, p.jeu.VmGrille, 2, false)), "resultat");
        QCOMPARE(p[22].Etat, EtatCase::NonProuvee);
        QCOMPARE(p.jeu.VgMode, Mode::Jeu);
    }

    // Letters: a given typed in small letters is its cell's candidate as
    // typed, and rules out its capital around it.
    void lettres()
    {
        Plateau p(u"ABCD"_s);
        p.donnees({u"a.c."_s, u"...."_s, u"...."_s, u"...."_s});
        Evaluation(p.jeu, p.jeu.VmGrille, 2, false);
        QCOMPARE(p[1].PossibleTexte(), u"a"_s);
        QCOMPARE(p[1].SolutionSureTexte(), u"a"_s);
        QCOMPARE(p[2].PossibleTexte(), u"BD"_s);
        QCOMPARE(p[5].PossibleTexte(), u"BCD"_s);
    }

    // A board that does not fit the game's symbols is a run-time error of
    // the pass, reported under its location.
    void erreurPiegee()
    {
        Plateau p(u"1234"_s);
        Grille courte(p.jeu.VmGrille.begin(), p.jeu.VmGrille.begin() + 5);
        QCOMPARE(int(Evaluation(p.jeu, courte, 2, false)), 0);
        QCOMPARE(p.dialogues.messages(),
                 QStringList{u"FRMSudoku.Evaluation : 9 - L'indice n'appartient pas à la sélection"_s});
    }
};

QTEST_GUILESS_MAIN(TestMoteur)
#include "tst_moteur.moc"
