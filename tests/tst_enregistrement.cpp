// What the player is asked and told around the game file: replacing a file,
// saving what is not yet in the file before the board goes, a save that
// fails, names the file cannot hold, the recent files and where the file
// dialog opens.
#include "common/Erreur.h"
#include "files/FichierJeu.h"
#include "files/FichiersRecents.h"
#include "files/ModeleParties.h"
#include "tst_fichiers_outils.h"
#include "tst_jeu_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using Genre = DialoguesEnregistres::Genre;
using Reponse = Dialogues::Reponse;

namespace {
const QString enregistrer = u"Enregistrer les modifications ?"_s;

// A 4×4 puzzle solved but for its last cell, which takes a 1.
const QStringList presqueFini{u"1234"_s, u"3412"_s, u"2143"_s, u"432."_s};

QByteArray fichierPresqueFini()
{
    QString grille;
    for (const QChar c : presqueFini.join(QString()))
        grille += (c == u'.' ? u"·"_s : QString(c)) + u'0';
    return octetsFichier({u"1234"_s, grille, u"␀"_s});
}
}

class TestEnregistrement : public QObject
{
    Q_OBJECT
    std::unique_ptr<Partie> p;
    std::unique_ptr<QTemporaryDir> dossier;

    QString chemin(const QString &nom) const { return dossier->filePath(nom); }

    // The puzzle loaded from its file and won with the stopwatch running:
    // a best score not yet in the file.
    void scoreGagne()
    {
        QVERIFY(ecrireFichier(chemin(u"fini.sud"_s), fichierPresqueFini()));
        p->jeu.JeuLoad(chemin(u"fini.sud"_s));
        QVERIFY(p->jeu.TmrEnabled);
        QVERIFY(!p->jeu.modificationsNonEnregistrees());
        p->horloge.avancer(42);
        p->dialogues.saisies.enqueue(u"Moi"_s);
        p->jeu.TxtCase_Change(16, u"1"_s);
        QCOMPARE(p->jeu.VgMode, Mode::Gagne);
        QCOMPARE(p->jeu.VgScores.size(), 2);
        p->dialogues.vider();
    }

    void nommer(const QString &nom)
    {
        p->dialogues.choixParties = [nom](ModeleParties &m) {
            m.LstSave_Change(nom);
            m.Valide();
        };
    }

private Q_SLOTS:
    void init()
    {
        p = std::make_unique<Partie>();
        dossier = std::make_unique<QTemporaryDir>();
        QVERIFY(dossier->isValid());
    }

    // A path chosen in the save dialog that names an existing file asks
    // first; No shows the dialog again.  The current file is written without
    // a question.
    void remplacer_data()
    {
        QTest::addColumn<QString>("choisi");       // in the dialog
        QTest::addColumn<bool>("existe");          // ancien.sud is there
        QTest::addColumn<QList<bool>>("reponses"); // to the replace questions
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("remplace");
        QTest::newRow("nouveau fichier") << u"neuf.sud"_s << true << QList<bool>{} << 0 << false;
        QTest::newRow("existant, oui") << u"ancien.sud"_s << true << QList<bool>{true} << 1 << true;
        QTest::newRow("existant sans extension, oui") << u"ancien"_s << true << QList<bool>{true} << 1 << true;
        QTest::newRow("existant, non puis annulé") << u"ancien.sud"_s << true << QList<bool>{false} << 1 << false;
    }
    void remplacer()
    {
        QFETCH(QString, choisi);
        QFETCH(bool, existe);
        QFETCH(QList<bool>, reponses);
        QFETCH(int, questions);
        QFETCH(bool, remplace);
        const QByteArray ancien = octetsFichier(fichierExemple);
        if (existe)
            QVERIFY(ecrireFichier(chemin(u"ancien.sud"_s), ancien));
        p->grille(u"1234"_s);
        p->charger(grilleExemple);
        p->dialogues.fichiers.enqueue(chemin(choisi));
        for (bool r : reponses)
            p->dialogues.remplacements.enqueue(r);

        const bool ecrit = p->jeu.JeuSave(p->jeu.VmGrille);

        QCOMPARE(p->dialogues.compte(Genre::Remplacer), questions);
        if (questions > 0) {
            const auto vu = *std::find_if(p->dialogues.vus.begin(), p->dialogues.vus.end(),
                                          [](const auto &v) { return v.genre == Genre::Remplacer; });
            QCOMPARE(vu.texte, chemin(u"ancien.sud"_s));
            QCOMPARE(vu.titre, u"Sauvegarde du jeu"_s);
        }
        // No: the dialog again, cancelled this time.
        QCOMPARE(p->dialogues.compte(Genre::Fichier), remplace || questions == 0 ? 1 : 2);
        QCOMPARE(contenu(chemin(u"ancien.sud"_s)) != ancien, remplace);
        QCOMPARE(ecrit, remplace || questions == 0);

        // Now the current file: the next save replaces it without a question.
        if (ecrit) {
            p->dialogues.vider();
            p->cellule(2).Load(u"2"_s, EtatCase::Donnee);
            QVERIFY(p->jeu.JeuSave(p->jeu.VmGrille));
            QVERIFY(p->dialogues.vus.isEmpty());
        }
    }

