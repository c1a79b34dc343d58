/*
 * Composes the information label and runs the game clock. StartChrono records the start in VmDebut
 * and sets TmrEnabled; Tmr_Timer then turns the time elapsed since VmDebut into text for as long
 * as that flag holds. An open assistant prevents the start and ends a running clock.
 */
#include "game/Jeu.h"
#include "common/Erreur.h"
#include "common/Horloge.h"

using namespace Qt::Literals::StringLiterals;

void Jeu::SetInfos()
{
    piege(dialogues, u"FRMSudoku.SetInfos"_s, [&] {
        QString texte;
        if (VmFichier.isEmpty()) {
            if (VgMode != Mode::SansGrille)
                texte = u"(Nouvelle grille)"_s;
        } else {
            // The file name, whichever separator the path uses, without ".sud".
            const qsizetype separateur = std::max(VmFichier.lastIndexOf(u'\\'), VmFichier.lastIndexOf(u'/'));
            const QString nom = VmFichier.mid(separateur + 1);
            // Four characters are cut from the end, so a shorter name is an error: facile.sud, 10
            // characters, leaves facile.
            if (nom.size() < 4)
                throw ErreurExecution::argumentIncorrect();
            texte = nom.left(nom.size() - 4);
        }
        if (VmPartie > 0) {
            if (VmPartie >= VgParties.size())
                throw ErreurExecution::indiceHorsSelection();
            texte += u" - "_s + VgParties[VmPartie].Nom;
        }
        if (!niveauPartie.isEmpty())
            texte += u" - Niveau : "_s + niveauPartie;
        LblInfos.texte = texte;
    });
}

void Jeu::StartChrono()
{
    piege(dialogues, u"FRMSudoku.StartChrono"_s, [&] {
        LblChrono.visible = false;
        // Hidden means stopped: a game that does not qualify must not go on
        // with the time of the game before it.
        TmrEnabled = false;
        if (VgMode != Mode::Jeu)
            return;
        // One filled cell that is not a given means play has already begun, and the clock stays
        // hidden and stopped.
        for (std::size_t i = 1; i < VmGrille.size(); ++i) {
            const ClsPos &cellule = *VmGrille[i];
            if (!cellule.ValeurSaisie().isEmpty() && cellule.Etat != EtatCase::Donnee)
                return;
        }
        if (FRMHelp.visible)
            return;
        VmDebut = horloge.maintenant();
        LblChrono.visible = true;
        TmrEnabled = true;
    });
}

void Jeu::Tmr_Timer()
{
    if (!TmrEnabled)
        return;
    if (FRMHelp.visible) {
        // With the flag cleared, later ticks return at the test above and do not write a time over
        // the message.
        TmrEnabled = false;
        LblChrono.texte = u"Chrono non applicable (aide utilisée)"_s;
        return;
    }
    // hh:mm:ss of the elapsed time; the hours wrap at 24.
    const qint64 secondes = ((VmDebut.secsTo(horloge.maintenant()) % 86400) + 86400) % 86400;
    // 3725 seconds give 01:02:05; a clock put back to 5 seconds before the start gives -5, which
    // becomes 86395 and shows 23:59:55.
    LblChrono.texte = u"%1:%2:%3"_s.arg(secondes / 3600, 2, 10, QChar(u'0'))
                          .arg(secondes / 60 % 60, 2, 10, QChar(u'0'))
                          .arg(secondes % 60, 2, 10, QChar(u'0'));
}
