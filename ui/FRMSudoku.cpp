/*
 * Shows the game's state in widgets and turns the player's actions into calls on the game. Menu,
 * key, edit and timer events go through transmettre, which runs the call and then lets dessiner
 * bring the widgets in line with the model. The game calls back through the Hote methods for
 * focus, windows, the clipboard, long tasks and the end of the program. Cell boxes and frames use
 * the same indexes as the model's arrays, counted from 1. Once terminer has set m_fin, transmettre
 * stops drawing and the window accepts its closing.
 */
#include "ui/FRMSudoku.h"
#include "ui/FRMIndice.h"

#include "engine/Resolution.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {

// A twip is 1/1440 inch, so 15 twips to the pixel is a screen of 96 dots per inch.
constexpr int twipsParPixel = 15;
// The game's window size is the outer size on the original platform; the area
// under the menu bar is that size less the borders (60 twips on each side),
// the caption and the menu bar (285 twips each).
constexpr int bordsLargeur = 120;
// 2 x 60 for the borders plus 2 x 285 for the caption and the menu bar.
constexpr int bordsHauteur = 690;

// Rounds to the nearest pixel: 22 twips give 1, 23 give 2.
int px(int twips)
{
    return qRound(static_cast<double>(twips) / twipsParPixel);
}

// A cell box: its text is selected whenever it gets the focus or a click, so
// that a typed symbol replaces the one shown.  An empty box shows the
// player's notes.
class CaseTexte : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

    // Called for each box at every drawing, so it asks for a repaint only when something it shows
    // has changed.
    void montrerNotes(const CaseAffichage &c)
    {
        if (c.notes == m_notes && c.colonnesNotes == m_colonnes && c.marqueNotes == m_marque
            && c.retraits == m_retraits)
            return;
        m_notes = c.notes;
        m_retraits = c.retraits;
        m_colonnes = c.colonnesNotes;
        m_marque = c.marqueNotes;
        update();
    }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QLineEdit::paintEvent(e);
        // Notes are drawn over the empty box that the base class has just painted; a box with a
        // value shows none.
        if (!text().isEmpty() || (m_notes.isEmpty() && !m_marque && m_retraits.isEmpty()))
            return;
        QPainter peintre(this);
        // Two pixels in on each side keep the notes off the border.
        const QRectF zone = QRectF(rect()).adjusted(2, 2, -2, -2);
        peintre.setPen(QColor::fromRgba(Couleur::Notes));
        peintre.setBrush(QColor::fromRgba(Couleur::Notes));
        // The mark takes the place of the notes: with it set, neither the notes nor the struck-out
        // candidates are drawn. Its side is a quarter of the width, at least 4: a zone 36 wide
        // gives 9.
        if (m_marque) {
            // A small triangle in the top right corner.
            const qreal cote = std::max<qreal>(4, zone.width() / 4);
            const QPointF coin = zone.topRight();
            const QPointF triangle[] = {coin, coin - QPointF(cote, 0), coin + QPointF(0, cote)};
            peintre.drawPolygon(triangle, 3);
            return;
        }
        // Guards the divisions and the remainder below against zero columns.
        if (m_colonnes <= 0)
            return;
        // The grid has as many rows as columns, so m_colonnes divides both the width and the
        // height.
        const qreal largeur = zone.width() / m_colonnes;
        const qreal hauteur = zone.height() / m_colonnes;
        QFont police = font();
        police.setBold(false);
        // The lower bound keeps the pixel size positive, as Qt requires, even in a tiny box.
        police.setPixelSize(std::max(4, qRound(hauteur)));
        peintre.setFont(police);
        // Position p in the string fixes the slot, row by row: with 3 columns, p = 5 falls in
        // column 2 of row 1, both counted from 0.
        const auto place = [&](qsizetype p) {
            return QRectF(zone.left() + (p % m_colonnes) * largeur, zone.top() + (p / m_colonnes) * hauteur, largeur,
                          hauteur);
        };
        // A space holds the slot of an absent note, so the other symbols keep their places.
        for (qsizetype p = 0; p < m_notes.size(); ++p)
            if (m_notes.at(p) != u' ')
                peintre.drawText(place(p), Qt::AlignCenter, QString(m_notes.at(p)));
        // The candidates that a hint takes away, struck out.
        peintre.setPen(QPen(QColor::fromRgba(Couleur::IndiceBarre), 1));
        police.setBold(true);
        peintre.setFont(police);
        // These positions use the same grid as the notes, so a struck-out symbol lands exactly on
        // its own slot.
        for (qsizetype p = 0; p < m_retraits.size(); ++p) {
            if (m_retraits.at(p) == u' ')
                continue;
            const QRectF r = place(p);
            peintre.drawText(r, Qt::AlignCenter, QString(m_retraits.at(p)));
            peintre.drawLine(r.bottomLeft() + QPointF(1, -1), r.topRight() + QPointF(-1, 1));
        }
    }

    void focusInEvent(QFocusEvent *e) override
    {
        // The base class goes first, as its own handling of the focus may change the selection.
        QLineEdit::focusInEvent(e);
        selectAll();
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        // The base class puts the cursor where the click fell and drops the selection, so
        // selecting must come after it.
        QLineEdit::mousePressEvent(e);
        selectAll();
    }

