// The engine's workspace holds storage and tables only: whatever boards it
// served before, whichever views use it at once and whichever thread it
// belongs to, the engine gives in it what it gives in a new one.
#include "model/EtatJeu.h"
#include "model/Plateau.h"
#include "common/DialoguesEnregistres.h"
#include "engine/AtelierMoteur.h"
#include "engine/Contexte.h"
#include "engine/Evaluation.h"
#include "engine/Resolution.h"

#include <QTest>
#include <atomic>
#include <functional>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Donnee
{
    QString symboles;
    QString grille;   // N² characters, '.' empty
};

// One board of each size the engine treats apart: 16 cells and 81 (whose
// neighbourhoods a table holds), 256 (without one).  The first two 9×9 need
// suppositions; the third, deduction solves cycle after cycle, most of its
// cycles following the writes of the one before (Contexte::boucleTenue).
const Donnee d4{u"1234"_s, u"..3..4....1..1.."_s};
const Donnee d9{u"123456789"_s,
                u"4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........"_s};
const Donnee d9b{u"123456789"_s,
                 u"7.8...3.....2.1...5.........4.....263...8.......1...9..9.6....4....7.5..........."_s};
const Donnee d9c{u"123456789"_s,
                 u".................1.....2.3...1..4.....5.....6..6..378..4.....2..7..5.....9..1...."_s};
const Donnee d16{u"123456789ABCDEFG"_s,
                 u"...A7.8.......6..49F..3E5D....72.....CDA..3...916.BD.1.9....F........D9.....G3A5G....2.43..C1F.7"
                 u"7..1C.5..A4...B.....1E...B7....D2....9A...E4.....9...81..2.76..33.5C6..2D.B....ADG64.....FC......"
                 u"..B....7.2.CD.8E1...3..B6D.....CD....21E3..745..6.......C.13..."_s};

// The boards by name: "4", "9", "9b", "9c", "16".
const Donnee &donnee(const QString &nom)
{
    if (nom == u"4")
        return d4;
    if (nom == u"9b")
        return d9b;
    if (nom == u"9c")
        return d9c;
    if (nom == u"16")
        return d16;
    return d9;
}

// Every field the engine sets, cell by cell.
QString etat(const Grille &grille)
{
    QString t;
    for (std::size_t i = 1; i < grille.size(); ++i) {
        const ClsPos &c = *grille[i];
        t += u'[' + c.ValeurSaisie() + u'|' + QString::number(c.Etat) + u'|' + c.PossibleTexte() + u'|'
             + c.SolutionSureTexte() + u'|' + c.SolutionPossTexte() + u'|' + c.Explications + u']';
    }
    return t + u'\n';
}

// The board of `d`, its symbol table built for it or, when given, `table`.
void charger(EtatJeu &jeu, const Donnee &d, const Symboles *table = nullptr)
{
    if (table)
        construireGrille(jeu, *table);
    else
        construireGrille(jeu, d.symboles);
    for (int i = 1; i <= d.grille.size(); ++i)
        if (d.grille.at(i - 1) != u'.')
            jeu.VmGrille[static_cast<std::size_t>(i)]->Load(QString(d.grille.at(i - 1)), 0);
}

// A game as the console program plays a line, every evaluation in
// `atelier`: the board entered (one pass), play started (two passes), then
// solved with suppositions.  What every step left, and what was shown.
QString jouer(const Donnee &d, AtelierMoteur &atelier, const Symboles *table = nullptr)
{
    DialoguesEnregistres dialogues;
    EtatJeu jeu(dialogues);
    charger(jeu, d, table);
    jeu.VgMode = Mode::Saisie;
    QString t = QString::number(Evaluation(jeu, jeu.VmGrille, 1, false, atelier)) + etat(jeu.VmGrille);
    jeu.VgMode = Mode::Jeu;
    MemoirePasse1 memoire;
    const qint16 resultat = Evaluation(jeu, jeu.VmGrille, 2, false, atelier, &memoire);
    t += QString::number(resultat) + etat(jeu.VmGrille);
    const ResultatJeuAuto bilan = JeuAutoEvaluee(jeu, true, atelier, memoire, resultat);
    t += QString::number(bilan.resultat) + u' ' + QString::number(bilan.suppositions) + u' '
         + QString::number(bilan.erreurs) + u' ' + dialogues.messages().join(u" / "_s) + u'\n';
    return t + etat(jeu.VmGrille);
}

// Deduction cycles on one view that lives from the first cycle to the last,
// as a solve holds one, each deduced symbol written and followed by the
// view; after each cycle, `entre` runs.  What every cycle left.
QString cycles(EtatJeu &jeu, AtelierMoteur &atelier, const std::function<void()> &entre)
{
    moteur::Contexte vue(jeu, jeu.VmGrille, atelier);
    QString t;
    for (;;) {
        vue.montreNeuf = true;
        const qint16 resultat = moteur::evaluer(vue, 2, false);
        t += QString::number(resultat) + etat(jeu.VmGrille);
        if (resultat == -1)
            return t;
        entre();
        bool ecrit = false;
        for (int i = 1; i <= vue.nbCases; ++i) {
            ClsPos &c = vue[i];
            QChar v;
            if (!c.SolutionSure.isNull() && c.ValeurSaisie() != QString(c.SolutionSure))
                v = c.SolutionSure;
            else if (c.ValeurSaisie().isEmpty())
                v = c.SolutionPoss;
            if (v.isNull())
                continue;
            const qint32 etatAvant = c.Etat;
            const int position = c.positionValeur();
            c.setValeur(QString(v));
            vue.suivreEcriture(i, etatAvant, position);
            ecrit = true;
        }
        if (!ecrit)
            return t;
    }
}

} // namespace

