// sudoku-cli resoudre: the solve of the menu commands "&Résoudre" and
// "Résoudre && &supposer", on one grid or on a file of grids.
#include "app/CliCommun.h"
#include "engine/AtelierMoteur.h"
#include "engine/Evaluation.h"
#include "engine/Resolution.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <optional>

using namespace Qt::Literals::StringLiterals;

extern const char aideResoudre[];
const char aideResoudre[] =
    "Usage : sudoku-cli resoudre [--symboles S] [--supposer] GRILLE\n"
    "        sudoku-cli resoudre --lignes FICHIER [--symboles S] [--supposer]\n"
    "Commence la partie (deux passes d'évaluation) puis résout la grille comme la commande\n"
    "« Résoudre » du menu, sans solution gardée d'avant. Une grille : écrit en JSON le\n"
    "résultat, le message de la fenêtre, les nombres de suppositions, d'erreurs et de\n"
    "retours arrière, et la grille finale sous la forme du fichier de jeu.\n"
    "  --supposer        avec suppositions (« Résoudre et supposer »)\n"
    "  --lignes FICHIER  une grille de N² caractères par ligne (« . » ou « 0 » : case vide) ;\n"
    "                    écrit pour chacune la grille finale (« . » : case vide), une\n"
    "                    tabulation et le message, puis un bilan sur la sortie d'erreur\n";

namespace {

const QString retourArriere = u"Retour arrière ! Procédure à vérifier"_s;

// Play starts as the game starts it, without the silent solve, then the board
// is solved as the menu command solves it, with nothing kept from before,
// in the run's workspace.
ResultatJeuAuto resoudre(EtatJeu &jeu, bool supposer, AtelierMoteur &atelier)
{
    jeu.VgMode = Mode::Jeu;
    // The solve goes on from this evaluation instead of running it again.
    MemoirePasse1 memoire;
    const qint16 resultat = Evaluation(jeu, jeu.VmGrille, 2, false, atelier, &memoire);
    jeu.VgVoirSolution = false;
    jeu.VmResolu = false;
    return JeuAutoEvaluee(jeu, supposer, atelier, memoire, resultat);
}

// The boxes other than the solve's own messages: the error reports of the
// engine's traps.
QStringList erreursPiegees(const DialoguesEnregistres &dialogues, const QString &message)
{
    QStringList erreurs;
    for (const QString &m : dialogues.messages())
        if (m != retourArriere && m != message)
            erreurs.append(m);
    return erreurs;
}

// The board as the game file writes a game: per cell its symbol or a space,
// then its state digit.
QString grilleFichier(const Grille &grille)
{
    QString texte;
    texte.reserve(qsizetype(grille.size()) * 2);
    for (std::size_t i = 1; i < grille.size(); ++i) {
        const QString &v = grille[i]->ValeurSaisie();
        texte += v.isEmpty() ? QChar(u' ') : v.at(0);
        texte += QString::number(grille[i]->Etat);
    }
    return texte;
}

int resoudreLignes(const QString &chemin, const QString &symboles, bool supposer)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        throw ErreurCli{(fichier.exists() ? u"Impossible de lire « %1 »."_s : u"Fichier introuvable : « %1 »."_s)
                            .arg(chemin)};
    QStringList lignes = QString::fromUtf8(fichier.readAll()).split(u'\n');
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();

    // Every line is checked before any is solved, so that bad input prints
    // nothing on standard output.
    const Symboles table = symbolesAcceptes(symboles);
    const qsizetype nb = qsizetype{table.n()} * table.n();
    for (qsizetype k = 0; k < lignes.size(); ++k) {
        QString &ligne = lignes[k];
        if (ligne.endsWith(u'\r'))
            ligne.chop(1);
        if (ligne.size() != nb)
            throw ErreurCli{u"Ligne %1 : %2 caractères, %3 attendus."_s.arg(k + 1).arg(ligne.size()).arg(nb)};
        try {
            verifierGrille(table, ligne);
        } catch (const ErreurCli &e) {
            throw ErreurCli{u"Ligne %1 : %2"_s.arg(k + 1).arg(e.message)};
        }
    }

