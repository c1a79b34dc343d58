#include "game/Jeu.h"
#include "model/Plateau.h"
#include "common/Dialogues.h"
#include "common/Erreur.h"
#include "engine/Evaluation.h"

#include <algorithm>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {
// Layout of the board, in twips, at the normal size.
constexpr int twipsParPixel = 15;
constexpr int ecartCases = 15;         // between neighbouring cell boxes
constexpr int margeCadreAvant = 15;    // a frame starts this far left of / above its first cell
constexpr int margeCadreApres = 30;    // and ends this far right of / below its last cell
constexpr int margeFenetreLargeur = 350;
constexpr int margeFenetreHauteur = 850;
constexpr int margeEtiquettes = 150;   // the labels are this much narrower than the window

// A number of the board's layout at cell size `taille`: scaled as the cell,
// in whole pixels, at least one.
int aLEchelle(int twips, int taille)
{
    const double pixels = double(twips) / twipsParPixel * taille / Jeu::tailleCaseNormale;
    return twipsParPixel * std::max(1, qRound(pixels));
}

// The sizes that "Zoom avant" and "Zoom arrière" step through.
constexpr int paliers[] = {16, 18, 20, 22, 25, 28, 32, 36, 40, 45, 50};
} // namespace

std::optional<float> Jeu::GetPos(qint16 VpIndex, int VpCoord) const
{
    std::optional<float> resultat;
    piege(dialogues, u"FRMSudoku.GetPos"_s, [&] {
        if (VmN == 0)
            throw ErreurExecution(11, u"Division par zéro"_s);
        const CaseAffichage &modele = TxtCase.front();
        if (VpCoord == 0) {
            int colonne = VpIndex % VmN;
            if (colonne == 0)
                colonne = VmN;
            resultat = static_cast<float>(modele.gauche
                                          + (colonne - 1) * (modele.largeur + aLEchelle(ecartCases, tailleCase)));
        } else if (VpCoord == 1) {
            const int ligne = (VpIndex - 1) / VmN + 1;
            resultat = static_cast<float>(modele.haut
                                          + (ligne - 1) * (modele.hauteur + aLEchelle(ecartCases, tailleCase)));
        }
    });
    return resultat;
}

void Jeu::JeuVierge(QString &VpValeurs)
{
    piege(dialogues, u"FRMSudoku.JeuVierge"_s, [&] {
        if (VpValeurs.isEmpty()) {
            VpValeurs = dialogues.saisie(u"Valeurs possibles ?"_s, u"Nouvelle grille"_s, u"123456789"_s);
            if (VpValeurs.isEmpty())
                return;
            VmFichier.clear();
            m_enregistre.reset();
            VgParties = {ClsPartie{}};
            VgScores = {TypScore{}};
            VmPartie = 0;
        }

        if (!Symboles::carreParfait(VpValeurs.size())) {
            dialogues.message(u"Choix incorrect"_s);
            return;
        }
        // N and N² are 16-bit counters: a longer string is an overflow, found
        // before the former board is taken apart.
        const qint16 n = en16(VpValeurs.size());
        const qint16 nbCases = en16(qint64(n) * n);
        // Symbols the engine, the pattern keys or the game file could not tell
        // apart or write are refused like a wrong length.
        if (!Symboles::acceptable(VpValeurs)) {
            dialogues.message(u"Choix incorrect"_s);
            return;
        }

        VgMode = Mode::Saisie;
        niveauPartie.clear();
        TxtCase.resize(1);
        Box.resize(1);
        // Nothing may still refer to the cells of the former board, nor to
        // its boxes: the highlight of the assistant is gone with them.
        VmCase = 0;
        FRMHelp.VmCaseInfo = 0;
        oublierReperes();
        FRMIndice.retires.clear();
        symboleMontre = -1;
        VmResolu = false;
        VmSolution.clear();
        construireGrille(*this, VpValeurs);
        notes.assign(static_cast<std::size_t>(nbCases) + 1, Candidats{});
        historique.vider();

        TxtCase.assign(static_cast<std::size_t>(nbCases) + 1, TxtCase.front());

        // The normal size when the window fits the screen, else the largest
        // that fits, else the smallest, and the board scrolls.
        const QSize ecran = hote().ecranDisponible();
        int taille = tailleCaseNormale;
        for (; taille > tailleCaseMin && !ecran.isEmpty(); --taille) {
            Disposer(taille);
            if (!defilement)
                break;
        }
        Disposer(taille);
        LblChrono.visible = true;

        Evaluation(*this, VmGrille, 1, false, atelier);
        SetInfos();
    });
}

