// Who is in play and who is in the ring.

#include <algorithm>

#include "Combat/CombatLine.h"
#include "Combat/FightHUD.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Combat/Hazards/HazardBase.h"
#include "Combat/TalvornLevelScriptActor.h"
#include "Core/Random.h"
#include "FighterControl/CombatComponent.h"
#include "FighterControl/PlayerCombatController.h"
#include "Profile/Records/GlobalGameData.h"

namespace {

// While a replacement stands in for a fighter, this answers with the fighter it stands in for. A
// fighter with no original is returned as it is, and null stays null.
ACombatCharacter* OrItsOriginal(ACombatCharacter* Fighter) {
    return Fighter && Fighter->GetReplacementOriginalCharacter() ? Fighter->GetReplacementOriginalCharacter() : Fighter;
}

/// One at random of the most eager, and of each character only the first. A twin comes in only when nobody else can.
ACombatCharacter* PickIncoming(const ACombatCharacter& Outgoing, FFighterList Teammates) {
    // Twins are dropped only if the outgoing fighter is alive and some teammate is of another
    // type. After a death they stay in the draw. With no teammates at all, all_of is true and
    // nothing is erased.
    const auto IsTwin = [&](const ACombatCharacter* Each) { return Each->CharacterType == Outgoing.CharacterType; };
    if (Outgoing.IsAlive() && !std::ranges::all_of(Teammates, IsTwin)) std::erase_if(Teammates, IsTwin);

    FFighterList Candidates;
    for (ACombatCharacter* Each : Teammates) {
        // A strictly higher priority throws out the candidates gathered so far, so those left
        // share one priority. With priorities 1, 2, 2 the first enters, the second clears it and
        // enters, and the third joins the second if its type differs.
        if (!Candidates.empty() && Each->GetSwapPriority() > Candidates.front()->GetSwapPriority()) Candidates.clear();
        const bool bAsEager = Candidates.empty() || Each->GetSwapPriority() == Candidates.front()->GetSwapPriority();
        if (bAsEager && std::ranges::count(Candidates, Each->CharacterType, &ACombatCharacter::CharacterType) == 0) {
            Candidates.emplace_back(Each);
        }
    }
    // Null means there was no teammate to choose from. PerformSwap turns that into a refused swap.
    return Candidates.empty() ? nullptr : Candidates[RandIndex(std::ssize(Candidates))].Get();
}

// The search stops at the first fighter whose script takes the swap, so those after it in the list
// are not asked. bTeammates tells the script whether the outgoing fighter is on its own side.
bool AnyHandlesSwap(const FFighterList& Fighters, ACombatCharacter* Outgoing, bool bTeammates) {
    return std::ranges::any_of(Fighters,
                               [&](auto& Each) { return Each->ScriptAttemptToHandleSwap(Outgoing, bTeammates); });
}

bool AnyHandlesDeath(const FFighterList& Fighters, const FCombatHit& Hit, bool bTeammates) {
    return std::ranges::any_of(
        Fighters, [&](auto& Each) { return Each->ScriptAttemptToHandleDeath(Hit.Victim, bTeammates, Hit.Attacker); });
}

}  // namespace

// ---- Teams

void ACombatGameMode::AddOnce(FFighterList& Fighters, ACombatCharacter* Fighter) {
    // Compares by pointer, so two different fighters of the same CharacterType can both be in the
    // list.
    if (std::ranges::count(Fighters, Fighter, &TObjectPtr<ACombatCharacter>::Get) == 0) Fighters.emplace_back(Fighter);
}

// CurrentPlayerCharacter itself may be a replacement. Callers of this method get the original
// instead, so the result can differ from the fighter who stands in the ring.
ACombatCharacter* ACombatGameMode::GetCurrentPlayerCharacter() const {
    return OrItsOriginal(CurrentPlayerCharacter);
}

ACombatCharacter* ACombatGameMode::GetCurrentAICharacter() const {
    return OrItsOriginal(CurrentAICharacter);
}

// Works on a copy, so taking the fighter out of the result leaves the real team list as it was.
FFighterList ACombatGameMode::GetTeamOf(const ACombatCharacter* Fighter) const {
    FFighterList Teammates = GetTeamList(Fighter->IsPlayerCharacter());
    std::erase(Teammates, Fighter);
    return Teammates;
}

