#pragma once

#include "Combat/CombatTypes.h"
#include "World/ActorComponent.h"

/// Changes how fast a team's power grows. One without a Duration lasts the fight.
class UCombatCharacterPowerGenModifier : public UObject {
    DECLARE_CLASS(UCombatCharacterPowerGenModifier, UObject)
public:
    FGameModifierSourceDescription SourceDescription;
    bool bIsActive = false;
    bool bIsInfinite = false;
    float Duration = 0.0f;
    float CurrentDuration = 0.0f;
    /// Added to the generation multiplier while active.
    float PowerModifier = 0.0f;
};

/// One team's power, counted in bars. A component of the fight's game mode; it fills by itself.
class UCombatCharacterPower : public UActorComponent {
    DECLARE_CLASS(UCombatCharacterPower, UActorComponent)
public:
    void TickComponent(float DeltaTime) override;
    /// 1, plus the active modifiers, plus the escalation of the fight's present phase.
    float GetPowerGenMultiplier() const;

    /// Bars a second.
    float PowerGenRate = 0.0f;
    float SpecialCooldown = 0.0f;
    /// How fast the cooldown runs while the enemy is stunned.
    float StunCooldownFactor = 1.0f;
    float CurrentPower = 0.0f;
    float SpecialCooldownRemaining = 0.0f;
    float MaxPower = 10.0f;
    bool bIsPlayer = false;
    std::vector<TObjectPtr<UCombatCharacterPowerGenModifier>> PowerGenModifiers;

private:
    void AgeModifiers(float DeltaTime);
    void CoolDown(float Seconds);
    float GetEscalationScale() const;
};
