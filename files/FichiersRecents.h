#pragma once
#include <QString>
#include <QStringList>

class QSettings;

// The game files opened or saved last, most recent first (at most five), and
// the folder of the last file chosen in the file dialog.  Kept in the
// settings handed in with setReglages, read from them at once and written back
// at every change; without settings, in memory only, so that a test never
// touches the player's own.
class FichiersRecents
{
public:
    static constexpr qsizetype nombreMaximal = 5;

    void setReglages(QSettings *reglages);

    QStringList liste() const { return m_liste; }
    // The list's commands in the menu: "&1 " and the path, its "&" doubled.
    QStringList textesMenu() const;
    // `chemin` becomes the first of the list (once only) and its folder the
    // last folder used.
    void ajouter(const QString &chemin);
    void retirer(const QString &chemin);

    QString dernierDossier() const { return m_dossier; }
    void setDernierDossier(const QString &dossier);

private:
    void ecrire();

    QSettings *m_reglages = nullptr;
    QStringList m_liste;
    QString m_dossier;
};
