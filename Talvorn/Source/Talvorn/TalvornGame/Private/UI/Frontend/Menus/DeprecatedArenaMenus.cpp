#include "UI/Frontend/Menus/DeprecatedArenaMenus.h"

#include "OnlineData/OnlineGameData.h"
#include "UI/Button.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/CharacterCard.h"
#include "UI/Frontend/Components/CharacterCardData.h"
#include "UI/Panels.h"
#include "World/World.h"

REFLECT(UDEPRECATED_MPActivityLogMenu) {
    FIELDS(ActivityEntryBluePrint, mActivityEntryBox);
    FUNCTIONS(SetReferences);
}

REFLECT(UMPPreFightMenuCachedState) {
    FIELDS(OpponentAccountID);
}

REFLECT(UDEPRECATED_MPPreFightMenu) {
    FIELDS(mPlayerCards, mOpponentCards, PlayerClientChars, OpponentData);
    FUNCTIONS(SetReferences, OnFightBtnClicked, OnWinBtnClicked);
}

// ---- The activity log

void UDEPRECATED_MPActivityLogMenu::SetReferences(UPanelWidget* activityEntryBox) {
    mActivityEntryBox = activityEntryBox;
}

void UDEPRECATED_MPActivityLogMenu::LoadMenuData() {
    GetOnlineGameData()->GetMPActivityLogData({this, [this](bool bSuccess, const std::vector<FActivityLogEntry>& Log) {
                                                   if (bSuccess) Battles = Log;
                                                   OnMenuDataReady(bSuccess);
                                               }});
}

void UDEPRECATED_MPActivityLogMenu::PostAddedToViewport() {
    Super::PostAddedToViewport();
    if (!mActivityEntryBox || !ActivityEntryBluePrint) return;
    for (const FActivityLogEntry& Battle : Battles) {
        auto* Row = CreateWidget<UDEPRECATED_MPActivityEntry>(this, ActivityEntryBluePrint);
        if (!Row) continue;
        mActivityEntryBox->AddChild(Row);
        Row->SetData(Battle);
        Row->FillOutEntry();
    }
}

// ---- The pre-fight menu

FString UDEPRECATED_MPPreFightMenu::GetOpponentAccountID() const {
    const auto* State = Cast<UMPPreFightMenuCachedState>(mMenuCachedState.Get());
    return State ? State->OpponentAccountID : FString();
}

void UDEPRECATED_MPPreFightMenu::LoadMenuData() {
    GetOnlineGameData()->GetMPPreFightMenuData({this,
                                                [this](bool bSuccess, const FMPPreFightMenuData& Data) {
                                                    if (bSuccess) {
                                                        PlayerClientChars = Data.PlayerClientChars;
                                                        OpponentData = Data.OpponentData;
                                                    }
                                                    OnMenuDataReady(bSuccess);
                                                }},
                                               GetOpponentAccountID());
}

void UDEPRECATED_MPPreFightMenu::SetReferences(const std::vector<UCharacterCard*>& playerCharacterCards,
                                               const std::vector<UCharacterCard*>& opponentCharacterCards,
                                               UButton* fightBtn, UButton* winBtn) {
    mPlayerCards.assign(playerCharacterCards.begin(), playerCharacterCards.end());
    mOpponentCards.assign(opponentCharacterCards.begin(), opponentCharacterCards.end());
    if (fightBtn) fightBtn->OnClicked.Add(this, &ThisClass::OnFightBtnClicked);
    if (winBtn) winBtn->OnClicked.Add(this, &ThisClass::OnWinBtnClicked);
}

void UDEPRECATED_MPPreFightMenu::PostAddedToViewport() {
    Super::PostAddedToViewport();
    // Each card widget shows the card of its place, as far as both go.
    const auto Show = [](std::span<const TObjectPtr<UCharacterCard>> Widgets,
                         std::span<const TObjectPtr<UCharacterCardData>> Cards) {
        for (size_t Index = 0; Index < std::min(Widgets.size(), Cards.size()); ++Index) {
            if (!Widgets[Index] || !Cards[Index]) continue;
            Widgets[Index]->SetData(Cards[Index]);
        }
    };
    Show(mPlayerCards, PlayerClientChars);
    if (OpponentData) Show(mOpponentCards, OpponentData->CharacterCards);
}

void UDEPRECATED_MPPreFightMenu::OnFightBtnClicked() {
    GetOnlineGameData()->StartArenaBattle(GetOpponentAccountID(), {this, [this](bool bSuccess, const FString& Map) {
                                                                       if (!bSuccess) return;
                                                                       GetMenuManager()->TravelToLevel(
                                                                           GetWorld()->GetFirstPlayerController(), Map);
                                                                   }});
}

void UDEPRECATED_MPPreFightMenu::OnWinBtnClicked() {
    GetOnlineGameData()->SimulateMPBattle(GetOpponentAccountID());
}
