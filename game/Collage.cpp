#include "game/Collage.h"
#include "game/Jeu.h"
#include "model/Plateau.h"
#include "common/Dialogues.h"
#include "common/DialoguesEnregistres.h"
#include "common/Erreur.h"
#include "engine/Evaluation.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString pasUneGrille = u"Le texte collé n'est pas une grille : "_s;

bool estSeparateur(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'|' || c == u'+';
}

bool estVide(QChar c)
{
    return c == u'.' || c == u'-' || c == u'*' || c == u'_';
}

bool estBordure(QStringView ligne)
{
    for (QChar c : ligne)
        if (!(estSeparateur(c) || c == u'-' || c == u'='))
            return false;
    return true;
}

// The characters of the cells, lines of dashes read as borders or as cells.
QString caracteresDesCases(const QString &texte, bool tiretsEnBordure)
{
    QString cases;
    for (QStringView ligne : QStringView(texte).split(u'\n')) {
        if (ligne.endsWith(u'\r'))
            ligne.chop(1);
        if (tiretsEnBordure && estBordure(ligne))
            continue;
        for (QChar c : ligne)
            if (!estSeparateur(c) && c != u'=')
                cases += c;
    }
    return cases;
}

bool tailleValable(qsizetype n)
{
    return n == 16 || n == 81 || n == 256 || n == 625;
}

QString symbolesUsuels(const QString &cases, int n)
{
    switch (n) {
    case 4: return u"1234"_s;
    case 9: return u"123456789"_s;
    case 16: {
        const bool zero = cases.contains(u'0');
        const bool g = cases.contains(u'G', Qt::CaseInsensitive);
        bool autresVides = false;
        for (QChar c : cases)
            autresVides = autresVides || estVide(c);
        return zero && !g && autresVides ? u"0123456789ABCDEF"_s : u"123456789ABCDEFG"_s;
    }
    default: {
        bool chiffres = false;
        for (QChar c : cases)
            chiffres = chiffres || (c >= u'1' && c <= u'9');
        return chiffres ? u"123456789ABCDEFGHIJKLMNOP"_s : u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s;
    }
    }
}

} // namespace

GrilleCollee lireGrilleCollee(const QString &texte)
{
    GrilleCollee grille;
    if (texte.trimmed().isEmpty()) {
        grille.erreur = u"Le presse-papiers ne contient aucun texte."_s;
        return grille;
    }
    QString cases = caracteresDesCases(texte, true);
    if (!tailleValable(cases.size())) {
        // A row of empty cells written as dashes is no border.
        const QString avecTirets = caracteresDesCases(texte, false);
        if (tailleValable(avecTirets.size()))
            cases = avecTirets;
    }
    if (!tailleValable(cases.size())) {
        grille.erreur = pasUneGrille
                        + u"il compte %1 cases, au lieu de 16, 81, 256 ou 625 (une ligne ou un bloc de lignes)."_s
                              .arg(cases.size());
        return grille;
    }
    const int n = static_cast<int>(std::lround(std::sqrt(static_cast<double>(cases.size()))));
    const QString symboles = symbolesUsuels(cases, n);
    const Symboles table(symboles);
    QString lues(cases.size(), u' ');
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const QChar c = cases.at(i);
        if (const int p = table.position(c); p >= 0)
            lues[i] = table.symbole(p);
        else if (!estVide(c) && c != u'0')
            return {QString(), QString(),
                    pasUneGrille
                        + u"« %1 » n'est pas un symbole d'une grille %2×%2 (%3)."_s.arg(c).arg(n).arg(symboles)};
    }
    grille.symboles = symboles;
    grille.cases = lues;
    return grille;
}

QString grilleEnLigne(const EtatJeu &jeu)
{
    QString ligne;
    ligne.reserve(jeu.nbCases());
    for (std::size_t i = 1; i < jeu.VmGrille.size(); ++i) {
        const int p = jeu.VmGrille[i]->positionValeur();
        ligne += p >= 0 ? jeu.symboles.symbole(p) : u'.';
    }
    return ligne;
}

QString grilleEnLignes(const EtatJeu &jeu)
{
    const QString ligne = grilleEnLigne(jeu);
    const int n = jeu.VmN;
    const int s = jeu.symboles.racine();
    if (n == 0 || s == 0)
        return QString();
    QStringList rangees;
    // "---+---+---" between the bands of boxes.
    const QString bordure = QStringList(s, QString(s, u'-')).join(u'+');
    for (int r = 0; r < n; ++r) {
        if (r > 0 && r % s == 0)
            rangees << bordure;
        QStringList morceaux;
        for (int b = 0; b < s; ++b)
            morceaux << ligne.mid(r * n + b * s, s);
        rangees << morceaux.join(u'|');
    }
    return rangees.join(u'\n') + u'\n';
}

void Jeu::MnuCopier_Click()
{
    piege(dialogues, u"FRMSudoku.MnuCopier"_s, [&] {
        if (VgMode == Mode::SansGrille)
            return;
        hote().copierGrille(grilleEnLigne(*this), grilleEnLignes(*this));
    });
}

QString refusDesDonnees(const GrilleCollee &grille, AtelierMoteur &atelier)
{
    // The givens are typed into a board that no window shows, as grid entry
    // takes them.
    DialoguesEnregistres silencieux;
    EtatJeu essai(silencieux);
    construireGrille(essai, grille.symboles);
    essai.VgMode = Mode::Saisie;
    Evaluation(essai, essai.VmGrille, 1, false, atelier);
    for (qsizetype i = 0; i < grille.cases.size(); ++i) {
        const QChar c = grille.cases.at(i);
        if (c == u' ')
            continue;
        ClsPos &cellule = *essai.VmGrille[static_cast<std::size_t>(i + 1)];
        cellule.setValeur(QString(c));
        if (cellule.ValeurSaisie().isEmpty())
            return u"La grille collée n'est pas valable : la case de la ligne %1, colonne %2 ne peut pas recevoir "
                   "%3."_s.arg(cellule.Ligne).arg(cellule.Colonne).arg(c);
        Evaluation(essai, essai.VmGrille, 1, false, atelier);
    }
    return QString();
}

void Jeu::JeuColler(const GrilleCollee &grille)
{
    piege(dialogues, u"FRMSudoku.JeuColler"_s, [&] {
        // A new grid, as "&Grille vierge" makes one: no file, no stored game,
        // no score.
        VmFichier.clear();
        VgParties = {ClsPartie{}};
        VgScores = {TypScore{}};
        VmPartie = 0;
        QString symboles = grille.symboles;
        JeuVierge(symboles);
        for (qsizetype i = 0; i < grille.cases.size(); ++i) {
            const QChar c = grille.cases.at(i);
            if (c == u' ')
                continue;
            VmGrille[static_cast<std::size_t>(i + 1)]->setValeur(QString(c));
            Evaluation(*this, VmGrille, 1, false, atelier);
        }
        Affiche();
        SetMenus();
        StartChrono();
    });
}
