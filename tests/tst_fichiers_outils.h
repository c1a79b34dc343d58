#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// Small game files written as their lines: "·" stands for a space and "␀"
// for the NUL byte; the lines are joined with CR LF, none after the last.
inline QByteArray octetsFichier(const QStringList &lignes)
{
    QString texte = lignes.join(QStringLiteral("\r\n"));
    texte.replace(u'·', u' ');
    texte.replace(u'␀', QChar(u'\0'));
    return texte.toLatin1();
}

inline QString sansPoints(QString texte)
{
    return texte.replace(u'·', u' ');
}

// The worked example: a 4×4 board, two stored games, two best scores.
inline const QStringList fichierExemple{
    QStringLiteral("1234"),
    QStringLiteral("10·0·040·0·010·0·010·0·040·0·010"),
    QStringLiteral("essai-1021·04031·010·0·010·0·040·0·010"),
    QStringLiteral("soir-10·0·040·02310·0·01041·040·0·010"),
    QStringLiteral("␀Moi-00:05:23␀Toi-00:07:41␀"),
};
// Its initial grid, row by row.
inline const QStringList grilleExemple{
    QStringLiteral("1..4"), QStringLiteral("..1."), QStringLiteral(".1.."), QStringLiteral("4..1"),
};

inline QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool ecrireFichier(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}
