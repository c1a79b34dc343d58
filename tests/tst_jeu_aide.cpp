// The help that the player asks for, apart from the assistant: the check of
// the entries and the symbol shown everywhere.
#include "tst_jeu_fixture.h"

#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {
// A 4×4 grid that deduction solves, row by row, and its solution.
const QStringList puzzle4{u"..3."_s, u".4.."_s, u"..1."_s, u".1.."_s};
const QString solution4 = u"1234342143122143"_s;

// Letters for digits: the same grid on the symbols ABCD.
QString enLettres(QString t)
{
    for (QChar &c : t)
        if (c.isDigit())
            c = QChar(u'A' + c.digitValue() - 1);
    return t;
}
QStringList enLettres(const QStringList &lignes)
{
    QStringList l;
    for (const QString &t : lignes)
        l << enLettres(t);
    return l;
}

// The board's cells as "value state" pairs, to see that nothing changed.
QString plateau(const Partie &p)
{
    QString t;
    for (std::size_t i = 1; i < p.jeu.VmGrille.size(); ++i) {
        const ClsPos &c = *p.jeu.VmGrille[i];
        t += (c.ValeurSaisie().isEmpty() ? u"."_s : c.ValeurSaisie()) + QString::number(int(c.Etat));
    }
    return t;
}

// The boxes marked as showing the symbol shown everywhere: "d" a given,
// "s" an entry, "." any other, row by row.
QString marques(Partie &p)
{
    QString t;
    for (qint16 i = 1; i <= p.jeu.nbCases(); ++i)
        t += p.boite(i).fond == Couleur::SymboleMontreDonnee ? u'd' : p.boite(i).fond == Couleur::SymboleMontre ? u's' : u'.';
    return t;
}

// The boxes drawn as wrong entries, by Index.
QList<int> dessineesErronees(Partie &p)
{
    QList<int> l;
    for (qint16 i = 1; i <= p.jeu.nbCases(); ++i)
        if (p.boite(i).fond == Couleur::FondErreur && p.boite(i).couleurTexte == Couleur::Rouge)
            l << i;
    return l;
}
}

class TestJeuAide : public QObject
{
    Q_OBJECT
    std::unique_ptr<Partie> p;

    // A game in play on `grille` (row by row), then `saisies` typed: one
    // character a cell, '.' for none.
    void jouer(const QString &symboles, const QStringList &grille, const QString &saisies = QString())
    {
        p->grille(symboles);
        p->taper(grille);
        p->jeu.MnuStart_Click();
        QCOMPARE(p->jeu.VgMode, Mode::Jeu);
        for (qsizetype i = 0; i < saisies.size(); ++i)
            if (saisies.at(i) != u'.')
                p->jeu.TxtCase_Change(static_cast<qint16>(i + 1), QString(saisies.at(i)));
        p->dialogues.vider();
    }

private Q_SLOTS:
    void init() { p = std::make_unique<Partie>(); }

    void verification_data()
    {
        QTest::addColumn<QString>("symboles");
        QTest::addColumn<QStringList>("grille");
        QTest::addColumn<QString>("saisies");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("erronees");
        const QString vide81(81, u'.');
        QTest::newRow("aucune saisie") << u"123456789"_s << puzzle9 << vide81 << u"Aucune erreur"_s << QList<int>{};
        // Cell 3 holds 4, cell 4 holds 6, cell 81 holds 9 in the solution.
        QString justes = vide81;
        justes[2] = u'4';
        justes[3] = u'6';
        QTest::newRow("saisies justes") << u"123456789"_s << puzzle9 << justes << u"Aucune erreur"_s << QList<int>{};
        // 1 is a candidate of cell 3: the engine cannot tell it wrong yet.
        QString une = justes;
        une[2] = u'1';
        QTest::newRow("une erreur encore possible") << u"123456789"_s << puzzle9 << une << u"1 saisie erronée"_s
                                                    << QList<int>{3};
        QString quatre = une;
        quatre[3] = u'2';
        quatre[78] = u'7';
        quatre[18] = u'2';
        QTest::newRow("quatre erreurs") << u"123456789"_s << puzzle9 << quatre << u"4 saisies erronées"_s
                                       << QList<int>{3, 4, 19, 79};
        // Entries are compared as symbols: a small letter is its capital.
        QTest::newRow("minuscules justes") << u"ABCD"_s << enLettres(puzzle4) << u"ab..c..........."_s
                                           << u"Aucune erreur"_s << QList<int>{};
        QTest::newRow("minuscule fausse") << u"ABCD"_s << enLettres(puzzle4) << u"ab.c............"_s
                                          << u"1 saisie erronée"_s << QList<int>{4};
        // The whole board filled but one cell, two entries swapped.
        QString presque = solution4;
        presque[0] = u'.';
        std::swap(presque[1], presque[3]);
        for (int i : {2, 5, 10, 13})
            presque[i] = u'.';
        QTest::newRow("deux erreurs, grille presque pleine") << u"1234"_s << puzzle4 << presque
                                                             << u"2 saisies erronées"_s << QList<int>{2, 4};
    }
    void verification()
    {
        QFETCH(QString, symboles);
        QFETCH(QStringList, grille);
        QFETCH(QString, saisies);
        QFETCH(QList<int>, erronees);
        jouer(symboles, grille, saisies);
        QVERIFY(p->jeu.menus.MnuVerifier);
        const QString avant = plateau(*p);
        const bool annulable = p->jeu.historique.peutAnnuler();

        p->jeu.MnuVerifier_Click();
        QTEST(p->dialogues.messages().join(u" | "_s), "message");
        QCOMPARE(dessineesErronees(*p), erronees);
        QCOMPARE(QList<int>(p->jeu.saisiesErronees.begin(), p->jeu.saisiesErronees.end()), erronees);
        // The check changes nothing on the board, nor in its history.
        QCOMPARE(plateau(*p), avant);
        QCOMPARE(p->jeu.historique.peutAnnuler(), annulable);
        QCOMPARE(p->jeu.VgMode, Mode::Jeu);
    }

