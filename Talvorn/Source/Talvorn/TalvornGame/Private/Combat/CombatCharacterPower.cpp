/*
 * Builds up the power of one side and runs down its special cooldown. Each tick first ages the
 * modifiers and then looks at the active fighter, whose state decides whether power grows and
 * whether the cooldown moves. The growth rate combines active modifiers with an escalation that
 * depends on the elapsed fight time.
 */
#include "Combat/CombatCharacterPower.h"

#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Profile/Records/CharacterData.h"

REFLECT(UCombatCharacterPowerGenModifier) {
    FIELDS(SourceDescription, bIsActive, bIsInfinite, Duration, CurrentDuration, PowerModifier);
}

REFLECT(UCombatCharacterPower) {
    FIELDS(CurrentPower, MaxPower, PowerGenModifiers);
}

void UCombatCharacterPower::TickComponent(float DeltaTime) {
    Super::TickComponent(DeltaTime);
    const ACombatGameMode* GameMode = GetOwner<ACombatGameMode>();
    if (!GameMode || GameMode->GetIsCombatPaused()) return;

    AgeModifiers(DeltaTime);
    const ACombatCharacter* Fighter = GameMode->GetActiveCharacter(bIsPlayer);
    if (!Fighter) return;

    // No power is gained during a special, and the cooldown stands still unless the special is
    // defensive.
    if (Fighter->IsPerformingSpecialAttack()) {
        if (Fighter->IsPerformingDefensiveSpecial()) CoolDown(DeltaTime);
        return;
    }
    if (CurrentPower < MaxPower) {
        // At a rate of 10, half a second with a multiplier of 1.5 adds 7.5 points, up to MaxPower.
        CurrentPower = Clamp(CurrentPower + PowerGenRate * DeltaTime * GetPowerGenMultiplier(), 0.0f, MaxPower);
    }
    const ACombatCharacter* Enemy = Fighter->GetEnemyCharacter();
    CoolDown(Enemy && Enemy->IsStunned() ? StunCooldownFactor * DeltaTime : DeltaTime);
}

// Bonuses are added and not multiplied: modifiers of 0.2 and 0.3 with an escalation of 0.5 give
// 2.0.
float UCombatCharacterPower::GetPowerGenMultiplier() const {
    float Multiplier = 1.0f;
    for (const UCombatCharacterPowerGenModifier* Modifier : PowerGenModifiers) {
        if (Modifier->bIsActive) Multiplier += Modifier->PowerModifier;
    }
    return Multiplier + GetEscalationScale();
}

void UCombatCharacterPower::AgeModifiers(float DeltaTime) {
    for (UCombatCharacterPowerGenModifier* Modifier : PowerGenModifiers) {
        // An inactive modifier keeps its remaining time, and one with a Duration of zero neither
        // ages nor gets removed.
        const bool bRunsOut = !Modifier->bIsInfinite && Modifier->Duration > CombatEpsilon;
        if (bRunsOut && Modifier->bIsActive) Modifier->CurrentDuration += DeltaTime;
    }
    std::erase_if(PowerGenModifiers, [](const UCombatCharacterPowerGenModifier* Modifier) {
        return Modifier->Duration > 0.0f && Modifier->CurrentDuration > Modifier->Duration;
    });
}

void UCombatCharacterPower::CoolDown(float Seconds) {
    if (SpecialCooldownRemaining > 0.0f) SpecialCooldownRemaining -= Seconds;
}

// Finds the phase by adding up durations. With two phases of 30 seconds, a time of 45 falls into
// the second, as does exactly 30. An empty list gives 0.
float UCombatCharacterPower::GetEscalationScale() const {
    const ACombatGameMode* GameMode = GetOwner<ACombatGameMode>();
    const ACombatCharacter* Fighter = GameMode ? GameMode->GetActiveCharacter(bIsPlayer) : nullptr;
    if (!Fighter) return 0.0f;

    // The last phase lasts for ever.
    float Scale = 0.0f;
    float PhaseEnd = 0.0f;
    for (const FPowerEscalation& Phase : Fighter->GetGlobalData().PowerEscalations) {
        Scale = bIsPlayer ? Phase.PlayerPowerGenScale : Phase.AIPowerGenScale;
        PhaseEnd += Phase.PhaseDuration;
        if (PhaseEnd > GameMode->FightTimeElapsed) break;
    }
    return Scale;
}
