#pragma once
#include <QString>

// The characters of a text separated by "-": "126" gives "1-2-6"; a text of
// one character comes back unchanged and the empty text stays empty.
QString AvecTirets(const QString &texte);
