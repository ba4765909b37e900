#pragma once

#include "OnlineData/MissionMenuData.h"
#include "UI/Framework/PopupBase.h"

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
