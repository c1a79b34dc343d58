// "&Nouvelle partie...": the dialog's choice, the generated grid in play,
// the questions, the cancelling and the status line.
#include "tst_jeu_fixture.h"
#include "engine/CompteurSolutions.h"
#include "engine/Generateur.h"

#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using Genre = DialoguesEnregistres::Genre;

namespace {
const QString enregistrer = u"Enregistrer les modifications ?"_s;

// The board's givens as positions, -1 empty.
std::vector<int> donnees(const Jeu &jeu)
{
    std::vector<int> c;
    for (std::size_t i = 1; i < jeu.VmGrille.size(); ++i)
        c.push_back(jeu.VmGrille[i]->Etat == EtatCase::Donnee && !jeu.VmGrille[i]->ValeurSaisie().isEmpty()
                        ? jeu.VmGrille[i]->positionValeur()
                        : -1);
    return c;
}
}

class TestJeuNouvelle : public QObject
{
    Q_OBJECT
    std::unique_ptr<Partie> p;

    // The dialog answers OK with this choice.
    void choisir(int taille, int niveau, bool symetrique)
    {
        p->dialogues.choixNouvellePartie = [=](ChoixNouvellePartie &c) {
            c.taille = taille;
            c.niveau = niveau;
            c.symetrique = symetrique;
            return true;
        };
    }

private Q_SLOTS:
    void init()
    {
        p = std::make_unique<Partie>();
        p->jeu.Form_Load(QString());
        p->dialogues.vider();
    }

    // The dialog offers the four sizes and levels, 9×9 first chosen.
    void offres()
    {
        ChoixNouvellePartie vu;
        p->dialogues.choixNouvellePartie = [&](ChoixNouvellePartie &c) {
            vu = c;
            return false;
        };
        p->jeu.MnuNouvellePartie_Click();
        QCOMPARE(vu.tailles, (QStringList{u"4×4"_s, u"9×9"_s, u"16×16"_s, u"25×25"_s}));
        QCOMPARE(vu.niveaux, (QStringList{u"Facile"_s, u"Moyen"_s, u"Difficile"_s, u"Diabolique"_s}));
        QCOMPARE(vu.taille, 1);
        QCOMPARE(vu.niveau, 0);
        QVERIFY(!vu.symetrique);
        // Cancelled: nothing was made.
        QCOMPARE(p->jeu.VgMode, Mode::SansGrille);
        QCOMPARE(p->dialogues.compte(Genre::Travail), 0);
    }

    void generer_data()
    {
        QTest::addColumn<int>("taille");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<bool>("symetrique");
        QTest::addColumn<QString>("symboles");
        QTest::addColumn<QString>("libelle");
        QTest::newRow("4x4 facile") << 0 << 0 << false << u"1234"_s << u"Facile"_s;
        QTest::newRow("9x9 moyen symétrique") << 1 << 1 << true << u"123456789"_s << u"Moyen"_s;
        QTest::newRow("9x9 diabolique") << 1 << 3 << false << u"123456789"_s << u"Diabolique"_s;
        QTest::newRow("16x16 facile") << 2 << 0 << false << u"123456789ABCDEFG"_s << u"Facile"_s;
        QTest::newRow("25x25 facile") << 3 << 0 << true << u"123456789ABCDEFGHIJKLMNOP"_s << u"Facile"_s;
    }
    void generer()
    {
        QFETCH(int, taille);
        QFETCH(int, niveau);
        QFETCH(bool, symetrique);
        QFETCH(QString, symboles);
        QFETCH(QString, libelle);
        p->jeu.graines = std::mt19937_64(7);
        choisir(taille, niveau, symetrique);
        p->jeu.MnuNouvellePartie_Click();

        QCOMPARE(p->jeu.VgMode, Mode::Jeu);
        QCOMPARE(p->jeu.VmValeurs, symboles);
        QCOMPARE(p->jeu.LblInfos.texte, u"(Nouvelle grille) - Niveau : "_s + libelle);
        QVERIFY(p->jeu.menus.MnuSolver);
        QVERIFY(!p->jeu.menus.MnuStart);
        QCOMPARE(p->dialogues.compte(Genre::Travail), 1);
        QCOMPARE(p->dialogues.compte(Genre::Message), 0);
        // The grid in play is the generator's for the graine drawn, of one
        // solution, and only the givens are filled.
        std::mt19937_64 graines(7);
        Generateur generateur{Symboles(symboles), graines()};
        const std::optional<GrilleGeneree> attendue = generateur.generer(Niveau(niveau + 1), symetrique);
        QVERIFY(attendue);
        QVERIFY(donnees(p->jeu) == attendue->donnees);
        QCOMPARE(CompteurSolutions(int(symboles.size())).compter(donnees(p->jeu), 2), 1);
        for (std::size_t i = 1; i < p->jeu.VmGrille.size(); ++i)
            QCOMPARE(p->jeu.VmGrille[i]->ValeurSaisie().isEmpty(), attendue->donnees[i - 1] < 0);
        // The dialog opens next time on this choice.
        QCOMPARE(p->jeu.choixNouvellePartie.taille, taille);
        QCOMPARE(p->jeu.choixNouvellePartie.niveau, niveau);
        QCOMPARE(p->jeu.choixNouvellePartie.symetrique, symetrique);

        // A new empty grid no longer shows a level.  The generated grid is
        // in no file: it is let go.
        p->dialogues.reponsesAnnulables.enqueue(Dialogues::Reponse::Non);
        p->dialogues.saisies.enqueue(u"1234"_s);
        p->jeu.MnuInit_Click();
        p->jeu.SetInfos();
        QCOMPARE(p->jeu.LblInfos.texte, u"(Nouvelle grille)"_s);
    }

