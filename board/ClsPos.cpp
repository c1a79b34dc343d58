/*
 * Keeps a cell's value, symbol position and state in step. The value is written through stocker,
 * which also finds the position; setValeur judges an entry against the candidates and the sure
 * solution, and needs a game set first, while Load takes value and state unjudged.
 */
#include "board/ClsPos.h"
#include "board/EtatJeu.h"
#include "common/Dialogues.h"
#include "common/Texte.h"

QString ClsPos::PossibleTexte() const
{
    if (PossibleDeLaValeur && !Possible.vide())
        return m_valeur;
    return m_jeu ? m_jeu->symboles.texte(Possible) : QString();
}

bool ClsPos::explicationsSeule() const
{
    if (m_tailleVue != Explications.size()) {
        m_seule = Explications.contains(QLatin1StringView("seule"), Qt::CaseInsensitive);
        m_tailleVue = Explications.size();
    }
    return m_seule;
}

void ClsPos::ajouterExplication(const QString &texte)
{
    // Each addition ends in a line break, so searching the old and new text apart misses no word
    // across the join.
    const bool seule = explicationsSeule() || texte.contains(QLatin1StringView("seule"), Qt::CaseInsensitive);
    Explications += texte;
    Explications += QLatin1StringView("\r\n");
    m_seule = seule;
    m_tailleVue = Explications.size();
}

bool ClsPos::estVisible() const
{
    if (Etat == 0 || Etat == 1)
        return true;
    return Etat == 2 && m_jeu && m_jeu->VgMode == 3;
}

void ClsPos::setJeu(EtatJeu *jeu)
{
    m_jeu = jeu;
    // The position depends on the game's symbols, so it is found again.
    stocker(m_valeur);
}

// Position -1 means no value, -2 a value with no known symbol.
void ClsPos::stocker(const QString &v)
{
    m_valeur = v;
    if (v.isEmpty())
        m_position = -1;
    else if (m_jeu) {
        const int p = m_jeu->symboles.position(v);
        m_position = p >= 0 ? p : -2;
    } else
        m_position = -2;
}

void ClsPos::Load(const QString &LoadValue, qint32 LoadEtat)
{
    stocker(LoadValue);
    Etat = LoadEtat;
}

void ClsPos::setValeur(const QString &v)
{
    EtatJeu &jeu = *m_jeu;
    if (jeu.VgMode == 4)
        jeu.VgMode = 2;
    if (v.isEmpty()) {
        stocker(QString());
        Etat = 1;
        return;
    }
    // Read before stocker runs, since PossibleTexte may return the current value.
    const bool parmiCandidats = contientTexte(PossibleTexte(), v);
    const QString sure = SolutionSureTexte();
    if (jeu.VgMode == 1) {
        if (parmiCandidats && (sure.isEmpty() || egalTexte(sure, v))) {
            stocker(v);
            Etat = 0;
        } else {
            // A refusal leaves value and state as they were.
            jeu.dialogues.message(QStringLiteral("Impossible"));
        }
        return;
    }
    stocker(v);
    if (sure.isEmpty())
        Etat = parmiCandidats ? 2 : 3;
    else
        Etat = egalTexte(v, sure) ? 1 : 3;
}

// Index 32 with n 9 and racine 3 gives row 4, column 5, box 3 + 1 + 1 = 5.
Numerotation numeroter(int index, int n, int racine)
{
    const int ligne = (index - 1) / n + 1;
    const int colonne = (index - 1) % n + 1;
    const int carre = racine * ((ligne - 1) / racine) + (colonne - 1) / racine + 1;
    return {static_cast<qint16>(ligne), static_cast<qint16>(colonne), static_cast<qint16>(carre)};
}
