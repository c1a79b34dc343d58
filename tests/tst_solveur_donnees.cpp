// Solves, with suppositions, lines spread over each shared puzzle set and
// checks every final board: a solution of its givens, equal to the published
// one where the set has one.  bench/verifier-donnees checks every line.
#include "common/DialoguesEnregistres.h"
#include "engine/Resolution.h"
#include "engine/Suppositions.h"
#include "tst_solveur_outils.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList lignesDe(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lignes = QString::fromLatin1(f.readAll()).split(u'\n');
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

// Why the final board's cells differ from what a new evaluation of its values
// and states gives, or an empty text.  The evaluation runs in a thread of its
// own, whose scratch storage no earlier evaluation has touched: whatever the
// engine keeps from one evaluation to the next must not change what it finds.
QString autreQuUneEvaluationNeuve(EtatJeu &jeu)
{
    QString ecart;
    std::thread([&] {
        Grille neuve(jeu.VmGrille.size());
        GrilleCopy(jeu, jeu.VmGrille, neuve);
        const qint32 mode = jeu.VgMode;
        jeu.VgMode = Mode::Jeu;
        Evaluation(jeu, neuve, 2, false);
        jeu.VgMode = mode;
        for (std::size_t k = 1; k < neuve.size() && ecart.isEmpty(); ++k) {
            const ClsPos &a = *jeu.VmGrille[k], &b = *neuve[k];
            if (a.ValeurSaisie() != b.ValeurSaisie() || a.Etat != b.Etat || a.PossibleTexte() != b.PossibleTexte()
                || a.SolutionSure != b.SolutionSure || a.SolutionPoss != b.SolutionPoss
                || a.Explications != b.Explications)
                ecart = u"case %1 : « %2 » au lieu de « %3 »"_s.arg(k).arg(a.Explications, b.Explications);
        }
    }).join();
    return ecart;
}

} // namespace

class TestSolveurDonnees : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void echantillon_data()
    {
        if (!QFileInfo::exists(QStringLiteral(SUDOKU_DONNEES)))
            QSKIP("Jeux de grilles partagés introuvables (" SUDOKU_DONNEES ") : option CMake SUDOKU_DONNEES");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("symboles");
        QTest::addColumn<int>("nombre");
        const QString chiffres = u"123456789"_s;
        QTest::newRow("4x4 solo_trivial") << u"4x4/solo_trivial"_s << u"1234"_s << 36;
        QTest::newRow("9x9 royle17") << u"9x9/royle17_sample5000"_s << chiffres << 36;
        QTest::newRow("9x9 magictour") << u"9x9/magictour_top1465"_s << chiffres << 36;
        QTest::newRow("9x9 forum_hardest_1106") << u"9x9/forum_hardest_1106"_s << chiffres << 36;
        QTest::newRow("9x9 forum_hardest_1905") << u"9x9/forum_hardest_1905_11plus_sample2000"_s << chiffres << 36;
        QTest::newRow("9x9 serg (plusieurs solutions)") << u"9x9/serg_benchmark_sample2000"_s << chiffres << 36;
        QTest::newRow("9x9 sudoku_exchange") << u"9x9/sudoku_exchange_diabolical_sample2000"_s << chiffres << 36;
        QTest::newRow("16x16 solo_basic") << u"16x16/solo_basic"_s << u"123456789ABCDEFG"_s << 24;
        QTest::newRow("16x16 solo_intermediate") << u"16x16/solo_intermediate"_s << u"123456789ABCDEFG"_s << 24;
        QTest::newRow("25x25 solo_basic") << u"25x25/solo_basic"_s << u"123456789ABCDEFGHIJKLMNOP"_s << 12;
    }
    void echantillon()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, symboles);
        QFETCH(int, nombre);
        const QString base = QStringLiteral(SUDOKU_DONNEES) + u'/' + fichier;
        const QStringList grilles = lignesDe(base + u".txt"_s);
        const QStringList solutions = lignesDe(base + u".sol.txt"_s);
        QVERIFY2(grilles.size() >= nombre, qPrintable(base));
        const qsizetype pas = grilles.size() / nombre;
        for (qsizetype k = 0; k < nombre; ++k) {
            const qsizetype ligne = k * pas;
            const QString &grille = grilles.at(ligne);
            DialoguesEnregistres dialogues;
            EtatJeu jeu(dialogues);
            outils::charger(jeu, symboles, grille);
            outils::demarrer(jeu);
            const ResultatJeuAuto r = JeuAuto(jeu, false, true, {});
            const QString final = outils::texte(jeu.VmGrille);
            const QString ou = u"ligne %1 : %2"_s.arg(ligne + 1).arg(r.message);
            QVERIFY2(r.resultat == 0, qPrintable(ou));
            QVERIFY2(outils::pasUneSolution(symboles, grille, final).isEmpty(),
                     qPrintable(ou + u" — "_s + outils::pasUneSolution(symboles, grille, final)));
            if (!solutions.isEmpty())
                QVERIFY2(final == solutions.at(ligne), qPrintable(ou));
            const QString ecart = autreQuUneEvaluationNeuve(jeu);
            QVERIFY2(ecart.isEmpty(), qPrintable(ou + u" — "_s + ecart));
        }
    }
};

QTEST_GUILESS_MAIN(TestSolveurDonnees)
#include "tst_solveur_donnees.moc"
