/*
 * Fills a board by repeated evaluation and, when allowed, by suppositions. JeuSolve writes what
 * each evaluation yields until nothing changes; JeuAuto calls it in a loop, passing each result to
 * GuessResult and then Guess, which share one stack of suppositions. A result of 0 means solved,
 * -1 a contradiction, and a positive value a board still open. The outcome goes either to the
 * visible grid with a message, or to VmSolution alone when VgVoirSolution is set.
 */
#include "engine/JeuAuto.h"
#include "common/Dialogues.h"
#include "common/Erreur.h"
#include "engine/Evaluation.h"
#include "engine/Suppositions.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The stored value equals the symbol, ignoring letter case.
bool memeSymbole(const QString &valeur, QChar symbole)
{
    // An empty value never matches, so a proven symbol gets written into an empty cell.
    if (valeur.size() != 1)
        return false;
    const QChar v = valeur.at(0);
    return v == symbole || v.toCaseFolded() == symbole.toCaseFolded();
}

} // namespace

qint16 JeuSolve(EtatJeu &jeu, Grille &grille)
{
    qint16 resultat = 0;
    piege(jeu.dialogues, u"FRMSudoku.JeuSolve"_s, [&] {
        const qsizetype nn = qsizetype{jeu.VmN} * jeu.VmN;
        // Cells are numbered from 1, so a board with VmN = 9 needs at least 82 elements for its 81
        // cells.
        if (qsizetype(grille.size()) <= nn)
            throw ErreurExecution::indiceHorsSelection();
        // The pass that ends the loop wrote nothing, so the result describes the board as it is
        // returned. On -1, the writes of earlier passes stay in the grid.
        for (;;) {
            resultat = Evaluation(jeu, grille, 2, false);
            if (resultat == -1)
                return;
            bool ecrit = false;
            for (qsizetype i = 1; i <= nn; ++i) {
                ClsPos &c = *grille[static_cast<std::size_t>(i)];
                if (!c.SolutionSure.isNull() && !memeSymbole(c.ValeurSaisie(), c.SolutionSure)) {
                    // Also replaces a wrong or an unproven entry.
                    c.setValeur(QString(c.SolutionSure));
                    ecrit = true;
                } else if (c.ValeurSaisie().isEmpty() && !c.SolutionPoss.isNull()) {
                    // A symbol that is only possible fills an empty cell but never replaces an
                    // entry.
                    c.setValeur(QString(c.SolutionPoss));
                    ecrit = true;
                }
            }
            if (!ecrit)
                return;
        }
    });
    return resultat;
}

ResultatJeuAuto JeuAuto(EtatJeu &jeu, bool VpReset, bool VpGuess, const std::function<void()> &affiche)
{
    ResultatJeuAuto bilan;
    piege(jeu.dialogues, u"FRMSudoku.JeuAuto"_s, [&] {
        if (VpReset)
            jeu.VmResolu = false;
        // The stored solution is reused without a new solve, so the returned summary keeps its
        // initial values.
        if (jeu.VmResolu) {
            if (!jeu.VgVoirSolution)
                jeu.VmGrille = jeu.VmSolution;
            if (affiche)
                affiche();
            return;
        }

        Grille base;
        PileSuppositions pile = nouvellePile();
        Grille travail;
        if (jeu.VgVoirSolution) {
            jeu.VmSolution = Grille(jeu.VmGrille.size());
            GrilleCopy(jeu, jeu.VmGrille, jeu.VmSolution);
            travail = jeu.VmSolution;
        } else {
            travail = jeu.VmGrille;
        }

        qint16 resultat = 0;
        // Guess found no cell to suppose on: the stack did not change, so if
        // the next cycle leaves the board unsolved and free of contradiction,
        // every later attempt would rebuild that same board for ever.
        bool sansSupposition = false;
        do {
            resultat = JeuSolve(jeu, travail);
            // Taken once, after the first solve and before any Guess, so the base holds the
            // deductions that depend on no supposition.
            if (base.empty()) {
                base = Grille(travail.size());
                GrilleCopy(jeu, travail, base);
            }
            if (GuessResult(jeu, travail, resultat, pile))
                break;
            if (VpGuess) {
                // Stops only on an open board; after a contradiction, Guess is still called.
                if (sansSupposition && resultat > 0)
                    break;
                sansSupposition = !Guess(jeu, travail, base, pile);
            }
        } while (VpGuess && resultat != 0);

        bilan.calcule = true;
        bilan.resultat = resultat;
        bilan.suppositions = nombreSuppositions(pile);
        bilan.erreurs = nombreErreurs(pile);

        if (jeu.VgVoirSolution) {
            // No message is built here: the caller learns of a failure from the summary alone.
            if (resultat == 0) {
                jeu.VmResolu = true;
                jeu.VmSolution = travail;
            }
            jeu.VgMode = Mode::Jeu;
            if (affiche)
                affiche();
            return;
        }

        jeu.VmGrille = travail;
        if (resultat == 0) {
            jeu.VmResolu = true;
            // With 3 suppositions and 1 error the text reads "Résolu avec 3 supposition(s), dont 1
            // erreur(s)".
            if (bilan.suppositions == 0)
                bilan.message = u"Résolu sans supposition"_s;
            else
                bilan.message = u"Résolu avec "_s + QString::number(bilan.suppositions) + u" supposition(s), dont "_s
                                + QString::number(bilan.erreurs) + u" erreur(s)"_s;
            jeu.dialogues.message(bilan.message);
            jeu.VmSolution = travail;
        } else if (resultat == -1) {
            bilan.message = u"Insoluble (état initial incorrect)"_s;
            jeu.dialogues.message(bilan.message);
        } else {
            bilan.message = u"Non résolu"_s;
            jeu.dialogues.message(bilan.message);
        }
        if (affiche)
            affiche();
    });
    return bilan;
}