class TestAtelier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Boards of several sizes in a row, through one workspace or two used
    // in turn: each game is what it is in a workspace of its own, new.
    void jeuxSuccessifs_data()
    {
        QTest::addColumn<QString>("grilles");
        QTest::addColumn<QString>("ateliers");
        QTest::newRow("un atelier, du plus grand au plus petit") << u"16 9 4 9b 16"_s << u"AAAAA"_s;
        QTest::newRow("un atelier, du plus petit au plus grand") << u"4 9 16 4 9b"_s << u"AAAAA"_s;
        QTest::newRow("deux ateliers tour à tour") << u"9 4 16 9c 4 9 16 9c"_s << u"ABABABAB"_s;
        QTest::newRow("deux ateliers, deux tailles") << u"9 16 16 9 9b 4"_s << u"ABBAAB"_s;
    }
    void jeuxSuccessifs()
    {
        QFETCH(QString, grilles);
        QFETCH(QString, ateliers);
        const QStringList noms = grilles.split(u' ');
        AtelierMoteur a, b;
        for (qsizetype k = 0; k < noms.size(); ++k) {
            const Donnee &d = donnee(noms.at(k));
            AtelierMoteur neuf;
            const QString attendu = jouer(d, neuf);
            QVERIFY(attendu.contains(u"Résolu"_s));
            QCOMPARE(jouer(d, ateliers.at(k) == u'A' ? a : b), attendu);
        }
        // The storage went back to the workspaces, for the next games.
        QVERIFY(a.nbReserves() > 0);
        if (ateliers.contains(u'B'))
            QVERIFY(b.nbReserves() > 0);
    }

    // A view of a board lives through a solve while, between its cycles,
    // games of another size play in the same workspace: the view keeps its
    // storage and its table, and every cycle is what it is alone in a new
    // workspace.
    void vueVivanteEtAutresTailles_data()
    {
        QTest::addColumn<QString>("grille");
        QTest::addColumn<QString>("autre");
        QTest::newRow("9×9, 4×4 entre les cycles") << u"9c"_s << u"4"_s;
        QTest::newRow("9×9, 16×16 entre les cycles") << u"9c"_s << u"16"_s;
        QTest::newRow("4×4, 9×9 entre les cycles") << u"4"_s << u"9c"_s;
    }
    void vueVivanteEtAutresTailles()
    {
        QFETCH(QString, grille);
        QFETCH(QString, autre);
        DialoguesEnregistres dialoguesSeul, dialogues;
        EtatJeu seul(dialoguesSeul), jeu(dialogues);
        for (EtatJeu *j : {&seul, &jeu}) {
            charger(*j, donnee(grille));
            j->VgMode = Mode::Jeu;
        }
        AtelierMoteur neuf;
        const QString attendu = cycles(seul, neuf, [] {});
        AtelierMoteur atelier;
        int entre = 0;
        const QString obtenu = cycles(jeu, atelier, [&] {
            AtelierMoteur sien;
            QCOMPARE(jouer(donnee(autre), atelier), jouer(donnee(autre), sien));
            ++entre;
        });
        QVERIFY(entre > 1);
        QCOMPARE(obtenu, attendu);
        QCOMPARE(dialogues.messages(), dialoguesSeul.messages());
    }

    // Two threads, each with its workspace, play different boards at the
    // same time (the 9×9 boards from one symbol table, as the console
    // program builds its boards): each game is what it is on one thread
    // alone.
    void deuxFils()
    {
        const QStringList premier{u"9"_s, u"16"_s, u"9b"_s, u"4"_s, u"9"_s, u"9b"_s};
        const QStringList second{u"16"_s, u"9c"_s, u"4"_s, u"9b"_s, u"16"_s, u"4"_s, u"9c"_s};
        const Symboles table9(d9.symboles);
        const auto table = [&](const QString &nom) { return nom.startsWith(u'9') ? &table9 : nullptr; };
        QStringList attendus;
        for (const QStringList *liste : {&premier, &second}) {
            AtelierMoteur atelier;
            QString t;
            for (const QString &nom : *liste)
                t += jouer(donnee(nom), atelier, table(nom));
            attendus.append(t);
        }
        QString obtenus[2];
        std::atomic<int> prets{0};
        const auto fil = [&](int k, const QStringList &liste) {
            AtelierMoteur atelier;
            ++prets;
            while (prets.load() < 2) {
            }
            for (const QString &nom : liste)
                obtenus[k] += jouer(donnee(nom), atelier, table(nom));
        };
        std::thread a(fil, 0, std::cref(premier));
        std::thread b(fil, 1, std::cref(second));
        a.join();
        b.join();
        QCOMPARE(obtenus[0], attendus.at(0));
        QCOMPARE(obtenus[1], attendus.at(1));
    }
};

QTEST_GUILESS_MAIN(TestAtelier)
#include "tst_atelier.moc"
