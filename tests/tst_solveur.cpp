#include "model/EtatJeu.h"
#include "model/Plateau.h"
#include "common/DialoguesEnregistres.h"
#include "engine/EquipeRecherche.h"
#include "engine/Evaluation.h"
#include "engine/Resolution.h"
#include "engine/Suppositions.h"
#include "tst_solveur_outils.h"

#include <QRegularExpression>
#include <QTest>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString retourArriere = u"Retour arrière ! Procédure à vérifier"_s;

// A stack written as text: records separated by ';', each one
// "Case:Erreurs:Essai:Candidats"; the first is the bottom record.
PileSuppositions pileDe(const QString &texte)
{
    PileSuppositions pile;
    for (const QString &record : texte.split(u';')) {
        const QStringList champs = record.split(u':');
        pile.append({qint16(champs.at(0).toInt()), champs.at(1), champs.at(2), champs.at(3)});
    }
    return pile;
}

QString texteDe(const PileSuppositions &pile)
{
    QStringList records;
    for (const Supposition &s : pile)
        records.append(QString::number(s.Case) + u':' + s.Erreurs + u':' + s.Essai + u':' + s.Candidats);
    return records.join(u';');
}

// A 4×4 board whose cells' candidates are set by hand, row by row: a cell
// written "12" has the candidates 1 and 2.
void candidatsDe(EtatJeu &jeu, const QStringList &candidats)
{
    construireGrille(jeu, u"1234"_s);
    for (int i = 1; i <= 16; ++i) {
        Candidats c;
        for (QChar s : candidats.at(i - 1))
            c.ajouter(jeu.symboles.position(s));
        jeu.VmGrille[i]->Possible = c;
    }
}

// Cell 2 holds 1 and 2, cell 5 holds 3 and 4, cell 7 holds 2 and 3; every
// other cell has one candidate.
const QStringList candidats4x4{u"1"_s, u"12"_s, u"3"_s, u"4"_s, u"34"_s, u"1"_s, u"23"_s, u"2"_s,
                               u"2"_s, u"3"_s,  u"4"_s, u"1"_s, u"4"_s,  u"1"_s, u"2"_s,  u"3"_s};

// Deduction alone does not finish this grid.
const QString difficile = u"4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........"_s;
// 1494 suppositions, 1491 of them refuted.
const QString longue = u"........1.......23..4..5........67...1......8.3..2........1......837....7.....5.."_s;
// A check that took two equal symbols in a unit for a solution would end on
// an invalid board with this grid.
const QString pieges = u".4.7.......65..3..59.......86...92......7...6..9.5..3.........7..28..1..4.1...9.."_s;

struct Partie
{
    DialoguesEnregistres dialogues;
    EtatJeu jeu{dialogues};
    int affichages = 0;

    explicit Partie(const QString &grille, const QString &symboles = u"123456789"_s)
    {
        outils::charger(jeu, symboles, grille);
        outils::demarrer(jeu);
        dialogues.vider();
    }
    ResultatJeuAuto resoudre(bool reset, bool supposer)
    {
        return JeuAuto(jeu, reset, supposer, [this] { ++affichages; });
    }
    QString grille() const { return outils::texte(jeu.VmGrille); }
};

} // namespace

