/*
 * Drives three league raid screens: one lists the enemies of a difficulty and picks a battle, one
 * shows a battle's log, and one shows the fight with the player's team and launches it.
 * LoadMenuData requests the data, stores the reply in a member and reports to OnMenuDataReady. The
 * log and raid menus then fill their widgets in OnRefreshOnlineDataComplete, while the management
 * menu builds its panels from SetCurrentDifficulty or straight from the reply. Choices travel
 * between the menus in cached-state objects that hold a battle or a page. Spawned 3D characters
 * are kept in members, and the old one goes before a new one is spawned.
 */
#include "UI/Frontend/Menus/LeagueRaidMenus.h"

#include "App/ServerTime.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "OnlineData/OnlineGameData.h"
#include "UI/Button.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/ButtonBar.h"
#include "UI/Frontend/Components/CharacterCard.h"
#include "UI/Frontend/Components/DragPad.h"
#include "UI/Frontend/Components/LeagueCards.h"
#include "UI/Frontend/Components/LeagueWidgets.h"
#include "UI/Frontend/Components/RewardItemContainer.h"
#include "UI/Frontend/Menus/EditTeamMenu.h"
#include "UI/MessageDialog.h"
#include "UI/Panels.h"
#include "UI/ProgressBar.h"
#include "UI/Scene/MenuCharacterViewer.h"
#include "UI/Services/UIUtilities.h"
#include "UI/TextBlock.h"
#include "World/World.h"

#include <fmt/format.h>

using LeagueUI::BindClick;
using LeagueUI::SetText;

namespace {

// Gives null when there is no game instance or no character library, so callers test the card
// before they spawn a 3D character from it.
UCharacterCardData* CardOf(const UMenuBase& Menu, const FAIData& AI) {
    const UTalvornGameInstance* Game = Menu.GetTalvornGameInstance();
    return Game && Game->m_CharacterLibrary ? Game->m_CharacterLibrary->CreateAICharacterCardData(AI) : nullptr;
}

/// A difficulty by the name on its tab.
FText DifficultyText(ERaidDifficulty Difficulty) {
    switch (Difficulty) {
        case ERaidDifficulty::Difficulty1: return GetGameText("League", "Normal");
        case ERaidDifficulty::Difficulty2: return GetGameText("League", "Hard");
        case ERaidDifficulty::Difficulty3: return GetGameText("League", "Brutal");
        default: return GetGameText("League", "NoDifficulty");
    }
}

}  // namespace

// Shared by the log and raid menus, so both word an enemy the same way. HealthPercent is a
// fraction: 0.5 prints as "50 percent health left", while the bar takes the 0.5 as it is. The
// printed number is rounded, so 0.004 reads as 0 percent although the menus still treat that enemy
// as alive, because they compare the fraction itself with zero.
void LeagueRaidTexts::ShowEnemyFacts(const UMenuBase& Menu, const FLeagueRaidEnemyData& Enemy, UTextBlock* Name,
                                     UTextBlock* Threat, UTextBlock* Health, UProgressBar* HealthBar) {
    SetText(Name, FighterName(Enemy.AIData.AICharacterID));
    SetText(Health, fmt::format("{:2.0f} percent health left", Enemy.HealthPercent * 100));
    if (HealthBar) HealthBar->SetPercent(Enemy.HealthPercent);
    SetText(Threat, fmt::format("THREAT: {}", ThreatOf(Menu, Enemy.AIData)));
}

// Sums up an enemy as one number by treating it as a character of the library. Without a library
// or a character ID the answer is 0, and that test comes first so that the base stats are not
// looked up for an empty ID.
int32 LeagueRaidTexts::ThreatOf(const UMenuBase& Menu, const FAIData& AI) {
    const UTalvornGameInstance* Game = Menu.GetTalvornGameInstance();
    const UCharacterLibrary* Library = Game ? Game->m_CharacterLibrary.Get() : nullptr;
    if (!Library || AI.AICharacterID.IsNone()) return 0;
    // The character at the enemy's level and stars with the enemy's skills; what a fight adds to it does not count.
    const FCharacterBaseStats& BaseStats = Library->GetCharacterBaseStats(AI.AICharacterID);
    // Only the gear set is named here, and the other sources keep their defaults. The skill levels
    // have to be copied in before CalculateThreatValue reads Sources, or the enemy would be rated
    // without them.
    FCharacterEffectSources Sources{.GearSet = BaseStats.GearSet};
    UCharacterLibrary::CopyAISkillLevels(Sources, AI);
    return Library->CalculateThreatValue(BaseStats, AI.CharacterLevel, AI.StarRating, Sources);
}

