#pragma once

#include "Profile/Records/BattleRecords.h"
#include "UI/Frontend/Popups/CommonPopup.h"

class UCharacterCardData;
class UCommonButtonWithPriceTag;
class UCurrencyPrice;
class UEnergyReplenishPopupData;
class UProgressBar;
class UQuorlTextWidget;

/// The base of the popups that sell more of something that runs out, a few times a day.
class URefillPopup : public UCommonPopup {
    DECLARE_CLASS(URefillPopup, UCommonPopup)
public:
    /// Does nothing without data.
    virtual void FillOut() = 0;

    /// The player's balance in the price's currency; null when there is no price.
    SCRIPT_EVENT(SetPlayerCurrency, void(UCurrencyPrice* playerCurrency));

    /// Runs as the popup begins to close, where the popup says so.
    FSimpleDelegate OnFinished;

protected:
    void NativeConstruct() override;
    void ShowBalanceFor(const UPrice* Price);
    /// False without a price, and for one that the player cannot afford, which is then pointed out.
    bool CheckAffordable(UPrice* Price);
    void Finish();
};

/// Sells a full bar of energy. It loads its own data, and finishes on cancel and after any attempt to buy.
class UEnergyReplenishPopup : public URefillPopup {
    DECLARE_CLASS(UEnergyReplenishPopup, URefillPopup)
public:
    void FillOut() override;
    void ConfirmClick();
    void CancelClick() { Finish(); }
    void CancelPopup() override { CancelClick(); }

    SCRIPT_EVENT(SetRefillsData, void(int32 available, int32 max));

protected:
    void LoadMenuData() override;

private:
    TObjectPtr<UEnergyReplenishPopupData> mEnergyReplenishPopupData;
    TObjectPtr<UCommonButtonWithPriceTag> mPurchaseBtn;
    TObjectPtr<UWidget> mCancelBtn;
    TObjectPtr<UQuorlTextWidget> mEnergyInventoryAndMaxTxt;
    TObjectPtr<UProgressBar> mProgressBar;
    FText mBuyEnergy;
    FText mNotEnoughEnergy;
    FText mNoMoreRefills;
};

class UPipReplenishPopupData : public UObject {
    DECLARE_CLASS(UPipReplenishPopupData, UObject)
public:
    TObjectPtr<UCharacterCardData> CardData;
    /// Null when no recharge is left today.
    TObjectPtr<UCurrencyPrice> Price;
    int32 NumDailyRefillsAvailable = 0;
    int32 MaxDailyRefills = 0;
};

/// Sells one fighter's arena pips. It finishes on cancel and after a purchase that succeeds.
class UPipReplenishPopup : public URefillPopup {
    DECLARE_CLASS(UPipReplenishPopup, URefillPopup)
public:
    void SetData(UPipReplenishPopupData* data);
    void FillOut() override;
    void OnConfirm();
    void OnCancel() { Finish(); }
    void CancelPopup() override { OnCancel(); }

    SCRIPT_EVENT(SetDailyRefillsData, void(int32 available, int32 max));
    SCRIPT_EVENT(SetCharacterCardData, void(UCharacterCardData* data));
    SCRIPT_EVENT(SetCharacterName, void(FText name));
    SCRIPT_EVENT(SetPriceData, void(UCurrencyPrice* price));

private:
    TObjectPtr<UPipReplenishPopupData> Data;
};

class UChallengeBuyCompletionsPopupData : public UObject {
    DECLARE_CLASS(UChallengeBuyCompletionsPopupData, UObject)
public:
    int32 NumDailyRefillsAvailable = 0;
    int32 MaxDailyRefills = 0;
    /// Null when no reset is left today.
    TObjectPtr<UCurrencyPrice> RefillPrice;
    FName ChallengeID;
    EDifficulty Difficulty = EDifficulty::Normal;
};

/// Sells more runs of a challenge. It finishes only after a purchase that succeeds; cancel merely closes it.
class UChallengeBuyCompletionsPopup : public URefillPopup {
    DECLARE_CLASS(UChallengeBuyCompletionsPopup, URefillPopup)
public:
    void SetData(UChallengeBuyCompletionsPopupData* data);
    const UChallengeBuyCompletionsPopupData* GetData() const { return Data; }
    void FillOut() override;
    void OnConfirmed();
    void OnCancelled() { CloseMenu(); }
    void CancelPopup() override { OnCancelled(); }

    SCRIPT_EVENT(SetDailyRefillsData, void(int32 available, int32 max));
    SCRIPT_EVENT(SetPrice, void(UCurrencyPrice* price));

private:
    TObjectPtr<UChallengeBuyCompletionsPopupData> Data;
};

class UResourceMissionsBuyReplaysPopupData : public UObject {
    DECLARE_CLASS(UResourceMissionsBuyReplaysPopupData, UObject)
public:
    /// By EWeekday.
    uint8 Weekday = 0;
    int32 NumDailyRefillsAvailable = 0;
    int32 MaxDailyRefills = 0;
    /// Null when no refill is left today.
    TObjectPtr<UCurrencyPrice> RefillPrice;
};

/// Sells a day's plays of the resource missions again. It finishes only after a purchase that succeeds.
class UResourceMissionsBuyReplaysPopup : public URefillPopup {
    DECLARE_CLASS(UResourceMissionsBuyReplaysPopup, URefillPopup)
public:
    void SetData(UResourceMissionsBuyReplaysPopupData* data);
    const UResourceMissionsBuyReplaysPopupData* GetData() const { return Data; }
    void FillOut() override;
    void OnConfirmed();
    void OnCancelled() { CloseMenu(); }
    void CancelPopup() override { OnCancelled(); }

    SCRIPT_EVENT(SetDailyRefillsData, void(int32 available, int32 max));
    SCRIPT_EVENT(SetPrice, void(UCurrencyPrice* price));

private:
    TObjectPtr<UResourceMissionsBuyReplaysPopupData> Data;
};
