/*
 * Shows the daily resource events and takes a tapped mission on to the pre-fight menu, or offers a
 * refill when the day's plays are used up. MissionButtonClicked reads the weekday and decides
 * between the two. Both paths ask the mission manager to refresh its progression data: the refill
 * offer needs the answer for its price and holds input until it comes, while the pre-fight path
 * uses it for analytics and moves on without waiting.
 */
#include "UI/Frontend/Menus/ResourceMissionsMenu.h"

#include "Analytics/AnalyticsManager.h"
#include "App/TalvornGameInstance.h"
#include "Core/Containers.h"
#include "OnlineData/OnlineGameData.h"
#include "OnlineData/PreFightMenuData.h"
#include "Profile/PlayerProfile.h"
#include "Progression/ResourceMissionManager.h"
#include "Store/Price.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Menus/PersistentMenu.h"
#include "UI/Frontend/Popups/RefillPopups.h"

REFLECT(UResourceMissionsMenu) {
    FIELDS(mDataObj);
    FUNCTIONS(GetWeekday, MissionButtonClicked);
}

namespace {

constexpr const char* RefreshGate = "Getting Resource Mission Progression Data";
constexpr size_t MissionsPerDay = 8;

/// The missions open from the first on, at least one.
int32 CountLeadingUnlocked(const UResourceEventButtonData& Event) {
    int32 Count = 0;
    // Stops at the first mission that is null or not unlocked, so unlocked, unlocked, locked,
    // unlocked gives 2. No more than MissionsPerDay are looked at, and a day with none open still
    // gives 1.
    for (size_t Index = 0; Index < std::min(Event.MissionData.size(), MissionsPerDay); ++Index) {
        const UResourceMissionButtonData* Mission = Event.MissionData[Index];
        if (!Mission || Mission->State != EResourceMissionState::Unlocked) break;
        ++Count;
    }
    return std::max(Count, 1);
}

}  // namespace

void UResourceMissionsMenu::NativeConstruct() {
    Super::NativeConstruct();
    PostAddedToViewport();
}

uint8 UResourceMissionsMenu::GetWeekday() const {
    return GetOnlineGameData()->GetResourceMissionWeekday();
}

void UResourceMissionsMenu::LoadMenuData() {
    GetOnlineGameData()->GetResourceMissionsMenuData({this, [this](bool bSuccess, UResourceMissionsMenuDataObj* Data) {
                                                          if (bSuccess) mDataObj = Data;
                                                          OnMenuDataReady(bSuccess);
                                                      }});
}

void UResourceMissionsMenu::OnRefreshOnlineDataComplete() {
    SetDayOfWeek(GetWeekday());
    if (mDataObj) SetEventData(mDataObj->DailyEventList);
    Super::OnRefreshOnlineDataComplete();
}

void UResourceMissionsMenu::MissionButtonClicked(int32 missionIndex) {
    // The weekday is read once per click and handed on, so the later callbacks work with the day
    // that was tapped even if it has changed by then.
    const uint8 Day = GetWeekday();
    const UResourceEventButtonData* Event = mDataObj ? ValueAt(mDataObj->DailyEventList, Day).Get() : nullptr;
    // After midnight the day's event may have no missions until the menu is built again.
    const UResourceMissionButtonData* Mission = Event ? ValueAt(Event->MissionData, missionIndex).Get() : nullptr;
    if (!Event) return;
    // The plays are checked before the mission, so a refill is offered even when no mission is
    // found at the tapped index.
    if (Event->NumPlaysAvailable < 1) return OfferMorePlays(Day);
    if (Mission) OpenPreFight(Day, missionIndex, *Event);
}

