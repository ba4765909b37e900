/*
 * These modifiers change the fight without going through TBuffModifier, so each constructor sets
 * its own kind. They hook in at one of two places. Those about the fight as a whole override
 * ApplyToGameMode and thereby replace the base's pass over the affected fighters. The others
 * override ApplyToCharacter and depend on that pass to be called for each fighter.
 */
#pragma once

#include "Effects/FightModifierBase.h"

// The fight modifiers that need no buff.

class UFightModifier_AutoSwap : public UFightModifierBase {
    DECLARE_CLASS(UFightModifier_AutoSwap, UFightModifierBase)
public:
    UFightModifier_AutoSwap() { FightModifierType = EFightModifierType::AutoSwap; }
    // Since this takes the place of the base version, WhoIsAffected and ClassesAffected count only
    // if the override consults them. The same applies to the other modifiers here that override
    // it.
    void ApplyToGameMode(ACombatGameMode* GameMode) override;

    float MinTime = 0.0f;
    float MaxTime = 0.0f;
};

class UFightModifier_CountDown : public UFightModifierBase {
    DECLARE_CLASS(UFightModifier_CountDown, UFightModifierBase)
public:
    UFightModifier_CountDown() { FightModifierType = EFightModifierType::CountDown; }
    void ApplyToGameMode(ACombatGameMode* GameMode) override;

    int32 BattleLength = 0;
};

class UFightModifier_PowerGen : public UFightModifierBase {
    DECLARE_CLASS(UFightModifier_PowerGen, UFightModifierBase)
public:
    UFightModifier_PowerGen() { FightModifierType = EFightModifierType::PowerGen; }
    void ApplyToGameMode(ACombatGameMode* GameMode) override;

    float PowerGenPercent = 0.0f;
};

class UFightModifier_StartingPower : public UFightModifierBase {
    DECLARE_CLASS(UFightModifier_StartingPower, UFightModifierBase)
public:
    UFightModifier_StartingPower() { FightModifierType = EFightModifierType::StartingPower; }
    void ApplyToGameMode(ACombatGameMode* GameMode) override;

    float StartingPower = 0.0f;
};

// Has no settings of its own; its presence in a battle is the whole rule.
class UFightModifier_NoTagging : public UFightModifierBase {
    DECLARE_CLASS(UFightModifier_NoTagging, UFightModifierBase)
public:
    UFightModifier_NoTagging() { FightModifierType = EFightModifierType::NoTagging; }
    void ApplyToGameMode(ACombatGameMode* GameMode) override;
};

class UFightModifier_DisallowMisc : public UFightModifierBase {
    DECLARE_CLASS(UFightModifier_DisallowMisc, UFightModifierBase)
public:
    UFightModifier_DisallowMisc() { FightModifierType = EFightModifierType::DisallowMisc; }
    // Comes before the fight map loads, so there are no fighters of that map to work on yet. It
    // may run more than once, so it has to leave the same result each time: setting a flag is
    // fine, while toggling or adding up is not.
    void OnAddedToFightSetup() override;
    // The second half of the work, once per affected fighter as the fight starts.
    void ApplyToCharacter(ACombatCharacter* Fighter) override;

    // The three switches are independent, and with all of them off the modifier asks for nothing.
    bool DisableHealing = false;
    bool DisableGear = false;
    bool DisablePassives = false;
};

class UFightModifier_DOT : public UFightModifierBase {
    DECLARE_CLASS(UFightModifier_DOT, UFightModifierBase)
public:
    UFightModifier_DOT() { FightModifierType = EFightModifierType::DOT; }
    // Reached through the base's pass, so only fighters who match WhoIsAffected and
    // ClassesAffected get here.
    void ApplyToCharacter(ACombatCharacter* Fighter) override;

    float PctPerSecond = 0.0f;
};

/// Despite its field's name, the share is healed over five seconds.
class UFightModifier_HOT : public UFightModifierBase {
    DECLARE_CLASS(UFightModifier_HOT, UFightModifierBase)
public:
    UFightModifier_HOT() { FightModifierType = EFightModifierType::HOT; }
    void ApplyToCharacter(ACombatCharacter* Fighter) override;

    // If the share is a tenth, a fighter with 1000 health regains 100 over the five seconds, which
    // is 20 a second and not 100.
    float PercentOfHealthPerSecond = 0.0f;
};
