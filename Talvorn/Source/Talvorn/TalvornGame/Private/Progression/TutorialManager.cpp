/*
 * Leads a new player through an ordered run of tutorials, then offers dynamic ones as menus open.
 * CurrentProgress, sent by the server, says which step is due; a step either has a menu tutorial
 * or is a fight. RefreshTutorialState is the hub: it starts the due step, requests the fight or
 * travels to the frontend, and map-load handlers call it again where needed. Finishing a step asks
 * the server to advance, stores the new progress and returns to the hub. After a fight, two small
 * states hold that back until the report has been answered and the results are closed.
 */
#include "Progression/TutorialManager.h"

#include "Analytics/AnalyticsManager.h"
#include "App/PersistentGameData.h"
#include "App/TalvornGameInstance.h"
#include "Combat/CharacterDefinition.h"
#include "Core/Containers.h"
#include "GameConstants.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/OrvexStructConversion.h"
#include "Profile/PlayerProfile.h"
#include "Profile/Records/GlobalGameData.h"
#include "Progression/MenuTutorialBase.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "World/Engine.h"

REFLECT(FCompleteTutorialBattleResponse) {
    FIELDS(rewardsReceipt);
}

REFLECT(UTutorialManager) {
    CONFIG("UI");
    FIELDS(bEnabled, CurrentProgress, mData, MenuManager);
    FUNCTIONS(GetCurrentTutorialType, GetCurrentTutorialData, GoToNextTutorial, RestartFTUE);
}

namespace {

void RecordTutorialStepComplete(ETutorialType Type) {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    if (Game && Game->m_AnalyticsManager) Game->m_AnalyticsManager->RecordTutorialStepComplete(GetEnumValueName(Type));
}

}  // namespace

// ---- Life cycle

void UTutorialManager::Initialize() {
    UTalvornGameInstance* Game = GetGameInstance();
    if (!Game) return;
    // Kept even when tutorials are disabled, because RefreshTutorialState reads it before it tests
    // bEnabled.
    MenuManager = Game->GetMenuMgr();
    if (!bEnabled) return;
    if (Game->IsOnlineReady()) return StartTutorials();
    m_OnlineReadyHandle = Game->m_OnOnlineReady.Add(this, &ThisClass::StartTutorials);
}

void UTutorialManager::StartTutorials() {
    // Must precede the loop, which tells each menu tutorial from this progress whether it is
    // already done.
    RefreshFTUEProgress();
    mData = GetGlobalGameData().TutorialData;
    for (const auto* Tutorials : {&mData.OrderedTutorials, &mData.DynamicTutorials}) {
        for (const FTutorialDefinition& Tutorial : *Tutorials) {
            const bool bDone = HasElement(CurrentProgress.completedTutorials, Tutorial.Type);
            if (Tutorial.MenuTutorial) Tutorial.MenuTutorial->Initialize(bDone, this, MenuManager);
        }
    }

    UnbindMenuEvents();  // Readiness can come more than once in a run.
    m_MenuAddedHandle = MenuManager->AddMenuAddedListener({this, &ThisClass::OnMenuChanged});
    m_MenuLeavingHandle = MenuManager->AddTransitionListener({this, &ThisClass::OnMenuLeaving});
}

void UTutorialManager::UnbindEvents() {
    if (UTalvornGameInstance* Game = GetGameInstance()) Game->m_OnOnlineReady.Remove(m_OnlineReadyHandle);
    UnbindMenuEvents();
    StopWaitingForMap();
}

void UTutorialManager::UnbindMenuEvents() {
    if (!MenuManager) return;
    MenuManager->RemoveMenuAddedListener(m_MenuAddedHandle);
    MenuManager->RemoveTransitionListener(m_MenuLeavingHandle);
}

void UTutorialManager::RefreshFTUEProgress() {
    // Without a profile the earlier progress stays in place.
    if (const UPlayerProfile* Profile = GetPlayerProfile()) CurrentProgress = Profile->GetFTUEProgress();
}

// ---- The current tutorial

const FTutorialDefinition* UTutorialManager::GetCurrentTutorial() const {
    if (!bEnabled || !IsOnlineReady()) return nullptr;
    // While the ordered run lasts, tutorialIndex picks the step; an index past the end gives null.
    // The returned pointer leads into mData, so it must not be kept across StartTutorials, which
    // replaces that data.
    if (!CurrentProgress.bCompleted) return FindAt(mData.OrderedTutorials, CurrentProgress.tutorialIndex);
    for (const FTutorialDefinition& Tutorial : mData.DynamicTutorials) {
        if (Tutorial.MenuTutorial && Tutorial.MenuTutorial->IsRunning()) return &Tutorial;
    }
    return nullptr;
}

