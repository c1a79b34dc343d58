#pragma once
#include <QString>

class Dialogues;

// The file dialog of the program, for loading and saving alike.

// The filter of the dialog for an extension key (ignoring case): "sud" gives
// "Sudoku Files (*.sud)"; an unknown key "All Files (*.*)".
QString filtreFichiers(const QString &extension);

// Shows the file dialog starting in `repertoire` (the current directory when
// it is "") with the title `titre` and the one filter of `extension`; a name
// that does not exist yet is accepted.  Returns the full path, or "" when
// the player cancelled.
QString GetOpenFile(Dialogues &dialogues, const QString &repertoire, const QString &titre,
                    const QString &extension);
