/*
 * Shows the remote mission slots and the upgrade track, and answers a tap according to the slot's
 * state. A tap can lead to the team menu, to an offer to finish early or to collecting the
 * rewards; both ways of ending a mission go through RequestEnd and come back in OnMissionEnded.
 * The handlers look slots up in menuData, which is replaced when a load succeeds. Ending a mission
 * or buying an upgrade blocks input under a named gate until the reply arrives, and after a
 * success the menu loads its data again.
 */
#include "UI/Frontend/Menus/RemoteMissionsMenu.h"

#include "Analytics/AnalyticsManager.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/Rewards.h"
#include "Core/Containers.h"
#include "Core/Log.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Progression/RemoteMissionManager.h"
#include "Store/Price.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupBase.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/CharacterXPSummary.h"
#include "UI/Frontend/Components/UISound.h"
#include "UI/Frontend/Menus/EditTeamMenu.h"
#include "UI/Frontend/Menus/PersistentMenu.h"
#include "UI/Frontend/Popups/MatchResultsPopup.h"
#include "UI/Frontend/Popups/RemoteMissionPopups.h"
#include "UI/Frontend/Popups/StorePopup.h"

REFLECT(URemoteMissionsMenu) {
    FIELDS(SlotSelectSoundCue, menuData, SlotNumToComplete);
    FUNCTIONS(OnSlotClicked, CompleteMission, OnUpgradeButtonClicked, SetUpgradeData);
}

namespace {

constexpr const char* CompletingGate = "Completing Remote Mission";
constexpr const char* UpgradingGate = "Upgrading Remote Mission";
/// Past it the track has nothing more to sell.
constexpr int32 LastUpgradeLevel = 20;

}  // namespace

void URemoteMissionsMenu::NativeConstruct() {
    Super::NativeConstruct();
    // A slot whose time is up is collected with a tap, so the slots are loaded again as one ends.
    if (UPlayerProfile* Profile = GetPlayerProfile()) {
        Profile->GetRemoteMissionManager()->OnRemoteMissionCompleted.Add(
            this, [this](const FRemoteMissionSlot&) { RefreshOnlineData(); });
    }
    PostAddedToViewport();
}

void URemoteMissionsMenu::LoadMenuData() {
    GetOnlineGameData()->GetRemoteMissionsMenuData({this, [this](bool bSuccess, URemoteMissionsMenuData* Data) {
                                                        if (bSuccess) menuData = Data;
                                                        OnMenuDataReady(bSuccess);
                                                    }});
}

void URemoteMissionsMenu::OnRefreshOnlineDataComplete() {
    if (menuData) {
        SetEntriesData(menuData->RemoteMissionEntries);
        SetUpgradeData();
    }
    Super::OnRefreshOnlineDataComplete();
}

// Fills the upgrade panel from menuData. Level 19 still sets a price and enables the button; level
// 20 hides the button and returns before the price is set.
void URemoteMissionsMenu::SetUpgradeData() {
    if (!menuData) return;
    SetCurrentUpgradeLevel(menuData->CurrentUpgradeLevel);
    SetCurrentUpgradeBonuses(menuData->CurrentUpgradeBonuses);
    SetNextUpgradeType(menuData->NextUpgradeType);
    SetCurrentUpgradeBonus(menuData->CurrentUpgradeBonus);
    SetNextUpgradeBonus(menuData->NextUpgradeBonus);
    if (menuData->CurrentUpgradeLevel >= LastUpgradeLevel) {
        SetUpgradeButtonState(ERemoteMissionUpgradeButtonState::Hidden);
        return;
    }
    SetNextUpgradePrice(menuData->NextUpgradePrice);
    SetUpgradeButtonState(ERemoteMissionUpgradeButtonState::Enabled);
}

// Null before the first successful load, which callers must check for. SlotNum is used directly as
// an index, so the entries have to be in slot order.
URemoteMissionEntryData* URemoteMissionsMenu::FindEntry(int32 SlotNum) const {
    return menuData ? ValueAt(menuData->RemoteMissionEntries, SlotNum).Get() : nullptr;
}

