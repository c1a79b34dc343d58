// The real boxes behind the questions about files: their buttons, their
// default and Escape buttons, and the answer each button gives.
#include "ui/DialoguesQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using Reponse = Dialogues::Reponse;

namespace {
// Acts on the message box as soon as it is open, and records what it showed.
struct Vu
{
    QString titre;
    QString texte;
    QStringList boutons;
    QString parDefaut;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
};
// Call this before the dialog method, which blocks until its box closes. The zero timer fires only
// once an event loop runs, here the box's own, so the lambda finds the box already open. The
// action is captured by copy because this function has returned by then; vu is captured by
// reference and must outlive the dialog call.
void quandOuverte(Vu &vu, std::function<void(QMessageBox *)> action)
{
    QTimer::singleShot(0, [&vu, action] {
        auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(boite);
        vu.titre = boite->windowTitle();
        vu.texte = boite->text();
        for (QAbstractButton *b : boite->buttons())
            vu.boutons << b->text();
        // Button order depends on the platform's layout, so the texts are sorted to compare the
        // same everywhere. "&" sorts before letters, which puts "&Non" and "&Oui" ahead of
        // "Annuler".
        vu.boutons.sort();
        vu.parDefaut = boite->defaultButton() ? boite->defaultButton()->text() : QString();
        vu.icone = boite->icon();
        // Comes last because the action closes the box, and everything must be read before that.
        action(boite);
    });
}
}

class TestDialoguesQt : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void questionAnnulable_data()
    {
        QTest::addColumn<int>("geste");   // 0 Enter, 1 Escape, 2 the No button
        QTest::addColumn<Reponse>("reponse");
        QTest::newRow("Entrée") << 0 << Reponse::Oui;
        QTest::newRow("Échap") << 1 << Reponse::Annuler;
        QTest::newRow("Non") << 2 << Reponse::Non;
    }
    void questionAnnulable()
    {
        QFETCH(int, geste);
        QFETCH(Reponse, reponse);
        DialoguesQt dialogues;
        Vu vu;
        quandOuverte(vu, [geste](QMessageBox *boite) {
            if (geste == 0)
                QTest::keyClick(boite, Qt::Key_Return);
            else if (geste == 1)
                QTest::keyClick(boite, Qt::Key_Escape);
            else
                boite->button(QMessageBox::No)->click();
        });
        // Returns only after the queued action has closed the box, so vu is filled in for the
        // checks below.
        QCOMPARE(dialogues.questionAnnulable(u"Enregistrer les modifications ?"_s), reponse);
        QCOMPARE(vu.titre, u"Sudoku"_s);
        QCOMPARE(vu.texte, u"Enregistrer les modifications ?"_s);
        QCOMPARE(vu.boutons, (QStringList{u"&Non"_s, u"&Oui"_s, u"Annuler"_s}));
        QCOMPARE(vu.parDefaut, u"&Oui"_s);
        QCOMPARE(vu.icone, QMessageBox::NoIcon);
    }

    // The replace question names the file; Enter keeps it (No).
    void remplacer_data()
    {
        QTest::addColumn<bool>("oui");
        QTest::newRow("Entrée") << false;
        QTest::newRow("Oui") << true;
    }
    void remplacer()
    {
        QFETCH(bool, oui);
        DialoguesQt dialogues;
        Vu vu;
        quandOuverte(vu, [oui](QMessageBox *boite) {
            if (oui)
                boite->button(QMessageBox::Yes)->click();
            else
                QTest::keyClick(boite, Qt::Key_Return);
        });
        QCOMPARE(dialogues.remplacer(u"/grilles/été.sud"_s, u"Sauvegarde du jeu"_s), oui);
        QCOMPARE(vu.titre, u"Sauvegarde du jeu"_s);
        // The text must give the file name without its folder: "été.sud" present, "/grilles"
        // absent.
        QVERIFY2(vu.texte.contains(u"été.sud"_s) && !vu.texte.contains(u"/grilles"_s), qPrintable(vu.texte));
        QCOMPARE(vu.boutons, (QStringList{u"&Non"_s, u"&Oui"_s}));
        QCOMPARE(vu.parDefaut, u"&Non"_s);
        QCOMPARE(vu.icone, QMessageBox::Warning);
    }
};

// Real message boxes need a QApplication, which this macro creates.
QTEST_MAIN(TestDialoguesQt)
#include "tst_dialogues_qt.moc"
