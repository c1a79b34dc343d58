/*
 * Turns a command's arguments into a loaded board, and a board into JSON. lireGrille tries the
 * grid sources in turn; the one that applies builds the board first and then fills its cells,
 * since loading needs the symbols and cells to exist. Options are removed from the one shared
 * argument list as they are read, so positional arguments have to be asked for last: what still
 * looks like an option by then is refused. Bad input leaves as an ErreurCli exception, results go
 * to standard output through ecrireJson, and the dialog texts kept during the work go to standard
 * error through signalerPieges.
 */
#include "app/CliCommun.h"
#include "model/Plateau.h"
#include "model/Symboles.h"

#include <QFile>
#include <QJsonDocument>
#include <QTextStream>
#include <array>

using namespace Qt::Literals::StringLiterals;

// Only the first occurrence is taken; a second one stays in the list, where positionnels refuses
// it. The word after the name is its value whatever it looks like, even with a leading dash, and
// "--nom=" gives an empty value, which is not the same as an absent option.
std::optional<QString> Arguments::option(const QString &nom)
{
    // The "=" belongs to the prefix, so that "--parties=2" is not read as a value of "--partie".
    const QString prefixe = nom + u'=';
    for (qsizetype k = 0; k < m_liste.size(); ++k) {
        const QString &a = m_liste.at(k);
        if (a == nom) {
            if (k + 1 >= m_liste.size())
                throw ErreurCli{u"L'option %1 attend une valeur."_s.arg(nom)};
            // Copied before the removal: a and at(k + 1) are references into the list that remove
            // changes.
            const QString valeur = m_liste.at(k + 1);
            m_liste.remove(k, 2);
            return valeur;
        }
        if (a.startsWith(prefixe)) {
            const QString valeur = a.mid(prefixe.size());
            m_liste.remove(k);
            return valeur;
        }
    }
    return std::nullopt;
}

bool Arguments::drapeau(const QString &nom)
{
    // A flag given twice counts as given once, and no copy is left for positionnels to refuse.
    return m_liste.removeAll(nom) > 0;
}

QStringList Arguments::positionnels()
{
    // Call this after every option and drapeau, because an option not yet taken is reported here
    // as unknown. A lone "--" passes the test and is dropped below.
    for (const QString &a : std::as_const(m_liste)) {
        if (a.startsWith(u'-') && a != u"-"_s && a != u"--"_s)
            throw ErreurCli{u"Option inconnue : %1"_s.arg(a)};
    }
    QStringList reste = m_liste;
    reste.removeAll(u"--"_s);
    // Emptied so that a second call finds no arguments.
    m_liste.clear();
    return reste;
}

QString texteGrille(const QString &argument)
{
    QString texte = argument;
    if (argument == u"-"_s) {
        QFile entree;
        if (!entree.open(stdin, QIODevice::ReadOnly))
            throw ErreurCli{u"Impossible de lire l'entrée standard."_s};
        texte = QString::fromUtf8(entree.readAll());
    }
    // Removes all the final CR and LF characters, as each would count in the length that picks the
    // grid's form. Spaces are kept, since a space can be an empty cell.
    while (texte.endsWith(u'\n') || texte.endsWith(u'\r'))
        texte.chop(1);
    return texte;
}

Symboles symbolesAcceptes(const QString &symboles)
{
    if (!Symboles::acceptable(symboles))
        throw ErreurCli{u"Symboles refusés : « %1 » (il faut N symboles distincts, N carré parfait, "
                        u"sans tiret, espace ni caractère de contrôle, tous en Windows-1252)."_s.arg(symboles)};
    return Symboles(symboles);
}

void construirePlateau(PlateauCli &plateau, const QString &symboles)
{
    // The symbols are checked before the other form runs, so a refused string leaves the board as
    // it was.
    construirePlateau(plateau, symbolesAcceptes(symboles));
}

void construirePlateau(PlateauCli &plateau, const Symboles &symboles, Grille anciennes)
{
    construireGrille(plateau.jeu, symboles, std::move(anciennes));
    // Each board starts in Saisie mode; a command wanting another mode sets it after the build, as
    // commandeEvaluer does.
    plateau.jeu.VgMode = Mode::Saisie;
}

