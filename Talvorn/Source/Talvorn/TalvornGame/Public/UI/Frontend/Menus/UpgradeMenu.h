#pragma once

#include "Core/Math.h"
#include "GameEnums.h"
#include "UI/Framework/MenuBase.h"

#include <array>

class AMenuCharacterViewer;
class UCharacterCardData;
class UDragPad;
class UEquipGearTutorialData;
class UGearCardData;
class UGearListItem;
class UGearSetEffectEntry;
class UGearSlot;
class UImage;
class UPanelWidget;
class UProgressBar;
class UPromoteStarLevelButton;
class UQuorlTextWidget;
class UScrollBox;
class USkillEntry;
class UStarRating;
class UTabBar;
class UTalentEntry;
class UTalentEntryData;
class UTextBlock;
class UToggleButton;
class UUpgradeMenuData;
class UWidgetSwitcher;

/// Opens the upgrade menu on one character, and brings it back with its panel and gear list as they were.
class UUpgradeMenuCachedState : public UMenuCachedState {
    DECLARE_CLASS(UUpgradeMenuCachedState, UMenuCachedState)
public:
    static constexpr uint8 NoGearList = 255;

    FName CharID;
    bool IsOwned = false;
    /// The EGearSlotType whose gear list is open, or NoGearList.
    uint8 CurrentSlotType = NoGearList;
    /// 0 with no panel open, else the tab's index + 1.
    int32 CurrentPanelIdx = 0;
};

/// One character of the roster: its model, stats, stars, skills, talents and gear, and every way to improve them.
/// Each change is a request to the back end, under the loading overlay and an input gate, and the menu shows the
/// profile that the reply brings.
class UUpgradeMenu : public UMenuBase {
    DECLARE_CLASS(UUpgradeMenu, UMenuBase)
public:
    static constexpr const char* PromotingGate = "Promoting";
    static constexpr const char* TalentRerollingGate = "Talent Rerolling";
    static constexpr const char* TalentUnlockingGate = "Talent Unlocking";
    static constexpr const char* GearApplyingGate = "Gear Applying";
    static constexpr const char* SavingGearViewedGate = "Saving Gear Viewed";
    /// After a gear change earns the figure a new look.
    static constexpr float NewLookPromoteDelay = 1.0f;

    // Promotion.
    void OnStarIncreaseClick();
    void OnStarIncreaseAttemptComplete(bool bSuccess);
    void OnPromoteSequenceComplete();
    void UpdateStarRating();
    void UpdateStatFields();

    // Gear.
    void SetGearList();
    void DismissGearList();
    void SaveGear();
    void OnGearSetAttemptComplete(bool bSuccess);
    void OnGearSlotClicked(EGearSlotType Slot);
    void OnGearListItemClicked(UGearListItem* Item);

    // Panels, talents and skills.
    void OnTabSelected(int32 InIndex);
    void OnPanelDismissed();
    void OnTalentUnlockClicked(UTalentEntry* Entry);
    void OnTalentRerollClicked(UTalentEntry* Entry);
    void OnTalentSlotUnlockComplete(bool inSuccess);
    void OnTalentRerollComplete(bool inSuccess, UTalentEntryData* oldTalent, UTalentEntryData* newTalent);
    void OnTalentSelectionComplete(bool inSuccess);
    void OnSkillEntryClicked(USkillEntry* Entry);
    void OnSkillUpgradeComplete(bool inSuccess);
    void OnXPConsumableBtnClick();

    AMenuCharacterViewer* GetSpawnedMenuCharacter() const { return mMesh; }
    UUpgradeMenuData* GetMenuData() const { return mUpgradeMenuData; }
    const std::vector<TObjectPtr<UGearListItem>>& GetGearRows() const { return mGearRows; }
    bool IsGearListShown() const { return IsGearShown; }

    SCRIPT_EVENT(SetCharacterText,
                 void(FText BaseName, FText VariantName, FText ClassName, FText VariantSummary, FText TierText));
    SCRIPT_EVENT(SetLevelNumbers, void(int32 currentLevel, int32 currentXP, int32 maxXP, bool shouldShowButton));
    SCRIPT_EVENT(SetShardNumbers, void(int32 curCount, int32 maxCount, bool shouldShowButton));
    SCRIPT_EVENT(SetStatNumbers,
                 void(int32 threat, int32 health, int32 damage, int32 critChance, int32 critDamage, float defense,
                      float stunChance, float lethalChance, float lethalMult, float powerGen, float stunResistance));
    SCRIPT_EVENT(SetGearCount, void(int32 GearCount));
    SCRIPT_EVENT(AnimateStarRating, void(std::vector<int32> inStars));
    SCRIPT_EVENT(InitGearListOn, void());
    SCRIPT_EVENT(InitGearListOff, void());
    SCRIPT_EVENT(AnimateGearListOn, void());
    SCRIPT_EVENT(AnimateGearListOff, void());
    SCRIPT_EVENT(TabSelectedEvent, void(int32 InIndex));