bool ACombatGameMode::IsLastActive(const ACombatCharacter* inCharacter) const {
    if (!inCharacter) return false;
    const FFighterList& Fighters = GetTeamList(inCharacter->IsPlayerCharacter());
    // The size alone is not enough: if the one fighter left in the list is somebody else, the
    // answer is false.
    return Fighters.size() == 1 && Fighters.front() == inCharacter;
}

ACombatCharacter* ACombatGameMode::GetBestSpecialReadyCharacter(bool IsPlayer) const {
    ACombatCharacter* Best = nullptr;
    for (ACombatCharacter* Each : GetTeamList(IsPlayer)) {
        if (!Each->IsSpecialMoveReady(ECombatAttackType::SpecialAttack1)) continue;
        // The strict comparison keeps the earlier fighter in the list when two have the same
        // attack. Null comes back if nobody has the special ready.
        if (!Best || Each->GetAttack() > Best->GetAttack()) Best = Each;
    }
    return Best;
}

void ACombatGameMode::Resurrect(ACombatCharacter* CombatCharacter, bool IsPlayer) {
    if (!CombatCharacter) return;
    CombatCharacter->ResurrectCharacter();
    // AddOnce keeps the list free of duplicates if the fighter is still in the team.
    AddOnce(Team(IsPlayer), CombatCharacter);
}

// ---- Swaps

bool ACombatGameMode::CanSwapCharacter(const ACombatCharacter* Fighter, bool bForced) const {
    const bool IsPlayer = Fighter->IsPlayerCharacter();
    // These switches stop voluntary swaps only. Auto swap counts as such a switch for the player's
    // side but not for the AI's.
    const bool bOnlyByForce = IsPlayer ? bPlayerSwapsDisabled || bAutoSwap : bAISwapsDisabled;
    // Force overrides the switches above, but not a pause, the end of the combat or an empty
    // bench. The list includes the fighter in the ring, so it takes at least two for a swap.
    return (bForced || !bOnlyByForce) && GetTeamList(IsPlayer).size() > 1 && !bIsCombatPaused && !bCombatOver;
}

bool ACombatGameMode::SwapCharacter(ACombatCharacter* Outgoing, ACombatCharacter* Incoming, bool bForced,
                                    bool bTagAttack, bool bKeepPosition) {
    const bool IsPlayer = Outgoing->IsPlayerCharacter();
    ACombatCharacter* Original = Outgoing->GetReplacementOriginalCharacter();
    // With nobody named, a replacement gives way to its original, and any other fighter to one
    // picked from the teammates.
    if (!Incoming) Incoming = Original ? Original : PickIncoming(*Outgoing, GetTeamOf(Outgoing));

    // A replacement is out of play as soon as it leaves the ring.
    const FFighterList TeamBefore = GetTeamList(IsPlayer);
    // Must come before PerformSwap, which goes through the team list to announce the swap. The
    // copy taken above puts the team back if the swap is refused.
    if (Original) std::erase(Team(IsPlayer), Outgoing);
    if (!PerformSwap(Outgoing, Incoming, bForced, bTagAttack, IsPlayer, bKeepPosition)) {
        Team(IsPlayer) = TeamBefore;
        return false;
    }

    if (Original) Original->ClearReplacement();
    if (bTagAttack) AddPower(IsPlayer, GetGameData().CharacterData.TagInPowerBonus);
    GetFightHUD()->RefreshSide(IsPlayer);
    return true;
}

bool ACombatGameMode::SwapInCharacter(ACombatCharacter* Outgoing, ACombatCharacter* Incoming) {
    const bool IsPlayer = Outgoing->IsPlayerCharacter();
    // The newcomer joins before the swap, so AnnounceSwap already finds it in the team list.
    if (Incoming) AddOnce(Team(IsPlayer), Incoming);
    if (!PerformSwap(Outgoing, Incoming, false, false, IsPlayer, true)) return false;
    GetFightHUD()->RefreshSide(IsPlayer);
    return true;
}