    // A grid in progress and in no file is put away as "&Grille vierge" puts
    // it away, asked before the dialog: let go (No), or kept (Cancel).
    void partieEnCours_data()
    {
        QTest::addColumn<bool>("oui");
        QTest::newRow("annuler") << false;
        QTest::newRow("laisser") << true;
    }
    void partieEnCours()
    {
        QFETCH(bool, oui);
        p->grille(u"1234"_s);
        p->taper({u"2..."_s, u"4..."_s, u"...1"_s, u"...2"_s});
        p->jeu.MnuStart_Click();
        p->dialogues.vider();
        const QString avant = p->valeurs();
        choisir(1, 0, false);
        p->dialogues.reponsesAnnulables.enqueue(oui ? Dialogues::Reponse::Non : Dialogues::Reponse::Annuler);
        p->jeu.MnuNouvellePartie_Click();
        QCOMPARE(p->dialogues.vus.at(0).texte, enregistrer);
        QCOMPARE(p->dialogues.compte(Genre::NouvellePartie), oui ? 1 : 0);
        QCOMPARE(p->jeu.VmN, oui ? 9 : 4);
        if (!oui)
            QCOMPARE(p->valeurs(), avant);
    }

    // Cancelled while it works, or finding no grid of the level, the
    // generation leaves the game as it was.
    void sansGrille_data()
    {
        QTest::addColumn<int>("taille");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<int>("annulerApres");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("annulée") << 1 << 3 << 5 << QStringList{};
        QTest::newRow("niveau introuvable en 4×4") << 0 << 2 << -1
                                                  << QStringList{u"Aucune grille de ce niveau n'a été trouvée pour cette taille."_s};
    }
    void sansGrille()
    {
        QFETCH(int, taille);
        QFETCH(int, niveau);
        QFETCH(int, annulerApres);
        QFETCH(QStringList, messages);
        p->grille(u"1234"_s);
        p->taper({u"2..."_s, u"4..."_s, u"...1"_s, u"...2"_s});
        p->dialogues.vider();
        choisir(taille, niveau, false);
        p->dialogues.reponsesAnnulables.enqueue(Dialogues::Reponse::Non);
        p->dialogues.annulerTravailApres = annulerApres;
        p->jeu.MnuNouvellePartie_Click();
        QCOMPARE(p->dialogues.compte(Genre::Travail), 1);
        QCOMPARE(p->dialogues.messages(), messages);
        QCOMPARE(p->jeu.VgMode, Mode::Saisie);
        QCOMPARE(p->jeu.VmN, 4);
        QCOMPARE(p->valeurs(), u"2...4......1...2"_s);
    }
};

QTEST_GUILESS_MAIN(TestJeuNouvelle)
#include "tst_jeu_nouvelle.moc"
