// sudoku-cli generer: new grids with one solution, at a level.
#include "app/CliGrilles.h"
#include "engine/Generateur.h"

#include <QRandomGenerator>
#include <QThread>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

extern const char aideGenerer[];
const char aideGenerer[] =
    "Usage : sudoku-cli generer [--symboles S | --taille N] [--niveau NIVEAU] [--symetrique]\n"
    "                           [--nombre K] [--graine G] [--taches T]\n"
    "Écrit K grilles à solution unique du niveau demandé, une par ligne : N² caractères\n"
    "(« . » : case vide), une tabulation, le niveau, une tabulation et son nombre (voir noter).\n"
    "  --symboles S      les N symboles du plateau (défaut : 123456789)\n"
    "  --taille N        un plateau de N symboles usuels (4, 9, 16, 25…)\n"
    "  --niveau NIVEAU   facile, moyen, difficile ou diabolique (défaut : facile)\n"
    "  --symetrique      données symétriques par rapport au centre\n"
    "  --nombre K        le nombre de grilles (défaut : 1)\n"
    "  --graine G        un entier : la même graine donne les mêmes grilles partout\n"
    "                    (défaut : tirée au hasard)\n"
    "  --taches T        les grilles pleines sont essayées sur T fils (défaut : un par cœur) ;\n"
    "                    les grilles écrites ne dépendent pas de T\n";

namespace {
// Some levels never or hardly ever come at some sizes (a 4×4 grid is always
// solved by the singles): past this many full grids drawn, the command gives up.
constexpr int EssaisMax = 2000;

// The minimum is itself allowed. The default is returned as it is, without being compared with it.
qint64 entier(Arguments &arguments, const QString &nom, qint64 defaut, qint64 minimum)
{
    const std::optional<QString> texte = arguments.option(nom);
    if (!texte)
        return defaut;
    bool ok = false;
    // An empty text, trailing letters or a number beyond 64 bits clears ok and is refused, rather
    // than read as 0.
    const qint64 v = texte->toLongLong(&ok);
    if (!ok || v < minimum)
        throw ErreurCli{u"%1 : « %2 » n'est pas un entier valable."_s.arg(nom, *texte)};
    return v;
}
} // namespace

int commandeGenerer(Arguments &arguments)
{
    const std::optional<QString> symbolesDonnes = arguments.option(u"--symboles"_s);
    const std::optional<QString> taille = arguments.option(u"--taille"_s);
    // Both choose the symbols, so neither is given precedence over the other.
    if (symbolesDonnes && taille)
        throw ErreurCli{u"--symboles et --taille s'excluent."_s};
    QString symboles = symbolesDonnes.value_or(u"123456789"_s);
    if (taille) {
        bool ok = false;
        const int n = taille->toInt(&ok);
        // Two tests are needed: symbolesUsuels gives an empty text outside 1 to 35, while 10 gets
        // ten symbols and is refused only by carreParfait. A text that is not a number takes the
        // empty path as well.
        symboles = ok ? symbolesUsuels(n) : QString();
        if (symboles.isEmpty() || !Symboles::carreParfait(n))
            throw ErreurCli{u"--taille : « %1 » n'est pas une taille de plateau usuelle (4, 9, 16, 25 ; "
                            u"--symboles S pour les autres)."_s.arg(*taille)};
    }
    Niveau niveau = Niveau::Facile;
    // niveauDeNom writes the level through its second argument; without the option it is not
    // called and Facile stays.
    if (const std::optional<QString> nom = arguments.option(u"--niveau"_s); nom && !niveauDeNom(*nom, niveau))
        throw ErreurCli{u"--niveau : « %1 » inconnu (facile, moyen, difficile ou diabolique)."_s.arg(*nom)};
    const bool symetrique = arguments.drapeau(u"--symetrique"_s);
    // Zero is accepted: the options are still checked, then the command ends with no line written.
    const qint64 nombre = entier(arguments, u"--nombre"_s, 1, 0);
    // At least one thread is used, whatever idealThreadCount answers.
    const qint64 taches = entier(arguments, u"--taches"_s, std::max(1, QThread::idealThreadCount()), 1);
    // This bound also keeps the narrowing to int below exact.
    if (taches > 1024)
        throw ErreurCli{u"--taches attend un nombre de 1 à 1024 : %1"_s.arg(taches)};
    const std::optional<QString> graineTexte = arguments.option(u"--graine"_s);
    // The random seed stands only when --graine is absent. A given seed is read as an unsigned
    // 64-bit number, and one that does not fit is refused.
    std::uint64_t graine = QRandomGenerator::system()->generate64();
    if (graineTexte) {
        bool ok = false;
        graine = graineTexte->toULongLong(&ok);
        if (!ok)
            throw ErreurCli{u"--graine : « %1 » n'est pas un entier valable."_s.arg(*graineTexte)};
    }
    // Read once all the options above have been taken; this command has no positional argument.
    const QStringList reste = arguments.positionnels();
    if (!reste.isEmpty())
        throw ErreurCli{u"Argument en trop : %1"_s.arg(reste.at(0))};
    const Symboles table = symbolesAcceptes(symboles);
    if (table.n() > 64)
        throw ErreurCli{u"Plateau trop grand : %1 symboles, 64 au plus."_s.arg(table.n())};

    // Built once, outside the loop, so that its state runs on from grid to grid. A generator built
    // anew for each grid would start again from the same seed.
    Generateur generateur(table, graine, int(taches));
    for (qint64 k = 0; k < nombre; ++k) {
        // The limit of EssaisMax is passed for each grid, not shared among the K grids.
        const std::optional<GrilleGeneree> g = generateur.generer(niveau, symetrique, {}, EssaisMax);
        if (!g)
            throw ErreurCli{u"Aucune grille de niveau %1 trouvée en %2 essais pour %3 symboles."_s
                                .arg(nomNiveau(niveau)).arg(EssaisMax).arg(table.n())};
        // The level written is the one noted for the grid itself, followed by its number. The tabs
        // split the three fields, and empty cells are "." as in the grids that the other commands
        // read.
        ecrireLigne(texteCases(table, g->donnees) + u'\t' + nomNiveau(g->note.niveau) + u'\t'
                    + QString::number(g->note.nombre));
    }
    return 0;
}
