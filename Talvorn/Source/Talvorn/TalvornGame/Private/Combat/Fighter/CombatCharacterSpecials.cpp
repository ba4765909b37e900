// The team's power as a fighter sees it, and the specials and the super move that it pays for.

#include "Analytics/AnalyticsManager.h"
#include "App/TalvornGameInstance.h"
#include "BuffQueries.h"
#include "Catalogue/CharacterLibrary.h"
#include "Combat/CombatAttack.h"
#include "Combat/CombatCharacterPower.h"
#include "Combat/FightHUD.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Core/Containers.h"
#include "FighterControl/CharacterProp.h"
#include "FighterControl/CombatComponent.h"
#include "World/MovementComponent.h"
#include "World/Visual/Particles.h"

namespace {

// Decides whether a fighter can pay for and start a special or the super move, and carries the
// move through its start and end. The game mode keeps power and cooldown per side, picked by
// bIsPlayerCharacter, so teammates share them. The checks build on each other: unlocked and
// affordable, then not disabled and off cooldown, then the state of the fight and the enemy.
// Starting, queueing and releasing go to the active combat component. For the super move's
// attacker, m_SuperMoveStep goes from Playing to Ending to None, which delays the end by a tick.
constexpr int32 MinPowerCost = 1;
constexpr int32 MaxPowerCost = 10;
/// A button that cannot be paid for never looks full.
constexpr float MaxUnpaidPercentage = 0.99f;
constexpr float SuperMoveCancelBlend = 0.2f;

// There must be an enemy that can be hit and is not starting a super move. If it is in the middle
// of an offensive special, an offensive special of ours has to wait while a defensive one may
// start.
bool CanEnemyTakeSpecial(const ACombatCharacter& Attacker, ECombatAttackType Type) {
    const ACombatCharacter* Enemy = Attacker.GetEnemyCharacter();
    if (!Enemy || Enemy->IsUnhittable() || Enemy->IsStartingSuperMove()) return false;
    // Two specials overlap only when one of them is a defence.
    return !Enemy->IsPerformingSpecialAttack() || Attacker.IsSpecialMoveDefensive(Type) ||
           Enemy->IsPerformingDefensiveSpecial();
}

// TotalSupersPerformed feeds back into IsSpecialMoveUnlocked, so counting a super twice would use
// up the match's allowance early.
void CountSpecial(ACombatCharacter& Fighter, ECombatAttackType Type) {
    ++Fighter.SpecialsSinceSwapIn;
    if (Type == ECombatAttackType::SpecialAttack1) ++Fighter.MatchStats.TotalSpecial1Performed;
    if (Type == ECombatAttackType::SpecialAttack2) ++Fighter.MatchStats.TotalSpecial2Performed;
    if (Type == ECombatAttackType::SpecialAttack3) ++Fighter.MatchStats.TotalSpecial3Performed;
    if (Type == ECombatAttackType::SuperMove) ++Fighter.MatchStats.TotalSupersPerformed;
    // Analytics hears of the player's side alone, and not of the third special, which still counts
    // in MatchStats.
    if (Fighter.bIsPlayerCharacter && IsSpecialOrSuper(Type) && Type != ECombatAttackType::SpecialAttack3) {
        if (const UTalvornGameInstance* Game = UTalvornGameInstance::Get(); Game && Game->m_AnalyticsManager)
            Game->m_AnalyticsManager->CountAttack(Type);
    }
}

}  // namespace

// ---- Power

void ACombatCharacter::AddPower(float PowerDelta) {
    if (ACombatGameMode* GameMode = GetCombatGameMode()) {
        // Gains are scaled by the side's generation multiplier: 10 power at a multiplier of 1.5 is
        // passed on as 15.
        const float Multiplier = GameMode->GetPower(bIsPlayerCharacter)->GetPowerGenMultiplier();
        GameMode->AddPower(bIsPlayerCharacter, PowerDelta * Multiplier);
    }
}

// Skips the multiplier and also takes negative amounts, as PerformPowerDrain uses it to remove
// power.
void ACombatCharacter::AddUnalteredPower(float PowerDelta) {
    if (ACombatGameMode* GameMode = GetCombatGameMode()) GameMode->AddUnalteredPower(bIsPlayerCharacter, PowerDelta);
}

void ACombatCharacter::UsePower(float PowerDelta) {
    if (ACombatGameMode* GameMode = GetCombatGameMode()) GameMode->UsePower(bIsPlayerCharacter, PowerDelta);
}

