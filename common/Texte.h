#pragma once
#include <QString>

// Every comparison, search and replacement of the program ignores letter case:
// a small letter equals its capital.  These helpers say it once.
bool egalTexte(const QString &a, const QString &b);
bool contientTexte(const QString &texte, const QString &cherche);
// Removes every occurrence of `cherche` (ignoring case) from `texte`.
QString retireTexte(QString texte, const QString &cherche);