private:
    QString m_notes;
    QString m_retraits;
    int m_colonnes = 0;
    bool m_marque = false;
};

// Returns 0 for a key that is not an arrow, which lets callers test the result directly.
int codeTouche(int toucheQt)
{
    switch (toucheQt) {
    case Qt::Key_Left: return Touche::Gauche;
    case Qt::Key_Up: return Touche::Haut;
    case Qt::Key_Right: return Touche::Droite;
    case Qt::Key_Down: return Touche::Bas;
    default: return 0;
    }
}

// Shift, Ctrl and Alt as the bits 1, 2 and 4 of the game's shift argument.
int etatShift(Qt::KeyboardModifiers m)
{
    // Ctrl with Shift, for example, gives 3.
    return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0)
           | (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

// The character of a key pressed with Ctrl (and without Alt), whose text is
// a control character; empty for a key that is no character.
QString caractereAvecCtrl(const QKeyEvent *touche)
{
    const Qt::KeyboardModifiers m = touche->modifiers();
    if (!m.testFlag(Qt::ControlModifier) || m.testFlag(Qt::AltModifier))
        return QString();
    // Ctrl+A has the text U+0001 but the key code 0x41, which gives "A". Qt numbers keys such as
    // F1 or Home above 0xFFFF, so the test below rejects them, and the space as well.
    const int k = touche->key();
    // The keys of characters are their code, capital for letters.
    if (k <= 0x20 || k > 0xFFFF || !QChar(k).isPrint())
        return QString();
    return QString(QChar(k));
}

// The result depends only on the two colours and the relief, so dessinerCase can compare it with
// the last one to see whether the look has changed.
QString feuilleDeStyle(const CaseAffichage &c)
{
    const QString bord = c.enRelief ? u"2px inset #808080"_s : u"1px solid #808080"_s;
    return u"QLineEdit{background-color:%1;color:%2;border:%3;padding:0px;}"_s
        .arg(QColor::fromRgba(c.fond).name(), QColor::fromRgba(c.couleurTexte).name(), bord);
}

} // namespace

// The style sheet last given to a box. m_dessins keeps one per model entry, at the same index as
// the box; an empty one makes the next drawing apply the sheet.
struct FRMSudoku::Dessin
{
    QString feuille;
};

