/*
 * Shows a title, a message and one or two buttons, filled on construction or by SetData once live.
 */
#include "UI/Frontend/Popups/GenericPopup.h"

void UGenericPopup::SetData(UGenericPopupData* data) {
    Data = data;
    if (IsLive()) FillOut();
}

void UGenericPopup::NativeConstruct() {
    Super::NativeConstruct();
    FillOut();
    PostAddedToViewport();
}

void UGenericPopup::FillOut() {
    if (!Data) return;
    SetTitle(Data->Title);
    SetMessage(Data->Message);
    SetButton1Text(Data->Button1Text);
    // A blank second text, spaces included, is what selects the single-button layout.
    if (Data->Button2Text.IsEmptyOrWhitespace()) {
        UseSingleButtonLayout();
    } else {
        SetButton2Text(Data->Button2Text);
    }
}

void UGenericPopup::UseSingleButtonLayout() {
    if (Root) Root->UseSingleButtonLayout();
}

void UGenericPopup::Respond(const FSimpleDelegate& Response) {
    // An unbound response is reported as a plain close instead; the popup closes either way.
    if (!Response.ExecuteIfBound()) NotifyPopupClosed();
    CloseMenu();
}

REFLECT(UGenericPopupData) {
    FIELDS(Title, Message, Button1Text, Button2Text);
}

REFLECT(UGenericPopup) {
    FIELDS(Data);
    FUNCTIONS(SetData, UseSingleButtonLayout, OnButton1, OnButton2);
}