namespace {
// Checks a grid for a board of these symbols and calls
// charger(i, vide, c, etat) for each cell in Index order, before the next cell
// is checked.
template<typename Charger>
void lireCases(const Symboles &symboles, const QString &grille, Charger charger)
{
    const int n = symboles.n();
    const qsizetype nb = qsizetype{n} * n;
    // The length alone picks the form: with 9 symbols, 81 characters are one per cell and 162 are
    // two per cell.
    const bool formeFichier = grille.size() == 2 * nb;
    if (!formeFichier && grille.size() != nb)
        throw ErreurCli{u"Longueur de grille incorrecte : %1 caractères, %2 ou %3 attendus pour %4 symboles."_s
                            .arg(grille.size()).arg(nb).arg(2 * nb).arg(n)};
    // "0" is an empty cell only on boards that do not use it as a symbol; otherwise it is a value
    // like the others.
    const bool zeroVide = symboles.position(u'0') < 0;
    for (qsizetype i = 1; i <= nb; ++i) {
        // Cells count from 1 and characters from 0: in the two-character form, cell 3 has its
        // symbol at 4 and its state at 5.
        const QChar c = formeFichier ? grille.at(2 * (i - 1)) : grille.at(i - 1);
        // The short form carries no state, so its cells are all Donnee, the empty ones included.
        EtatCase etat = EtatCase::Donnee;
        if (formeFichier) {
            const QChar e = grille.at(2 * (i - 1) + 1);
            // Checked before the conversion, because etatCase is a plain cast that would accept
            // any number.
            if (e < u'0' || e > u'3')
                throw ErreurCli{u"État « %1 » de la case %2 incorrect : 0, 1, 2 ou 3 attendu."_s.arg(e).arg(i)};
            etat = etatCase(e.unicode() - u'0');
        }
        // Each form has its own empty mark. A space is refused in the short form, and in the short
        // form "." is empty before the symbols are even looked at.
        const bool vide = formeFichier ? c == u' ' : (c == u'.' || (c == u'0' && zeroVide));
        if (!vide && symboles.position(c) < 0)
            throw ErreurCli{u"Caractère « %1 » de la case %2 : ni un symbole ni une case vide."_s.arg(c).arg(i)};
        charger(i, vide, c, etat);
    }
}

// A cell's value as a one-character text.  Those of the Latin-1 characters
// are made once, and every cell holding one shares it.
QString texteCaractere(QChar c)
{
    static const std::array<QString, 256> latin = [] {
        std::array<QString, 256> textes;
        for (char16_t u = 0; u < 256; ++u)
            textes[u] = QString(QChar(u));
        return textes;
    }();
    return c.unicode() < 256 ? latin[c.unicode()] : QString(c);
}
} // namespace

void verifierGrille(const Symboles &symboles, const QString &grille)
{
    // With a charger that does nothing, only the checks of lireCases remain.
    lireCases(symboles, grille, [](qsizetype, bool, QChar, EtatCase) {});
}

void chargerGrille(PlateauCli &plateau, const QString &grille)
{
    EtatJeu &jeu = plateau.jeu;
    // Cells are loaded while the text is being checked: a refusal at cell 5 leaves cells 1 to 4
    // loaded. Call verifierGrille first when the board must stay whole.
    lireCases(jeu.symboles, grille, [&](qsizetype i, bool vide, QChar c, EtatCase etat) {
        ClsPos &cellule = *jeu.VmGrille[static_cast<std::size_t>(i)];
        // An empty cell of a new board holds no value (a null one) in the
        // state given already: loading it would change nothing.
        if (vide && cellule.ValeurSaisie().isNull() && cellule.Etat == etat)
            return;
        cellule.Load(vide ? QString() : texteCaractere(c), etat);
    });
}

// --fichier F.sud [--partie N] (CliLire.cpp)
bool sourceFichier(Arguments &arguments, PlateauCli &plateau);