// Locked and Assigned slots return before the sound, so a tap on them gives no response at all.
// The other states reach PlayUISound after their branch has run.
void URemoteMissionsMenu::OnSlotClicked(int32 slotNum) {
    URemoteMissionEntryData* Entry = FindEntry(slotNum);
    if (!Entry) return;
    switch (Entry->State) {
        case ERemoteMissionState::Unassigned: {
            auto* State = NewObject<UEditTeamMenuCachedState>();
            State->teamType = ETeamType::RemoteMission;
            State->remoteMissionSlotIdx = slotNum;
            GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_EditTeamMenu, State, true);
            break;
        }
        case ERemoteMissionState::Started: OfferEarlyCompletion(slotNum, *Entry); break;
        case ERemoteMissionState::Completed: CompleteMission(slotNum, false); break;
        case ERemoteMissionState::Locked:
        case ERemoteMissionState::Assigned: return;
    }
    PlayUISound(SlotSelectSoundCue);
}

// The entry comes from the menu's data, the slot from the mission manager's own list. Without the
// slot no popup is made. Nothing is ended here: RequestEnd is called only from the popup's
// confirmation.
void URemoteMissionsMenu::OfferEarlyCompletion(int32 SlotNum, URemoteMissionEntryData& Entry) {
    const FRemoteMissionSlot* Slot = FindAt(GetPlayerProfile()->GetRemoteMissionManager()->GetSlots(), SlotNum);
    UPopupManager& Popups = *GetPopupManager();
    auto* Popup =
        Slot ? Popups.CreatePopupAs<URemoteMissionBuyCompletionPopup>(EPopupType::EPT_RemoteMissionBuyCompletionPopup)
             : nullptr;
    if (!Popup) return;
    auto* Data = NewObject<URemoteMissionBuyCompletionPopupData>(Popup);
    Data->SlotNum = SlotNum;
    Data->EntryData = &Entry;
    Data->MissionSlot = *Slot;
    Popup->SetData(Data);
    Popup->OnConfirmedCallback = {this,
                                  [this](int32 Slot, bool bEarly, int32 Agreed) { RequestEnd(Slot, bEarly, Agreed); }};
    Popups.AddPopupToQueue(Popup);
}

// Ends a mission with no agreed price. The empty optional is passed on for an early end and is not
// used for a normal one.
void URemoteMissionsMenu::CompleteMission(int32 slotNum, bool endEarly) {
    RequestEnd(slotNum, endEarly, std::nullopt);
}

// Both endings share one reply handler, and the slot is not passed to it, so the number is kept in
// SlotNumToComplete. The gate holds back further taps, which could overwrite that number before
// the reply comes.
void URemoteMissionsMenu::RequestEnd(int32 SlotNum, bool bEarly, std::optional<int32> AgreedPrice) {
    if (!FindEntry(SlotNum)) return;
    SlotNumToComplete = SlotNum;
    ShowLoadingScreen();
    SetInputEnabled(false, CompletingGate);
    URemoteMissionManager& Missions = *GetPlayerProfile()->GetRemoteMissionManager();
    if (bEarly)
        Missions.EndMissionEarly(SlotNum, {this, &ThisClass::OnMissionEnded}, AgreedPrice);
    else
        Missions.EndMission(SlotNum, {this, &ThisClass::OnMissionEnded});
}

