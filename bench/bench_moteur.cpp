// The evaluation pass that follows a keystroke (two passes, as in play) on
// boards of 9x9, 16x16 and 25x25 taken at three stages of a game:
//   donnees  the givens only;
//   moitie   the givens and half of the other cells, proven, from the solution;
//   entrees  the givens, a quarter proven, a quarter unproven (one in five of
//            them wrong) and a few wrong entries.
// Each iteration evaluates the next board of a set of puzzles.  The states
// are settled by a first evaluation, so every iteration does the same work.
// The next step of the hints (indice_*) is measured on the same boards.
//
//   build/bench/bench_moteur --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// The puzzles are read from the CMake cache setting SUDOKU_DONNEES (default
// ../shared/data), as the tests read them.
#include "model/Plateau.h"
#include "common/DialoguesEnregistres.h"
#include "engine/AtelierMoteur.h"
#include "engine/Evaluation.h"
#include "engine/Indice.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <memory>
#include <vector>

namespace {

const QString alphabet = QStringLiteral("123456789ABCDEFGHIJKLMNOP");

QStringList lignes(const QString &fichier, int nombre)
{
    QFile f(QStringLiteral(SUDOKU_DONNEES "/") + fichier);
    QStringList l;
    if (!f.open(QIODevice::ReadOnly))
        return l;
    while (!f.atEnd() && l.size() < nombre) {
        const QString ligne = QString::fromLatin1(f.readLine()).trimmed();
        if (!ligne.isEmpty())
            l << ligne;
    }
    return l;
}

enum class Etape { Donnees, Moitie, Entrees };

struct Partie
{
    DialoguesEnregistres dialogues;
    EtatJeu jeu{dialogues};
};

std::vector<std::unique_ptr<Partie>> preparer(const QString &base, int nombre, Etape etape)
{
    const QStringList grilles = lignes(base + QStringLiteral(".txt"), nombre);
    const QStringList solutions = lignes(base + QStringLiteral(".sol.txt"), nombre);
    QRandomGenerator hasard(17);
    std::vector<std::unique_ptr<Partie>> parties;
    for (qsizetype k = 0; k < grilles.size() && k < solutions.size(); ++k) {
        const QString &g = grilles.at(k);
        const QString &sol = solutions.at(k);
        const int nb = static_cast<int>(g.size());
        int n = 1;
        while (n * n < nb)
            ++n;
        auto p = std::make_unique<Partie>();
        construireGrille(p->jeu, alphabet.left(n));
        for (int i = 1; i <= nb; ++i) {
            ClsPos &c = *p->jeu.VmGrille[static_cast<std::size_t>(i)];
            const QChar v = g.at(i - 1);
            if (v != u'.') {
                c.Load(QString(v), EtatCase::Donnee);
                continue;
            }
            const QString juste(sol.at(i - 1));
            const int tirage = static_cast<int>(hasard.bounded(100));
            if (etape == Etape::Moitie && tirage < 50)
                c.Load(juste, EtatCase::VideOuProuvee);
            else if (etape == Etape::Entrees) {
                if (tirage < 25)
                    c.Load(juste, EtatCase::VideOuProuvee);
                else if (tirage < 45)
                    c.Load(juste, EtatCase::NonProuvee);
                else if (tirage < 50)
                    c.Load(QString(alphabet.at(static_cast<int>(hasard.bounded(n)))), EtatCase::NonProuvee);
                else if (tirage < 53)
                    c.Load(QString(alphabet.at(static_cast<int>(hasard.bounded(n)))), EtatCase::Fausse);
            }
        }
        p->jeu.VgMode = Mode::Jeu;
        Evaluation(p->jeu, p->jeu.VmGrille, 2, false);
        parties.push_back(std::move(p));
    }
    return parties;
}

void evaluer(benchmark::State &state, const char *base, int nombre, Etape etape)
{
    auto parties = preparer(QString::fromLatin1(base), nombre, etape);
    if (parties.empty()) {
        state.SkipWithError("données introuvables (" SUDOKU_DONNEES ") : option CMake SUDOKU_DONNEES");
        return;
    }
    // One workspace for every evaluation, as a game has.
    AtelierMoteur atelier;
    std::size_t k = 0;
    for (auto _ : state) {
        Partie &p = *parties[k];
        benchmark::DoNotOptimize(Evaluation(p.jeu, p.jeu.VmGrille, 2, false, atelier));
        k = (k + 1) % parties.size();
    }
}

// The next step of the hints, which the hint panel asks for at every press.
void indice(benchmark::State &state, const char *base, int nombre, Etape etape)
{
    auto parties = preparer(QString::fromLatin1(base), nombre, etape);
    if (parties.empty()) {
        state.SkipWithError("données introuvables (" SUDOKU_DONNEES ") : option CMake SUDOKU_DONNEES");
        return;
    }
    std::size_t k = 0;
    for (auto _ : state) {
        Partie &p = *parties[k];
        benchmark::DoNotOptimize(prochaineEtape(p.jeu, p.jeu.VmGrille));
        k = (k + 1) % parties.size();
    }
}

} // namespace

BENCHMARK_CAPTURE(evaluer, 9x9_donnees, "9x9/magictour_top1465", 50, Etape::Donnees)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(evaluer, 9x9_moitie, "9x9/magictour_top1465", 50, Etape::Moitie)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(evaluer, 9x9_entrees, "9x9/magictour_top1465", 50, Etape::Entrees)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(evaluer, 9x9_royle17_donnees, "9x9/royle17_sample5000", 50, Etape::Donnees)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(evaluer, 16x16_donnees, "16x16/solo_intermediate", 20, Etape::Donnees)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(evaluer, 16x16_moitie, "16x16/solo_intermediate", 20, Etape::Moitie)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(evaluer, 16x16_entrees, "16x16/solo_intermediate", 20, Etape::Entrees)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(evaluer, 25x25_donnees, "25x25/solo_basic", 10, Etape::Donnees)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(evaluer, 25x25_moitie, "25x25/solo_basic", 10, Etape::Moitie)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(evaluer, 25x25_entrees, "25x25/solo_basic", 10, Etape::Entrees)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(indice, 9x9_donnees, "9x9/magictour_top1465", 50, Etape::Donnees)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(indice, 9x9_moitie, "9x9/magictour_top1465", 50, Etape::Moitie)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(indice, 16x16_donnees, "16x16/solo_intermediate", 20, Etape::Donnees)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(indice, 25x25_donnees, "25x25/solo_basic", 10, Etape::Donnees)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
