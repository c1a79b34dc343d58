/*
 * Fills two lists and a check box from a ChoixNouvellePartie and gives the player's picks back
 * through lire(). The constructor only reads `choix`, and closing the dialog writes nothing. The
 * caller runs the dialog and calls lire() once it is accepted, so cancelling leaves the earlier
 * values as they were.
 */
#include "ui/FRMNouvellePartie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

FRMNouvellePartie::FRMNouvellePartie(const ChoixNouvellePartie &choix, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Nouvelle partie"));
    setObjectName(QStringLiteral("FRMNouvellePartie"));
    CboTaille = new QComboBox(this);
    CboTaille->setObjectName(QStringLiteral("CboTaille"));
    CboTaille->addItems(choix.tailles);
    // The index is a position in `choix.tailles`, counted from 0. It is set after addItems(),
    // since an empty list has no line to make current.
    CboTaille->setCurrentIndex(choix.taille);
    CboNiveau = new QComboBox(this);
    CboNiveau->setObjectName(QStringLiteral("CboNiveau"));
    CboNiveau->addItems(choix.niveaux);
    CboNiveau->setCurrentIndex(choix.niveau);
    ChkSymetrique = new QCheckBox(QStringLiteral("Données &symétriques"), this);
    ChkSymetrique->setObjectName(QStringLiteral("ChkSymetrique"));
    ChkSymetrique->setChecked(choix.symetrique);

    auto *formulaire = new QFormLayout;
    formulaire->addRow(QStringLiteral("&Taille :"), CboTaille);
    formulaire->addRow(QStringLiteral("&Niveau :"), CboNiveau);
    formulaire->addRow(ChkSymetrique);
    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    boutons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *colonne = new QVBoxLayout(this);
    colonne->addLayout(formulaire);
    colonne->addWidget(boutons);
    // Room for the title in the title bar.
    setMinimumWidth(280);
}

void FRMNouvellePartie::lire(ChoixNouvellePartie &choix) const
{
    // These are positions in the lists given to the constructor, -1 if a list was empty; the texts
    // in `choix` are left alone.
    choix.taille = CboTaille->currentIndex();
    choix.niveau = CboNiveau->currentIndex();
    choix.symetrique = ChkSymetrique->isChecked();
}
