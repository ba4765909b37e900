/*
 * Drives the campaign map: chapters, difficulties, battle ladders, the summary of a chosen battle,
 * and the ways to fight, simulate or buy retries. Online data fills CampaignMenuData; the
 * selection is the chapter index, one difficulty per chapter and the ladder in view, and battle
 * lookups go through these. Tab clicks end in SetAndInitChapter, which rebuilds the ladders, while
 * taps and swipes end in ShowView, which switches between chapter and summary. Requests to the
 * server block input and show the loading screen until their answer, or the reload after a
 * purchase, releases both.
 */
#include "UI/Frontend/Menus/CampaignMenu.h"

#include "App/TalvornGameInstance.h"
#include "Core/Containers.h"
#include "OnlineData/OnlineGameData.h"
#include "OnlineData/PreFightMenuData.h"
#include "Profile/PlayerProfile.h"
#include "Progression/EnergyManager.h"
#include "Progression/TutorialManager.h"
#include "Store/Price.h"
#include "UI/Button.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupBase.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/CampaignSummaryWindow.h"
#include "UI/Frontend/Components/TabBar.h"
#include "UI/Frontend/Menus/PersistentMenu.h"
#include "UI/Frontend/Popups/StorePopup.h"
#include "UI/Scene/CampaignBattleLadder.h"
#include "UI/Scene/CampaignLevelScriptActor.h"
#include "UI/Scene/FrontendGameMode.h"
#include "World/Visual/ScreenBox.h"
#include "World/World.h"

namespace {

// Each request blocks and releases input under its own gate name, so both calls have to use the
// same constant.
const FString SimulationGate = "Winning Campaign";
const FString RetriesGate = "Heroic Retries Purchasing";
// These have to equal the IDs of the entries in mTabBar, because the tabs are looked up by name; a
// tab that is not found is left without its handler.
const FName NormalTab = "NormalDifficultyButton", HeroicTab = "HeroicDifficultyButton";
/// How far the camera slides for each unit that a finger moves, so that the map keeps up with it.
constexpr float DragToCameraScale = -0.6f;

AFrontendGameMode* GetFrontend() {
    const UWorld* World = GetGameWorld();
    return World ? World->GetAuthGameMode<AFrontendGameMode>() : nullptr;
}

/// Null when the chapter has no battle at that difficulty.
const FCampaignNodeData* GetFirstBattle(const FCampaignTabData* Chapter, EDifficulty Difficulty) {
    // Either lookup can come up empty, for a chapter without that difficulty or for a list without
    // battles.
    const auto* List = Chapter ? FindAt(Chapter->battleListByDifficulty, EnumIndex(Difficulty)) : nullptr;
    return List ? FindAt(List->battleList, 0) : nullptr;
}

}  // namespace

REFLECT(UCampaignMenuCachedState) {
    FIELDS(selectedTabIndex, selectedBattleID, MenuState, campaignDifficulties);
}

REFLECT(UCampaignMapPad) {}

EReply UCampaignMapPad::NativeOnPointerDown(const FGeometry&, const FPointerEvent&) {
    // Nothing is decided on the press, since whether it is a tap or a drag shows only later.
    return EReply::Handled;
}

EReply UCampaignMapPad::NativeOnPointerMove(const FGeometry&, const FPointerEvent& Event) {
    // Movement counts only once the pointer has left its press point, so a slightly unsteady tap
    // does not shift the camera.
    if (Event.HasLeftPressPoint()) OnDragged.Execute(Event.CursorDelta.X);
    return EReply::Handled;
}

EReply UCampaignMapPad::NativeOnPointerUp(const FGeometry&, const FPointerEvent& Event) {
    if (!Event.HasLeftPressPoint()) {
        OnTapped.Execute(Event.ScreenPosition);
    } else {
        // The whole travel decides the direction, not the last movement. A purely vertical drag
        // has an X of 0 and counts as one to the left.
        OnDragEnded.Execute(Event.GetTravel().X > 0);
    }
    return EReply::Handled;
}

