// The game list dialog's model: what each action of the player hands back
// through VmPartie, and deletions.
#include "model/EtatJeu.h"
#include "common/DialoguesEnregistres.h"
#include "files/ModeleParties.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Genre = DialoguesEnregistres::Genre;

namespace {

// Checks the list's model without any window, by calling its handlers as the dialog would and
// reading VmPartie, the stored games and the recorded messages. The fixture stores the named games
// after the placeholder at index 0, sets the mode and calls Init, which fills both lists and shows
// the one for that mode. Picking or typing changes the model's selection; confirming turns it into
// a game number, adding a game if no row is selected when naming. Most tests are tables run in
// both modes, because the same row number means different games in the two lists.
struct Liste
{
    DialoguesEnregistres dialogues;
    EtatJeu jeu{dialogues};
    ModeleParties modele{jeu};

    explicit Liste(qint32 mode, const QStringList &noms = {u"essai"_s, u"soir"_s, u"nuit"_s})
    {
        // Each game gets a grid text made from its own name, so a test can tell whether name and
        // grid stay together when the games are renumbered.
        for (const QString &nom : noms)
            jeu.VgParties.append({nom, nom + u" grille"_s});
        jeu.VgMode = mode;
        modele.Init();
    }
    QStringList noms() const
    {
        QStringList t;
        // Starts at 1 to leave out the placeholder.
        for (qsizetype i = 1; i < jeu.VgParties.size(); ++i)
            t << jeu.VgParties[i].Nom;
        return t;
    }
};

} // namespace

