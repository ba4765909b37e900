#pragma once

#include "UI/Frontend/Popups/CommonPopup.h"

class UGenericPopupData : public UObject {
    DECLARE_CLASS(UGenericPopupData, UObject)
public:
    FText Title;
    FText Message;
    FText Button1Text;
    /// Empty for a popup with one button.
    FText Button2Text;
};

/// A message with one or two buttons, each of which closes it.
class UGenericPopup : public UCommonPopup {
    DECLARE_CLASS(UGenericPopup, UCommonPopup)
public:
    void SetData(UGenericPopupData* data);
    void UseSingleButtonLayout();
    void OnButton1() { Respond(Button1Response); }
    void OnButton2() { Respond(Button2Response); }
    void CancelPopup() override { OnButton1(); }

    SCRIPT_EVENT(SetMessage, void(FText text));
    SCRIPT_EVENT(SetButton1Text, void(FText text));
    SCRIPT_EVENT(SetButton2Text, void(FText text));

    /// A button without a response runs OnPopupClosed at once in its place.
    FSimpleDelegate Button1Response;
    FSimpleDelegate Button2Response;

protected:
    void NativeConstruct() override;

    TObjectPtr<UGenericPopupData> Data;

private:
    void FillOut();
    void Respond(const FSimpleDelegate& Response);
};
