// The running fight: its clock, its pauses, and how it is decided and ends.

#include <algorithm>

#include "Analytics/AnalyticsManager.h"
#include "App/PersistentGameData.h"
#include "App/ScopedFPSTracker.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Combat/FightHUD.h"
#include "Combat/FightMenus.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Combat/Hazards/HazardBase.h"
#include "Combat/Rendering/CombatRenderingFX.h"
#include "Combat/TalvornLevelScriptActor.h"
#include "Core/Random.h"
#include "FighterControl/CombatComponent.h"
#include "FighterControl/PlayerCombatController.h"
#include "Object/ObjectHeap.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Progression/TutorialManager.h"
#include "World/Audio/AudioMix.h"
#include "World/Engine.h"

namespace {

// The same blend serves both ways a fight can stop: EndCombat uses it for the winner, CountDown
// for both fighters in the ring.
constexpr float EndOfFightBlendTime = 0.5f;
constexpr float CinematicFrameRate = 30.0f;
constexpr int32 MaxStars = 3;

// Counts every fighter in the list it is given. CountDown passes the lists that SpawnFighter
// fills, from which a knock-out removes nobody, so damage dealt by a fighter who has since fallen
// still counts.
int64 SumDamageInflicted(const FFighterList& Fighters) {
    int64 Sum = 0;
    for (const ACombatCharacter* Fighter : Fighters) Sum += Fighter->MatchStats.TotalDamageInflicted;
    return Sum;
}

EGameModeType GetMode() {
    return UPersistentGameData::Get().GetGameModeType();
}

// Debug and Story fights are neither reported by ReportMatchResult nor given a results popup by
// ShowMatchResultsPopup.
bool HasServerResult() {
    return GetMode() != EGameModeType::Debug && GetMode() != EGameModeType::Story;
}

}  // namespace

// Clearing the pause flag is what lets Tick run TickCombat, so the fight clock and the auto-swap
// clock move from here on.
void ACombatGameMode::StartCombat() {
    bCombatStarted = true;
    bIsCombatPaused = false;
    for (ACombatCharacter* Fighter : Both(ActiveAI, ActivePlayers)) Fighter->OnCombatStarted();
    if (ATalvornLevelScriptActor* LevelScript = ATalvornLevelScriptActor::Get(this)) LevelScript->OnCombatStarted();
}

// ---- The clock

void ACombatGameMode::Tick(float DeltaSeconds) {
    Super::Tick(DeltaSeconds);
    RenderingFX->TickFog(DeltaSeconds);
    FPSTracker->TrackFrame(DeltaSeconds);
    // The pause flag holds back the clocks alone. The delayed report and the pending clash below
    // still advance, which they must, because EndCombat leaves the fight paused for good.
    if (!bIsCombatPaused && CurrentPlayerCharacter) TickCombat(DeltaSeconds);
    // EndCombat sets the delay to 2. Successive ticks then see 2, 1 and 0, and the third one
    // reports. The decrement leaves -1 behind, so the first test fails from then on and the result
    // goes out once.
    if (bCombatOver && ReportDelayTicks >= 0 && ReportDelayTicks-- == 0) ReportMatchResult();

    // StartClashSequence has asked for the level by now, but it is shown only when both fighters
    // have come to rest. The flag is cleared first, so the clash is shown and counted once.
    if (bClashPending && CurrentPlayerCharacter->IsIdle() && CurrentAICharacter->IsIdle()) {
        bClashPending = false;
        ShowLevel(ClashLevelName);
        const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
        if (Game && Game->m_AnalyticsManager) Game->m_AnalyticsManager->CountClash();
    }
}

