#pragma once

#include "Core/TimerManager.h"
#include "OnlineData/MissionMenuData.h"
#include "Progression/RemoteMissionManager.h"
#include "UI/Framework/PopupBase.h"

class UCharacterXPSummaryData;
class UCurrencyPrice;
class UItemBase;
class UItemData;

/// The character and operation chosen for a slot.
class URemoteMissionsConfirmPopupData : public UObject {
    DECLARE_CLASS(URemoteMissionsConfirmPopupData, UObject)
public:
    URemoteMissionsConfirmPopupData();

    TObjectPtr<URemoteMissionEntryData> EntryData;
    int32 SlotNum = 0;
};

/// Shows the chosen character and operation, and sends it. A refused start leaves the popup open.
class URemoteMissionConfirmPopup : public UPopupBase {
    DECLARE_CLASS(URemoteMissionConfirmPopup, UPopupBase)
public:
    /// Fills the popup at once when it is already shown.
    void SetData(URemoteMissionsConfirmPopupData* Data);
    void FillOut();
    void Confirm();
    void Cancel() { CloseMenu(); }
    void CancelPopup() override { Cancel(); }

    SCRIPT_EVENT(SetCharacterName, void(FText name));
    SCRIPT_EVENT(SetEntryData, void(URemoteMissionEntryData* data));

    TObjectPtr<URemoteMissionsConfirmPopupData> mData;
    /// Runs once the back end has taken the start.
    FSimpleDelegate OnConfirmed;

protected:
    void NativeConstruct() override;

private:
    void OnStarted(EOrvexResult Result);
};

/// A running operation, as its slot stood when the offer was made.
class URemoteMissionBuyCompletionPopupData : public UObject {
    DECLARE_CLASS(URemoteMissionBuyCompletionPopupData, UObject)
public:
    int32 SlotNum = 0;
    TObjectPtr<URemoteMissionEntryData> EntryData;
    FRemoteMissionSlot MissionSlot;
};

/// Offers to end a running operation at once. The price falls by the minute, and is worked out again every second.
/// A tap agrees to the price shown, and the back end, whose clock the game only estimates, charges no more.
class URemoteMissionBuyCompletionPopup : public UPopupBase {
    DECLARE_CLASS(URemoteMissionBuyCompletionPopup, UPopupBase)
public:
    void SetData(URemoteMissionBuyCompletionPopupData* inData);
    void FillOut();
    void UpdatePrice();
    void UpdateTimeRemaining();
    /// Too dear: the not-enough-currency popup opens over this one, and nothing is sent.
    void OnConfirmed();
    void OnCancelled() { CloseMenu(); }
    void CancelPopup() override { OnCancelled(); }
    UCurrencyPrice* GetPrice() const { return CurrentPrice; }

    SCRIPT_EVENT(SetEntryData, void(URemoteMissionEntryData* data));
    SCRIPT_EVENT(SetPrice, void(UCurrencyPrice* price));
    SCRIPT_EVENT(SetPlayerCurrency, void(UCurrencyPrice* playerCurrency));

    TObjectPtr<URemoteMissionBuyCompletionPopupData> Data;
    TObjectPtr<UCurrencyPrice> CurrentPrice;
    /// The slot, whether it is ended early, and the price shown at the tap.
    TDelegate<void(int32, bool, int32)> OnConfirmedCallback;

protected:
    void NativeConstruct() override;
    void NativeDestruct() override;

private:
    void StopTimer();

    FTimerHandle m_PriceTimer;
};

/// What an operation brought: the character's experience, then the rewards.
class URemoteMissionsCompletePopupData : public UObject {
    DECLARE_CLASS(URemoteMissionsCompletePopupData, UObject)
public:
    TObjectPtr<UCharacterXPSummaryData> CharacterData;
    std::vector<TObjectPtr<UItemData>> RewardItems;
};

/// Shows a collected operation; confirming it lets the menu load the slots again.
class URemoteMissionCompletePopup : public UPopupBase {
    DECLARE_CLASS(URemoteMissionCompletePopup, UPopupBase)
public:
    void SetData(URemoteMissionsCompletePopupData* Data);
    void FillOut();
    void OnConfirmed();

    SCRIPT_EVENT(SetCharacterXPSummaryData, void(UCharacterXPSummaryData* charData));
    SCRIPT_EVENT(SetRewards, void(const std::vector<TObjectPtr<UItemBase>>& rewards));

    TObjectPtr<URemoteMissionsCompletePopupData> mData;
    FSimpleDelegate OnConfirmedCallback;

protected:
    void NativeConstruct() override;
};
