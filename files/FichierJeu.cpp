/*
 * Converts a game between its Windows-1252 file, the texts held in FichierJeu and the cells of a
 * Grille. The file has the symbols on its first line, the initial grid on its second, then game
 * lines and a score line that starts with a null character. Reading decodes the bytes, cuts them
 * into lines and builds the Symboles first, since every grid is checked against them. Writing
 * makes all the bytes in memory, and saving them is a separate step. A grid text gives each cell
 * two characters, its value and its state digit, in Index order.
 */
#include "files/FichierJeu.h"
#include "common/Erreur.h"
#include "files/Temps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

using namespace Qt::Literals::StringLiterals;

namespace {

// Opens the score line and closes each record in it.
constexpr char16_t nul = u'\0';
const QString finDeLigne = u"\r\n"_s;

// A text of the file quoted in an error: a bad line may be very long.
QString extrait(const QString &texte)
{
    constexpr qsizetype longueurMaximale = 60;
    if (texte.size() <= longueurMaximale)
        return texte;
    // The ellipsis takes the sixtieth place: a text of 61 characters keeps 59 and the mark. If the
    // last one kept is the first half of a surrogate pair, it goes too, so that no pair is cut.
    qsizetype fin = longueurMaximale - 1;
    if (texte.at(fin - 1).isHighSurrogate())
        --fin;
    return texte.left(fin) + u'…';
}

// `ligne` counts from 1, so callers with a list index add 1 to it.
ErreurExecution fichierInvalide(qsizetype ligne, const QString &detail)
{
    return ErreurExecution(13, u"Fichier de jeu invalide, ligne %1 : %2"_s.arg(ligne).arg(detail));
}

// The control characters that could end a line or a score record.  Those of
// 0x80 to 0x9F stay: the bytes Windows-1252 leaves undefined read as them and
// must write back unchanged.
bool estControle(QChar c)
{
    return c.unicode() < 0x20;
}

// A cell's state as a grid text holds it: its number in decimal, one digit.
QString chiffreEtat(EtatCase etat)
{
    return QString::number(static_cast<qint32>(etat));
}
EtatCase etatDuChiffre(QChar chiffre)
{
    // digitValue() is -1 for a character that is no digit; the range 0 to 3 must have been checked
    // before, as defautGrille does.
    return static_cast<EtatCase>(chiffre.digitValue());
}

// Lines end with CR LF; a lone CR or LF ends one too, so that a file whose
// line ends were changed by an editor still reads.  A line end after the last
// line adds no empty line.
QStringList lignes(const QString &texte)
{
    QStringList resultat;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        resultat.append(texte.mid(debut, i - debut));
        // CR LF counts as one end; without this skip the LF would add an empty line after every
        // line.
        if (c == u'\r' && i + 1 < texte.size() && texte.at(i + 1) == u'\n')
            ++i;
        debut = i + 1;
    }
    // What follows the last line end, if anything: "A" CR LF gives one line, while an empty line
    // between two others is kept.
    if (debut < texte.size())
        resultat.append(texte.mid(debut));
    return resultat;
}

QByteArray versWindows1252(const QString &texte)
{
    QStringEncoder encodeur("windows-1252");
    const QByteArray tout = encodeur.encode(texte);
    if (!encodeur.hasError())
        return tout;
    // Some character has no byte: encode one code point at a time and write
    // "?" for each of those.
    QByteArray octets;
    octets.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size();) {
        // A surrogate pair is taken whole, so a character outside the basic plane gives one "?"
        // and not two.
        const qsizetype longueur =
            texte.at(i).isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate() ? 2 : 1;
        // A new encoder for each character: the error state of one that failed would otherwise
        // carry over to those after it.
        QStringEncoder unCaractere("windows-1252");
        const QByteArray octet = unCaractere.encode(QStringView(texte).mid(i, longueur));
        if (unCaractere.hasError() || octet.size() != 1)
            octets.append('?');
        else
            octets.append(octet);
        i += longueur;
    }
    return octets;
}