// The fight clocks follow the time dilation of the player's fighter in the ring, so slow motion
// stretches them: 0.1 seconds at a dilation of 0.5 takes 0.05 off the timer. The two auto-play
// clocks run on undilated time, and each stops once its first switch has been recorded, a stored 0
// meaning that none has been.
void ACombatGameMode::TickCombat(float DeltaSeconds) {
    const float Elapsed = DeltaSeconds * CurrentPlayerCharacter->CustomTimeDilation;
    FightTimeElapsed += Elapsed;
    FightDuration += Elapsed;
    if (AutoPlayOnTime == 0.0f) TimeBeforeAutoPlayOn += DeltaSeconds;
    if (AutoPlayOffTime == 0.0f) TimeBeforeAutoPlayOff += DeltaSeconds;

    // CountDown may end the fight, so it runs before bCombatOver is tested. The other way round, a
    // swap could start in the very tick that time runs out.
    if (bFightTimerActive) CountDown(Elapsed);
    if (bAutoSwap && !bCombatOver && ActivePlayers.size() > 1) CountDownToAutoSwap(Elapsed);
}

// The HUD shows whole seconds rounded up, so a remainder of 0.2 still reads 1 and 0 appears only
// when time is up.
void ACombatGameMode::StartFightTimer(float Seconds) {
    FightTimeRemaining = Seconds;
    bFightTimerActive = true;
    GetFightHUD()->SetFightTimerActive(true, CeilToInt(Seconds));
}

void ACombatGameMode::CountDown(float Elapsed) {
    FightTimeRemaining -= Elapsed;
    if (FightTimeRemaining > 0.0f) return GetFightHUD()->SetFightTimerValue(CeilToInt(FightTimeRemaining));

    GetFightHUD()->SetFightTimerActive(false, 0);
    // Time running out loses the fight for the player in every mode but the arena. There the side
    // with more damage wins and a tie goes to the player: 5000 against 5000 is a win.
    EndCombat(GetMode() == EGameModeType::Arena && SumDamageInflicted(AllPlayers) >= SumDamageInflicted(AllAI));
    // EndCombat stops only the winner's actions, and only if the winner is alive, so both fighters
    // are stopped here.
    CurrentPlayerCharacter->CancelCurrentActions(EndOfFightBlendTime);
    CurrentAICharacter->CancelCurrentActions(EndOfFightBlendTime);
    ShowCombatResults();
}

// While swaps are automatic the player may not swap by hand. ToggleHUD repeats that ban when it
// brings in a new layout.
void ACombatGameMode::StartAutoSwap(float MinTime, float MaxTime) {
    bAutoSwap = true;
    AutoSwapMinTime = MinTime;
    AutoSwapMaxTime = MaxTime;
    AutoSwapTimeRemaining = FRandRange(MinTime, MaxTime);
    GetFightHUD()->SetPlayerSwapDisabled(true);
}

void ACombatGameMode::CountDownToAutoSwap(float Elapsed) {
    if (AutoSwapTimeRemaining > 0.0f) {
        if ((AutoSwapTimeRemaining -= Elapsed) > 0.0f) return;
    } else if (CurrentPlayerCharacter->CanAcceptInput()) {
        return;
    }

    // If the draw hits the fighter already in the ring, the next in line is taken, wrapping at the
    // end: with three fighters and index 2 in the ring, a draw of 2 becomes 0. This needs a second
    // active fighter, which TickCombat checks before calling.
    size_t Index = RandIndex(std::ssize(ActivePlayers));
    if (ActivePlayers[Index] == CurrentPlayerCharacter) Index = (Index + 1) % ActivePlayers.size();
    CurrentPlayerCharacter->AttemptTagAttackSwap(ActivePlayers[Index], true);
}

// ---- Interruptions

void ACombatGameMode::OpenPauseMenu() {
    // The exchange stands last so that a refused request leaves bPauseMenuOpen alone. Were it set
    // during a cinematic, later requests would find the menu already open.
    if (bSuperCinematicPlaying || bCombatOver || std::exchange(bPauseMenuOpen, true)) return;
    CurrentPlayerController->SetPause(true);
    GetAudioMix().bPaused = true;
    // The earlier pause state is kept because the fight may already be paused, and closing the
    // menu must then not start its clocks.
    bPausedBeforeMenu = std::exchange(bIsCombatPaused, true);
    for (ACombatCharacter* Fighter : AllPlayers) Fighter->GetActiveCombatComponent()->ClearBlockButtonHeld();
    GetFightHUD()->HideHUD();
    FObjectHeap::RequestCyclePass();
    GetFightMenus()->OpenPauseMenu();
}

