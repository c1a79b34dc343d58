#pragma once
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <functional>

// What the game asks of the windows that show it.  The main window implements
// it; without windows (tests, the console program) every request does nothing.
class Hote
{
public:
    enum class Fenetre { Principale, Assistant, Indice };

    virtual ~Hote() = default;
    // Keeps a window above all others, or takes it back, without moving,
    // resizing or activating it; shows it when hidden.
    virtual void AlwaysOnTop(Fenetre, bool /*dessus*/) {}
    // Gives the keyboard focus to cell box `index`; its focus handler then
    // selects the cell.
    virtual void donnerFocus(qint16 /*index*/) {}
    // Lets the windows paint (processes the pending events).
    virtual void laisserPeindre() {}
    // Runs a long task of the game away from the windows' thread and returns
    // when it has ended; meanwhile the windows handle their events and show
    // its progress.  The task touches nothing the windows read.  Without
    // windows it runs at once.
    virtual void executer(const std::function<void()> &tache) { tache(); }
    // A long task starts or ends: the busy cursor.
    virtual void occupe(bool /*oui*/) {}
    // The area of the screen that the main window may take, in pixels; empty
    // when there is no screen, and no limit then.
    virtual QSize ecranDisponible() const { return {}; }
    // The model changed what the windows show: draw it again.
    virtual void redessiner() {}
    // Ends the program, closing every window without further questions.
    virtual void terminer() {}
    // Puts a grid on the clipboard: `ligne` as its text, `lignes` (the same
    // grid in rows) as a second format for programs that take it.
    virtual void copierGrille(const QString & /*ligne*/, const QString & /*lignes*/) {}
    // The text on the clipboard, empty when there is none.
    virtual QString texteColle() { return QString(); }
};
