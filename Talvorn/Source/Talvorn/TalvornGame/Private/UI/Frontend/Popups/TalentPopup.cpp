/*
 * Lets the player choose between the current talent and a rerolled one. PostAddedToViewport fills
 * both rows, and Select sends the choice and blocks input until OnTalentSelectComplete has the
 * answer and closes the popup.
 */
#include "UI/Frontend/Popups/TalentPopup.h"

#include "OnlineData/OnlineGameData.h"
#include "OnlineData/UpgradeEntryData.h"
#include "UI/Frontend/Components/SkillEntries.h"

namespace {
constexpr const char* SelectionGate = "Talent Selection";
}  // namespace

void UTalentPopup::NativeConstruct() {
    Super::NativeConstruct();
    PostAddedToViewport();
}

void UTalentPopup::PostAddedToViewport() {
    // Either row may be missing. The reroll control is hidden on both, as the rows only offer a
    // choice here.
    for (const auto& [Row, Data] : {std::pair{CurrentTalent, CurrentTalentData}, std::pair{NewTalent, NewTalentData}}) {
        if (!Row) continue;
        Row->SetData(Data);
        Row->SetRerollVisible(false);
    }
    Super::PostAddedToViewport();
}

void UTalentPopup::Select(bool bTakeNew) {
    ShowLoadingScreen();
    SetInputEnabled(false, SelectionGate);
    GetOnlineGameData()->ConfirmTalentReroll(bTakeNew, {this, &UTalentPopup::OnTalentSelectComplete});
}

void UTalentPopup::OnTalentSelectComplete(bool inSuccess) {
    HideLoadingScreen();
    SetInputEnabled(true, SelectionGate);
    // Unlike success, a failure is not reported: the popup just closes and OnResponse stays
    // silent.
    if (inSuccess) OnResponse.ExecuteIfBound(true);
    CloseMenu();
}

REFLECT(UTalentPopup) {
    FIELDS(CurrentTalent, NewTalent, CurrentTalentData, NewTalentData);
    FUNCTIONS(SetCharID, SetCurrentTalentData, SetNewTalentData, GetCurrentData, GetNewData, SelectCurrentClick,
              SelectNewClick, OnTalentSelectComplete);
}
