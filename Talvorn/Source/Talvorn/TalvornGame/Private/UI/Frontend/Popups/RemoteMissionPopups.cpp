/*
 * Covers a remote mission from start to end: one popup starts it with the chosen character, one
 * offers to end it early for a price, and one shows what it brought. Each takes its data through
 * SetData, which fills the popup at once if it has a parent and otherwise leaves that to
 * NativeConstruct. The first sends its request itself and stays open if that fails. The second
 * asks for the price anew every second and leaves the purchase to its callback, with the slot and
 * the amount agreed on.
 */
#include "UI/Frontend/Popups/RemoteMissionPopups.h"

#include "Analytics/AnalyticsManager.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/ItemData.h"
#include "Profile/PlayerProfile.h"
#include "Progression/RemoteMissionManager.h"
#include "Store/Price.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/CharacterXPSummary.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Popups/StorePopup.h"
#include "UI/Services/UIAssetManager.h"
#include "World/World.h"

REFLECT(URemoteMissionsConfirmPopupData) {
    FIELDS(EntryData, SlotNum);
}
REFLECT(URemoteMissionConfirmPopup) {
    FIELDS(mData);
    FUNCTIONS(SetData, FillOut, Confirm, Cancel);
}
REFLECT(URemoteMissionBuyCompletionPopupData) {
    FIELDS(SlotNum, EntryData, MissionSlot);
}
REFLECT(URemoteMissionBuyCompletionPopup) {
    FIELDS(Data, CurrentPrice);
    FUNCTIONS(SetData, FillOut, UpdatePrice, UpdateTimeRemaining, OnConfirmed, OnCancelled, GetPrice);
}
REFLECT(URemoteMissionsCompletePopupData) {
    FIELDS(CharacterData, RewardItems);
}
REFLECT(URemoteMissionCompletePopup) {
    FIELDS(mData);
    FUNCTIONS(SetData, FillOut, OnConfirmed);
}

namespace {

constexpr const char* StartingGate = "Starting Remote Mission";
// The period of the repeating timer that keeps the price up to date.
constexpr float PriceRefreshSeconds = 1.0f;

}  // namespace

// The data starts with an entry of its own, so whoever fills it need not create one first.
URemoteMissionsConfirmPopupData::URemoteMissionsConfirmPopupData()
    : EntryData(NewObject<URemoteMissionEntryData>(this)) {}

void URemoteMissionConfirmPopup::NativeConstruct() {
    Super::NativeConstruct();
    if (mData) FillOut();
    PostAddedToViewport();
}

void URemoteMissionConfirmPopup::SetData(URemoteMissionsConfirmPopupData* Data) {
    mData = Data;
    if (GetParent()) FillOut();
}

void URemoteMissionConfirmPopup::FillOut() {
    URemoteMissionEntryData* Entry = mData ? mData->EntryData.Get() : nullptr;
    if (!Entry) return;
    // Without a character the name is left as it is, but the entry is still shown.
    if (const UCharacterCardData* Card = Entry->CharacterSlotData->CurrentCharacter) {
        const UUICharacterAssetLegend* Legend = GetUIAssetManager()->GetCharacterAssetLegend(Card->Name);
        FFormatNamedArguments Parts;
        // A variant "Red" and a base "Fox" give "Red Fox". A card without a legend gets an empty
        // variant.
        Parts["variant"] = Legend ? Legend->VariantName : FText();
        Parts["base"] = GetGameText("CharacterBaseNames", Card->BaseCharacterName);
        SetCharacterName(FText::Format(FText::FromString("{variant} {base}"), Parts));
    }
    // The preview shows the pair as it will run.
    Entry->State = ERemoteMissionState::Assigned;
    // The states are written into the entry that mData holds, not into a copy, and before
    // SetEntryData passes it on.
    Entry->CharacterSlotData->State = ERemoteMissionCharacterSlotState::Assigned;
    Entry->MissionSlotData->State = ERemoteMissionMissionSlotState::Assigned;
    SetEntryData(Entry);
}

void URemoteMissionConfirmPopup::Confirm() {
    const URemoteMissionEntryData* Entry = mData ? mData->EntryData.Get() : nullptr;
    const UCharacterCardData* Card = Entry ? Entry->CharacterSlotData->CurrentCharacter.Get() : nullptr;
    // Nothing is sent until the slot holds a character, since the request needs its name.
    if (!Card) return;
    ShowLoadingScreen();
    SetInputEnabled(false, StartingGate);
    GetPlayerProfile()->GetRemoteMissionManager()->StartMission(
        mData->SlotNum, Entry->MissionSlotData->MissionInfo.uniqueKey, Card->Name, {this, &ThisClass::OnStarted});
}

void URemoteMissionConfirmPopup::OnStarted(EOrvexResult Result) {
    HideLoadingScreen();
    SetInputEnabled(true, StartingGate);
    // On failure the popup stays open, with the loading screen and the input lock already gone, so
    // the player can confirm again.
    if (Result != EOrvexResult::Success) return;
    OnConfirmed.ExecuteIfBound();
    CloseMenu();
    const FRemoteMission& Mission = mData->EntryData->MissionSlotData->MissionInfo;
    if (UTalvornGameInstance* Game = GetTalvornGameInstance(); Game && Game->m_AnalyticsManager) {
        // RecordOperationStart takes no arguments, so the mission and the character have to be set
        // on the manager before it is called.
        Game->m_AnalyticsManager->SetOperationInfo(Mission.uniqueKey, mData->SlotNum, Mission.DurationMinutes,
                                                   Mission.MinThreatLevel);
        Game->m_AnalyticsManager->m_OperationCharacter = mData->EntryData->CharacterSlotData->CurrentCharacter;
        Game->m_AnalyticsManager->RecordOperationStart();
    }
}