// The widgets, timer and menus must all exist before the first dessiner, which uses them without
// testing for null.
FRMSudoku::FRMSudoku(Jeu &jeu, QWidget *parent) : QMainWindow(parent), m_jeu(jeu)
{
    setWindowTitle(u"Solver de Sudoku"_s);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    // The board scrolls when the model says that it is larger than the screen.
    m_defilement = new QScrollArea(this);
    m_defilement->setFrameShape(QFrame::NoFrame);
    m_zone = new QWidget;
    m_defilement->setWidget(m_zone);
    setCentralWidget(m_defilement);

    const QPalette systeme = palette();
    auto etiquette = [&](const QString &nom) {
        auto *l = new QLabel(m_zone);
        l->setObjectName(nom);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A label does not fill its background by itself; without this the Window colour set below
        // would not show.
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, systeme.color(QPalette::ToolTipBase));
        p.setColor(QPalette::WindowText, systeme.color(QPalette::WindowText));
        l->setPalette(p);
        return l;
    };
    m_infos = etiquette(u"LblInfos"_s);
    m_chrono = etiquette(u"LblChrono"_s);

    m_tmr = new QTimer(this);
    m_tmr->setInterval(1000);
    // A tick is forwarded like a player's action, so the labels are drawn again after it.
    connect(m_tmr, &QTimer::timeout, this, [this] { transmettre([this] { m_jeu.Tmr_Timer(); }); });

    creerMenus();
    // From here on the game may call the Hote methods; the destructor takes the pointer back.
    m_jeu.setHote(this);
    dessiner();
}

FRMSudoku::~FRMSudoku()
{
    m_jeu.setHote(nullptr);
}

// The entries form one flat list: a Menu entry opens a menu, and those that follow go into it
// until the next one. The list must therefore begin with a Menu entry.
void FRMSudoku::creerMenus()
{
    QMenu *menu = nullptr;
    for (const EntreeMenu &e : entreesMenus()) {
        switch (e.genre) {
        case EntreeMenu::Genre::Menu:
            menu = menuBar()->addMenu(e.texte.toString());
            menu->setObjectName(e.nom.toString());
            break;
        case EntreeMenu::Genre::Separateur:
            menu->addSeparator();
            break;
        case EntreeMenu::Genre::Commande: {
            QAction *a = menu->addAction(e.texte.toString());
            a->setObjectName(e.nom.toString());
            QList<QKeySequence> raccourcis;
            // An entry may have no shortcut, one or two; empty ones are skipped.
            for (QStringView r : {e.raccourci, e.autreRaccourci})
                if (!r.isEmpty())
                    raccourcis << QKeySequence(r.toString(), QKeySequence::PortableText);
            a->setShortcuts(raccourcis);
            a->setCheckable(e.coche != nullptr);
            // The member pointer is copied into the closure, which outlives the loop variable.
            connect(a, &QAction::triggered, this, [this, clic = e.clic] { transmettre([&] { (m_jeu.*clic)(); }); });
            m_commandes.insert(a->objectName(), a);
            break;
        }
        case EntreeMenu::Genre::Recents:
            m_recents = menu->addMenu(e.texte.toString());
            m_recents->setObjectName(e.nom.toString() + u"Menu"_s);
            m_recents->menuAction()->setObjectName(e.nom.toString());
            // The submenu's own action is registered as well, so that dessiner can enable or
            // disable the whole submenu by name.
            m_commandes.insert(e.nom.toString(), m_recents->menuAction());
            break;
        }
    }
}

// Rebuilds the submenu only when its texts differ from those of the last drawing.
void FRMSudoku::dessinerRecents()
{
    const QStringList textes = m_jeu.textesRecents();
    if (!m_recents || textes == m_textesRecents)
        return;
    m_textesRecents = textes;
    // The command chosen may be the one running: its action goes later.
    for (QAction *a : m_recents->actions()) {
        m_recents->removeAction(a);
        a->deleteLater();
    }
    for (int i = 0; i < textes.size(); ++i) {
        // The game counts these commands from 0 and the object names from 1: the first is
        // MnuRecent1 and calls MnuRecent_Click(0).
        QAction *a = m_recents->addAction(textes.at(i));
        a->setObjectName(u"MnuRecent%1"_s.arg(i + 1));
        connect(a, &QAction::triggered, this, [this, i] { transmettre([&] { m_jeu.MnuRecent_Click(i); }); });
    }
}

