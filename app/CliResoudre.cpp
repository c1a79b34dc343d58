// sudoku-cli resoudre: the solve of the menu commands "&Résoudre" and
// "Résoudre && &supposer", on one grid or on a file of grids.
#include "app/CliCommun.h"
#include "engine/AtelierMoteur.h"
#include "engine/EquipeRecherche.h"
#include "engine/Evaluation.h"
#include "engine/Resolution.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

using namespace Qt::Literals::StringLiterals;

extern const char aideResoudre[];
const char aideResoudre[] =
    "Usage : sudoku-cli resoudre [--symboles S] [--supposer] GRILLE\n"
    "        sudoku-cli resoudre --lignes FICHIER [--symboles S] [--supposer] [--delai S] [--taches K]\n"
    "Commence la partie (deux passes d'évaluation) puis résout la grille comme la commande\n"
    "« Résoudre » du menu, sans solution gardée d'avant. Une grille : écrit en JSON le\n"
    "résultat, le message de la fenêtre, les nombres de suppositions, d'erreurs et de\n"
    "retours arrière, et la grille finale sous la forme du fichier de jeu ; avec\n"
    "--supposer, les autres cœurs explorent des parties de la recherche.\n"
    "  --supposer        avec suppositions (« Résoudre et supposer »)\n"
    "  --lignes FICHIER  une grille de N² caractères par ligne (« . » ou « 0 » : case vide) ;\n"
    "                    écrit pour chacune la grille finale (« . » : case vide), une\n"
    "                    tabulation et le message, puis un bilan sur la sortie d'erreur ;\n"
    "                    « - » lit les grilles sur l'entrée standard\n"
    "  --delai S         avec --lignes : abandonne une grille après S secondes de recherche\n"
    "                    et l'écrit telle qu'elle était, avec « Résolution interrompue »\n"
    "  --taches K        avec --lignes : résout sur K fils d'exécution (défaut : le nombre de\n"
    "                    cœurs) ; les lignes sortent dans l'ordre du fichier ; un fil sans\n"
    "                    ligne à prendre aide aux recherches en cours, mêmes résultats\n";

namespace {

// Play starts as the game starts it, without the silent solve, then the board
// is solved as the menu command solves it, with nothing kept from before,
// in the run's workspace.
ResultatJeuAuto resoudre(EtatJeu &jeu, bool supposer, AtelierMoteur &atelier, SuiviResolution *suivi = nullptr,
                         EquipeRecherche *equipe = nullptr)
{
    jeu.VgMode = Mode::Jeu;
    // The solve goes on from this evaluation instead of running it again.
    MemoirePasse1 memoire;
    const qint16 resultat = Evaluation(jeu, jeu.VmGrille, 2, false, atelier, &memoire);
    jeu.VgVoirSolution = false;
    jeu.VmResolu = false;
    return JeuAutoEvaluee(jeu, supposer, atelier, memoire, resultat, suivi, equipe);
}

// The boxes other than the solve's own messages: the error reports of the
// engine's traps, each as many times as it was shown.
QStringList erreursPiegees(const DialoguesConsole &dialogues, const ResultatJeuAuto &bilan)
{
    const QString retours = messageRetourArriere(bilan.retoursArriere);
    QStringList erreurs;
    for (const DialoguesConsole::Serie &s : dialogues.series()) {
        if (s.texte == bilan.message || (bilan.retoursArriere > 0 && s.texte == retours))
            continue;
        for (qint64 k = 0; k < s.fois; ++k)
            erreurs.append(s.texte);
    }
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
        texte += QString::number(nombre(grille[i]->Etat));
    }
    return texte;
}

// What one line of a file came to, but its output line.
struct LigneResolue
{
    QString sortie;          // its output line, when it was solved on another thread
    QStringList erreurs;     // the error reports of the engine's traps
    qint16 resultat = 0;
    bool avecSuppositions = false;
    bool interrompue = false;
};

// Solves lines of a file one after the other, on one thread: each line in a
// game of its own, as if it were alone.  Only the symbol table and the
// cells, made new again, go from one line to the next, with the storage of
// their explanations, emptied (the texts of a new cell are empty; only the
// storage the engine writes them into is kept).  Its engine workspace serves
// every line; nothing of it is shared with another thread.
class SolveurLignes
{
public:
    SolveurLignes(const QString &symboles, bool supposer, std::optional<double> delai)
        : m_table(symboles), m_supposer(supposer), m_delai(delai)
    {
    }

