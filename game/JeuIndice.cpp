// The hint panel as the game drives it.  The step comes from the engine
// (engine/Indice.h); the game decides how much of it is told at each press
// and what the board draws of it.
#include "game/Jeu.h"
#include "common/Erreur.h"

using namespace Qt::Literals::StringLiterals;

namespace {
// What the drawing of a step shows, as far as it has something of each kind.
QString legende(const Indice &etape)
{
    QStringList parties;
    const auto nombre = [](std::size_t n, const QString &un, const QString &plusieurs) { return n > 1 ? plusieurs : un; };
    if (!etape.unites.empty())
        parties << nombre(etape.unites.size(), u"en bleu pâle l'unité où regarder"_s,
                          u"en bleu pâle les unités où regarder"_s);
    if (!etape.cases.empty())
        parties << nombre(etape.cases.size(), u"en orange la case qui le prouve"_s,
                          u"en orange les cases qui le prouvent"_s);
    if (!etape.retraits.empty())
        parties << nombre(etape.retraits.size(), u"en violet la case qui perd des candidats (barrés)"_s,
                          u"en violet les cases qui perdent des candidats (barrés)"_s);
    return u"Sur la grille : "_s + parties.join(u", "_s) + u'.';
}
}

void Jeu::MnuIndice_Click()
{
    if (VgMode != Mode::Jeu || resolutionEnCours())
        return;
    aideUtilisee();
    ModeleIndice &m = FRMIndice;
    if (!m.visible) {
        m.visible = true;
        hote().AlwaysOnTop(Hote::Fenetre::Indice, true);
    }
    piege(dialogues, u"FRMSudoku.MnuIndice"_s, [&] {
        if (m.niveau == 0) {
            // Entries that are not those of the solution first: every step
            // found from them could lead astray.
            const VerificationSaisies bilan = verifierSaisies();
            if (bilan.resultat == VerificationSaisies::Resultat::Verifiee && !bilan.erronees.empty()) {
                saisiesErronees = bilan.erronees;
                m.oublier();
                m.texte = texteSaisiesFausses(*this, bilan.erronees);
                return;
            }
            m.etape = prochaineEtape(*this, VmGrille, m.retires);
            m.niveau = m.etape.trouve ? 1 : 3;
            m.dessine = !m.etape.trouve;
            m.texte = m.etape.trouve ? m.etape.titre : m.etape.texte;
            m.BtAppliquer = m.etape.trouve && (m.etape.caseFinale > 0 || !m.etape.retraits.empty());
            return;
        }
        if (m.niveau == 1) {
            m.niveau = 2;
            m.texte += u"\n\n"_s + legende(m.etape);
        } else if (m.niveau == 2) {
            m.niveau = 3;
            m.texte += u"\n\n"_s + m.etape.texte;
        }
        m.dessine = true;
    });
    Affiche();
    SetMenus();
}

void Jeu::BtAppliquer_Click()
{
    ModeleIndice &m = FRMIndice;
    if (VgMode != Mode::Jeu || resolutionEnCours() || !m.BtAppliquer)
        return;
    const Indice pas = m.etape;
    // The removals hold whether or not a value follows from them.
    ajouterRetraits(m.retires, pas.retraits);
    if (pas.caseFinale < 1 || static_cast<std::size_t>(pas.caseFinale) >= VmGrille.size() || pas.symbole < 0) {
        m.oublier();
        m.texte = u"Les candidats barrés sont écartés. Appuyez sur F2 pour l'étape suivante."_s;
        Affiche();
        SetMenus();
        return;
    }
    const QString symbole(symboles.symbole(pas.symbole));
    ClsPos &cellule = *VmGrille[static_cast<std::size_t>(pas.caseFinale)];
    // As if typed, notes mode or not: the step gives a value.
    piege(dialogues, u"FRMSudoku.BtAppliquer"_s, [&] { etape([&] { entrerValeur(cellule, symbole); }); });
    m.texte = u"%1 est placé en %2. Appuyez sur F2 pour l'étape suivante."_s.arg(u"Le "_s + symbole,
                                                                              nomCase(*this, pas.caseFinale));
    hote().donnerFocus(pas.caseFinale);
    Affiche();
    SetMenus();
}

void Jeu::FRMIndice_Fermer()
{
    FRMIndice.visible = false;
    FRMIndice.dessine = false;
    Affiche();
    SetMenus();
}
