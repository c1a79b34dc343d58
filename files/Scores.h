#pragma once
#include "model/EtatJeu.h"

#include <QList>

// The table of best scores, element 0 empty, records best first.  It keeps
// at most ten records once a time has entered it.

// Whether a time enters the table: always while it holds fewer than ten
// records, otherwise only when it is strictly better than the last one.
bool entreDansScores(const QList<TypScore> &scores, qint64 temps);

// The table with the new score placed after every record of the same or a
// better time; a full table drops its tenth record.
QList<TypScore> ajouterScore(const QList<TypScore> &scores, const QString &joueur, qint64 temps);

// The text of the "Meilleurs scores" box: one line per record,
// "1 - Moi - 00:05:23" followed by CR LF.
QString texteScores(const QList<TypScore> &scores);
