/*
 * Finds and starts a system-information program. StartSysInfo goes through the names in order,
 * asks the ProgrammesSysteme it is given for a path, and starts the first one found; a failure at
 * any step leads to the same message.
 */
#include "ui/InfosSysteme.h"

#include "common/Dialogues.h"

#include <QProcess>
#include <QStandardPaths>
#include <exception>

using namespace Qt::Literals::StringLiterals;

QString ProgrammesSysteme::chercher(const QString &nom) const
{
    return QStandardPaths::findExecutable(nom);
}

bool ProgrammesSysteme::demarrer(const QString &chemin)
{
    // The static QProcess::startDetached would hand the program this
    // process's output, keeping a pipe open for as long as it runs.
    QProcess processus;
    processus.setProgram(chemin);
    processus.setStandardOutputFile(QProcess::nullDevice());
    processus.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    // Detached, so the program goes on after this object, and even this process, has gone.
    return processus.startDetached(&pid);
}

QStringList programmesInfosSysteme()
{
    return {u"hardinfo"_s, u"kinfocenter"_s, u"gnome-system-monitor"_s, u"xfce4-taskmanager"_s};
}

void StartSysInfo(Dialogues &dialogues, ProgrammesSysteme &programmes)
{
    bool demarre = false;
    try {
        for (const QString &nom : programmesInfosSysteme()) {
            const QString chemin = programmes.chercher(nom);
            if (!chemin.isEmpty()) {
                // The search ends at the first program found, even if it does not start.
                demarre = programmes.demarrer(chemin);
                break;
            }
        }
    } catch (const std::exception &) {
        // An exception counts as a failed start, so the user still gets the message below.
        demarre = false;
    }
    if (!demarre)
        dialogues.message(u"Les informations système ne sont pas disponibles actuellement"_s);
}
