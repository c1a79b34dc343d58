/*
 * Default answers without windows: new game cancelled, work run at once.
 */
#include "common/Dialogues.h"

bool Dialogues::nouvellePartie(ChoixNouvellePartie &)
{
    return false;
}

bool Dialogues::travailLong(const QString &, const Travail &travail)
{
    travail([] { return true; });
    return true;
}
