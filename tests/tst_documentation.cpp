// What is written about the programs outside them, in their manual pages and
// in the software centre's description, agrees with what they say of
// themselves: the same options and commands as their --help, the same
// version as their --version.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Sortie
{
    int code = -1;
    QString texte;
};

// A program run without any display, as a terminal over ssh runs it.
Sortie lancer(const QString &programme, const QStringList &arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &v : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        env.remove(v);
    p.setProcessEnvironment(env);
    p.start(programme, arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
}

// A manual page's source, its escaped dashes and font changes made plain.
QStringList lignesManuel(const QString &page)
{
    QFile f(QStringLiteral(SUDOKU_MANUELS "/") + page);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString texte = QString::fromUtf8(f.readAll());
    texte.replace(u"\\-"_s, u"-"_s);
    texte.remove(QRegularExpression(u"\\\\f[BIRP]"_s));
    return texte.split(u'\n');
}

// The lines of a section (.SH) or a subsection (.SS), up to the next heading
// of the same or a higher level.
QStringList partie(const QStringList &lignes, const QString &titre)
{
    const bool sous = titre.startsWith(u".SS "_s);
    QStringList dedans;
    bool pris = false;
    for (const QString &l : lignes) {
        if (pris && (l.startsWith(u".SH "_s) || (sous && l.startsWith(u".SS "_s))))
            break;
        if (pris)
            dedans << l;
        if (l == titre)
            pris = true;
    }
    return dedans;
}

// The tags of the tagged paragraphs (the line after each .TP).
QStringList etiquettes(const QStringList &lignes)
{
    QStringList tags;
    for (qsizetype k = 0; k + 1 < lignes.size(); ++k)
        if (lignes.at(k) == u".TP"_s)
            tags << lignes.at(k + 1);
    return tags;
}

// The options named in a text: "-x" and "--mot", not a dash inside a word.
QSet<QString> options(const QString &texte, bool longuesSeulement)
{
    static const QRegularExpression option(u"(?<![\\w-])(--?)([a-z][a-z-]*)"_s);
    QSet<QString> noms;
    for (const QRegularExpressionMatch &m : option.globalMatch(texte))
        if (!longuesSeulement || m.captured(1) == u"--"_s)
            noms.insert(m.captured(0));
    return noms;
}

QString version(const QString &sortieVersion)
{
    return sortieVersion.trimmed().section(u' ', -1);
}

} // namespace

class TestDocumentation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The help and the version answer without a display: the page tells
    // them to be read that way, and lintian reads them so.
    void fenetreSansEcran()
    {
        const Sortie aide = lancer(QStringLiteral(SUDOKU_FENETRE), {u"--help"_s});
        QCOMPARE(aide.code, 0);
        QVERIFY2(aide.texte.contains(u"Affiche cette aide et quitte."_s), qPrintable(aide.texte));
        const Sortie v = lancer(QStringLiteral(SUDOKU_FENETRE), {u"-version"_s});
        QCOMPARE(v.code, 0);
        QVERIFY(v.texte.startsWith(u"sudoku "_s));
    }

    void optionsDeLaFenetre()
    {
        const Sortie aide = lancer(QStringLiteral(SUDOKU_FENETRE), {u"--help"_s});
        QCOMPARE(aide.code, 0);
        const QStringList page = lignesManuel(u"sudoku.6"_s);
        QVERIFY(!page.isEmpty());
        const QSet<QString> documentees = options(etiquettes(partie(page, u".SH OPTIONS"_s)).join(u'\n'), false);
        QCOMPARE(documentees, options(aide.texte, false));
    }

    // Every command of "sudoku-cli --help" has its subsection, which names
    // the options of "sudoku-cli COMMANDE --help" and no other.
    void commandesDuCli()
    {
        const Sortie generale = lancer(QStringLiteral(SUDOKU_CLI), {u"--help"_s});
        QCOMPARE(generale.code, 0);
        const QString liste = generale.texte.section(u"Commandes :\n"_s, 1);
        QStringList commandes;
        for (const QString &l : liste.split(u'\n', Qt::SkipEmptyParts))
            commandes << l.trimmed().section(u' ', 0, 0);
        QVERIFY(commandes.size() >= 3);

        const QStringList page = lignesManuel(u"sudoku-cli.1"_s);
        QVERIFY(!page.isEmpty());
        QStringList sousParties;
        for (const QString &l : partie(page, u".SH COMMANDES"_s))
            if (l.startsWith(u".SS "_s))
                sousParties << l.mid(4);
        QCOMPARE(sousParties.size(), commandes.size());
        for (const QString &c : std::as_const(commandes)) {
            QVERIFY2(sousParties.contains(c), qPrintable(c));
            const Sortie aide = lancer(QStringLiteral(SUDOKU_CLI), {c, u"--help"_s});
            QCOMPARE(aide.code, 0);
            const QSet<QString> documentees = options(partie(page, u".SS "_s + c).join(u'\n'), true);
            QVERIFY2(documentees == options(aide.texte, true),
                     qPrintable(c + u" : page "_s + QStringList(documentees.values()).join(u' ') +
                                u", aide "_s + QStringList(options(aide.texte, true).values()).join(u' ')));
        }
        // The options of sudoku-cli itself, in the usage lines before the
        // list of the commands.
        QCOMPARE(options(etiquettes(partie(page, u".SH OPTIONS"_s)).join(u'\n'), true),
                 options(generale.texte.section(u"Commandes :\n"_s, 0, 0), true));
    }

    // One version everywhere: the programs', their pages' and the latest
    // release of the software centre's description, which must be written
    // down when the project's version changes.
    void uneSeuleVersion()
    {
        const QString fenetre = version(lancer(QStringLiteral(SUDOKU_FENETRE), {u"--version"_s}).texte);
        QVERIFY(!fenetre.isEmpty());
        QCOMPARE(version(lancer(QStringLiteral(SUDOKU_CLI), {u"--version"_s}).texte), fenetre);

        for (const QString &page : {u"sudoku.6"_s, u"sudoku-cli.1"_s}) {
            const QStringList lignes = lignesManuel(page);
            QVERIFY(!lignes.isEmpty());
            QCOMPARE(lignes.at(1).section(u'"', 3, 3), u"sudoku "_s + fenetre);
        }

        QFile metainfo(QStringLiteral(SUDOKU_METAINFO));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&metainfo);
        // AppStream lists the releases newest first.
        QString derniere;
        while (derniere.isEmpty() && !xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"release"_s)
                derniere = xml.attributes().value(u"version"_s).toString();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(derniere, fenetre);
    }
};

QTEST_GUILESS_MAIN(TestDocumentation)
#include "tst_documentation.moc"
