#pragma once
#include "engine/Indice.h"

#include <QString>
#include <vector>

// The hint panel: the next step of the engine, told one press at a time
// (first the technique and the unit, then the cells drawn on the board, then
// the cell, the symbol and the sentence that explains them), and what is
// drawn of it on the board.  The panel window draws exactly this.
struct ModeleIndice
{
    bool visible = false;
    // How far the step in hand has been told: 0 none yet (the next press
    // looks for one), 1 its technique, 2 its cells drawn, 3 its conclusion.
    int niveau = 0;
    // Whether the drawing of the step is on the board: moving the selection
    // takes it away, the next press draws it again.
    bool dessine = false;
    Indice etape;
    // The candidates that steps applied have taken away, handed back to the
    // engine for the next step while the board only gains values.
    std::vector<RetraitIndice> retires;
    // What the panel shows, paragraph by paragraph.
    QString texte = invitation();
    // "Appliquer": the step in hand can be applied.
    bool BtAppliquer = false;

    static QString invitation()
    {
        return QStringLiteral("Appuyez sur F2 (ou « Indice suivant ») pour être guidé vers la prochaine étape.");
    }
    // Back to no step in hand, nothing drawn.
    void oublier()
    {
        niveau = 0;
        dessine = false;
        etape = Indice{};
        BtAppliquer = false;
    }
};
