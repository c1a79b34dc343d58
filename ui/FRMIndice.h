#pragma once
#include <QWidget>

class Jeu;
class QPlainTextEdit;
class QPushButton;

// The hint panel, a small window beside the board.  It draws the game's
// ModeleIndice and forwards its buttons to the game; the main window draws
// it again after every event it handles.  F2 asks for the next press here
// too.  Closing it with its close box only hides it.
class FRMIndice : public QWidget
{
    Q_OBJECT
public:
    explicit FRMIndice(Jeu &jeu, QWidget *parent = nullptr);

    QPlainTextEdit *TxtIndice;
    QPushButton *BtSuivant;
    QPushButton *BtAppliquer;
    QPushButton *BtFermer;

public Q_SLOTS:
    void actualiser();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    template <typename F> void transmettre(F &&f);
    Jeu &m_jeu;
};
