#include "ui/FRMHelp.h"

#include "game/Jeu.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {
// Places are given in pixels, 15 twips each.
QGroupBox *cadre(QWidget *parent, const QString &titre, const QRect &place)
{
    auto *c = new QGroupBox(titre, parent);
    QFont police = c->font();
    police.setBold(true);
    c->setFont(police);
    c->setGeometry(place);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

QLineEdit *boite(QWidget *parent, const QRect &place)
{
    auto *b = new QLineEdit(parent);
    b->setReadOnly(true);
    b->setGeometry(place);
    return b;
}

QLineEdit *echantillon(QWidget *parent, const QColor &couleur, const QRect &place)
{
    QLineEdit *b = boite(parent, place);
    QPalette p = b->palette();
    p.setColor(QPalette::Base, couleur);
    b->setPalette(p);
    return b;
}

// Sees every event of the program and asks the window to draw itself again,
// once, after the user's keys, clicks and focus changes.
class VeilleEvenements : public QObject
{
public:
    explicit VeilleEvenements(FRMHelp *fenetre) : QObject(fenetre), m_fenetre(fenetre) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::FocusIn:
            // Hidden too: the command that shows the window is one of these.
            if (!m_prevu) {
                m_prevu = true;
                QTimer::singleShot(0, this, [this] {
                    m_prevu = false;
                    m_fenetre->actualiser();
                });
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    FRMHelp *m_fenetre;
    bool m_prevu = false;
};

void colorer(QWidget *w, const QColor &couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, couleur);
    p.setColor(QPalette::ButtonText, couleur);
    w->setPalette(p);
}
}

FRMHelp::FRMHelp(Jeu &jeu, QWidget *parent) : QWidget(parent, Qt::Window), m_jeu(jeu)
{
    using O = ModeleAssistant::Option;
    setWindowTitle(u"Assistant Sudoku"_s);
    setFixedSize(289, 365);
    // Opening the assistant leaves the keyboard on the board.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The captions must fit the narrow places of the window: a condensed face,
    // the size of the usual small dialog font.
    QFont police(u"DejaVu Sans Condensed"_s);
    police.setPixelSize(10);
    setFont(police);

    // The frames come first so that the controls they gather lie above them.
    FrmGeneral = cadre(this, u"Informations générales sur le jeu"_s, {8, 8, 273, 129});
    FrmCase = cadre(this, QString(), {8, 144, 273, 193});

    // The samples and the captions show the colours the board takes.
    ChkLightSur = option(O::LightSur, u"Visualiser les cases certaines"_s, {16, 24, 161, 33});
    TxtLightSur = echantillon(this, QColor::fromRgba(Couleur::Vert), {184, 32, 25, 19});
    ChkLightPoss = option(O::LightPoss, u"Visualiser les cases possibles"_s, {16, 56, 169, 25});
    TxtLightPoss = echantillon(this, QColor::fromRgba(Couleur::Cyan), {184, 56, 25, 19});
    ChkForeBlue = option(O::ForeBlue, u"Saisies hypothétiques en bleu"_s, {16, 80, 169, 25});
    colorer(ChkForeBlue, QColor::fromRgba(Couleur::Bleu));
    ChkForeRed = option(O::ForeRed, u"Saisies erronées en rouge"_s, {16, 104, 161, 25});
    colorer(ChkForeRed, QColor::fromRgba(Couleur::Rouge));

    ChkListPoss = option(O::ListPoss, u"Valeurs autorisées :"_s, {16, 168, 121, 17});
    TxtListPoss = boite(this, {144, 168, 129, 19});
    ChkRep = option(O::Rep, u"Réponse :"_s, {16, 192, 121, 25});
    TxtRep = boite(this, {144, 192, 18, 19});
    TxtRep->setAlignment(Qt::AlignCenter);
    ChkTips = option(O::Tips, u"Tips"_s, {16, 216, 49, 25});
    TxtTips = new QPlainTextEdit(this);
    TxtTips->setReadOnly(true);
    TxtTips->setTabChangesFocus(true);
    TxtTips->setGeometry(16, 240, 257, 89);

    BtViewSolution = new QPushButton(u"Visualiser la solution"_s, this);
    BtViewSolution->setGeometry(8, 336, 273, 25);
    BtViewSolution->setAutoDefault(false);
    BtViewSolution->installEventFilter(this);

    const QList<QWidget *> ordre{ChkLightSur, ChkLightPoss, ChkForeBlue, ChkForeRed, ChkListPoss,
                                 ChkRep,      TxtTips,      TxtLightSur, TxtLightPoss, TxtListPoss,
                                 TxtRep,      ChkTips,      BtViewSolution};
    for (qsizetype i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);

    // What the frame shows changes with events of the main window too (a cell
    // selected, a value typed, a command): draw again once each has been
    // handled.
    qApp->installEventFilter(new VeilleEvenements(this));

    actualiser();
}

QCheckBox *FRMHelp::option(ModeleAssistant::Option o, const QString &texte, const QRect &place)
{
    auto *c = new QCheckBox(texte, this);
    c->setGeometry(place);
    // clicked() comes from the user only, never from actualiser().
    connect(c, &QCheckBox::clicked, this, [this, o](bool coche) {
        m_jeu.FRMHelp_Option_Click(o, coche);
        apresEvenement();
    });
    return c;
}

void FRMHelp::actualiser()
{
    const ModeleAssistant &m = m_jeu.FRMHelp;
    ChkLightSur->setChecked(m.ChkLightSur);
    ChkLightPoss->setChecked(m.ChkLightPoss);
    ChkForeBlue->setChecked(m.ChkForeBlue);
    ChkForeRed->setChecked(m.ChkForeRed);
    ChkListPoss->setChecked(m.ChkListPoss);
    ChkRep->setChecked(m.ChkRep);
    ChkTips->setChecked(m.ChkTips);
    FrmCase->setTitle(m.FrmCase);
    TxtListPoss->setText(m.TxtListPoss);
    TxtRep->setText(m.TxtRep);
    // Every explanation ends with CR LF; the box wants plain line feeds.
    QString tips = m.TxtTips;
    tips.replace(u"\r\n"_s, u"\n"_s);
    if (tips.endsWith(u'\n'))
        tips.chop(1);
    if (TxtTips->toPlainText() != tips)
        TxtTips->setPlainText(tips);
}

void FRMHelp::apresEvenement()
{
    m_jeu.hote().redessiner();
    actualiser();
}

void FRMHelp::closeEvent(QCloseEvent *event)
{
    // Only the window manager's close (close box, system menu, Alt+F4) is a
    // spontaneous event; the program's own close() and the end of the
    // program close the window for good.
    if (!event->spontaneous()) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    hide();
    m_jeu.FRMHelp_Fermer();
    apresEvenement();
}

bool FRMHelp::eventFilter(QObject *objet, QEvent *event)
{
    if (objet == BtViewSolution) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_jeu.BtViewSolution_Appui();
            apresEvenement();
            break;
        case QEvent::MouseButtonRelease:
            m_jeu.BtViewSolution_Relache();
            apresEvenement();
            break;
        case QEvent::KeyPress:
            // Every auto-repeat of a held space bar presses again.
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
                m_jeu.BtViewSolution_Appui();
                apresEvenement();
            }
            break;
        case QEvent::KeyRelease: {
            // The releases that the auto-repeat interleaves are not the user's.
            auto *touche = static_cast<QKeyEvent *>(event);
            if (touche->key() == Qt::Key_Space && !touche->isAutoRepeat()) {
                m_jeu.BtViewSolution_Relache();
                apresEvenement();
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(objet, event);
}