namespace {
// [--symboles S] GRILLE
bool sourceLigneDeCommande(Arguments &arguments, PlateauCli &plateau)
{
    // Taken before positionnels, which would otherwise refuse it as an unknown option.
    const QString symboles = arguments.option(u"--symboles"_s).value_or(u"123456789"_s);
    const QStringList reste = arguments.positionnels();
    if (reste.isEmpty())
        throw ErreurCli{u"Grille manquante (sudoku-cli --help pour l'aide)."_s};
    if (reste.size() > 1)
        throw ErreurCli{u"Argument en trop : %1"_s.arg(reste.at(1))};
    construirePlateau(plateau, symboles);
    chargerGrille(plateau, texteGrille(reste.at(0)));
    return true;
}

// The order matters: sourceLigneDeCommande either returns true or throws, so a source placed after
// it would not be tried.
const SourceGrille sourcesGrille[] = {
    sourceFichier,
    sourceLigneDeCommande,
};
} // namespace

void lireGrille(Arguments &arguments, PlateauCli &plateau)
{
    for (SourceGrille source : sourcesGrille) {
        if (source(arguments, plateau))
            return;
    }
}

QString aideSourcesGrille()
{
    return u"  GRILLE            la grille : N² caractères, « . » (ou « 0 » s'il n'est pas un symbole)\n"
           u"                    pour une case vide et un symbole pour une donnée ; ou 2·N² caractères,\n"
           u"                    par case son symbole ou une espace puis son état 0 à 3 ;\n"
           u"                    « - » la lit sur l'entrée standard\n"
           u"  --symboles S      les N symboles du plateau (défaut : 123456789)\n"
           u"  --fichier F.sud   au lieu de GRILLE : la grille initiale d'un fichier de jeu,\n"
           u"  --partie N        ou sa partie enregistrée numéro N\n"_s;
}

QJsonObject caseJson(const ClsPos &cellule)
{
    QJsonArray explications;
    // A text closed by CR LF leaves an empty last piece: "a", CR LF, "b", CR LF splits into "a",
    // "b" and "". The loop therefore stops before the last piece, which is added only when it
    // holds something. Empty pieces in the middle are kept.
    const QStringList textes = cellule.Explications.split(u"\r\n"_s);
    for (qsizetype k = 0; k + 1 < textes.size(); ++k)
        explications.append(textes.at(k));
    if (!textes.isEmpty() && !textes.last().isEmpty())
        explications.append(textes.last());
    return QJsonObject{
        {u"Index"_s, cellule.Index},
        {u"Etat"_s, nombre(cellule.Etat)},
        {u"ValeurSaisie"_s, cellule.ValeurSaisie()},
        {u"Possible"_s, cellule.PossibleTexte()},
        {u"SolutionSure"_s, cellule.SolutionSureTexte()},
        {u"SolutionPoss"_s, cellule.SolutionPossTexte()},
        {u"Explications"_s, explications},
    };
}

QJsonArray casesJson(const Grille &grille)
{
    QJsonArray cases;
    // Slot 0 is not a cell, so that a cell's Index is also its place in the grid.
    for (std::size_t i = 1; i < grille.size(); ++i)
        cases.append(caseJson(*grille[i]));
    return cases;
}

void ecrireJson(const QJsonObject &objet)
{
    QFile sortie;
    if (sortie.open(stdout, QIODevice::WriteOnly)) {
        sortie.write(QJsonDocument(objet).toJson(QJsonDocument::Compact));
        sortie.write("\n");
    }
}

void DialoguesConsole::message(const QString &texte, const QString &)
{
    // A new run starts at 0 and is counted below like a repeat. Only the last run is compared: A,
    // A, B, A gives three runs, of 2, 1 and 1.
    if (m_series.isEmpty() || m_series.last().texte != texte)
        m_series.append({texte, 0});
    ++m_series.last().fois;
}

void signalerPieges(const PlateauCli &plateau)
{
    QTextStream erreur(stderr);
    // Unfolds the runs, so a text shown three times gives three lines, in the order of the boxes.
    for (const DialoguesConsole::Serie &s : plateau.dialogues.series())
        for (qint64 k = 0; k < s.fois; ++k)
            erreur << s.texte << '\n';
}