void ACombatGameMode::OnPauseMenuClosed() {
    // A close without a matching open is ignored, since it would otherwise overwrite the pause
    // flag with a stale bPausedBeforeMenu.
    if (!std::exchange(bPauseMenuOpen, false)) return;
    CurrentPlayerController->SetPause(false);
    GetAudioMix().bPaused = false;
    bIsCombatPaused = bPausedBeforeMenu;
    if (const UPlayerProfile* Profile = UTalvornGameInstance::Get()->GetPlayerProfile()) {
        GetFightHUD()->SetShowDamageText(Profile->GetShouldShowDamageText());
    }
    // The HUD stays hidden during a super move's cinematic.
    if (bSuperCinematicPlaying) return;
    GetFightHUD()->RevealHUD();
}

// Returns the state now in force, which after the end of the fight is the unchanged one.
// bUsedAutoPlay is sticky: switching auto-play off again does not clear it, and the match summary
// carries it.
bool ACombatGameMode::ToggleAutoPlay() {
    if (bCombatOver) return bAutoPlayOn;

    bAutoPlayOn = !bAutoPlayOn;
    bUsedAutoPlay |= bAutoPlayOn;
    for (ACombatCharacter* Fighter : AllPlayers) Fighter->RequestAutoPlay(bAutoPlayOn);
    // Only the first switch each way is recorded. Turned on at 12 seconds, off at 30 and on again
    // at 40, the fight keeps 12 and 30; both are measured from the start of the clock, not from
    // each other.
    if (float& FirstSwitch = bAutoPlayOn ? AutoPlayOnTime : AutoPlayOffTime; FirstSwitch == 0.0f) {
        FirstSwitch = bAutoPlayOn ? TimeBeforeAutoPlayOn : TimeBeforeAutoPlayOff;
    }
    return bAutoPlayOn;
}

bool ACombatGameMode::StartSuperMoveLevel(FName LevelName, bool bIsPlayerSuper) {
    // Refusing before anything is changed means that a caller who gets false has no pause or frame
    // rate cap to undo.
    if (!HasLevel(LevelName)) return false;

    GEngine->OverrideMaxTickRate = CinematicFrameRate;
    bPlayerSuperMove = bIsPlayerSuper;
    bSuperCinematicPlaying = bIsCombatPaused = true;
    ShowLevel(LevelName);
    if (auto* LevelScript = ATalvornLevelScriptActor::Get(this)) LevelScript->SuperMoveCinematicStarting();
    // The fighter who performs the move is passed false and the one who receives it true.
    GetCurrentPlayerCharacter()->PrepareForSuperMove(!bIsPlayerSuper);
    GetCurrentAICharacter()->PrepareForSuperMove(bIsPlayerSuper);
    return true;
}

// ---- The decision

void ACombatGameMode::CheckForEndOfCombat(ACombatCharacter* KnockedOut) {
    FFighterList& Fighters = Team(KnockedOut->IsPlayerCharacter());
    // A fighter no longer on the team, such as one whose knock-out was already handled, must not
    // count twice.
    if (std::ranges::count(Fighters, KnockedOut, &TObjectPtr<ACombatCharacter>::Get) == 0) return;

    // A fallen fighter leaves the team while others remain, unless this knock-out ends the fight
    // by itself. The last one is never erased, so the team list does not run empty here.
    if (Fighters.size() > 1 && !KnockedOut->bKOEndsFight) {
        std::erase(Fighters, KnockedOut);
    } else {
        EndCombat(!KnockedOut->IsPlayerCharacter());
    }
}

