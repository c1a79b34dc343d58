#include "game/Jeu.h"
#include "common/Dialogues.h"
#include "common/Erreur.h"
#include "files/FichierJeu.h"
#include "files/ModeleParties.h"
#include "files/STDComDlg.h"
#include "files/Scores.h"

#include <QFileInfo>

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

QString avecExtension(const QString &chemin)
{
    return chemin.endsWith(u".sud"_s, Qt::CaseInsensitive) ? chemin : chemin + u".sud"_s;
}

// The file a save writes, built from memory; the game in progress is not put
// into its stored game here.
FichierJeu contenuEnMemoire(const Jeu &jeu, const TextesGrille &textes)
{
    FichierJeu fichier;
    fichier.symboles = jeu.VmValeurs;
    fichier.grilleInitiale = textes.initiale;
    fichier.parties = jeu.VgParties.mid(1);
    fichier.scores = jeu.VgScores.mid(1);
    return fichier;
}

// Whether a save stores the game in progress: a game with the player's
// values that is not won.
bool partieAStocker(const Jeu &jeu, const TextesGrille &textes)
{
    return textes.valeursJoueur && jeu.VgMode != Mode::Gagne;
}

ClsPartie &partie(Jeu &jeu, qint16 numero)
{
    if (numero < 1 || numero >= jeu.VgParties.size())
        throw ErreurExecution::indiceHorsSelection();
    return jeu.VgParties[numero];
}

} // namespace

bool Jeu::JeuSave(Grille &grille)
{
    bool ecrit = false;
    piege(dialogues, u"FRMSudoku.JeuSave"_s, [&] {
        const TextesGrille textes = textesGrille(grille);

        // Only the current file is replaced without a question.
        while (VmFichier.isEmpty()) {
            const QString choisi = GetOpenFile(dialogues, dossierDialogue(), u"Sauvegarde du jeu"_s, u"sud"_s);
            if (choisi.isEmpty())
                return;
            recents.setDernierDossier(QFileInfo(choisi).absolutePath());
            const QString chemin = avecExtension(choisi);
            const QFileInfo info(chemin);
            if (!info.exists() || info.isDir() || dialogues.remplacer(chemin, u"Sauvegarde du jeu"_s))
                VmFichier = chemin;
        }
        VmFichier = avecExtension(VmFichier);

        // A game already stored is overwritten without a question; a new one
        // is stored only when the player names it; a won game, or a board
        // without the player's values, stores no game.
        if (partieAStocker(*this, textes)) {
            if (VmPartie < 1)
                montrerParties(*this, Mode::NommerPartie);
            if (VmPartie > 0) {
                partie(*this, VmPartie).Grille = textes.courante;
                partie(*this, VmPartie).notes = notes;
            }
        }

        try {
            enregistrerFichierJeu(VmFichier, ecrireFichierJeu(contenuEnMemoire(*this, textes)));
        } catch (const ErreurExecution &) {
            // Without a path the next save asks for one, so that a file that
            // cannot be written never holds the game back.
            VmFichier.clear();
            throw;
        }
        ecrit = true;
        recents.ajouter(VmFichier);
        retenirEnregistre();
        SetInfos();
    });
    return ecrit;
}

bool Jeu::modificationsNonEnregistrees() const
{
    if (VgMode == Mode::SansGrille || VmGrille.size() < 2)
        return false;
    const TextesGrille textes = textesGrille(VmGrille);
    if (!m_enregistre) {
        // Never saved: a grid with any value, or anything else a file would hold.
        const bool valeur = std::any_of(VmGrille.begin() + 1, VmGrille.end(),
                                        [](const auto &cellule) { return !cellule->ValeurSaisie().isEmpty(); });
        return valeur || VgParties.size() > 1 || VgScores.size() > 1;
    }
    if (partieAStocker(*this, textes) && (VmPartie < 1 || textes.courante != m_enregistre->grille))
        return true;
    return ecrireFichierJeu(contenuEnMemoire(*this, textes)) != m_enregistre->contenu;
}

void Jeu::retenirEnregistre()
{
    const TextesGrille textes = textesGrille(VmGrille);
    m_enregistre = Enregistre{ecrireFichierJeu(contenuEnMemoire(*this, textes)), textes.courante};
}

void Jeu::retenirPartieEnregistree()
{
    if (m_enregistre)
        m_enregistre->grille = textesGrille(VmGrille).courante;
}

QString Jeu::dossierDialogue() const
{
    if (!VmFichier.isEmpty())
        return QFileInfo(VmFichier).absolutePath();
    const QString dossier = recents.dernierDossier();
    return !dossier.isEmpty() && QFileInfo(dossier).isDir() ? dossier : QString();
}

void Jeu::JeuLoad(QString chemin)
{
    piege(dialogues, u"FRMSudoku.JeuLoad"_s, [&] {
        if (chemin.isEmpty()) {
            chemin = GetOpenFile(dialogues, dossierDialogue(), u"Chargement du jeu"_s, u"sud"_s);
            if (chemin.isEmpty())
                return;
            recents.setDernierDossier(QFileInfo(chemin).absolutePath());
        } else if (chemin.size() >= 2 && chemin.startsWith(u'"') && chemin.endsWith(u'"')) {
            chemin = chemin.mid(1, chemin.size() - 2);
        }

        // The whole file is read and checked before anything of the game
        // changes: a file that fails leaves the board, the path, the stored
        // games and the scores as they were.
        const FichierJeu fichier = lireFichierJeu(chemin);
        recents.ajouter(chemin);

        VmFichier = chemin;
        VmValeurs = fichier.symboles;
        VgParties = QList<ClsPartie>{ClsPartie{}} + fichier.parties;
        // A file without scores has none: another puzzle's never move in.
        VgScores = QList<TypScore>{TypScore{}} + fichier.scores;
        QString grille = fichier.grilleInitiale;
        JeuLoadPartie(grille);
        retenirEnregistre();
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
        retenirPartieEnregistree();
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
        // A name the file could not hold is refused, and asked again.
        QString joueur = dialogues.saisie(u"Veuillez saisir votre nom"_s, u"Meilleur score !"_s, QString());
        for (QString defaut = defautNom(joueur); !defaut.isEmpty(); defaut = defautNom(joueur)) {
            dialogues.message(defaut, u"Meilleur score !"_s);
            joueur = dialogues.saisie(u"Veuillez saisir votre nom"_s, u"Meilleur score !"_s, joueur);
        }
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
