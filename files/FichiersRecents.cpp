/*
 * Keeps a short list of file paths and a last-used folder in memory and mirrors both into the
 * settings object. setReglages loads them once; ajouter, retirer and setDernierDossier then change
 * the members and save through ecrire. ajouter and retirer pass their path through absolu first,
 * so plain string equality is enough to find a file already listed.
 */
#include "files/FichiersRecents.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString cleListe = u"fichiersRecents"_s;
const QString cleDossier = u"dernierDossier"_s;

// One spelling for one file, so that it stands once in the list.
QString absolu(const QString &chemin)
{
    return QDir::cleanPath(QFileInfo(chemin).absoluteFilePath());
}
}

void FichiersRecents::setReglages(QSettings *reglages)
{
    m_reglages = reglages;
    // Null detaches the settings and leaves the list and folder in memory as they were.
    if (!m_reglages)
        return;
    m_liste = m_reglages->value(cleListe).toStringList().mid(0, nombreMaximal);
    // Empty entries go after the cut to five, so fewer than five may remain.
    m_liste.removeAll(QString());
    m_dossier = m_reglages->value(cleDossier).toString();
}

QStringList FichiersRecents::textesMenu() const
{
    QStringList textes;
    for (qsizetype i = 0; i < m_liste.size(); ++i)
        textes << u"&%1 %2"_s.arg(i + 1).arg(QDir::toNativeSeparators(m_liste.at(i)).replace(u"&"_s, u"&&"_s));
    return textes;
}

void FichiersRecents::ajouter(const QString &chemin)
{
    const QString fichier = absolu(chemin);
    m_liste.removeAll(fichier);
    m_liste.prepend(fichier);
    while (m_liste.size() > nombreMaximal)
        m_liste.removeLast();
    m_dossier = QFileInfo(fichier).absolutePath();
    ecrire();
}

void FichiersRecents::retirer(const QString &chemin)
{
    if (m_liste.removeAll(absolu(chemin)) > 0)
        ecrire();
}

void FichiersRecents::setDernierDossier(const QString &dossier)
{
    m_dossier = dossier;
    ecrire();
}

void FichiersRecents::ecrire()
{
    if (!m_reglages)
        return;
    m_reglages->setValue(cleListe, m_liste);
    m_reglages->setValue(cleDossier, m_dossier);
    m_reglages->sync();
}