void ACombatCharacter::UsePowerForAttack(ECombatAttackType Type) {
    ACombatGameMode* GameMode = GetCombatGameMode();
    if (!GameMode) return;

    if (Type == ECombatAttackType::SuperMove) {
        // The super costs exactly its listed price. Buffs and the limits in GetSpecialPowerCost do
        // not apply to it here, and GetPowerPercentageToPay uses the same price.
        GameMode->UsePowerForSpecial(bIsPlayerCharacter, SpecialPowerCosts.Get(ESpecialAbilities::SUPER));
    } else if (const UCombatAttackSpecial* Special = Cast<UCombatAttackSpecial>(GetAttackOfType(Type))) {
        // A defensive special pays as it goes, but starts the cooldown like any other.
        const int32 Cost = Special->IsDefensive ? 0 : GetSpecialPowerCost(Special->AttackType);
        GameMode->UsePowerForSpecial(bIsPlayerCharacter, Cost);
    }
}

// Reversal is looked at before immunity, so a fighter with both gains power. With a reversal of
// 0.5, a drain of 10 adds 5, but just while the fighter is active; the message shows either way.
void ACombatCharacter::PerformPowerDrain(float DrainAmount) {
    const float Reversal = SumBuffs(*this, &UBuffComponent::GetPowerDrainBonus);
    if (Reversal > CombatEpsilon) {
        if (IsActiveInFight()) AddUnalteredPower(Reversal * DrainAmount);
        ShowStatusMessage(&IFightHUD::ShowPowerDrainReversedMessage);
    } else if (IsPowerDrainImmune()) {
        ShowStatusMessage(&IFightHUD::ShowPowerDrainImmuneMessage);
    } else {
        ShowStatusMessage(&IFightHUD::ShowPowerDrainMessage);
        AttachParticleSystem(PowerDrainParticleData);
        AddUnalteredPower(-DrainAmount);
    }
}

bool ACombatCharacter::IsPowerDrainImmune() const {
    return AnyBuff(*this, &UBuffComponent::IsPowerDrainImmune) || ScriptIsPowerDrainImmune();
}

bool ACombatCharacter::SpecialsOnCooldown() const {
    const ACombatGameMode* GameMode = GetCombatGameMode();
    return GameMode && GameMode->SpecialsOnCooldown(bIsPlayerCharacter);
}

// ---- Costs

void ACombatCharacter::SetSpecialPowerCost(ESpecialAbilities Slot, int32 Cost) {
    // The passive has no price to set, and a slot outside the table is ignored.
    if (Slot != ESpecialAbilities::PASSIVE && IsValidIndex(SpecialPowerCosts, Slot)) SpecialPowerCosts[Slot] = Cost;
}

int32 ACombatCharacter::GetSpecialPowerCost(ECombatAttackType Type) const {
    const std::optional<ESpecialAbilities> Ability = GetAbilityOfAttack(Type);
    // An attack type that belongs to no ability gets the highest price.
    if (!Ability) return MaxPowerCost;

    const float Cost = SpecialPowerCosts.Get(*Ability) + SumBuffs(*this, &UBuffComponent::GetSpecialCostChange, Type);
    // Fractions are cut off before the limits apply: 2.7 becomes 2, a sum of -1 is raised to 1,
    // and 14 is lowered to 10. So buffs cannot make a special free.
    return Clamp(TruncToInt(Cost), MinPowerCost, MaxPowerCost);
}

// The power needed to start, which is not always the full price. A defensive special pays as it
// goes and needs just the minimum of 1.
int32 ACombatCharacter::GetAttackPowerCost(ECombatAttackType Type) const {
    return IsSpecialMoveDefensive(Type) ? MinPowerCost : GetSpecialPowerCost(Type);
}

bool ACombatCharacter::HasEnoughPowerForSpecialMove(ECombatAttackType SpecialMoveType) const {
    return HasEnoughPowerToPay(SpecialMoveType, GetAttackPowerCost(SpecialMoveType));
}

// Takes the cost from the caller, so GetSpecialMoveReadiness can work it out once and use it for
// several answers. A locked move counts as not affordable, however much power there is.
bool ACombatCharacter::HasEnoughPowerToPay(ECombatAttackType Type, int32 AttackCost) const {
    const ACombatGameMode* GameMode = GetCombatGameMode();
    return GameMode && IsSpecialMoveUnlocked(Type) &&
           GameMode->HasEnoughPowerForSpecial(bIsPlayerCharacter, AttackCost);
}

float ACombatCharacter::GetPowerPercentage(ECombatAttackType SpecialMoveType) const {
    return IsSpecialOrSuper(SpecialMoveType)
               ? GetPowerPercentageToPay(SpecialMoveType, GetAttackPowerCost(SpecialMoveType))
               : 0.0f;
}