// What the system said of a failed save, in French.  Qt gives some of its
// texts in English, and the C library speaks the language of its locale: the
// usual ones are put into French here, any other is shown as it came.
QString raisonSysteme(const QString &texte)
{
    static const QHash<QString, QString> francais{
        {u"Permission denied"_s, u"permission refusée"_s},
        {u"Operation not permitted"_s, u"opération non permise"_s},
        {u"No space left on device"_s, u"plus de place sur le disque"_s},
        {u"Disk quota exceeded"_s, u"quota de disque dépassé"_s},
        {u"Read-only file system"_s, u"le disque est en lecture seule"_s},
        {u"No such file or directory"_s, u"fichier ou dossier introuvable"_s},
        {u"File name too long"_s, u"nom de fichier trop long"_s},
        {u"File too large"_s, u"fichier trop volumineux"_s},
        {u"Input/output error"_s, u"erreur d'entrée-sortie"_s},
        {u"Too many open files"_s, u"trop de fichiers ouverts"_s},
        {u"Not a directory"_s, u"un élément du chemin n'est pas un dossier"_s},
        {u"Is a directory"_s, u"c'est un dossier"_s},
        {u"Filename refers to a directory"_s, u"c'est un dossier"_s},
        {u"Unknown error"_s, u"erreur inconnue"_s},
    };
    // The table is searched for the whole text. A message with a path in its middle cannot be
    // found that way, so it is recognised by its two ends.
    const QString brut = texte.trimmed();
    if (const auto trouve = francais.constFind(brut); trouve != francais.constEnd())
        return *trouve;
    // "Existing file %1 is not writable"
    if (brut.startsWith(u"Existing file "_s) && brut.endsWith(u" is not writable"_s))
        return u"le fichier existant n'est pas accessible en écriture"_s;
    return brut;
}

// Keeps a name from breaking the format: a CR or LF in it would cut the line, and a null would end
// its score record. Hyphens may stay, because the reader cuts at the last one.
QString sansControle(QString texte)
{
    for (QChar &c : texte)
        if (estControle(c))
            c = u'?';
    return texte;
}

// The character of a cell's value in a grid text.
QChar caractereDeGrille(const QString &valeur)
{
    if (valeur.isEmpty())
        return u' ';
    const QChar c = valeur.at(0);
    // A hyphen cannot stand in the grid: it would come after the one that separates the name, and
    // the reader would cut the line there.
    return c == u'-' || estControle(c) ? QChar(u'?') : c;
}

} // namespace

// Returns the first defect found, as a text for the error message, or an empty text when the grid
// can be loaded.
QString defautGrille(const Symboles &symboles, const QString &grille)
{
    // Two characters a cell: 162 for 9 symbols.
    const qsizetype attendu = 2 * qsizetype(symboles.n()) * symboles.n();
    if (grille.size() != attendu)
        return u"la grille a %1 caractères au lieu de %2"_s.arg(grille.size()).arg(attendu);
    for (qsizetype i = 0; i < attendu; i += 2) {
        const QChar valeur = grille.at(i);
        const QChar etat = grille.at(i + 1);
        const qsizetype numero = i / 2 + 1;
        // Tested first, since the digit is converted further down.
        if (etat < u'0' || etat > u'3')
            return u"case %1 : l'état « %2 » n'est pas un chiffre de 0 à 3"_s.arg(numero).arg(etat);
        if (valeur == u' ' || symboles.position(valeur) >= 0)
            continue;
        // A cell marked Fausse may hold a character that is no symbol of the board, as long as it
        // takes a single unit and does not upset the cutting into lines and fields.
        if (etatDuChiffre(etat) == EtatCase::Fausse && valeur != u'-' && !estControle(valeur) && !valeur.isSurrogate())
            continue;
        return u"case %1 : « %2 » n'est ni un symbole de la grille ni un espace"_s.arg(numero).arg(valeur);
    }
    return {};
}

