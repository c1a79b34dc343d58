#pragma once
#include "game/ModeleAssistant.h"
#include "game/ModeleIndice.h"
#include "game/CaseAffichage.h"
#include "model/EtatJeu.h"
#include "game/Hote.h"
#include "common/Dialogues.h"
#include "game/Historique.h"
#include "engine/AtelierMoteur.h"
#include "files/FichiersRecents.h"

#include <QRandomGenerator>
#include <QByteArray>
#include <QStringView>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <vector>

class Horloge;
class Jeu;
struct GrilleCollee;
struct SuiviResolution;

// The Windows virtual-key codes of the keys the game handles: the arrows.
namespace Touche {
inline constexpr int Gauche = 37;
inline constexpr int Haut = 38;
inline constexpr int Droite = 39;
inline constexpr int Bas = 40;
inline constexpr int Retour = 8;      // Backspace
inline constexpr int Suppr = 46;      // Delete
}

// The enabled state of the menu commands that SetMenus manages.
struct EtatMenus
{
    bool MnuInit = true;
    bool MnuNouvellePartie = true;
    bool MnuLoad = true;
    bool MnuStart = true;
    bool MnuSolver = true;
    bool MnuSolveur2 = true;
    bool MnuRestart = true;
    bool MnuReinit = true;
    bool MnuSave = true;
    bool MnuScores = true;
    bool MnuAssist = true;
    bool MnuPartie = true;
    bool MnuAnnuler = true;
    bool MnuRetablir = true;
    bool MnuCopier = true;
    bool MnuColler = true;
    bool MnuNotes = true;
    // The check marks of the two commands that are options.
    bool MnuNotesCoche = false;
    bool MnuNotesVoisinesCoche = true;
    bool MnuRecents = true;
    bool MnuVerifier = true;
    bool MnuIndice = true;
};

// One line of the main window's menus, in the order of the window: the
// title of a menu of the bar, a command of the last menu begun, a separator
// in it, or the submenu of the recent files, whose commands are
// Jeu::textesRecents() and run Jeu::MnuRecent_Click with their position.
struct EntreeMenu
{
    enum class Genre { Menu, Commande, Separateur, Recents };
    Genre genre;
    QStringView nom;         // the object name
    QStringView texte;       // with its access key
    QStringView raccourci;   // a key sequence in portable text; empty: none
    // The flag of EtatMenus that SetMenus keeps; none: always enabled.
    bool EtatMenus::*actif = nullptr;
    void (Jeu::*clic)() = nullptr;
    // A command that is an option: the flag of EtatMenus that holds its check
    // mark; none: a plain command.
    bool EtatMenus::*coche = nullptr;
    // A second key sequence for the same command; empty: none.
    QStringView autreRaccourci = {};
};

// The main window's menus: the window builds them from this list and enables
// their commands from the flags it names.
std::span<const EntreeMenu> entreesMenus();

// What the check of the player's entries found.
struct VerificationSaisies
{
    enum class Resultat {
        Verifiee,             // compared with the one solution of the givens
        PlusieursSolutions,   // the givens have several solutions: nothing to compare with
        SansSolution,         // the givens have none
        TropGrande,           // a board beyond the solution counter, not solved by deduction
    };
    Resultat resultat = Resultat::Verifiee;
    // The entries that differ from the solution, by Index.
    std::vector<qint16> erronees;
};

// A label of the status area.
struct EtiquetteAffichage
{
    QString texte;
    bool visible = true;
    int gauche = 0;
    int haut = 0;
    int largeur = 4215;
    int hauteur = 255;
};

// The game and the main window's model: the board, the state of every control
// of the main window, and the procedures and commands of the window.  The
// window (FRMSudoku) draws what this object exposes and forwards every event
// of the user to it.  QtCore only.
class Jeu : public EtatJeu
{
public:
    Jeu(Dialogues &dialogues, Horloge &horloge, Hote *hote = nullptr);
    ~Jeu();

    Horloge &horloge;
    Hote &hote() { return m_hote ? *m_hote : m_sansFenetre; }
    void setHote(Hote *hote) { m_hote = hote; }

    // --- Controls of the main window ------------------------------------
    std::vector<CaseAffichage> TxtCase{CaseAffichage{}};   // element 0: the template
    std::vector<CadreAffichage> Box{CadreAffichage{}};     // element 0: the template
    EtiquetteAffichage LblInfos{QString(), true, 0, 0, 4215, 495};
    EtiquetteAffichage LblChrono{QString(), false, 0, 240, 4215, 255};
    EtatMenus menus;
    bool TmrEnabled = false;     // the stopwatch runs exactly while this is set
    int largeurFenetre = 4215;   // twips
    int hauteurFenetre = 4975;
    // The size at which the window is shown: the whole window when it fits
    // the screen, else the screen's area, and the board scrolls inside.
    int largeurAffichee = 4215;   // twips
    int hauteurAffichee = 4975;
    bool defilement = false;