REFLECT(UCampaignMenu) {
    FIELDS(CurrentChapterIndex, CurrentBattleId, bCanMoveCamera, bIsViewingSummaryWindow, CampaignSummaryWindow,
           PurchaseMoreRetriesPriceData, CampaignMenuData, campaignDifficulties, mCurCampaignBattleLadder, mTabBar,
           TabSelect, mTabSelectView, mWidgetSwitcher, mMapPad);
    FUNCTIONS(InitDifficulties, SetAndInitChapter, DifficultyClicked, SetCurrentBattleLadderChapterView,
              SetCurrentBattleLadderSpecificView, GoToFightInCurrentTab, OnSummaryWindowStartButtonClicked,
              OnWinBtnClicked, PurchaseMoreRetries, ShowEnergyReplenishPopup, GetHeroicModeRemainingRetries,
              CanPurchaseMoreHeroicAttempts, GetNextHeroicRetryPurchaseCost, GetHeroicModeMaxRetries,
              GetCurrentDifficulty, GetCurrentBattleId, GetCurrentMenuState, GetCampaignLevelScriptActor,
              GetCurCampaignBattleLadder);
}

// ---- Opening and leaving

void UCampaignMenu::Initialize() {
    Super::Initialize();
    if (CampaignSummaryWindow) {
        CampaignSummaryWindow->SwipeDelegate.Add(this, &ThisClass::OnSummarySwiped);
        if (UButton* Win = CampaignSummaryWindow->SimButton) Win->OnClicked.Add(this, &ThisClass::OnWinBtnClicked);
    }
    if (!mMapPad) return;
    mMapPad->OnTapped = {this, &ThisClass::OnMapTapped};
    // While a summary is up the camera keeps its place beside the ladder, so that the panel covers none of the nodes:
    // a drag then goes to the neighbouring ladder, as a swipe on the summary does.
    mMapPad->OnDragged = {this, [this](float Distance) {
                              ACampaignLevelScriptActor* Map = GetCampaignLevelScriptActor();
                              // The scale is negative, so the camera goes against the finger and
                              // the map seems to go with it: a move of 10 to the right gives -6.
                              if (Map && bCanMoveCamera && !bIsViewingSummaryWindow)
                                  Map->MoveCameraHorizontal(Distance * DragToCameraScale);
                          }};
    mMapPad->OnDragEnded = {this, [this](bool bToTheRight) {
                                if (bIsViewingSummaryWindow) OnSummarySwiped(bToTheRight);
                            }};
}

void UCampaignMenu::NativeConstruct() {
    // One price object serves all retry offers of this menu; PurchaseMoreRetries writes into it
    // without a check, so it has to exist first.
    PurchaseMoreRetriesPriceData = NewObject<UCurrencyPrice>();
    Super::NativeConstruct();
    PostAddedToViewport();
}

void UCampaignMenu::LoadMenuData() {
    GetOnlineGameData()->GetCampaignProgression({this, [this](bool bSuccess, const FCampaignMenuData& Data) {
                                                     if (bSuccess) {
                                                         // A failed load keeps the data already held, so the
                                                         // menu does not lose its chapters.
                                                         CampaignMenuData = Data;
                                                         // On a reload with a ladder in view this renews the
                                                         // open summary. Before any ladder is chosen
                                                         // FillSummary returns at once.
                                                         FillSummary();
                                                     }
                                                     // This is outside the success test so that a failed
                                                     // reload also gives the input back. The exchange
                                                     // clears the flag, and later reloads do not end a
                                                     // purchase that is over.
                                                     if (std::exchange(m_bRetriesBought, false)) {
                                                         EndRetryPurchase();
                                                     }
                                                     OnMenuDataReady(bSuccess);
                                                 }});
}

void UCampaignMenu::PostAddedToViewport() {
    // The order matters: the difficulties and the selection have to be in place before the chapter
    // tab is clicked, because SetAndInitChapter rejects an index that has no difficulty entry.
    InitDifficulties();
    RestoreSelection();
    AddChapterTabs();
    // Clicking the chapter's tab shows the chapter; without tabs it is shown all the same.
    if (UCommonTabButton* Tab = TabSelect ? TabSelect->GetTabBtnByIdx(CurrentChapterIndex) : nullptr) {
        TabSelect->SimulateTabClick(Tab);
    } else {
        SetAndInitChapter(CurrentChapterIndex, CurrentBattleId);
    }
    if (AFrontendGameMode* Frontend = GetFrontend()) Frontend->SwitchToCamera(EFrontendCameraType::CampainMap);
    // Binding comes last, so on the first opening the simulated difficulty clicks above just move
    // the highlight and do not arrive at DifficultyClicked.
    BindDifficultyTabs();
    Super::PostAddedToViewport();
}

