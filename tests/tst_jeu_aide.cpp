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

// A 16×16 grid (Simon Tatham's Solo), row by row.
const QStringList puzzle16{
    u"..E.5..2GB..41.."_s, u"A.5.E.....F...G."_s, u".....1BFD53A...7"_s, u".BCD.....1..A3.."_s,
    u".8..79...A.D..6C"_s, u"D3....8A.957...B"_s, u"..F2.....G1....9"_s, u"..4..5..E.8..7.A"_s,
    u"4.G..B.C..7..D.."_s, u"8....23.....F5.."_s, u"C...1FG.28....7E"_s, u"3F..A.7...B4..2."_s,
    u"..9B..F.....745."_s, u"5...B4D7326....."_s, u".4...C.....E.A.6"_s, u"..3G..A61..5.B.."_s,
};
// Its first step only removes candidates: the 2 of box 1 lies in column 2.
const QStringList verrou9{
    u"..3......"_s, u"4.6......"_s, u".8.231..6"_s, u"2...9..71"_s, u"5.......8"_s,
    u"....4...3"_s, u"....7...."_s, u".......9."_s, u"..1.68..7"_s,
};
// Nothing that the assistant's techniques find.
const QStringList bloquee9{
    u"........5"_s, u"..8..79.."_s, u".6..1..4."_s, u"...1.2.7."_s, u"4...7...3"_s,
    u".7.6....."_s, u".3..2..6."_s, u"..5...8.."_s, u"9.......7"_s,
};

