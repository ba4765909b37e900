#pragma once

#include "OnlineData/LeagueMenuData.h"
#include "UI/Frontend/Menus/LeagueMenus.h"

class AMenuCharacterViewer;
class UDragPad;
class UProgressBar;
class URaidEnemySetupEntry;
class URaidLogEntry;
class UVerticalBox;

/// The raid's enemies at a chosen difficulty, with the countdown of the day; an officer picks the battle here.
class ULeagueRaidManagementMenu : public UMenuBase {
    DECLARE_CLASS(ULeagueRaidManagementMenu, UMenuBase)
public:
    void OnDifficultyButtonClicked0() { SetCurrentDifficulty(ERaidDifficulty::Difficulty1); }
    void OnDifficultyButtonClicked1() { SetCurrentDifficulty(ERaidDifficulty::Difficulty2); }
    void OnDifficultyButtonClicked2() { SetCurrentDifficulty(ERaidDifficulty::Difficulty3); }
    void SetCurrentDifficulty(ERaidDifficulty inDifficulty);
    AMenuCharacterViewer* GetBossViewer() const { return bossMesh; }
    /// The enemies shown are those of this data, from the next rebuild of the panels.
    FLeagueRaidManagementMenuData& GetManagementData() { return ManagementData; }

    TSubclassOf<URaidEnemySetupEntry> RaidSubBossSetupBluePrint;
    TSubclassOf<URaidEnemySetupEntry> RaidBossSetupBluePrint;
    TObjectPtr<AMenuCharacterViewer> bossMesh;
    TObjectPtr<UVerticalBox> RaidEnemyBox;
    TObjectPtr<USizeBox> RaidBossBox;
    TObjectPtr<UButton> DifficultyButton0;
    TObjectPtr<UButton> DifficultyButton1;
    TObjectPtr<UButton> DifficultyButton2;
    TObjectPtr<UTextBlock> DifficultyButtonText0;
    TObjectPtr<UTextBlock> DifficultyButtonText1;
    TObjectPtr<UTextBlock> DifficultyButtonText2;
    TObjectPtr<UHorizontalButtonBar> DifficultyButtonBar;
    TObjectPtr<UTextBlock> CurrentDifficultyText;
    TObjectPtr<UTextBlock> TimerText;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void PostAddedToViewport() override;
    void DestroyAllCharacterViewers() override;
    void BeginBuildOn() override;
    void BeginBuildOff() override;

private:
    void RebuildEnemyPanels();
    URaidEnemySetupEntry* MakeEntry(TSubclassOf<URaidEnemySetupEntry> Class,
                                    const std::shared_ptr<FLeagueRaidEnemyData>& Enemy);
    void OnEnemyPressed(const std::shared_ptr<FLeagueRaidEnemyData>& Enemy);

    FLeagueRaidManagementMenuData ManagementData;
    FLeagueScaleTransition Transition;
    bool m_bSelecting = false;
};

/// The current battle's enemy, what the league has left of its health, and each member's damage on it.
class ULeagueRaidLogMenu : public UMenuBase {
    DECLARE_CLASS(ULeagueRaidLogMenu, UMenuBase)
public:
    void OnRaidButtonClicked();
    /// Opens the raid menu at what felling the enemy pays.
    void OnRewardsButtonClicked();

    TSubclassOf<URaidLogEntry> RaidLogEntryBlueprint;
    /// Not used.
    TObjectPtr<UCharacterCardData> tempCharData;
    TObjectPtr<UDragPad> EnemyDragPad;
    TObjectPtr<UTextBlock> EnemyNameText;
    TObjectPtr<UTextBlock> EnemyThreatText;
    TObjectPtr<UTextBlock> EnemyHealthText;
    TObjectPtr<UProgressBar> EnemyHealthProgressBar;
    TObjectPtr<UVerticalBox> ScoreLogBox;
    TObjectPtr<UTextBlock> CurrentScoreText;
    TObjectPtr<UButton> RewardsButton;
    TObjectPtr<UTextBlock> RewardsButtonText;
    TObjectPtr<UButton> RaidButton;
    TObjectPtr<UTextBlock> RaidButtonText;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void OnRefreshOnlineDataComplete() override;
    void BeginBuildOn() override;
    void BeginBuildOff() override;

private:
    FLeagueRaidLogMenuData mData;
    TObjectPtr<AMenuCharacterViewer> m_EnemyViewer;
    FLeagueScaleTransition Transition;
};

