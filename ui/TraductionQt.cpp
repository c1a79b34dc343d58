/*
 * Makes Qt's own texts French whatever the system language, with one translator owned by the
 * application.
 */
#include "ui/TraductionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installerTraductionFrancaise(QCoreApplication &application)
{
    auto *traduction = new QTranslator(&application);
    if (!traduction->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Without this, the unused translator would stay until the application is destroyed.
        delete traduction;
        return false;
    }
    // Installing takes no ownership; the parent keeps the translator alive.
    application.installTranslator(traduction);
    return true;
}
