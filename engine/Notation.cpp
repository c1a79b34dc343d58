/*
 * Rates a grid by solving it with ever wider sets of techniques, and converts levels to and from
 * their names. noter() calls reste() once per level until a solve leaves nothing. Each reste()
 * moves the member cells into a temporary game and takes them back afterwards, so one Noteur
 * cannot run two solves at once.
 */
#include "engine/Notation.h"

#include "common/DialoguesEnregistres.h"
#include "model/EtatJeu.h"
#include "model/Plateau.h"
#include "engine/Resolution.h"

using namespace Qt::Literals::StringLiterals;

QString nomNiveau(Niveau niveau)
{
    switch (niveau) {
    case Niveau::Facile:
        return u"facile"_s;
    case Niveau::Moyen:
        return u"moyen"_s;
    case Niveau::Difficile:
        return u"difficile"_s;
    case Niveau::Diabolique:
        break;
    }
    return u"diabolique"_s;
}

QString libelleNiveau(Niveau niveau)
{
    const QString nom = nomNiveau(niveau);
    return nom.left(1).toUpper() + nom.mid(1);
}

bool niveauDeNom(const QString &nom, Niveau &niveau)
{
    // On false, `niveau` keeps the value the caller gave it.
    for (const Niveau n : {Niveau::Facile, Niveau::Moyen, Niveau::Difficile, Niveau::Diabolique}) {
        if (nom.compare(nomNiveau(n), Qt::CaseInsensitive) == 0) {
            niveau = n;
            return true;
        }
    }
    return false;
}

Noteur::Noteur(Symboles symboles) : m_symboles(std::move(symboles)) {}

int Noteur::reste(const std::vector<int> &cases, Niveau niveau, std::vector<int> *deduites)
{
    // A game of its own for each solve, as play starts it; only the cells,
    // made new again, go from one solve to the next.
    DialoguesEnregistres dialogues;
    EtatJeu jeu(dialogues);
    construireGrille(jeu, m_symboles, std::move(m_cases));
    // Diabolique has no techniques of its own: 4 is capped to 3, the full set.
    jeu.techniques = static_cast<TechniquesPermises>(std::min(static_cast<int>(niveau), static_cast<int>(Niveau::Difficile)));
    // Positions count from 0, board cells from 1: cases[0] goes into VmGrille[1].
    for (std::size_t i = 0; i < cases.size(); ++i)
        if (cases[i] >= 0)
            jeu.VmGrille[i + 1]->Load(m_symboles.texteDe(cases[i]), EtatCase::Donnee);
    jeu.VgMode = Mode::Jeu;
    const int reste = JeuSolve(jeu, jeu.VmGrille, m_atelier);
    if (deduites) {
        deduites->resize(cases.size());
        for (std::size_t i = 0; i < cases.size(); ++i)
            (*deduites)[i] = jeu.VmGrille[i + 1]->positionValeur();
    }
    m_cases = std::move(jeu.VmGrille);
    return reste;
}

Note Noteur::noter(const std::vector<int> &cases)
{
    int vides = 0;
    for (const int c : cases)
        vides += c < 0;
    Note note{Niveau::Facile, vides};
    for (const Niveau niveau : {Niveau::Facile, Niveau::Moyen, Niveau::Difficile}) {
        const int laissees = reste(cases, niveau);
        if (laissees == 0)
            return note;
        // What this pass left is the number of the next level: 50 empty cells, 12 left by Facile
        // and 0 by Moyen give {Moyen, 12}.
        note.niveau = static_cast<Niveau>(static_cast<int>(niveau) + 1);
        // A contradiction leaves no cell to count: the grid has no solution.
        note.nombre = std::max(laissees, 0);
        if (laissees < 0)
            break;
    }
    // Needed after the break: a contradiction in the first pass has only raised the level to
    // Moyen.
    note.niveau = Niveau::Diabolique;
    return note;
}