class UCharacterCard;
class URewardItemContainer;
class UTacticEntry;
class UWidgetSwitcher;

/// Before a raid fight: the enemy, its tactics and rewards, and the player's raid team, with the launch.
/// Opens the raid log at an enemy that the league has already felled, rather than at the current one.
class ULeagueRaidLogMenuCachedState : public UMenuCachedState {
    DECLARE_CLASS(ULeagueRaidLogMenuCachedState, UMenuCachedState)
public:
    ELeagueRaidBattleType Battle{};
};

/// Opens the raid menu at a page of its enemy's panel: 0 the tactics, 1 the rewards.
class ULeagueRaidMenuCachedState : public UMenuCachedState {
    DECLARE_CLASS(ULeagueRaidMenuCachedState, UMenuCachedState)
public:
    int32 EnemyPage = 0;
};

class ULeagueRaidMenu : public UMenuBase {
    DECLARE_CLASS(ULeagueRaidMenu, UMenuBase)
public:
    void OnEditTeamButtonClicked();
    void OnLaunchTeamButtonClicked();
    void OnRefreshButtonClicked();
    void OnEnemyTacticsTabClicked(int32 inIndex);

    SCRIPT_EVENT(SetRewards, void(const std::vector<TObjectPtr<URewardItemContainer>>& rewards));

    TSubclassOf<UTacticEntry> TacticEntryBlueprint;
    TSubclassOf<URewardItemContainer> RewardItemContainerBluePrint;
    TObjectPtr<UDragPad> EnemyDragPad;
    TObjectPtr<UVerticalBox> TacticBox;
    TObjectPtr<UTextBlock> EnemyNameText;
    TObjectPtr<UTextBlock> EnemyThreatText;
    TObjectPtr<UTextBlock> EnemyHealthText;
    TObjectPtr<UProgressBar> EnemyHealthProgressBar;
    TObjectPtr<UButton> EditTeamButton;
    TObjectPtr<UTextBlock> EditTeamButtonText;
    TObjectPtr<UButton> LaunchButton;
    TObjectPtr<UTextBlock> LaunchButtonText;
    TObjectPtr<UWidgetSwitcher> LaunchButtonSwitcher;
    TObjectPtr<UButton> RefreshButton;
    TObjectPtr<UTextBlock> RefreshButtonText;
    TObjectPtr<UCharacterCard> CharacterCard0;
    TObjectPtr<UCharacterCard> CharacterCard1;
    TObjectPtr<UCharacterCard> CharacterCard2;
    TObjectPtr<UHorizontalButtonBar> EnemyTacticsButtonBar;
    TObjectPtr<UWidgetSwitcher> EnemyTacticsSwitcher;
    TObjectPtr<AMenuCharacterViewer> BossMesh;
    TObjectPtr<AMenuCharacterViewer> PlayerMesh;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void OnRefreshOnlineDataComplete() override;
    void OnBuildOffComplete() override;

private:
    void DropViewers();

    std::vector<TObjectPtr<UCharacterCard>> CharacterCards;
    FLeagueRaidMenuData RaidData;
    bool m_bLaunching = false;
};

namespace LeagueRaidTexts {
/// The name, threat and health of a raid enemy, as the raid screens show them.
void ShowEnemyFacts(const UMenuBase& Menu, const FLeagueRaidEnemyData& Enemy, UTextBlock* Name, UTextBlock* Threat,
                    UTextBlock* Health, UProgressBar* HealthBar);
/// The enemy's threat value as the raid screens show it; 0 for no enemy.
int32 ThreatOf(const UMenuBase& Menu, const FAIData& AI);
}  // namespace LeagueRaidTexts