// ---- Raid management

void ULeagueRaidManagementMenu::NativeConstruct() {
    Super::NativeConstruct();
    BindClick(DifficultyButton0, this, &ThisClass::OnDifficultyButtonClicked0);
    BindClick(DifficultyButton1, this, &ThisClass::OnDifficultyButtonClicked1);
    BindClick(DifficultyButton2, this, &ThisClass::OnDifficultyButtonClicked2);
    // Builds the panels from whatever ManagementData holds at this point. If the reply has not
    // come yet, that is the default data, and the reply rebuilds the panels later.
    PostAddedToViewport();
}

// The reply is stored even when the load failed, and bSuccess is passed on for the framework to
// judge. When the menu is not live, the panels are left alone here and the stored data waits for
// PostAddedToViewport to build from it.
void ULeagueRaidManagementMenu::LoadMenuData() {
    GetOnlineGameData()->GetLeagueRaidManagementMenuData(
        {this, [this](bool bSuccess, const FLeagueRaidManagementMenuData& Data) {
             ManagementData = Data;
             if (IsLive()) RebuildEnemyPanels();
             OnMenuDataReady(bSuccess);
         }});
}

// Sends the stored difficulty back through its own setter, so that the tab, the label and the
// panels are brought into step with the data before the base class goes on.
void ULeagueRaidManagementMenu::PostAddedToViewport() {
    SetCurrentDifficulty(ManagementData.CurrentDifficulty);
    Super::PostAddedToViewport();
}

// Changes the difficulty in one place: the stored value, the toggled tab, the label and the panels
// move together. The stored value matters beyond the display, since OnEnemyPressed sends it along
// when a battle is selected.
void ULeagueRaidManagementMenu::SetCurrentDifficulty(ERaidDifficulty inDifficulty) {
    ManagementData.CurrentDifficulty = inDifficulty;
    // The same EnumIndex picks the button here and the enemy list in RebuildEnemyPanels, so the
    // order of the buttons in the bar has to match the order of EnemyLists.
    if (DifficultyButtonBar) DifficultyButtonBar->SetToggled(EnumIndex(inDifficulty));
    SetText(CurrentDifficultyText, fmt::format("Current Difficulty: {}", DifficultyText(inDifficulty).ToString()));
    RebuildEnemyPanels();
}

// Makes an entry that reports its clicks to OnEnemyPressed and already holds its enemy. It returns
// null when no widget class is set or the widget could not be created. Adding the entry to a box
// and calling FillOutEntry are left to the caller.
URaidEnemySetupEntry* ULeagueRaidManagementMenu::MakeEntry(TSubclassOf<URaidEnemySetupEntry> Class,
                                                           const std::shared_ptr<FLeagueRaidEnemyData>& Enemy) {
    auto* Entry = Class ? CreateWidget<URaidEnemySetupEntry>(GetTalvornGameInstance(), Class.Get()) : nullptr;
    if (!Entry) return nullptr;
    Entry->ClickDelegate = {this, &ThisClass::OnEnemyPressed};
    Entry->SetData(Enemy);
    return Entry;
}

