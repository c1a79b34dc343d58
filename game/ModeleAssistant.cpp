/*
 * Maps the option identifiers to the assistant's flags and fills its information frame for a
 * selected cell. Infos shares VmCaseInfo between calls, the index of the highlighted cell or 0 for
 * none, and swaps the former cell's colours back before it swaps the new one's. Each call
 * therefore builds on the one before, unless VpInit says that the colours are already plain.
 */
#include "game/ModeleAssistant.h"

#include "model/ClsPos.h"
#include "common/AvecTirets.h"
#include "common/Erreur.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

bool &ModeleAssistant::option(Option o)
{
    switch (o) {
    case Option::LightSur: return ChkLightSur;
    case Option::LightPoss: return ChkLightPoss;
    case Option::ForeBlue: return ChkForeBlue;
    case Option::ForeRed: return ChkForeRed;
    case Option::ListPoss: return ChkListPoss;
    case Option::Rep: return ChkRep;
    case Option::Tips: break;
    }
    return ChkTips;
}

namespace {
void permuterCouleurs(std::vector<CaseAffichage> &TxtCase, qint32 index)
{
    if (index < 1 || static_cast<std::size_t>(index) >= TxtCase.size())
        throw ErreurExecution::indiceHorsSelection();
    CaseAffichage &boite = TxtCase[static_cast<std::size_t>(index)];
    // A swap undoes itself, so one function both sets and removes the highlight; selecting the
    // same cell again swaps twice and leaves it highlighted.
    std::swap(boite.fond, boite.couleurTexte);
}
}

void ModeleAssistant::Infos(std::vector<CaseAffichage> &TxtCase, const ClsPos &VpPos, bool VpInit,
                            Dialogues &dialogues)
{
    piege(dialogues, u"FRMHelp.Infos"_s, [&] {
        // The highlighted cell may belong to a former, larger board: its box
        // is gone and there is nothing to give back.
        if (!VpInit && VmCaseInfo != 0 && static_cast<std::size_t>(VmCaseInfo) < TxtCase.size())
            permuterCouleurs(TxtCase, VmCaseInfo);
        TxtListPoss.clear();
        TxtRep.clear();
        TxtTips.clear();
        FrmCase = u"Informations sur la case "_s + QString::number(VpPos.Index);
        if (VpPos.Etat == 0 && !VpPos.ValeurSaisie().isEmpty()) {
            // With 0 here, the next call finds no highlight to undo.
            VmCaseInfo = 0;
            return;
        }
        if (ChkListPoss)
            TxtListPoss = AvecTirets(VpPos.PossibleTexte());
        if (ChkRep)
            TxtRep = VpPos.SolutionSure.isNull() ? VpPos.SolutionPossTexte() : VpPos.SolutionSureTexte();
        if (ChkTips)
            TxtTips = VpPos.Explications;
        VmCaseInfo = VpPos.Index;
        permuterCouleurs(TxtCase, VmCaseInfo);
    });
}
