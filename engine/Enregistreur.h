#pragma once
// What the unit check and the patterns tell a recorder of their deductions:
// the hints (Indice.cpp) run them on a copy of the board and learn from it
// each deduction found, with its unit, its cells and its symbols.  The
// evaluation runs with no recorder, and then nothing here is built.  The
// unit check tells it only on the General representation (Representation.h),
// on a view of its own: the other views, those of the evaluation, have no
// word of it, so that a recorder costs them nothing.
#include "engine/Indice.h"

#include <vector>

namespace moteur {

struct Deduction
{
    // SingletonCache, Interaction, SousEnsembleCache, SousEnsembleNu or Motif.
    TechniqueIndice technique = TechniqueIndice::SingletonCache;
    // The unit under test; for a pattern, the base type (numero 0).
    UniteIndice unite;
    // Interaction: the unit that loses the symbol elsewhere; pattern: the
    // cover type (numero 0).
    UniteIndice autre;
    // Positions: the single's symbol, the confined symbol, the subset's
    // symbols, the pattern's symbol.
    Candidats symboles;
    // Index, ascending: the single's place, the interaction's places, the
    // subset's cells, the pattern's places.
    std::vector<qint16> cases;
    // A pattern's base and cover units, ascending.
    std::vector<qint16> bases;
    std::vector<qint16> couvertes;
};

// Told of a deduction right before the engine applies it (avant), and right
// after (apres): between the two, the cells change as the deduction makes
// them.  A recorder may put the cells back as they were in apres: the engine
// then goes on as if the deduction had not been made, since the General
// view reads the cells themselves.
class Enregistreur
{
public:
    virtual ~Enregistreur() = default;
    virtual void avant(const Deduction &deduction) = 0;
    virtual void apres() = 0;
};

} // namespace moteur