    // Appends the line's output to `sortie`: the final board, a tab, the
    // message and a line end.  The members of `equipe` may explore parts of
    // the search.
    LigneResolue resoudre(const QString &ligne, QString &sortie, EquipeRecherche *equipe = nullptr)
    {
        Grille anciennes;
        if (m_courant)
            anciennes = std::move(m_courant->jeu.VmGrille);
        PlateauCli &plateau = m_courant.emplace();
        m_stockages.resize(anciennes.size());
        for (std::size_t i = 1; i < anciennes.size(); ++i) {
            if (anciennes[i] && anciennes[i].use_count() == 1 && anciennes[i]->Explications.isDetached())
                m_stockages[i].swap(anciennes[i]->Explications);
        }
        construirePlateau(plateau, m_table, std::move(anciennes));
        Grille &cases = plateau.jeu.VmGrille;
        for (std::size_t i = 1; i < m_stockages.size() && i < cases.size(); ++i) {
            QString &stockage = m_stockages[i];
            if (stockage.isNull())
                continue;
            stockage.truncate(0);
            cases[i]->Explications.swap(stockage);
        }
        chargerGrille(plateau, ligne);
        std::optional<SuiviResolution> suivi;
        if (m_delai) {
            suivi.emplace();
            suivi->echeance = QDeadlineTimer(qint64(*m_delai * 1000), Qt::PreciseTimer);
        }
        const ResultatJeuAuto bilan = ::resoudre(plateau.jeu, m_supposer, m_atelier, suivi ? &*suivi : nullptr, equipe);

        LigneResolue r;
        r.erreurs = erreursPiegees(plateau.dialogues, bilan);
        r.resultat = bilan.resultat;
        r.avecSuppositions = bilan.suppositions > 0;
        r.interrompue = bilan.interrompu;
        // The board's characters are written in place.
        const Grille &finale = plateau.jeu.VmGrille;
        const qsizetype avant = sortie.size();
        sortie.resize(avant + qsizetype(finale.size()) - 1);
        char16_t *d = reinterpret_cast<char16_t *>(sortie.data()) + avant;
        for (std::size_t i = 1; i < finale.size(); ++i) {
            const QString &v = finale[i]->ValeurSaisie();
            *d++ = v.isEmpty() ? u'.' : v.at(0).unicode();
        }
        sortie += u'\t';
        sortie += bilan.message;
        sortie += u'\n';
        return r;
    }

    AtelierMoteur &atelier() { return m_atelier; }

private:
    Symboles m_table;
    bool m_supposer;
    std::optional<double> m_delai;
    AtelierMoteur m_atelier;
    std::optional<PlateauCli> m_courant;
    std::vector<QString> m_stockages;
};

QStringList lireLignes(const QString &chemin, int n)
{
    QFile fichier;
    if (chemin == u"-"_s) {
        if (!fichier.open(stdin, QIODevice::ReadOnly))
            throw ErreurCli{u"Impossible de lire l'entrée standard."_s};
    } else {
        fichier.setFileName(chemin);
        if (!fichier.open(QIODevice::ReadOnly))
            throw ErreurCli{(fichier.exists() ? u"Impossible de lire « %1 »."_s : u"Fichier introuvable : « %1 »."_s)
                                .arg(chemin)};
    }
    return lignesGrilles(fichier, n);
}