void UCampaignMenu::AddChapterTabs() {
    // Tabs that exist are kept, since this can run again for the same menu and would otherwise add
    // the chapters twice.
    if (!TabSelect || TabSelect->GetTabNum() > 0) return;
    const auto& Chapters = CampaignMenuData.campaignList;
    for (const FCampaignTabData& Chapter : Chapters) {
        // The label is the number of tabs so far plus one, so the first chapter reads 1.
        TabSelect->AddTab({.ID = Chapter.campaignID, .Text = FText::AsNumber(TabSelect->GetTabNum() + 1)});
    }
    // Each tab added makes the buttons anew, so they are bound once all are there.
    for (int32 Index = 0; Index < TabSelect->GetTabNum(); ++Index) {
        if (UCommonTabButton* Tab = TabSelect->GetTabBtnByIdx(Index)) {
            // This replaces the callback the tab bar has set; the highlight still moves because
            // the button reports to its bar itself. The index is fixed per tab, but the battle id
            // is read when the click comes.
            Tab->OnClickedCallback = {this, [this, Index](UMenuButton*) { SetAndInitChapter(Index, CurrentBattleId); }};
        }
    }
}

void UCampaignMenu::BindDifficultyTabs() {
    if (!mTabBar) return;
    for (const auto& [Name, Difficulty] :
         {std::pair{NormalTab, EDifficulty::Normal}, {HeroicTab, EDifficulty::Heroic}}) {
        if (UCommonTabButton* Tab = mTabBar->GetTabBtnByName(Name)) {
            Tab->OnClickedCallback = {this, [this, Difficulty](UMenuButton*) { DifficultyClicked(Difficulty); }};
        }
    }
}

void UCampaignMenu::SelectDifficultyTab(EDifficulty Difficulty) const {
    // Going through a simulated click keeps the tab's highlight in step. A tab that is already
    // highlighted ignores it.
    if (mTabBar) mTabBar->SimulateTabClickByName(Difficulty == EDifficulty::Heroic ? HeroicTab : NormalTab);
}

void UCampaignMenu::InitDifficulties() {
    const auto* Cached = Cast<UCampaignMenuCachedState>(mMenuCachedState);
    const FCampaignBattleInfo& Last = CampaignMenuData.LastBattleInfo;
    campaignDifficulties.clear();
    for (const FCampaignTabData& Chapter : CampaignMenuData.campaignList) {
        // The list's size is the index of the chapter being added: with two entries present, the
        // third chapter reads cached entry 2. A chapter the cache does not cover gets Normal.
        // Without a cache, the chapter last played keeps its difficulty and the others start at
        // Normal.
        campaignDifficulties.push_back(
            Cached ? ValueAt(Cached->campaignDifficulties, campaignDifficulties.size(), EDifficulty::Normal)
            : Chapter.campaignID == Last.CampaignName ? Last.Difficulty
                                                      : EDifficulty::Normal);
    }
    SelectDifficultyTab(GetCurrentDifficulty());
}

void UCampaignMenu::RestoreSelection() {
    const auto* Cached = Cast<UCampaignMenuCachedState>(mMenuCachedState);
    const FCampaignBattleInfo& Last = CampaignMenuData.LastBattleInfo;
    // This is the fallback that stays in force after progress, and also when the last played
    // campaign is not in the list.
    CurrentChapterIndex = CampaignMenuData.mostRecentlyProgressedChapter;
    CurrentBattleId = {};
    // The view is restored before the early return, so it survives even when the chapter and
    // battle are chosen afresh.
    if (Cached) m_MenuState = Cached->MenuState;
    // After a win that opened something new, the player wants to see that.
    if (Last.CausedProgression) return;

    CurrentBattleId = Cached ? Cached->selectedBattleID : Last.BattleName;
    const auto& Chapters = CampaignMenuData.campaignList;
    if (Cached) {
        CurrentChapterIndex = Cached->selectedTabIndex;
    } else if (const auto* Played = FindBy(Chapters, &FCampaignTabData::campaignID, Last.CampaignName)) {
        // The distance from the start of the array is the index: an entry two places after the
        // first gives 2.
        CurrentChapterIndex = static_cast<int32>(Played - Chapters.data());
    }
}