// The first call decides the fight; later ones return at once, so a knock-out after the decision
// cannot turn the result round. It also stops the clocks, lifts the cinematic frame rate cap and
// starts the delay after which Tick reports the result.
void ACombatGameMode::EndCombat(bool bInPlayerWon) {
    if (std::exchange(bCombatOver, true)) return;
    GEngine->OverrideMaxTickRate = 0.0f;
    bPlayerWon = bInPlayerWon;
    // The winner can be down as well, for instance when both fall together, and is then left as
    // is.
    if (ACombatCharacter* Winner = GetActiveCharacter(bPlayerWon); Winner->IsAlive()) {
        Winner->CancelCurrentActions(EndOfFightBlendTime);
    }
    bFightTimerActive = false;
    bIsCombatPaused = true;
    GetFightHUD()->SetPauseButtonHidden(true);
    GetFightHUD()->SetAutoPlayButtonHidden(true);
    ReportDelayTicks = 2;
}

// Reaches the results after a decision that did not come from the clock, since CountDown calls
// ShowCombatResults itself.
void ACombatGameMode::OnFightEndStateReached() {
    bFightTimerActive = false;
    ShowCombatResults();
}

int32 ACombatGameMode::GetStarCount() const {
    // One star is lost for each fighter missing from the team. Of three fighters, two still active
    // give 3 + 2 - 3 = 2 stars.
    return Clamp(MaxStars + int32(ActivePlayers.size()) - NumPlayerCharacters, 0, MaxStars);
}

FMatchSummary ACombatGameMode::BuildMatchSummary() const {
    FMatchSummary Summary{.bPlayerWon = bPlayerWon,
                          .bPlayedAndWonClash = bPlayerWon && IsDecidedByClash(),
                          .bUsedAutoPlay = bUsedAutoPlay};
    for (const ACombatCharacter* Fighter : ActivePlayers) Summary.PlayerStats.push_back(Fighter->MatchStats);
    for (const ACombatCharacter* Fighter : ActiveAI) Summary.OpponentStats.push_back(Fighter->MatchStats);
    return Summary;
}

// Without the online service nothing is sent, and the analytics record is skipped too.
void ACombatGameMode::ReportMatchResult() {
    if (!HasServerResult()) return;
    UOnlineGameData* Service = UTalvornGameInstance::Get()->m_OnlineGameData;
    if (!Service) return;

    const FMatchSummary Summary = BuildMatchSummary();
    switch (GetMode()) {
        case EGameModeType::Campaign: Service->CompleteCampaignBattle(Summary, GetStarCount()); break;
        case EGameModeType::Resource: Service->CompleteResourceMissionBattle(Summary); break;
        case EGameModeType::Challenge: Service->CompleteChallengeBattle(Summary); break;
        case EGameModeType::Arena: Service->CompleteArenaBattle(Summary); break;
        case EGameModeType::Tutorial: Service->CompleteTutorialBattle(Summary); break;
        // A raid sends the damage of all the player's fighters, including those knocked out, and
        // returns without an analytics record.
        case EGameModeType::Raid: {
            float DamageDealt = 0.0f;
            for (const ACombatCharacter* Fighter : AllPlayers) DamageDealt += Fighter->MatchStats.TotalDamageInflicted;
            return Service->EndRaidMatch(Summary, DamageDealt);
        }
        default: return;
    }
    RecordBattleEnd(Summary);
}

void ACombatGameMode::RecordBattleEnd(const FMatchSummary& Summary) const {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    UAnalyticsManager* Analytics = Game ? Game->m_AnalyticsManager.Get() : nullptr;
    if (!Analytics) return;
    const EGameModeType Mode = GetMode();
    if (Mode == EGameModeType::Campaign || Mode == EGameModeType::Resource || Mode == EGameModeType::Arena) {
        Analytics->SetMatchSummary(Summary);
    }
    // The times are handed over in every mode that gets here, the summary only in the three above,
    // and both before the end of the battle is recorded.
    Analytics->SetMatchTimes(AutoPlayOnTime, AutoPlayOffTime, FightDuration);
    Analytics->RecordBattleEnd(Mode);
}

// ---- The results