ETutorialType UTutorialManager::GetCurrentTutorialType() const {
    const FTutorialDefinition* Tutorial = GetCurrentTutorial();
    // MAX stands for no current tutorial, and RecordFinishedStep relies on that.
    return Tutorial ? Tutorial->Type : ETutorialType::MAX;
}

UMenuTutorialBase* UTutorialManager::GetCurrentMenuTutorial() const {
    const FTutorialDefinition* Tutorial = GetCurrentTutorial();
    return Tutorial ? Tutorial->MenuTutorial.Get() : nullptr;
}

UMenuTutorialData* UTutorialManager::GetCurrentTutorialData() const {
    const UMenuTutorialBase* Tutorial = GetCurrentMenuTutorial();
    return Tutorial ? Tutorial->GetData() : nullptr;
}

// An ordered step without a menu tutorial is a fight. Dynamic tutorials are ruled out first, since
// they count as current only after the ordered run is completed.
bool UTutorialManager::IsAtTutorialFight() const {
    const FTutorialDefinition* Tutorial = CurrentProgress.bCompleted ? nullptr : GetCurrentTutorial();
    return Tutorial && !Tutorial->MenuTutorial;
}

bool UTutorialManager::IsUnlocked(bool FFeatures::*Feature) const {
    if (AreOrderedTutorialsOver()) return true;
    // The entry exists here, because AreOrderedTutorialsOver has already returned true for a
    // missing one.
    return FindAt(mData.OrderedTutorials, CurrentProgress.tutorialIndex)->UnlockedFeatures.*Feature;
}

// Being offline counts as over, so IsUnlocked then reports each feature as unlocked.
bool UTutorialManager::AreOrderedTutorialsOver() const {
    return !IsOnlineReady() || CurrentProgress.bCompleted ||
           !FindAt(mData.OrderedTutorials, CurrentProgress.tutorialIndex);
}

bool UTutorialManager::IsMenuUnlocked(EMenuType Menu) const {
    using enum EMenuType;
    switch (Menu) {
        case EMT_CampaignMenu: return IsCampaignUnlocked();
        case EMT_RemoteMissionsMenu: return IsRemoteMissionsUnlocked();
        case EMT_ResourceMissionsMenu: return IsResourceMissionUnlocked();
        case EMT_MPHubMenu: return IsArenaUnlocked();
        case EMT_StoryMenu: return IsStoryUnlocked();
        case EMT_CollectionMenu: return IsRosterUnlocked();
        case EMT_MainStoreMenu: return IsStoreUnlocked();
        case EMT_ObjectivesMenu: return IsObjectivesUnlocked();
        case EMT_InboxMenu: return IsInboxUnlocked();
        // These menus have no feature flag of their own and open only after the whole ordered run;
        // menus not listed in the switch are open from the start.
        case EMT_ChallengeEventMenu:
        case EMT_LeagueHubMenu: return AreOrderedTutorialsOver();
        default: return true;
    }
}

// ---- Menu tutorials

void UTutorialManager::NotifyTutorialEvent(ETutorialButtonType Button) {
    // A running tutorial takes the press for itself; only when there is none may the press start a
    // dynamic one.
    if (UMenuTutorialBase* Tutorial = GetCurrentMenuTutorial()) return Tutorial->OnTutorialButtonPressed(Button);
    TryStartMenuTutorial();
}

void UTutorialManager::OnMenuChanged(EMenuType Menu) {
    using enum EMenuType;
    if (UMenuTutorialBase* Tutorial = GetCurrentMenuTutorial()) return Tutorial->OnMenuChanged(Menu);
    // A tutorial fight that was left before its end is still the next step: the main menu has nothing to offer yet.
    if (Menu == EMT_MainMenu && IsAtTutorialFight()) return RefreshTutorialState();
    if (Menu == EMT_DailyLoginMenu || Menu == EMT_MainMenu || Menu == EMT_UpgradeMenu) TryStartMenuTutorial();
}

void UTutorialManager::OnMenuLeaving(EMenuType Menu) {
    if (Menu != EMenuType::EMT_BootupMenu) MenuManager->DismissTutorialPopup();
}

void UTutorialManager::TryStartMenuTutorial() {
    // Dynamic tutorials wait for the ordered run to be completed and run one at a time.
    if (!bEnabled || !IsOnlineReady() || !CurrentProgress.bCompleted || GetCurrentMenuTutorial()) return;
    for (const FTutorialDefinition& Definition : mData.DynamicTutorials) {
        UMenuTutorialBase* Tutorial = Definition.MenuTutorial;
        // List order sets the priority: if the second and third entries could both start, the
        // second does.
        if (Tutorial && Tutorial->CanStart(MenuManager->GetCurrentMenuType())) return Tutorial->BeginTutorial();
    }
}

