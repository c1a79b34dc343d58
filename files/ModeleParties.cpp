/*
 * Lets the player pick, name or delete a stored game held in VgParties. Init copies the names into
 * two lists, the click and change handlers move the selection and the entry text, and Valide or
 * DelPartie turn that selection into a game number. VgMode decides which of the two lists counts.
 */
#include "files/ModeleParties.h"
#include "common/Dialogues.h"
#include "common/Erreur.h"
#include "files/FichierJeu.h"

using namespace Qt::Literals::StringLiterals;

void ModeleParties::Init()
{
    piege(m_jeu.dialogues, u"FRMParties.Init"_s, [&] {
        LstLoad.clear();
        LstSave.clear();
        LstLoadIndex = -1;
        LstSaveIndex = -1;
        LstSaveTexte.clear();
        LstLoad.append(grilleVierge());
        // Games start at 1; element 0 of VgParties is not a stored game and is not listed.
        for (qsizetype p = 1; p < m_jeu.VgParties.size(); ++p) {
            LstLoad.append(m_jeu.VgParties.at(p).Nom);
            LstSave.append(m_jeu.VgParties.at(p).Nom);
        }
        LstLoadVisible = m_jeu.VgMode == Mode::ChoisirPartie;
        LstSaveVisible = m_jeu.VgMode == Mode::NommerPartie;
    });
}

void ModeleParties::Valide()
{
    piege(m_jeu.dialogues, u"FRMParties.Valide"_s, [&] {
        if (m_jeu.VgMode == Mode::ChoisirPartie) {
            // VmPartie becomes 0 for the blank grid and -1 when nothing is selected.
            m_jeu.VmPartie = en16(LstLoadIndex);
        } else if (LstSaveIndex < 0) {
            // A name the file could not hold is refused: the dialog stays open.
            if (const QString defaut = defautNom(LstSaveTexte); !defaut.isEmpty()) {
                m_jeu.dialogues.message(defaut, titre());
                return;
            }
            m_jeu.VgParties.append(ClsPartie{});
            // The new game stands last, so its number is the size minus one: after element 0 and
            // two games it is 3.
            m_jeu.VmPartie = en16(m_jeu.VgParties.size() - 1);
            m_jeu.VgParties[m_jeu.VmPartie].Nom = LstSaveTexte;
        } else {
            m_jeu.VmPartie = en16(LstSaveIndex + 1);
        }
        ferme = true;
    });
}

void ModeleParties::DelPartie()
{
    piege(m_jeu.dialogues, u"FRMParties.DelPartie"_s, [&] {
        // 0 means that no stored game is designated, as with typed text or the blank grid; the
        // range test below refuses it, and -1 too.
        int numero = 0;
        QString texte;
        if (m_jeu.VgMode == Mode::ChoisirPartie) {
            numero = LstLoadIndex;
            if (LstLoadIndex >= 0)
                texte = LstLoad.at(LstLoadIndex);
        } else {
            numero = LstSaveIndex >= 0 ? LstSaveIndex + 1 : 0;
            texte = LstSaveTexte;
        }
        if (numero <= 0 || numero >= m_jeu.VgParties.size()) {
            m_jeu.dialogues.message(u"Grille invalide, suppression impossible"_s);
            return;
        }
        if (!m_jeu.dialogues.question(u"Etes-vous sûr de vouloir supprimer la partie "_s + texte + u" ?"_s))
            return;
        m_jeu.VgParties.removeAt(numero);
        // Removing a game moves the later ones down by one number, so both lists are rebuilt and
        // the selection and entry text cleared.
        Init();
    });
}

void ModeleParties::LstLoad_Click(int position)
{
    LstLoadIndex = position >= 0 && position < LstLoad.size() ? position : -1;
}

void ModeleParties::LstLoad_DblClick(int position)
{
    LstLoad_Click(position);
    Valide();
}

void ModeleParties::LstSave_Click(int position)
{
    if (position < 0 || position >= LstSave.size()) {
        LstSaveIndex = -1;
        return;
    }
    LstSaveIndex = position;
    LstSaveTexte = LstSave.at(position);
}

void ModeleParties::LstSave_Change(const QString &texte)
{
    LstSaveTexte = texte;
    LstSaveIndex = -1;
}
