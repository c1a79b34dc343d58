#include "game/Jeu.h"
#include "common/Dialogues.h"
#include "common/Erreur.h"
#include "common/Horloge.h"
#include "engine/Evaluation.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {
bool enPartie(Mode m)
{
    return m == Mode::Jeu || m == Mode::Gagne;
}
}

void Jeu::Form_KeyDown(int KeyCode, int /*Shift*/)
{
    // Erasing an empty cell erases its notes: its box has no text to lose.
    if ((KeyCode == Touche::Retour || KeyCode == Touche::Suppr) && VmCase > 0
        && static_cast<std::size_t>(VmCase) < notes.size() && static_cast<std::size_t>(VmCase) < VmGrille.size()
        && VmGrille[static_cast<std::size_t>(VmCase)]->ValeurSaisie().isEmpty()
        && !notes[static_cast<std::size_t>(VmCase)].vide()) {
        etape([&] { notes[static_cast<std::size_t>(VmCase)].vider(); });
        Affiche();
        SetMenus();
        return;
    }
    Deplacement(KeyCode);
}

void Jeu::Deplacement(int KeyCode)
{
    piege(dialogues, u"FRMSudoku.Deplacement"_s, [&] {
        if (VmCase == 0)
            return;
        const qint32 derniere = static_cast<qint32>(TxtCase.size()) - 1;
        qint32 cible = 0;
        switch (KeyCode) {
        case Touche::Gauche:
            if (VmCase > 1)
                cible = VmCase - 1;
            break;
        case Touche::Haut:
            if (VmCase - VmN >= 1)
                cible = VmCase - VmN;
            break;
        case Touche::Droite:
            if (VmCase < qint32(VmN) * VmN)
                cible = VmCase + 1;
            break;
        case Touche::Bas:
            if (VmCase + VmN <= derniere)
                cible = VmCase + VmN;
            break;
        default:
            break;
        }
        if (cible > 0)
            hote().donnerFocus(en16(cible));
    });
}

void Jeu::TxtCase_GotFocus(qint16 Index)
{
    if (Index < 1 || static_cast<std::size_t>(Index) >= TxtCase.size())
        return;
    if (VmCase > 0 && static_cast<std::size_t>(VmCase) < TxtCase.size())
        TxtCase[static_cast<std::size_t>(VmCase)].enRelief = false;
    // Moving on takes the hint's drawing away.
    const bool effacerIndice = FRMIndice.dessine && Index != VmCase;
    if (effacerIndice)
        FRMIndice.dessine = false;
    VmCase = Index;
    // The window selects the box's text, so that a typed symbol replaces it.
    TxtCase[static_cast<std::size_t>(Index)].enRelief = true;
    const int avant = symboleMontre;
    symboleMontre = symboleDeLaSelection();
    if (symboleMontre != avant || effacerIndice) {
        // The repaint marks the cells again and refreshes the assistant.
        Affiche();
        return;
    }
    if (FRMHelp.visible && static_cast<std::size_t>(VmCase) < VmGrille.size())
        Infos(*VmGrille[static_cast<std::size_t>(VmCase)], false);
}

int Jeu::symboleDeLaSelection() const
{
    const Grille &grille = VgVoirSolution ? VmSolution : VmGrille;
    if (VmCase < 1 || static_cast<std::size_t>(VmCase) >= grille.size() || !grille[static_cast<std::size_t>(VmCase)])
        return -1;
    return std::max(-1, grille[static_cast<std::size_t>(VmCase)]->positionValeur());
}

bool Jeu::MontrerSymbole(const QString &texte)
{
    const int position = symboles.position(texte);
    if (position < 0 || VgMode == Mode::SansGrille)
        return false;
    symboleMontre = position;
    Affiche();
    return true;
}

void Jeu::TxtCase_Change(qint16 Index, const QString &texte)
{
    if (Index < 1 || static_cast<std::size_t>(Index) >= TxtCase.size())
        return;
    if (resolutionEnCours()) {
        // The board belongs to the solve: the box shows its cell again.
        Affiche();
        return;
    }
    TxtCase[static_cast<std::size_t>(Index)].texte = texte;
    ChangeCase(Index);
}

void Jeu::ChangeCase(qint16 Index)
{
    piege(dialogues, u"FRMSudoku.ChangeCase"_s, [&] {
        if (VgMode == Mode::Affichage)
            return;
        if (Index < 1 || static_cast<std::size_t>(Index) >= VmGrille.size()
            || static_cast<std::size_t>(Index) >= TxtCase.size())
            throw ErreurExecution::indiceHorsSelection();
        ClsPos &cellule = *VmGrille[static_cast<std::size_t>(Index)];
        const QString texte = TxtCase[static_cast<std::size_t>(Index)].texte;
        // In notes mode a symbol typed into an empty cell is a note, and
        // over an entry it is nothing: the repaint takes it out of the box.
        // Erasing an entry still erases it.
        if (modeNotes && enPartie(VgMode) && !texte.isEmpty()) {
            const int position = symboles.position(texte);
            if (position >= 0 && cellule.ValeurSaisie().isEmpty())
                etape([&] { basculerNote(Index, position); });
            Affiche();
            SetMenus();
            return;
        }
        // The candidates that hints set aside follow from the values shown:
        // they hold while values are only added.
        if (!cellule.ValeurSaisie().isEmpty() || texte.isEmpty())
            FRMIndice.retires.clear();
        etape([&] { entrerValeur(cellule, texte); });
        // The selected cell shows what was typed into it.
        if (Index == VmCase)
            symboleMontre = symboleDeLaSelection();
        Affiche();
        SetMenus();
    });
}

void Jeu::entrerValeur(ClsPos &cellule, const QString &texte)
{
    cellule.setValeur(texte);
    effacerNotesVoisines(cellule);
    if (VgMode == Mode::Saisie) {
        Evaluation(*this, VmGrille, 1, false, atelier);
    } else if (VgMode == Mode::Jeu) {
        if (Evaluation(*this, VmGrille, 2, false, atelier) == 0) {
            VgMode = Mode::Gagne;
            if (TmrEnabled) {
                VmFin = horloge.maintenant();
                TmrEnabled = false;
                SetScores();
            } else {
                dialogues.message(u"Jeu terminé !"_s);
            }
        }
    }
}