void UTutorialManager::SetTutorialMenu(EMenuType Menu) {
    // Stored before the broadcast, so a listener that reads the member sees the new value.
    CurrentTutorialMenu = Menu;
    OnTutorialMenuChanged.Broadcast(Menu);
}

void UTutorialManager::SetCurrentTutorialButton(ETutorialButtonType Button) {
    CurrentTutorialButton = Button;
    OnTutorialButtonChanged.Broadcast(Button);
}

void UTutorialManager::ClearHighlights() {
    SetTutorialMenu(EMenuType::EMT_None);
    SetCurrentTutorialButton(ETutorialButtonType::None);
}

void UTutorialManager::OnMenuTutorialFinished(UMenuTutorialBase* Tutorial) {
    ClearHighlights();
    for (const FTutorialDefinition& Definition : mData.DynamicTutorials) {
        // A dynamic tutorial is reported by its type and leaves the ordered index to the server's
        // reply. One not found in this list is taken as an ordered step, and the run moves on.
        if (Definition.MenuTutorial.Get() == Tutorial) return CompleteDynamicTutorial(Definition.Type);
    }
    GoToNextTutorial();
}

// ---- Moving on

void UTutorialManager::RefreshTutorialState() {
    // A valid handle means a map load is already awaited, and the repeat call is dropped. Handlers
    // that call back into this method must therefore run StopWaitingForMap first, or they would
    // stop here.
    if (m_MapLoadedHandle.IsValid()) return;
    // A reply may reach a fight that is not the tutorial's, which must be left to be fought.
    const bool bOnTutorialFight = UPersistentGameData::Get().GetGameModeType() == EGameModeType::Tutorial;
    if (!MenuManager->bInFrontend && !bOnTutorialFight) return WaitForFrontend();
    RecordFinishedStep();
    bTutorialBattleRequested = false;

    // The index counts from zero: with 5 ordered tutorials, 4 is the last step and 5 means the run
    // is over.
    const bool bSequenceOver =
        !bEnabled || CurrentProgress.bCompleted || CurrentProgress.tutorialIndex >= std::ssize(mData.OrderedTutorials);
    UMenuTutorialBase* Tutorial = bSequenceOver ? nullptr : GetCurrentMenuTutorial();
    // The run is still going but the step has no menu tutorial, so it is a fight.
    if (!bSequenceOver && !Tutorial) return RequestTutorialBattle();

    if (bSequenceOver) ClearHighlights();
    // A menu tutorial needs the frontend. The travel's map-load handler comes back through this
    // method, which then reaches BeginTutorial.
    if (!MenuManager->bInFrontend) return TravelToFrontend();
    if (Tutorial) Tutorial->BeginTutorial();
}

void UTutorialManager::RecordFinishedStep() {
    // Swaps in the new type and compares it with the old one. Going from A to B, or from A to MAX,
    // records A; A to A and MAX to A record nothing, so repeated refreshes don't count a step
    // twice.
    const ETutorialType Previous = std::exchange(LastTutorialType, GetCurrentTutorialType());
    if (Previous != ETutorialType::MAX && Previous != LastTutorialType) RecordTutorialStepComplete(Previous);
}

void UTutorialManager::RequestTutorialBattle() {
    bTutorialBattleRequested = true;
    // Registered before the battle is requested, so the handle also blocks further refreshes in
    // the meantime. Once the map is loaded the wait simply ends; the fight is what should run
    // next.
    m_MapLoadedHandle = GEngine->OnPostLoadMap.Add(this, [this](UWorld*) { StopWaitingForMap(); });
    GetGameInstance()->m_OnlineGameData->StartTutorialBattle();
}

void UTutorialManager::TravelToFrontend() {
    m_MapLoadedHandle = GEngine->OnPostLoadMap.Add(this, [this](UWorld*) {
        StopWaitingForMap();
        RefreshTutorialState();
    });
    MenuManager->TravelToFrontend(GetGameInstance()->GetFirstLocalPlayerController());
}

void UTutorialManager::WaitForFrontend() {
    m_MapLoadedHandle = GEngine->OnPostLoadMap.Add(this, [this](UWorld*) {
        // Maps other than the frontend are let pass with the handler still registered, unlike in
        // TravelToFrontend, where the next loaded map ends the wait.
        if (!MenuManager->bInFrontend) return;
        StopWaitingForMap();
        RefreshTutorialState();
    });
}

void UTutorialManager::OnTutorialBattleFailed() {
    // Without this the handle from RequestTutorialBattle would stay valid, and the popup's retry
    // would return at once from RefreshTutorialState.
    StopWaitingForMap();
    // The boot screen, or the fight that has just ended, waits for this fight: without a way on it would stay.
    const UTalvornGameInstance* Game = GetGameInstance();
    if (!Game || !Game->GetPopupMgr()) return;
    Game->GetPopupMgr()->ShowOKPopupWithCallback(GetGameText(TextTable::ErrorsAndWarnings, "ServerErrorTitle"),
                                                 GetGameText(TextTable::ErrorsAndWarnings, "ServerErrorDescription"),
                                                 {this, &ThisClass::RefreshTutorialState},
                                                 GetGameText(TextTable::General, "Retry"));
}

