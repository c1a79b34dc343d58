#include "game/Jeu.h"
#include "model/Plateau.h"
#include "common/Dialogues.h"
#include "common/Erreur.h"
#include "engine/Evaluation.h"

using namespace Qt::Literals::StringLiterals;

namespace {
// Layout of the board, in twips.
constexpr int ecartCases = 15;         // between neighbouring cell boxes
constexpr int margeCadreAvant = 15;    // a frame starts this far left of / above its first cell
constexpr int margeCadreApres = 30;    // and ends this far right of / below its last cell
constexpr int margeFenetreLargeur = 350;
constexpr int margeFenetreHauteur = 850;
constexpr int margeEtiquettes = 150;   // the labels are this much narrower than the window
}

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
            resultat = static_cast<float>(modele.gauche + (colonne - 1) * (modele.largeur + ecartCases));
        } else if (VpCoord == 1) {
            const int ligne = (VpIndex - 1) / VmN + 1;
            resultat = static_cast<float>(modele.haut + (ligne - 1) * (modele.hauteur + ecartCases));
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
        // Nothing may still refer to the cells of the former board.
        VmCase = 0;
        VmResolu = false;
        VmSolution.clear();
        construireGrille(*this, VpValeurs);
        notes.assign(static_cast<std::size_t>(nbCases) + 1, Candidats{});
        historique.vider();

        const CaseAffichage modele = TxtCase.front();
        TxtCase.reserve(static_cast<std::size_t>(nbCases) + 1);
        for (qint16 i = 1; i <= nbCases; ++i) {
            CaseAffichage boite = modele;
            boite.gauche = static_cast<int>(*GetPos(i, 0));
            boite.haut = static_cast<int>(*GetPos(i, 1));
            TxtCase.push_back(boite);
        }

        // The first and the last cell of every box, in Index order.
        std::vector<qint16> premiere(static_cast<std::size_t>(n) + 1, 0);
        std::vector<qint16> derniere(static_cast<std::size_t>(n) + 1, 0);
        for (qint16 i = 1; i <= nbCases; ++i) {
            const auto carre = static_cast<std::size_t>(VmGrille[static_cast<std::size_t>(i)]->Carre);
            if (premiere[carre] == 0)
                premiere[carre] = i;
            derniere[carre] = i;
        }
        for (qint16 b = 1; b <= n; ++b) {
            const CaseAffichage &debut = TxtCase[static_cast<std::size_t>(premiere[static_cast<std::size_t>(b)])];
            const CaseAffichage &fin = TxtCase[static_cast<std::size_t>(derniere[static_cast<std::size_t>(b)])];
            CadreAffichage cadre;
            cadre.gauche = debut.gauche - margeCadreAvant;
            cadre.haut = debut.haut - margeCadreAvant;
            cadre.largeur = fin.gauche + fin.largeur - cadre.gauche + margeCadreApres;
            cadre.hauteur = fin.haut + fin.hauteur - cadre.haut + margeCadreApres;
            Box.push_back(cadre);
        }

        const CadreAffichage &dernier = Box.back();
        largeurFenetre = dernier.gauche + dernier.largeur + margeFenetreLargeur;
        hauteurFenetre = dernier.haut + dernier.hauteur + margeFenetreHauteur;
        LblChrono.largeur = largeurFenetre - margeEtiquettes;
        LblInfos.largeur = largeurFenetre - margeEtiquettes;
        LblChrono.visible = true;

        Evaluation(*this, VmGrille, 1, false, atelier);
        SetInfos();
    });
}