void UCampaignMenu::ApplyTutorialLimits() {
    const UTutorialManager* Tutorials = GetTutorialManager();
    // Once the tutorial is completed or switched off, nothing is limited and the camera setting is
    // left alone.
    if (!Tutorials || Tutorials->CurrentProgress.bCompleted || !Tutorials->bEnabled) return;
    const FCampaignNodeData* First = GetFirstBattle(FindAt(CampaignMenuData.campaignList, 0), EDifficulty::Normal);
    // Camera, chapter buttons and the later ladders are all opened by the same condition: the
    // first normal battle of the first chapter is won. If that battle cannot be found, they stay
    // closed.
    bCanMoveCamera = First && First->IsCompleted();
    SetChapterSelectButtonEnabled(bCanMoveCamera);
    if (ACampaignLevelScriptActor* Map = GetCampaignLevelScriptActor())
        Map->SetLaddersAfterFirstHidden(!bCanMoveCamera);
}

void UCampaignMenu::BeginBuildOff() {
    // The override calls into this menu, so it is given up before the menu goes away.
    ReleaseBackButton();
    if (CampaignSummaryWindow) CampaignSummaryWindow->SetVisibility(EVisibility::Hidden);
    if (ACampaignLevelScriptActor* Map = GetCampaignLevelScriptActor()) Map->StopCamera();
    if (AFrontendGameMode* Frontend = GetFrontend()) Frontend->SwitchToCamera(EFrontendCameraType::Default);
    Super::BeginBuildOff();
}

void UCampaignMenu::OnTutorialStateChanged(EMenuType TargetMenu) {
    using enum EMenuType;
    // The result is kept because CollectSceneSights needs it later to mark the battle the hint
    // points to.
    m_bTutorialCallsBattle = TargetMenu == EMT_EditTeamMenu || TargetMenu == EMT_PreFightMenu;
    if (CampaignSummaryWindow) CampaignSummaryWindow->SetStartButtonTutorialCTAState(m_bTutorialCallsBattle);
    if (UPersistentMenu* TopBar = GetMenuManager()->GetPersistentMenu()) {
        TopBar->SetHomeButtonTutorialCTAState(TargetMenu == EMT_CollectionMenu || TargetMenu == EMT_ObjectivesMenu ||
                                              TargetMenu == EMT_UpgradeMenu);
    }
}

void UCampaignMenu::CollectSceneSights(std::vector<FSceneSight>& Sights) const {
    Super::CollectSceneSights(Sights);
    const UWorld* World = GetWorld();
    if (!World) return;
    // The battle the hint calls for is the shown ladder's; the other ladders' last open nodes are battles won.
    const ACampaignBattleNodeBase* Next = m_bTutorialCallsBattle && mCurCampaignBattleLadder
                                              ? mCurCampaignBattleLadder->GetLastBattleUnlocked()
                                              : nullptr;
    for (const ACampaignBattleLadder* Ladder : World->GetActors<ACampaignBattleLadder>()) {
        for (const ACampaignBattleNodeBase* Node : Ladder->BattleNodes) {
            // Empty node slots are skipped, so when there is no battle to call for, and Next is
            // null, no node is marked as the target.
            if (Node) Sights.push_back({.Box = GetActorScreenBox(*Node), .bTarget = Node == Next});
        }
    }
}

// ---- Chapters and views

ACampaignLevelScriptActor* UCampaignMenu::GetCampaignLevelScriptActor() const {
    return GetFrontend() ? GetFrontend()->GetCampaignLevelScriptActor() : nullptr;
}

const FCampaignTabData* UCampaignMenu::GetChapter() const {
    return FindAt(CampaignMenuData.campaignList, CurrentChapterIndex);
}

EDifficulty UCampaignMenu::GetCurrentDifficulty() const {
    // An index outside the list, as before any data has come, counts as Normal.
    return ValueAt(campaignDifficulties, CurrentChapterIndex, EDifficulty::Normal);
}