class TestFichiersParties : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void remplissage_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("chargement") << int(Mode::ChoisirPartie);
        QTest::newRow("sauvegarde") << int(Mode::NommerPartie);
    }
    void remplissage()
    {
        QFETCH(int, mode);
        Liste l(mode);
        const QStringList noms{u"essai"_s, u"soir"_s, u"nuit"_s};
        // Both lists are filled in either mode; the mode affects which one is visible.
        QCOMPARE(l.modele.LstLoad, QStringList{u"(Grille vierge)"_s} + noms);
        QCOMPARE(l.modele.LstSave, noms);
        QCOMPARE(l.modele.LstLoadVisible, mode == Mode::ChoisirPartie);
        QCOMPARE(l.modele.LstSaveVisible, mode == Mode::NommerPartie);
        QCOMPARE(l.modele.LstLoadIndex, -1);
        QCOMPARE(l.modele.LstSaveIndex, -1);
        QCOMPARE(l.modele.LstSaveTexte, QString());
        QCOMPARE(ModeleParties::titre(), u"Nom de la grille ?"_s);

        // Filled again from scratch when shown again.
        l.modele.LstLoad_Click(2);
        l.modele.LstSave_Click(1);
        l.jeu.VgParties.removeLast();
        l.modele.Init();
        QCOMPARE(l.modele.LstSave, noms.first(2));
        QCOMPARE(l.modele.LstLoadIndex, -1);
        QCOMPARE(l.modele.LstSaveIndex, -1);
        QCOMPARE(l.modele.LstSaveTexte, QString());
    }

    // The result table: (mode, line picked in the visible list, text typed
    // afterwards) -> VmPartie and the stored games' names.
    void valide_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("ligne");       // -1: none
        // A null string means that the field is not touched, which is different from an empty
        // text.
        QTest::addColumn<QString>("tape");    // null: nothing typed
        QTest::addColumn<int>("partie");
        QTest::addColumn<QStringList>("noms");
        const QStringList noms{u"essai"_s, u"soir"_s, u"nuit"_s};
        const int charger = Mode::ChoisirPartie, sauver = Mode::NommerPartie;
        QTest::newRow("7 partie 2") << charger << 2 << QString() << 2 << noms;
        QTest::newRow("7 grille vierge") << charger << 0 << QString() << 0 << noms;
        // OK with no row returns -1 and not 0, which would stand for the blank grid.
        QTest::newRow("7 rien") << charger << -1 << QString() << -1 << noms;
        QTest::newRow("6 premier nom") << sauver << 0 << QString() << 1 << noms;
        QTest::newRow("6 dernier nom") << sauver << 2 << QString() << 3 << noms;
        QTest::newRow("6 nom tapé") << sauver << -1 << u"demain"_s << 4 << noms + QStringList{u"demain"_s};
        // An empty field is accepted: a fourth game is added with an empty name.
        QTest::newRow("6 champ vide") << sauver << -1 << QString() << 4 << noms + QStringList{QString()};
        QTest::newRow("6 choisi puis modifié") << sauver << 1 << u"soir 2"_s << 4 << noms + QStringList{u"soir 2"_s};
        // The typed text is not looked up among the stored names, so "soir" is added a second time
        // as game 4 and game 2 is not reused.
        QTest::newRow("6 nom existant tapé") << sauver << -1 << u"soir"_s << 4 << noms + QStringList{u"soir"_s};
    }
    void valide()
    {
        QFETCH(int, mode);
        QFETCH(int, ligne);
        QFETCH(QString, tape);
        QFETCH(int, partie);
        QFETCH(QStringList, noms);
        Liste l(mode);
        if (mode == Mode::ChoisirPartie)
            l.modele.LstLoad_Click(ligne);
        else if (ligne >= 0)
            l.modele.LstSave_Click(ligne);
        // Typing comes after the pick, as it would for a player who changes a chosen name; the
        // edit cancels the pick.
        if (!tape.isNull())
            l.modele.LstSave_Change(tape);
        QVERIFY(!l.modele.ferme);
        l.modele.BtOK_Click();
        QVERIFY(l.modele.ferme);
        QCOMPARE(l.jeu.VmPartie, qint16(partie));
        QCOMPARE(l.noms(), noms);
        // A new game is added with an empty grid. In the other rows the last game is still "nuit"
        // with its own grid.
        QCOMPARE(l.jeu.VgParties.last().Grille, partie == 4 ? QString() : u"nuit grille"_s);
        QVERIFY(l.dialogues.vus.isEmpty());
    }

    void choisirRemplitLeChamp()
    {
        Liste l(Mode::NommerPartie);
        l.modele.LstSave_Click(1);
        QCOMPARE(l.modele.LstSaveTexte, u"soir"_s);
        QCOMPARE(l.modele.LstSaveIndex, 1);
        // Once edited, the text no longer stands for the stored game, so the selection is dropped.
        l.modele.LstSave_Change(u"soi"_s);
        QCOMPARE(l.modele.LstSaveIndex, -1);
    }

    void doubleClicChoisit()
    {
        Liste l(Mode::ChoisirPartie);
        l.modele.LstLoad_DblClick(3);
        QVERIFY(l.modele.ferme);
        QCOMPARE(l.jeu.VmPartie, qint16(3));
    }

    // What designates no game cannot be deleted.
    void suppressionImpossible_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QString>("tape");
        QTest::newRow("7 grille vierge") << int(Mode::ChoisirPartie) << 0 << QString();
        QTest::newRow("7 rien") << int(Mode::ChoisirPartie) << -1 << QString();
        // The text matches a stored game, yet it cannot be deleted: deletion goes by the selected
        // row, not by the name in the field.
        QTest::newRow("6 nom tapé") << int(Mode::NommerPartie) << -1 << u"soir"_s;
        QTest::newRow("6 rien") << int(Mode::NommerPartie) << -1 << QString();
    }
    void suppressionImpossible()
    {
        QFETCH(int, mode);
        QFETCH(int, ligne);
        QFETCH(QString, tape);
        Liste l(mode);
        l.modele.LstLoad_Click(ligne);
        if (!tape.isNull())
            l.modele.LstSave_Change(tape);
        l.modele.BtDel_Click();
        QCOMPARE(l.dialogues.messages(), QStringList{u"Grille invalide, suppression impossible"_s});
        QCOMPARE(l.dialogues.vus[0].titre, u"Sudoku"_s);
        // The refusal comes before the confirmation question, so nothing is asked.
        QCOMPARE(l.dialogues.compte(Genre::Question), 0);
        QCOMPARE(l.noms().size(), 3);
        QVERIFY(!l.modele.ferme);
    }

    // Deleting game 2 of three, from either list: the former game 3 becomes
    // game 2 and both lists are filled again, nothing selected.
    void suppression_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("ligne");
        // Row 2 here and row 1 below both designate game 2, "soir", because of the blank grid row.
        QTest::newRow("chargement") << int(Mode::ChoisirPartie) << 2;
        QTest::newRow("sauvegarde") << int(Mode::NommerPartie) << 1;
    }
    void suppression()
    {
        QFETCH(int, mode);
        QFETCH(int, ligne);
        Liste l(mode);
        // Both lists receive the same row, but the visible one must decide. When loading, row 2 of
        // the hidden list would be "nuit"; when naming, row 1 of the hidden list would be "essai".
        l.modele.LstLoad_Click(ligne);
        l.modele.LstSave_Click(ligne);

        l.modele.BtDel_Click();   // answered No
        QCOMPARE(l.dialogues.vus.size(), 1);
        QCOMPARE(l.dialogues.vus[0].genre, Genre::Question);
        QCOMPARE(l.dialogues.vus[0].texte, u"Etes-vous sûr de vouloir supprimer la partie soir ?"_s);
        QCOMPARE(l.noms().size(), 3);

        // The selection survived the No, so the same button asks again without a new pick.
        l.dialogues.reponses.enqueue(true);
        l.modele.BtDel_Click();
        QCOMPARE(l.noms(), (QStringList{u"essai"_s, u"nuit"_s}));
        // The grid moved down with its name, from number 3 to number 2.
        QCOMPARE(l.jeu.VgParties[2].Grille, u"nuit grille"_s);
        QCOMPARE(l.modele.LstLoad, (QStringList{u"(Grille vierge)"_s, u"essai"_s, u"nuit"_s}));
        QCOMPARE(l.modele.LstSave, (QStringList{u"essai"_s, u"nuit"_s}));
        QCOMPARE(l.modele.LstLoadIndex, -1);
        QCOMPARE(l.modele.LstSaveIndex, -1);
        QCOMPARE(l.modele.LstSaveVisible, mode == Mode::NommerPartie);
        QVERIFY(!l.modele.ferme);
        // Deleting neither closes the list nor chooses a game.
        QCOMPARE(l.jeu.VmPartie, qint16(0));
    }

    void suppressionDeLaSeule()
    {
        Liste l(Mode::ChoisirPartie, {u"seule"_s});
        l.modele.LstLoad_Click(1);
        l.dialogues.reponses.enqueue(true);
        l.modele.DelPartie();
        // The placeholder stays when the last game goes, so the numbering still starts at 1.
        QCOMPARE(l.jeu.VgParties.size(), 1);
        QCOMPARE(l.modele.LstLoad, QStringList{u"(Grille vierge)"_s});
        QVERIFY(l.modele.LstSave.isEmpty());
    }

    // Game numbers are 16-bit: one game too many is reported by the trap.
    void depassement()
    {
        Liste l(Mode::NommerPartie, {});
        // Indices run from 0 to 32767, the largest 16-bit number; the game added next would be
        // 32768.
        l.jeu.VgParties.resize(32768);
        l.modele.Init();
        l.modele.LstSave_Change(u"de trop"_s);
        l.modele.Valide();
        QCOMPARE(l.dialogues.messages(), QStringList{u"FRMParties.Valide : 6 - Dépassement de capacité"_s});
        // After the error the list stays open, so the player can still delete a game or leave.
        QVERIFY(!l.modele.ferme);
    }
};

// The model needs no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(TestFichiersParties)
#include "tst_fichiers_parties.moc"
