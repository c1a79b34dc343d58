/*
 * Opens the file dialog through the Dialogues object handed in, after settling the start folder
 * and turning the extension key into a filter.
 */
#include "files/STDComDlg.h"
#include "common/Dialogues.h"
#include "common/Erreur.h"
#include "common/Texte.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

QString filtreFichiers(const QString &extension)
{
    if (egalTexte(extension, u"txt"_s))
        return u"Text Files (*.txt)"_s;
    if (egalTexte(extension, u"mdb"_s))
        return u"Database Files (*.MDB)"_s;
    if (egalTexte(extension, u"xls"_s))
        return u"Excel Files (*.xls)"_s;
    if (egalTexte(extension, u"sud"_s))
        return u"Sudoku Files (*.sud)"_s;
    return u"All Files (*.*)"_s;
}

QString GetOpenFile(Dialogues &dialogues, const QString &repertoire, const QString &titre,
                    const QString &extension)
{
    // Declared outside the guarded body and filled only when the dialog call completes; until then
    // it is the empty result that also means a cancelled dialog.
    QString chemin;
    piege(dialogues, u"FRMWKComDlg.GetOpenFile"_s, [&] {
        const QString depart = repertoire.isEmpty() ? QDir::currentPath() : repertoire;
        chemin = dialogues.fichier(depart, titre, filtreFichiers(extension));
    });
    return chemin;
}
