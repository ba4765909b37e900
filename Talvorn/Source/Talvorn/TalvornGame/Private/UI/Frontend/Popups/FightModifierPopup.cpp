/*
 * Passes a list of fight modifiers on to the entry display. Data may be set before or after the
 * popup goes live: construction fills it in the first case, SetData in the second.
 */
#include "UI/Frontend/Popups/FightModifierPopup.h"

#include "UI/Image.h"

void UFightModifierPopup::SetData(UFightModifierPopupData* data) {
    Data = data;
    if (IsLive()) FillOut();
}

void UFightModifierPopup::NativeConstruct() {
    Super::NativeConstruct();
    FillOut();
    PostAddedToViewport();
}

void UFightModifierPopup::FillOut() {
    if (Data) SetEntriesData(Data->ModifierEntryData);
}

REFLECT(UFightModifierEntryData) {
    FIELDS(Icon, Title, Description);
}

REFLECT(UFightModifierPopupData) {
    FIELDS(ModifierEntryData);
}

REFLECT(UFightModifierPopup) {
    FIELDS(Data);
    FUNCTIONS(SetData, FillOut, OnClicked);
}