// Rebuilds the whole enemy side for the current difficulty: it restarts the countdown, finds the
// boss and counts the sub-bosses, refills both boxes and replaces the boss's 3D character. Both
// boxes are cleared first, so it can run any number of times without piling up entries.
void ULeagueRaidManagementMenu::RebuildEnemyPanels() {
    // One countdown for the menu, however often it is rebuilt.
    UIUtilities* Utilities = GetUIUtilities();
    Utilities->RemoveCountdownTimers(EMenuType::EMT_LeagueRaidManagementMenu);
    if (TimerText)
        Utilities->AddCountdownTimer(GetOrvexServerTime() + FTimespan::FromDays(1), TimerText,
                                     EMenuType::EMT_LeagueRaidManagementMenu);

    const size_t Difficulty = static_cast<size_t>(EnumIndex(ManagementData.CurrentDifficulty));
    // Enemies is a reference, so a difficulty without a list needs an empty list that outlives the
    // statement; the static one serves for that. As the index is cast to size_t, a negative one
    // would become huge and fail the same size test as one past the end.
    static const std::vector<std::shared_ptr<FLeagueRaidEnemyData>> None;
    const auto& Enemies = Difficulty < ManagementData.EnemyLists.size() ? ManagementData.EnemyLists[Difficulty] : None;
    std::shared_ptr<FLeagueRaidEnemyData> Boss;
    int32 SubBosses = 0;
    for (const auto& Enemy : Enemies) {
        if (!Enemy) continue;
        // Should a list hold more than one boss, the last one is kept.
        if (Enemy->EnemyType == ERaidEnemyType::ERET_Boss) Boss = Enemy;
        if (Enemy->EnemyType == ERaidEnemyType::ERET_SubBoss) ++SubBosses;
    }
    if (RaidEnemyBox) {
        RaidEnemyBox->ClearChildren();
        size_t Next = 0;
        // Two entries to a row, rounded up: 3 sub-bosses give (3 + 1) / 2 = 2 rows, 4 also give 2,
        // and none give no row at all.
        for (int32 RowIndex = 0; RowIndex < (SubBosses + 1) / 2; ++RowIndex) {
            auto* Row = NewObject<UHorizontalBox>(this);
            Row->Spacing = 16;
            RaidEnemyBox->AddChild(Row);
            // Next runs on from row to row, and the size test stops it at the end of the list. A
            // null enemy, or one whose entry could not be made, still uses up its turn, so its row
            // ends up with one entry fewer.
            for (int32 Column = 0; Column < 2 && Next < Enemies.size(); ++Column, ++Next) {
                if (URaidEnemySetupEntry* Entry =
                        Enemies[Next] ? MakeEntry(RaidSubBossSetupBluePrint, Enemies[Next]) : nullptr) {
                    Entry->Fill = 1;
                    Row->AddChild(Entry);
                    Entry->FillOutEntry();
                }
            }
        }
    }
    if (RaidBossBox) {
        RaidBossBox->ClearChildren();
        if (URaidEnemySetupEntry* Entry = Boss ? MakeEntry(RaidBossSetupBluePrint, Boss) : nullptr) {
            RaidBossBox->AddChild(Entry);
            Entry->FillOutEntry();
        }
    }
    // The exchange clears the member before the character is destroyed, so bossMesh does not go on
    // pointing at a dead character when the new difficulty has no boss or its card cannot be made.
    if (bossMesh) Destroy3DCharacter(std::exchange(bossMesh, nullptr));
    if (UCharacterCardData* Card = Boss ? CardOf(*this, Boss->AIData) : nullptr) {
        bossMesh = Spawn3DCharacter(Card, EFrontendCameraType::RaidSelection, ECharacterSpawnPointType::Default,
                                    nullptr, false);
        if (bossMesh) bossMesh->BeginPhaseInSequence();
    }
}