float ACombatCharacter::GetPowerPercentageToPay(ECombatAttackType Type, int32 AttackCost) const {
    const ACombatGameMode* GameMode = GetCombatGameMode();
    if (!GameMode || !IsSpecialOrSuper(Type)) return 0.0f;

    // AttackCost is ignored for the super move, which is measured against its listed price.
    const int32 Cost =
        Type == ECombatAttackType::SuperMove ? SpecialPowerCosts.Get(ESpecialAbilities::SUPER) : AttackCost;
    if (GameMode->HasEnoughPowerForSpecial(bIsPlayerCharacter, Cost)) return 1.0f;
    // With 3 power and a cost of 4 this gives 0.75.
    return Clamp(GameMode->GetCurrentPower(bIsPlayerCharacter) / Cost, 0.0f, MaxUnpaidPercentage);
}

// ---- Whether a special may start

bool ACombatCharacter::IsSpecialMoveDefensive(ECombatAttackType Type) const {
    const UCombatAttackSpecial* Special = Cast<UCombatAttackSpecial>(GetAttackOfType(Type));
    return Special && Special->IsDefensive;
}

bool ACombatCharacter::IsSpecialMoveUnlocked(ECombatAttackType Type) const {
    const std::optional<ESpecialAbilities> Ability = GetAbilityOfAttack(Type);
    const UCharacterLibrary* Library = GetCharacterLibrary();
    if (!Ability || !Library) return false;
    // An ability level below 1 means that the move is not available. The star rating must also
    // reach the library's threshold for that ability.
    if (GetAbilityLevel(*Ability) < 1 || StarRating < Library->GetSkillDataValue(EnumIndex(*Ability))) return false;

    // A special needs an attack object to perform. The super needs a level name instead, and a use
    // left in the match: with a limit of 1, the first super raises the count to 1 and locks the
    // next.
    if (Type != ECombatAttackType::SuperMove) return GetAttackOfType(Type) != nullptr;
    return !SuperMoveLevelName.IsNone() && MatchStats.TotalSupersPerformed < GetGlobalData().MaxNumberOfSupersPerMatch;
}

bool ACombatCharacter::IsSpecialMoveReady(ECombatAttackType Type) const {
    return !IsAttackTypeDisabled(Type) && HasEnoughPowerForSpecialMove(Type) && !SpecialsOnCooldown();
}

// Gathers the state of one special in a single pass. bReady follows the same conditions as
// IsSpecialMoveReady, so a change to one belongs in the other.
FSpecialMoveReadiness ACombatCharacter::GetSpecialMoveReadiness(ECombatAttackType Type) const {
    FSpecialMoveReadiness Readiness;
    Readiness.bDisabled = IsAttackTypeDisabled(Type);
    Readiness.Cost = GetSpecialPowerCost(Type);
    // Cost reports the full price, while readiness uses the price to start. A defensive special
    // priced at 4 reports 4 but can be ready with 1 power.
    const int32 AttackCost = IsSpecialMoveDefensive(Type) ? MinPowerCost : Readiness.Cost;
    Readiness.bReady = !Readiness.bDisabled && HasEnoughPowerToPay(Type, AttackCost) && !SpecialsOnCooldown();
    // A disabled move reports the fraction of its disabling, not of the power.
    Readiness.Fraction =
        Readiness.bDisabled ? GetAttackTypeDisabledFraction(Type) : GetPowerPercentageToPay(Type, AttackCost);
    return Readiness;
}

// The strictest check, covering the fight, this fighter, the enemy and last the combat component.
// Context is taken by value because it is adjusted here.
bool ACombatCharacter::CanPerformSpecialMove(ECombatAttackType Type, FSpecialMoveContext Context) const {
    if (IsFightOver() || IsFightPaused() || !IsSpecialMoveReady(Type)) return false;
    if (IsBlocking() || IsStunned() || !CanEnemyTakeSpecial(*this, Type)) return false;

    // A defensive special of our own that is still running counts as being in a special, even if
    // the caller did not say so.
    Context.bDuringSpecial = Context.bDuringSpecial || IsPerformingDefensiveSpecial();
    return GetActiveCombatComponent()->CanStartAttackOfType(Type, IsSpecialMoveDefensive(Type), Context);
}

// ---- The course of a special

bool ACombatCharacter::AttemptSpecialMove(ECombatAttackType SpecialMoveType) {
    return !IsFightOver() && GetActiveCombatComponent()->AttemptSpecialMove(SpecialMoveType);
}

bool ACombatCharacter::ReleaseSpecialMove(ECombatAttackType Type) {
    return GetActiveCombatComponent()->ReleaseSpecialMove(Type);
}

bool ACombatCharacter::IsSpecialQueued(ECombatAttackType Type) const {
    return GetActiveCombatComponent()->IsSpecialMovePending(Type);
}

ECombatAttackType ACombatCharacter::GetQueuedSpecial() const {
    return GetActiveCombatComponent()->GetPendingSpecialMove();
}

void ACombatCharacter::EndSpecial() {
    GetActiveCombatComponent()->EndSpecial();
}

