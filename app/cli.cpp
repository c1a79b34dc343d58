// sudoku-cli: the engine and the file reader for scripts.  This file holds
// only the table of commands; each command lives in its own CliXxx.cpp.
#include "app/CliCommun.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace Qt::Literals::StringLiterals;

int commandeCompter(Arguments &arguments);
// A const array at namespace scope is internal to its source unless declared extern, so the
// defining source needs this declaration too, as CliResoudre.cpp has it.
extern const char aideCompter[];
int commandeEvaluer(Arguments &arguments);
extern const char aideEvaluer[];
int commandeGenerer(Arguments &arguments);
extern const char aideGenerer[];
int commandeIndice(Arguments &arguments);
extern const char aideIndice[];
int commandeLire(Arguments &arguments);
extern const char aideLire[];
int commandeNoter(Arguments &arguments);
extern const char aideNoter[];
int commandeResoudre(Arguments &arguments);
extern const char aideResoudre[];

namespace {

// A row of the command table: main() looks it up by nom, and what executer returns becomes the
// exit code.
struct Commande
{
    const char *nom;
    int (*executer)(Arguments &arguments);
    // Its first line must start with "Usage : sudoku-cli" and the command's name, because the
    // general help is cut from it.
    const char *aide;   // usage and options of the command
    bool grille;        // whether it reads a GRILLE, whose forms its help adds
};

// The general help lists the commands in this order. A new command needs its two declarations
// above and a row here.
const Commande commandes[] = {
    {"compter", commandeCompter, aideCompter, false},
    {"evaluer", commandeEvaluer, aideEvaluer, true},
    {"generer", commandeGenerer, aideGenerer, false},
    {"indice", commandeIndice, aideIndice, true},
    {"lire", commandeLire, aideLire, false},
    {"noter", commandeNoter, aideNoter, false},
    {"resoudre", commandeResoudre, aideResoudre, true},
};

// The caller picks the stream: standard output when help was asked for, standard error when the
// command is missing.
void aideGenerale(QTextStream &sortie)
{
    sortie << "Usage : sudoku-cli COMMANDE [OPTIONS] ...\n"
           << "        sudoku-cli COMMANDE --help\n"
           << "        sudoku-cli --version\n\nCommandes :\n";
    for (const Commande &c : commandes) {
        const QString aide = QString::fromUtf8(c.aide);
        // Drops the first three words of the usage line: "Usage : sudoku-cli resoudre [--symboles
        // S] ..." leaves "resoudre [--symboles S] ...".
        sortie << "  " << aide.section(u'\n', 0, 0).section(u' ', 3) << '\n';
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QTextStream sortie(stdout);
    QTextStream erreur(stderr);
    if (arguments.isEmpty()) {
        aideGenerale(erreur);
        return 2;
    }
    const QString nom = arguments.takeFirst();
    if (nom == u"--help"_s || nom == u"-h"_s || nom == u"aide"_s) {
        aideGenerale(sortie);
        return 0;
    }
    if (nom == u"--version"_s) {
        sortie << "sudoku-cli " SUDOKU_VERSION "\n";
        return 0;
    }
    for (const Commande &c : commandes) {
        // The match is exact and case-sensitive; "Resoudre" ends up as an unknown command.
        if (nom != QLatin1StringView(c.nom))
            continue;
        Arguments args(arguments);
        // Help is answered before the command runs, so its other arguments are not checked.
        if (args.drapeau(u"--help"_s) || args.drapeau(u"-h"_s)) {
            sortie << QString::fromUtf8(c.aide);
            if (c.grille)
                sortie << aideSourcesGrille();
            return 0;
        }
        try {
            return c.executer(args);
        } catch (const ErreurCli &e) {
            // Commands report bad input by throwing ErreurCli: "resoudre --lignes F --taches 0"
            // ends here with its message and exit code 2. Other exceptions are not caught.
            erreur << e.message << '\n';
            return 2;
        }
    }
    erreur << "Commande inconnue : " << nom << " (sudoku-cli --help pour l'aide).\n";
    return 2;
}
