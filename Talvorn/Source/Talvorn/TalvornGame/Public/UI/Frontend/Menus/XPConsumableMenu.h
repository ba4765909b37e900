/*
 * Turns a pick of experience capsules into one request for the character named in the cached
 * state. Toggled entries go in and out of a picked list, and the row of cards, the projected level
 * and the request all concern that list. The script events for experience and stats carry current
 * and projected values side by side, so a script can draw the gain without remembering earlier
 * figures.
 */
#pragma once

#include "UI/Framework/MenuBase.h"

class UCharacterCardData;
class UCommonButton;
class UImage;
class UItemBase;
class UMenuButton;
class UPaginatedList;
class UPlayerIcon;
class UQuorlTextWidget;
class UToggleButton;
class UUniformGridPanel;
class UXPCard;
class UXPConsumableContainer;
class UXPConsumableContainerData;
class UXPConsumableMenuData;

/// Opens the experience menu on one character.
class UXPConsumableMenuCachedState : public UMenuCachedState {
    DECLARE_CLASS(UXPConsumableMenuCachedState, UMenuCachedState)
public:
    // A default FName is None, so whoever opens the menu has to fill this in for it to name a
    // character.
    FName CharacterID;
};

/// Feeds a character experience capsules: the player picks any number, sees the level they would reach, and uses
/// them in one request.
class UXPConsumableMenu : public UMenuBase {
    DECLARE_CLASS(UXPConsumableMenu, UMenuBase)
public:
    /// The most cards that the row of picked capsules shows; the rest are used all the same.
    static constexpr int32 MaxCommittedCards = 15;

    void OnExecuteConsumeClick(UMenuButton* menuBtn);
    void OnCancelClick(UMenuButton* menuBtn);
    void OnSelectAllChecked(bool InChecked);
    void TriggerCommittedXPPopup();
    // Hands out the menu's own list, not a copy: a later pick or unpick changes it under the
    // caller, so copy it before a loop that may cause either.
    const std::vector<TObjectPtr<UXPConsumableContainerData>>& GetPicked() const { return mXPBreakdownArr; }
    int32 GetPotentialLevel() const { return mPotentialLevel; }

    SCRIPT_EVENT(SetPagePipCount, void(int32 inCount));
    SCRIPT_EVENT(SetCurrentPipIndex, void(int32 inIndex));
    SCRIPT_EVENT(SetCurrentXPData, void(int32 currentLevel, int32 potentialLevel, float curXP, float potentialXP));
    SCRIPT_EVENT(SetStatNumbers, void(int32 curThreat, int32 nextThreat, int32 curHealth, int32 nextHealth,
                                      int32 curDamage, int32 nextDamage));

protected:
    void LoadMenuData() override;
    void NativeConstruct() override;

private:
    FName GetCharacterID() const;
    UCharacterCardData* GetCard() const;
    void ShowHeader(const UCharacterCardData& Card);
    void Sort(bool bAscending);
    void RefreshList();
    void OnEntryToggled(UItemBase* Entry);
    void Pick(UXPConsumableContainerData* Unit);
    void Unpick(UXPConsumableContainerData* Unit);
    void ShowCommittedCards();
    void UpdateProjection();
    void OnConsumeComplete(bool bSuccess);
    void OnCommittedXPRemoved(UXPConsumableContainerData* Unit);

    TSubclassOf<UXPConsumableContainer> XPConsumableContainerBluePrint;
    TSubclassOf<UXPCard> XPCardBlueprint;
    TObjectPtr<UPaginatedList> mPagedXPList;
    TObjectPtr<UToggleButton> mAscendingSortToggleBtn;
    TObjectPtr<UQuorlTextWidget> mSortOrderText, mCharNameTxt, mClassNameTxt, mSelectAllClassTxt;
    TObjectPtr<UImage> mClassImg, mXPClassIcon;
    TObjectPtr<UPlayerIcon> mCharIcon;
    TObjectPtr<UUniformGridPanel> mCommittedXPGrid;
    TObjectPtr<UCommonButton> mExecuteXPBtn, mCancelXPBtn;
    std::vector<TObjectPtr<UXPConsumableContainer>> mCommitedXPContainers;
    TObjectPtr<UXPConsumableMenuData> mData;
    // The whole pick, which may outgrow the row of cards: with 20 capsules picked, the row shows
    // 15 while this holds all 20.
    std::vector<TObjectPtr<UXPConsumableContainerData>> mXPBreakdownArr;
    // Starts at 0, which stands until a projection is stored.
    int32 mPotentialLevel = 0;
};
