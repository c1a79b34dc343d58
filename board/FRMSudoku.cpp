/*
 * Titles the window and registers it as the game's host.
 */
#include "board/FRMSudoku.h"

FRMSudoku::FRMSudoku(Jeu &jeu, QWidget *parent) : QMainWindow(parent), m_jeu(jeu)
{
    setWindowTitle(QStringLiteral("Solver de Sudoku"));
    m_jeu.setHote(this);
}
