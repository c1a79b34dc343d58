#include "game/Jeu.h"
#include "common/Dialogues.h"
#include "common/Erreur.h"
#include "files/FichierJeu.h"
#include "files/ModeleParties.h"
#include "files/STDComDlg.h"
#include "files/Scores.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The game list dialog, open in `mode` (6 or 7): the main window steps out of
// always-on-top while it is open, and the mode goes back to what it was when
// it closes, whatever happens inside.
void montrerParties(Jeu &jeu, Mode mode)
{
    struct Retour
    {
        Jeu &jeu;
        Mode mode;
        ~Retour()
        {
            jeu.hote().AlwaysOnTop(Hote::Fenetre::Principale, true);
            jeu.VgMode = mode;
        }
    } retour{jeu, jeu.VgMode};

    jeu.VgMode = mode;
    jeu.hote().AlwaysOnTop(Hote::Fenetre::Principale, false);
    ModeleParties modele(jeu);
    modele.Init();
    jeu.dialogues.parties(modele);
}

ClsPartie &partie(Jeu &jeu, qint16 numero)
{
    if (numero < 1 || numero >= jeu.VgParties.size())
        throw ErreurExecution::indiceHorsSelection();
    return jeu.VgParties[numero];
}

} // namespace

void Jeu::JeuSave(Grille &grille)
{
    piege(dialogues, u"FRMSudoku.JeuSave"_s, [&] {
        const TextesGrille textes = textesGrille(grille);

        if (VmFichier.isEmpty()) {
            VmFichier = GetOpenFile(dialogues, QString(), u"Sauvegarde du jeu"_s, u"sud"_s);
            if (VmFichier.isEmpty())
                return;
        }
        if (!VmFichier.endsWith(u".sud"_s, Qt::CaseInsensitive))
            VmFichier += u".sud"_s;

        // A game already stored is overwritten without a question; a new one
        // is stored only when the player names it; a won game, or a board
        // without the player's values, stores no game.
        if (textes.valeursJoueur && VgMode != Mode::Gagne) {
            if (VmPartie < 1)
                montrerParties(*this, Mode::NommerPartie);
            if (VmPartie > 0) {
                partie(*this, VmPartie).Grille = textes.courante;
                partie(*this, VmPartie).notes = notes;
            }
        }

        FichierJeu fichier;
        fichier.symboles = VmValeurs;
        fichier.grilleInitiale = textes.initiale;
        fichier.parties = VgParties.mid(1);
        fichier.scores = VgScores.mid(1);
        try {
            enregistrerFichierJeu(VmFichier, ecrireFichierJeu(fichier));
        } catch (const ErreurExecution &) {
            // Without a path the next save asks for one, so that a file that
            // cannot be written never holds the game back.
            VmFichier.clear();
            throw;
        }
        SetInfos();
    });
}

void Jeu::JeuLoad(QString chemin)
{
    piege(dialogues, u"FRMSudoku.JeuLoad"_s, [&] {
        if (chemin.isEmpty()) {
            chemin = GetOpenFile(dialogues, QString(), u"Chargement du jeu"_s, u"sud"_s);
            if (chemin.isEmpty())
                return;
        } else if (chemin.size() >= 2 && chemin.startsWith(u'"') && chemin.endsWith(u'"')) {
            chemin = chemin.mid(1, chemin.size() - 2);
        }

        // The whole file is read and checked before anything of the game
        // changes: a file that fails leaves the board, the path, the stored
        // games and the scores as they were.
        const FichierJeu fichier = lireFichierJeu(chemin);

        VmFichier = chemin;
        VmValeurs = fichier.symboles;
        VgParties = QList<ClsPartie>{ClsPartie{}} + fichier.parties;
        // A file without scores has none: another puzzle's never move in.
        VgScores = QList<TypScore>{TypScore{}} + fichier.scores;
        QString grille = fichier.grilleInitiale;
        JeuLoadPartie(grille);
    });
}

void Jeu::JeuLoadPartie(QString &grille)
{
    piege(dialogues, u"FRMSudoku.JeuLoadPartie"_s, [&] {
        VmPartie = 0;
        if (VgParties.size() - 1 > 0) {
            montrerParties(*this, Mode::ChoisirPartie);
            if (VmPartie > 0)
                grille = partie(*this, VmPartie).Grille;
        }
        if (grille.isEmpty())
            return;

        // A grid that does not fit the board is refused before the board is
        // taken apart.
        if (const QString defaut = defautGrille(Symboles(VmValeurs), grille); !defaut.isEmpty())
            throw ErreurExecution(13, u"Grille invalide : "_s + defaut);

        const auto ancienne = VmGrille.size() > 1 ? VmGrille[1] : nullptr;
        QString valeurs = VmValeurs;
        JeuVierge(valeurs);
        if (VmGrille.size() != std::size_t(VmN) * std::size_t(VmN) + 1 || (ancienne && VmGrille[1] == ancienne))
            return;   // JeuVierge reported why
        chargerGrille(VmGrille, grille);
        if (VmPartie > 0 && partie(*this, VmPartie).notes.size() == notes.size())
            notes = partie(*this, VmPartie).notes;
        JeuStart();
        SetInfos();
    });
}

void Jeu::SetScores()
{
    piege(dialogues, u"FRMSudoku.SetScores"_s, [&] {
        // A clock put back during the game gives no negative time.
        const qint64 temps = std::max<qint64>(0, VmDebut.secsTo(VmFin));
        if (!entreDansScores(VgScores, temps)) {
            ShowScores();
            return;
        }
        const QString joueur = dialogues.saisie(u"Veuillez saisir votre nom"_s, u"Meilleur score !"_s, QString());
        VgScores = ajouterScore(VgScores, joueur, temps);
        ShowScores();
    });
}

void Jeu::ShowScores()
{
    piege(dialogues, u"FRMSudoku.ShowScores"_s, [&] {
        dialogues.message(texteScores(VgScores), u"Meilleurs scores"_s);
    });
}