void URemoteMissionsMenu::OnMissionEnded(const FEndRemoteMissionResponse& Reply) {
    HideLoadingScreen();
    // The loading screen and the gate are cleared before the result is looked at, so a failed
    // reply does not leave the menu blocked.
    SetInputEnabled(true, CompletingGate);
    if (Reply.Result != EOrvexResult::Success) return;
    // The entry still describes the mission that was ended, since this handler asks for a reload
    // only at its end. Analytics and the experience summary need that old view, so no refresh may
    // be moved ahead of them.
    const URemoteMissionEntryData* Entry = FindEntry(SlotNumToComplete);
    const UCharacterCardData* Before = Entry ? Entry->CharacterSlotData->CurrentCharacter.Get() : nullptr;
    if (UTalvornGameInstance* Game = GetTalvornGameInstance(); Game && Game->m_AnalyticsManager && Entry) {
        const FRemoteMission& Mission = Entry->MissionSlotData->MissionInfo;
        Game->m_AnalyticsManager->SetOperationInfo(Mission.uniqueKey, SlotNumToComplete, Mission.DurationMinutes,
                                                   Mission.MinThreatLevel);
        Game->m_AnalyticsManager->m_OperationCharacter = Entry->CharacterSlotData->CurrentCharacter;
        Game->m_AnalyticsManager->RecordOperationEnd();
    }
    UPopupManager& Popups = *GetPopupManager();
    auto* Popup = Popups.CreatePopupAs<URemoteMissionCompletePopup>(EPopupType::EPT_RemoteMissionCompletePopup);
    // Without a popup there is no confirmation to wait for, so the reload that it would have
    // triggered is started now.
    if (!Popup) return RefreshOnlineData();
    auto* Data = NewObject<URemoteMissionsCompletePopupData>(Popup);
    // The character as the menu knew it, against its card made anew from the profile that the reply brought.
    const UCharacterCardData* After =
        Before ? GetTalvornGameInstance()->m_CharacterLibrary->GetCharacterCardData(Before->Name, GetPlayerProfile())
               : nullptr;
    // The summary compares two cards, so it is left out when either is missing; the rewards are
    // shown all the same. EarnedXP is taken from the reply, not from the difference between the
    // cards.
    if (Before && After) {
        Data->CharacterData = SummarizeCharacterExperience(*Before, *After, Data);
        Data->CharacterData->EarnedXP = Reply.XPReward;
    }
    // The soft currency comes first, then the rest in the reply's order.
    auto* Coins = NewObject<UReward_FixedCurrency>();
    Coins->CurrencyReward = {ECurrencyType::SoftCurrency, Reply.SoftCurrencyReward};
    FResolvedRewards Paid{Coins};
    Paid.insert(Paid.end(), Reply.AdditionalRewards.begin(), Reply.AdditionalRewards.end());
    // Null rewards, and those for which no item data is made, are dropped here, so RewardItems may
    // be shorter than Paid.
    for (const UResolvedReward* Reward : Paid)
        if (UItemData* Card = Reward ? GetOnlineGameData()->CreateRewardItemData(Reward) : nullptr)
            Data->RewardItems.emplace_back(Card);
    Popup->SetData(Data);
    Popup->OnConfirmedCallback = {this, &ThisClass::RefreshOnlineData};
    Popups.AddPopupToQueue(Popup);
}

// Only makes the offer; BuyUpgrade runs once the popup reports the purchase as confirmed. Without
// a price there is nothing to offer and the click is ignored.
void URemoteMissionsMenu::OnUpgradeButtonClicked() {
    if (!menuData || !menuData->NextUpgradePrice) return;
    UPopupManager& Popups = *GetPopupManager();
    auto* Popup = Popups.CreatePopupAs<UStorePopup>(EPopupType::EPT_StorePopup);
    if (!Popup) return;
    auto* Data = NewObject<UStorePopupData>();
    Data->Price = menuData->NextUpgradePrice;
    Data->DescriptionText = GetTalvornGameInstance()->GetText("Purchases", "RemoteMissionUpgradeDesc");
    Popup->SetStorePopupData(Data);
    Popup->OnPurchaseConfirmed.Add(this, [this] { BuyUpgrade(); });
    Popups.AddPopupToQueue(Popup);
}

// On failure the gate is lifted all the same and no reload is made, so the panel keeps showing the
// level it had.
void URemoteMissionsMenu::BuyUpgrade() {
    ShowLoadingScreen();
    SetInputEnabled(false, UpgradingGate);
    GetPlayerProfile()->GetRemoteMissionManager()->PurchaseUpgrade({this, [this](const FOrvexResponse& Reply) {
                                                                        HideLoadingScreen();
                                                                        SetInputEnabled(true, UpgradingGate);
                                                                        if (Reply.Result == EOrvexResult::Success)
                                                                            RefreshOnlineData();
                                                                    }});
}

// Lights the home button when the tutorial points to some other menu. EMT_None and this menu both
// turn it off: EMT_MainStoreMenu as the target gives true, EMT_None false.
void URemoteMissionsMenu::OnTutorialStateChanged(EMenuType TargetMenu) {
    const bool bElsewhere = TargetMenu != EMenuType::EMT_None && TargetMenu != EMenuType::EMT_RemoteMissionsMenu;
    if (UPersistentMenu* TopBar = GetMenuManager()->GetPersistentMenu())
        TopBar->SetHomeButtonTutorialCTAState(bElsewhere);
}