class TestSolveur : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // GuessResult: (result of the cycle, stack before) -> (stop, stack after,
    // backtracking messages).
    void guessResult_data()
    {
        QTest::addColumn<int>("resultat");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<bool>("arret");
        QTest::addColumn<QString>("apres");
        QTest::addColumn<int>("retours");
        QTest::addColumn<int>("plancher");
        QTest::newRow("résolu") << 0 << "0:::;3::4:47" << true << "0:::;3::4:47" << 0 << 0;
        QTest::newRow("ni résolu ni contradiction") << 12 << "0:::;3::4:47" << false << "0:::;3::4:47" << 0 << 0;
        QTest::newRow("contradiction sans supposition") << -1 << "0:::" << true << "0:::" << 0 << 0;
        QTest::newRow("candidat suivant") << -1 << "0:::;3::4:47" << false << "0:::;3:4::47" << 0 << 0;
        QTest::newRow("niveau épuisé") << -1 << "0:::;3::4:47;8:1:5:15" << false << "0:15::;3:4::47" << 1 << 0;
        QTest::newRow("premier niveau épuisé") << -1 << "0:::;3:4:7:47" << true << "0:47::" << 1 << 0;
        QTest::newRow("deux niveaux épuisés") << -1 << "0:::;3:4:7:47;8:1:5:15" << true << "0:1547::" << 2 << 0;
        QTest::newRow("deux niveaux épuisés, un troisième reste")
            << -1 << "0:9::;2::1:123;3:4:7:47;8:1:5:15" << false << "0:91547::;2:1::123" << 2 << 0;
        QTest::newRow("lettres") << -1 << "0:::;5:a:B:aBc" << false << "0:::;5:aB::aBc" << 0 << 0;
        // The levels up to the floor are another search's: a contradiction
        // that would refute the trial at the floor stops there.
        QTest::newRow("plancher, son essai contredit")
            << -1 << "0:::;3::4:47;8:1:5:15" << true << "0:::;3::4:47;8:1:5:15" << 0 << 2;
        QTest::newRow("plancher, niveau épuisé au-dessus")
            << -1 << "0:::;3::4:47;8:1:5:15" << true << "0:15::;3::4:47" << 1 << 1;
        QTest::newRow("plancher, candidat suivant au-dessus")
            << -1 << "0:::;3::4:47;8::1:15" << false << "0:::;3::4:47;8:1::15" << 0 << 1;
    }
    void guessResult()
    {
        QFETCH(int, resultat);
        QFETCH(QString, avant);
        QFETCH(int, plancher);
        DialoguesEnregistres dialogues;
        EtatJeu jeu(dialogues);
        Grille grille;
        PileSuppositions pile = pileDe(avant);
        QTEST(GuessResult(jeu, grille, qint16(resultat), pile, nullptr, plancher), "arret");
        QTEST(texteDe(pile), "apres");
        QTEST(int(dialogues.compteMessage(retourArriere)), "retours");
        QCOMPARE(dialogues.vus.size(), dialogues.compteMessage(retourArriere));
    }

    // The worked example: cell 3 (candidates 4 and 7) then cell 8 (1 and 5);
    // 4 in cell 3 fails with both symbols of cell 8, 7 in cell 3 solves.
    void exempleDesCompteurs()
    {
        DialoguesEnregistres dialogues;
        EtatJeu jeu(dialogues);
        Grille grille;
        PileSuppositions pile = nouvellePile();
        pile.append({3, {}, u"4"_s, u"47"_s});
        QVERIFY(!GuessResult(jeu, grille, 30, pile));
        pile.append({8, {}, u"1"_s, u"15"_s});
        QVERIFY(!GuessResult(jeu, grille, -1, pile));
        QCOMPARE(texteDe(pile), u"0:::;3::4:47;8:1::15"_s);
        pile.last().Essai = u"5"_s;
        QVERIFY(!GuessResult(jeu, grille, -1, pile));
        QCOMPARE(texteDe(pile), u"0:15::;3:4::47"_s);
        QCOMPARE(dialogues.messages(), QStringList{retourArriere});
        pile.last().Essai = u"7"_s;
        QVERIFY(GuessResult(jeu, grille, 0, pile));
        QCOMPARE(nombreSuppositions(pile), 4);
        QCOMPARE(nombreErreurs(pile), 3);
    }

    void guessPremiereSupposition()
    {
        DialoguesEnregistres dialogues;
        EtatJeu jeu(dialogues);
        candidatsDe(jeu, candidats4x4);
        jeu.VgMode = Mode::Jeu;
        Grille base(17);
        GrilleCopy(jeu, jeu.VmGrille, base);
        jeu.VmGrille[1]->Load(u"4"_s, EtatCase::Fausse);
        PileSuppositions pile = nouvellePile();
        QVERIFY(Guess(jeu, jeu.VmGrille, base, pile));
        QCOMPARE(texteDe(pile), u"0:::;2::1:12"_s);
        // The board was rebuilt from the base before the supposition.
        QCOMPARE(jeu.VmGrille[1]->ValeurSaisie(), QString());
        QCOMPARE(jeu.VmGrille[2]->ValeurSaisie(), u"1"_s);
        QCOMPARE(jeu.VmGrille[2]->Etat, EtatCase::NonProuvee);
        QCOMPARE(base[2]->ValeurSaisie(), QString());
    }

    void guessCandidatSuivant()
    {
        DialoguesEnregistres dialogues;
        EtatJeu jeu(dialogues);
        candidatsDe(jeu, candidats4x4);
        jeu.VgMode = Mode::Jeu;
        Grille base(17);
        GrilleCopy(jeu, jeu.VmGrille, base);
        PileSuppositions pile = pileDe(u"0:2::;2::1:12;5:3::34"_s);
        QVERIFY(Guess(jeu, jeu.VmGrille, base, pile));
        QCOMPARE(texteDe(pile), u"0:2::;2::1:12;5:3:4:34"_s);
        QCOMPARE(jeu.VmGrille[2]->ValeurSaisie(), u"1"_s);
        QCOMPARE(jeu.VmGrille[5]->ValeurSaisie(), u"4"_s);
        QCOMPARE(jeu.VmGrille[5]->Etat, EtatCase::NonProuvee);
        QCOMPARE(jeu.VmGrille[7]->ValeurSaisie(), QString());
    }

    void guessSansCaseASupposer()
    {
        DialoguesEnregistres dialogues;
        EtatJeu jeu(dialogues);
        QStringList seuls = candidats4x4;
        seuls[1] = u"1"_s;
        seuls[4] = u"4"_s;
        seuls[6] = u"2"_s;
        candidatsDe(jeu, seuls);
        jeu.VgMode = Mode::Jeu;
        Grille base(17);
        GrilleCopy(jeu, jeu.VmGrille, base);
        PileSuppositions pile = nouvellePile();
        QVERIFY(!Guess(jeu, jeu.VmGrille, base, pile));
        QCOMPARE(texteDe(pile), u"0:::"_s);
    }

    void grilleCopyNePartageRien()
    {
        DialoguesEnregistres dialogues;
        EtatJeu jeu(dialogues);
        outils::charger(jeu, u"1234"_s, u"12.. .... .... ...."_s);
        Grille &source = jeu.VmGrille;
        source[3]->Explications = u"Une explication\r\n"_s;
        source[3]->Possible = Candidats::tous(4);
        source[3]->SolutionPoss = u'2';
        source[4]->Load(u"3"_s, EtatCase::NonProuvee);
        Grille autre = source;
        Grille copie(17);
        GrilleCopy(jeu, source, copie);
        for (int i = 1; i <= 16; ++i) {
            QVERIFY(copie[i] != source[i]);
            QCOMPARE(copie[i]->Index, i);
            QCOMPARE(copie[i]->Ligne, source[i]->Ligne);
            QCOMPARE(copie[i]->Colonne, source[i]->Colonne);
            QCOMPARE(copie[i]->Carre, source[i]->Carre);
            QCOMPARE(copie[i]->ValeurSaisie(), source[i]->ValeurSaisie());
            QCOMPARE(copie[i]->Etat, source[i]->Etat);
            QCOMPARE(copie[i]->Possible, source[i]->Possible);
            QCOMPARE(copie[i]->PossibleTexte(), source[i]->PossibleTexte());
            QCOMPARE(copie[i]->SolutionSure, source[i]->SolutionSure);
            QCOMPARE(copie[i]->SolutionPoss, source[i]->SolutionPoss);
            QCOMPARE(copie[i]->Explications, source[i]->Explications);
        }
        copie[3]->Load(u"4"_s, EtatCase::VideOuProuvee);
        copie[3]->Possible.vider();
        source[5]->Explications = u"Autre\r\n"_s;
        QCOMPARE(source[3]->ValeurSaisie(), QString());
        QVERIFY(!source[3]->Possible.vide());
        QCOMPARE(copie[5]->Explications, QString());

        // Copying again into a board whose cells another board holds leaves
        // that other board as it was.
        Grille vue = copie;
        GrilleCopy(jeu, source, copie);
        for (int i = 1; i <= 16; ++i) {
            QVERIFY(copie[i] != vue[i]);
            QVERIFY(copie[i] != autre[i]);
        }
        QCOMPARE(vue[3]->ValeurSaisie(), u"4"_s);
        QCOMPARE(copie[3]->ValeurSaisie(), QString());
        QCOMPARE(copie[5]->Explications, u"Autre\r\n"_s);

        // And once nothing else holds them, copying again still shares nothing.
        vue.clear();
        GrilleCopy(jeu, source, copie);
        source[6]->Load(u"2"_s, EtatCase::NonProuvee);
        QCOMPARE(copie[6]->ValeurSaisie(), QString());
    }

    // --- Whole solves, through the evaluation pass --------------------------

    void deductionSeule()
    {
        Partie p(u"..3..4....1..1.."_s, u"1234"_s);
        const ResultatJeuAuto r = p.resoudre(false, false);
        QCOMPARE(r.resultat, qint16(0));
        QCOMPARE(p.dialogues.messages(), QStringList{u"Résolu sans supposition"_s});
        QCOMPARE(p.grille(), u"1234342143122143"_s);
        QVERIFY(p.jeu.VmResolu);
        QVERIFY(p.jeu.VmSolution == p.jeu.VmGrille);
        QCOMPARE(p.affichages, 1);
    }

    // A wrong entry the engine does not see is replaced by the cell's sure
    // symbol, also when it is several characters starting with that symbol.
    void ecritureSurUneSaisieFausse_data()
    {
        QTest::addColumn<QString>("saisie");
        QTest::newRow("un autre symbole") << u"2"_s;
        QTest::newRow("le symbole suivi d'un autre") << u"12"_s;
        QTest::newRow("un autre symbole suivi du bon") << u"21"_s;
    }
    void ecritureSurUneSaisieFausse()
    {
        QFETCH(QString, saisie);
        Partie p(u"..3..4....1..1.."_s, u"1234"_s);
        p.jeu.VmGrille[1]->Load(saisie, EtatCase::Fausse);
        QCOMPARE(JeuSolve(p.jeu, p.jeu.VmGrille), qint16(0));
        QCOMPARE(p.grille(), u"1234342143122143"_s);
        QCOMPARE(p.jeu.VmGrille[1]->Etat, EtatCase::VideOuProuvee);
    }

    // The silent solve at the start of play keeps the solution, leaving the
    // board untouched; "&Résoudre" then puts it on the board without a word.
    void solutionGardee()
    {
        Partie p(u"..3..4....1..1.."_s, u"1234"_s);
        const Grille avant = p.jeu.VmGrille;
        p.jeu.VgVoirSolution = true;
        p.resoudre(true, false);
        p.jeu.VgVoirSolution = false;
        QVERIFY(p.jeu.VmResolu);
        QVERIFY(p.jeu.VmGrille == avant);
        QCOMPARE(p.grille(), u"..3..4....1..1.."_s);
        QCOMPARE(outils::texte(p.jeu.VmSolution), u"1234342143122143"_s);
        for (int i = 1; i <= 16; ++i)
            QVERIFY(p.jeu.VmSolution[i] != avant[i]);
        QCOMPARE(p.jeu.VgMode, Mode::Jeu);
        QVERIFY(p.dialogues.vus.isEmpty());

        const ResultatJeuAuto r = p.resoudre(false, true);
        QVERIFY(!r.calcule);
        QVERIFY(p.dialogues.vus.isEmpty());
        QVERIFY(p.jeu.VmGrille == p.jeu.VmSolution);
        QCOMPARE(p.grille(), u"1234342143122143"_s);
        QCOMPARE(p.affichages, 2);
    }

    void vueSansSolution()
    {
        Partie p(difficile);
        const Grille avant = p.jeu.VmGrille;
        p.jeu.VgVoirSolution = true;
        const ResultatJeuAuto r = p.resoudre(false, false);
        QVERIFY(r.resultat > 0);
        QVERIFY(!p.jeu.VmResolu);
        QVERIFY(p.dialogues.vus.isEmpty());
        QVERIFY(p.jeu.VmGrille == avant);
        QCOMPARE(p.grille(), difficile);
        QVERIFY(outils::texte(p.jeu.VmSolution).count(u'.') < difficile.count(u'.'));
    }

    void avecSuppositions()
    {
        Partie p(difficile);
        ResultatJeuAuto r = p.resoudre(false, false);
        QVERIFY(r.resultat > 0);
        QCOMPARE(p.dialogues.messages(), QStringList{u"Non résolu"_s});
        QVERIFY(!p.jeu.VmResolu);
        const QString deduit = p.grille();
        QVERIFY(deduit.count(u'.') < difficile.count(u'.'));
        QVERIFY(outils::pasUneSolution(u"123456789"_s, difficile, deduit) != QString());

        p.dialogues.vider();
        r = p.resoudre(false, true);
        QCOMPARE(r.resultat, qint16(0));
        QVERIFY(r.suppositions >= 1);
        QVERIFY(r.erreurs <= r.suppositions - 1);
        const QString attendu = u"Résolu avec "_s + QString::number(r.suppositions) + u" supposition(s), dont "_s
                                + QString::number(r.erreurs) + u" erreur(s)"_s;
        QCOMPARE(p.dialogues.messages().last(), attendu);
        QCOMPARE(r.message, attendu);
        QCOMPARE(outils::pasUneSolution(u"123456789"_s, difficile, p.grille()), QString());
        QVERIFY(p.jeu.VmResolu);
        QVERIFY(p.jeu.VmSolution == p.jeu.VmGrille);
        QCOMPARE(p.jeu.VgMode, Mode::Jeu);
    }

    // A real grid that takes the worked example's course: a level exhausted,
    // one backtrack, the symbol below refuted, then solved: 4 and 3.
    void exempleSurUneGrille()
    {
        const QString grille = u"......... .......12 .....3..4 .....56.. ..1...... .72...... ..412.... 6...8.3.. 9..7....."_s;
        Partie p(grille);
        const ResultatJeuAuto r = p.resoudre(false, true);
        QCOMPARE(r.suppositions, 4);
        QCOMPARE(r.erreurs, 3);
        QCOMPARE(p.dialogues.messages(),
                 (QStringList{retourArriere, u"Résolu avec 4 supposition(s), dont 3 erreur(s)"_s}));
        QCOMPARE(outils::pasUneSolution(u"123456789"_s, QString(grille).remove(u' '), p.grille()), QString());
    }

    // The backtracks of one solve are told in one box, before the result:
    // the plain text for one (above), with the count for more.
    void retoursArriereEnUneBoite()
    {
        const QString grille = u"6.9.....8 ...7.1... 4........ ....6...4 .2.....3. .3....5.. .1.5...7. 8...9.... ......2.."_s;
        Partie p(grille);
        const ResultatJeuAuto r = p.resoudre(false, true);
        QCOMPARE(r.resultat, qint16(0));
        QCOMPARE(r.retoursArriere, 2);
        QCOMPARE(p.dialogues.messages(),
                 (QStringList{retourArriere + u" (2 fois)"_s, r.message}));
        QVERIFY(r.message.startsWith(u"Résolu avec "_s));
        QCOMPARE(messageRetourArriere(1), retourArriere);
        QCOMPARE(outils::pasUneSolution(u"123456789"_s, QString(grille).remove(u' '), p.grille()), QString());
    }

    // Counts past 32,767 are written as they are, never as an overflow.
    void comptesAuDelaDe16Bits()
    {
        PileSuppositions pile = nouvellePile();
        pile.first().Erreurs = QString(40000, u'1');
        pile.append({3, u"12"_s, u"4"_s, u"1245"_s});
        QCOMPARE(nombreSuppositions(pile), 40003);
        QCOMPARE(nombreErreurs(pile), 40002);
        QCOMPARE(messageRetourArriere(70000), retourArriere + u" (70000 fois)"_s);
        QCOMPARE(messageResolu(nombreSuppositions(pile), nombreErreurs(pile)),
                 u"Résolu avec 40003 supposition(s), dont 40002 erreur(s)"_s);
        QCOMPARE(messageResolu(0, 0), u"Résolu sans supposition"_s);
    }

    // Givens that repeat a symbol in a row, column or box: insoluble at once,
    // the board untouched, with or without suppositions.
    void donneesRepetees_data()
    {
        QTest::addColumn<QString>("grille");
        QTest::addColumn<bool>("supposer");
        // Column 3 holds 2 twice (rows 6 and 8).
        const QString colonne = u"..4...7.. .....1.6. 5........ 6.8...2.. .9...6.8. ..2...9.6 9........ ..2.5.... 8...3...."_s;
        // Row 1 holds 5 twice.
        const QString ligne = u"5...5.... ......... ......... ......... ......... ......... ......... ......... ........."_s;
        // The first box holds 7 twice, in no common row or column.
        const QString carre = u"7........ .7....... ......... ......... ......... ......... ......... ......... ........."_s;
        QTest::newRow("colonne, &Résoudre") << colonne << false;
        QTest::newRow("colonne, avec suppositions") << colonne << true;
        QTest::newRow("ligne") << ligne << true;
        QTest::newRow("carré") << carre << true;
    }
    void donneesRepetees()
    {
        QFETCH(QString, grille);
        QFETCH(bool, supposer);
        grille.remove(u' ');
        QCOMPARE(grille.size(), 81);
        Partie p(grille);
        const ResultatJeuAuto r = p.resoudre(false, supposer);
        QCOMPARE(r.resultat, qint16(-1));
        QCOMPARE(r.suppositions, 0);
        QCOMPARE(p.dialogues.messages(), QStringList{u"Insoluble (état initial incorrect)"_s});
        QCOMPARE(p.grille(), grille);
        QVERIFY(!p.jeu.VmResolu);
    }

    // A solve asked to stop ends before its next attempt and puts the board
    // back as it was, values and states; deduction alone makes no attempt.
    void resolutionInterrompue_data()
    {
        QTest::addColumn<bool>("supposer");
        QTest::addColumn<bool>("interrompue");
        QTest::newRow("avec suppositions") << true << true;
        QTest::newRow("déduction seule") << false << false;
    }
    void resolutionInterrompue()
    {
        QFETCH(bool, supposer);
        QFETCH(bool, interrompue);
        Partie p(difficile);
        // A wrong entry, that the solve would overwrite.
        p.jeu.VmGrille[2]->Load(u"4"_s, EtatCase::Fausse);
        const auto etats = [&] {
            QString t;
            for (std::size_t i = 1; i < p.jeu.VmGrille.size(); ++i)
                t += QString::number(static_cast<int>(p.jeu.VmGrille[i]->Etat));
            return t;
        };
        const QString valeurs = p.grille();
        const QString etatsAvant = etats();
        SuiviResolution suivi;
        suivi.arret = true;
        AtelierMoteur atelier;
        const ResultatJeuAuto r = JeuAuto(p.jeu, false, supposer, [&] { ++p.affichages; }, atelier, &suivi);
        QCOMPARE(r.interrompu, interrompue);
        QCOMPARE(p.affichages, 1);
        if (interrompue) {
            QCOMPARE(p.dialogues.messages(), QStringList{u"Résolution interrompue"_s});
            QCOMPARE(p.grille(), valeurs);
            QCOMPARE(etats(), etatsAvant);
            QVERIFY(!p.jeu.VmResolu);
        } else {
            QCOMPARE(p.dialogues.messages(), QStringList{u"Non résolu"_s});
            QVERIFY(p.grille() != valeurs);
        }
    }

    // With a team of threads a solve by suppositions has the outcome of the
    // solve alone: result, counts, messages, and every cell's value, state,
    // candidates and explanations.
    void equipe_data()
    {
        QTest::addColumn<QString>("grille");
        QTest::addColumn<bool>("aidee");   // long enough for the members to take part
        // 1494 suppositions; the solution lies under a later candidate of a
        // shallow level, which a member explores.
        QTest::newRow("résolue") << longue << true;
        QTest::newRow("deux suppositions") << difficile << false;
        // A wrong given that repeats nothing: every attempt fails (643).
        QTest::newRow("insoluble")
            << u"..8.......5...8..11.9.4........3......5..9..4.4.6...7.......6..5....4.29.2..7..38"_s << true;
    }
    void equipe()
    {
        QFETCH(QString, grille);
        QFETCH(bool, aidee);
        const auto cellules = [](const Grille &g) {
            QStringList t;
            for (std::size_t i = 1; i < g.size(); ++i)
                t.append(g[i]->ValeurSaisie() + u'|' + QString::number(int(g[i]->Etat)) + u'|' + g[i]->PossibleTexte()
                         + u'|' + g[i]->Explications);
            return t;
        };
        Partie seule(grille);
        const ResultatJeuAuto attendu = seule.resoudre(false, true);

        EquipeThreads membres(3);
        QTRY_VERIFY(membres.equipe().aideAttendue());
        Partie p(grille);
        AtelierMoteur atelier;
        SuiviResolution suivi;
        const ResultatJeuAuto r = JeuAuto(p.jeu, false, true, {}, atelier, &suivi, &membres.equipe());
        QCOMPARE(r.resultat, attendu.resultat);
        QCOMPARE(r.suppositions, attendu.suppositions);
        QCOMPARE(r.erreurs, attendu.erreurs);
        QCOMPARE(r.retoursArriere, attendu.retoursArriere);
        QCOMPARE(p.dialogues.messages(), seule.dialogues.messages());
        QCOMPARE(cellules(p.jeu.VmGrille), cellules(seule.jeu.VmGrille));
        QCOMPARE(p.jeu.VmResolu, seule.jeu.VmResolu);
        QCOMPARE(p.jeu.VgMode, seule.jeu.VgMode);
        // What the progress box showed last is the outcome's counts.
        QCOMPARE(suivi.suppositions.load(), r.suppositions);
        QCOMPARE(suivi.erreurs.load(), r.erreurs);
        QCOMPARE(suivi.retoursArriere.load(), r.retoursArriere);
        if (aidee)
            QVERIFY(membres.equipe().executees() > 0);
    }

    // Stopped while members explore parts of it, a solve stops as it does
    // alone, and leaves no part running.
    void equipeInterrompue()
    {
        Partie p(longue);
        const QString avant = p.grille();
        EquipeThreads membres(3);
        QTRY_VERIFY(membres.equipe().aideAttendue());
        SuiviResolution suivi;
        std::thread arret([&] {
            while (suivi.suppositions.load() < 100)
                std::this_thread::yield();
            suivi.arret = true;
        });
        AtelierMoteur atelier;
        const ResultatJeuAuto r = JeuAuto(p.jeu, false, true, {}, atelier, &suivi, &membres.equipe());
        arret.join();
        QVERIFY(r.interrompu);
        QCOMPARE(p.dialogues.messages(), QStringList{u"Résolution interrompue"_s});
        QCOMPARE(p.grille(), avant);
        QVERIFY(membres.equipe().executees() > 0);
        // The members are free again.
        QTRY_VERIFY(membres.equipe().aideAttendue());
    }

    // Solving with the memory of first passes gives every cell what solving
    // without it gives, explanations included, attempt after attempt.
    void memoireDesPremieresPasses()
    {
        Partie p(difficile);
        JeuSolve(p.jeu, p.jeu.VmGrille);
        const Grille base = p.jeu.VmGrille;
        MemoirePasse1 memoire;
        const auto memes = [](const Grille &a, const Grille &b) {
            for (std::size_t k = 1; k < a.size(); ++k) {
                QCOMPARE(a[k]->ValeurSaisie(), b[k]->ValeurSaisie());
                QCOMPARE(a[k]->Etat, b[k]->Etat);
                QCOMPARE(a[k]->PossibleTexte(), b[k]->PossibleTexte());
                QCOMPARE(a[k]->SolutionSure, b[k]->SolutionSure);
                QCOMPARE(a[k]->SolutionPoss, b[k]->SolutionPoss);
                QCOMPARE(a[k]->Explications, b[k]->Explications);
                QCOMPARE(a[k]->explicationsSeule(), b[k]->explicationsSeule());
            }
        };
        // Without an unproven entry the first pass is the last: what it
        // gives back is what the cells keep.
        for (int fois = 0; fois < 2; ++fois) {
            Grille avec(82), sans(82);
            GrilleCopy(p.jeu, base, avec);
            GrilleCopy(p.jeu, base, sans);
            QCOMPARE(Evaluation(p.jeu, avec, 2, false, &memoire), Evaluation(p.jeu, sans, 2, false));
            memes(avec, sans);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(memoire.reprises, std::size_t(1));
        int essais = 0;
        for (int i = 1; i <= 81 && essais < 12; ++i) {
            const QString candidats = base[i]->PossibleTexte();
            if (base[i]->ValeurSaisie().size() || candidats.size() < 2)
                continue;
            for (QChar s : candidats) {
                Grille avec(82), sans(82);
                GrilleCopy(p.jeu, base, avec);
                GrilleCopy(p.jeu, base, sans);
                avec[i]->setValeur(QString(s));
                sans[i]->setValeur(QString(s));
                QCOMPARE(JeuSolve(p.jeu, avec, &memoire), JeuSolve(p.jeu, sans));
                memes(avec, sans);
                if (QTest::currentTestFailed())
                    return;
                ++essais;
            }
        }
        QVERIFY(essais >= 12);
        QVERIFY(memoire.reprises > 1);
    }

    void contradictionInitiale_data()
    {
        QTest::addColumn<bool>("supposer");
        QTest::newRow("&Résoudre") << false;
        QTest::newRow("Résoudre && &supposer") << true;
    }
    // Cell 9 sees every symbol: 1 to 8 in its row, 9 in its column.
    void contradictionInitiale()
    {
        QFETCH(bool, supposer);
        Partie p(u"12345678. ........9 ......... ......... ......... ......... ......... ......... ........."_s);
        const ResultatJeuAuto r = p.resoudre(false, supposer);
        QCOMPARE(r.resultat, qint16(-1));
        QCOMPARE(r.suppositions, 0);
        QCOMPARE(p.dialogues.messages(), QStringList{u"Insoluble (état initial incorrect)"_s});
        QVERIFY(!p.jeu.VmResolu);
    }

    // A board shorter than its symbols need: each step that cannot read it
    // reports it, the copy of the suppositions' base included, with or
    // without suppositions.
    void grilleTropCourte_data()
    {
        QTest::addColumn<bool>("supposer");
        QTest::newRow("&Résoudre") << false;
        QTest::newRow("Résoudre && &supposer") << true;
    }
    void grilleTropCourte()
    {
        QFETCH(bool, supposer);
        DialoguesEnregistres dialogues;
        EtatJeu jeu(dialogues);
        construireGrille(jeu, u"1234"_s);
        jeu.VmGrille.resize(10);
        jeu.VgMode = Mode::Jeu;
        JeuAuto(jeu, true, supposer, {});
        const QString horsSelection = u" : 9 - L'indice n'appartient pas à la sélection"_s;
        QCOMPARE(dialogues.messages().mid(0, 2),
                 (QStringList{u"FRMSudoku.JeuSolve"_s + horsSelection, u"FRMSudoku.GrilleCopy"_s + horsSelection}));
    }

    // A board that lacks a cell: the evaluations report it, and the solve
    // writes nowhere else and ends, whatever it is asked.
    void grilleSansUneCase_data() { grilleTropCourte_data(); }
    void grilleSansUneCase()
    {
        QFETCH(bool, supposer);
        DialoguesEnregistres dialogues;
        EtatJeu jeu(dialogues);
        construireGrille(jeu, u"1234"_s);
        jeu.VmGrille[7].reset();
        jeu.VgMode = Mode::Jeu;
        JeuAuto(jeu, true, supposer, {});
        QVERIFY(!dialogues.messages().isEmpty());
        QVERIFY(dialogues.messages().first().startsWith(u"FRMSudoku.Evaluation : "_s));
        for (int i = 1; i <= 16; ++i)
            QVERIFY(i == 7 ? !jeu.VmGrille[i] : jeu.VmGrille[i]->ValeurSaisie().isEmpty());
    }

    // The player's entries fill the 4×4 board but cell 16 holds a wrong 2 that
    // has a single candidate left: no cell is left to suppose on, and the
    // solve must stop instead of rebuilding the same board for ever.
    void sansCaseASupposer()
    {
        DialoguesEnregistres dialogues;
        EtatJeu jeu(dialogues);
        construireGrille(jeu, u"1234"_s);
        const QString entrees = u"1234341221434322"_s;
        for (int i = 1; i <= 16; ++i)
            jeu.VmGrille[i]->Load(QString(entrees.at(i - 1)), i == 16 ? EtatCase::Fausse : EtatCase::NonProuvee);
        outils::demarrer(jeu);
        dialogues.vider();
        const ResultatJeuAuto r = JeuAuto(jeu, false, true, {});
        QVERIFY(r.resultat > 0);
        QCOMPARE(dialogues.messages(), QStringList{u"Non résolu"_s});
        QVERIFY(!jeu.VmResolu);
        QCOMPARE(jeu.VmGrille[16]->Etat, EtatCase::Fausse);
    }

    // Grids on which the solve could end wrong or never: the first would
    // come out "solved" with two equal symbols in a row; on the second the
    // suppositions lead to a board that repeats a value while a wrong entry
    // keeps it from counting as filled, and no cell is left to suppose on; on
    // the third, no cell after the last supposition's is left open, but cells
    // before it are.
    // A solve that goes on from the evaluation of the start of play ends as
    // the one that runs it again, in every field of every cell; player's
    // entries (right, wrong, unproven) make that evaluation change states.
    void solveApresEvaluation_data()
    {
        QTest::addColumn<QString>("grille");
        QTest::addColumn<QString>("saisies");   // '.' none, else a value entered in play
        QTest::addColumn<bool>("supposer");
        const QString aucune(81, u'.');
        QTest::newRow("difficile, supposer") << difficile << aucune << true;
        QTest::newRow("difficile, déduction seule") << difficile << aucune << false;
        QTest::newRow("pièges") << pieges << aucune << true;
        QTest::newRow("contradiction") << u"12345678.........9"_s + QString(63, u'.') << aucune << true;
        QString saisies = aucune;
        saisies[1] = u'1';   // the solution's 1
        saisies[2] = u'5';   // wrong
        saisies[10] = u'9';
        QTest::newRow("avec saisies") << difficile << saisies << true;
    }
    void solveApresEvaluation()
    {
        QFETCH(QString, grille);
        QFETCH(QString, saisies);
        QFETCH(bool, supposer);
        Partie a(grille), b(grille);
        for (Partie *p : {&a, &b}) {
            for (int i = 1; i <= 81; ++i)
                if (saisies.at(i - 1) != u'.')
                    p->jeu.VmGrille[i]->setValeur(QString(saisies.at(i - 1)));
            p->dialogues.vider();
        }
        const ResultatJeuAuto ra = a.resoudre(true, supposer);
        MemoirePasse1 memoire;
        b.jeu.VgMode = Mode::Jeu;
        const qint16 resultat = Evaluation(b.jeu, b.jeu.VmGrille, 2, false, &memoire);
        const ResultatJeuAuto rb = JeuAutoEvaluee(b.jeu, supposer, memoire, resultat);
        QCOMPARE(rb.resultat, ra.resultat);
        QCOMPARE(rb.suppositions, ra.suppositions);
        QCOMPARE(rb.erreurs, ra.erreurs);
        QCOMPARE(rb.message, ra.message);
        QCOMPARE(b.dialogues.messages(), a.dialogues.messages());
        QCOMPARE(b.jeu.VmResolu, a.jeu.VmResolu);
        for (int k = 1; k <= 81; ++k) {
            const ClsPos &x = *a.jeu.VmGrille[k], &y = *b.jeu.VmGrille[k];
            QCOMPARE(y.ValeurSaisie(), x.ValeurSaisie());
            QCOMPARE(y.Etat, x.Etat);
            QCOMPARE(y.PossibleTexte(), x.PossibleTexte());
            QCOMPARE(y.SolutionSure, x.SolutionSure);
            QCOMPARE(y.SolutionPoss, x.SolutionPoss);
            QCOMPARE(y.Explications, x.Explications);
        }
    }

    // An evaluation stops as soon as some empty cell can be filled: a
    // symbol found by the unit checks of the first pass ends it there, with
    // no second pass for the unproven entry (which would set possible
    // symbols and empty the texts), whether the symbol is a hidden single of
    // the checks or a naked single of the continuation pass after their
    // removals.
    void arretApresLesSeries()
    {
        // 17 givens, whose first evaluation finds hidden singles only.
        const QString grille = u".................1.....2.34.....5.....1...6....7..38......6.7...4..1....35.4....."_s;
        const QString solution = u"935841267274936581618752934823675419591284673467193852182369745749518326356427198"_s;
        Partie p(grille);
        p.jeu.VmGrille[1]->setValeur(QString(solution.at(0)));
        QCOMPARE(p.jeu.VmGrille[1]->Etat, EtatCase::NonProuvee);
        p.jeu.VgMode = Mode::Jeu;
        QVERIFY(Evaluation(p.jeu, p.jeu.VmGrille, 2, false) > 0);
        int sures = 0, expliquees = 0;
        for (int i = 1; i <= 81; ++i) {
            const ClsPos &c = *p.jeu.VmGrille[i];
            QVERIFY2(c.SolutionPoss.isNull(), qPrintable(QString::number(i)));
            sures += c.ValeurSaisie().isEmpty() && !c.SolutionSure.isNull();
            expliquees += c.Explications.contains(u"Seule solution possible"_s);
        }
        QVERIFY(sures > 0);
        // What the checks found is still told: a second pass would have
        // emptied every text.
        QVERIFY(expliquees > 0);
    }

    // JeuSolve keeps its view of what the cells show up to date through the
    // values it writes: it ends exactly as the same cycle does with every
    // evaluation reading the board anew.  Unproven entries have the second
    // pass see the board with them; entries it replaces change states.
    void solveCommeUneEvaluationNeuve_data()
    {
        QTest::addColumn<QString>("grille");
        QTest::addColumn<QString>("saisies");   // '.' none, else a value entered in play
        const QString aucune(81, u'.');
        QTest::newRow("résolue par déduction") << u".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7..."_s << aucune;
        QTest::newRow("difficile") << difficile << aucune;
        QTest::newRow("pièges") << pieges << aucune;
        QString saisies = aucune;
        saisies[1] = u'1';   // the solution's 1
        saisies[2] = u'5';   // wrong
        saisies[10] = u'9';
        QTest::newRow("avec saisies") << difficile << saisies;
        QString fausse = aucune;
        fausse[58] = u'2';   // a 2 beside the row's own, where deduction writes a 9
        QTest::newRow("une entrée fausse") << difficile << fausse;
        // Two symbols of the solution entered: deduction goes on from them
        // in the second pass only, whose possible symbols it writes.
        QString deux = aucune;
        deux[1] = u'6';
        deux[3] = u'9';
        QTest::newRow("suppositions justes") << difficile << deux;
    }
    void solveCommeUneEvaluationNeuve()
    {
        QFETCH(QString, grille);
        QFETCH(QString, saisies);
        Partie p(grille), q(grille);
        for (Partie *r : {&p, &q}) {
            for (int i = 1; i <= 81; ++i)
                if (saisies.at(i - 1) != u'.')
                    r->jeu.VmGrille[i]->setValeur(QString(saisies.at(i - 1)));
        }
        MemoirePasse1 memoire;
        const qint16 resultat = JeuSolve(p.jeu, p.jeu.VmGrille, &memoire);
        QVERIFY(p.grille() != QString(grille).remove(u' '));
        // The same cycle, every evaluation reading the board anew.
        Grille &neuve = q.jeu.VmGrille;
        qint16 attendu = 0;
        for (bool ecrit = true; ecrit;) {
            attendu = Evaluation(q.jeu, neuve, 2, false);
            ecrit = false;
            for (int k = 1; k <= 81 && attendu != -1; ++k) {
                ClsPos &c = *neuve[k];
                if (!c.SolutionSure.isNull() && c.ValeurSaisie().compare(QString(c.SolutionSure), Qt::CaseInsensitive)) {
                    c.setValeur(QString(c.SolutionSure));
                    ecrit = true;
                } else if (c.ValeurSaisie().isEmpty() && !c.SolutionPoss.isNull()) {
                    c.setValeur(QString(c.SolutionPoss));
                    ecrit = true;
                }
            }
        }
        QCOMPARE(resultat, attendu);
        for (int k = 1; k <= 81; ++k) {
            const ClsPos &x = *p.jeu.VmGrille[k], &y = *neuve[k];
            QCOMPARE(y.ValeurSaisie(), x.ValeurSaisie());
            QCOMPARE(y.Etat, x.Etat);
            QCOMPARE(y.PossibleTexte(), x.PossibleTexte());
            QCOMPARE(y.SolutionSure, x.SolutionSure);
            QCOMPARE(y.SolutionPoss, x.SolutionPoss);
            QCOMPARE(y.Explications, x.Explications);
        }
    }

    void solutionValideAvecSuppositions_data()
    {
        QTest::addColumn<QString>("grille");
        QTest::newRow("deux 2 en ligne 3") << pieges;
        QTest::newRow("bloquée sur une valeur répétée")
            << u"......... ........1 ..2.34... .....2.3. .5....... 61......4 ...15..6. ..7....2. .8.4....."_s.remove(u' ');
        QTest::newRow("cases ouvertes avant la dernière supposition")
            << u"........1 .....2.3. ...45.6.. ..1.....2 .4.6..7.. 87...4... ..9..3... 5..7..89. 78.5....."_s.remove(u' ');
    }
    void solutionValideAvecSuppositions()
    {
        QFETCH(QString, grille);
        Partie p(grille);
        const ResultatJeuAuto r = p.resoudre(false, true);
        QCOMPARE(r.resultat, qint16(0));
        QCOMPARE(outils::pasUneSolution(u"123456789"_s, grille, p.grille()), QString());
    }
};

QTEST_GUILESS_MAIN(TestSolveur)
#include "tst_solveur.moc"