// Runs the call first, then draws its result. If the call ended the program, m_fin is set and
// nothing is drawn: dessiner could otherwise start again the timer that terminer has stopped.
template <typename F> void FRMSudoku::transmettre(F &&f)
{
    f();
    if (!m_fin)
        dessiner();
}

void FRMSudoku::setFenetreAssistant(QWidget *fenetre)
{
    m_assistant = fenetre;
}

void FRMSudoku::setFenetreIndice(FRMIndice *fenetre)
{
    m_indice = fenetre;
    // Draws the panel at once instead of leaving it blank until the next drawing of the window.
    if (m_indice)
        m_indice->actualiser();
}

QLineEdit *FRMSudoku::caseTexte(qint16 index) const
{
    // Index 0, a negative index or one past the last box gives null, so callers must test the
    // result.
    return index > 0 && static_cast<std::size_t>(index) < m_cases.size() ? m_cases[static_cast<std::size_t>(index)]
                                                                           : nullptr;
}

QFrame *FRMSudoku::cadre(qint16 index) const
{
    return index > 0 && static_cast<std::size_t>(index) < m_cadres.size()
               ? m_cadres[static_cast<std::size_t>(index)]
               : nullptr;
}

QAction *FRMSudoku::commande(const QString &nom) const
{
    // An unknown name gives null.
    return m_commandes.value(nom);
}

// Returns 0 for an object that is no cell box. The search starts at 1 because element 0 is a null
// placeholder.
qint16 FRMSudoku::indexDe(QObject *objet) const
{
    for (std::size_t i = 1; i < m_cases.size(); ++i)
        if (m_cases[i] == objet)
            return static_cast<qint16>(i);
    return 0;
}

// Brings the numbers of boxes and frames to those of the model. The sizes count the unused element
// 0: 82 entries mean boxes 1 to 81. Widgets are removed and added at the end, so those that stay
// keep their index.
void FRMSudoku::ajusterCases()
{
    const std::size_t voulues = m_jeu.TxtCase.size();
    while (m_cases.size() > voulues) {
        delete m_cases.back();
        m_cases.pop_back();
    }
    m_dessins.resize(voulues);
    QFont police = font();
    police.setBold(true);
    police.setPointSizeF(m_jeu.taillePoliceCases());
    // Boxes already there change font only when the size changes; new ones receive it below.
    if (m_taillePolice != police.pointSizeF()) {
        m_taillePolice = police.pointSizeF();
        for (std::size_t i = 1; i < m_cases.size(); ++i)
            m_cases[i]->setFont(police);
    }
    while (m_cases.size() < voulues) {
        // Taken before the push_back, the size is the index that the new box will have.
        const auto i = static_cast<qint16>(m_cases.size());
        auto *boite = new CaseTexte(m_zone);
        boite->setObjectName(u"TxtCase%1"_s.arg(i));
        boite->setMaxLength(1);
        boite->setAlignment(Qt::AlignCenter);
        boite->setFont(police);
        // The standard context menu would offer the box's own undo and paste, which bypass the
        // game's commands.
        boite->setContextMenuPolicy(Qt::NoContextMenu);
        // The filter lets the window see keys and focus changes before the box does.
        boite->installEventFilter(this);
        // textEdited comes from the player's typing and not from setText, so a drawing does not
        // report its own text back to the game.
        connect(boite, &QLineEdit::textEdited, this, [this, boite](const QString &texte) {
            const qint16 index = indexDe(boite);
            transmettre([&] { m_jeu.TxtCase_Change(index, texte); });
            // Selected again, so that the next symbol typed replaces this one despite the maximum
            // length of 1.
            if (boite->hasFocus())
                boite->selectAll();
        });
        m_cases.push_back(boite);
        m_dessins[static_cast<std::size_t>(i)] = Dessin{};
        // A child created after its parent has been shown stays hidden until it is shown itself.
        boite->show();
    }

    const std::size_t cadres = m_jeu.Box.size();
    while (m_cadres.size() > cadres) {
        delete m_cadres.back();
        m_cadres.pop_back();
    }
    while (m_cadres.size() < cadres) {
        auto *f = new QFrame(m_zone);
        f->setObjectName(u"Box%1"_s.arg(m_cadres.size()));
        f->setFrameStyle(QFrame::Box | QFrame::Plain);
        f->setLineWidth(2);
        QPalette p = f->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        f->setPalette(p);
        f->lower();   // frames lie under the cell boxes
        f->show();
        m_cadres.push_back(f);
    }
}