bool ACombatGameMode::IsDecidedByClash() const {
    // EndCombat stops the countdown, so an arena fight won by knock-out keeps a positive remainder
    // and gets no clash.
    return GetMode() == EGameModeType::Arena && FightTimeRemaining <= 0.0f;
}

// Runs once, whichever path arrives first. An arena fight that ran out of time goes to the clash,
// a loss shows its text at once, and a win tries the victory level.
void ACombatGameMode::ShowCombatResults() {
    if (std::exchange(bResultsShown, true)) return;

    for (AHazardBase* Hazard : Both(PlayerTeamSpawnedHazards, AITeamSpawnedHazards)) {
        if (Hazard) Hazard->Destroy();
    }
    UnloadSuperMoveLevels();
    FObjectHeap::RequestCyclePass();
    GetFightHUD()->FadeOutHUD();

    if (IsDecidedByClash()) return StartClashSequence();
    if (!bPlayerWon) return GetFightHUD()->ShowEndOfFightText(false, 0);

    const FCharacterTypeDefinition* Row = FindCharacterRow(CurrentPlayerCharacter->CharacterType);
    // The tests run left to right, so loading is attempted only with a row and a level name in
    // hand. If any of them fails, the results appear directly.
    if (!Row || Row->VictoryLevelName.IsNone() || !ABaseGameCharacter::LoadVictoryMap(this, Row->VictoryLevelName)) {
        return ShowMatchResults();
    }
    if (ATalvornLevelScriptActor* LevelScript = ATalvornLevelScriptActor::Get(this)) LevelScript->StartVictoryMusic();
}

void ACombatGameMode::UnloadSuperMoveLevels() {
    // Goes through everyone spawned, since fighters who were knocked out or never entered the ring
    // had their levels loaded as well. HasLevel skips those without one.
    for (const ACombatCharacter* Fighter : Both(AllAI, AllPlayers)) {
        if (HasLevel(Fighter->SuperMoveLevelName)) {
            ABaseGameCharacter::SetStreamingLevelState(this, Fighter->SuperMoveLevelName, false, false);
        }
    }
}

// The winner is already settled, so nobody may take damage while the clash waits for both fighters
// to be idle. If the map has no name or cannot be loaded, the results follow immediately.
void ACombatGameMode::StartClashSequence() {
    SetGodMode(true);
    bClashPending = !ClashLevelName.IsNone() && ABaseGameCharacter::LoadClashMap(this, ClashLevelName);
    if (!bClashPending) ShowMatchResults();
}

void ACombatGameMode::ShowMatchResults() {
    GetFightHUD()->ShowEndOfFightText(bPlayerWon, GetStarCount());
}

void ACombatGameMode::ShowMatchResultsPopup() {
    if (auto* LevelScript = ATalvornLevelScriptActor::Get(this)) LevelScript->StartMatchResultsMusic();
    UOnlineGameData* Service = UTalvornGameInstance::Get()->m_OnlineGameData;
    // With no results to fetch there is nothing to show, so this goes on as if the popup had been
    // closed.
    if (!HasServerResult() || !Service) return OnMatchResultsClosed();

    const auto OnResults = [this](bool bSuccess, UMatchResultsMenuData* Results) {
        // The popup is the only way out of a finished fight.
        if (!bSuccess || !GetFightMenus()->ShowMatchResults(Results, {this, &ACombatGameMode::OnMatchResultsClosed})) {
            OnMatchResultsClosed();
        }
    };
    Service->GetMatchResultsData({this, OnResults});
}

void ACombatGameMode::OnMatchResultsClosed() {
    const UPlayerProfile* Profile = UTalvornGameInstance::Get()->GetPlayerProfile();
    // After a tutorial fight the tutorial manager decides what comes next; otherwise, or without a
    // profile, the player returns to the front end.
    if (Profile && GetMode() == EGameModeType::Tutorial) {
        return Profile->GetTutorialManager()->OnTutorialFightResultsClosed();
    }
    GetFightMenus()->TravelToFrontend(CurrentPlayerController);
}
