#pragma once
#include "game/CaseAffichage.h"

#include <QString>
#include <vector>

class ClsPos;
class Dialogues;

// The state of the assistant window: whether it is seen, its seven options
// (all cleared at every start of the program, kept while it runs), the cell
// it highlights and what its information frame shows.  The window draws
// exactly this.
struct ModeleAssistant
{
    // The seven options, in the order of the window.
    enum class Option { LightSur, LightPoss, ForeBlue, ForeRed, ListPoss, Rep, Tips };

    bool visible = false;

    bool ChkLightSur = false;   // "Visualiser les cases certaines"
    bool ChkLightPoss = false;  // "Visualiser les cases possibles"
    bool ChkForeBlue = false;   // "Saisies hypothétiques en bleu"
    bool ChkForeRed = false;    // "Saisies erronées en rouge"
    bool ChkListPoss = false;   // "Valeurs autorisées :"
    bool ChkRep = false;        // "Réponse :"
    bool ChkTips = false;       // "Tips"

    qint32 VmCaseInfo = 0;
    QString FrmCase = QStringLiteral("Informations sur la case sélectionnée");
    QString TxtListPoss;
    QString TxtRep;
    QString TxtTips;

    bool &option(Option o);
    bool option(Option o) const { return const_cast<ModeleAssistant *>(this)->option(o); }

    // Fills the information frame for the selected cell and highlights its
    // box on the board by swapping the box's background and text colours.
    // VpInit is true when the board has just been repainted: every box then
    // has its plain colours and the former highlight needs no undoing.
    // A given gets no information and no highlight.
    void Infos(std::vector<CaseAffichage> &TxtCase, const ClsPos &VpPos, bool VpInit, Dialogues &dialogues);
};