// The first two lines are compulsory and fixed in place. Those after them may come in any order,
// as the first character tells a score line from a game.
FichierJeu lireFichierJeu(const QByteArray &octets)
{
    QStringDecoder decodeur("windows-1252");
    const QStringList texte = lignes(decodeur.decode(octets));
    if (texte.size() < 2)
        throw ErreurExecution(62, texte.isEmpty() ? u"Entrée au-delà de la fin du fichier : le fichier est vide"_s
                                                  : u"Entrée au-delà de la fin du fichier : il manque la grille initiale"_s);

    FichierJeu fichier;
    fichier.symboles = texte.at(0);
    // Checked before the Symboles are built from this same text.
    if (!Symboles::acceptable(fichier.symboles))
        throw fichierInvalide(1, u"les symboles « %1 » ne forment pas une grille"_s.arg(extrait(fichier.symboles)));
    const Symboles symboles(fichier.symboles);

    fichier.grilleInitiale = texte.at(1);
    if (const QString defaut = defautGrille(symboles, fichier.grilleInitiale); !defaut.isEmpty())
        throw fichierInvalide(2, defaut);

    fichier.ligneScores = false;
    for (qsizetype l = 2; l < texte.size(); ++l) {
        const QString &ligne = texte.at(l);
        if (ligne.startsWith(nul)) {
            const QStringList morceaux = ligne.split(nul);
            QList<TypScore> scores;
            // The line starts with a null, so the first piece is empty, and the last piece is what
            // follows the final null; both are skipped. With two records the split gives four
            // pieces, of which 1 and 2 are read. A line made of one null gives no record.
            for (qsizetype j = 1; j + 1 < morceaux.size(); ++j) {
                const QString &record = morceaux.at(j);
                // The last hyphen is the separator, so a player's name may contain some.
                const qsizetype tiret = record.lastIndexOf(u'-');
                if (tiret < 0)
                    throw fichierInvalide(l + 1, u"le score %1 n'a pas de « - » entre le nom et le temps"_s.arg(j));
                const auto temps = lireTemps(record.mid(tiret + 1));
                if (!temps)
                    throw fichierInvalide(l + 1, u"le temps « %1 » du score %2 n'est pas lisible"_s
                                                     .arg(extrait(record.mid(tiret + 1)), QString::number(j)));
                scores.append(TypScore{record.left(tiret), *temps});
            }
            // Replaces the list, so if there are several score lines the last one counts.
            // ligneScores tells a score line without records from no score line at all.
            fichier.scores = scores;
            fichier.ligneScores = true;
            continue;
        }
        // Cut at the last hyphen, as for scores: the name may hold hyphens, the grid follows the
        // last one.
        const qsizetype tiret = ligne.lastIndexOf(u'-');
        if (tiret < 0)
            throw fichierInvalide(l + 1, ligne.isEmpty() ? u"ligne vide à la place d'une partie"_s
                                                         : u"partie sans « - » entre le nom et la grille"_s);
        ClsPartie partie{ligne.left(tiret), ligne.mid(tiret + 1)};
        if (const QString defaut = defautGrille(symboles, partie.Grille); !defaut.isEmpty())
            throw fichierInvalide(l + 1, u"partie « %1 », %2"_s.arg(extrait(partie.Nom), defaut));
        // Game numbers are 16-bit.
        if (fichier.parties.size() >= 32767)
            throw ErreurExecution::depassement();
        // Reached with at most 32766 games in the list, so game 32767 is accepted and the next one
        // throws.
        fichier.parties.append(partie);
    }
    return fichier;
}

// Line ends are put before each line from the second on, so none follows the score line. Only
// names are cleaned here: the symbols and grids go out as they are and must already be well
// formed.
QByteArray ecrireFichierJeu(const FichierJeu &fichier)
{
    QString texte = fichier.symboles + finDeLigne + fichier.grilleInitiale;
    for (const ClsPartie &partie : fichier.parties)
        texte += finDeLigne + sansControle(partie.Nom) + u'-' + partie.Grille;
    // Written even when there are no scores; read back, such a file has ligneScores true and an
    // empty list.
    texte += finDeLigne + QChar(nul);
    // Each record closes with a null, the last included: the reader drops whatever follows the
    // final one.
    for (const TypScore &score : fichier.scores)
        texte += sansControle(score.Joueur) + u'-' + texteTemps(score.Temps) + QChar(nul);
    return versWindows1252(texte);
}

FichierJeu lireFichierJeu(const QString &chemin)
{
    const QFileInfo info(chemin);
    if (!info.exists())
        throw ErreurExecution(53, u"Fichier introuvable : « %1 »"_s.arg(QDir::toNativeSeparators(chemin)));
    QFile fichier(chemin);
    // A folder is refused explicitly, with the same error as a file that cannot be opened.
    if (info.isDir() || !fichier.open(QIODevice::ReadOnly))
        throw ErreurExecution(75, u"Erreur d'accès chemin/fichier : impossible de lire « %1 »"_s
                                      .arg(QDir::toNativeSeparators(chemin)));
    return lireFichierJeu(fichier.readAll());
}

