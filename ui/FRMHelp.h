#pragma once
#include "game/ModeleAssistant.h"

#include <QWidget>

class Jeu;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The assistant window.  It draws the game's ModeleAssistant and forwards
// every event of the user to the game; after each event it asks the main
// window to draw the board again (Hote::redessiner) and draws itself.
//
// Closing it with its close box or the window manager only hides it; closing
// it from the program (a close() call, the end of the program) closes it.
class FRMHelp : public QWidget
{
    Q_OBJECT
public:
    explicit FRMHelp(Jeu &jeu, QWidget *parent = nullptr);

    QGroupBox *FrmGeneral;
    QCheckBox *ChkLightSur;
    QLineEdit *TxtLightSur;
    QCheckBox *ChkLightPoss;
    QLineEdit *TxtLightPoss;
    QCheckBox *ChkForeBlue;
    QCheckBox *ChkForeRed;
    QGroupBox *FrmCase;
    QCheckBox *ChkListPoss;
    QLineEdit *TxtListPoss;
    QCheckBox *ChkRep;
    QLineEdit *TxtRep;
    QCheckBox *ChkTips;
    QPlainTextEdit *TxtTips;
    QPushButton *BtViewSolution;

public Q_SLOTS:
    // Draws the options and the information frame from the model.  The
    // window calls it itself once every key, click or focus change of the
    // program has been handled; the main window may call it after a repaint.
    void actualiser();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    QCheckBox *option(ModeleAssistant::Option o, const QString &texte, const QRect &place);
    void apresEvenement();

    Jeu &m_jeu;
};
