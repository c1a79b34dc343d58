#pragma once
#include <QDialog>

class ModeleParties;
class QLineEdit;
class QListWidget;
class QPushButton;

// The game list dialog: draws its model and hands it every action of the
// player.  Modal; Enter confirms (OK is the default button), Escape or the
// window's close button leave without a choice.
class FRMParties : public QDialog
{
    Q_OBJECT
public:
    explicit FRMParties(ModeleParties &modele, QWidget *parent = nullptr);

    // The controls, by their names in the model.
    QLineEdit *LstSaveTexte;
    QListWidget *LstSave;
    QListWidget *LstLoad;
    QPushButton *BtOK;
    QPushButton *BtDel;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void dessiner();
    void apres();

    ModeleParties &m_modele;
    bool m_dessin = false;
};