// A press has one of three outcomes. While a raid is active it opens a log, whatever the rank of
// the user. Without a raid, users below officer get a message, and the others select the pressed
// battle.
void ULeagueRaidManagementMenu::OnEnemyPressed(const std::shared_ptr<FLeagueRaidEnemyData>& Enemy) {
    if (!Enemy) return;
    UMenuManager& Menus = *GetMenuManager();
    if (ManagementData.IsRaidActive) {
        // A felled enemy's log shows who felled it; any other, the log of the battle under way.
        if (Enemy->HealthPercent > 0) return Menus.TransitionToMenu(EMenuType::EMT_LeagueRaidLogMenu);
        auto* State = NewObject<ULeagueRaidLogMenuCachedState>(GetTalvornGameInstance());
        // The log menu reads this battle in its LoadMenuData and requests that log; opened without
        // a state, it names no battle in its request.
        State->Battle = Enemy->BattleSelection;
        return Menus.TransitionToMenuWithState(EMenuType::EMT_LeagueRaidLogMenu, State, true);
    }
    // The comparison relies on the order of ELeagueRank: values before ELR_Officer are refused,
    // and ELR_Officer and those after it may go on.
    if (ManagementData.CurrentUserRank < ELeagueRank::ELR_Officer) {
        FMessageDialog::Open(EAppMsgType::Ok, FText::FromString("Boss must be initialized by officers!"));
        return;
    }
    // Lets one selection run at a time. The first press finds false and sets true; a second press
    // before the reply finds true and returns. The reply clears the flag before it leaves for the
    // log, so a later press can select again.
    if (std::exchange(m_bSelecting, true)) return;
    GetOnlineGameData()->SelectRaidBattle(Enemy->BattleSelection, ManagementData.CurrentDifficulty,
                                          {this, [this](bool) {
                                               m_bSelecting = false;
                                               GetMenuManager()->TransitionToMenu(EMenuType::EMT_LeagueRaidLogMenu);
                                           }});
}

// Unlike RebuildEnemyPanels, this just lets go of the pointer and then hands over to the base
// class. The countdown is removed because it writes to this menu's TimerText.
void ULeagueRaidManagementMenu::DestroyAllCharacterViewers() {
    GetUIUtilities()->RemoveCountdownTimers(EMenuType::EMT_LeagueRaidManagementMenu);
    bossMesh = nullptr;
    Super::DestroyAllCharacterViewers();
}

// BeginBuildOff plays the same transition with the two values swapped, so leaving runs the arrival
// backwards. The log menu uses the same pair.
void ULeagueRaidManagementMenu::BeginBuildOn() {
    Super::BeginBuildOn();
    Transition.Play(*this, 0.75f, 1.0f);
}

void ULeagueRaidManagementMenu::BeginBuildOff() {
    Super::BeginBuildOff();
    Transition.Play(*this, 1.0f, 0.75f);
}

// ---- Raid log

void ULeagueRaidLogMenu::NativeConstruct() {
    Super::NativeConstruct();
    BindClick(RaidButton, this, &ThisClass::OnRaidButtonClicked);
    BindClick(RewardsButton, this, &ThisClass::OnRewardsButtonClicked);
}

void ULeagueRaidLogMenu::LoadMenuData() {
    // The data is shown once, by the framework's refresh-complete step.
    const auto* State = Cast<ULeagueRaidLogMenuCachedState>(mMenuCachedState);
    // An empty optional stands for "no particular battle", which is what goes out when the menu
    // was opened without a log state, as it is for an enemy with health left.
    GetOnlineGameData()->GetLeagueRaidLogMenuDataFor(State ? std::optional(State->Battle) : std::nullopt,
                                                     {this, [this](bool bSuccess, const FLeagueRaidLogMenuData& Data) {
                                                          mData = Data;
                                                          OnMenuDataReady(bSuccess);
                                                      }});
}

