#pragma once
class QCoreApplication;

// Loads Qt's own French texts (qtbase_fr.qm) into the application when they
// are installed, so that the standard buttons read "Oui", "Non", "Annuler".
// Returns false when the translation was not found; the program's dialogs
// then give their buttons French texts themselves.
bool installerTraductionFrancaise(QCoreApplication &application);
