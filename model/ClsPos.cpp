#include "model/ClsPos.h"
#include "model/EtatJeu.h"
#include "common/Dialogues.h"
#include "common/Texte.h"

#include <cstring>

QString ClsPos::PossibleTexte() const
{
    if (PossibleDeLaValeur && !Possible.vide())
        return m_valeur;
    return m_jeu ? m_jeu->symboles.texte(Possible) : QString();
}

namespace {
// A character folded as far as matching "seule" needs: ASCII letters to
// small letters, and the long s, the only other character whose case
// folding is one of s, e, u, l.
inline char16_t plie(char16_t u)
{
    if (u < 128)
        return (u >= u'A' && u <= u'Z') ? char16_t(u + 32) : u;
    return u == 0x017F ? u's' : u;
}

// Whether a text contains "seule", ignoring case, in one pass over it.
bool contientSeule(QStringView texte)
{
    const char16_t *d = texte.utf16();
    const qsizetype fin = texte.size() - 4;
    for (qsizetype i = 0; i < fin; ++i) {
        if (plie(d[i]) == u's' && plie(d[i + 1]) == u'e' && plie(d[i + 2]) == u'u' && plie(d[i + 3]) == u'l'
            && plie(d[i + 4]) == u'e')
            return true;
    }
    return false;
}
} // namespace

void ClsPos::relireSeule() const
{
    m_seule = contientSeule(Explications);
    m_tailleVue = Explications.size();
}

void ClsPos::ajouterExplication(const QString &texte)
{
    ajouterExplication(texte, contientSeule(texte));
}

void ClsPos::ajouterExplication(QStringView texte, bool texteSeule)
{
    // A cell records a few texts in a pass: storage made for the first one
    // has room for some more.
    if (ajouterEnPlace(texte, texteSeule))
        return;
    // Storage of the cell's own, with room for some more texts: made at
    // that size, written, then cut to the texts (which keeps it).
    const qsizetype taille = Explications.size();
    const qsizetype n = texte.size();
    const bool seule = texteSeule || (taille != 0 && explicationsSeule());
    QString neuve(4 * (taille + n + 2), Qt::Uninitialized);
    char16_t *p = reinterpret_cast<char16_t *>(neuve.data());
    if (taille > 0)
        std::memcpy(p, Explications.constData(), static_cast<std::size_t>(taille) * sizeof(char16_t));
    p += taille;
    std::memcpy(p, texte.utf16(), static_cast<std::size_t>(n) * sizeof(char16_t));
    p[n] = u'\r';
    p[n + 1] = u'\n';
    neuve.resize(taille + n + 2);
    Explications.swap(neuve);
    m_seule = seule;
    m_tailleVue = taille + n + 2;
}

bool ClsPos::parmiLesCandidats(const QString &v) const
{
    if ((PossibleDeLaValeur && !Possible.vide()) || v.size() != 1 || !m_jeu)
        return contientTexte(PossibleTexte(), v);
    // One character is in the candidate text, ignoring case, when it folds
    // to the same character as one of the candidates: the text need not be
    // built for it.
    const Symboles &symboles = m_jeu->symboles;
    // Most often the character is a candidate as the table writes it: it is
    // then the candidate that folds to the same character, found without
    // folding any.
    const QChar c = v.at(0);
    const int p = symboles.position(c);
    if (p >= 0 && Possible.contient(p) && symboles.symbole(p) == c)
        return true;
    const char16_t plie = c.toCaseFolded().unicode();
    bool trouve = false;
    Possible.pourChaque([&](int q) {
        if (!trouve && symboles.symbole(q).toCaseFolded().unicode() == plie)
            trouve = true;
    });
    return trouve;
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
    stocker(m_valeur);
}

void ClsPos::stocker(const QString &v)
{
    m_valeur = v;
    m_premier = v.isEmpty() ? QChar() : v.at(0);
    m_seul = v.size() == 1 ? m_premier : QChar();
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
    // A symbol as the table writes it, the value the solver writes: its
    // position serves both the candidates and the stored value.  Its
    // candidate folds to the same character as it does, and stocker would
    // find that position again.
    int symbole = -1;
    if (v.size() == 1) {
        const int p = jeu.symboles.position(v.at(0));
        if (p >= 0 && jeu.symboles.symbole(p) == v.at(0))
            symbole = p;
    }
    const bool parmiCandidats = (symbole >= 0 && !(PossibleDeLaValeur && !Possible.vide()) && Possible.contient(symbole))
                                || parmiLesCandidats(v);
    const auto ecrire = [&] {
        if (symbole >= 0) {
            m_valeur = v;
            m_premier = m_seul = v.at(0);
            m_position = symbole;
        } else {
            stocker(v);
        }
    };
    const bool sansSure = SolutionSure.isNull();
    const bool egalSure = !sansSure && egalCaractere(v, SolutionSure);
    if (jeu.VgMode == 1) {
        if (parmiCandidats && (sansSure || egalSure)) {
            ecrire();
            Etat = 0;
        } else {
            jeu.dialogues.message(QStringLiteral("Impossible"));
        }
        return;
    }
    ecrire();
    if (sansSure)
        Etat = parmiCandidats ? 2 : 3;
    else
        Etat = egalSure ? 1 : 3;
}

Numerotation numeroter(int index, int n, int racine)
{
    const int ligne = (index - 1) / n + 1;
    const int colonne = (index - 1) % n + 1;
    const int carre = racine * ((ligne - 1) / racine) + (colonne - 1) / racine + 1;
    return {static_cast<qint16>(ligne), static_cast<qint16>(colonne), static_cast<qint16>(carre)};
}
