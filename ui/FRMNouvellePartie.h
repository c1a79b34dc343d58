#pragma once
#include "common/Dialogues.h"

#include <QDialog>

class QCheckBox;
class QComboBox;

// The new-game dialog: the board size, the level and the symmetry of the
// givens, among what the game offers.
class FRMNouvellePartie : public QDialog
{
    Q_OBJECT
public:
    FRMNouvellePartie(const ChoixNouvellePartie &choix, QWidget *parent = nullptr);
    // The dialog's choice written into `choix`.
    void lire(ChoixNouvellePartie &choix) const;

    QComboBox *CboTaille;
    QComboBox *CboNiveau;
    QCheckBox *ChkSymetrique;
};
