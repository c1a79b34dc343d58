#pragma once
#include <QString>
#include <QStringList>

class Dialogues;

// Finding and starting the desktop's system-information program.  The About
// box goes through this interface so that tests decide what is installed and
// whether it starts, without starting anything.
class ProgrammesSysteme
{
public:
    virtual ~ProgrammesSysteme() = default;
    // The full path of `nom` on the PATH, or "" when it is not installed.
    virtual QString chercher(const QString &nom) const;
    // Starts the program in its own normal window without waiting for it;
    // false when it could not be started.
    virtual bool demarrer(const QString &chemin);
};

// The programs tried, in this order: the tools of the common Debian desktops
// that show the machine's hardware and system (hardinfo, KDE's kinfocenter),
// then the system monitors of GNOME and Xfce.
QStringList programmesInfosSysteme();

// Starts the first system-information program found, or tells the user
// "Les informations système ne sont pas disponibles actuellement" when none is
// installed or it cannot be started.
void StartSysInfo(Dialogues &dialogues, ProgrammesSysteme &programmes);
