#pragma once
#include "game/Jeu.h"

#include <QMainWindow>
#include <QPointer>
#include <vector>

class FRMIndice;
class QAction;
class QKeySequence;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;
class QMenu;
class QTimer;

// The main window: draws what the game exposes and forwards every event of
// the user to it, then draws again.  It sees the arrow keys before the cell
// boxes and hands them to the game as Windows virtual-key codes (Touche).
class FRMSudoku : public QMainWindow, public Hote
{
    Q_OBJECT
public:
    explicit FRMSudoku(Jeu &jeu, QWidget *parent = nullptr);
    ~FRMSudoku() override;

    // The assistant window, made by its own folder; AlwaysOnTop(Assistant, …)
    // and the end of the program act on it.
    void setFenetreAssistant(QWidget *fenetre);
    // The hint panel: AlwaysOnTop(Indice, …) shows it, and every drawing of
    // the window draws it too.
    void setFenetreIndice(FRMIndice *fenetre);

    // Draws the whole model again: boxes, frames, labels, menus, timer.
    void dessiner();

    // Hote
    void AlwaysOnTop(Fenetre fenetre, bool dessus) override;
    void donnerFocus(qint16 index) override;
    // Runs the task on a thread of its own, handling the events meanwhile;
    // after half a second a dialog shows the solve's progress, with
    // "Arrêter".
    void executer(const std::function<void()> &tache) override;
    void laisserPeindre() override;
    void occupe(bool oui) override;
    void redessiner() override;
    QSize ecranDisponible() const override;
    void terminer() override;
    void copierGrille(const QString &ligne, const QString &lignes) override;
    QString texteColle() override;

    // The cell boxes and the box frames as drawn, element 0 unused.
    QLineEdit *caseTexte(qint16 index) const;
    QFrame *cadre(qint16 index) const;
    QAction *commande(const QString &nom) const;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;

private:
    struct Dessin;   // what a cell box shows, to redraw only what changed
    void creerMenus();
    void dessinerRecents();
    void ajusterCases();
    void dessinerCase(std::size_t i);
    // Forwards an event to the game and draws the result.
    template <typename F> void transmettre(F &&f);
    qint16 indexDe(QObject *objet) const;
    // Whether a key is the shortcut of one of the commands.
    bool estRaccourci(const QKeySequence &touche) const;

    Jeu &m_jeu;
    QScrollArea *m_defilement = nullptr;   // the area under the menu bar
    QWidget *m_zone = nullptr;             // the board and the labels, inside it
    double m_taillePolice = 0;             // the point size of the cells' font
    QLabel *m_infos = nullptr;
    QLabel *m_chrono = nullptr;
    QTimer *m_tmr = nullptr;
    std::vector<QLineEdit *> m_cases{nullptr};
    std::vector<QFrame *> m_cadres{nullptr};
    std::vector<Dessin> m_dessins;
    QHash<QString, QAction *> m_commandes;
    QMenu *m_recents = nullptr;
    QStringList m_textesRecents;   // the commands of m_recents
    QPointer<QWidget> m_assistant;
    QPointer<FRMIndice> m_indice;
    bool m_fin = false;
    int m_occupe = 0;
};
