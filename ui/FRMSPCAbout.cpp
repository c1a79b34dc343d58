/*
 * Builds a fixed-size About box from hand-placed widgets and draws a separator across it. The
 * constructor sets the texts, the default button and the connections. The second button goes
 * through StartSysInfo to the ProgrammesSysteme chosen at construction, and a failure there is
 * reported through the Dialogues object.
 */
#include "ui/FRMSPCAbout.h"

#include "common/Dialogues.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {
QLabel *etiquette(QWidget *parent, const QString &texte, double points, bool gras, const QRect &place)
{
    auto *l = new QLabel(texte, parent);
    QFont police = QApplication::font();
    police.setPointSizeF(points);
    police.setBold(gras);
    l->setFont(police);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    l->setGeometry(place);
    return l;
}
}

// Without `programmes` the pointer goes to the box's own m_programmesReels, so the slot can use it
// without a null test.
FRMSPCAbout::FRMSPCAbout(Dialogues &dialogues, QWidget *parent, ProgrammesSysteme *programmes)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_dialogues(dialogues), m_programmes(programmes ? programmes : &m_programmesReels)
{
    // The buttons are narrow: the small condensed face of the assistant.
    QFont police(u"DejaVu Sans Condensed"_s);
    police.setPixelSize(10);
    setFont(police);

    const QString titre = Dialogues::titreApplication();
    setWindowTitle(u"À propos de "_s + titre);
    setModal(true);
    setFixedSize(382, 255);

    PicIco = new QLabel(this);
    PicIco->setGeometry(16, 16, 36, 36);
    // The parent's top-level window lends the icon, or the application when there is no parent; a
    // null icon leaves the label empty.
    const QIcon icone = parent ? parent->window()->windowIcon() : QApplication::windowIcon();
    if (!icone.isNull())
        PicIco->setPixmap(icone.pixmap(32, 32));
    PicIco->setAlignment(Qt::AlignCenter);

    lblTitle = etiquette(this, titre, 12, true, {70, 16, 259, 32});
    lblVersion = etiquette(this, u"v"_s + QStringLiteral(SUDOKU_VERSION), 9.75, false, {70, 52, 259, 15});
    lblDescription = etiquette(this, u"Solveur de Sudoku"_s, 9.75, false, {70, 75, 259, 38});

    BtOK = new QPushButton(u"OK"_s, this);
    BtOK->setGeometry(283, 151, 84, 23);
    BtOK->setDefault(true);
    BtOK->setAutoDefault(true);
    BtSysInfo = new QPushButton(u"&Infos système..."_s, this);
    BtSysInfo->setGeometry(284, 181, 83, 23);
    // Not an auto-default button, so Enter still goes to OK while this one has the focus.
    BtSysInfo->setAutoDefault(false);
    // Escape closes the box as the OK button does (QDialog's reject).
    connect(BtOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtSysInfo, &QPushButton::clicked, this, &FRMSPCAbout::StartSysInfo);
    BtOK->setFocus();
}

// The leading :: picks the free function; inside the class the bare name would find this slot,
// which takes no arguments.
void FRMSPCAbout::StartSysInfo()
{
    ::StartSysInfo(m_dialogues, *m_programmes);
}

void FRMSPCAbout::paintEvent(QPaintEvent *event)
{
    // The base class paints first, so that the lines come on top of what it draws.
    QDialog::paintEvent(event);
    // The engraved separator: a grey line with a white one just below it.
    QPainter p(this);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(6, 123, 376, 123);
    p.setPen(Qt::white);
    p.drawLine(7, 124, 377, 124);
}
