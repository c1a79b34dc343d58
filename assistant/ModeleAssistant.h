#pragma once
#include <QString>

// The state of the assistant window: whether it is seen, its seven options
// (all cleared at every start of the program, kept while it runs), the cell
// it highlights and what its information frame shows.
struct ModeleAssistant
{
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
};
