/*
 * Carries a list of rules, each an icon with a title and a description, from the popup's opener to
 * its widget script, which lays them out.
 */
#pragma once

#include "UI/Frontend/Popups/CommonPopup.h"

class UTexture2D;

class UFightModifierEntryData : public UObject {
    DECLARE_CLASS(UFightModifierEntryData, UObject)
public:
    TObjectPtr<UTexture2D> Icon;
    FText Title;
    FText Description;
};

class UFightModifierPopupData : public UObject {
    DECLARE_CLASS(UFightModifierPopupData, UObject)
public:
    std::vector<TObjectPtr<UFightModifierEntryData>> ModifierEntryData;
};

/// Explains the special rules of a battle.
class UFightModifierPopup : public UCommonPopup {
    DECLARE_CLASS(UFightModifierPopup, UCommonPopup)
public:
    void SetData(UFightModifierPopupData* data);
    void FillOut();
    void OnClicked() { CloseMenu(); }
    // Cancelling takes the same path as a tap, since there is no choice to report.
    void CancelPopup() override { OnClicked(); }

    // Takes the vector by value, but its pointers still lead to the same entry objects.
    SCRIPT_EVENT(SetEntriesData, void(std::vector<TObjectPtr<UFightModifierEntryData>> entryData));

protected:
    void NativeConstruct() override;

private:
    TObjectPtr<UFightModifierPopupData> Data;
};
