/*
 * Sells refills of account energy, arena pips, challenge completions and resource mission plays.
 * The shared base fills a popup at construction, shows the player's balance in the currency of the
 * price and holds back a purchase the player cannot afford. Each kind adds its own FillOut and its
 * own request. A confirm checks the data and the price, locks the input, sends the request and
 * unlocks the input in the answer, before Finish tells the listener and closes the popup.
 */
#include "UI/Frontend/Popups/RefillPopups.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Progression/ChallengeManager.h"
#include "Progression/EnergyManager.h"
#include "Progression/ResourceMissionManager.h"
#include "Store/Price.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Popups/StorePopup.h"
#include "UI/ProgressBar.h"

namespace {
// Each name goes to SetInputEnabled twice, to lock and to unlock. The two must be the same, hence
// one constant for both.
constexpr const char* EnergyGate = "Refilling Account Energy";
constexpr const char* PipGate = "Pip Replenishing";
constexpr const char* ChallengeGate = "Purchasing Challenge Completions";
constexpr const char* ReplaysGate = "Purchasing Resource Mission Retries";
}  // namespace

void URefillPopup::NativeConstruct() {
    Super::NativeConstruct();
    // Runs the FillOut of the popup at hand, which returns early while there is no data; SetData
    // fills it later in that case.
    FillOut();
    PostAddedToViewport();
}

void URefillPopup::ShowBalanceFor(const UPrice* Price) {
    // Stays null for a missing price or one that is not in a currency, and SetPlayerCurrency is
    // then called with null. For a price of 50 gems and a player who holds 120, the balance made
    // here is 120 gems.
    UCurrencyPrice* Balance = nullptr;
    if (const auto* Cost = Cast<UCurrencyPrice>(Price)) {
        Balance = UCurrencyPrice::Create(Cost->CurrencyType, GetPlayerProfile()->GetCurrency(Cost->CurrencyType));
    }
    SetPlayerCurrency(Balance);
}

// Returns true only if the purchase may go on. A missing price is refused without a word, while
// one that is too high also raises the popup about lacking currency.
bool URefillPopup::CheckAffordable(UPrice* Price) {
    if (!Price) return false;
    if (GetPlayerProfile()->CanAfford(Price)) return true;
    UPopupManager& Popups = *GetPopupManager();
    Popups.ShowHighPriorityPopup(UNotEnoughCurrencyPopup::Create(Popups, Price));
    return false;
}

void URefillPopup::Finish() {
    // The listener is told before CloseMenu is called, so it runs while the popup has not yet been
    // asked to close.
    OnFinished.ExecuteIfBound();
    CloseMenu();
}

// ---- Energy

void UEnergyReplenishPopup::LoadMenuData() {
    const auto OnLoaded = [this](bool bSuccess, UEnergyReplenishPopupData* Loaded) {
        // A failed load keeps the old data, and OnMenuDataReady hears of the failure.
        if (bSuccess) mEnergyReplenishPopupData = Loaded;
        OnMenuDataReady(bSuccess);
    };
    GetOnlineGameData()->GetEnergyReplenishPopupData({this, OnLoaded});
}

void UEnergyReplenishPopup::FillOut() {
    const UEnergyReplenishPopupData* Data = mEnergyReplenishPopupData;
    if (!Data) return;
    ShowBalanceFor(Data->Price);
    if (mPurchaseBtn) mPurchaseBtn->SetPriceTagData(Data->Price);
    if (mEnergyInventoryAndMaxTxt) {
        mEnergyInventoryAndMaxTxt->SetText(FText::FromString(fmt::format("{}/{}", Data->curPips, Data->maxPips)));
    }
    // With 30 of 120 pips the text reads 30/120 and the bar stands at 0.25; without the casts the
    // whole-number division would give 0. A maximum of zero shows an empty bar instead of dividing
    // by it.
    if (mProgressBar) mProgressBar->SetPercent(Data->maxPips > 0 ? float(Data->curPips) / float(Data->maxPips) : 0.0f);
    // The refill counts come from the profile's energy manager, not from the loaded data.
    const UEnergyManager& Energy = *GetPlayerProfile()->GetEnergyManager();
    SetRefillsData(Energy.GetNumRefillsRemaining(), Energy.GetMaxRefillsPerDay());
}

void UEnergyReplenishPopup::ConfirmClick() {
    if (!mEnergyReplenishPopupData || !CheckAffordable(mEnergyReplenishPopupData->Price)) return;
    ShowLoadingScreen();
    SetInputEnabled(false, EnergyGate);
    // Any answer finishes this popup, failure included, unlike the other three, which finish on
    // success alone.
    const auto OnAnswered = [this](EOrvexResult) {
        HideLoadingScreen();
        SetInputEnabled(true, EnergyGate);
        Finish();
    };
    GetOnlineGameData()->RefillAccountEnergy({this, OnAnswered});
}

// ---- Arena pips

void UPipReplenishPopup::SetData(UPipReplenishPopupData* data) {
    Data = data;
    if (IsLive()) FillOut();
}