const FCampaignNodeData* UCampaignMenu::FindNode(FName BattleID) const {
    // The search covers just the current chapter at its current difficulty, so the same id can
    // give another node, or null, after either changes.
    const auto* List =
        GetChapter() ? FindAt(GetChapter()->battleListByDifficulty, EnumIndex(GetCurrentDifficulty())) : nullptr;
    return List ? FindBy(List->battleList, &FCampaignNodeData::battleID, BattleID) : nullptr;
}

FName UCampaignMenu::GetLastUnlockedBattle() const {
    const auto* Node = mCurCampaignBattleLadder ? mCurCampaignBattleLadder->GetLastBattleUnlocked() : nullptr;
    // An empty name means that no ladder is in view or that nothing in it is unlocked; FillSummary
    // relies on this to tell a locked ladder.
    return Node ? Node->GetBattleID() : FName();
}

void UCampaignMenu::SetAndInitChapter(int32 InChapterIndex, FName currentBattle) {
    // Both lists are tested, so the code below can use the difficulty entry and GetChapter()
    // without further checks.
    if (!IsValidIndex(campaignDifficulties, InChapterIndex) || !FindAt(CampaignMenuData.campaignList, InChapterIndex))
        return;
    CurrentChapterIndex = InChapterIndex;
    const FCampaignNodeData* FirstHeroic = GetFirstBattle(GetChapter(), EDifficulty::Heroic);
    // A chapter without heroic battles is treated like one whose first heroic battle is still
    // locked.
    const bool bHeroicLocked = !FirstHeroic || FirstHeroic->progressionState == ECampaignProgressionState::Locked;
    EDifficulty& Difficulty = campaignDifficulties[InChapterIndex];
    // The reference writes into campaignDifficulties, so falling back from a locked Heroic also
    // changes the remembered choice.
    if (Difficulty != EDifficulty::Heroic || bHeroicLocked) Difficulty = EDifficulty::Normal;
    // The corrected difficulty is already stored when this clicks the tab. If the click comes back
    // through DifficultyClicked, that finds no change and stops, and the chapter is not set up
    // twice.
    SelectDifficultyTab(Difficulty);

    if (ACampaignLevelScriptActor* Map = GetCampaignLevelScriptActor()) {
        Map->RebuildBattleLadders(GetChapter()->battleListByDifficulty, EnumIndex(Difficulty));
    }
    OnNewChapterSet(*GetChapter(), currentBattle);
    if (UCommonTabButton* Heroic = mTabBar ? mTabBar->GetTabBtnByName(HeroicTab) : nullptr) {
        // The one Heroic tab serves all chapters, so its lock has to be set anew with each of
        // them.
        Heroic->SetLockedState(bHeroicLocked);
    }
    // This comes after the rebuild because the ladders to hide are the new ones.
    ApplyTutorialLimits();
}

void UCampaignMenu::DifficultyClicked(EDifficulty InDifficulty) {
    EDifficulty* Difficulty = FindAt(campaignDifficulties, CurrentChapterIndex);
    // The new value is stored before the chapter is set up again, which clicks the same tab once
    // more; that nested call sees equal values and ends. Choosing the difficulty already in force
    // rebuilds nothing.
    if (Difficulty && std::exchange(*Difficulty, InDifficulty) != InDifficulty) {
        SetAndInitChapter(CurrentChapterIndex, CurrentBattleId);
    }
}

void UCampaignMenu::RememberSelection(UCampaignMenuCachedState& State, FName BattleID) const {
    // The view state is not written here; GoToFightInCurrentTab adds it before leaving for the
    // fight.
    State.campaignDifficulties = campaignDifficulties;
    State.selectedBattleID = BattleID;
    State.selectedTabIndex = CurrentChapterIndex;
}

