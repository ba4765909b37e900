#pragma once

#include "Combat/CombatEnums.h"
#include "UI/HUD/UMGHUDBase.h"

class UPanelWidget;
class UQuorlTextWidget;

DECLARE_ENUM(ECheckBoxState, Unchecked, Checked);
/// Who speaks in the tutorial fight's script bubble.
DECLARE_ENUM(EHUDFTUEScriptType, Pirouel, TextOnly);

/// One tick of the tutorial's checklist.
class UUMGHUDCheckbox : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUDCheckbox, UUMGHUDBase)
public:
    /// Raises OnCheckedChanged only for a change.
    void SetChecked(bool bInChecked);
    bool IsChecked() const { return bChecked; }
    ECheckBoxState GetCheckBoxState() const { return bChecked ? ECheckBoxState::Checked : ECheckBoxState::Unchecked; }

    SCRIPT_EVENT(OnCheckedChanged, void(bool bIsChecked));

    bool bChecked = false;
};

/// What the tutorial fight asks of the player in its current step, with a tick for each time it was done. It stands
/// on the viewport beside the HUD, and hides as the HUD does while a menu or popup lies over the fight.
class UUMGHUDTutorialBase : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUDTutorialBase, UUMGHUDBase)
public:
    /// Makes or removes checkboxes from the end until there are Count, and unchecks them all.
    void SetNumCheckboxes(int32 Count);
    /// Checks the first Count and unchecks the rest.
    void SetCheckedOffCount(int32 Count);
    void SetTutorialText(const FText& Text);
    int32 GetCheckedOffCount() const { return CheckedOffCount; }
    /// None outside a fight.
    ECombatTutorialMode GetTutorialMode() const;

    SCRIPT_EVENT(FadeIn, void());
    SCRIPT_EVENT(FadeOut, void());

    /// A row or a column.
    TObjectPtr<UPanelWidget> CheckboxContainer;
    TObjectPtr<UQuorlTextWidget> TutorialText;
    TSubclassOf<UUMGHUDCheckbox> CheckboxWidgetClass;
    int32 NumCheckboxes = 0;
    /// Left and right of each checkbox.
    float DefaultCheckboxPadding = 5.0f;

    /// Hidden under a menu or popup, such as the pause menu, and while a mini-game runs over the fight.
    bool IsCovered() const { return m_bCovered; }

protected:
    void Initialize() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }

private:
    std::vector<UUMGHUDCheckbox*> GetCheckboxes() const;
    /// False without a class or a container.
    bool AddCheckbox();

    int32 CheckedOffCount = 0;
    bool m_bCovered = false;
};

/// The base of a layout's own script-text widget, for scripts to fill.
class UUMGHUDFTUEScriptBase : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUDFTUEScriptBase, UUMGHUDBase)
};