    // --- Size of the board on screen ----------------------------------------
    // The side of a cell box in pixels; every number of the board's layout
    // (cell boxes, gaps, frames) follows it, each rounded to whole pixels,
    // and so does the font of the cells.  The status area above the board
    // and the window's margins keep their size, so that the status line stays
    // readable.  A new board takes the normal size when the window fits the
    // screen, otherwise the largest that fits, but never below the minimum:
    // beyond it the board scrolls.
    static constexpr int tailleCaseNormale = 25;
    static constexpr int tailleCaseMin = 16;
    static constexpr int tailleCaseMax = 50;
    int tailleCase = tailleCaseNormale;
    // The point size of the cells' font at the current size.
    double taillePoliceCases() const { return 8.25 * tailleCase / tailleCaseNormale; }

    // --- The assistant window's model -----------------------------------
    ModeleAssistant FRMHelp;

    // --- The hint panel's model -----------------------------------------
    ModeleIndice FRMIndice;
    // "&Indice" (F2) and the panel's "Indice suivant": one step deeper into
    // the next step, or a new step once the last one was told.
    void MnuIndice_Click();
    // "Appliquer": the step's value written as a typed entry would be, or
    // the candidates it removes set aside for the next step.
    void BtAppliquer_Click();
    // The user closed the panel: hidden, its drawing taken away.
    void FRMIndice_Fermer();

    // --- The engine's workspace -------------------------------------------
    // Every evaluation and solve the game runs works in it: the game's own,
    // shared with no other game.
    AtelierMoteur atelier;

    // --- Board construction and layout ----------------------------------
    void JeuVierge(QString &VpValeurs);
    std::optional<float> GetPos(qint16 VpIndex, int VpCoord) const;
    // Lays the board out again at cell size `taille` (bounded by the minimum
    // and the maximum): the template, every cell box, frame, label and the
    // window.
    void Disposer(int taille);

    // --- Display, entry and navigation ----------------------------------
    void Affiche();
    // Key codes are the Windows virtual-key codes (Touche); the window
    // translates its own.  Shift, Ctrl and Alt are ignored.
    void Form_KeyDown(int KeyCode, int Shift);
    void Deplacement(int KeyCode);
    void TxtCase_GotFocus(qint16 Index);
    // The text of a cell box changed (typed, or written by the display).
    void TxtCase_Change(qint16 Index, const QString &texte);
    void ChangeCase(qint16 Index);
    // A symbol shown everywhere: every cell that shows it is lightly marked.
    // Selecting a cell shows the symbol it shows (none for an empty cell),
    // until the selection moves; Ctrl and the key of a symbol (`texte`)
    // show that symbol.  False when `texte` is none of the board's symbols:
    // then nothing changes.
    bool MontrerSymbole(const QString &texte);
    // The position of the symbol shown everywhere, -1 for none.
    int symboleMontre = -1;

    // --- Main window and commands ----------------------------------------
    void Form_Load(const QString &ligneCommande);
    // Closing the window: runs "&Quitter"; the window itself never closes.
    void Form_QueryUnload();
    void SetMenus();
    void JeuStart();
    void JeuReinit(bool VpCertaines);
    void MnuInit_Click();
    void MnuStart_Click();
    void MnuRestart_Click();
    void MnuReinit_Click();
    void MnuPartie_Click();
    void MnuLoad_Click();
    void MnuSave_Click();
    void MnuQuit_Click();
    void MnuAbout_Click();
    void MnuAssist_Click();
    void MnuSolver_Click();
    void MnuSolveur2_Click();
    void MnuScores_Click();
    // "&Vérifier mes saisies": every entry compared with the solution of the
    // givens; the wrong ones are drawn until the board changes.  The board
    // itself does not change.
    void MnuVerifier_Click();
    VerificationSaisies verifierSaisies() const;
    // The entries that the last check found wrong, by Index; emptied by
    // every change of the board.
    std::vector<qint16> saisiesErronees;
    // "&Nouvelle partie...": a generated grid of the size and level chosen,
    // in play at once.
    void MnuNouvellePartie_Click();
    // The same once the board may be put away.
    void JeuNouvellePartie();
    // What the new-game dialog last chose: it opens on it again.
    ChoixNouvellePartie choixNouvellePartie;
    // The level of the generated grid in play, as the status line shows it;
    // empty for any other grid.
    QString niveauPartie;
    // The seeds of the generated grids.  A test seeds it to know the grid.
    std::mt19937_64 graines{QRandomGenerator::system()->generate64()};
    void MnuAnnuler_Click();
    void MnuRetablir_Click();
    void MnuCopier_Click();
    void MnuColler_Click();
    void MnuNotes_Click();
    void MnuNotesVoisines_Click();