void UCampaignMenu::ShowView(ECampaignMenuState View, ACampaignBattleLadder* Ladder, bool bInstant) {
    // The ladder has to be stored first, since GetLastUnlockedBattle below reads it to choose the
    // battle to remember.
    mCurCampaignBattleLadder = Ladder;
    m_MenuState = View;
    bIsViewingSummaryWindow = View == ECampaignMenuState::ERET_BattleSummaryView;
    if (auto* Cached = Cast<UCampaignMenuCachedState>(mMenuCachedState))
        RememberSelection(*Cached, GetLastUnlockedBattle());
    if (ACampaignLevelScriptActor* Map = GetCampaignLevelScriptActor()) {
        Map->FocusBattleLadder(Ladder, bInstant, bIsViewingSummaryWindow);
    }
    if (mWidgetSwitcher) {
        // The switcher shows one of the two panels, so the summary and the chapter tabs are not
        // visible together.
        mWidgetSwitcher->SetActiveWidget(bIsViewingSummaryWindow ? CampaignSummaryWindow.Get() : mTabSelectView.Get());
    }
}

void UCampaignMenu::SetCurrentBattleLadderChapterView(ACampaignBattleLadder* battleLadder,
                                                      bool bMoveCameraInstantaneous) {
    ShowView(ECampaignMenuState::ERET_ChapterView, battleLadder, bMoveCameraInstantaneous);
    ReleaseBackButton();
}

void UCampaignMenu::SetCurrentBattleLadderSpecificView(ACampaignBattleLadder* battleLadder,
                                                       bool bMoveCameraInstantaneous) {
    // ShowView sets the ladder from which FillSummary takes its battle, so the two cannot change
    // places.
    ShowView(ECampaignMenuState::ERET_BattleSummaryView, battleLadder, bMoveCameraInstantaneous);
    FillSummary();
    // While a summary is open, the back button returns to the chapter instead of leaving the menu.
    // The ladder is read at the press, so after a swipe it is the one then in view. Returning to
    // the chapter gives the override up again.
    GetMenuManager()->BackButtonOverride = {
        this, [this] { SetCurrentBattleLadderChapterView(mCurCampaignBattleLadder, false); }};
}

void UCampaignMenu::ReleaseBackButton() {
    UMenuManager* Menus = GetMenuManager();
    // The override may belong to another object by now, and that one must be left in place.
    if (Menus && Menus->BackButtonOverride.IsBoundToObject(this)) Menus->BackButtonOverride.Unbind();
}

void UCampaignMenu::OnMapTapped(FVector2D Position) {
    const ACampaignLevelScriptActor* Map = GetCampaignLevelScriptActor();
    if (!Map) return;
    for (ACampaignBattleLadder* Ladder : Map->GetBattleLadders()) {
        // The first ladder under the finger wins, and a tap beside all of them changes nothing.
        if (Ladder->IsUnderTouch(Position)) return SetCurrentBattleLadderSpecificView(Ladder, false);
    }
}

void UCampaignMenu::OnSummarySwiped(bool bToTheRight) {
    // While the tutorial holds the camera, swiping is blocked too, or it would lead to ladders
    // that are hidden. At the end of the row there is no neighbour, and the summary stays where it
    // is.
    const ACampaignLevelScriptActor* Map = bCanMoveCamera ? GetCampaignLevelScriptActor() : nullptr;
    if (ACampaignBattleLadder* Beside =
            Map ? Map->GetAdjacentBattleLadder(mCurCampaignBattleLadder, !bToTheRight) : nullptr) {
        SetCurrentBattleLadderSpecificView(Beside, false);
    }
}

