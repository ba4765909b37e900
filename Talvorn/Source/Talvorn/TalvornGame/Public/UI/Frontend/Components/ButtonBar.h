#pragma once

#include "UI/Button.h"

DECLARE_ENUM(EButtonBarToggleType, EBBT_SingleToggle, EBBT_MultipleToggle);

/// A box of plain buttons, in which a selected button is a disabled one.
class UButtonBar : public UBoxPanel {
    DECLARE_CLASS(UButtonBar, UBoxPanel)
public:
    /// Collects the buttons among the children, and selects the default. Every rebuild does this too.
    void SetButtons();
    /// An index out of range selects the last selection again.
    void SetToggled(int32 inIndex);
    bool IsCurrentlyToggled(int32 inIndex) const;
    void OnSlotPressed();
    void OnSlotClicked();

    EButtonBarToggleType ToggleType = EButtonBarToggleType::EBBT_SingleToggle;
    int32 DefaultSelectedIndex = 0;

protected:
    void RebuildWidget() override { SetButtons(); }
    virtual UButton* GetButtonFromWidget(UWidget* widget) const;
    virtual void OnSelectionChanged(int32 /*Index*/) {}
    int32 IndexOf(const UButton* Button) const;

private:
    std::vector<TObjectPtr<UButton>> barButtons;
    TObjectPtr<UButton> currentButtonPressed;
};

/// Also finds buttons that lie inside its children.
class UHorizontalButtonBar : public UButtonBar {
    DECLARE_CLASS(UHorizontalButtonBar, UButtonBar)
public:
    UHorizontalButtonBar() { Orientation = EOrientation::Horizontal; }

    UButton* GetButtonFromWidget(UWidget* widget) const override;
    void SetToggledByWidget(UWidget* inWidget);

    TDelegate<void(int32)> OnSelectionChangedCallback;

protected:
    void OnSelectionChanged(int32 Index) override { OnSelectionChangedCallback.ExecuteIfBound(Index); }
    /// A button added to a live bar joins it.
    void OnSlotAdded(UWidget& /*Child*/) override {
        if (IsLive()) SetButtons();
    }
};

/// Takes only plain buttons that are its own children, and collects them only on a rebuild.
class UVerticalButtonBar : public UButtonBar {
    DECLARE_CLASS(UVerticalButtonBar, UButtonBar)
};
