#pragma once
#include <QtGlobal>
#include <QString>

// Colours of the board, as 0xAARRGGBB (the layout of QRgb).
namespace Couleur {
inline constexpr quint32 Blanc = 0xFFFFFFFF;        // default background
inline constexpr quint32 Noir = 0xFF000000;         // default text
inline constexpr quint32 Gris = 0xFFC0C0C0;         // background of a given
inline constexpr quint32 Vert = 0xFF00FF00;         // empty cell with a sure symbol
inline constexpr quint32 Cyan = 0xFF00FFFF;         // empty cell with a possible symbol
inline constexpr quint32 Bleu = 0xFF0000FF;         // text of an unproven entry
inline constexpr quint32 Rouge = 0xFFFF0000;        // text of a wrong entry
inline constexpr quint32 Notes = 0xFF505050;        // the player's notes
// What the player asked for, apart from the assistant's colours.
inline constexpr quint32 FondErreur = 0xFFFFD0D0;   // an entry the check found wrong, its text red
inline constexpr quint32 SymboleMontre = 0xFFFFF0A8;        // a cell showing the symbol shown everywhere
inline constexpr quint32 SymboleMontreDonnee = 0xFFE0D490;  // the same on a given, a shade darker
// The drawing of a hint.
inline constexpr quint32 IndiceUnite = 0xFFDDE6FF;    // a cell of the units where to look, lightly
inline constexpr quint32 IndicePreuve = 0xFFFFC46B;   // a cell that proves the step
inline constexpr quint32 IndiceRetrait = 0xFFF2C6EC;  // a cell that loses candidates
inline constexpr quint32 IndiceCase = 0xFF7FC8FF;     // the cell that the step fills, or the one to try
inline constexpr quint32 IndiceBarre = 0xFFC00060;    // the candidates it loses, struck out
}

// What one cell box of the main window shows: the window draws exactly this.
// Positions and sizes are in twips (15 twips make one pixel).
struct CaseAffichage
{
    QString texte;
    quint32 fond = Couleur::Blanc;
    quint32 couleurTexte = Couleur::Noir;
    bool lectureSeule = false;
    bool dansTabulation = true;
    bool enRelief = false;   // the sunken look of the selected box; flat otherwise
    // The player's notes of an empty cell, drawn in small symbols on a grid
    // of colonnesNotes × colonnesNotes places: place p, row by row, holds the
    // symbol of position p or a space.  Empty: no notes drawn.
    QString notes;
    int colonnesNotes = 0;
    // Notes too many to be drawn readably in the box: a mark in its corner,
    // and the list in the box's tip.
    bool marqueNotes = false;
    // The candidates that a hint takes away from the cell, struck out on the
    // places of the notes: place p holds the symbol of position p or a
    // space.  Empty: none drawn.
    QString retraits;
    QString bulle;
    int gauche = 0;
    int haut = 0;
    int largeur = 375;
    int hauteur = 375;
};

// One frame drawn around a box of the board, in twips.
struct CadreAffichage
{
    int gauche = 0;
    int haut = 0;
    int largeur = 0;
    int hauteur = 0;
};
