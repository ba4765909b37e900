#pragma once

#include "Core/TimerManager.h"
#include "UI/Frontend/Components/ComponentBase.h"

class UButton;
class UFightModifierBase;
class UImage;
class UItemData;
class UPanelWidget;
class UQuorlTextWidget;

DECLARE_ENUM(ECampaignSummarySimButtonState, Enabled, Disabled, Invisible);

class UCampaignSummaryWindowData : public UObject {
    DECLARE_CLASS(UCampaignSummaryWindowData, UObject)
public:
    FString ChapterName;
    FName BattleName;
    std::vector<TObjectPtr<UItemData>> PotentialRewards;
    bool bLocked = false;
    std::vector<TObjectPtr<UFightModifierBase>> FightModifiers;
    bool bShowHeroicModeRemainRetries = false;
    int32 HeroicModeRemainingRetries = 0;
    /// When the retries are refilled.
    FDateTime heroicRetriesReset;
    bool BattleCanBeSimulated = false;
    bool BattleIsUnlockedForSimulation = false;
    int32 NumPlayerSimTickets = 0;
    int32 EnergyCost = 0;
};

/// Tells of one campaign battle: its story, its rewards and what it costs.
class UCampaignSummaryWindow : public UComponentBase {
    DECLARE_CLASS(UCampaignSummaryWindow, UComponentBase)
public:
    void SetData(UCampaignSummaryWindowData* Data);
    /// For the layout's own classes; this one does nothing with a tap.
    virtual void OnClick() {}

    EReply NativeOnPointerDown(const FGeometry& Geometry, const FPointerEvent& Event) override;
    EReply NativeOnPointerUp(const FGeometry& Geometry, const FPointerEvent& Event) override;

    SCRIPT_EVENT(SetLockedVisualState, void(bool bLocked));
    SCRIPT_EVENT(SetEnergyAndSimValues, void(FText EnergyAmount, FText SimAmount));
    SCRIPT_EVENT(SetSimButtonState, void(ECampaignSummarySimButtonState State));
    SCRIPT_EVENT(SetTime, void(FTimespan TimeRemaining, FDateTime Expiration));
    SCRIPT_EVENT(SetStartButtonTutorialCTAState, void(bool bShowTutorialCTA));

    TObjectPtr<UCampaignSummaryWindowData> mData;
    /// The title of a locked battle.
    FText LockedTxt;
    TObjectPtr<UButton> SimButton;
    /// A swipe is longer and quicker than these.
    float MinTouchLengthForSwip = 35.0f;
    float MinTouchTimeForSwip = 1.0f;
    TObjectPtr<UQuorlTextWidget> mChapterText, mTitleTxt, mDescriptionTxt;
    /// The layout's to fill.
    TObjectPtr<UQuorlTextWidget> mFightModifierTxt;
    TObjectPtr<UPanelWidget> mRewardBox, mHeroicRetriesRemainingBox;
    TObjectPtr<UImage> mHeroicRetriesRemainingIcon1, mHeroicRetriesRemainingIcon2, mHeroicRetriesRemainingIcon3;
    float mPaddingBetweenPreviewItems = 20.0f;
    /// True for a swipe to the right.
    TEvent<bool> SwipeDelegate;

protected:
    void NativeConstruct() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }

private:
    void FillOut();
    void FillRewards();
    void FillRetries();
    void UpdateTimer();

    std::optional<FVector2D> m_TouchStart;
    float m_TouchTime = 0.0f;
    FTimerHandle m_RefreshTimer;
};
