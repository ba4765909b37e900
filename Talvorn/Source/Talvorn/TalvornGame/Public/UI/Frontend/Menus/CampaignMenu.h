#pragma once

#include "OnlineData/CampaignMenuData.h"
#include "UI/Framework/MenuBase.h"

class ACampaignBattleLadder;
class ACampaignLevelScriptActor;
class UCampaignSummaryWindow;
class UCurrencyPrice;
class UMenuButton;
class UTabBar;
class UWidgetSwitcher;
struct FSimulateBattleMenuResponse;

DECLARE_ENUM(ECampaignMenuState, ERET_ChapterView, ERET_BattleSummaryView, ERET_MAX);

class UCampaignMenuCachedState : public UMenuCachedState {
    DECLARE_CLASS(UCampaignMenuCachedState, UMenuCachedState)
public:
    /// The chapter.
    int32 selectedTabIndex = 0;
    FName selectedBattleID;
    ECampaignMenuState MenuState = ECampaignMenuState::ERET_ChapterView;
    std::vector<EDifficulty> campaignDifficulties;
};

/// Lies over the campaign map, and tells the fingers that slide it from those that tap it.
class UCampaignMapPad : public UUserWidget {
    DECLARE_CLASS(UCampaignMapPad, UUserWidget)
public:
    UCampaignMapPad() { Visibility = EVisibility::Visible; }

    EReply NativeOnPointerDown(const FGeometry& Geometry, const FPointerEvent& Event) override;
    EReply NativeOnPointerMove(const FGeometry& Geometry, const FPointerEvent& Event) override;
    EReply NativeOnPointerUp(const FGeometry& Geometry, const FPointerEvent& Event) override;

    TDelegate<void(FVector2D Position)> OnTapped;
    /// With the distance to the right.
    TDelegate<void(float)> OnDragged;
    /// When a finger that has dragged is lifted, with whether it went to the right.
    TDelegate<void(bool bToTheRight)> OnDragEnded;
};

/// The campaign's chapters on the map: first the ladders of one chapter, then the summary of one ladder's battle.
/// Whatever takes a battle does nothing for one that the chapter lacks at its chosen difficulty.
class UCampaignMenu : public UMenuBase {
    DECLARE_CLASS(UCampaignMenu, UMenuBase)
public:
    void InitDifficulties();
    void SetAndInitChapter(int32 InChapterIndex, FName currentBattle);
    /// Heroic is refused while it is locked.
    void DifficultyClicked(EDifficulty InDifficulty);
    void SetCurrentBattleLadderChapterView(ACampaignBattleLadder* battleLadder, bool bMoveCameraInstantaneous);
    /// The next back press returns to the chapter view.
    void SetCurrentBattleLadderSpecificView(ACampaignBattleLadder* battleLadder, bool bMoveCameraInstantaneous);

    void OnSummaryWindowStartButtonClicked(FName BattleID);
    void GoToFightInCurrentTab(FName InID);
    /// Wins the current ladder's battle without a fight.
    void OnWinBtnClicked();
    void PurchaseMoreRetries(FName InBattleID);
    void ShowEnergyReplenishPopup();

    int32 GetHeroicModeRemainingRetries(FName InBattleID) const;
    bool CanPurchaseMoreHeroicAttempts(FName InBattleID) const {
        return GetNextHeroicRetryPurchaseCost(InBattleID) > 0;
    }
    /// -1 when none can be bought.
    int32 GetNextHeroicRetryPurchaseCost(FName InBattleID) const;
    int32 GetHeroicModeMaxRetries() const { return CampaignMenuData.heroicRetriesMax; }
    EDifficulty GetCurrentDifficulty() const;
    FName GetCurrentBattleId() const { return CurrentBattleId; }
    ECampaignMenuState GetCurrentMenuState() const { return m_MenuState; }
    ACampaignLevelScriptActor* GetCampaignLevelScriptActor() const;
    ACampaignBattleLadder* GetCurCampaignBattleLadder() const { return mCurCampaignBattleLadder; }
    /// The map's nodes too; the one that the tutorial sends the player to is what its hint is about.
    void CollectSceneSights(std::vector<FSceneSight>& Sights) const override;

    /// The script picks the ladder, and calls the view operation of the current state.
    SCRIPT_EVENT(OnNewChapterSet, void(FCampaignTabData Data, FName currentBattle));
    SCRIPT_EVENT(SetChapterSelectButtonEnabled, void(bool bNewIsEnabled));
    /// For the script; the menu changes its view through the two view operations.
    SCRIPT_EVENT(SwitchViewMode, void());

    int32 CurrentChapterIndex = 0;
    FName CurrentBattleId;
    bool bCanMoveCamera = true;
    bool bIsViewingSummaryWindow = false;
    FCampaignMenuData CampaignMenuData;
    /// The one chosen for each chapter.
    std::vector<EDifficulty> campaignDifficulties;
    TObjectPtr<ACampaignBattleLadder> mCurCampaignBattleLadder;

    TObjectPtr<UCampaignSummaryWindow> CampaignSummaryWindow;
    /// The price that the retry purchase popup shows.
    TObjectPtr<UCurrencyPrice> PurchaseMoreRetriesPriceData;
    /// "NormalDifficultyButton" and "HeroicDifficultyButton".
    TObjectPtr<UTabBar> mTabBar;
    /// A tab for each chapter, made as the menu opens.
    TObjectPtr<UTabBar> TabSelect;
    TObjectPtr<UWidget> mTabSelectView;
    TObjectPtr<UWidgetSwitcher> mWidgetSwitcher;
    TObjectPtr<UCampaignMapPad> mMapPad;

protected:
    void Initialize() override;
    void NativeConstruct() override;
    void LoadMenuData() override;
    void PostAddedToViewport() override;
    void BeginBuildOff() override;
    void OnTutorialStateChanged(EMenuType TargetMenu) override;

private:
    const FCampaignTabData* GetChapter() const;
    const FCampaignNodeData* FindNode(FName BattleID) const;
    FName GetLastUnlockedBattle() const;
    void RestoreSelection();
    void AddChapterTabs();
    void BindDifficultyTabs();
    void SelectDifficultyTab(EDifficulty Difficulty) const;
    void ApplyTutorialLimits();
    void ShowView(ECampaignMenuState View, ACampaignBattleLadder* Ladder, bool bInstant);
    void RememberSelection(UCampaignMenuCachedState& State, FName BattleID) const;
    void ReleaseBackButton();
    void FillSummary();
    void OnMapTapped(FVector2D Position);
    void OnSummarySwiped(bool bToTheRight);
    /// False, with the offer or the message shown, when a heroic battle has no retry left.
    bool CheckRetries(const FCampaignNodeData& Node);
    void OnSimulated(const FSimulateBattleMenuResponse& Response);
    void OnRetriesPurchased(bool bSuccess);
    void EndRetryPurchase();
    void ShowMessage(FName Table, const FString& KeyStem) const;

    ECampaignMenuState m_MenuState = ECampaignMenuState::ERET_ChapterView;
    /// The next load ends the retry purchase.
    bool m_bRetriesBought = false;
    /// The tutorial asks for the next battle.
    bool m_bTutorialCallsBattle = false;
};