// Does the work shared by the swap methods. False means nobody changed places now, either because
// there is no incoming fighter or because that fighter is still assisting and has been put down
// for later.
bool ACombatGameMode::PerformSwap(ACombatCharacter* Outgoing, ACombatCharacter* Incoming, bool bForced, bool bTagAttack,
                                  bool IsPlayer, bool bKeepPosition) {
    // Hazards let go of the outgoing fighter first, which takes off the buffs they hold on it.
    // This happens even if the swap is then refused; a fighter still in reach simply enters the
    // hazard anew when it next looks.
    for (AHazardBase* Hazard : Both(PlayerTeamSpawnedHazards, AITeamSpawnedHazards)) {
        if (Hazard) Hazard->RemoveAffectedCharacter(Outgoing);
    }
    if (!Incoming) return false;
    // A fighter in the middle of an assist can't take over yet. It is remembered for its side, and
    // CompleteDelayedAssistSwap brings it in once the assist ends.
    if (Incoming->IsAssisting()) {
        (IsPlayer ? DelayedAssistPlayerSwapPawn : DelayedAssistAISwapPawn) = Incoming;
        return false;
    }

    // Comes before PutInRing, which overwrites the side's current fighter, so the one leaving can
    // still be looked up.
    AnnounceSwap(GetActiveCharacter(IsPlayer), Incoming, IsPlayer);
    PutInRing(Incoming, IsPlayer);
    if (IsPlayer) CurrentPlayerController->SetControlledCharacter(Incoming);
    Incoming->SetActorLocation(Outgoing->GetActorLocation());
    Incoming->SetActorRotation(Outgoing->GetActorRotation());
    // Reads the current fighters of both sides, so it has to follow PutInRing. ShowClassAdvantage
    // below relies on the enemy set here.
    PointEnemiesAtEachOther();

    IsPlayer ? CurrentCombatLine->SetLinePlayer(Incoming, false) : CurrentCombatLine->SetLineEnemy(Incoming, false);
    // bKeepPosition leaves out only this step. Location and rotation are taken over from the
    // outgoing fighter either way.
    if (!bKeepPosition) CurrentCombatLine->PlaceSwappedInFighter(Incoming);

    // bForced matters only to the plain entrance; a tag attack ignores it.
    bTagAttack ? Incoming->StartTagAttackSwapIn() : Incoming->StartSwapIn(bForced);
    Incoming->SwapCooldownRemaining = Incoming->SwapCooldown;
    if (auto* LevelScript = ATalvornLevelScriptActor::Get(this)) LevelScript->OnCharacterSwapped(IsPlayer);
    ShowClassAdvantage(*Incoming);
    return true;
}

void ACombatGameMode::AnnounceSwap(ACombatCharacter* Leaving, ACombatCharacter* Incoming, bool IsPlayer) {
    // A copy, so the loops below stay valid if a callback changes the team. The opponents' list is
    // copied for the same reason.
    const FFighterList Teammates = GetTeamList(IsPlayer);
    for (ACombatCharacter* Each : Teammates) {
        // A running assist is handed over to the newcomer: the leaving fighter is released, then
        // the helper and the newcomer are tied to each other. All of this is done before anyone is
        // told of the tag.
        if (!Each->IsAssisting()) continue;
        Leaving->StopBeingAssisted();
        Each->ChangeAssistedCharacter(Incoming);
        Incoming->StartBeingAssisted(Each);
    }
    for (ACombatCharacter* Each : Teammates) Each->OnTeamTaggedOut(Leaving, Incoming);
    for (ACombatCharacter* Each : FFighterList(GetTeamList(!IsPlayer))) Each->OnOpponentTaggedOut(Leaving, Incoming);
}

void ACombatGameMode::PutInRing(ACombatCharacter* Fighter, bool IsPlayer) {
    // Has to be saved before the next statement overwrites it. Only the player's side keeps its
    // previous fighter.
    if (IsPlayer) PreviousPlayerCharacter = CurrentPlayerCharacter;
    (IsPlayer ? CurrentPlayerCharacter : CurrentAICharacter) = Fighter;
    Fighter->SetCombatActive(true);
    // Each player entry draws a new waiting time between the two limits. A maximum of zero or less
    // leaves the timer alone.
    if (IsPlayer && AutoSwapMaxTime > 0.0f) AutoSwapTimeRemaining = FRandRange(AutoSwapMinTime, AutoSwapMaxTime);
}