// Fills the log from mData. Without an enemy the widgets stay as they are, but the base class is
// still called so that the refresh can finish. Enemy is a plain pointer into mData, so mData must
// not be replaced while this runs.
void ULeagueRaidLogMenu::OnRefreshOnlineDataComplete() {
    if (const FLeagueRaidEnemyData* Enemy = mData.EnemyData.get()) {
        LeagueRaidTexts::ShowEnemyFacts(*this, *Enemy, EnemyNameText, EnemyThreatText, EnemyHealthText,
                                        EnemyHealthProgressBar);
        if (ScoreLogBox) {
            // The box is emptied first, or a second refresh would list the same lines again below
            // the old ones.
            ScoreLogBox->ClearChildren();
            for (const std::shared_ptr<FLeagueRaidEnemyLogEntryData>& Line : Enemy->LogEntries) {
                auto* Entry = RaidLogEntryBlueprint
                                  ? CreateWidget<URaidLogEntry>(GetTalvornGameInstance(), RaidLogEntryBlueprint.Get())
                                  : nullptr;
                if (!Entry || !Line) continue;
                ScoreLogBox->AddChild(Entry);
                Entry->SetData(Line);
                Entry->FillOutEntry();
            }
        }
        // A felled enemy has no fight left in it.
        if (RaidButton) RaidButton->SetShown(Enemy->HealthPercent > 0);
        // A refresh shows the enemy anew, in place of the one before.
        if (m_EnemyViewer) Destroy3DCharacter(std::exchange(m_EnemyViewer, nullptr));
        // An enemy without a character ID gets no card. The former viewer is already gone by then,
        // so nothing stands in its place.
        if (UCharacterCardData* Card = Enemy->AIData.AICharacterID.IsNone() ? nullptr : CardOf(*this, Enemy->AIData))
            m_EnemyViewer = Spawn3DCharacter(Card, EFrontendCameraType::RaidLog, ECharacterSpawnPointType::Default,
                                             EnemyDragPad, false);
    }
    Super::OnRefreshOnlineDataComplete();
}

// Goes without a state, so this transition asks for no page; the rewards button below goes to the
// same menu but names the page to open.
void ULeagueRaidLogMenu::OnRaidButtonClicked() {
    GetMenuManager()->TransitionToMenu(EMenuType::EMT_LeagueRaidMenu);
}

void ULeagueRaidLogMenu::OnRewardsButtonClicked() {
    auto* State = NewObject<ULeagueRaidMenuCachedState>(GetTalvornGameInstance());
    // ULeagueRaidMenu uses this number for both the toggled tab and the page of its switcher, once
    // its own data has been shown.
    State->EnemyPage = 1;
    GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_LeagueRaidMenu, State, true);
}

void ULeagueRaidLogMenu::BeginBuildOn() {
    Super::BeginBuildOn();
    Transition.Play(*this, 0.75f, 1.0f);
}

void ULeagueRaidLogMenu::BeginBuildOff() {
    Super::BeginBuildOff();
    Transition.Play(*this, 1.0f, 0.75f);
}

// ---- Raid

void ULeagueRaidMenu::NativeConstruct() {
    // The callbacks and the list of cards are set before the base class constructs, so they are in
    // place for whatever that step sets off.
    BindClick(EditTeamButton, this, &ThisClass::OnEditTeamButtonClicked);
    BindClick(LaunchButton, this, &ThisClass::OnLaunchTeamButtonClicked);
    BindClick(RefreshButton, this, &ThisClass::OnRefreshButtonClicked);
    if (EnemyTacticsButtonBar)
        EnemyTacticsButtonBar->OnSelectionChangedCallback = {this, &ThisClass::OnEnemyTacticsTabClicked};
    // The position in this list is the position in the team: member 0 goes on CharacterCard0, and
    // so on. A card may be null, which the refresh checks before using it.
    CharacterCards = {CharacterCard0, CharacterCard1, CharacterCard2};
    Super::NativeConstruct();
}

void ULeagueRaidMenu::LoadMenuData() {
    GetOnlineGameData()->GetLeagueRaidMenuData({this, [this](bool bSuccess, const FLeagueRaidMenuData& Data) {
                                                    RaidData = Data;
                                                    OnMenuDataReady(bSuccess);
                                                }});
}

// Clears each member as it destroys the character, so a second call finds nothing left to do. Both
// the refresh and the end of the build-off rely on that.
void ULeagueRaidMenu::DropViewers() {
    if (BossMesh) Destroy3DCharacter(std::exchange(BossMesh, nullptr));
    if (PlayerMesh) Destroy3DCharacter(std::exchange(PlayerMesh, nullptr));
}