// The hint's drawing, one letter a box row by row: u unit, p proof, r
// removal, c the cell filled or to try, . nothing.
QString dessinIndice(Partie &p)
{
    QString t;
    for (qint16 i = 1; i <= p.jeu.nbCases(); ++i) {
        const quint32 f = p.boite(i).fond;
        t += f == Couleur::IndiceUnite ? u'u' : f == Couleur::IndicePreuve ? u'p' : f == Couleur::IndiceRetrait ? u'r'
           : f == Couleur::IndiceCase ? u'c' : u'.';
    }
    return t;
}
// The cells of `dessin` holding `lettre`, by Index.
QList<int> casesDe(const QString &dessin, QChar lettre)
{
    QList<int> l;
    for (qsizetype i = 0; i < dessin.size(); ++i)
        if (dessin.at(i) == lettre)
            l << int(i) + 1;
    return l;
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
    // Three presses: the technique and the unit, the cells drawn, the cell
    // and the symbol with their sentence; "Appliquer" writes the value as a
    // typed entry, which can be undone.
    void indiceEnTroisTemps_data()
    {
        QTest::addColumn<QString>("symboles");
        QTest::addColumn<QStringList>("grille");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QList<int>>("unite");   // the cells tinted: the unit's, givens apart
        QTest::addColumn<int>("cellule");
        QTest::addColumn<QString>("symbole");
        QTest::addColumn<QString>("fin");        // the end of the sentence
        // r5c5 holds the only symbol that its row, column and box leave.
        QTest::newRow("9×9, singleton nu") << u"123456789"_s << puzzle9 << u"Singleton nu dans la boîte 5"_s
                                            << QList<int>{23, 31, 33, 38, 39, 43, 44, 49, 51, 59}
                                            << 41 << u"5"_s << u"On y place donc le 5."_s;
        // The other free cells of box 2 see an A in their row or column.
        QTest::newRow("16×16, singleton caché") << u"123456789ABCDEFG"_s << puzzle16
                                               << u"Singleton caché dans la boîte 2"_s
                                               << QList<int>{7, 22, 23, 24, 37, 53, 54, 55, 56}
                                               << 6 << u"A"_s << u"On y place donc le A."_s;
    }
    void indiceEnTroisTemps()
    {
        QFETCH(QString, symboles);
        QFETCH(QStringList, grille);
        QFETCH(QList<int>, unite);
        QFETCH(int, cellule);
        QFETCH(QString, symbole);
        QFETCH(QString, fin);
        jouer(symboles, grille);
        const QString rien(p->jeu.nbCases(), u'.');
        QVERIFY(p->jeu.menus.MnuIndice);

        p->jeu.MnuIndice_Click();
        QVERIFY(p->jeu.FRMIndice.visible);
        QTEST(p->jeu.FRMIndice.texte, "titre");
        QCOMPARE(dessinIndice(*p), rien);
        QVERIFY(p->jeu.FRMIndice.BtAppliquer);

        p->jeu.MnuIndice_Click();
        QString dessin = dessinIndice(*p);
        QCOMPARE(casesDe(dessin, u'u'), unite);
        QCOMPARE(casesDe(dessin, u'p'), QList<int>{cellule});
        QVERIFY(casesDe(dessin, u'c').isEmpty());
        QVERIFY(!p->jeu.FRMIndice.texte.contains(fin));

        p->jeu.MnuIndice_Click();
        QVERIFY2(p->jeu.FRMIndice.texte.endsWith(fin), qPrintable(p->jeu.FRMIndice.texte));
        QCOMPARE(casesDe(dessinIndice(*p), u'c'), QList<int>{cellule});
        // Pressing on shows no more.
        const QString texte = p->jeu.FRMIndice.texte;
        p->jeu.MnuIndice_Click();
        QCOMPARE(p->jeu.FRMIndice.texte, texte);
        QVERIFY(p->dialogues.vus.isEmpty());

        const QString avant = p->valeurs();
        p->jeu.BtAppliquer_Click();
        QCOMPARE(p->cellule(cellule).ValeurSaisie(), symbole);
        QCOMPARE(p->cellule(cellule).Etat, EtatCase::VideOuProuvee);
        QCOMPARE(dessinIndice(*p), rien);
        QCOMPARE(p->jeu.FRMIndice.niveau, 0);
        QVERIFY(!p->jeu.FRMIndice.BtAppliquer);
        QVERIFY(p->jeu.FRMIndice.texte.startsWith(u"Le "_s + symbole + u" est placé en "_s));
        p->jeu.MnuAnnuler_Click();
        QCOMPARE(p->valeurs(), avant);
    }

    // A step that only removes candidates: the removals drawn struck out,
    // and once applied the next step is found without them.
    void indiceQuiRetire()
    {
        jouer(u"123456789"_s, verrou9);
        p->jeu.MnuIndice_Click();
        QCOMPARE(p->jeu.FRMIndice.texte, u"Interaction boîte-ligne dans la boîte 1"_s);
        p->jeu.MnuIndice_Click();
        const QString dessin = dessinIndice(*p);
        QCOMPARE(casesDe(dessin, u'p'), (QList<int>{2, 11}));
        QCOMPARE(casesDe(dessin, u'r'), (QList<int>{56, 65, 74}));
        for (int i : {56, 65, 74}) {
            QCOMPARE(p->boite(i).retraits, u" 2       "_s);
            QCOMPARE(p->boite(i).colonnesNotes, 3);
            QCOMPARE(p->boite(i).bulle, u"Candidats écartés : 2"_s);
        }
        QVERIFY(p->boite(47).retraits.isEmpty());
        p->jeu.MnuIndice_Click();
        QVERIFY(p->jeu.FRMIndice.texte.endsWith(u"écartez ces candidats, puis cherchez l'étape suivante."_s));
        QVERIFY(casesDe(dessinIndice(*p), u'c').isEmpty());

        const QString avant = p->valeurs();
        QVERIFY(p->jeu.FRMIndice.BtAppliquer);
        p->jeu.BtAppliquer_Click();
        QCOMPARE(p->valeurs(), avant);
        QCOMPARE(p->jeu.FRMIndice.retires.size(), std::size_t(3));
        QVERIFY(p->boite(56).retraits.isEmpty());
        p->jeu.MnuIndice_Click();
        QVERIFY2(p->jeu.FRMIndice.etape.trouve, qPrintable(p->jeu.FRMIndice.texte));
        QVERIFY(p->jeu.FRMIndice.texte != u"Interaction boîte-ligne dans la boîte 1"_s);

        // A value placed keeps what was set aside; a value erased does not.
        p->jeu.TxtCase_Change(1, u"1"_s);
        QCOMPARE(p->jeu.FRMIndice.retires.size(), std::size_t(3));
        p->jeu.TxtCase_Change(1, QString());
        QVERIFY(p->jeu.FRMIndice.retires.empty());
    }

    // No deduction left: the panel says so at once and names a cell with two
    // candidates, drawn, and the solver with suppositions.
    void indiceSansDeduction()
    {
        jouer(u"123456789"_s, bloquee9);
        p->jeu.MnuIndice_Click();
        const QString texte = p->jeu.FRMIndice.texte;
        QVERIFY2(texte.startsWith(u"Aucune déduction n'est possible"_s), qPrintable(texte));
        QVERIFY(texte.contains(u"ligne 3, colonne 9"_s));
        QVERIFY(texte.contains(u"Résoudre & supposer"_s));
        QCOMPARE(casesDe(dessinIndice(*p), u'c'), QList<int>{27});
        QCOMPARE(p->cellule(27).Possible.compte(), 2);
        QVERIFY(!p->jeu.FRMIndice.BtAppliquer);
        p->jeu.BtAppliquer_Click();
        QCOMPARE(p->cellule(27).ValeurSaisie(), QString());
    }

    // Entries that are not those of the solution are said first, and drawn
    // as the check draws them; once corrected, the hint goes on.
    void indiceApresDesErreurs()
    {
        QString saisies(81, u'.');
        saisies[2] = u'1';   // the solution has 4
        jouer(u"123456789"_s, puzzle9, saisies);
        p->jeu.MnuIndice_Click();
        QCOMPARE(p->jeu.FRMIndice.texte,
                 u"Votre saisie en ligne 1, colonne 3 ne correspond pas à la solution : corrigez-la avant de chercher la suite."_s);
        QCOMPARE(dessineesErronees(*p), QList<int>{3});
        QVERIFY(!p->jeu.FRMIndice.BtAppliquer);
        p->jeu.MnuIndice_Click();
        QCOMPARE(p->jeu.FRMIndice.niveau, 0);
        p->jeu.TxtCase_Change(3, u"4"_s);
        QCOMPARE(p->jeu.FRMIndice.texte, ModeleIndice::invitation());
        p->jeu.MnuIndice_Click();
        QVERIFY(p->jeu.FRMIndice.etape.trouve);
        QCOMPARE(p->jeu.FRMIndice.niveau, 1);
    }

    // Moving on takes the drawing away and the next press draws it again;
    // typing forgets the step; closing the panel takes the drawing away.
    void dessinEfface()
    {
        jouer(u"123456789"_s, puzzle9);
        p->jeu.TxtCase_GotFocus(1);
        p->jeu.MnuIndice_Click();
        p->jeu.MnuIndice_Click();
        QCOMPARE(casesDe(dessinIndice(*p), u'p'), QList<int>{41});
        p->jeu.TxtCase_GotFocus(1);   // the same cell again: nothing moved
        QCOMPARE(casesDe(dessinIndice(*p), u'p'), QList<int>{41});
        p->jeu.Deplacement(Touche::Droite);
        QCOMPARE(dessinIndice(*p), QString(81, u'.'));
        QCOMPARE(p->jeu.FRMIndice.niveau, 2);
        p->jeu.MnuIndice_Click();
        QCOMPARE(casesDe(dessinIndice(*p), u'c'), QList<int>{41});

        p->jeu.FRMIndice_Fermer();
        QVERIFY(!p->jeu.FRMIndice.visible);
        QCOMPARE(dessinIndice(*p), QString(81, u'.'));
        p->jeu.MnuIndice_Click();
        QCOMPARE(casesDe(dessinIndice(*p), u'c'), QList<int>{41});

        p->jeu.TxtCase_Change(3, u"4"_s);
        QCOMPARE(p->jeu.FRMIndice.niveau, 0);
        QCOMPARE(dessinIndice(*p), QString(81, u'.'));
        p->jeu.MnuIndice_Click();
        QCOMPARE(p->jeu.FRMIndice.niveau, 1);
    }

    // A hint is help; it is given in play only, and applies a value even in
    // notes mode.
    void indiceEnPartie()
    {
        p->grille(u"123456789"_s);
        p->taper(puzzle9);
        QVERIFY(!p->jeu.menus.MnuIndice);
        p->jeu.MnuIndice_Click();
        QVERIFY(!p->jeu.FRMIndice.visible);
        p->jeu.MnuStart_Click();
        QVERIFY(p->jeu.TmrEnabled);
        p->jeu.MnuNotes_Click();
        QVERIFY(p->jeu.modeNotes);
        p->jeu.MnuIndice_Click();
        QVERIFY(!p->jeu.TmrEnabled);
        QCOMPARE(p->jeu.LblChrono.texte, u"Chrono non applicable (aide utilisée)"_s);
        p->jeu.BtAppliquer_Click();
        QCOMPARE(p->cellule(41).ValeurSaisie(), u"5"_s);
        QVERIFY(p->jeu.notes[41].vide());
    }
};

QTEST_GUILESS_MAIN(TestJeuAide)
#include "tst_jeu_aide.moc"