void UCampaignMenu::FillSummary() {
    if (!mCurCampaignBattleLadder || !CampaignSummaryWindow) return;
    // A fresh object for each fill keeps values of the former battle from lingering when the node
    // is not found.
    auto* Data = NewObject<UCampaignSummaryWindowData>(this);
    Data->BattleName = GetLastUnlockedBattle();
    Data->bLocked = Data->BattleName.IsNone();
    // In a ladder with nothing unlocked, the first battle stands in, so the summary still shows
    // what is ahead while bLocked marks it as closed.
    if (const auto* First = mCurCampaignBattleLadder->GetFirstBattleInLadder(); First && Data->bLocked) {
        Data->BattleName = First->GetBattleID();
    }
    if (const FCampaignNodeData* Node = FindNode(Data->BattleName)) {
        // The per-difficulty arrays of the node are indexed by the enumerator, the same index that
        // picks the battle list in FindNode.
        const auto Difficulty = EnumIndex(GetCurrentDifficulty());
        if (const FName LootTable = Node->LootTableIDsPerDifficulty[Difficulty]; !LootTable.IsNone()) {
            Data->PotentialRewards = GetOnlineGameData()->CreateCampaignRewardData(LootTable);
        }
        Data->FightModifiers = Node->ModifiersPerDifficulty[Difficulty];
        // The retry count is shown just for repeatable battles on Heroic.
        Data->bShowHeroicModeRemainRetries = GetCurrentDifficulty() == EDifficulty::Heroic && Node->repeatable;
        Data->HeroicModeRemainingRetries = Node->retriesRemaining;
        Data->ChapterName = GetChapter()->titleText;
        Data->BattleCanBeSimulated = Node->BattleCanBeSimulated;
        Data->BattleIsUnlockedForSimulation = Node->BattleIsUnlockedForSimulation;
        Data->NumPlayerSimTickets = CampaignMenuData.numPlayerSimTickets;
        Data->EnergyCost = Node->EnergyCost[Difficulty];
        Data->heroicRetriesReset = CampaignMenuData.heroicRetriesReset;
    }
    CampaignSummaryWindow->SetData(Data);
}

// ---- Playing

void UCampaignMenu::OnSummaryWindowStartButtonClicked(FName BattleID) {
    // With no heroic retries left, CheckRetries opens the purchase offer and the fight does not
    // start.
    if (const FCampaignNodeData* Node = FindNode(BattleID); Node && CheckRetries(*Node))
        GoToFightInCurrentTab(BattleID);
}

void UCampaignMenu::GoToFightInCurrentTab(FName InID) {
    const FCampaignNodeData* Node = FindNode(InID);
    if (!Node) return;
    auto* PreFight = NewObject<UPreFightMenuCachedState_Campaign>();
    PreFight->CampaignName = GetChapter()->campaignID;
    PreFight->BattleName = Node->battleID;
    PreFight->Difficulty = GetCurrentDifficulty();
    PreFight->bRepeatable = Node->repeatable;

    auto* Cached = Cast<UCampaignMenuCachedState>(mMenuCachedState);
    // The first fight from this menu may find no cached state, so one is made here;
    // RestoreSelection reads it when the player comes back.
    if (!Cached) mMenuCachedState = Cached = NewObject<UCampaignMenuCachedState>();
    // The battle that was started is remembered, whereas ShowView remembers the last unlocked one
    // of its ladder.
    RememberSelection(*Cached, InID);
    Cached->MenuState = m_MenuState;
    GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_PreFightMenu, PreFight, true);
}

void UCampaignMenu::OnWinBtnClicked() {
    const FCampaignNodeData* Node = FindNode(GetLastUnlockedBattle());
    // Retries are checked before energy, so a player who lacks both sees the retry offer first.
    if (!Node || !CheckRetries(*Node)) return;
    const EDifficulty Difficulty = GetCurrentDifficulty();
    // Energy equal to the cost is enough: at a cost of 6, having 6 goes on and having 5 opens the
    // refill popup.
    if (GetPlayerProfile()->GetEnergyManager()->GetEnergy() < Node->EnergyCost[EnumIndex(Difficulty)]) {
        return ShowEnergyReplenishPopup();
    }
    ShowLoadingScreen();
    SetInputEnabled(false, SimulationGate);
    GetOnlineGameData()->SimulateCampaignBattle(GetChapter()->campaignID, Node->battleID, Difficulty, Node->repeatable,
                                                {this, &ThisClass::OnSimulated});
}

void UCampaignMenu::OnSimulated(const FSimulateBattleMenuResponse& Response) {
    // The screen and the gate are released before the success test, so a failed simulation does
    // not leave the menu blocked.
    HideLoadingScreen();
    SetInputEnabled(true, SimulationGate);
    if (!Response.bSuccess) return;
    UPopupBase* Results =
        Response.Rewards.empty() ? nullptr : GetPopupManager()->ShowMatchResultsPopup(Response.Rewards);
    if (!Results) return RefreshOnlineData();
    // With rewards to show, the reload waits until the results are closed; without a popup it was
    // already started above.
    Results->OnPopupClosed = {this, &ThisClass::RefreshOnlineData};
}

