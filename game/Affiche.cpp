/*
 * Repaints the whole board, working out each box from the grid, the notes, the entries found
 * wrong, the assistant's options and the hint. Affiche first prepares tables by Index, then fills
 * TxtCase in one pass where later layers overwrite the colours of earlier ones, and finally has
 * the host redraw. dessinIndice reduces the current hint step to one mark per cell. VgMode is
 * changed during the pass and put back afterwards.
 */
#include "game/Jeu.h"
#include "common/AvecTirets.h"
#include "common/Erreur.h"
#include "engine/Techniques.h"

using namespace Qt::Literals::StringLiterals;

namespace {
// Up to 16 symbols the notes are drawn on their √N × √N places; from 25 on
// the places would be too small to read in a cell box.
constexpr int notesDessineesJusqua = 16;

// What a hint draws on a cell, the strongest last.
enum class DessinIndice : char { Aucun, Unite, Retrait, Preuve, Case };

bool dansUnite(const ClsPos &c, const UniteIndice &u)
{
    switch (u.code) {
    case Unite::Colonne: return c.Colonne == u.numero;
    case Unite::Ligne: return c.Ligne == u.numero;
    case Unite::Carre: return c.Carre == u.numero;
    default: return false;
    }
}

// The drawing of the step in hand, by Index, as far as it has been told.
std::vector<DessinIndice> dessinIndice(const Grille &grille, const ModeleIndice &m)
{
    std::vector<DessinIndice> d(grille.size(), DessinIndice::Aucun);
    auto marquer = [&](qint16 i, DessinIndice quoi) {
        // A mark replaces only a weaker one, in the order of the enum, so a cell that both loses
        // candidates and proves the step shows as proof. Index 0 or one past the grid is ignored.
        if (i > 0 && static_cast<std::size_t>(i) < d.size() && d[static_cast<std::size_t>(i)] < quoi)
            d[static_cast<std::size_t>(i)] = quoi;
    };
    const Indice &e = m.etape;
    // Without a step found, the cell to try and the contradiction are marked at every level, since
    // this comes before the level test.
    if (!e.trouve) {
        marquer(e.caseAEssayer, DessinIndice::Case);
        marquer(e.contradiction, DessinIndice::Case);
        return d;
    }
    // A found step draws nothing below level 2; level 2 shows the units, the removals and the
    // proof, and level 3 adds the cell it fills.
    if (m.niveau < 2)
        return d;
    for (std::size_t i = 1; i < grille.size(); ++i)
        for (const UniteIndice &u : e.unites)
            if (grille[i] && dansUnite(*grille[i], u))
                marquer(static_cast<qint16>(i), DessinIndice::Unite);
    for (const RetraitIndice &r : e.retraits)
        marquer(r.index, DessinIndice::Retrait);
    for (qint16 i : e.cases)
        marquer(i, DessinIndice::Preuve);
    if (m.niveau >= 3)
        marquer(e.caseFinale, DessinIndice::Case);
    return d;
}
}