    // --- The player's notes --------------------------------------------------
    // Notes are the player's own marks, apart from the engine's candidates:
    // for every cell (by Index, element 0 unused) the symbol positions noted.
    // They belong to the board and are made new with it.
    std::vector<Candidats> notes;
    // Typing into an empty cell during play toggles a note instead of
    // entering a value.
    bool modeNotes = false;
    // A symbol placed by the player leaves the notes of its row, column and
    // box.
    bool notesVoisinesEffacees = true;
    // Adds the note of symbol `position` to cell `index`, or takes it away.
    void basculerNote(qint16 index, int position);
    // A new board in grid entry from a pasted grid, as "&Grille vierge"
    // makes one, with its givens typed in.
    void JeuColler(const GrilleCollee &grille);

    // --- Undo and redo --------------------------------------------------------
    // Every change of the board made in grid entry or in play can be undone;
    // a new board, and the start of a game, begin a new history.
    Historique historique;
    EtatPlateau etatPlateau() const;
    // Runs a change of the board and keeps the board as it was before it in
    // the history, when the change changed anything.
    template <typename F> void etape(F &&changement)
    {
        EtatPlateau avant = etatPlateau();
        oublierReperes();
        changement();
        if (!memePlateau(avant))
            historique.noter(std::move(avant));
    }
    // "Affichage": the board one step larger, one step smaller, or at the
    // normal size.
    void MnuZoomAvant_Click();
    void MnuZoomArriere_Click();
    void MnuTailleNormale_Click();
    // The recent file at `position` in FichiersRecents's list.
    void MnuRecent_Click(int position);
    QStringList textesRecents() const { return recents.textesMenu(); }

    // --- Status line and stopwatch ----------------------------------------
    void SetInfos();
    void StartChrono();
    void Tmr_Timer();

    // --- Automatic solving --------------------------------------------------
    // The solves of the menu commands run on a copy of the board, through
    // the windows' executer(): the board takes the copy's result when the
    // solve ends, and stays as it was when the solve was stopped.  The
    // silent solves (the start of play, the view of the solution) run here.
    void JeuAuto(bool VpReset = false, bool VpGuess = false);
    // The solve in progress, for the progress dialog: its counts so far;
    // null when none runs.  While one runs, the commands that would change
    // the board are disabled, and the cells take no entry.
    const SuiviResolution *resolutionEnCours() const { return m_suivi.get(); }
    // "Arrêter": the solve ends before its next attempt.
    void ArreterResolution();

    // --- Game files and best scores ----------------------------------------
    // True when the file was written.
    bool JeuSave(Grille &grille);
    void JeuLoad(QString chemin);
    void JeuLoadPartie(QString &grille);
    void SetScores();
    void ShowScores();
    // Whether something is not yet in the game file: a score or a change of
    // the stored games since the last load or save, a game in progress that a
    // save would store and that is not stored as it stands, a grid never
    // saved.
    bool modificationsNonEnregistrees() const;
    // The game files opened and saved last, and the last folder used.
    FichiersRecents recents;

    // --- Assistant -----------------------------------------------------------
    // The assistant's information on a cell, applied to the board's boxes.
    void Infos(const ClsPos &VpPos, bool VpInit = false);
    // The user closed the assistant window: it is only hidden.
    void FRMHelp_Fermer();
    // An option of the assistant ticked or cleared by the user.
    void FRMHelp_Option_Click(ModeleAssistant::Option option, bool coche);
    void BtViewSolution_Appui();
    void BtViewSolution_Relache();

private:
    // What the check and the hints drew on the board belongs to the board as
    // it was: a change of the board takes it away.
    void oublierReperes();
    int symboleDeLaSelection() const;
    // Help was used: a timed game is no longer timed, as with the assistant.
    void aideUtilisee();
    bool memePlateau(const EtatPlateau &etat) const;
    void restaurer(const EtatPlateau &etat);
    void effacerNotesVoisines(const ClsPos &cellule);
    // Writes a typed value into a cell and evaluates the board as the mode
    // wants; a value that completes the board in play ends the game.
    void entrerValeur(ClsPos &cellule, const QString &texte);
    void resoudreSurUneCopie(bool VpGuess);
    // After a load or a save: the file and the game in progress are as the
    // game file holds them.  After another stored game came on the board:
    // the game in progress is.
    void retenirEnregistre();
    void retenirPartieEnregistree();
    // Where the file dialog opens: the folder of the current file, else the
    // last folder used, else the current directory ("").
    QString dossierDialogue() const;
    // The file as the game last read or wrote it, as a save would write it,
    // and the game in progress as it was then; nothing without a file.
    struct Enregistre
    {
        QByteArray contenu;
        QString grille;
    };
    std::optional<Enregistre> m_enregistre;

    Hote *m_hote;
    Hote m_sansFenetre;
    std::unique_ptr<SuiviResolution> m_suivi;
    bool m_quitterApres = false;   // "&Quitter" was confirmed during a solve
};
