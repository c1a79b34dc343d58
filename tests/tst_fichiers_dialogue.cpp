// The game list dialog's wiring: its controls where they belong, and the
// player's clicks and keys reaching the model.
#include "model/EtatJeu.h"
#include "common/DialoguesEnregistres.h"
#include "ui/FRMParties.h"
#include "files/ModeleParties.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using Genre = DialoguesEnregistres::Genre;

namespace {

// Drives the real list dialog with simulated mouse and keyboard input and checks what reaches the
// model and the game state. The fixture stores three games, sets the mode, fills the model and
// then shows the dialog, in that order, because the mode decides which list is visible. A click or
// key goes through the dialog to the model, and confirming puts a game number in VmPartie. Entry 0
// of VgParties is a placeholder, so games count from 1: row n is game n in the loading list but
// game n + 1 in the naming list.
struct Fenetre
{
    DialoguesEnregistres dialogues;
    EtatJeu jeu{dialogues};
    ModeleParties modele{jeu};
    std::unique_ptr<FRMParties> dialogue;

    explicit Fenetre(qint32 mode)
    {
        for (const QString &nom : {u"essai"_s, u"soir"_s, u"nuit"_s})
            jeu.VgParties.append({nom, QString()});
        jeu.VgMode = mode;
        modele.Init();
        dialogue = std::make_unique<FRMParties>(modele);
        dialogue->show();
    }
    QStringList lignes(QListWidget *liste) const
    {
        QStringList t;
        for (int i = 0; i < liste->count(); ++i)
            t << liste->item(i)->text();
        return t;
    }
    void doubleClic(QListWidget *liste, int ligne)
    {
        // visualItemRect gives viewport coordinates, so the events below go to the viewport and
        // not to the list widget itself.
        const QPoint centre = liste->visualItemRect(liste->item(ligne)).center();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, centre);
    }
    void clic(QListWidget *liste, int ligne)
    {
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(ligne)).center());
    }
};

} // namespace

