#include "ui/DialoguesQt.h"
#include "ui/FRMNouvellePartie.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QApplication>
#include <QGridLayout>
#include <QSpacerItem>

namespace {
// A box opened during a long task (a solve shows its messages under the busy
// cursor) gets the ordinary arrow while it waits for the player.
// A box with a short text is narrower than its title bar needs: the window
// manager would cut "Sudoku" down to "…".  A spacer keeps it wide enough.
void elargir(QMessageBox &boite)
{
    if (auto *grille = qobject_cast<QGridLayout *>(boite.layout()))
        grille->addItem(new QSpacerItem(220, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grille->rowCount(), 0, 1,
                        grille->columnCount());
}

class CurseurNormal
{
public:
    CurseurNormal() : m_actif(QApplication::overrideCursor() != nullptr)
    {
        if (m_actif)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~CurseurNormal()
    {
        if (m_actif)
            QApplication::restoreOverrideCursor();
    }
    CurseurNormal(const CurseurNormal &) = delete;
    CurseurNormal &operator=(const CurseurNormal &) = delete;

private:
    bool m_actif;
};
}

void DialoguesQt::message(const QString &texte, const QString &titre)
{
    QMessageBox boite(QMessageBox::NoIcon, titre, texte, QMessageBox::Ok, m_parent);
    elargir(boite);
    const CurseurNormal curseur;
    boite.exec();
}

bool DialoguesQt::question(const QString &texte, const QString &titre)
{
    QMessageBox boite(QMessageBox::NoIcon, titre, texte, QMessageBox::Yes | QMessageBox::No, m_parent);
    boite.setDefaultButton(QMessageBox::No);
    elargir(boite);
    // French texts even where Qt's own translation is not installed.
    boite.button(QMessageBox::Yes)->setText(QStringLiteral("&Oui"));
    boite.button(QMessageBox::No)->setText(QStringLiteral("&Non"));
    const CurseurNormal curseur;
    return boite.exec() == QMessageBox::Yes;
}

Dialogues::Reponse DialoguesQt::questionAnnulable(const QString &texte, const QString &titre)
{
    QMessageBox boite(QMessageBox::NoIcon, titre, texte, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                      m_parent);
    boite.setDefaultButton(QMessageBox::Yes);
    boite.setEscapeButton(QMessageBox::Cancel);
    elargir(boite);
    boite.button(QMessageBox::Yes)->setText(QStringLiteral("&Oui"));
    boite.button(QMessageBox::No)->setText(QStringLiteral("&Non"));
    boite.button(QMessageBox::Cancel)->setText(QStringLiteral("Annuler"));
    const CurseurNormal curseur;
    switch (boite.exec()) {
    case QMessageBox::Yes: return Reponse::Oui;
    case QMessageBox::No: return Reponse::Non;
    default: return Reponse::Annuler;
    }
}

bool DialoguesQt::remplacer(const QString &chemin, const QString &titre)
{
    // The question of Qt's own file dialog, in its translation; the same
    // French where that translation is not installed.
    const char *source = "%1 already exists.\nDo you want to replace it?";
    QString texte = QCoreApplication::translate("QFileDialog", source);
    if (texte == QLatin1String(source))
        texte = QStringLiteral("Le fichier %1 existe déjà\nVoulez-vous l'écraser ?");
    QMessageBox boite(QMessageBox::Warning, titre, texte.arg(QFileInfo(chemin).fileName()),
                      QMessageBox::Yes | QMessageBox::No, m_parent);
    boite.setDefaultButton(QMessageBox::No);
    boite.button(QMessageBox::Yes)->setText(QStringLiteral("&Oui"));
    boite.button(QMessageBox::No)->setText(QStringLiteral("&Non"));
    const CurseurNormal curseur;
    return boite.exec() == QMessageBox::Yes;
}

QString DialoguesQt::saisie(const QString &invite, const QString &titre, const QString &defaut)
{
    QInputDialog boite(m_parent);
    boite.setWindowTitle(titre);
    boite.setLabelText(invite);
    boite.setTextValue(defaut);
    // Room for the title in the title bar: the box sizes itself to its field.
    if (auto *champ = boite.findChild<QLineEdit *>())
        champ->setMinimumWidth(240);
    boite.setOkButtonText(QStringLiteral("OK"));
    boite.setCancelButtonText(QStringLiteral("Annuler"));
    const CurseurNormal curseur;
    if (boite.exec() != QDialog::Accepted)
        return {};
    return boite.textValue();
}

QString DialoguesQt::fichier(const QString &repertoire, const QString &titre, const QString &filtre)
{
    QFileDialog boite(m_parent, titre, repertoire, filtre);
    boite.setAcceptMode(QFileDialog::AcceptOpen);
    boite.setFileMode(QFileDialog::AnyFile);   // a name that does not exist yet is accepted
    boite.setOption(QFileDialog::DontConfirmOverwrite);
    boite.setLabelText(QFileDialog::Accept, QStringLiteral("&Ouvrir"));
    boite.setLabelText(QFileDialog::Reject, QStringLiteral("Annuler"));
    if (boite.exec() != QDialog::Accepted || boite.selectedFiles().isEmpty())
        return {};
    return boite.selectedFiles().constFirst();
}

void DialoguesQt::parties(ModeleParties &modele)
{
    if (montrerParties)
        montrerParties(modele);
}

void DialoguesQt::aPropos()
{
    if (montrerAPropos)
        montrerAPropos();
}

bool DialoguesQt::nouvellePartie(ChoixNouvellePartie &choix)
{
    FRMNouvellePartie dialogue(choix, m_parent);
    const CurseurNormal curseur;
    if (dialogue.exec() != QDialog::Accepted)
        return false;
    dialogue.lire(choix);
    return true;
}

bool DialoguesQt::travailLong(const QString &texte, const Travail &travail)
{
    std::atomic<bool> annule{false};
    const std::unique_ptr<QThread> fil(QThread::create([&] { travail([&] { return !annule.load(); }); }));
    // The first half second the window takes no input (a click would reach
    // the game while the work runs) but keeps painting; then the progress box,
    // modal, takes over.
    {
        QEventLoop attente;
        QObject::connect(fil.get(), &QThread::finished, &attente, &QEventLoop::quit);
        QTimer::singleShot(500, &attente, &QEventLoop::quit);
        fil->start();
        attente.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!fil->isFinished()) {
        QProgressDialog progression(texte, QStringLiteral("Annuler"), 0, 0, m_parent);
        progression.setWindowTitle(titreApplication());
        progression.setWindowModality(Qt::ApplicationModal);
        progression.setMinimumDuration(0);
        progression.setAutoClose(false);
        QEventLoop attente;
        QObject::connect(fil.get(), &QThread::finished, &attente, &QEventLoop::quit);
        QObject::connect(&progression, &QProgressDialog::canceled, &attente, [&] {
            annule = true;
            attente.quit();
        });
        if (!fil->isFinished()) {
            progression.show();
            const CurseurNormal curseur;
            attente.exec();
        }
    }
    // Once cancelled, the work ends at its next step.
    fil->wait();
    return !annule;
}