// Brings one box in line with its model entry. It runs for all the boxes after each event, so the
// costly settings are compared first.
void FRMSudoku::dessinerCase(std::size_t i)
{
    const CaseAffichage &c = m_jeu.TxtCase[i];
    QLineEdit *boite = m_cases[i];
    const QRect rect(px(c.gauche), px(c.haut), px(c.largeur), px(c.hauteur));
    if (boite->geometry() != rect)
        boite->setGeometry(rect);
    // Setting the text drops the selection, so it is done only on a change, and the selection is
    // restored if the box has the focus.
    if (boite->text() != c.texte) {
        const QSignalBlocker bloque(boite);
        boite->setText(c.texte);
        if (boite->hasFocus())
            boite->selectAll();
    }
    // The cast holds because ajusterCases puts nothing but CaseTexte objects in the elements from
    // 1 on.
    static_cast<CaseTexte *>(boite)->montrerNotes(c);
    if (boite->toolTip() != c.bulle)
        boite->setToolTip(c.bulle);
    boite->setReadOnly(c.lectureSeule);
    // A box left out of the Tab order can still take the focus by a click.
    boite->setFocusPolicy(c.dansTabulation ? Qt::StrongFocus : Qt::ClickFocus);
    QString feuille = feuilleDeStyle(c);
    // A new style sheet makes Qt work out the widget's style again, hence the comparison with the
    // last one applied.
    if (m_dessins[i].feuille != feuille) {
        boite->setStyleSheet(feuille);
        m_dessins[i].feuille = std::move(feuille);
    }
}

QSize FRMSudoku::ecranDisponible() const
{
    const QScreen *ecran = screen();
    // Without a screen the size returned is invalid, not zero.
    return ecran ? ecran->availableGeometry().size() : QSize();
}

