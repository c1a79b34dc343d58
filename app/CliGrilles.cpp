/*
 * Reads grids into vectors of symbol positions and writes them back as text. lireGrillesCli takes
 * the options, collects one line per grid, settles a single symbol table for all of them, then
 * converts each line, so a bad line stops the command before any grid is used. When no symbols are
 * given, the length of the first line decides them. In a vector, -1 stands for an empty cell, and
 * texteCases turns it back into a dot.
 */
#include "app/CliGrilles.h"

#include <QFile>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

QString symbolesUsuels(int n)
{
    static const QString tous = u"123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
    // Gives "1234" for 4 and an empty text for 0 or 36. It does not ask for a perfect square:
    // callers check that themselves.
    return n >= 1 && n <= tous.size() ? tous.left(n) : QString();
}

namespace {

std::vector<int> lireCases(const Symboles &symboles, const QString &ligne, const QString &ou)
{
    const qsizetype nb = qsizetype{symboles.n()} * symboles.n();
    if (ligne.size() != nb)
        throw ErreurCli{u"%1%2 caractères, %3 attendus."_s.arg(ou).arg(ligne.size()).arg(nb)};
    const bool zeroVide = symboles.position(u'0') < 0;
    // Starts with all cells empty, so the loop can simply skip the empty marks.
    std::vector<int> cases(static_cast<std::size_t>(nb), -1);
    for (qsizetype i = 0; i < nb; ++i) {
        // Cells count from 0 here, unlike those of a board; the message adds 1 for the reader.
        const QChar c = ligne.at(i);
        if (c == u'.' || (c == u'0' && zeroVide))
            continue;
        const int p = symboles.position(c);
        if (p < 0)
            throw ErreurCli{u"%1caractère « %2 » en case %3 : ni un symbole ni « . »."_s.arg(ou).arg(c).arg(i + 1)};
        cases[static_cast<std::size_t>(i)] = p;
    }
    return cases;
}

// The side of a board whose grid has `longueur` cells, 0 when none has.
int taillePour(qsizetype longueur)
{
    // Both tests are needed: 81 gives 9, but 36 gives 0, because 6 is the root of 36 without being
    // a perfect square itself. The bound of 64 is the largest board accepted below.
    for (int n = 1; n <= 64; ++n)
        if (qsizetype{n} * n == longueur && Symboles::carreParfait(n))
            return n;
    return 0;
}

} // namespace

GrillesCli lireGrillesCli(Arguments &arguments)
{
    const std::optional<QString> symbolesDonnes = arguments.option(u"--symboles"_s);
    const std::optional<QString> chemin = arguments.option(u"--lignes"_s);
    const QStringList reste = arguments.positionnels();
    // What is read is bounded by the largest grid these commands take: that
    // of the symbols given, else one of 64 symbols.
    const int nMaximal = symbolesDonnes ? static_cast<int>(symbolesDonnes->size()) : 64;
    QStringList lignes;
    if (chemin) {
        if (!reste.isEmpty())
            throw ErreurCli{u"Argument en trop : %1"_s.arg(reste.at(0))};
        QFile fichier;
        // "-" as the file name reads the lines from standard input. Otherwise the comma operator
        // sets the name before the file is opened.
        const bool ouvert = *chemin == u"-"_s ? fichier.open(stdin, QIODevice::ReadOnly)
                                             : (fichier.setFileName(*chemin), fichier.open(QIODevice::ReadOnly));
        if (!ouvert)
            throw ErreurCli{(fichier.exists() ? u"Impossible de lire « %1 »."_s : u"Fichier introuvable : « %1 »."_s)
                                .arg(*chemin)};
        lignes = lignesGrilles(fichier, nMaximal);
        // A CR left by a CR LF line end would count as one more cell and make the line's length
        // wrong.
        for (QString &l : lignes)
            if (l.endsWith(u'\r'))
                l.chop(1);
    } else {
        if (reste.isEmpty())
            throw ErreurCli{u"Grille manquante (sudoku-cli --help pour l'aide)."_s};
        if (reste.size() > 1)
            throw ErreurCli{u"Argument en trop : %1"_s.arg(reste.at(1))};
        lignes.append(texteGrille(reste.at(0), nMaximal));
    }
    QString symboles;
    if (symbolesDonnes)
        symboles = *symbolesDonnes;
    else if (!lignes.isEmpty()) {
        // A first line of 81 characters gives 9, hence "123456789". One of 2401 gives 49, which
        // has no usual symbols, so --symboles is asked for. Later lines must fit the same board,
        // since lireCases refuses another length.
        symboles = symbolesUsuels(taillePour(lignes.at(0).size()));
        if (symboles.isEmpty())
            throw ErreurCli{u"Longueur de grille incorrecte : %1 caractères (--symboles S pour les plateaux "
                            u"de plus de 35 symboles)."_s.arg(lignes.at(0).size())};
    } else
        symboles = u"123456789"_s;
    // With no line at all the default symbols are used, and the result is an empty list of grids
    // rather than an error.
    GrillesCli resultat{symbolesAcceptes(symboles), {}};
    if (resultat.symboles.n() > 64)
        throw ErreurCli{u"Plateau trop grand : %1 symboles, 64 au plus."_s.arg(resultat.symboles.n())};
    resultat.grilles.reserve(static_cast<std::size_t>(lignes.size()));
    for (qsizetype k = 0; k < lignes.size(); ++k)
        resultat.grilles.push_back(lireCases(resultat.symboles, lignes.at(k),
                                             chemin ? u"Ligne %1 : "_s.arg(k + 1) : QString()));
    return resultat;
}

QString texteCases(const Symboles &symboles, const std::vector<int> &cases)
{
    QString t;
    t.reserve(static_cast<qsizetype>(cases.size()));
    for (const int c : cases)
        t += c < 0 ? QChar(u'.') : symboles.symbole(c);
    return t;
}

void ecrireLigne(const QString &ligne)
{
    // Encoded before writing because the size passed to fwrite is in bytes, and a symbol outside
    // ASCII takes more than one in UTF-8.
    const QByteArray octets = (ligne + u'\n').toUtf8();
    std::fwrite(octets.constData(), 1, static_cast<std::size_t>(octets.size()), stdout);
}