void UResourceMissionsMenu::OfferMorePlays(uint8 Day) {
    SetInputEnabled(false, RefreshGate);
    const auto OnRefreshed = [this, Day](bool bSuccess, const FResourceMissionsProgressionData* Progression,
                                         const FResourceMissionsData* Missions) {
        // Input is given back before the checks, so a failed refresh does not leave the menu
        // blocked.
        SetInputEnabled(true, RefreshGate);
        // Nothing to sell from a refresh that failed.
        if (!bSuccess || !Progression || !Missions) return;
        auto* Popup = GetPopupManager()->CreatePopupAs<UResourceMissionsBuyReplaysPopup>(
            EPopupType::EPT_ResourceMissionsBuyReplaysPopup);
        if (!Popup) return;

        // RetryCost is indexed by the number of refills already bought. With a maximum of 3 and 1
        // bought, 2 are left and the next costs RetryCost[1], the second price. With none left, or
        // no cost listed, RefillPrice is not set here but the popup is still shown.
        const int32 Bought = Progression->resourceMissionProgressionDatas[Day].numRetriesPurchased;
        auto* Data = NewObject<UResourceMissionsBuyReplaysPopupData>(Popup);
        Data->Weekday = Day;
        Data->MaxDailyRefills = Missions->MaxNumberOfAttempts;
        Data->NumDailyRefillsAvailable = Missions->MaxNumberOfAttempts - Bought;
        const int32* Cost = FindAt(Missions->RetryCost, Bought);
        if (Data->NumDailyRefillsAvailable > 0 && Cost) {
            Data->RefillPrice = NewObject<UCurrencyPrice>(Popup);
            Data->RefillPrice->CurrencyType = ECurrencyType::HardCurrency;
            Data->RefillPrice->Amount = *Cost;
        }
        Popup->SetData(Data);
        // A purchase brings more plays, which the menu shows at once.
        Popup->OnFinished = {this, &ThisClass::RefreshOnlineData};
        GetPopupManager()->AddPopupToQueue(Popup);
    };
    GetPlayerProfile()->GetResourceMissionManager()->RefreshProgressionData({this, OnRefreshed});
}

// The caller must have made sure that the mission exists, since it is dereferenced here without a
// test.
void UResourceMissionsMenu::OpenPreFight(uint8 Day, int32 MissionIndex, const UResourceEventButtonData& Event) {
    const UResourceMissionButtonData& Mission = *Event.MissionData[MissionIndex];
    auto* State = NewObject<UPreFightMenuCachedState_Resource>();
    State->dayOfTheWeek = Day;
    State->difficulty = static_cast<uint8>(Mission.Difficulty);
    State->BattleName = Mission.BattleData.BattleName;
    State->missionName = Mission.MissionName;

    // Analytics is told of the play, with the day's attempts, once the refresh has come, which may be after this menu
    // has gone.
    const int32 MaxLevelUnlocked = CountLeadingUnlocked(Event);
    // The lambda captures plain values and not the menu. The unlocked count is worked out
    // beforehand because Event belongs to the menu's data, which may be gone when the reply comes.
    const auto OnRefreshed = [Day, MissionIndex, MaxLevelUnlocked](bool bSuccess,
                                                                   const FResourceMissionsProgressionData* Progression,
                                                                   const FResourceMissionsData*) {
        const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
        if (!bSuccess || !Progression || !Game->m_AnalyticsManager) return;
        const FResourceMissionProgressionData& Record = Progression->resourceMissionProgressionDatas[Day];
        // The attempt counts as though every day had three plays and each refill three more.
        const int32 Attempt = 3 * Record.numRetriesPurchased - Record.numRetries + 4;
        // With no refills and 3 plays left, Attempt is 0 - 3 + 4 = 1; with 2 left it is 2. One
        // refill and 3 plays left give 3 - 3 + 4 = 4. The mission index starts at zero, so one is
        // added for the report.
        Game->m_AnalyticsManager->SetResourceMissionInfo(Attempt, MissionIndex + 1, MaxLevelUnlocked,
                                                         Record.numRetriesPurchased);
    };
    GetPlayerProfile()->GetResourceMissionManager()->RefreshProgressionData({GetTalvornGameInstance(), OnRefreshed});
    GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_PreFightMenu, State, true);
}

// The home button is lit only for a target that is neither EMT_None nor this menu, and is cleared
// for those two.
void UResourceMissionsMenu::OnTutorialStateChanged(EMenuType TargetMenu) {
    const bool bElsewhere = TargetMenu != EMenuType::EMT_None && TargetMenu != EMenuType::EMT_ResourceMissionsMenu;
    if (UPersistentMenu* TopBar = GetMenuManager()->GetPersistentMenu())
        TopBar->SetHomeButtonTutorialCTAState(bElsewhere);
}
