/*
 * Keeps the marks noted in the cells: notes holds one set of symbol positions per cell, under the
 * same 1-based index as VmGrille.
 */
#include "game/Jeu.h"
#include "common/Erreur.h"

using namespace Qt::Literals::StringLiterals;

void Jeu::basculerNote(qint16 index, int position)
{
    // On a 9×9 board notes has 82 elements, so index runs from 1 to 81 and position from 0 to 8.
    if (index < 1 || static_cast<std::size_t>(index) >= notes.size() || position < 0 || position >= VmN)
        throw ErreurExecution::indiceHorsSelection();
    Candidats &marques = notes[static_cast<std::size_t>(index)];
    if (marques.contient(position))
        marques.retirer(position);
    else
        marques.ajouter(position);
}

void Jeu::effacerNotesVoisines(const ClsPos &cellule)
{
    const int position = cellule.positionValeur();
    if (position < 0 || !notesVoisinesEffacees)
        return;
    for (std::size_t i = 1; i < VmGrille.size() && i < notes.size(); ++i) {
        const ClsPos &autre = *VmGrille[i];
        // The cell itself matches too, so its own mark of that symbol goes as well.
        if (autre.Ligne == cellule.Ligne || autre.Colonne == cellule.Colonne || autre.Carre == cellule.Carre)
            notes[i].retirer(position);
    }
}

void Jeu::MnuNotes_Click()
{
    modeNotes = !modeNotes;
    SetMenus();
}

void Jeu::MnuNotesVoisines_Click()
{
    notesVoisinesEffacees = !notesVoisinesEffacees;
    SetMenus();
}
