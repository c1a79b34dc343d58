/*
 * Joins characters with dashes; doubling the reserve suffices, as "126" needs 5 of 6.
 */
#include "common/AvecTirets.h"

QString AvecTirets(const QString &texte)
{
    QString resultat;
    resultat.reserve(texte.size() * 2);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (i > 0)
            resultat += u'-';
        resultat += texte.at(i);
    }
    return resultat;
}