// QSaveFile writes beside the target and replaces it at commit(), so a failed save leaves the
// earlier file in place. Returns only on success, and throws otherwise.
void enregistrerFichierJeu(const QString &chemin, const QByteArray &octets)
{
    QSaveFile fichier(chemin);
    // A short write counts as a failure, and commit() is then not reached.
    if (fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size() && fichier.commit())
        return;
    // Taken before cancelWriting, which would replace it with its own.
    const QString erreur = fichier.errorString();
    fichier.cancelWriting();

    // The path is examined only after a failure, to name a plainer cause than the system's text.
    // The folder comes first, then the target itself, and the system's reason serves when neither
    // explains it.
    const QFileInfo info(chemin);
    const QFileInfo dossier(info.absolutePath());
    QString raison;
    if (!dossier.exists())
        raison = u"le dossier « %1 » n'existe pas"_s.arg(QDir::toNativeSeparators(info.absolutePath()));
    else if (!dossier.isDir())
        raison = u"« %1 » n'est pas un dossier"_s.arg(QDir::toNativeSeparators(info.absolutePath()));
    else if (info.isDir())
        raison = u"c'est un dossier"_s;
    else
        raison = raisonSysteme(erreur);
    throw ErreurExecution(75, u"Erreur d'accès chemin/fichier : impossible d'enregistrer « %1 »%2"_s
                                  .arg(QDir::toNativeSeparators(chemin), raison.isEmpty() ? QString() : u" : "_s + raison));
}

// Applies to each character the test by which versWindows1252 chooses "?", so a name can be
// refused before characters are lost. An empty result means that the name can be saved.
QString defautNom(const QString &nom)
{
    QStringList refuses;
    for (qsizetype i = 0; i < nom.size();) {
        const qsizetype longueur =
            nom.at(i).isHighSurrogate() && i + 1 < nom.size() && nom.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QString caractere = nom.mid(i, longueur);
        i += longueur;
        QStringEncoder encodeur("windows-1252");
        const QByteArray octet = encodeur.encode(caractere);
        if (!encodeur.hasError() && octet.size() == 1)
            continue;
        // Hexadecimal, with at least four digits: 0x101 gives "0101".
        const QString code = QString::number(caractere.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0');
        const QString cite = u"« %1 » (U+%2)"_s.arg(caractere, code);
        // A character that occurs several times is quoted once.
        if (!refuses.contains(cite))
            refuses.append(cite);
    }
    if (refuses.isEmpty())
        return {};
    if (refuses.size() == 1)
        return u"Ce nom contient un caractère que le fichier de jeu ne peut pas enregistrer : %1."_s.arg(refuses.first());
    // The last one is taken off to follow "et": three characters read "A, B et C".
    const QString derniers = refuses.takeLast();
    return u"Ce nom contient des caractères que le fichier de jeu ne peut pas enregistrer : %1 et %2."_s
        .arg(refuses.join(u", "_s), derniers);
}

// Makes both texts in one pass, so they have the same length and cell order.
TextesGrille textesGrille(const Grille &grille)
{
    TextesGrille textes;
    for (std::size_t i = 1; i < grille.size(); ++i) {
        const ClsPos &cellule = *grille[i];
        const QChar c = caractereDeGrille(cellule.ValeurSaisie());
        textes.initiale += cellule.Etat == EtatCase::Donnee ? c : QChar(u' ');
        // Every cell has the state Donnee in the initial grid, the empty ones included.
        textes.initiale += chiffreEtat(EtatCase::Donnee);
        textes.courante += c;
        textes.courante += chiffreEtat(cellule.Etat);
        // One value in a cell that was not given is enough to set the flag.
        if (c != u' ' && cellule.Etat != EtatCase::Donnee)
            textes.valeursJoueur = true;
    }
    return textes;
}

// Checks nothing: the text must have passed defautGrille for a board of this size, or the
// positions and digits read here may be out of range.
void chargerGrille(Grille &grille, const QString &texte)
{
    for (std::size_t i = 1; i < grille.size(); ++i) {
        // Cell 1 is read at positions 0 and 1, cell 81 at 160 and 161.
        const QChar valeur = texte.at(qsizetype(2 * i - 2));
        const QChar etat = texte.at(qsizetype(2 * i - 1));
        // A space turns back into an empty value, the reverse of caractereDeGrille.
        grille[i]->Load(valeur == u' ' ? QString() : QString(valeur), etatDuChiffre(etat));
    }
}