void UCampaignMenu::ShowMessage(FName Table, const FString& KeyStem) const {
    // One stem gives both keys: RefillUnavailable leads to RefillUnavailableTitle and
    // RefillUnavailableDesc, and the table needs both.
    GetPopupManager()->ShowOKPopup(GetGameText(Table, KeyStem + "Title"), GetGameText(Table, KeyStem + "Desc"));
}

void UCampaignMenu::ShowEnergyReplenishPopup() {
    if (!GetPlayerProfile()->GetEnergyManager()->CanPurchaseRefill())
        return ShowMessage("Purchases", "RefillUnavailable");
    GetPopupManager()->AddPopupToQueue(GetPopupManager()->CreatePopup(EPopupType::EPT_EnergyReplenishPopup));
}

// ---- Heroic retries

int32 UCampaignMenu::GetHeroicModeRemainingRetries(FName InBattleID) const {
    const FCampaignNodeData* Node = FindNode(InBattleID);
    return Node ? Node->retriesRemaining : 0;
}

int32 UCampaignMenu::GetNextHeroicRetryPurchaseCost(FName InBattleID) const {
    const FCampaignNodeData* Node = FindNode(InBattleID);
    // A price of 0 or less means no further purchase and is reported as -1, while a price of 50 is
    // returned as it is.
    return Node && Node->nextRetryPurchaseCost > 0 ? Node->nextRetryPurchaseCost : -1;
}

bool UCampaignMenu::CheckRetries(const FCampaignNodeData& Node) {
    // True means the fight may go on. Just a count of exactly 0 on Heroic stops it; other
    // difficulties are not limited.
    if (GetCurrentDifficulty() != EDifficulty::Heroic || Node.retriesRemaining != 0) return true;
    PurchaseMoreRetries(Node.battleID);
    return false;
}

void UCampaignMenu::PurchaseMoreRetries(FName InBattleID) {
    if (!FindNode(InBattleID)) return;
    // A battle with no purchase left would be offered at -1, which every balance affords.
    if (!CanPurchaseMoreHeroicAttempts(InBattleID)) return ShowMessage("ErrorsAndWarnings", "HeroicMaxRetryPurchase");
    auto* Popup = GetPopupManager()->CreatePopupAs<UStorePopup>(EPopupType::EPT_StorePopup);
    if (!Popup) return;
    PurchaseMoreRetriesPriceData->CurrencyType = ECurrencyType::HardCurrency;
    PurchaseMoreRetriesPriceData->Amount = GetNextHeroicRetryPurchaseCost(InBattleID);
    auto* Data = NewObject<UStorePopupData>(Popup);
    Data->Price = PurchaseMoreRetriesPriceData;
    Data->NameText = GetGameText("Purchases", "CampaignHeroicRetriesTitle");
    Data->DescriptionText = GetGameText("Purchases", "CampaignHeroicRetriesDesc");
    Popup->SetStorePopupData(Data);
    // Campaign and difficulty are copied now, so the purchase applies to the battle that was
    // offered even if the selection changes while the popup is open.
    const FName Campaign = GetChapter()->campaignID;
    const EDifficulty Difficulty = GetCurrentDifficulty();
    Popup->OnPurchaseConfirmed.Add(this, [this, Campaign, InBattleID, Difficulty] {
        // The block starts with the confirmation, not with the offer, so closing the popup without
        // buying leaves nothing to release.
        ShowLoadingScreen();
        SetInputEnabled(false, RetriesGate);
        GetOnlineGameData()->PurchaseCampaignBattleRetries({this, &ThisClass::OnRetriesPurchased}, Campaign, InBattleID,
                                                           Difficulty);
    });
    GetPopupManager()->AddPopupToQueue(Popup);
}

void UCampaignMenu::OnRetriesPurchased(bool bSuccess) {
    // A failed purchase brings no reload, so the wait has to end here.
    if (!bSuccess) return EndRetryPurchase();
    // The reload ends the purchase, whatever it brings.
    m_bRetriesBought = true;
    // The flag is set before the reload begins, because LoadMenuData's answer looks at it to
    // release the screen and the input.
    RefreshOnlineData();
}

void UCampaignMenu::EndRetryPurchase() {
    HideLoadingScreen();
    SetInputEnabled(true, RetriesGate);
}
