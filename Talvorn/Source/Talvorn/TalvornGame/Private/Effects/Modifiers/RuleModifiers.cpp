/*
 * Applies modifiers that change the rules of the battle or put a lasting effect on a fighter.
 * Those that override ApplyToGameMode act once for the battle or once per affected side, while
 * those that override ApplyToCharacter work on one fighter at a time. The per-side ones go by
 * WhoIsAffected alone and do not look at ClassesAffected.
 */
#include "Effects/Modifiers/RuleModifiers.h"

#include "App/PersistentGameData.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "FighterControl/OverTimeComponent.h"

namespace {

/// Whether each side that the modifier is for is the player's. A boss is no side.
std::vector<bool> GetAffectedSides(const UFightModifierBase& Modifier) {
    switch (Modifier.WhoIsAffected) {
        case EFightModiferAffects::All: return {true, false};
        case EFightModiferAffects::Player: return {true};
        case EFightModiferAffects::AI: return {false};
        // Boss ends up here, so a per-side rule meant for bosses alone changes nothing.
        default: return {};
    }
}

void MakeLasting(UOverTimeComponent& Effect, const UFightModifierBase& Source) {
    Effect.SetPermanent();
    Effect.SourceDescription = {EGameModifierSourceType::FightModifier, Source.GetFName()};
}

}  // namespace

REFLECT(UFightModifier_AutoSwap) {
    FIELDS(MinTime, MaxTime);
}

void UFightModifier_AutoSwap::ApplyToGameMode(ACombatGameMode* GameMode) {
    // WhoIsAffected plays no part here, nor in the countdown: both are started for the battle as a
    // whole.
    GameMode->StartAutoSwap(MinTime, MaxTime);
}

REFLECT(UFightModifier_CountDown) {
    FIELDS(BattleLength);
}

void UFightModifier_CountDown::ApplyToGameMode(ACombatGameMode* GameMode) {
    GameMode->StartFightTimer(static_cast<float>(BattleLength));
}

REFLECT(UFightModifier_PowerGen) {
    FIELDS(PowerGenPercent);
}

void UFightModifier_PowerGen::ApplyToGameMode(ACombatGameMode* GameMode) {
    for (const bool bIsPlayer : GetAffectedSides(*this)) {
        GameMode->AddFightModifierPowerGenModifier(bIsPlayer, 0.0f, PowerGenPercent);
    }
}

REFLECT(UFightModifier_StartingPower) {
    FIELDS(StartingPower);
}

void UFightModifier_StartingPower::ApplyToGameMode(ACombatGameMode* GameMode) {
    for (const bool bIsPlayer : GetAffectedSides(*this)) {
        GameMode->SetCurrentPower(bIsPlayer, StartingPower);
    }
}

REFLECT(UFightModifier_NoTagging) {}

void UFightModifier_NoTagging::ApplyToGameMode(ACombatGameMode* GameMode) {
    // The flags are only raised here, never lowered, so two such modifiers add up: one for the
    // player and one for the AI stop both sides.
    for (const bool bIsPlayer : GetAffectedSides(*this)) {
        (bIsPlayer ? GameMode->bPlayerSwapsDisabled : GameMode->bAISwapsDisabled) = true;
    }
}

REFLECT(UFightModifier_DisallowMisc) {
    FIELDS(DisableHealing, DisableGear, DisablePassives);
}

// Each of these modifiers says the whole rule for its sides: the last one in the battle's list decides.
void UFightModifier_DisallowMisc::OnAddedToFightSetup() {
    FGlobalFightModifiers& Switches = UPersistentGameData::Get().GlobalFightModifiers;
    for (const bool bIsPlayer : GetAffectedSides(*this)) {
        (bIsPlayer ? Switches.PlayerGearDisabled : Switches.AIGearDisabled) = DisableGear;
        (bIsPlayer ? Switches.PlayerHealingDisabled : Switches.AIHealingDisabled) = DisableHealing;
    }
}

void UFightModifier_DisallowMisc::ApplyToCharacter(ACombatCharacter* Fighter) {
    // Passives are switched per fighter and not per side, so this part can work for a boss too. A
    // modifier with the field off leaves them alone; it does not turn them back on.
    if (DisablePassives) Fighter->SetPassivesEnabled(false);
}

REFLECT(UFightModifier_DOT) {
    FIELDS(PctPerSecond);
}

void UFightModifier_DOT::ApplyToCharacter(ACombatCharacter* Fighter) {
    UDOTComponent* Effect =
        Fighter->AddDOT({.DamageHealthPercent = PctPerSecond, .DoNotScaleDamage = true}, nullptr, false, true);
    if (!Effect) return;
    MakeLasting(*Effect, *this);
    // The amount is worked out from the maximum health: 2000 at 0.01 gives 20 per second.
    Effect->SetAmountPerSecond(static_cast<float>(Fighter->HealthMax) * PctPerSecond);
}

REFLECT(UFightModifier_HOT) {
    FIELDS(PercentOfHealthPerSecond);
}

void UFightModifier_HOT::ApplyToCharacter(ACombatCharacter* Fighter) {
    UHOTComponent* Effect = Fighter->AddHOT({}, nullptr, false);
    if (!Effect) return;
    MakeLasting(*Effect, *this);
    // The heal is cut to a whole number: 1050 health at 0.01 gives 10.5 and becomes 10, and a
    // product below 1 becomes 0.
    Effect->TotalHeal = TruncToInt(static_cast<float>(Fighter->HealthMax) * PercentOfHealthPerSecond);
}
