#include "engine/Suppositions.h"
#include "common/Dialogues.h"
#include "common/Erreur.h"
#include "engine/Resolution.h"
#include "engine/Techniques.h"

using namespace Qt::Literals::StringLiterals;

namespace {

ClsPos &caseDe(Grille &grille, qsizetype i)
{
    if (i < 0 || i >= static_cast<qsizetype>(grille.size()) || !grille[static_cast<std::size_t>(i)])
        throw ErreurExecution::indiceHorsSelection();
    return *grille[static_cast<std::size_t>(i)];
}

// The length of the cell's candidate text, without building it.
qsizetype longueurCandidats(const ClsPos &c)
{
    if (c.PossibleDeLaValeur && !c.Possible.vide())
        return c.ValeurSaisie().size();
    return c.Possible.compte();
}

// Appends a level for the first cell from `depuis` on that has two
// candidates or more and is not already supposed on, and writes its first
// candidate into it.
bool supposer(Grille &grille, PileSuppositions &pile, qsizetype depuis)
{
    const qsizetype dernier = qsizetype(grille.size()) - 1;
    for (qsizetype i = depuis; i <= dernier; ++i) {
        ClsPos &c = caseDe(grille, i);
        if (longueurCandidats(c) <= 1)
            continue;
        if (std::any_of(pile.cbegin() + 1, pile.cend(), [i](const Supposition &s) { return s.Case == i; }))
            continue;
        Supposition niveau;
        niveau.Case = static_cast<qint32>(i);
        niveau.Candidats = c.PossibleTexte();
        niveau.Essai = QString(niveau.Candidats.at(0));
        pile.append(niveau);
        c.setValeur(niveau.Essai);
        return true;
    }
    return false;
}

} // namespace

bool supposerDepuisLeDebut(EtatJeu &jeu, Grille &grille, PileSuppositions &pile)
{
    bool suppose = false;
    piege(jeu.dialogues, u"FRMSudoku.Guess"_s, [&] { suppose = supposer(grille, pile, 1); });
    return suppose;
}

qint64 nombreSuppositions(const PileSuppositions &pile)
{
    qint64 n = 0;
    for (const Supposition &s : pile)
        n += s.Essai.size() + s.Erreurs.size();
    return n;
}

qint64 nombreErreurs(const PileSuppositions &pile)
{
    qint64 n = 0;
    for (const Supposition &s : pile)
        n += s.Erreurs.size();
    return n;
}

void GrilleCopy(EtatJeu &jeu, const Grille &source, Grille &destination)
{
    piege(jeu.dialogues, u"FRMSudoku.GrilleCopy"_s, [&] {
        const int n = jeu.VmN;
        const int racine = jeu.symboles.racine();
        const qsizetype nn = qsizetype{n} * n;
        if (qsizetype(source.size()) <= nn || qsizetype(destination.size()) <= nn)
            throw ErreurExecution::indiceHorsSelection();
        const Geometrie *geo = jeu.symboles.geometrie();
        if (geo && geo->n() != n)
            geo = nullptr;
        for (qsizetype i = 1; i <= nn; ++i) {
            const std::shared_ptr<ClsPos> &s = source[static_cast<std::size_t>(i)];
            if (!s)
                throw ErreurExecution::indiceHorsSelection();
            std::shared_ptr<ClsPos> &d = destination[static_cast<std::size_t>(i)];
            // Overwriting a cell that only this board holds gives the same
            // board as a new cell would, without the allocation.
            if (d && d.use_count() == 1 && d != s)
                *d = *s;
            else
                d = std::make_shared<ClsPos>(*s);
            if (d->jeu() != &jeu)
                d->setJeu(&jeu);
            d->Index = static_cast<qint16>(i);
            if (geo) {
                // The board's own numbering, without the divisions.
                d->Colonne = geo->numero(static_cast<int>(i), Unite::Colonne);
                d->Ligne = geo->numero(static_cast<int>(i), Unite::Ligne);
                d->Carre = geo->numero(static_cast<int>(i), Unite::Carre);
            } else {
                const Numerotation num = numeroter(static_cast<int>(i), n, racine);
                d->Colonne = num.colonne;
                d->Ligne = num.ligne;
                d->Carre = num.carre;
            }
        }
    });
}

bool Guess(EtatJeu &jeu, Grille &grille, const Grille &base, PileSuppositions &pile)
{
    bool rejoue = false;
    AtelierMoteur atelier;
    return Guess(jeu, grille, base, pile, rejoue, atelier);
}

bool Guess(EtatJeu &jeu, Grille &grille, const Grille &base, PileSuppositions &pile, bool &rejoue,
           AtelierMoteur &atelier, MemoirePasse1 *memoire)
{
    const bool dejaResolue = rejoue;
    rejoue = false;
    bool suppose = false;
    piege(jeu.dialogues, u"FRMSudoku.Guess"_s, [&] {
        const qsizetype haut = pile.size() - 1;
        // Rebuilding the board, replaying the stack and solving again would
        // give back the board as it stands: the same cells, states and
        // deductions, since a solve depends on nothing else.
        const bool refaire = haut == 0 || !dejaResolue || pile.at(haut).Essai.isEmpty();
        if (refaire)
            GrilleCopy(jeu, base, grille);
        if (haut > 0 && refaire) {
            for (qsizetype k = 1; k <= haut; ++k) {
                const Supposition &s = pile.at(k);
                if (!s.Essai.isEmpty())
                    caseDe(grille, s.Case).setValeur(s.Essai);
            }
            Supposition &sommet = pile[haut];
            if (sommet.Essai.isEmpty()) {
                sommet.Essai = sommet.Candidats.mid(sommet.Erreurs.size(), 1);
                caseDe(grille, sommet.Case).setValeur(sommet.Essai);
                suppose = !sommet.Essai.isEmpty();
                rejoue = true;
                return;
            }
            // The top supposition neither failed nor solved: bring every
            // cell's candidates in line with all the standing suppositions
            // before choosing the next cell.
            JeuSolve(jeu, grille, atelier, memoire);
        }
        suppose = supposer(grille, pile, pile.at(haut).Case + 1);
        rejoue = suppose && haut == 0;
    });
    return suppose;
}

bool GuessResult(EtatJeu &jeu, Grille &, qint16 resultat, PileSuppositions &pile, qint64 *retours,
                 qsizetype plancher)
{
    bool arret = false;
    piege(jeu.dialogues, u"FRMSudoku.GuessResult"_s, [&] {
        if (resultat == 0) {
            arret = true;
            return;
        }
        if (resultat > 0)
            return;
        if (pile.size() - 1 <= plancher) {
            arret = true;
            return;
        }
        Supposition *sommet = &pile.last();
        sommet->Erreurs += sommet->Essai;
        for (;;) {
            sommet->Essai.clear();
            // Erreurs is always the beginning of Candidats, so the two texts
            // are equal exactly when their lengths are.
            if (sommet->Candidats.size() != sommet->Erreurs.size())
                return;
            if (retours)
                ++*retours;
            else
                jeu.dialogues.message(messageRetourArriere(1));
            pile.first().Erreurs += sommet->Erreurs;
            pile.removeLast();
            if (pile.size() - 1 == plancher) {
                arret = true;
                return;
            }
            sommet = &pile.last();
            sommet->Erreurs += sommet->Essai;
        }
    });
    return arret;
}