// ---- Ending early

void URemoteMissionBuyCompletionPopup::NativeConstruct() {
    Super::NativeConstruct();
    if (Data) FillOut();
    PostAddedToViewport();
}

void URemoteMissionBuyCompletionPopup::NativeDestruct() {
    // The timer calls into this popup, so it is stopped before the rest of the teardown.
    StopTimer();
    Super::NativeDestruct();
}

void URemoteMissionBuyCompletionPopup::SetData(URemoteMissionBuyCompletionPopupData* inData) {
    Data = inData;
    if (GetParent()) FillOut();
}

void URemoteMissionBuyCompletionPopup::FillOut() {
    if (!Data) return;
    SetEntryData(Data->EntryData);
    // Has to come first: it creates CurrentPrice, which the balance below reads for its currency.
    UpdatePrice();
    // The popup can be filled more than once; clearing the old timer first keeps a single one
    // running.
    StopTimer();
    if (UWorld* World = GetWorld()) {
        World->GetTimerManager().SetTimer(m_PriceTimer, this, &ThisClass::UpdatePrice, PriceRefreshSeconds, true);
    }
    const UPlayerProfile* Profile = GetPlayerProfile();
    // The balance is set once per fill, as the timer renews only the price. Without a profile it
    // shows 0.
    SetPlayerCurrency(UCurrencyPrice::Create(CurrentPrice->CurrencyType,
                                             Profile ? Profile->GetCurrency(CurrentPrice->CurrencyType) : 0));
}

void URemoteMissionBuyCompletionPopup::UpdatePrice() {
    if (!Data) return;
    const FCurrencyAmount Cost =
        GetPlayerProfile()->GetRemoteMissionManager()->GetCostToEndMissionEarly(Data->MissionSlot);
    // The price object is made once and then changed in place, so SetPrice gets the same object at
    // every tick.
    if (!CurrentPrice) CurrentPrice = UCurrencyPrice::Create(Cost.CurrencyType, Cost.Amount);
    CurrentPrice->CurrencyType = Cost.CurrencyType;
    CurrentPrice->Amount = Cost.Amount;
    SetPrice(CurrentPrice);
}

void URemoteMissionBuyCompletionPopup::UpdateTimeRemaining() {
    (void)GetOrvexServerTime();
}

void URemoteMissionBuyCompletionPopup::OnConfirmed() {
    // The test for closing keeps a second tap, made while the popup goes away, from running the
    // callback again.
    if (!Data || !CurrentPrice || IsClosing()) return;
    const UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile || !Profile->CanAfford(CurrentPrice)) {
        UPopupManager& Popups = *GetPopupManager();
        return Popups.ShowHighPriorityPopup(UNotEnoughCurrencyPopup::Create(Popups, CurrentPrice));
    }
    if (UTalvornGameInstance* Game = GetTalvornGameInstance(); Game && Game->m_AnalyticsManager) {
        const URemoteMissionMissionSlotData* Mission =
            Data->EntryData ? Data->EntryData->MissionSlotData.Get() : nullptr;
        const FTimespan Left = Mission ? Mission->CompletionDateTime - GetOrvexServerTime() : FTimespan::Zero();
        Game->m_AnalyticsManager->SetOperationRush(CurrentPrice->CurrencyType, CurrentPrice->Amount, Left.GetMinutes());
    }
    // Slot, amount and callback are copied before CloseMenu, so the call after it does not lean on
    // the members of a closing popup. The copied amount is also the one that was just checked
    // against the balance, whatever the price does next.
    const int32 Slot = Data->SlotNum;
    const int32 Agreed = CurrentPrice->Amount;
    const auto Confirmed = OnConfirmedCallback;
    CloseMenu();
    Confirmed.ExecuteIfBound(Slot, true, Agreed);
}

void URemoteMissionBuyCompletionPopup::StopTimer() {
    if (UWorld* World = GetWorld()) World->GetTimerManager().ClearTimer(m_PriceTimer);
}

// ---- What it brought

void URemoteMissionCompletePopup::NativeConstruct() {
    Super::NativeConstruct();
    if (mData) FillOut();
    PostAddedToViewport();
}

void URemoteMissionCompletePopup::SetData(URemoteMissionsCompletePopupData* Data) {
    mData = Data;
    if (GetParent()) FillOut();
}

void URemoteMissionCompletePopup::FillOut() {
    if (!mData) return;
    // Without a character, as when the card could not be rebuilt, only the rewards show.
    if (mData->CharacterData) SetCharacterXPSummaryData(mData->CharacterData);
    std::vector<TObjectPtr<UItemBase>> Rewards;
    for (UItemData* Item : mData->RewardItems) {
        // Empty items and items without a widget are skipped, so the rewards passed on hold no
        // nulls.
        if (UItemBase* Widget = Item ? GetUIAssetManager()->CreateRewardItemWidget(Item, this) : nullptr)
            Rewards.emplace_back(Widget);
    }
    SetRewards(Rewards);
}

void URemoteMissionCompletePopup::OnConfirmed() {
    // Copied because it runs after CloseMenu, when the popup's own members should no longer be
    // relied on.
    const auto Confirmed = OnConfirmedCallback;
    CloseMenu();
    Confirmed.ExecuteIfBound();
}