void Jeu::Affiche()
{
    // Kept outside the guarded body so that the check after it can still restore the mode.
    const Mode modeAvant = VgMode;
    piege(dialogues, u"FRMSudoku.Affiche"_s, [&] {
        // While the solution is viewed, the wrong entries, notes and hint drawing are all left
        // out: they belong to the grid in play.
        const Grille grille = VgVoirSolution ? VmSolution : VmGrille;
        std::vector<char> erronee(grille.size(), 0);
        if (!VgVoirSolution)
            for (qint16 i : saisiesErronees)
                if (i > 0 && static_cast<std::size_t>(i) < erronee.size())
                    erronee[static_cast<std::size_t>(i)] = 1;
        const bool avecIndice = FRMIndice.dessine && !VgVoirSolution;
        const std::vector<DessinIndice> indice =
            avecIndice ? dessinIndice(grille, FRMIndice) : std::vector<DessinIndice>(grille.size(), DessinIndice::Aucun);
        // The candidates that the step takes away, by Index.
        std::vector<Candidats> retraits(avecIndice && FRMIndice.niveau >= 2 ? grille.size() : 0);
        // The table has size 0 when no removals are to be shown, and the size test in the loop
        // then skips them for every cell.
        if (!retraits.empty())
            for (const RetraitIndice &r : FRMIndice.etape.retraits)
                if (r.index > 0 && static_cast<std::size_t>(r.index) < retraits.size())
                    retraits[static_cast<std::size_t>(r.index)] = r.symboles;
        // Writing the boxes raises their change events: this mode tells
        // ChangeCase that the display, not the player, wrote them.
        VgMode = Mode::Affichage;
        for (std::size_t i = 1; i < grille.size(); ++i) {
            // Throwing here ends the pass midway: the boxes before this one are already written,
            // but the host is not asked to redraw.
            if (i >= TxtCase.size() || !grille[i])
                throw ErreurExecution::indiceHorsSelection();
            const ClsPos &cellule = *grille[i];
            CaseAffichage &boite = TxtCase[i];
            boite.texte = cellule.ValeurSaisie();
            // Back to neutral first, or colours, notes and tips of the previous repaint would
            // remain. lectureSeule and dansTabulation are not reset here; this pass sets them only
            // for givens.
            boite.fond = Couleur::Blanc;
            boite.couleurTexte = Couleur::Noir;
            boite.notes.clear();
            boite.colonnesNotes = 0;
            boite.marqueNotes = false;
            boite.retraits.clear();
            boite.bulle.clear();
            if (!VgVoirSolution && boite.texte.isEmpty() && i < notes.size() && !notes[i].vide()) {
                if (VmN <= notesDessineesJusqua) {
                    // One place per symbol, a space where there is no note: with 9 symbols and
                    // notes at positions 0 and 4, the first and fifth places are filled, three
                    // places to a row.
                    boite.notes = QString(VmN, u' ');
                    notes[i].pourChaque([&](int p) { boite.notes[p] = symboles.symbole(p); });
                    boite.colonnesNotes = symboles.racine();
                } else {
                    boite.marqueNotes = true;
                    boite.bulle = u"Notes : "_s + AvecTirets(symboles.texte(notes[i]));
                }
            }
            if (cellule.Etat == EtatCase::Donnee && !boite.texte.isEmpty()) {
                boite.fond = Couleur::Gris;
                // Givens stay editable while the grid is being entered.
                boite.lectureSeule = modeAvant != Mode::Saisie;
                // modeAvant and not VgMode, which is Affichage by now and would take the givens
                // out of the tab order even during entry.
                boite.dansTabulation = modeAvant == Mode::Saisie;
            }
            if (FRMHelp.visible) {
                if (boite.texte.isEmpty()) {
                    // A sure symbol rules out the cyan of a possible one, even when the green
                    // option is off.
                    if (!cellule.SolutionSure.isNull()) {
                        if (FRMHelp.ChkLightSur)
                            boite.fond = Couleur::Vert;
                    } else if (!cellule.SolutionPoss.isNull() && FRMHelp.ChkLightPoss) {
                        boite.fond = Couleur::Cyan;
                    }
                } else if (cellule.Etat == EtatCase::NonProuvee && FRMHelp.ChkForeBlue) {
                    boite.couleurTexte = Couleur::Bleu;
                } else if (cellule.Etat == EtatCase::Fausse && FRMHelp.ChkForeRed) {
                    boite.couleurTexte = Couleur::Rouge;
                }
            }
            // A negative symboleMontre shows no symbol. Grey still marks a given at this point,
            // which selects the darker shade.
            if (symboleMontre >= 0 && !boite.texte.isEmpty() && cellule.positionValeur() == symboleMontre)
                boite.fond = boite.fond == Couleur::Gris ? Couleur::SymboleMontreDonnee : Couleur::SymboleMontre;
            // Comes after the shown symbol, so an entry found wrong keeps the error background.
            if (erronee[i]) {
                boite.fond = Couleur::FondErreur;
                boite.couleurTexte = Couleur::Rouge;
            }
            // The hint is the last layer for the background but leaves the text colour alone: a
            // wrong entry that proves the step has the proof background and red text.
            switch (indice[i]) {
            case DessinIndice::Aucun:
                break;
            case DessinIndice::Unite:
                // The givens of the unit keep their grey: they are part of
                // what the player reads.
                if (boite.fond != Couleur::Gris)
                    boite.fond = Couleur::IndiceUnite;
                break;
            case DessinIndice::Retrait:
                boite.fond = Couleur::IndiceRetrait;
                break;
            case DessinIndice::Preuve:
                boite.fond = Couleur::IndicePreuve;
                break;
            case DessinIndice::Case:
                boite.fond = Couleur::IndiceCase;
                break;
            }
            if (i < retraits.size() && !retraits[i].vide()) {
                const QString liste = AvecTirets(symboles.texte(retraits[i]));
                // The tip may already list the notes of a large board, so the removed candidates
                // are added on a new line.
                boite.bulle = boite.bulle.isEmpty() ? u"Candidats écartés : "_s + liste
                                                    : boite.bulle + u"\nCandidats écartés : "_s + liste;
                if (VmN <= notesDessineesJusqua) {
                    boite.retraits = QString(VmN, u' ');
                    retraits[i].pourChaque([&](int p) { boite.retraits[p] = symboles.symbole(p); });
                    // Set again because a cell without drawn notes still has 0 columns here.
                    boite.colonnesNotes = symboles.racine();
                }
            }
        }
        // Asked for while VgMode is still Affichage, so change events raised by the redraw also
        // count as the display's own.
        hote().redessiner();
        VgMode = modeAvant;

        // The assistant's details are refreshed for the selected cell only once the mode is
        // restored; a VmCase of 0 or less selects none.
        if (FRMHelp.visible && VmCase > 0 && static_cast<std::size_t>(VmCase) < grille.size())
            Infos(*grille[static_cast<std::size_t>(VmCase)], true);
    });
    // An interrupted repaint must not leave the board deaf to the player.
    if (VgMode == Mode::Affichage)
        VgMode = modeAvant;
}