void ACombatCharacter::StartSpecialAttack(ECombatAttackType Type) {
    if (ACombatGameMode* GameMode = GetCombatGameMode()) {
        // The scale is consumed from the side's shared state and kept on the fighter for this
        // special. Calling this twice for one special would consume it twice.
        SpecialEscalationScale = GameMode->ConsumePowerEscalationScale(bIsPlayerCharacter);
    }
    ForEachProp(&IFighterProp::ApplySpecialVisibility);
    ForEachBuff([&](UBuffComponent& Buff) { Buff.OnSpecialStarted(Type); });
    // Counted before the script is told, so the script already sees this special in the numbers.
    CountSpecial(*this, Type);
    ScriptOnSpecialStarted(Type);
}

// Ends any special, and the super too by way of TickSuperMoveEnd. Own buffs hear of it first, then
// the script, then the enemy's buffs; a super gives the own buffs a second call.
void ACombatCharacter::EndSpecialAttack(ECombatAttackType Type) {
    ResetAllPropsVisibility();
    ForEachBuff([&](UBuffComponent& Buff) { Buff.OnSpecialEnded(Type); });
    if (Type == ECombatAttackType::SuperMove) ForEachBuff(&UBuffComponent::OnSuperMoveEnded);
    ScriptOnSpecialFinished(Type);
    if (ACombatCharacter* Enemy = GetEnemyCharacter()) Enemy->NotifyEnemyBuffsSpecialEnded(Type);
}

// Outside a special the level is 1, so callers always get a usable number.
int32 ACombatCharacter::GetActiveSpecialLevel() const {
    return IsPerformingSpecialAttack() ? GetAbilityLevelOfAttack(GetCurrentAttackType()) : 1;
}

// ---- The super move's cinematic

bool ACombatCharacter::StartSuperMoveLevel() {
    ACombatGameMode* GameMode = GetCombatGameMode();
    return GameMode && GameMode->StartSuperMoveLevel(SuperMoveLevelName, bIsPlayerCharacter);
}

// Runs for attacker and victim alike. Movement is switched off until OnSuperCinemaCompleted sets
// it to Custom again, and current actions are cancelled before the combat component enters the
// super.
void ACombatCharacter::PrepareForSuperMove(bool bIsVictim) {
    GetCharacterMovement()->SetMovementMode(EMovementMode::None);
    CancelCurrentActions(SuperMoveCancelBlend);
    GetActiveCombatComponent()->StartSuperMove(bIsVictim);
}

void ACombatCharacter::OnSuperCinemaStarted(bool bIsVictim) {
    // The victim's step stays as it is, so the end of the cinematic does not end a special that
    // the victim never started.
    if (!bIsVictim) m_SuperMoveStep = ESuperMoveStep::Playing;
    GetActiveCombatComponent()->OnSuperCinemaStarted(bIsVictim);
    ScriptOnSuperCinemaStarted(bIsVictim);
    SetUpForSuperCinema(bIsVictim);
    for (UParticleSystemComponent* Effect : GetComponents<UParticleSystemComponent>()) {
        // Trait effects belong to the fighter's look and stay as they are; other particle effects
        // are hidden for the cinematic and shown again when it completes.
        if (!HasElement(TraitParticleSysComp, Effect)) Effect->SetHiddenInGame(true);
    }
}

void ACombatCharacter::SetUpForSuperCinema(bool bIsVictim) {
    ForEachProp([&](IFighterProp& Prop) { Prop.ApplySuperMoveVisibility(bIsVictim); });
}

void ACombatCharacter::OnSuperCinemaCompleted() {
    // Marks the end without acting on it; TickSuperMoveEnd finishes the job. A fighter that is not
    // at Playing, such as the victim, skips this.
    if (m_SuperMoveStep == ESuperMoveStep::Playing) m_SuperMoveStep = ESuperMoveStep::Ending;
    GetCharacterMovement()->SetMovementMode(EMovementMode::Custom);
    ResetAllPropsVisibility();
    GetActiveCombatComponent()->OnSuperCinemaCompleted();
    ScriptOnSuperCinemaCompleted();
    for (UParticleSystemComponent* Effect : GetComponents<UParticleSystemComponent>()) Effect->SetHiddenInGame(false);
}

/// The super's level deals the damage right after its cinematic, and buffs that end with the super must still count for
/// that. So the super ends for them a tick later.
void ACombatCharacter::TickSuperMoveEnd() {
    // Does nothing in the other steps, so it can be called on every tick.
    if (m_SuperMoveStep != ESuperMoveStep::Ending) return;

    // Cleared before the notifications, so that a buff or script that leads back here cannot end
    // the same super twice.
    m_SuperMoveStep = ESuperMoveStep::None;
    EndSpecialAttack(ECombatAttackType::SuperMove);
}
