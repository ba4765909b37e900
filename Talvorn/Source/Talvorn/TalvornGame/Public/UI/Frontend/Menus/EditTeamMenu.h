#pragma once

#include "OnlineData/PreFightMenuData.h"
#include "UI/Framework/MenuBase.h"
#include "UI/Frontend/Components/CharacterSlot.h"

class UCommonButton;
class UMenuButton;
class UPanelWidget;
class UQuorlTextWidget;
class USortAndFilterButton;
class USortPanel;

class UEditTeamMenuCachedState : public UMenuCachedState {
    DECLARE_CLASS(UEditTeamMenuCachedState, UMenuCachedState)
public:
    ETeamType teamType = ETeamType::Singleplayer;
    int32 enemyThreatValue = 0;
    /// The menu keeps it up to date.
    int32 selectedSlot = 0;
    /// Handed on by the continue button of a remote mission.
    int32 remoteMissionSlotIdx = 0;
};

/// Picks the three fighters of a team. The changes live in the slots, and are sent as the menu leaves.
class UEditTeamMenu : public UMenuBase {
    DECLARE_CLASS(UEditTeamMenu, UMenuBase)
public:
    void FillOutCharacterList(const std::vector<TObjectPtr<UCharacterCardData>>& charList);
    /// A character of the arena or campaign team is sent on a remote mission only after a question.
    void OnCardAssignClick(UCharacterCardData* cardData);
    void OnCloseClicked(UMenuButton* menuBtn);
    void OnRemoteMissionContinueClicked(UMenuButton* menuBtn);
    void TriggerSwapAnim(int32 fromSlotIdx, int32 toSlotIdx);
    void OnSwapAnimFinished();
    void RemoveSlotHighlight();
    void UpdateHighlightedSlot();
    void UpdateHighlightedCharacters();
    void UpdateTeamThreatValue();

    /// For the script; the menu itself never raises it.
    SCRIPT_EVENT(TriggerSlotChangeAnim, void());

protected:
    void LoadMenuData() override;
    void NativeConstruct() override;
    void BeginBuildOff() override;
    void OnTutorialStateChanged(EMenuType TargetMenu) override;
    void RefreshTutorialHighlights() override;
    virtual void OnTutorialProgressChanged();

private:
    UEditTeamMenuCachedState& GetState();
    bool IsRemoteMission() { return GetState().teamType == ETeamType::RemoteMission; }
    std::vector<FName> GetSlottedNames() const;
    UCharacterCardData* GetSelectedCard() const;
    void SlotCurrentTeam();
    void HandleSlotClicked(UCharacterSlot* Slot);
    /// Puts the character into the selected slot. One that stands in another slot changes places with its occupant,
    /// unless the selected slot is empty: then nothing changes.
    void AssignCardToSelectedSlot(UCharacterCardData* Card);
    void SaveTeamIfChanged(TDelegate<void(bool)> OnComplete);
    bool IsSlottingTutorial() const;
    /// Takes the slot lesson's steps that the team already shows as done: the third place chosen when a fighter was
    /// put there, and the whole lesson once Amarael stands in the team. The steps then follow the taps in any order.
    void CatchUpSlottingTutorial(bool bClosing);
    void UpdateTutorialCallToActions();
    void DisableUpgradesForTutorial();

    TObjectPtr<UCharacterSlot> mCard0, mCard1, mCard2;
    TObjectPtr<UQuorlTextWidget> mPlayerThreatValue, mEnemyThreatValue;
    TObjectPtr<UCommonButton> mCloseBtn, mRemoteMissionContinueBtn, mRemoteMissionCancelBtn;
    TObjectPtr<UWidgetAnimation> mSwapAnim_0_to_1, mSwapAnim_0_to_2, mSwapAnim_1_to_0, mSwapAnim_1_to_2,
        mSwapAnim_2_to_0, mSwapAnim_2_to_1;
    TObjectPtr<UWidgetAnimation> mNormalEditTeamConfigAnim, mRemoteMissionConfigAnim;
    TObjectPtr<USortPanel> mSortPanel;
    TObjectPtr<USortAndFilterButton> mSortAndFilterBtn;
    TObjectPtr<UPanelWidget> mCharacterList;
    std::vector<TObjectPtr<UCharacterSlot>> mSlotArr;
    std::vector<TObjectPtr<UEditTeamCharacterContainer>> m_Roster;
    FEditTeamMenuData mEditTeamMenuData;
    TAssetSubclassOf<UEditTeamCharacterContainer> CharacterContainerBlueprintAssetPtr;
    int32 mSelectedSlotIdx = 0;
    FDelegateHandle mTutorialListenerHandle;
};