int resoudreLignes(const QString &chemin, const QString &symboles, bool supposer, std::optional<double> delai,
                   int taches)
{
    const Symboles table = symbolesAcceptes(symboles);
    QStringList lignes = lireLignes(chemin, table.n());

    // Every line is checked before any is solved, so that bad input prints
    // nothing on standard output.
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
    qint64 resolues = 0, avecSuppositions = 0, nonResolues = 0, insolubles = 0, interrompues = 0;
    QElapsedTimer chrono;
    chrono.start();
    QString bloc;
    bloc.reserve(1 << 16);
    // Lines are written in the file's order, whichever thread solved them.
    const auto ecrire = [&](qsizetype k, const LigneResolue &r) {
        for (const QString &m : std::as_const(r.erreurs))
            erreur << "Ligne " << k + 1 << " : " << m << '\n';
        if (r.interrompue)
            ++interrompues;
        else if (r.resultat == 0) {
            ++resolues;
            if (r.avecSuppositions)
                ++avecSuppositions;
        } else if (r.resultat < 0) {
            ++insolubles;
        } else {
            ++nonResolues;
        }
        bloc += r.sortie;
        if (bloc.size() > 1 << 15) {
            sortie.write(bloc.toUtf8());
            bloc.resize(0);
        }
    };

    if (taches <= 1 || lignes.isEmpty()) {
        SolveurLignes solveur(symboles, supposer, delai);
        for (qsizetype k = 0; k < lignes.size(); ++k) {
            LigneResolue r = solveur.resoudre(lignes.at(k), bloc);
            ecrire(k, r);
        }
    } else {
        // Each thread takes the next line not yet taken and solves it with
        // its own solver; this thread writes each line once it is solved.
        // A thread that finds no line left joins the team, which explores
        // parts of the searches still running, until the last line is solved.
        std::vector<LigneResolue> resultats(static_cast<std::size_t>(lignes.size()));
        std::vector<char> prets(static_cast<std::size_t>(lignes.size()), 0);
        std::atomic<qsizetype> prochaine{0};
        std::atomic<qsizetype> enCours{lignes.size()};
        EquipeRecherche equipe;
        std::mutex verrou;
        std::condition_variable signal;
        std::vector<std::thread> travailleurs;
        for (int t = 0; t < taches; ++t) {
            travailleurs.emplace_back([&] {
                SolveurLignes solveur(symboles, supposer, delai);
                for (;;) {
                    const qsizetype k = prochaine.fetch_add(1);
                    if (k >= lignes.size())
                        break;
                    QString sortie;
                    LigneResolue r = solveur.resoudre(lignes.at(k), sortie, &equipe);
                    r.sortie = std::move(sortie);
                    {
                        const std::lock_guard<std::mutex> garde(verrou);
                        resultats[static_cast<std::size_t>(k)] = std::move(r);
                        prets[static_cast<std::size_t>(k)] = 1;
                    }
                    signal.notify_one();
                    if (enCours.fetch_sub(1) == 1)
                        equipe.fermer();
                }
                equipe.aider(solveur.atelier());
            });
        }
        for (qsizetype k = 0; k < lignes.size(); ++k) {
            LigneResolue r;
            {
                std::unique_lock<std::mutex> garde(verrou);
                signal.wait(garde, [&] { return prets[static_cast<std::size_t>(k)] != 0; });
                r = std::move(resultats[static_cast<std::size_t>(k)]);
            }
            ecrire(k, r);
        }
        for (std::thread &t : travailleurs)
            t.join();
    }
    sortie.write(bloc.toUtf8());
    sortie.flush();
    erreur << lignes.size() << " grilles : " << resolues << " résolues (dont " << avecSuppositions
           << " avec suppositions), " << nonResolues << " non résolues, " << insolubles << " insolubles";
    if (delai)
        erreur << ", " << interrompues << " interrompues";
    erreur << " ; " << QString::number(chrono.nsecsElapsed() / 1e9, 'f', 3) << " s\n";
    return 0;
}

} // namespace

int commandeResoudre(Arguments &arguments)
{
    const bool supposer = arguments.drapeau(u"--supposer"_s);
    if (const std::optional<QString> chemin = arguments.option(u"--lignes"_s)) {
        const QString symboles = arguments.option(u"--symboles"_s).value_or(u"123456789"_s);
        std::optional<double> delai;
        if (const std::optional<QString> texte = arguments.option(u"--delai"_s)) {
            bool ok = false;
            const double s = texte->toDouble(&ok);
            if (!ok || !(s >= 0) || s > 1e9)
                throw ErreurCli{u"--delai attend un nombre de secondes positif ou nul : %1"_s.arg(*texte)};
            delai = s;
        }
        int taches = std::max(1, QThread::idealThreadCount());
        if (const std::optional<QString> texte = arguments.option(u"--taches"_s)) {
            bool ok = false;
            taches = texte->toInt(&ok);
            if (!ok || taches < 1 || taches > 1024)
                throw ErreurCli{u"--taches attend un nombre de 1 à 1024 : %1"_s.arg(*texte)};
        }
        const QStringList reste = arguments.positionnels();
        if (!reste.isEmpty())
            throw ErreurCli{u"Argument en trop : %1"_s.arg(reste.at(0))};
        return resoudreLignes(*chemin, symboles, supposer, delai, taches);
    }

    PlateauCli plateau;
    lireGrille(arguments, plateau);
    AtelierMoteur atelier;
    // The other cores explore parts of the search.
    std::optional<EquipeThreads> membres;
    if (supposer && QThread::idealThreadCount() > 1)
        membres.emplace(QThread::idealThreadCount() - 1);
    const ResultatJeuAuto bilan = resoudre(plateau.jeu, supposer, atelier, nullptr, membres ? &membres->equipe() : nullptr);
    QTextStream erreur(stderr);
    for (const QString &m : erreursPiegees(plateau.dialogues, bilan))
        erreur << m << '\n';
    erreur.flush();
    ecrireJson(QJsonObject{
        {u"resultat"_s, bilan.resultat},
        {u"message"_s, bilan.message},
        {u"suppositions"_s, bilan.suppositions},
        {u"erreurs"_s, bilan.erreurs},
        {u"retours_arriere"_s, bilan.retoursArriere},
        {u"grille"_s, grilleFichier(plateau.jeu.VmGrille)},
    });
    return 0;
}