    QFile sortie;
    if (!sortie.open(stdout, QIODevice::WriteOnly))
        throw ErreurCli{u"Impossible d'écrire sur la sortie standard."_s};
    QTextStream erreur(stderr);
    qint64 resolues = 0, avecSuppositions = 0, nonResolues = 0, insolubles = 0;
    QElapsedTimer chrono;
    chrono.start();
    QString bloc;
    bloc.reserve(1 << 16);
    // Each line is solved in a game of its own, as if it were alone; only the
    // symbol table and the cells, made new again, go from one to the next,
    // with the storage of their explanations, emptied (the texts of a new
    // cell are empty; only the storage the engine writes them into is kept).
    // The engine's workspace serves every line.
    AtelierMoteur atelier;
    std::optional<PlateauCli> courant;
    std::vector<QString> stockages;
    for (qsizetype k = 0; k < lignes.size(); ++k) {
        Grille anciennes;
        if (courant)
            anciennes = std::move(courant->jeu.VmGrille);
        PlateauCli &plateau = courant.emplace();
        stockages.resize(anciennes.size());
        for (std::size_t i = 1; i < anciennes.size(); ++i) {
            if (anciennes[i] && anciennes[i].use_count() == 1 && anciennes[i]->Explications.isDetached())
                stockages[i].swap(anciennes[i]->Explications);
        }
        construirePlateau(plateau, table, std::move(anciennes));
        Grille &cases = plateau.jeu.VmGrille;
        for (std::size_t i = 1; i < stockages.size() && i < cases.size(); ++i) {
            QString &stockage = stockages[i];
            if (stockage.isNull())
                continue;
            stockage.truncate(0);
            cases[i]->Explications.swap(stockage);
        }
        chargerGrille(plateau, lignes.at(k));
        const ResultatJeuAuto bilan = resoudre(plateau.jeu, supposer, atelier);
        for (const QString &m : erreursPiegees(plateau.dialogues, bilan.message))
            erreur << "Ligne " << k + 1 << " : " << m << '\n';
        if (bilan.resultat == 0) {
            ++resolues;
            if (bilan.suppositions > 0)
                ++avecSuppositions;
        } else if (bilan.resultat < 0) {
            ++insolubles;
        } else {
            ++nonResolues;
        }
        // The board's characters are written in place.
        const Grille &finale = plateau.jeu.VmGrille;
        const qsizetype avant = bloc.size();
        bloc.resize(avant + qsizetype(finale.size()) - 1);
        char16_t *d = reinterpret_cast<char16_t *>(bloc.data()) + avant;
        for (std::size_t i = 1; i < finale.size(); ++i) {
            const QString &v = finale[i]->ValeurSaisie();
            *d++ = v.isEmpty() ? u'.' : v.at(0).unicode();
        }
        bloc += u'\t';
        bloc += bilan.message;
        bloc += u'\n';
        if (bloc.size() > 1 << 15) {
            sortie.write(bloc.toUtf8());
            bloc.resize(0);
        }
    }
    sortie.write(bloc.toUtf8());
    sortie.flush();
    erreur << lignes.size() << " grilles : " << resolues << " résolues (dont " << avecSuppositions
           << " avec suppositions), " << nonResolues << " non résolues, " << insolubles << " insolubles ; "
           << QString::number(chrono.nsecsElapsed() / 1e9, 'f', 3) << " s\n";
    return 0;
}

} // namespace

int commandeResoudre(Arguments &arguments)
{
    const bool supposer = arguments.drapeau(u"--supposer"_s);
    if (const std::optional<QString> chemin = arguments.option(u"--lignes"_s)) {
        const QString symboles = arguments.option(u"--symboles"_s).value_or(u"123456789"_s);
        const QStringList reste = arguments.positionnels();
        if (!reste.isEmpty())
            throw ErreurCli{u"Argument en trop : %1"_s.arg(reste.at(0))};
        return resoudreLignes(*chemin, symboles, supposer);
    }

    PlateauCli plateau;
    lireGrille(arguments, plateau);
    AtelierMoteur atelier;
    const ResultatJeuAuto bilan = resoudre(plateau.jeu, supposer, atelier);
    QTextStream erreur(stderr);
    for (const QString &m : erreursPiegees(plateau.dialogues, bilan.message))
        erreur << m << '\n';
    erreur.flush();
    ecrireJson(QJsonObject{
        {u"resultat"_s, bilan.resultat},
        {u"message"_s, bilan.message},
        {u"suppositions"_s, bilan.suppositions},
        {u"erreurs"_s, bilan.erreurs},
        {u"retours_arriere"_s, plateau.dialogues.compteMessage(retourArriere)},
        {u"grille"_s, grilleFichier(plateau.jeu.VmGrille)},
    });
    return 0;
}