void Jeu::Disposer(int taille)
{
    piege(dialogues, u"FRMSudoku.Disposer"_s, [&] {
        tailleCase = std::clamp(taille, tailleCaseMin, tailleCaseMax);
        const int cote = twipsParPixel * tailleCase;
        for (CaseAffichage &boite : TxtCase) {
            boite.largeur = cote;
            boite.hauteur = cote;
        }
        if (VmN == 0 || TxtCase.size() != std::size_t(VmN) * std::size_t(VmN) + 1)
            return;
        const auto nbCases = static_cast<qint16>(TxtCase.size() - 1);
        for (qint16 i = 1; i <= nbCases; ++i) {
            CaseAffichage &boite = TxtCase[static_cast<std::size_t>(i)];
            boite.gauche = static_cast<int>(*GetPos(i, 0));
            boite.haut = static_cast<int>(*GetPos(i, 1));
        }

        // The first and the last cell of every box, in Index order.
        const auto n = static_cast<std::size_t>(VmN);
        std::vector<qint16> premiere(n + 1, 0);
        std::vector<qint16> derniere(n + 1, 0);
        for (qint16 i = 1; i <= nbCases; ++i) {
            const auto carre = static_cast<std::size_t>(VmGrille[static_cast<std::size_t>(i)]->Carre);
            if (premiere[carre] == 0)
                premiere[carre] = i;
            derniere[carre] = i;
        }
        const int avant = aLEchelle(margeCadreAvant, tailleCase);
        const int apres = aLEchelle(margeCadreApres, tailleCase);
        Box.resize(1);
        for (std::size_t b = 1; b <= n; ++b) {
            const CaseAffichage &debut = TxtCase[static_cast<std::size_t>(premiere[b])];
            const CaseAffichage &fin = TxtCase[static_cast<std::size_t>(derniere[b])];
            CadreAffichage cadre;
            cadre.gauche = debut.gauche - avant;
            cadre.haut = debut.haut - avant;
            cadre.largeur = fin.gauche + fin.largeur - cadre.gauche + apres;
            cadre.hauteur = fin.haut + fin.hauteur - cadre.haut + apres;
            Box.push_back(cadre);
        }

        const CadreAffichage &dernier = Box.back();
        largeurFenetre = dernier.gauche + dernier.largeur + margeFenetreLargeur;
        hauteurFenetre = dernier.haut + dernier.hauteur + margeFenetreHauteur;
        LblChrono.largeur = largeurFenetre - margeEtiquettes;
        LblInfos.largeur = largeurFenetre - margeEtiquettes;

        // The window's size counts its borders, caption and menu bar, as the
        // screen's area does.
        const QSize ecran = hote().ecranDisponible();
        largeurAffichee = largeurFenetre;
        hauteurAffichee = hauteurFenetre;
        if (!ecran.isEmpty()) {
            largeurAffichee = std::min(largeurFenetre, twipsParPixel * ecran.width());
            hauteurAffichee = std::min(hauteurFenetre, twipsParPixel * ecran.height());
        }
        defilement = largeurAffichee < largeurFenetre || hauteurAffichee < hauteurFenetre;
    });
}

void Jeu::MnuZoomAvant_Click()
{
    for (int palier : paliers)
        if (palier > tailleCase) {
            Disposer(palier);
            return;
        }
}

void Jeu::MnuZoomArriere_Click()
{
    for (auto p = std::rbegin(paliers); p != std::rend(paliers); ++p)
        if (*p < tailleCase) {
            Disposer(*p);
            return;
        }
}

void Jeu::MnuTailleNormale_Click()
{
    Disposer(tailleCaseNormale);
}
