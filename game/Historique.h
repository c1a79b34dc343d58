#pragma once
#include "model/EtatJeu.h"

#include <QDateTime>
#include <memory>
#include <vector>

// The board as the player may come back to it: every cell as it stood (its
// value, its state and what the engine had found for it), the player's notes
// and the mode.  The stopwatch is not part of it: undoing gives no time back.
// A cell that a change left as it was is one copy shared by the boards
// before and after it, so that a change costs the cells it changed.
struct EtatPlateau
{
    std::vector<std::shared_ptr<const ClsPos>> cases;   // by Index, element 0 null
    std::vector<Candidats> notes;    // by Index
    Mode mode = Mode::SansGrille;
    // The start of the stopwatch while it ran; null when it did not.  Going
    // back to a board of another timed run stops the stopwatch.
    QDateTime debutChrono;
};

// The boards before the changes made (to undo them) and after the changes
// undone (to make them again).  A new change forgets what could be made
// again.
class Historique
{
public:
    void vider();
    // A change was made: `avant` is the board before it.
    void noter(EtatPlateau avant);
    bool peutAnnuler() const { return !m_arriere.empty(); }
    bool peutRetablir() const { return !m_avant.empty(); }
    // The board to go back to; `actuel`, the board now, is kept to make the
    // change again.  Only when peutAnnuler().
    EtatPlateau annuler(EtatPlateau actuel);
    // The board the last undone change had made; `actuel` is kept to undo it
    // again.  Only when peutRetablir().
    EtatPlateau retablir(EtatPlateau actuel);

private:
    std::vector<EtatPlateau> m_arriere;
    std::vector<EtatPlateau> m_avant;
};
