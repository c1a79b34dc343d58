#pragma once
#include "board/Jeu.h"

#include <QMainWindow>

// The main window: draws what the game exposes and forwards every event of
// the user to it.
class FRMSudoku : public QMainWindow, public Hote
{
    Q_OBJECT
public:
    explicit FRMSudoku(Jeu &jeu, QWidget *parent = nullptr);

private:
    Jeu &m_jeu;
};
