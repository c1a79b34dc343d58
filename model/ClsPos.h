#pragma once
#include "model/Candidats.h"

#include <QString>
#include <cstring>
#include <memory>
#include <vector>

class EtatJeu;

// One cell of a board.  It holds the value shown in the cell, the state of
// that value, and what the deduction engine found out about the cell.
//
// The value is stored exactly as typed (letter case included).  The engine
// reads it through Valeur(), which hides the entries it may not trust in the
// current mode; the display, the file and the stopwatch read ValeurSaisie().
class ClsPos
{
public:
    explicit ClsPos(EtatJeu *jeu = nullptr) : m_jeu(jeu) {}

    qint16 Index = 0;
    qint16 Ligne = 0;
    qint16 Colonne = 0;
    qint16 Carre = 0;

    // The candidates, as symbol positions.  When PossibleDeLaValeur is set,
    // the cell's candidate is its own stored value, whose text (as typed) is
    // the candidate text.
    Candidats Possible;
    bool PossibleDeLaValeur = false;
    // The deduced symbols, each one character or null when there is none.
    QChar SolutionSure;
    QChar SolutionPoss;
    // Each explanation followed by CR LF.
    QString Explications;
    // Whether Explications contains "seule" (ignoring case).  The answer is
    // kept with the length it was found for, so the engine asks it for free
    // until the text changes.
    bool explicationsSeule() const
    {
        const qsizetype taille = Explications.size();
        if (m_tailleVue != taille) {
            // Empty texts, those the engine starts again from, hold no "seule".
            if (taille == 0) {
                m_tailleVue = 0;
                m_seule = false;
            } else
                relireSeule();
        }
        return m_seule;
    }
    // Appends a text and CR LF to Explications (no check: see Explique).
    // The second form is told whether the text contains "seule".  The text
    // is never Explications itself nor a part of it.
    void ajouterExplication(const QString &texte);
    void ajouterExplication(QStringView texte, bool texteSeule);
    // The second form when the storage of Explications is the cell's own
    // and has room for the text: returns false, doing nothing, when storage
    // must be made, so that it never allocates nor fails.  The storage the
    // engine writes into has no room before its text (texts are only
    // appended and emptied here), so that what room it has is all at its
    // end; were some of it before the text, the write would still be right
    // but would allocate.  The note of "seule" is made for the new texts
    // without a search, empty texts holding none.
    bool ajouterEnPlace(QStringView texte, bool texteSeule)
    {
        const qsizetype taille = Explications.size();
        const qsizetype n = texte.size();
        if (!Explications.isDetached() || Explications.capacity() - taille < n + 2)
            return false;
        const bool seule = texteSeule || (taille != 0 && explicationsSeule());
        // Within the capacity of a string of its own, resize only sets the
        // size and writes the null after it.
        Explications.resize(taille + n + 2);
        char16_t *p = reinterpret_cast<char16_t *>(Explications.data()) + taille;
        std::memcpy(p, texte.utf16(), static_cast<std::size_t>(n) * sizeof(char16_t));
        p[n] = u'\r';
        p[n + 1] = u'\n';
        m_seule = seule;
        m_tailleVue = taille + n + 2;
        return true;
    }
    // Empties the explanations, keeping their storage for the next texts
    // when it is the cell's own (QString::resize(0) keeps it then).
    void viderExplications()
    {
        if (Explications.isEmpty())
            return;
        Explications.resize(0);
        m_seule = false;
        m_tailleVue = 0;
    }
    qint32 Etat = 0;

    // Texts of the engine's fields, as the rest of the program shows them.
    QString PossibleTexte() const;
    QString SolutionSureTexte() const { return SolutionSure.isNull() ? QString() : QString(SolutionSure); }
    QString SolutionPossTexte() const { return SolutionPoss.isNull() ? QString() : QString(SolutionPoss); }

    // The value as the engine sees it: the stored value when Etat is 0 or 1,
    // or when Etat is 2 in mode 3; the empty text otherwise.
    QString Valeur() const { return estVisible() ? m_valeur : QString(); }
    bool estVisible() const;
    // Enters a value typed by the player and sets the state; in grid entry a
    // value that the last evaluation excludes shows "Impossible" and changes
    // nothing.
    void setValeur(const QString &v);
    const QString &ValeurSaisie() const { return m_valeur; }
    // The symbol position of the stored value: -1 when empty, -2 when the
    // value is not one of the board's symbols.
    int positionValeur() const { return m_position; }
    // The first character of the stored value, null when it is empty.
    QChar premierCaractere() const { return m_premier; }
    // The stored value when it is one character, null otherwise.
    QChar seulCaractere() const { return m_seul; }
    // Stores a value and a state with no check, whatever the mode.
    void Load(const QString &LoadValue, qint32 LoadEtat);

    EtatJeu *jeu() const { return m_jeu; }
    void setJeu(EtatJeu *jeu);

private:
    void stocker(const QString &v);
    // Searches Explications for "seule" and keeps the answer with its length.
    void relireSeule() const;
    // Whether the candidate text contains v, ignoring case.
    bool parmiLesCandidats(const QString &v) const;

    EtatJeu *m_jeu;
    QString m_valeur;
    int m_position = -1;
    QChar m_premier;
    QChar m_seul;
    mutable qsizetype m_tailleVue = 0;
    mutable bool m_seule = false;
};

// A board: references to cells, position i holding the cell of Index i and
// position 0 holding none.  Copying a board shares its cells.
using Grille = std::vector<std::shared_ptr<ClsPos>>;

// The numbering of a board of n symbols (s = √n): row, column and box of a
// cell from its Index.
struct Numerotation
{
    qint16 ligne, colonne, carre;
};
Numerotation numeroter(int index, int n, int racine);
