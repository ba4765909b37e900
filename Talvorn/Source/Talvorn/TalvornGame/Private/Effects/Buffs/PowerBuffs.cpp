/*
 * Changes how fighters gain, spend and lose power. PowerGenRate keeps one modifier in the game
 * mode and switches it on and off as its owner enters and leaves the ring, while PowerSteal moves
 * power between the two sides once per trigger.
 */
#include "Effects/Buffs/PowerBuffs.h"

#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"

REFLECT(UBuff_SpecialCost) {}

REFLECT(UBuff_PowerDrainBoostChance) {
    FIELDS(BoostPercentage);
}

REFLECT(UBuff_PowerGenChanceOnAttack) {
    FIELDS(PowerToAdd);
}

void UBuff_PowerGenChanceOnAttack::OnAttackHit(const FCombatHit& Hit) {
    Super::OnAttackHit(Hit);
    if (RollForHit(Hit)) GetOwnerFighter()->AddUnalteredPower(PowerToAdd);
}

REFLECT(UBuff_PowerGenRate) {
    FIELDS(PowerGenMod);
}

UBuff_PowerGenRate::UBuff_PowerGenRate() {
    SetTriggerOnSwapIn(true, 1.0f);
    HUDIconType = EHUDBuffIconTypes::PowerBoost;
}

void UBuff_PowerGenRate::OnCombatStarted() {
    // Fighters waiting outside the ring get their modifier later, through OnSwapIn.
    if (GetOwnerFighter()->IsActiveInFight()) StartModifier();
}

void UBuff_PowerGenRate::OnSwapIn() {
    Super::OnSwapIn();
    StartModifier();
}

void UBuff_PowerGenRate::OnSwapOut() {
    Super::OnSwapOut();
    StopModifier();
}

void UBuff_PowerGenRate::OnComponentDestroyed() {
    // The modifier is held through the game mode, so it is switched off before this component goes
    // away; otherwise it could stay active without its buff.
    StopModifier();
    Super::OnComponentDestroyed();
}

void UBuff_PowerGenRate::StartModifier() {
    if (!IsActive()) return;
    const ACombatCharacter* Owner = GetOwnerFighter();
    // The modifier is created once and then reused through its flag. Adding a new one at each swap
    // would stack the bonus.
    if (PowerGenMod) {
        PowerGenMod->bIsActive = true;
    } else if (ACombatGameMode* Fight = Owner->GetCombatGameMode()) {
        PowerGenMod =
            Fight->AddPowerGenModifierFromSource(SourceDescription, Owner->IsPlayerCharacter(), 0.0f, BuffValue, true);
    }
}

void UBuff_PowerGenRate::StopModifier() {
    if (PowerGenMod) PowerGenMod->bIsActive = false;
}

REFLECT(UBuff_PowerSteal) {
    FIELDS(PowerStolen);
}

void UBuff_PowerSteal::Activate(bool bReset) {
    const bool bWasFiring = bTriggered;
    Super::Activate(bReset);
    // Goes on only when this call is the one that set the trigger, so repeated activation does not
    // steal again.
    if (bWasFiring || !bTriggered) return;

    const bool bIsPlayer = GetOwnerFighter()->IsPlayerCharacter();
    if (ACombatGameMode* Fight = ACombatGameMode::Get(this);
        Fight && IsActive() && RollChance(BuffValue, ERollPasses::AtMostChance)) {
        // The theft is capped by what the other side has: with PowerStolen 50 and 30 available, 30
        // is taken and the same 30 is given.
        const float Stolen = std::min(PowerStolen, Fight->GetCurrentPower(!bIsPlayer));
        Fight->AddUnalteredPower(!bIsPlayer, -Stolen);
        Fight->AddUnalteredPower(bIsPlayer, Stolen);
    }
    Deactivate();
}