// Shows the fight from RaidData. It runs both as the framework's step and straight from the
// refresh button's reply, so it has to be repeatable: the old fighters and tactic rows are removed
// before new ones are made.
void ULeagueRaidMenu::OnRefreshOnlineDataComplete() {
    SetText(RefreshButtonText, "Refresh");
    UTalvornGameInstance* Game = GetTalvornGameInstance();
    // A refresh shows the fighters anew, in place of the ones before.
    DropViewers();
    if (const FLeagueRaidEnemyData* Enemy = RaidData.EnemyData.get()) {
        LeagueRaidTexts::ShowEnemyFacts(*this, *Enemy, EnemyNameText, EnemyThreatText, EnemyHealthText,
                                        EnemyHealthProgressBar);
        if (TacticBox) {
            TacticBox->ClearChildren();
            for (const std::shared_ptr<FLeagueRaidTacticUIData>& Tactic : Enemy->Tactics) {
                auto* Row = TacticEntryBlueprint && Tactic
                                ? CreateWidget<UTacticEntry>(Game, TacticEntryBlueprint.Get())
                                : nullptr;
                if (!Row) continue;
                Row->SetData(Tactic);
                TacticBox->AddChild(Row);
            }
        }
    }
    // Stops at the shorter of the two: a team of 5 fills the 3 cards and ignores the rest, and a
    // team of 2 leaves the third card untouched.
    const size_t Members = std::min<size_t>(RaidData.Team.TeamMembers.size(), CharacterCards.size());
    for (size_t Index = 0; Index < Members; ++Index) {
        UCharacterCardData* Card =
            Game->m_CharacterLibrary->GetCharacterCardData(RaidData.Team.TeamMembers[Index], GetPlayerProfile(), {});
        if (!Card || !CharacterCards[Index]) continue;
        CharacterCards[Index]->SetData(Card);
        // The first member alone stands on the player's side in 3D. If that member has no card
        // data or no card widget, the loop has already moved on and no one stands there.
        if (Index == 0) {
            PlayerMesh = Spawn3DCharacter(Card, EFrontendCameraType::Upgrade, ECharacterSpawnPointType::PlayerSide,
                                          nullptr, false);
            if (PlayerMesh) PlayerMesh->BeginPhaseInSequence();
        }
    }
    const FLeagueRaidEnemyData* Enemy = RaidData.EnemyData.get();
    if (UCharacterCardData* Card =
            Enemy && !Enemy->AIData.AICharacterID.IsNone() ? CardOf(*this, Enemy->AIData) : nullptr) {
        BossMesh = Spawn3DCharacter(Card, EFrontendCameraType::Upgrade, ECharacterSpawnPointType::EnemySide,
                                    EnemyDragPad, true);
        if (BossMesh) BossMesh->BeginPhaseInSequence();
    }
    if (LaunchButtonSwitcher) LaunchButtonSwitcher->SetActiveWidgetIndex(RaidData.IsAvailable ? 0 : 1);
    std::vector<TObjectPtr<URewardItemContainer>> Rewards;
    if (Enemy) {
        for (UItemData* Item : Enemy->RewardItems) {
            auto* Reward = RewardItemContainerBluePrint && Item
                               ? CreateWidget<URewardItemContainer>(Game, RewardItemContainerBluePrint.Get())
                               : nullptr;
            if (!Reward) continue;
            Reward->SetData(Item);
            Rewards.emplace_back(Reward);
        }
    }
    // Called even when the list is empty, as it is without an enemy.
    SetRewards(Rewards);
    // A state is present when another menu asked for a page. The switcher is set directly as well,
    // so the page does not depend on SetToggled raising the bar's callback.
    if (const auto* State = Cast<ULeagueRaidMenuCachedState>(mMenuCachedState)) {
        if (EnemyTacticsButtonBar) EnemyTacticsButtonBar->SetToggled(State->EnemyPage);
        OnEnemyTacticsTabClicked(State->EnemyPage);
    }
    Super::OnRefreshOnlineDataComplete();
}

