/*
 * Case-blind text helpers; contientTexte finds an empty search text in any text.
 */
#include "common/Texte.h"

bool egalTexte(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool contientTexte(const QString &texte, const QString &cherche)
{
    return texte.contains(cherche, Qt::CaseInsensitive);
}

QString retireTexte(QString texte, const QString &cherche)
{
    // An empty search text removes nothing.
    if (!cherche.isEmpty())
        texte.remove(cherche, Qt::CaseInsensitive);
    return texte;
}
