#pragma once
// sudoku-cli run as a separate process, as scripts use it.  SUDOKU_CLI is the
// path of the binary, given by the build.
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

struct SortieCli
{
    int code = -1;   // -1: the program did not start or did not finish
    QByteArray sortie;
    QString erreur;
    QJsonObject json() const { return QJsonDocument::fromJson(sortie).object(); }
};

inline SortieCli lancerCli(const QStringList &arguments, const QByteArray &entree = {})
{
    QProcess p;
    p.start(QStringLiteral(SUDOKU_CLI), arguments);
    if (!p.waitForStarted())
        return {};
    p.write(entree);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}
