#pragma once
#include <QString>
#include <optional>

// The time text of a best score: "hh:mm:ss", hours, minutes and seconds with
// two digits each.  A duration of a day or more keeps its total hours
// (27:04:05), so that every time written reads back the same.
QString texteTemps(qint64 secondes);

// Reads a time text back into seconds.  Besides the form written above it
// accepts one or more digits of hours, and the date form "jj/mm/aaaa hh:mm:ss"
// that files from elsewhere hold for a day or more (days counted from
// 30/12/1899).  Empty when the text is not a time.
std::optional<qint64> lireTemps(const QString &texte);
