#pragma once
#include <QString>

// Every comparison, search and replacement of the program ignores letter case:
// a small letter equals its capital.  These helpers say it once.
bool egalTexte(const QString &a, const QString &b);
bool contientTexte(const QString &texte, const QString &cherche);
// egalTexte(texte, QString(c)) without building the second text.
inline bool egalCaractere(const QString &texte, QChar c)
{
    return texte.size() == 1 && (texte.at(0) == c || texte.at(0).toCaseFolded() == c.toCaseFolded());
}
// Removes every occurrence of `cherche` (ignoring case) from `texte`.
QString retireTexte(QString texte, const QString &cherche);
