/*
 * Handles score tables in which a record's index is its rank, element 0 being a placeholder.
 * entreDansScores tells whether a time qualifies, and ajouterScore builds a new table without
 * asking it.
 */
#include "files/Scores.h"
#include "files/Temps.h"

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr qsizetype nombreMaximal = 10;

// Index of the last record and so also their number; 0 for an empty list as for one holding
// element 0 alone.
qsizetype dernier(const QList<TypScore> &scores) { return scores.isEmpty() ? 0 : scores.size() - 1; }
}

bool entreDansScores(const QList<TypScore> &scores, qint64 temps)
{
    const qsizetype u = dernier(scores);
    return u < nombreMaximal || temps < scores.at(u).Temps;
}

QList<TypScore> ajouterScore(const QList<TypScore> &scores, const QString &joueur, qint64 temps)
{
    const qsizetype u = dernier(scores);
    // A full table gives n = 9: nine records are kept and n + 2 = 11 elements hold the placeholder
    // and ten records. The tenth is dropped whatever its time, so entreDansScores has to be asked
    // first.
    const qsizetype n = u >= nombreMaximal ? nombreMaximal - 1 : u;
    QList<TypScore> table(n + 2);
    bool place = false;
    for (qsizetype i = 1; i <= n; ++i) {
        if (!place && temps < scores.at(i).Temps) {
            table[i] = TypScore{joueur, temps};
            place = true;
        }
        table[place ? i + 1 : i] = scores.at(i);
    }
    if (!place)
        table[n + 1] = TypScore{joueur, temps};
    return table;
}

QString texteScores(const QList<TypScore> &scores)
{
    QString texte;
    for (qsizetype i = 1; i < scores.size(); ++i)
        texte += QString::number(i) + u" - "_s + scores.at(i).Joueur + u" - "_s + texteTemps(scores.at(i).Temps)
                 + u"\r\n"_s;
    return texte;
}
