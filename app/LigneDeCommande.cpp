/*
 * Turns an argument list into a single Lancement and leaves printing and exit codes to the caller.
 * Help is tested first, then version, parse errors and surplus files; the first that applies
 * settles the action, and opening a game is what remains.
 */
#include "app/LigneDeCommande.h"

#include <QCommandLineParser>

using namespace Qt::Literals::StringLiterals;

Lancement analyserLigneDeCommande(const QStringList &arguments)
{
    QCommandLineParser analyseur;
    analyseur.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    analyseur.setApplicationDescription(
        u"Solver de Sudoku : jouer au Sudoku sur des grilles de toute taille, chaque déduction expliquée."_s);
    // Our own options rather than addHelpOption() and addVersionOption(),
    // whose texts are Qt's and which add --help-all.
    const QCommandLineOption aide({u"h"_s, u"help"_s}, u"Affiche cette aide et quitte."_s);
    const QCommandLineOption version({u"v"_s, u"version"_s}, u"Affiche la version du programme et quitte."_s);
    analyseur.addOption(aide);
    analyseur.addOption(version);
    analyseur.addPositionalArgument(u"fichier"_s, u"Le fichier de jeu (.sud) à ouvrir au démarrage."_s,
                                    u"[fichier]"_s);

    // parse() reports an error through its result, where process() would print and quit. Its
    // result is looked at only after help and version, so "--foo --help" still gives the help.
    const bool lu = analyseur.parse(arguments);
    if (analyseur.isSet(aide))
        return {Lancement::Action::Aide, {}, analyseur.helpText()};
    if (analyseur.isSet(version))
        return {Lancement::Action::Version, {}, u"sudoku " SUDOKU_VERSION "\n"_s};

    const QString suite = u" (sudoku --help pour l'aide).\n"_s;
    if (!lu) {
        // Parsing can fail without an unknown option to name; the parser's own message is then
        // used.
        const QStringList inconnues = analyseur.unknownOptionNames();
        if (inconnues.isEmpty())
            return {Lancement::Action::Erreur, {}, analyseur.errorText() + u'\n'};
        // The option as the user typed it: "-x" and "--x" are the same option.
        QString nom = inconnues.first();
        // The parser gives names without dashes or value: for "--foo=3" it reports "foo", and this
        // search brings back "--foo". The program's name is skipped.
        for (const QString &a : arguments.mid(1)) {
            if (a == u"-"_s + nom || a == u"--"_s + nom || a.startsWith(u"--"_s + nom + u'=')) {
                nom = a.section(u'=', 0, 0);
                break;
            }
        }
        return {Lancement::Action::Erreur, {}, u"Option inconnue : "_s + nom + suite};
    }
    const QStringList fichiers = analyseur.positionalArguments();
    if (fichiers.size() > 1)
        return {Lancement::Action::Erreur, {}, u"Argument en trop : "_s + fichiers.at(1) + suite};
    // value(0) gives an empty string when no file was named.
    return {Lancement::Action::Jouer, fichiers.value(0), {}};
}