// Reads the model and changes widgets to match. ajusterCases must come first: the loops after it
// run over the widget lists and index the model's arrays with the same numbers.
void FRMSudoku::dessiner()
{
    ajusterCases();
    for (std::size_t i = 1; i < m_cases.size(); ++i)
        dessinerCase(i);
    for (std::size_t b = 1; b < m_cadres.size(); ++b) {
        const CadreAffichage &c = m_jeu.Box[b];
        m_cadres[b]->setGeometry(px(c.gauche), px(c.haut), px(c.largeur), px(c.hauteur));
    }
    // After a new board nothing is selected: no box keeps the focus.
    if (m_jeu.VmCase == 0) {
        // Only a cell box loses the focus; another widget that has it keeps it.
        if (QWidget *f = focusWidget(); f && indexDe(f) > 0)
            f->clearFocus();
    }

    auto etiquette = [](QLabel *l, const EtiquetteAffichage &e) {
        l->setGeometry(px(e.gauche), px(e.haut), px(e.largeur), px(e.hauteur));
        l->setText(e.texte);
        l->setVisible(e.visible);
    };
    etiquette(m_infos, m_jeu.LblInfos);
    etiquette(m_chrono, m_jeu.LblChrono);
    m_chrono->raise();

    dessinerRecents();
    // `actif` and `coche` point to members of m_jeu.menus, or are null when the entry has no such
    // state. An entry that sets one must have been registered in m_commandes by creerMenus, as the
    // lookup is not tested.
    for (const EntreeMenu &e : entreesMenus()) {
        if (e.actif)
            m_commandes.value(e.nom.toString())->setEnabled(m_jeu.menus.*e.actif);
        if (e.coche)
            m_commandes.value(e.nom.toString())->setChecked(m_jeu.menus.*e.coche);
    }

    // The board's full size, scrolled or not: a width of 6120 twips gives (6120 - 120) / 15 = 400
    // pixels.
    const QSize zone(px(m_jeu.largeurFenetre - bordsLargeur), px(m_jeu.hauteurFenetre - bordsHauteur));
    if (m_zone->size() != zone)
        m_zone->setFixedSize(zone);
    m_defilement->setVerticalScrollBarPolicy(m_jeu.defilement ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_defilement->setHorizontalScrollBarPolicy(m_jeu.defilement ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const QSize vue(px(m_jeu.largeurAffichee - bordsLargeur), px(m_jeu.hauteurAffichee - bordsHauteur));
    // The model's height was reduced by its own allowance for a menu bar; the real bar's height is
    // added back here, since the main window contains it.
    const QSize taille(vue.width(), vue.height() + menuBar()->sizeHint().height());
    if (size() != taille || minimumSize() != taille || maximumSize() != taille)
        setFixedSize(taille);

    // Starting a QTimer that is already running begins its interval afresh, so doing it at each
    // drawing would delay the tick as long as the player keeps typing.
    if (m_jeu.TmrEnabled && !m_tmr->isActive())
        m_tmr->start();
    else if (!m_jeu.TmrEnabled && m_tmr->isActive())
        m_tmr->stop();
    if (m_indice)
        m_indice->actualiser();
}

// Returning true keeps the event from the box; whatever falls through to the end still reaches it.
bool FRMSudoku::eventFilter(QObject *objet, QEvent *evenement)
{
    const qint16 index = indexDe(objet);
    if (index > 0) {
        if (evenement->type() == QEvent::ShortcutOverride || evenement->type() == QEvent::KeyPress) {
            // The commands' keys (Ctrl+Z, Ctrl+C …) are the game's, not the
            // box's own undo and clipboard: left unaccepted here, the
            // shortcut fires; the key of a disabled command does nothing.
            auto *touche = static_cast<QKeyEvent *>(evenement);
            if (estRaccourci(QKeySequence(touche->keyCombination())))
                return true;
        }
        if (evenement->type() == QEvent::KeyPress) {
            auto *touche = static_cast<QKeyEvent *>(evenement);
            if (const int code = codeTouche(touche->key())) {
                // The arrow is consumed here, so it does not also move the cursor inside the box.
                transmettre([&] { m_jeu.Form_KeyDown(code, etatShift(touche->modifiers())); });
                return true;
            }
            // Ctrl and a symbol shows that symbol everywhere; the box keeps
            // the other keys with Ctrl.
            if (const QString c = caractereAvecCtrl(touche); !c.isEmpty()) {
                bool symbole = false;
                // The game answers whether the character is one of its symbols; if not, the key
                // goes on to the box.
                transmettre([&] { symbole = m_jeu.MontrerSymbole(c); });
                if (symbole)
                    return true;
            }
            // Erasing keys go to the game too; an empty box then erases its
            // notes, a box with a value erases it as usual.
            if (touche->key() == Qt::Key_Backspace || touche->key() == Qt::Key_Delete) {
                // No return here: the key goes on to the box, and if that erases a value,
                // textEdited brings the change to TxtCase_Change.
                const int code = touche->key() == Qt::Key_Backspace ? Touche::Retour : Touche::Suppr;
                transmettre([&] { m_jeu.Form_KeyDown(code, etatShift(touche->modifiers())); });
            }
        } else if (evenement->type() == QEvent::FocusIn) {
            // The event is not consumed, so the box still takes the focus and selects its text.
            transmettre([&] { m_jeu.TxtCase_GotFocus(index); });
        }
    }
    return QMainWindow::eventFilter(objet, evenement);
}

// Disabled commands count too, which is how eventFilter can swallow their keys.
bool FRMSudoku::estRaccourci(const QKeySequence &touche) const
{
    for (const QAction *a : m_commandes)
        for (const QKeySequence &r : a->shortcuts())
            if (r.matches(touche) == QKeySequence::ExactMatch)
                return true;
    return false;
}

// Receives the keys that no child widget has kept, for example when a new board has left no box
// with the focus. Arrows and Ctrl with a symbol then work as they do in a box.
void FRMSudoku::keyPressEvent(QKeyEvent *evenement)
{
    if (const int code = codeTouche(evenement->key())) {
        transmettre([&] { m_jeu.Form_KeyDown(code, etatShift(evenement->modifiers())); });
        return;
    }
    if (const QString c = caractereAvecCtrl(evenement); !c.isEmpty()) {
        bool symbole = false;
        transmettre([&] { symbole = m_jeu.MontrerSymbole(c); });
        if (symbole)
            return;
    }
    QMainWindow::keyPressEvent(evenement);
}

void FRMSudoku::closeEvent(QCloseEvent *evenement)
{
    // Set by terminer before it calls close(); in that case the closing must go through.
    if (m_fin) {
        evenement->accept();
        return;
    }
    // The program ends only through "&Quitter", which asks first.
    evenement->ignore();
    transmettre([this] { m_jeu.Form_QueryUnload(); });
}

// Sets or clears the flag, and also shows the window if it is hidden, whatever the value of
// `dessus`. A window that was never set or has been destroyed is skipped.
void FRMSudoku::AlwaysOnTop(Fenetre fenetre, bool dessus)
{
    QWidget *w = fenetre == Fenetre::Principale ? this
                 : fenetre == Fenetre::Assistant ? m_assistant.data()
                                                 : static_cast<QWidget *>(m_indice.data());
    if (!w)
        return;
    // setWindowFlags would hide a shown window: change the flags in place.
    Qt::WindowFlags drapeaux = w->windowFlags();
    drapeaux.setFlag(Qt::WindowStaysOnTopHint, dessus);
    w->overrideWindowFlags(drapeaux);
    // The native window exists only once it has been created; before that, the flags set on the
    // widget are enough.
    if (QWindow *h = w->windowHandle())
        h->setFlags(drapeaux);
    if (!w->isVisible()) {
        // The other windows appear without being activated, so the keyboard stays with the board.
        if (w != this)
            w->setAttribute(Qt::WA_ShowWithoutActivating, true);
        w->show();
    }
}

// An index without a box is ignored. When the box takes the focus, eventFilter tells the game
// through TxtCase_GotFocus.
void FRMSudoku::donnerFocus(qint16 index)
{
    if (QLineEdit *boite = caseTexte(index))
        boite->setFocus(Qt::OtherFocusReason);
}

// Returns only when the task has ended, so the lambdas can hold references to the local variables.
// The task runs outside the interface thread and must not touch widgets.
void FRMSudoku::executer(const std::function<void()> &tache)
{
    QEventLoop boucle;
    QDialog dialogue(this, Qt::Dialog | Qt::WindowStaysOnTopHint);
    dialogue.setObjectName(u"DlgResolution"_s);
    dialogue.setWindowTitle(u"Résolution en cours"_s);
    // Wide enough for its title.
    dialogue.setMinimumWidth(320);
    auto *texte = new QLabel(&dialogue);
    texte->setObjectName(u"LblProgression"_s);
    auto *arreter = new QPushButton(u"Arrêter"_s, &dialogue);
    arreter->setObjectName(u"BtArreter"_s);
    auto *disposition = new QVBoxLayout(&dialogue);
    disposition->addWidget(texte);
    disposition->addWidget(arreter, 0, Qt::AlignRight);
    // Only asks for the stop; the wait goes on until the task returns. The disabled button shows
    // that the request was made.
    const auto demanderArret = [&] {
        m_jeu.ArreterResolution();
        arreter->setEnabled(false);
    };
    connect(arreter, &QPushButton::clicked, &dialogue, demanderArret);
    // Escape and the close button stop the solve too; the dialog closes
    // only when the solve has ended.
    connect(&dialogue, &QDialog::rejected, &dialogue, [&] {
        // Rejecting has hidden the dialog, so it is shown again while the task winds down.
        demanderArret();
        dialogue.show();
    });

    QElapsedTimer temps;
    temps.start();
    const auto montrerProgression = [&] {
        // With no solve under way there is nothing to read, and the text stays as it was.
        const SuiviResolution *suivi = m_jeu.resolutionEnCours();
        if (!suivi)
            return;
        // The counters are read while the other thread may be changing them, hence load(). Seconds
        // are cut, not rounded: 1999 ms shows 1 s.
        texte->setText(u"Suppositions : %1\nErreurs : %2\nRetours arrière : %3\nTemps écoulé : %4 s"_s
                           .arg(suivi->suppositions.load())
                           .arg(suivi->erreurs.load())
                           .arg(suivi->retoursArriere.load())
                           .arg(temps.elapsed() / 1000));
    };
    QTimer progression;
    progression.setInterval(200);
    connect(&progression, &QTimer::timeout, &dialogue, montrerProgression);
    // The dialog is the timer's context: if the task ends sooner, destroying the dialog cancels
    // the call and nothing flashes up.
    QTimer::singleShot(500, &dialogue, [&] {
        montrerProgression();
        dialogue.show();
        progression.start();
    });

    std::thread fil([&] {
        tache();
        // Queued, so that quit() runs in the interface thread once the loop is turning. A direct
        // call made before exec() would be lost, and the wait would never end.
        QMetaObject::invokeMethod(&boucle, [&boucle] { boucle.quit(); }, Qt::QueuedConnection);
    });
    boucle.exec();
    // A std::thread must be joined before it is destroyed, or the program is terminated.
    fil.join();
}

// Lets a long command show its progress on the way; keys and clicks stay in the queue until later.
void FRMSudoku::laisserPeindre()
{
    dessiner();
    // User input waits: a command in progress must not be re-entered.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Calls may nest: the first sets the cursor and the matching last one restores it. The count never
// goes below zero, so an extra occupe(false) does not disturb Qt's cursor stack.
void FRMSudoku::occupe(bool oui)
{
    if (oui) {
        if (m_occupe++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (m_occupe > 0 && --m_occupe == 0) {
        QApplication::restoreOverrideCursor();
    }
}

void FRMSudoku::redessiner()
{
    dessiner();
}

void FRMSudoku::terminer()
{
    // Must precede close(), as closeEvent would otherwise refuse and ask the game again.
    m_fin = true;
    m_tmr->stop();
    const auto fenetres = QApplication::topLevelWidgets();
    for (QWidget *w : fenetres)
        if (w != this)
            w->close();
    close();
    QCoreApplication::quit();
}

// Offers the grid in two forms: one line as plain text, and rows as HTML. The receiving program
// picks the one it supports.
void FRMSudoku::copierGrille(const QString &ligne, const QString &lignes)
{
    auto *donnees = new QMimeData;
    // The rows are escaped so that their characters are not read as markup, and the preformatted
    // block keeps line breaks and spacing.
    donnees->setText(ligne);
    // Rows for the programs that take formatted text (word processors, mail).
    donnees->setHtml(u"<pre>"_s + lignes.toHtmlEscaped() + u"</pre>"_s);
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(donnees);
}

QString FRMSudoku::texteColle()
{
    // Gives an empty string when the clipboard holds no text.
    return QGuiApplication::clipboard()->text();
}