class TestFichiersDialogue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void disposition()
    {
        Fenetre f(Mode::ChoisirPartie);
        FRMParties &d = *f.dialogue;
        QCOMPARE(d.windowTitle(), u"Nom de la grille ?"_s);
        QCOMPARE(d.size(), QSize(172, 157));
        QVERIFY(d.isModal());
        QVERIFY(!(d.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(d.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(d.LstLoad->geometry(), QRect(8, 8, 153, 108));
        QCOMPARE(d.BtOK->geometry(), QRect(8, 128, 81, 25));
        QCOMPARE(d.BtDel->geometry(), QRect(88, 128, 73, 25));
        // The field and the list under it are measured as one rectangle, so the height of the
        // field may vary with the style without failing the test.
        QCOMPARE(d.LstSaveTexte->geometry().united(d.LstSave->geometry()), QRect(8, 8, 153, 116));
        QCOMPARE(d.BtOK->text(), u"OK"_s);
        QCOMPARE(d.BtDel->text(), u"Supprimer"_s);
        QVERIFY(d.BtOK->isDefault());
        QVERIFY(d.LstLoad->isVisible());
        QVERIFY(!d.LstSave->isVisible());
        QVERIFY(!d.LstSaveTexte->isVisible());
        QCOMPARE(f.lignes(d.LstLoad), (QStringList{u"(Grille vierge)"_s, u"essai"_s, u"soir"_s, u"nuit"_s}));
        QVERIFY(d.LstLoad->selectedItems().isEmpty());
        QCOMPARE(f.modele.LstLoadIndex, -1);

        Fenetre g(Mode::NommerPartie);
        QVERIFY(!g.dialogue->LstLoad->isVisible());
        QVERIFY(g.dialogue->LstSave->isVisible());
        // Focus can be granted only to an active window, so the check is waived where the platform
        // did not activate this one.
        QVERIFY(g.dialogue->LstSaveTexte->hasFocus() || !g.dialogue->isActiveWindow());
        QCOMPARE(g.lignes(g.dialogue->LstSave), (QStringList{u"essai"_s, u"soir"_s, u"nuit"_s}));
    }

    void doubleClicChoisit()
    {
        Fenetre f(Mode::ChoisirPartie);
        // Row 2 is game 2 because the blank grid takes row 0; the double click confirms without
        // OK.
        f.doubleClic(f.dialogue->LstLoad, 2);
        QCOMPARE(f.jeu.VmPartie, qint16(2));
        QCOMPARE(f.dialogue->result(), int(QDialog::Accepted));
        QVERIFY(!f.dialogue->isVisible());
    }

    void clicPuisOK()
    {
        Fenetre f(Mode::ChoisirPartie);
        f.clic(f.dialogue->LstLoad, 3);
        QCOMPARE(f.modele.LstLoadIndex, 3);
        QTest::mouseClick(f.dialogue->BtOK, Qt::LeftButton);
        QCOMPARE(f.jeu.VmPartie, qint16(3));
        QVERIFY(!f.dialogue->isVisible());
    }

    void nomTapeEtEntree()
    {
        Fenetre f(Mode::NommerPartie);
        f.clic(f.dialogue->LstSave, 1);
        QCOMPARE(f.dialogue->LstSaveTexte->text(), u"soir"_s);
        // The typed character follows the picked name, giving "soir2". Editing the text drops the
        // selection, so Return adds a fourth game instead of reusing game 2.
        QTest::keyClicks(f.dialogue->LstSaveTexte, "2");
        QCOMPARE(f.modele.LstSaveIndex, -1);
        QVERIFY(f.dialogue->LstSave->selectedItems().isEmpty());
        QTest::keyClick(f.dialogue->LstSaveTexte, Qt::Key_Return);
        QCOMPARE(f.jeu.VmPartie, qint16(4));
        QCOMPARE(f.jeu.VgParties[4].Nom, u"soir2"_s);
        QVERIFY(!f.dialogue->isVisible());
    }

    void flechesDansLeChamp()
    {
        Fenetre f(Mode::NommerPartie);
        // With nothing selected, the first Down reaches row 0 and the second row 1, "soir". The
        // two Ups go back to row 0 and stop there, and OK then returns game 1.
        QTest::keyClick(f.dialogue->LstSaveTexte, Qt::Key_Down);
        QTest::keyClick(f.dialogue->LstSaveTexte, Qt::Key_Down);
        QCOMPARE(f.dialogue->LstSaveTexte->text(), u"soir"_s);
        QCOMPARE(f.dialogue->LstSave->selectedItems().value(0), f.dialogue->LstSave->item(1));
        QTest::keyClick(f.dialogue->LstSaveTexte, Qt::Key_Up);
        QTest::keyClick(f.dialogue->LstSaveTexte, Qt::Key_Up);
        QCOMPARE(f.modele.LstSaveIndex, 0);
        QTest::mouseClick(f.dialogue->BtOK, Qt::LeftButton);
        QCOMPARE(f.jeu.VmPartie, qint16(1));
    }

    void clavierDansLaListe()
    {
        Fenetre f(Mode::ChoisirPartie);
        f.dialogue->LstLoad->setFocus();
        QTest::keyClick(f.dialogue->LstLoad, Qt::Key_Down);
        QTest::keyClick(f.dialogue->LstLoad, Qt::Key_Down);
        QTest::keyClick(f.dialogue->LstLoad, Qt::Key_Return);
        QVERIFY(!f.dialogue->isVisible());
        // The row reached depends on where the list's current item starts, so the result is
        // compared with the model's index. At least 1 rules out the blank grid (0) and no
        // selection (-1).
        QCOMPARE(f.jeu.VmPartie, qint16(f.modele.LstLoadIndex));
        QVERIFY(f.jeu.VmPartie >= 1);
    }

    void echapSansChoix()
    {
        Fenetre f(Mode::ChoisirPartie);
        f.clic(f.dialogue->LstLoad, 1);
        QTest::keyClick(f.dialogue->LstLoad, Qt::Key_Escape);
        QVERIFY(!f.dialogue->isVisible());
        QCOMPARE(f.dialogue->result(), int(QDialog::Rejected));
        // The selected row is handed over on confirmation, so Escape leaves VmPartie at its
        // initial 0.
        QCOMPARE(f.jeu.VmPartie, qint16(0));
    }

    void supprimer()
    {
        Fenetre f(Mode::ChoisirPartie);
        f.clic(f.dialogue->LstLoad, 1);
        // Queues a Yes for the confirmation question; with an empty queue the question is answered
        // No.
        f.dialogues.reponses.enqueue(true);
        QTest::mouseClick(f.dialogue->BtDel, Qt::LeftButton);
        QCOMPARE(f.dialogues.vus.size(), 1);
        QCOMPARE(f.dialogues.vus[0].texte, u"Etes-vous sûr de vouloir supprimer la partie essai ?"_s);
        QCOMPARE(f.lignes(f.dialogue->LstLoad), (QStringList{u"(Grille vierge)"_s, u"soir"_s, u"nuit"_s}));
        QVERIFY(f.dialogue->LstLoad->selectedItems().isEmpty());
        QVERIFY(f.dialogue->isVisible());

        // The deletion left nothing selected, so this click gets a refusal message and no second
        // question.
        QTest::mouseClick(f.dialogue->BtDel, Qt::LeftButton);
        QCOMPARE(f.dialogues.messages(), QStringList{u"Grille invalide, suppression impossible"_s});
    }
};

// Real widgets are shown, so a full GUI application object is needed here.
QTEST_MAIN(TestFichiersDialogue)
#include "tst_fichiers_dialogue.moc"
