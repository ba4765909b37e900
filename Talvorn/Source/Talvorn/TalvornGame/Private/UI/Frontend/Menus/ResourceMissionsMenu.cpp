#include "UI/Frontend/Menus/ResourceMissionsMenu.h"

#include "Core/Containers.h"
#include "Core/Log.h"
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
    const uint8 Day = static_cast<uint8>(UResourceMissionManager::GetCurrentDayOfWeek());
    const UResourceEventButtonData* Event = mDataObj ? ValueAt(mDataObj->DailyEventList, Day).Get() : nullptr;
    // After midnight the day's event may have no missions until the menu is built again.
    const UResourceMissionButtonData* Mission = Event ? ValueAt(Event->MissionData, missionIndex).Get() : nullptr;
    if (!Event) return;
    if (Event->NumPlaysAvailable < 1) return OfferMorePlays(Day);
    if (Mission) OpenPreFight(Day, *Mission);
}

void UResourceMissionsMenu::OfferMorePlays(uint8 Day) {
    SetInputEnabled(false, RefreshGate);
    const auto OnRefreshed = [this, Day](bool bSuccess, const FResourceMissionsProgressionData* Progression,
                                         const FResourceMissionsData* Missions) {
        SetInputEnabled(true, RefreshGate);
        // Nothing to sell from a refresh that failed.
        if (!bSuccess || !Progression || !Missions) return;
        auto* Popup = GetPopupManager()->CreatePopupAs<UResourceMissionsBuyReplaysPopup>(
            EPopupType::EPT_ResourceMissionsBuyReplaysPopup);
        if (!Popup) return;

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

void UResourceMissionsMenu::OpenPreFight(uint8 Day, const UResourceMissionButtonData& Mission) {
    auto* State = NewObject<UPreFightMenuCachedState_Resource>();
    State->dayOfTheWeek = Day;
    State->difficulty = static_cast<uint8>(Mission.Difficulty);
    State->BattleName = Mission.BattleData.BattleName;
    State->missionName = Mission.MissionName;

    // Analytics is told of the play, with the day's attempts, once the refresh has come.
    const auto OnRefreshed = [](bool bSuccess, const FResourceMissionsProgressionData*, const FResourceMissionsData*) {
        if (bSuccess) NOT_BUILT_YET("analytics");
    };
    GetPlayerProfile()->GetResourceMissionManager()->RefreshProgressionData({this, OnRefreshed});
    GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_PreFightMenu, State, true);
}

void UResourceMissionsMenu::OnTutorialStateChanged(EMenuType TargetMenu) {
    const bool bElsewhere = TargetMenu != EMenuType::EMT_None && TargetMenu != EMenuType::EMT_ResourceMissionsMenu;
    if (UPersistentMenu* TopBar = GetMenuManager()->GetPersistentMenu())
        TopBar->SetHomeButtonTutorialCTAState(bElsewhere);
}