// Goes through everyone on both sides, not just the active fighters, so those outside the ring
// also have the current opponent as their enemy.
void ACombatGameMode::PointEnemiesAtEachOther() {
    for (ACombatCharacter* Each : AllPlayers) Each->SetEnemyCharacter(CurrentAICharacter);
    for (ACombatCharacter* Each : AllAI) Each->SetEnemyCharacter(CurrentPlayerCharacter);
}

void ACombatGameMode::ShowClassAdvantage(const ACombatCharacter& Incoming) {
    // The enemy is dereferenced unchecked, so PointEnemiesAtEachOther must have run with a fighter
    // in the other corner.
    const ACombatCharacter& Enemy = *Incoming.GetEnemyCharacter();
    // At most one icon is added, and the newcomer's advantage is looked at first. If neither side
    // has one, the HUD is left alone.
    if (Incoming.HasClassAdvantageOverEnemy()) {
        GetFightHUD()->AddIconOfType(EHUDBuffIconTypes::Advantage, Incoming.IsPlayerCharacter(), true);
    } else if (Enemy.HasClassAdvantageOverEnemy()) {
        GetFightHUD()->AddIconOfType(EHUDBuffIconTypes::Advantage, Enemy.IsPlayerCharacter(), true);
    }
}

void ACombatGameMode::CompleteDelayedAssistSwap(ACombatCharacter* AssistingFighter) {
    const bool IsPlayer = AssistingFighter->IsPlayerCharacter();
    // The assist must end before PerformSwap is called, which would otherwise find the fighter
    // still assisting and put it off again.
    AssistingFighter->StopAssisting();
    GetActiveCharacter(IsPlayer)->StopBeingAssisted();

    TObjectPtr<ACombatCharacter>& Waiting = IsPlayer ? DelayedAssistPlayerSwapPawn : DelayedAssistAISwapPawn;
    // Most of the work ends here unless this very fighter was waiting to come in. A different
    // fighter waiting for the side keeps its place.
    if (Waiting != AssistingFighter) return;
    Waiting = nullptr;
    // Only the newcomer was remembered, so whoever is in the ring now is the one to leave. The
    // late swap runs as forced, without a tag attack, and places the newcomer on the line.
    PerformSwap(GetActiveCharacter(IsPlayer), AssistingFighter, true, false, IsPlayer, false);
    GetFightHUD()->RefreshSide(IsPlayer);
}

// ---- Scripts that take over

bool ACombatGameMode::LetTeammatesHandleSwap(ACombatCharacter* Outgoing, ACombatCharacter*, bool bForced) {
    // A forced swap never reaches the scripts. Otherwise the teammates are asked, without the
    // outgoing fighter itself.
    return !bForced && AnyHandlesSwap(GetTeamOf(Outgoing), Outgoing, true);
}

bool ACombatGameMode::LetOpponentsHandleSwap(ACombatCharacter* Outgoing, ACombatCharacter*, bool bForced) {
    // The list is copied because a script that takes over may change who is in the team while the
    // search is still running.
    return !bForced && AnyHandlesSwap(FFighterList(GetTeamList(!Outgoing->IsPlayerCharacter())), Outgoing, false);
}

bool ACombatGameMode::LetTeammatesHandleDeath(const FCombatHit& Hit) {
    return AnyHandlesDeath(GetTeamOf(Hit.Victim), Hit, true);
}

bool ACombatGameMode::LetOpponentsHandleDeath(const FCombatHit& Hit) {
    // The victim's side decides who the opponents are, so this also works when the hit has no
    // attacker on the other side.
    return AnyHandlesDeath(FFighterList(GetTeamList(!Hit.Victim->IsPlayerCharacter())), Hit, false);
}

void ACombatGameMode::NotifyKnockOut(const FCombatHit& Hit) {
    for (ACombatCharacter* Each : Both(ActivePlayers, ActiveAI)) Each->OnCombatCharacterKilled(Hit);
    GetFightHUD()->NotifyMiniGameCharacterKilled(Hit.Victim);
}
