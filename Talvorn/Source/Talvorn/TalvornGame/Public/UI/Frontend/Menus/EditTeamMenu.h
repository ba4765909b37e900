#pragma once

#include "OnlineData/PreFightMenuData.h"
#include "UI/Framework/MenuBase.h"
#include "UI/Frontend/Components/ComponentBase.h"

class UCommonButton;
class UFighterTile;
class UPanelWidget;
class UQuorlTextWidget;

/// Selected is the character in the selected slot, and Slotted one in another.
DECLARE_ENUM(EEditTeamContainerState, Normal, Selected, Slotted, Disabled);

class UEditTeamMenuCachedState : public UMenuCachedState {
    DECLARE_CLASS(UEditTeamMenuCachedState, UMenuCachedState)
public:
    ETeamType teamType = ETeamType::Singleplayer;
    int32 enemyThreatValue = 0;
    /// The menu keeps it up to date.
    int32 selectedSlot = 0;
};

/// A fighter to touch: one of the team's slots, or an entry of the roster.
class UEditTeamPick : public UComponentBase {
    DECLARE_CLASS(UEditTeamPick, UComponentBase)
public:
    void SetData(UCharacterCardData* Card);
    /// Null for an empty slot.
    UCharacterCardData* GetData() const;
    void OnClick();

    SCRIPT_EVENT(UpdateHighlightVisual, void(bool bHighlighted));
    SCRIPT_EVENT(TriggerCharacterSlottedAnim, void());
    SCRIPT_EVENT(UpdateVisualState, void(EEditTeamContainerState State));

    FSimpleDelegate OnPicked;
    TObjectPtr<UFighterTile> mCard;
};

/// Picks the three fighters of a team. The changes live in the slots, and are sent as the menu leaves.
class UEditTeamMenu : public UMenuBase {
    DECLARE_CLASS(UEditTeamMenu, UMenuBase)
public:
    void FillOutCharacterList(const std::vector<TObjectPtr<UCharacterCardData>>& charList);
    /// Puts the character into the selected slot. One that stands in another slot changes places with its occupant.
    void OnCardAssignClick(UCharacterCardData* cardData);
    void OnCloseClicked();
    void TriggerSwapAnim(int32 fromSlotIdx, int32 toSlotIdx);
    void OnSwapAnimFinished();
    void RemoveSlotHighlight();
    void UpdateHighlightedSlot();
    void UpdateHighlightedCharacters();
    void UpdateTeamThreatValue();

protected:
    void LoadMenuData() override;
    void NativeConstruct() override;
    void BeginBuildOff() override;
    void OnTutorialStateChanged(EMenuType TargetMenu) override;
    void RefreshTutorialHighlights() override;

private:
    UEditTeamMenuCachedState& GetState();
    std::vector<FName> GetSlottedNames() const;
    void SlotCurrentTeam();
    void HandleSlotClicked(int32 Index);
    void SaveTeamIfChanged(FSimpleDelegate OnComplete);
    bool IsSlottingTutorial() const;
    void UpdateTutorialCallToActions();
    void OnTutorialProgressChanged();

    TObjectPtr<UEditTeamPick> mCard0, mCard1, mCard2;
    TObjectPtr<UQuorlTextWidget> mPlayerThreatValue, mEnemyThreatValue;
    TObjectPtr<UCommonButton> mCloseBtn;
    TObjectPtr<UPanelWidget> mCharacterList;
    std::vector<TObjectPtr<UEditTeamPick>> mSlotArr;
    std::vector<TObjectPtr<UEditTeamPick>> m_Roster;
    FEditTeamMenuData mEditTeamMenuData;
    TAssetSubclassOf<UEditTeamPick> CharacterContainerBlueprintAssetPtr;
    int32 mSelectedSlotIdx = 0;
    FDelegateHandle mTutorialListenerHandle;
};
