#include "engine/Evaluation.h"

// Placeholder until the evaluation pass lands: computes nothing.
qint16 Evaluation(EtatJeu &, Grille &, qint16, bool)
{
    return 0;
}