void ULeagueRaidMenu::OnEditTeamButtonClicked() {
    auto* State = NewObject<UEditTeamMenuCachedState>(GetTalvornGameInstance());
    State->teamType = ETeamType::LeagueRaid;
    GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_EditTeamMenu, State, true);
}

void ULeagueRaidMenu::OnLaunchTeamButtonClicked() {
    // Holds back a second launch while the first is under way. The reply clears the flag before it
    // looks at the result, so a failed start can be tried again.
    if (std::exchange(m_bLaunching, true)) return;
    GetOnlineGameData()->StartRaidMatch({this, [this](bool bSuccess, const FString& MapName) {
                                             m_bLaunching = false;
                                             if (!bSuccess) return;
                                             GetMenuManager()->TravelToLevel(GetWorld()->GetFirstPlayerController(),
                                                                             MapName);
                                         }});
}

void ULeagueRaidMenu::OnRefreshButtonClicked() {
    RaidData.IsAvailable = true;
    GetOnlineGameData()->GetLeagueRaidMenuData({this, [this](bool bSuccess, const FLeagueRaidMenuData& Data) {
                                                    // A failed refresh ends here, which leaves the
                                                    // fighters, cards and rewards on screen as they
                                                    // were.
                                                    if (!bSuccess) return;
                                                    RaidData = Data;
                                                    OnRefreshOnlineDataComplete();
                                                }});
}

// The tab's index is used unchanged as the page's index, so tabs and pages have to be in the same
// order.
void ULeagueRaidMenu::OnEnemyTacticsTabClicked(int32 inIndex) {
    if (EnemyTacticsSwitcher) EnemyTacticsSwitcher->SetActiveWidgetIndex(inIndex);
}

// The fighters go at the end of the build-off, not at its start, so they stay in place while the
// menu is leaving.
void ULeagueRaidMenu::OnBuildOffComplete() {
    DropViewers();
    Super::OnBuildOffComplete();
}

REFLECT(ULeagueRaidMenu) {
    FIELDS(TacticEntryBlueprint, RewardItemContainerBluePrint, EnemyDragPad, TacticBox, EnemyNameText, EnemyThreatText,
           EnemyHealthText, EnemyHealthProgressBar, EditTeamButton, EditTeamButtonText, LaunchButton, LaunchButtonText,
           LaunchButtonSwitcher, RefreshButton, RefreshButtonText, CharacterCard0, CharacterCard1, CharacterCard2,
           EnemyTacticsButtonBar, EnemyTacticsSwitcher, BossMesh, PlayerMesh);
    FUNCTIONS(OnEditTeamButtonClicked, OnLaunchTeamButtonClicked, OnRefreshButtonClicked, OnEnemyTacticsTabClicked);
}

REFLECT(ULeagueRaidManagementMenu) {
    FIELDS(RaidSubBossSetupBluePrint, RaidBossSetupBluePrint, bossMesh, RaidEnemyBox, RaidBossBox, DifficultyButton0,
           DifficultyButton1, DifficultyButton2, DifficultyButtonText0, DifficultyButtonText1, DifficultyButtonText2,
           DifficultyButtonBar, CurrentDifficultyText, TimerText);
    FUNCTIONS(OnDifficultyButtonClicked0, OnDifficultyButtonClicked1, OnDifficultyButtonClicked2, SetCurrentDifficulty,
              GetBossViewer);
}

REFLECT(ULeagueRaidLogMenu) {
    FIELDS(RaidLogEntryBlueprint, tempCharData, EnemyDragPad, EnemyNameText, EnemyThreatText, EnemyHealthText,
           EnemyHealthProgressBar, ScoreLogBox, CurrentScoreText, RewardsButton, RewardsButtonText, RaidButton,
           RaidButtonText);
    FUNCTIONS(OnRaidButtonClicked, OnRewardsButtonClicked);
}

// Written when a felled enemy is pressed during an active raid, and read back by the log menu's
// LoadMenuData.
REFLECT(ULeagueRaidLogMenuCachedState) {
    FIELDS(Battle);
}

REFLECT(ULeagueRaidMenuCachedState) {
    FIELDS(EnemyPage);
}