    // Givens with several solutions or none: nothing to compare with, and
    // nothing drawn.
    void sansComparaison_data()
    {
        QTest::addColumn<QStringList>("grille");
        QTest::addColumn<QString>("message");
        QTest::newRow("plusieurs solutions") << QStringList{u"12.."_s, u"34.."_s, u"...."_s, u"...."_s}
                                             << u"Cette grille a plusieurs solutions : impossible de vérifier les saisies."_s;
        // No unit repeats a symbol, but cell 1 has no candidate.
        QTest::newRow("aucune solution") << QStringList{u".23."_s, u".1.."_s, u"4..."_s, u"...."_s}
                                         << u"Cette grille n'a pas de solution : impossible de vérifier les saisies."_s;
    }
    void sansComparaison()
    {
        QFETCH(QStringList, grille);
        p->grille(u"1234"_s);
        // Put in as a game file would, without the check of "&Débuter".
        p->charger(grille);
        p->jeu.JeuStart();
        QCOMPARE(p->jeu.VgMode, Mode::Jeu);
        // An entry that fits one solution and not another.
        p->jeu.TxtCase_Change(16, u"1"_s);
        p->dialogues.vider();
        p->jeu.MnuVerifier_Click();
        QTEST(p->dialogues.messages().join(u" | "_s), "message");
        QVERIFY(p->jeu.saisiesErronees.empty());
        QVERIFY(dessineesErronees(*p).isEmpty());
    }

    // The wrong entries stay drawn while the player looks around, and go
    // with the next change of the board.
    void reperesJusquALaSaisieSuivante_data()
    {
        QTest::addColumn<QString>("changement");
        QTest::newRow("saisie") << u"saisie"_s;
        QTest::newRow("effacement") << u"effacement"_s;
        QTest::newRow("annulation") << u"annulation"_s;
    }
    void reperesJusquALaSaisieSuivante()
    {
        QFETCH(QString, changement);
        QString saisies = QString(81, u'.');
        saisies[2] = u'1';
        saisies[3] = u'2';
        jouer(u"123456789"_s, puzzle9, saisies);
        p->jeu.MnuVerifier_Click();
        QCOMPARE(dessineesErronees(*p), (QList<int>{3, 4}));
        p->jeu.TxtCase_GotFocus(10);
        p->jeu.Deplacement(Touche::Droite);
        QCOMPARE(p->jeu.VmCase, qint16(11));
        QCOMPARE(dessineesErronees(*p), (QList<int>{3, 4}));

        if (changement == u"saisie"_s)
            p->jeu.TxtCase_Change(81, u"9"_s);
        else if (changement == u"effacement"_s)
            p->jeu.TxtCase_Change(3, QString());
        else
            p->jeu.MnuAnnuler_Click();
        QVERIFY(p->jeu.saisiesErronees.empty());
        QVERIFY(dessineesErronees(*p).isEmpty());
        // The engine's own red is the assistant's, not the check's.
        QVERIFY(p->boite(4).fond != Couleur::FondErreur);
    }

    // Checking is help: a timed game is no longer timed.
    void verificationEstUneAide()
    {
        jouer(u"123456789"_s, puzzle9);
        QVERIFY(p->jeu.TmrEnabled);
        p->jeu.MnuVerifier_Click();
        QVERIFY(!p->jeu.TmrEnabled);
        QCOMPARE(p->jeu.LblChrono.texte, u"Chrono non applicable (aide utilisée)"_s);
    }

