/*
 * Declares the screen where one current piece of gear is upgraded by feeding it others, and where
 * its random effects are rerolled. The cached state carries the piece to open at, and the roster
 * data comes in through its own callback. Chosen pieces gather in one committed list with a
 * breakdown price kept beside it. Both actions have a confirm step and a completion handler that
 * receives gear data. Script events carry levels, counts and screen changes to the layout.
 */
#pragma once

#include "UI/Framework/MenuBase.h"
#include "UI/Framework/MenuTypes.h"

// Forward declarations are enough because this header uses these types only through pointers,
// references and class references. Code that touches their members needs their own headers.
class UCommonButton;
class UCommonButtonWithPriceTag;
class UCurrencyPrice;
class UEffectDescription;
class UGearCardData;
class UGearRosterBase;
class UGearRosterContainer;
class UGearRosterContainerData;
class UGearRosterMenuData;
class UGearSetEffectEntry;
class UItemBase;
class UMenuButton;
class UOverlay;
class UQuorlTextWidget;
class URandomEffectDescription;
class UScrollingPaginatedList;
class UToggleButton;
class UUniformGridPanel;
class UVerticalBox;
struct FBreakdownGearResponse;

/// Opens the gear roster at one piece of gear.
class UGearRosterMenuCachedState : public UMenuCachedState {
    DECLARE_CLASS(UGearRosterMenuCachedState, UMenuCachedState)
public:
    /// Of the gear to upgrade; none for the whole roster.
    FName GUID;
};

/// Upgrades one piece of gear by feeding it others of the collection, and rerolls its random effects. The roster
/// offers every piece but the current one and those worn.
class UGearRosterMenu : public UMenuBase {
    DECLARE_CLASS(UGearRosterMenu, UMenuBase)
public:
    /// The most tiles that the row of committed pieces shows; the rest are fed all the same.
    static constexpr int32 MaxCommittedTiles = 15;

    void OnExecuteUpgradeClick(UMenuButton* menuBtn);
    void OnSelectAllChecked(bool InChecked);
    void TriggerCommittedGearPopup();
    // The response is borrowed by reference, so anything needed after the call has to be copied.
    // No separate success flag comes with it, unlike in OnRerollComplete.
    void OnGearBreakdownAttemptComplete(const FBreakdownGearResponse& _breakdownGearResponse,
                                        UGearCardData* newGearCardData);
    void OnRerollComplete(bool inSuccess, UGearCardData* newGearCardData);

    // Both completion handlers are handed a gear record, so ask again after a reply instead of
    // keeping this pointer.
    UGearCardData* GetCurrentGear() const { return CurGearData; }
    // This is the menu's own list, not a copy: adding or removing pieces can invalidate iterators
    // that a caller still holds.
    const std::vector<TObjectPtr<UGearRosterContainerData>>& GetCommitted() const { return mGearBreakdownDataArr; }
    UCurrencyPrice* GetBreakdownPrice() const { return CurGearBreakdownPrice; }

    SCRIPT_EVENT(SetCurrentGearData,
                 void(int32 gearLevel, int32 potentialLevel, float curXP, float potentialXP, bool IsGearMaxed));
    SCRIPT_EVENT(SetGearCount, void(int32 GearCount));
    SCRIPT_EVENT(SetPagePipCount, void(int32 inCount));
    SCRIPT_EVENT(SetCurrentPipIndex, void(int32 inIndex));
    SCRIPT_EVENT(SetSelectAllChecked, void(bool inEnabled));
    SCRIPT_EVENT(ToRerollScreenInit, void());
    SCRIPT_EVENT(ToRerollScreen, void());
    SCRIPT_EVENT(ToUpgradeScreen, void());

protected:
    void LoadMenuData() override;
    void NativeConstruct() override;
    void BeginBuildOff() override;

private:
    void OnGearRosterDataReceived(bool bSuccess, UGearRosterMenuData* Data);
    void SortGear(bool bAscending);
    void FillOutGearList();
    // Receives the tapped widget, while Commit and Uncommit take the data record behind it.
    void HandleGearEntryClicked(UItemBase* Entry);
    void Commit(UGearRosterContainerData* Piece);
    void Uncommit(UGearRosterContainerData* Piece);
    // The grid can show fewer pieces than are committed: with 20 in the list it has 15 tiles, and
    // all 20 are still fed.
    void RefreshCommittedGearGrid();
    void UpdateBreakdownPrice(UCurrencyPrice* Price);
    void RefreshCurrentGear();
    // The level is a parameter, so the caller can ask for one other than the gear's present level.
    void ShowEffects(int32 PotentialLevel);
    void ShowSetBonuses();
    void ConfirmBreakdown();
    void HandleRerollClicked(URandomEffectDescription* Line);
    // Takes the same kind of line as HandleRerollClicked, so the choice of effect can pass through
    // the confirmation.
    void ConfirmReroll(URandomEffectDescription* Line);
    void HandleCommittedEntryRemoved(UGearRosterContainerData* Piece);
    void RefreshAll();

    TSubclassOf<UGearRosterContainer> GearRosterContainerBluePrint;
    TSubclassOf<UGearRosterBase> GearBaseBlueprint;
    TSubclassOf<UEffectDescription> EffectDescriptionBlueprint;
    TSubclassOf<URandomEffectDescription> RandomEffectDescriptionBlueprint;
    TSubclassOf<UGearSetEffectEntry> SetEffectEntryBlueprint;
    TObjectPtr<UScrollingPaginatedList> mScrollingPagedGearList;
    TObjectPtr<UGearRosterBase> mCurrentGear;
    TObjectPtr<UOverlay> mEquippedOverlay;
    TObjectPtr<UQuorlTextWidget> mCharNameTxt, mGearNameTxt;
    TObjectPtr<UUniformGridPanel> mCommittedGearGrid;
    TObjectPtr<UVerticalBox> mCoreEffectsBox;
    TObjectPtr<UQuorlTextWidget> mRandomEffectsTxt;
    TObjectPtr<UVerticalBox> mRandomEffectsBox, mUpgradeRandomEffectsBox;
    TObjectPtr<UQuorlTextWidget> mSetNameTxt;
    TObjectPtr<UVerticalBox> mSetEffectsBox;
    TObjectPtr<UCommonButtonWithPriceTag> mExecuteUpgradeBtn;
    TObjectPtr<UCommonButton> mCancelUpgradeBtn;
    TObjectPtr<UToggleButton> mAscendingSortToggleBtn;
    TObjectPtr<UQuorlTextWidget> mSortOrderText;
    TObjectPtr<UGearRosterMenuData> mGearRosterMenuData;
    std::vector<TObjectPtr<UGearRosterContainerData>> currentGearContainerDatas;
    TObjectPtr<UGearCardData> CurGearData;
    TObjectPtr<UCurrencyPrice> CurGearBreakdownPrice;
    std::vector<TObjectPtr<UGearRosterContainerData>> mGearBreakdownDataArr;
    TObjectPtr<UQuorlTextWidget> mModMaterialAmountTxt;
};
