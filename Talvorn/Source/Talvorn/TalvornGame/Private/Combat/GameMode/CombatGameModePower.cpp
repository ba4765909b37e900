// Each side's power and combo count.

#include "Combat/CombatCharacterPower.h"
#include "Combat/FightHUD.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Profile/Records/GlobalGameData.h"

using ESource = EGameModifierSourceType;

// The side is set before the component is registered and activated, so it is known from the moment
// the component goes live.
UCombatCharacterPower* ACombatGameMode::CreatePower(bool IsPlayer) {
    auto* Power = NewObject<UCombatCharacterPower>(this);
    Power->bIsPlayer = IsPlayer;
    Power->RegisterComponent();
    Power->Activate();
    return Power;
}

float ACombatGameMode::GetCurrentPower(bool IsPlayer) const {
    return GetPower(IsPlayer)->CurrentPower;
}

// Every gain and cost here ends up in this clamp, which keeps power between 0 and MaxPower. With a
// maximum of 100, adding 25 to 90 stores and returns 100, so the caller sees what was really
// stored.
float ACombatGameMode::SetCurrentPower(bool IsPlayer, float NewPowerValue) {
    return GetPower(IsPlayer)->CurrentPower = Clamp(NewPowerValue, 0.0f, GetPower(IsPlayer)->MaxPower);
}

// Despite the name this is a fraction from 0 to 1: 50 of 200 gives 0.25.
float ACombatGameMode::GetCurrentPowerPercentage(bool IsPlayer) const {
    return Clamp(GetCurrentPower(IsPlayer) / GetPower(IsPlayer)->MaxPower, 0.0f, 1.0f);
}

float ACombatGameMode::AddPower(bool IsPlayer, float PowerDelta) {
    return SetCurrentPower(IsPlayer, GetCurrentPower(IsPlayer) + PowerDelta);
}

// Gives the same result as AddPower, which applies no generation modifiers either.
float ACombatGameMode::AddUnalteredPower(bool IsPlayer, float PowerDelta) {
    return AddPower(IsPlayer, PowerDelta);
}

// Starts the side's cooldown and takes the cost without asking whether it can be paid: a cost of
// 50 against 30 simply leaves 0. Callers should first consult HasEnoughPowerForSpecial and
// SpecialsOnCooldown. Power and cooldown belong to the side, so teammates share them.
float ACombatGameMode::UsePower(bool IsPlayer, float PowerDelta) {
    GetPower(IsPlayer)->SpecialCooldownRemaining = GetPower(IsPlayer)->SpecialCooldown;
    return AddPower(IsPlayer, -PowerDelta);
}

float ACombatGameMode::UsePowerForSpecial(bool IsPlayer, float PowerCost) {
    return UsePower(IsPlayer, PowerCost);
}

bool ACombatGameMode::HasEnoughPowerForSpecial(bool IsPlayer, float PowerCost) const {
    // Power equal to the cost is enough. The cooldown is a separate question.
    return PowerCost <= GetCurrentPower(IsPlayer);
}

bool ACombatGameMode::SpecialsOnCooldown(bool IsPlayer) const {
    return GetPower(IsPlayer)->SpecialCooldownRemaining > 0.0f;
}

// ---- Modifiers of the generation rate

UCombatCharacterPowerGenModifier* ACombatGameMode::AddPowerGenModifierFromSource(
    const FGameModifierSourceDescription& InSourceDescription, bool InIsPlayer, float InDuration, float InPowerModifier,
    bool InIsInfinite) {
    // The modifier is created inside the side's power component, is active at once and joins its
    // list. Nothing is merged, so adding the same source twice leaves two entries.
    auto* Modifier = NewObject<UCombatCharacterPowerGenModifier>(GetPower(InIsPlayer));
    Modifier->SourceDescription = InSourceDescription;
    Modifier->Duration = InDuration;
    Modifier->PowerModifier = InPowerModifier;
    Modifier->bIsInfinite = InIsInfinite;
    Modifier->bIsActive = true;
    return GetPower(InIsPlayer)->PowerGenModifiers.emplace_back(Modifier);
}

UCombatCharacterPowerGenModifier* ACombatGameMode::AddPassivePowerGenModifier(bool IsPlayer, float Duration,
                                                                              float PowerModifier,
                                                                              ACombatCharacter* PassiveInstigator) {
    return AddPowerGenModifierFromSource({.SourceType = ESource::Passive, .Instigator = PassiveInstigator}, IsPlayer,
                                         Duration, PowerModifier, false);
}

UCombatCharacterPowerGenModifier* ACombatGameMode::AddGearPowerGenModifier(bool IsPlayer, float Duration,
                                                                           float PowerModifier,
                                                                           ACombatCharacter* GearOwner, FName GearID) {
    // The -1 fills the place where a combat effect puts its buff type, as gear has none.
    return AddPowerGenModifierFromSource({ESource::Gear, GearID, -1, GearOwner}, IsPlayer, Duration, PowerModifier,
                                         false);
}

UCombatCharacterPowerGenModifier* ACombatGameMode::AddCombatEffectPowerGenModifier(
    bool IsPlayer, float Duration, float PowerModifier, ACombatCharacter* CombatEffectInstigator,
    int32 CombatEffectBuffType) {
    return AddPowerGenModifierFromSource({ESource::CombatEffectBuff, {}, CombatEffectBuffType, CombatEffectInstigator},
                                         IsPlayer, Duration, PowerModifier, false);
}

UCombatCharacterPowerGenModifier* ACombatGameMode::AddFightModifierPowerGenModifier(bool IsPlayer, float Duration,
                                                                                    float PowerModifier) {
    return AddPowerGenModifierFromSource({ESource::FightModifier}, IsPlayer, Duration, PowerModifier, false);
}

UCombatCharacterPowerGenModifier* ACombatGameMode::AddLeaguePerkPowerGenModifier(bool IsPlayer, float PowerModifier) {
    // A perk's modifier is marked infinite, so the duration of 0 is only a filler.
    return AddPowerGenModifierFromSource({ESource::LeaguePerk}, IsPlayer, 0.0f, PowerModifier, true);
}

// ---- Combos

int32 ACombatGameMode::IncrementComboCounter(bool IsPlayer) {
    // Counts first and then tells the HUD, so the first hit is shown as 1.
    const int32 Count = ++(IsPlayer ? PlayerComboCount : AIComboCount);
    GetFightHUD()->OnComboHit(Count, IsPlayer);
    return Count;
}

void ACombatGameMode::ResetComboCounter(bool IsPlayer) {
    (IsPlayer ? PlayerComboCount : AIComboCount) = 0;
    GetFightHUD()->ResetComboMeter(IsPlayer);
}

// Turns the side's combo into a scale and spends it in the same step. With a multiplier of 0.1,
// five hits give 1.5. A second call would find a count of 0 and return 1, so one attack should ask
// once and keep the answer.
float ACombatGameMode::ConsumePowerEscalationScale(bool IsPlayer) {
    const int32 Count = std::exchange(IsPlayer ? PlayerComboCount : AIComboCount, 0);
    GetFightHUD()->UseComboMeter(IsPlayer);
    return 1.0f + GetGameData().CharacterData.ComboCounterMultiplier * float(Count);
}