    // Only a game in play is checked.
    void verificationEnPartieSeulement()
    {
        p->grille(u"1234"_s);
        p->taper(puzzle4);
        QVERIFY(!p->jeu.menus.MnuVerifier);
        p->jeu.MnuVerifier_Click();
        QVERIFY(p->dialogues.vus.isEmpty());
        p->jeu.MnuStart_Click();
        QVERIFY(p->jeu.menus.MnuVerifier);
        for (qint16 i = 1; i <= 16; ++i)
            if (p->cellule(i).ValeurSaisie().isEmpty())
                p->jeu.TxtCase_Change(i, QString(solution4.at(i - 1)));
        QCOMPARE(p->jeu.VgMode, Mode::Gagne);
        QVERIFY(!p->jeu.menus.MnuVerifier);
    }
    // Selecting a cell that shows a symbol marks every cell showing it, the
    // givens a shade darker; the mark follows the selection, and an empty
    // cell selected marks nothing.
    void symboleMontreParLaSelection()
    {
        // Cells 3 and 6 of the 4×4 grid: the given 3 and the given 4.
        QString saisies(16, u'.');
        saisies[8] = u'4';    // cell 9, an entry
        saisies[15] = u'3';   // cell 16, another entry
        jouer(u"1234"_s, puzzle4, saisies);
        QCOMPARE(marques(*p), u"................"_s);
        p->jeu.TxtCase_GotFocus(3);
        QCOMPARE(marques(*p), u"..d............s"_s);
        p->jeu.Deplacement(Touche::Bas);
        QCOMPARE(p->jeu.VmCase, qint16(7));
        QCOMPARE(marques(*p), u"................"_s);
        p->jeu.TxtCase_GotFocus(6);
        QCOMPARE(marques(*p), u".....d..s......."_s);
        // Typing into the selected cell shows what was typed.
        p->jeu.TxtCase_GotFocus(1);
        p->jeu.TxtCase_Change(1, u"3"_s);
        QCOMPARE(marques(*p), u"s.d............s"_s);
        p->jeu.TxtCase_Change(1, QString());
        QCOMPARE(marques(*p), u"................"_s);
    }

    // Ctrl and the key of a symbol show it, small letters as their capitals,
    // whatever is selected, until the selection moves; other keys do nothing.
    void symboleMontreParLaTouche()
    {
        jouer(u"ABCD"_s, enLettres(puzzle4), u"a..............."_s);
        p->jeu.TxtCase_GotFocus(2);
        QVERIFY(p->jeu.MontrerSymbole(u"a"_s));
        QCOMPARE(marques(*p), u"s.........d..d.."_s);
        QVERIFY(!p->jeu.MontrerSymbole(u"E"_s));
        QVERIFY(!p->jeu.MontrerSymbole(u"AB"_s));
        QCOMPARE(marques(*p), u"s.........d..d.."_s);
        QVERIFY(p->jeu.MontrerSymbole(u"B"_s));
        QCOMPARE(marques(*p), u"................"_s);   // no cell shows B yet
        p->jeu.TxtCase_GotFocus(3);
        QCOMPARE(marques(*p), u"..d............."_s);
    }

    // The mark, the assistant's highlight and the check's red share a box.
    void symboleMontreAvecLAssistant()
    {
        QString saisies(16, u'.');
        saisies[15] = u'2';   // the solution has 3
        jouer(u"1234"_s, puzzle4, saisies);
        p->jeu.MnuAssist_Click();
        p->jeu.MnuVerifier_Click();
        p->jeu.TxtCase_GotFocus(16);
        // Its colours swapped: the highlight of the selected cell.
        QCOMPARE(p->boite(16).fond, Couleur::Rouge);
        QCOMPARE(p->boite(16).couleurTexte, Couleur::FondErreur);
        p->jeu.TxtCase_GotFocus(3);
        QCOMPARE(p->jeu.FRMHelp.VmCaseInfo, 0);   // a given is not highlighted
        QCOMPARE(p->boite(16).fond, Couleur::FondErreur);
        QCOMPARE(p->boite(3).fond, Couleur::SymboleMontreDonnee);
    }

    // A new board shows no symbol.
    void symboleMontreOublie()
    {
        jouer(u"1234"_s, puzzle4);
        p->jeu.TxtCase_GotFocus(3);
        QVERIFY(p->jeu.symboleMontre >= 0);
        p->grille(u"1234"_s);
        p->taper(puzzle4);
        QCOMPARE(p->jeu.symboleMontre, -1);
        QCOMPARE(marques(*p), u"................"_s);
    }
};

QTEST_GUILESS_MAIN(TestJeuAide)
#include "tst_jeu_aide.moc"