void UTutorialManager::StopWaitingForMap() {
    if (GEngine) GEngine->OnPostLoadMap.Remove(m_MapLoadedHandle);
    // Reset even when there is no engine, because a valid handle is what marks a wait as pending.
    m_MapLoadedHandle.Reset();
}

// ---- Server calls

bool UTutorialManager::StoreProgress(const FOrvexResponse& Response) {
    const FJsonValue Progress = Response.GetJsonValue();
    // Only a successful reply whose body is an object may replace the progress; otherwise the
    // current step stands.
    if (!Response.IsSuccess() || !Progress.IsObject()) return false;
    CurrentProgress = FromJson<FPlayerFTUEProgress>(Progress);
    // These replies bring no profile, and the next run of its update hook would take the tutorial back a step.
    GetServerData().set("playerFTUEProgress", FOrvexValueUtils::JsonValueToValue(Progress));
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->MarkEdited();
    return true;
}

void UTutorialManager::GoToNextTutorial() {
    CallGet("go_to_next_tutorial", [this](const FOrvexResponse& Response) {
        if (!StoreProgress(Response)) return;
        OnTutorialProgressChanged.Broadcast();
        RefreshTutorialState();
    });
}

void UTutorialManager::CompleteDynamicTutorial(ETutorialType Type) {
    // Recorded here because this path doesn't go through RefreshTutorialState, where ordered steps
    // are recorded.
    RecordTutorialStepComplete(Type);
    CallPut("complete_dynamic_tutorial", FJsonObject{{"tutorialType", EnumIndex(Type)}},
            [this](const FOrvexResponse& Response) {
                if (StoreProgress(Response)) OnTutorialProgressChanged.Broadcast();
            });
}

void UTutorialManager::SetFTUECompleted(bool bSetDynamicCompleted) {
    CallPut("set_ftue_completed", FJsonObject{{"bSetDynamicCompleted", bSetDynamicCompleted}},
            [this](const FOrvexResponse& Response) {
                if (!Response.IsSuccess()) return;
                ApplyProfile(Response, WholeReply);
                RefreshTutorialState();
            });
}

void UTutorialManager::RestartFTUE() {
    CallGet("restart_ftue", [this](const FOrvexResponse& Response) {
        if (StoreProgress(Response)) RefreshTutorialState();
    });
}

void UTutorialManager::CompleteTutorialBattle(const FMatchSummary& Summary, FOnOrvexResponse OnComplete) {
    m_ReportState = EReport::UnderWay;
    CallPut("complete_tutorial_battle", FJsonObject{{"matchSummary", ToJson(Summary)}},
            [this, OnComplete](const FOrvexResponse& Response) {
                // The state is cleared before the callback, so an EndTutorialFight called from
                // inside it finds no report under way and moves on directly. A request noted
                // earlier is honoured afterwards, whether or not the report succeeded.
                const bool bMoveOn = std::exchange(m_ReportState, EReport::None) == EReport::UnderWayMovingOn;
                OnComplete.Execute(Response);
                if (bMoveOn) MoveOnFromFight();
            });
}

void UTutorialManager::EndTutorialFight() {
    // Set before the report is checked, so results closed during either wait are noticed.
    m_FightEnd = EFightEnd::MovingOn;
    // The back end passes a fight only once it has the fight's report, which a slow network may still be carrying.
    if (m_ReportState != EReport::None) {
        m_ReportState = EReport::UnderWayMovingOn;
        return;
    }
    MoveOnFromFight();
}

void UTutorialManager::MoveOnFromFight() {
    CallGet("go_to_next_tutorial", [this](const FOrvexResponse& Response) {
        // Whichever comes last, this reply or the closing of the results, does the refresh. Closed
        // first: the state is MovingOnClosed and the refresh happens here. Reply first: the state
        // returns to None and OnTutorialFightResultsClosed refreshes.
        const bool bResultsClosed = std::exchange(m_FightEnd, EFightEnd::None) == EFightEnd::MovingOnClosed;
        if (StoreProgress(Response)) OnTutorialProgressChanged.Broadcast();
        // Still up, the results lead on when they close.
        if (bResultsClosed) RefreshTutorialState();
    });
}

void UTutorialManager::OnTutorialFightResultsClosed() {
    // The move to the next step is still unanswered, so refreshing now would act on old progress;
    // MoveOnFromFight does it later.
    if (m_FightEnd == EFightEnd::MovingOn) {
        m_FightEnd = EFightEnd::MovingOnClosed;
        return;
    }
    RefreshTutorialState();
}
