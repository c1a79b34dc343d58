// "&Nouvelle partie...": the player chooses a size, a level and whether the
// givens are symmetric; the generator makes the grid off the window's
// thread, and play starts on it as if its givens had been typed.
#include "game/Jeu.h"
#include "common/Dialogues.h"
#include "engine/Evaluation.h"
#include "engine/Generateur.h"

#include <QThread>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

struct TailleOfferte
{
    QStringView nom;
    QStringView symboles;   // the usual symbols of that size
};
constexpr std::array<TailleOfferte, 4> tailles{{
    {u"4×4", u"1234"},
    {u"9×9", u"123456789"},
    {u"16×16", u"123456789ABCDEFG"},
    {u"25×25", u"123456789ABCDEFGHIJKLMNOP"},
}};
constexpr std::array<Niveau, 4> niveaux{Niveau::Facile, Niveau::Moyen, Niveau::Difficile, Niveau::Diabolique};

// Past this many full grids drawn without reaching the level (a 4×4 grid is
// always solved by the singles), the generator gives up.
constexpr int EssaisMax = 2000;

const QString introuvable = u"Aucune grille de ce niveau n'a été trouvée pour cette taille."_s;
const QString enCours = u"Création de la grille..."_s;

void offrir(ChoixNouvellePartie &choix)
{
    if (!choix.tailles.isEmpty())
        return;
    for (const TailleOfferte &t : tailles)
        choix.tailles << t.nom.toString();
    for (const Niveau n : niveaux)
        choix.niveaux << libelleNiveau(n);
    choix.taille = 1;   // 9×9
}

} // namespace

void Jeu::JeuNouvellePartie()
{
    offrir(choixNouvellePartie);
    ChoixNouvellePartie choix = choixNouvellePartie;
    hote().AlwaysOnTop(Hote::Fenetre::Principale, false);
    const bool ok = dialogues.nouvellePartie(choix);
    hote().AlwaysOnTop(Hote::Fenetre::Principale, true);
    if (!ok)
        return;
    if (choix.taille < 0 || choix.taille >= qsizetype(tailles.size()) || choix.niveau < 0
        || choix.niveau >= qsizetype(niveaux.size()))
        return;
    choixNouvellePartie = choix;
    const QString symboles = tailles[std::size_t(choix.taille)].symboles.toString();
    const Niveau niveau = niveaux[std::size_t(choix.niveau)];
    const std::uint64_t graine = graines();

    // The work has its own generator and engine; it hands back its grid only.
    std::optional<GrilleGeneree> grille;
    const bool fait = dialogues.travailLong(enCours, [&](const std::function<bool()> &continuer) {
        Generateur generateur(Symboles(symboles), graine, std::max(1, QThread::idealThreadCount()));
        grille = generateur.generer(niveau, choix.symetrique, continuer, EssaisMax);
    });
    if (!fait)
        return;
    if (!grille) {
        dialogues.message(introuvable);
        return;
    }

    // A new grid of no file, as "&Grille vierge" makes one.
    VmFichier.clear();
    VgParties = {ClsPartie{}};
    VgScores = {TypScore{}};
    VmPartie = 0;
    QString valeurs = symboles;
    JeuVierge(valeurs);
    if (VgMode != Mode::Saisie || VmN != symboles.size())
        return;
    for (std::size_t i = 0; i < grille->donnees.size(); ++i)
        if (grille->donnees[i] >= 0)
            VmGrille[i + 1]->Load(symboles.at(grille->donnees[i]), EtatCase::Donnee);
    Evaluation(*this, VmGrille, 1, false, atelier);
    niveauPartie = libelleNiveau(grille->note.niveau);
    JeuStart();
    SetInfos();
}