void UPipReplenishPopup::FillOut() {
    // The card is needed for the name and the picture, so without it nothing is filled, not even
    // the price.
    if (!Data || !Data->CardData) return;
    SetDailyRefillsData(Data->NumDailyRefillsAvailable, Data->MaxDailyRefills);
    SetCharacterCardData(Data->CardData.Get());
    SetCharacterName(GetGameText("CharacterBaseNames", Data->CardData->BaseCharacterName));
    SetPriceData(Data->Price.Get());
    ShowBalanceFor(Data->Price);
}

void UPipReplenishPopup::OnConfirm() {
    if (!Data || !Data->CardData || !CheckAffordable(Data->Price)) return;
    ShowLoadingScreen();
    SetInputEnabled(false, PipGate);
    const auto OnAnswered = [this](EOrvexResult Result) {
        HideLoadingScreen();
        SetInputEnabled(true, PipGate);
        // After a failure the popup stays open with its input back, so the player can try again or
        // cancel.
        if (Result == EOrvexResult::Success) Finish();
    };
    GetOnlineGameData()->RechargeArenaPips(Data->CardData->Name, {this, OnAnswered});
}

// ---- Challenge completions

void UChallengeBuyCompletionsPopup::SetData(UChallengeBuyCompletionsPopupData* data) {
    Data = data;
    if (IsLive()) FillOut();
}

void UChallengeBuyCompletionsPopup::FillOut() {
    if (!Data) return;
    SetDailyRefillsData(Data->NumDailyRefillsAvailable, Data->MaxDailyRefills);
    SetPrice(Data->RefillPrice.Get());
    ShowBalanceFor(Data->RefillPrice);
}

void UChallengeBuyCompletionsPopup::OnConfirmed() {
    if (!Data || !CheckAffordable(Data->RefillPrice)) return;
    // No loading screen goes up here; the input lock alone keeps a second tap from sending the
    // purchase twice.
    SetInputEnabled(false, ChallengeGate);
    const auto OnAnswered = [this](bool bSuccess, const FOrvexResponse&) {
        SetInputEnabled(true, ChallengeGate);
        if (bSuccess) Finish();
    };
    GetPlayerProfile()->GetChallengeManager()->PurchaseChallengeReset(Data->ChallengeID, Data->Difficulty,
                                                                      {this, OnAnswered});
}

// ---- Resource mission plays

void UResourceMissionsBuyReplaysPopup::SetData(UResourceMissionsBuyReplaysPopupData* data) {
    Data = data;
    if (IsLive()) FillOut();
}

void UResourceMissionsBuyReplaysPopup::FillOut() {
    if (!Data) return;
    // The counts and the price are taken from the data as given, so they change only when SetData
    // brings new data or the data is changed and filled again.
    SetDailyRefillsData(Data->NumDailyRefillsAvailable, Data->MaxDailyRefills);
    SetPrice(Data->RefillPrice.Get());
    ShowBalanceFor(Data->RefillPrice);
}

void UResourceMissionsBuyReplaysPopup::OnConfirmed() {
    // Without a price there is nothing left to buy today.
    if (!Data || !CheckAffordable(Data->RefillPrice)) return;
    SetInputEnabled(false, ReplaysGate);
    const auto OnAnswered = [this](bool bSuccess, const FOrvexResponse&) {
        SetInputEnabled(true, ReplaysGate);
        if (bSuccess) Finish();
    };
    // The cast checks nothing, so Weekday must already hold a value of EWeekday.
    GetPlayerProfile()->GetResourceMissionManager()->PurchaseResourceMissionRetries(
        static_cast<EWeekday>(Data->Weekday), {this, OnAnswered});
}

REFLECT(URefillPopup) {
    ABSTRACT();
    FUNCTIONS(FillOut);
}

REFLECT(UEnergyReplenishPopup) {
    FIELDS(mEnergyReplenishPopupData, mPurchaseBtn, mCancelBtn, mEnergyInventoryAndMaxTxt, mProgressBar, mBuyEnergy,
           mNotEnoughEnergy, mNoMoreRefills);
    FUNCTIONS(ConfirmClick, CancelClick);
}

REFLECT(UPipReplenishPopupData) {
    FIELDS(CardData, Price, NumDailyRefillsAvailable, MaxDailyRefills);
}

REFLECT(UPipReplenishPopup) {
    FIELDS(Data);
    FUNCTIONS(SetData, OnConfirm, OnCancel);
}

REFLECT(UChallengeBuyCompletionsPopupData) {
    FIELDS(NumDailyRefillsAvailable, MaxDailyRefills, RefillPrice, ChallengeID, Difficulty);
}

REFLECT(UChallengeBuyCompletionsPopup) {
    FIELDS(Data);
    FUNCTIONS(SetData, OnConfirmed, OnCancelled);
}

REFLECT(UResourceMissionsBuyReplaysPopupData) {
    FIELDS(Weekday, NumDailyRefillsAvailable, MaxDailyRefills, RefillPrice);
}

REFLECT(UResourceMissionsBuyReplaysPopup) {
    FIELDS(Data);
    FUNCTIONS(SetData, FillOut, OnConfirmed, OnCancelled);
}