    bool IsGearShown = false;
    TSubclassOf<UGearListItem> GearListItemBluePrint;
    float PromotionZoomFOVDiff = 10.0f;
    float PromotionFadeTime = 1.5f;

protected:
    void LoadMenuData() override;
    void NativeConstruct() override;
    void PostAddedToViewport() override;
    void OnRefreshOnlineDataComplete() override;
    void OnBuildOnComplete() override;
    void BeginBuildOff() override;
    void OnBuildOffComplete() override;
    void OnFadeInComplete() override;
    void OnTutorialStateChanged(EMenuType TargetMenu) override;

private:
    UUpgradeMenuCachedState* GetState() const;
    UCharacterCardData* GetCard() const;
    void ReadCard();
    void ShowCharacterText(const UCharacterCardData& Card);
    void ShowOwnership();
    void ShowLevel(const UCharacterCardData& Card);
    void ShowPanels();
    void ShowGearListState();
    void UpdateGearSlots();
    int32 ComputeGearAppearanceTier() const;
    void SpawnViewer(bool bPhaseIn);
    void ClearPromoteTimer();
    void BindBackToGearList(bool bBind);
    void ShowGearTutorialMarks();
    void RefreshTutorialHighlights() override;
    /// The equip tutorial's piece, while the tutorial is about the character on show.
    const UEquipGearTutorialData* GetGearTutorialForThisCharacter() const;
    /// The request pattern: overlay and gate up, then the call.
    void BeginRequest(const char* Gate);
    /// False when the reply failed; the overlay and the gate are down either way.
    bool EndRequest(const char* Gate, bool bSuccess);
    void OfferPromotion();
    void RequestPromotion();
    UTalentEntryData* BuildPendingTalent(FName& OutCharacter) const;
    void OpenTalentPopup(FName Character, UTalentEntryData* Current, UTalentEntryData* New);
    void ContinueBuildOff();

    TObjectPtr<UTabBar> mTabBar;
    TObjectPtr<UWidgetSwitcher> mWidgetSwitcher;
    TObjectPtr<UGearSetEffectEntry> mBonusEntry0, mBonusEntry1, mBonusEntry2;
    TObjectPtr<UToggleButton> mAscendingSortToggleBtn;
    TObjectPtr<UQuorlTextWidget> mSortOrderText;
    TObjectPtr<UPromoteStarLevelButton> mPromoteStarLevelButton;
    int32 mCachedStarRating = 0;
    int32 mCurStarRating = 0;
    TObjectPtr<UStarRating> mStarRating;
    TObjectPtr<UUpgradeMenuData> mUpgradeMenuData;
    TObjectPtr<UPanelWidget> ShardCountBox;
    TObjectPtr<UPanelWidget> mLevelDataBox;
    TObjectPtr<UDragPad> mDragPad;
    TObjectPtr<UGearSlot> mHeadGearSlot, mTorsoGearSlot, mArmsGearSlot, mLegsGearSlot, mEquipmentGearSlot;
    TObjectPtr<UScrollBox> mGearSlotList;
    /// Over an empty gear list: that the fighter has no piece for the slot, and where pieces come from.
    TObjectPtr<UTextBlock> mNoGearText;
    TObjectPtr<UImage> mClassImg;
    TObjectPtr<UProgressBar> mXPProgressBar;
    TObjectPtr<UWidgetSwitcher> mLevelXPSwitcher;
    TObjectPtr<UTalentEntry> mTalentEntry0, mTalentEntry1, mTalentEntry2, mTalentEntry3, mTalentEntry4;
    TObjectPtr<USkillEntry> mSkillEntry0, mSkillEntry1, mSkillEntry2, mSkillEntry3;
    std::array<TObjectPtr<UGearSlot>, NumGearSlots> mGearSlots{};
    TObjectPtr<AMenuCharacterViewer> mMesh;
    FRotator mCachedRotation;

    /// The card as the profile has it, read again after every change.
    TObjectPtr<UCharacterCardData> mCard;
    std::vector<TObjectPtr<UGearListItem>> mGearRows;
    int32 mGearAppearanceTier = 0;
    bool mPendingStarAnimation = false;
    std::array<bool, NumGearSlots> mVisitedGearSlots{};
    FTimerHandle mPromoteTimer;
    bool mbBackBound = false;
};