    // With a best score not yet in the file, the commands that put the board
    // away ask to save it: Yes saves and goes on, No goes on, Cancel stays.
    void questionEnregistrer_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<Reponse>("reponse");
        QTest::addColumn<bool>("ecrit");
        QTest::addColumn<bool>("suite");
        for (const QString &c : {u"Quitter"_s, u"fermer la fenêtre"_s, u"Charger"_s, u"Grille vierge"_s}) {
            QTest::addRow("%s, oui", qPrintable(c)) << c << Reponse::Oui << true << true;
            QTest::addRow("%s, non", qPrintable(c)) << c << Reponse::Non << false << true;
            QTest::addRow("%s, annuler", qPrintable(c)) << c << Reponse::Annuler << false << false;
        }
    }
    void questionEnregistrer()
    {
        QFETCH(QString, commande);
        QFETCH(Reponse, reponse);
        QFETCH(bool, ecrit);
        QFETCH(bool, suite);
        scoreGagne();
        QVERIFY(p->jeu.modificationsNonEnregistrees());
        const QByteArray avant = contenu(chemin(u"fini.sud"_s));
        const QString valeurs = p->valeurs();
        p->dialogues.reponsesAnnulables.enqueue(reponse);

        const QHash<QString, void (Jeu::*)()> commandes{
            {u"Quitter"_s, &Jeu::MnuQuit_Click},
            {u"fermer la fenêtre"_s, &Jeu::Form_QueryUnload},
            {u"Charger"_s, &Jeu::MnuLoad_Click},
            {u"Grille vierge"_s, &Jeu::MnuInit_Click},
        };
        (p->jeu.*commandes.value(commande))();

        const auto &vus = p->dialogues.vus;
        QVERIFY(!vus.isEmpty());
        QCOMPARE(vus.first().genre, Genre::QuestionAnnulable);
        QCOMPARE(vus.first().texte, enregistrer);
        QCOMPARE(vus.first().titre, u"Sudoku"_s);
        QCOMPARE(p->dialogues.compte(Genre::Question), 0);

        const QByteArray apres = contenu(chemin(u"fini.sud"_s));
        QCOMPARE(apres != avant, ecrit);
        if (ecrit) {
            QVERIFY(apres.endsWith(QByteArray("\0Moi-00:00:42\0", 14)));
            QVERIFY(p->dialogues.compte(Genre::Fichier) <= 1);   // Charger's own dialog only
        }

        // Going on: the program ends, or the load dialog or the symbol prompt
        // comes (cancelled here, so the board stays).
        bool continue_ = p->hote.termine;
        if (commande == u"Charger"_s)
            continue_ = p->dialogues.compte(Genre::Fichier) == 1;
        if (commande == u"Grille vierge"_s)
            continue_ = p->dialogues.compte(Genre::Saisie) == 1;
        QCOMPARE(continue_, suite);
        QCOMPARE(p->valeurs(), valeurs);
        QCOMPARE(p->jeu.VgScores.size(), 2);
    }

    // Yes, and the save does not happen (its dialog cancelled, or the file
    // cannot be written): the command stops, nothing is lost.
    void ouiSansEnregistrement_data()
    {
        QTest::addColumn<bool>("dossierAbsent");
        QTest::newRow("dialogue annulé") << false;
        QTest::newRow("écriture impossible") << true;
    }
    void ouiSansEnregistrement()
    {
        QFETCH(bool, dossierAbsent);
        p->dialogues.saisies.enqueue(u"1234"_s);
        p->jeu.MnuInit_Click();
        p->taper(grilleExemple);
        QVERIFY(p->jeu.modificationsNonEnregistrees());
        if (dossierAbsent)
            p->dialogues.fichiers.enqueue(chemin(u"absent/grille.sud"_s));
        p->dialogues.reponsesAnnulables.enqueue(Reponse::Oui);
        p->jeu.MnuQuit_Click();
        QCOMPARE(p->dialogues.compte(Genre::Fichier), 1);
        QCOMPARE(p->dialogues.messages().size(), dossierAbsent ? 1 : 0);
        QVERIFY(!p->hote.termine);
        QVERIFY(p->jeu.modificationsNonEnregistrees());
    }

    // What is "not yet in the file".
    void modifications_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("modifie");
        QTest::newRow("pas de grille") << u"rien"_s << false;
        QTest::newRow("grille vierge vide") << u"vierge"_s << false;
        QTest::newRow("grille vierge avec des données") << u"données"_s << true;
        QTest::newRow("fichier chargé") << u"chargé"_s << false;
        QTest::newRow("valeur jouée, partie non enregistrée") << u"jouée"_s << true;
        QTest::newRow("partie nommée et sauvée") << u"sauvée"_s << false;
        QTest::newRow("partie sauvée puis jouée") << u"sauvée puis jouée"_s << true;
        QTest::newRow("partie enregistrée reprise") << u"reprise"_s << false;
        QTest::newRow("partie supprimée de la liste") << u"supprimée"_s << true;
        QTest::newRow("recommencée") << u"recommencée"_s << false;
        QTest::newRow("score gagné") << u"score"_s << true;
        QTest::newRow("score gagné puis sauvé") << u"score sauvé"_s << false;
    }
    void modifications()
    {
        QFETCH(QString, situation);
        const QString exemple = chemin(u"exemple.sud"_s);
        QVERIFY(ecrireFichier(exemple, octetsFichier(fichierExemple)));
        auto charger = [&](int partie) {
            p->dialogues.choixParties = [partie](ModeleParties &m) {
                m.LstLoad_Click(partie);
                m.Valide();
            };
            p->jeu.JeuLoad(exemple);
        };
        if (situation == u"vierge"_s || situation == u"données"_s) {
            p->dialogues.saisies.enqueue(u"1234"_s);
            p->jeu.MnuInit_Click();
            if (situation == u"données"_s)
                p->taper({u"1..."_s});
        } else if (situation == u"chargé"_s || situation == u"jouée"_s) {
            charger(0);
            if (situation == u"jouée"_s)
                p->jeu.TxtCase_Change(2, u"2"_s);
        } else if (situation.startsWith(u"sauvée"_s)) {
            charger(0);
            p->jeu.TxtCase_Change(2, u"2"_s);
            nommer(u"Ma partie"_s);
            QVERIFY(p->jeu.JeuSave(p->jeu.VmGrille));
            if (situation == u"sauvée puis jouée"_s)
                p->jeu.TxtCase_Change(3, u"3"_s);
        } else if (situation == u"reprise"_s) {
            charger(2);
            QCOMPARE(p->jeu.VmPartie, qint16(2));
        } else if (situation == u"supprimée"_s) {
            charger(1);
            p->jeu.VgParties.removeAt(2);
        } else if (situation == u"recommencée"_s) {
            charger(1);
            p->jeu.JeuReinit(false);
        } else if (situation.startsWith(u"score"_s)) {
            scoreGagne();
            if (situation == u"score sauvé"_s)
                QVERIFY(p->jeu.JeuSave(p->jeu.VmGrille));
        }
        QTEST(p->jeu.modificationsNonEnregistrees(), "modifie");
    }

    // A failed save says why after the file name, in French.
    void sauvegardeEchouee_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("raison");   // %1: the folder
        QTest::newRow("dossier absent") << u"absent/a.sud"_s << u"le dossier « %1/absent » n'existe pas"_s;
        QTest::newRow("un dossier") << u"dossier.sud"_s << u"c'est un dossier"_s;
        QTest::newRow("chemin par un fichier") << u"fichier/a.sud"_s << u"« %1/fichier » n'est pas un dossier"_s;
        QTest::newRow("nom trop long") << QString(300, u'n') + u".sud"_s << u"nom de fichier trop long"_s;
        QTest::newRow("dossier en lecture seule") << u"protege/a.sud"_s << u"permission refusée"_s;
        QTest::newRow("dossier système") << u"/sys/grille.sud"_s << u"permission refusée"_s;
    }
    void sauvegardeEchouee()
    {
        QFETCH(QString, cas);
        QFETCH(QString, raison);
        QVERIFY(QDir(dossier->path()).mkdir(u"dossier.sud"_s));
        QVERIFY(ecrireFichier(chemin(u"fichier"_s), "x"));
        QVERIFY(QDir(dossier->path()).mkdir(u"protege"_s));
        QFile::setPermissions(chemin(u"protege"_s), QFile::ReadOwner | QFile::ExeOwner);
        const QString cible = QDir::isAbsolutePath(cas) ? cas : chemin(cas);
        if (cas.startsWith(u"protege"_s) && ecrireFichier(chemin(u"protege/essai"_s), "x"))
            QSKIP("le dossier en lecture seule accepte l'écriture (administrateur)");
        if (cas.startsWith(u"/sys"_s) && !QFileInfo(u"/sys"_s).isDir())
            QSKIP("pas de /sys ici");

        p->grille(u"1234"_s);
        p->charger(grilleExemple);
        p->jeu.VmFichier = cible;
        QVERIFY(!p->jeu.JeuSave(p->jeu.VmGrille));
        QFile::setPermissions(chemin(u"protege"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        const QStringList messages = p->dialogues.messages();
        QCOMPARE(messages.size(), 1);
        const QString attendu = u"FRMSudoku.JeuSave : 75 - Erreur d'accès chemin/fichier : impossible d'enregistrer « %1 » : "_s
                                    .arg(QDir::toNativeSeparators(cible));
        QVERIFY2(messages[0].startsWith(attendu), qPrintable(messages[0]));
        if (raison.contains(u"%1"_s))
            raison = raison.arg(dossier->path());
        QVERIFY2(messages[0].mid(attendu.size()).compare(raison, Qt::CaseInsensitive) == 0, qPrintable(messages[0]));
    }

    // A name the game file cannot hold is refused where it is typed, saying
    // which characters; Windows-1252's own accents and signs pass.
    void noms_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("refus");   // "" when accepted
        QTest::newRow("accents") << u"Zoé Œuvre 5 €"_s << QString();
        QTest::newRow("un caractère")
            << u"Łukasz"_s
            << u"Ce nom contient un caractère que le fichier de jeu ne peut pas enregistrer : « Ł » (U+0141)."_s;
        QTest::newRow("plusieurs, une fois chacun")
            << u"日本日😀"_s
            << u"Ce nom contient des caractères que le fichier de jeu ne peut pas enregistrer : « 日 » (U+65E5), "
               u"« 本 » (U+672C) et « 😀 » (U+1F600)."_s;
    }
    void noms()
    {
        QFETCH(QString, nom);
        QFETCH(QString, refus);
        QCOMPARE(defautNom(nom), refus);

        // Naming the game to store: the dialog stays open, nothing is added.
        p->jeu.VgMode = Mode::NommerPartie;
        ModeleParties modele(p->jeu);
        modele.Init();
        modele.LstSave_Change(nom);
        modele.Valide();
        QCOMPARE(modele.ferme, refus.isEmpty());
        QCOMPARE(p->jeu.VgParties.size(), refus.isEmpty() ? 2 : 1);
        QCOMPARE(p->dialogues.messages(), refus.isEmpty() ? QStringList() : QStringList{refus});

        // A best score: asked again with the name as typed, until it fits.
        p->dialogues.vider();
        p->jeu.VmDebut = p->horloge.maintenant();
        p->jeu.VmFin = p->horloge.maintenant();
        p->dialogues.saisies.enqueue(nom);
        p->dialogues.saisies.enqueue(u"Lukasz"_s);
        p->jeu.SetScores();
        QCOMPARE(p->dialogues.compte(Genre::Saisie), refus.isEmpty() ? 1 : 2);
        QCOMPARE(p->jeu.VgScores.value(1).Joueur, refus.isEmpty() ? nom : u"Lukasz"_s);
        if (!refus.isEmpty()) {
            QCOMPARE(p->dialogues.vus[1].texte, refus);
            QCOMPARE(p->dialogues.vus[1].titre, u"Meilleur score !"_s);
            QCOMPARE(p->dialogues.vus[2].defaut, nom);
        }
    }

    // A bad line is quoted to 60 characters at most.
    void citationsCoupees_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("cite");
        const QString longue = QString(200, u'x');
        const QString g = fichierExemple[1];
        QTest::newRow("symboles") << octetsFichier({u"12"_s + longue, g, u"␀"_s}) << u"12"_s + longue.left(57) + u'…';
        QTest::newRow("nom de partie") << octetsFichier({u"1234"_s, g, longue + u"-"_s + g.left(30), u"␀"_s})
                                       << longue.left(59) + u'…';
        QTest::newRow("temps") << octetsFichier({u"1234"_s, g, u"␀Moi-"_s + longue + u"␀"_s}) << longue.left(59) + u'…';
        QTest::newRow("court, entier") << octetsFichier({u"1234"_s, g, u"essai-"_s + g.left(30), u"␀"_s}) << u"essai"_s;
    }
    void citationsCoupees()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, cite);
        try {
            lireFichierJeu(octets);
            QFAIL("le fichier a été accepté");
        } catch (const ErreurExecution &e) {
            QVERIFY2(e.description().contains(u"« "_s + cite + u" »"_s), qPrintable(e.description()));
            QVERIFY2(e.description().size() < 200, qPrintable(e.description()));
        }
    }

    // The last five files opened or saved, most recent first, each once,
    // kept in the settings handed in.
    void recents()
    {
        const QString reglages = chemin(u"reglages.ini"_s);
        QSettings ecrits(reglages, QSettings::IniFormat);
        p->jeu.recents.setReglages(&ecrits);
        p->jeu.SetMenus();
        QVERIFY(!p->jeu.menus.MnuRecents);
        QStringList fichiers;
        for (const QString &nom : {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f & g"_s}) {
            fichiers << chemin(nom + u".sud"_s);
            QVERIFY(ecrireFichier(fichiers.last(), octetsFichier({u"1234"_s, fichierExemple[1], u"␀"_s})));
            p->jeu.JeuLoad(fichiers.last());
        }
        // "a" was opened first and went out; "b" again comes first.
        QCOMPARE(p->jeu.recents.liste(),
                 (QStringList{fichiers[5], fichiers[4], fichiers[3], fichiers[2], fichiers[1]}));
        p->dialogues.reponses.enqueue(true);   // abandoning the grid in play
        p->jeu.MnuRecent_Click(4);
        QCOMPARE(p->jeu.VmFichier, fichiers[1]);
        QCOMPARE(p->jeu.recents.liste().first(), fichiers[1]);
        QCOMPARE(p->jeu.recents.liste().size(), 5);
        QVERIFY(p->jeu.menus.MnuRecents);
        QCOMPARE(p->jeu.textesRecents().at(1), u"&2 "_s + QDir::toNativeSeparators(chemin(u"f && g.sud"_s)));

        // A save is a use too.
        p->jeu.VmFichier.clear();
        p->dialogues.fichiers.enqueue(chemin(u"sauve"_s));
        QVERIFY(p->jeu.JeuSave(p->jeu.VmGrille));
        QCOMPARE(p->jeu.recents.liste().first(), chemin(u"sauve.sud"_s));

        // Another run of the program finds them in its settings.
        Partie autre;
        QSettings relus(reglages, QSettings::IniFormat);
        autre.jeu.recents.setReglages(&relus);
        QCOMPARE(autre.jeu.recents.liste(), p->jeu.recents.liste());
        QCOMPARE(autre.jeu.recents.dernierDossier(), dossier->path());
    }

    // A recent file gone since is reported as a load would, without a
    // question, and leaves the list; the board stays.
    void recentDisparu()
    {
        scoreGagne();
        QVERIFY(ecrireFichier(chemin(u"parti.sud"_s), fichierPresqueFini()));
        p->jeu.recents.ajouter(chemin(u"parti.sud"_s));
        QVERIFY(QFile::remove(chemin(u"parti.sud"_s)));
        const QString valeurs = p->valeurs();
        p->jeu.MnuRecent_Click(0);
        QCOMPARE(p->dialogues.compte(Genre::QuestionAnnulable), 0);
        QCOMPARE(p->dialogues.messages().size(), 1);
        QVERIFY(p->dialogues.messages()[0].startsWith(u"FRMSudoku.JeuLoad : 53 - Fichier introuvable"_s));
        QCOMPARE(p->jeu.recents.liste(), QStringList{chemin(u"fini.sud"_s)});
        QCOMPARE(p->valeurs(), valeurs);

        // One that is there asks first, as "&Charger" does.
        p->dialogues.vider();
        p->jeu.MnuRecent_Click(0);
        QCOMPARE(p->dialogues.compte(Genre::QuestionAnnulable), 1);
        QCOMPARE(p->valeurs(), valeurs);
    }

    // The file dialog opens in the folder of the current file, else in the
    // last folder used, else in the current directory.
    void dossierDuDialogue()
    {
        QVERIFY(QDir(dossier->path()).mkdir(u"grilles"_s));
        QVERIFY(QDir(dossier->path()).mkdir(u"autre"_s));
        QVERIFY(ecrireFichier(chemin(u"grilles/g.sud"_s), fichierPresqueFini()));
        auto ouvreDans = [&] {
            p->dialogues.vider();
            p->jeu.JeuLoad(QString());
            return p->dialogues.vus.first().defaut;
        };
        QCOMPARE(ouvreDans(), QDir::currentPath());
        p->jeu.JeuLoad(chemin(u"grilles/g.sud"_s));
        QCOMPARE(ouvreDans(), chemin(u"grilles"_s));

        // A new grid has no file: the last folder used.
        p->dialogues.reponses.enqueue(true);
        p->dialogues.saisies.enqueue(u"1234"_s);
        p->jeu.MnuInit_Click();
        QCOMPARE(ouvreDans(), chemin(u"grilles"_s));
        p->dialogues.fichiers.enqueue(chemin(u"autre/rien.sud"_s));
        p->jeu.JeuLoad(QString());   // not found, but its folder was used
        QCOMPARE(ouvreDans(), chemin(u"autre"_s));
        QVERIFY(QDir(chemin(u"autre"_s)).removeRecursively());
        QCOMPARE(ouvreDans(), QDir::currentPath());
    }
};

QTEST_GUILESS_MAIN(TestEnregistrement)
#include "tst_enregistrement.moc"
