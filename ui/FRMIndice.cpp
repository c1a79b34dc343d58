/*
 * Shows the text of the game's hint model and passes the player's presses back to the game. The
 * buttons, F2 and the close box go through transmettre(), which runs the game's command, has the
 * board redrawn and then calls actualiser(). actualiser() copies the model into the widgets, so
 * the panel holds no hint state of its own.
 */
#include "ui/FRMIndice.h"

#include "game/Jeu.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

FRMIndice::FRMIndice(Jeu &jeu, QWidget *parent) : QWidget(parent, Qt::Window), m_jeu(jeu)
{
    setObjectName(u"FRMIndice"_s);
    setWindowTitle(u"Indice"_s);
    // Opening the panel leaves the keyboard on the board.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(380, 230);

    TxtIndice = new QPlainTextEdit(this);
    TxtIndice->setObjectName(u"TxtIndice"_s);
    TxtIndice->setReadOnly(true);
    TxtIndice->setTabChangesFocus(true);
    BtSuivant = new QPushButton(u"Indice &suivant"_s, this);
    BtSuivant->setObjectName(u"BtSuivant"_s);
    BtAppliquer = new QPushButton(u"&Appliquer"_s, this);
    BtAppliquer->setObjectName(u"BtAppliquer"_s);
    BtFermer = new QPushButton(u"&Fermer"_s, this);
    BtFermer->setObjectName(u"BtFermer"_s);
    for (QPushButton *b : {BtSuivant, BtAppliquer, BtFermer})
        b->setAutoDefault(false);

    auto *boutons = new QHBoxLayout;
    boutons->addWidget(BtSuivant);
    boutons->addWidget(BtAppliquer);
    boutons->addStretch();
    boutons->addWidget(BtFermer);
    auto *disposition = new QVBoxLayout(this);
    disposition->addWidget(TxtIndice);
    disposition->addLayout(boutons);

    // A shortcut answers by default only while its own window is active, so the panel carries its
    // own F2, running the same command as BtSuivant.
    auto *f2 = new QAction(this);
    f2->setShortcut(QKeySequence(Qt::Key_F2));
    addAction(f2);
    connect(f2, &QAction::triggered, this, [this] { transmettre([this] { m_jeu.MnuIndice_Click(); }); });
    connect(BtSuivant, &QPushButton::clicked, this, [this] { transmettre([this] { m_jeu.MnuIndice_Click(); }); });
    connect(BtAppliquer, &QPushButton::clicked, this, [this] { transmettre([this] { m_jeu.BtAppliquer_Click(); }); });
    connect(BtFermer, &QPushButton::clicked, this, [this] {
        hide();
        transmettre([this] { m_jeu.FRMIndice_Fermer(); });
    });
    actualiser();
}

template <typename F> void FRMIndice::transmettre(F &&f)
{
    // The command comes first because both redraws show the state it leaves behind.
    f();
    // The main window draws the board, then this panel.
    m_jeu.hote().redessiner();
    actualiser();
}

void FRMIndice::actualiser()
{
    const ModeleIndice &m = m_jeu.FRMIndice;
    // Writing the same text again would lose the reader's scroll position and selection at every
    // redraw.
    if (TxtIndice->toPlainText() != m.texte)
        TxtIndice->setPlainText(m.texte);
    BtAppliquer->setEnabled(m.BtAppliquer);
    BtSuivant->setEnabled(m_jeu.menus.MnuIndice);
    // This works one way only: a model marked visible does not make the window appear from here.
    if (!m.visible && isVisible())
        hide();
}

void FRMIndice::closeEvent(QCloseEvent *event)
{
    // Only the window manager's close is the user's; the program's own
    // close() at its end closes the window for good.
    if (!event->spontaneous()) {
        QWidget::closeEvent(event);
        return;
    }
    // An ignored close event keeps the widget alive, so the panel can be shown again later.
    event->ignore();
    hide();
    transmettre([this] { m_jeu.FRMIndice_Fermer(); });
}
