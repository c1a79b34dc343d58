/*
 * Builds the numbered run-time errors and their report text. ErrorBox shows that text through the
 * dialogs under the default title, while what() serves the UTF-8 form made once at construction.
 */
#include "common/Erreur.h"
#include "common/Dialogues.h"

// The bytes are a member so that the pointer from what() lasts as long as the error. They are
// built from m_description, which must be declared before m_utf8, because the parameter has been
// moved from.
ErreurExecution::ErreurExecution(int numero, QString description)
    : m_numero(numero), m_description(std::move(description)),
      m_utf8(QString(QString::number(numero) + QStringLiteral(" - ") + m_description).toUtf8())
{
}

ErreurExecution ErreurExecution::argumentIncorrect() { return {5, QStringLiteral("Argument ou appel de procédure incorrect")}; }
ErreurExecution ErreurExecution::depassement() { return {6, QStringLiteral("Dépassement de capacité")}; }
ErreurExecution ErreurExecution::indiceHorsSelection() { return {9, QStringLiteral("L'indice n'appartient pas à la sélection")}; }
ErreurExecution ErreurExecution::typeIncompatible() { return {13, QStringLiteral("Incompatibilité de type")}; }
ErreurExecution ErreurExecution::fichierIntrouvable() { return {53, QStringLiteral("Fichier introuvable")}; }
ErreurExecution ErreurExecution::finDeFichier() { return {62, QStringLiteral("Entrée au-delà de la fin du fichier")}; }
ErreurExecution ErreurExecution::accesFichier() { return {75, QStringLiteral("Erreur d'accès chemin/fichier")}; }

// Place "Load" with error 6 reads "Load : 6 - Dépassement de capacité".
QString texteErreur(const ErreurExecution &erreur, const QString &lieu)
{
    return lieu + QStringLiteral(" : ") + QString::number(erreur.numero()) + QStringLiteral(" - ") + erreur.description();
}

void ErrorBox(Dialogues &dialogues, const ErreurExecution &erreur, const QString &lieu)
{
    dialogues.message(texteErreur(erreur, lieu));
}
