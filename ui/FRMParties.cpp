/*
 * Puts a ModeleParties on screen: one list to load from, an entry field with its own list to save
 * under, and two buttons. Each signal handler calls the model, then apres(), which closes the
 * dialog if the model says so and otherwise redraws it. The model holds the state; dessiner()
 * copies it into the widgets, with m_dessin set so that the selection changes it causes are not
 * taken for the player's.
 */
#include "ui/FRMParties.h"
#include "files/ModeleParties.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// An unchanged list is left alone, because clear() would drop its selection and scroll position at
// every redraw. A rebuilt list has new items, so no item pointer may be kept across a call to
// dessiner().
void remplir(QListWidget *liste, const QStringList &lignes)
{
    QStringList actuelles;
    for (int i = 0; i < liste->count(); ++i)
        actuelles.append(liste->item(i)->text());
    if (actuelles == lignes)
        return;
    liste->clear();
    liste->addItems(lignes);
}

// The selected line, -1 for none.  The current line alone does not count:
// the list makes its first line current when it takes the focus, without
// selecting it.
int ligneChoisie(const QListWidget *liste)
{
    const QList<QListWidgetItem *> choisies = liste->selectedItems();
    return choisies.isEmpty() ? -1 : liste->row(choisies.first());
}

void selectionner(QListWidget *liste, int position)
{
    if (ligneChoisie(liste) == position)
        return;
    if (position < 0)
        liste->clearSelection();
    else
        liste->setCurrentRow(position);
}

} // namespace

FRMParties::FRMParties(ModeleParties &modele, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_modele(modele)
{
    setWindowTitle(ModeleParties::titre());
    setModal(true);
    setFixedSize(172, 157);

    // LstSave: an entry field with the list of names always open beneath it.
    LstSaveTexte = new QLineEdit(this);
    LstSaveTexte->setObjectName(QStringLiteral("LstSave"));
    LstSaveTexte->setGeometry(8, 8, 153, 22);
    LstSave = new QListWidget(this);
    LstSave->setGeometry(8, 30, 153, 94);
    // The entry field holds the focus; its arrow keys move in the list.
    LstSave->setFocusPolicy(Qt::NoFocus);
    LstSaveTexte->installEventFilter(this);

    BtOK = new QPushButton(QStringLiteral("OK"), this);
    BtOK->setGeometry(8, 128, 81, 25);
    BtOK->setDefault(true);

    // LstLoad covers the same place as the entry field and its list; the model's visibility flags,
    // applied in dessiner(), decide which of them shows.
    LstLoad = new QListWidget(this);
    LstLoad->setObjectName(QStringLiteral("LstLoad"));
    LstLoad->setGeometry(8, 8, 153, 108);

    BtDel = new QPushButton(QStringLiteral("Supprimer"), this);
    BtDel->setGeometry(88, 128, 73, 25);
    BtDel->setAutoDefault(false);

    setTabOrder(LstSaveTexte, BtOK);
    setTabOrder(BtOK, LstLoad);
    setTabOrder(LstLoad, BtDel);

    // The selection signal also covers moves made with the keyboard. Without the m_dessin test,
    // the clearing and selecting done by dessiner() would come back to the model as clicks.
    connect(LstLoad, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_dessin)
            return;
        m_modele.LstLoad_Click(ligneChoisie(LstLoad));
        apres();
    });
    connect(LstLoad, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        m_modele.LstLoad_DblClick(LstLoad->row(item));
        apres();
    });
    // A selection that becomes empty is no choice of a name, so the model is not told.
    connect(LstSave, &QListWidget::itemSelectionChanged, this, [this] {
        const int ligne = ligneChoisie(LstSave);
        if (m_dessin || ligne < 0)
            return;
        m_modele.LstSave_Click(ligne);
        apres();
    });
    // textEdited() comes from the player's typing and not from setText(), so no m_dessin test is
    // needed here.
    connect(LstSaveTexte, &QLineEdit::textEdited, this, [this](const QString &texte) {
        m_modele.LstSave_Change(texte);
        apres();
    });
    connect(BtOK, &QPushButton::clicked, this, [this] {
        m_modele.BtOK_Click();
        apres();
    });
    connect(BtDel, &QPushButton::clicked, this, [this] {
        m_modele.BtDel_Click();
        apres();
    });

    // Drawing comes before the focus is given, because it settles which of the two fields is
    // visible.
    dessiner();
    if (m_modele.LstSaveVisible)
        LstSaveTexte->setFocus();
    else
        LstLoad->setFocus();
}

void FRMParties::apres()
{
    // accept() is called whatever made the model close, so the dialog's result does not tell what
    // was chosen.
    if (m_modele.ferme) {
        accept();
        return;
    }
    dessiner();
}

void FRMParties::dessiner()
{
    m_dessin = true;
    remplir(LstLoad, m_modele.LstLoad);
    remplir(LstSave, m_modele.LstSave);
    // The lines must be in place before one of them can be selected.
    selectionner(LstLoad, m_modele.LstLoadIndex);
    selectionner(LstSave, m_modele.LstSaveIndex);
    // setText() moves the cursor to the end, which would disturb a player typing in the middle of
    // a name.
    if (LstSaveTexte->text() != m_modele.LstSaveTexte)
        LstSaveTexte->setText(m_modele.LstSaveTexte);
    LstLoad->setVisible(m_modele.LstLoadVisible);
    LstSave->setVisible(m_modele.LstSaveVisible);
    LstSaveTexte->setVisible(m_modele.LstSaveVisible);
    m_dessin = false;
}

bool FRMParties::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == LstSaveTexte && evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent *>(evenement)->key();
        if ((touche == Qt::Key_Up || touche == Qt::Key_Down) && !m_modele.LstSave.isEmpty()) {
            const int dernier = int(m_modele.LstSave.size()) - 1;
            // With three names `dernier` is 2. From no selection (-1), Down goes to 0 and Up to 2;
            // at either end the line stays put, with no wrapping round.
            int ligne = m_modele.LstSaveIndex;
            if (touche == Qt::Key_Down)
                ligne = ligne < 0 ? 0 : std::min(ligne + 1, dernier);
            else
                ligne = ligne < 0 ? dernier : std::max(ligne - 1, 0);
            // The model is called directly, since the selection that dessiner() then makes in
            // LstSave is silenced by m_dessin. The name is selected whole afterwards, so the next
            // character typed replaces it.
            m_modele.LstSave_Click(ligne);
            dessiner();
            LstSaveTexte->selectAll();
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}
