/*
 * Makes effects and modifiers from short JSON, and gives them a fight in which the numbers of a
 * hit are easy to work out. MakeFromJson builds an object from its class name, and MakeEffect does
 * so for character effects. FEffectsFight puts such an effect on a fighter with Give and lands
 * hits with Strike, so that a test can compare the health lost with and without it.
 */
#pragma once

#include "Combat/DamageTypes.h"
#include "Effects/CharacterEffectDefinition.h"
#include "Support/Game/TestFight.h"

#include <stdexcept>

/// The object of class Prefix + Class, with these members.
template <class T>
T* MakeFromJson(std::string_view Prefix, std::string_view Class, std::string_view Members) {
    // With no members, a comma would be left before the closing brace, which JSON does not allow.
    const char* Comma = Members.empty() ? "" : ",";
    T* Object = ObjectFromJson<T>(QuotedJson(fmt::format("{{'__type':'{}{}'{}{}}}", Prefix, Class, Comma, Members)));
    // Throws instead of returning null, so callers use the result without a check and a misspelt
    // class is reported by name.
    return Object ? Object : throw std::runtime_error(fmt::format("No class {}{}", Prefix, Class));
}

inline UCharacterEffectDefinition* MakeEffect(std::string_view Class, std::string_view Members = {}) {
    return MakeFromJson<UCharacterEffectDefinition>("CharacterEffectDefinition_", Class, Members);
}

/// Two against two, with caps that are in nobody's way. The hero's class has no advantage.
struct FEffectsFight : FTestFight {
    FEffectsFight()
        : FTestFight({.Players = {MakeTestFighter("Amarael_A"), MakeTestFighter("Pirouel_A")},
                      .Opponents = {MakeTestFighter("BanditThug_A"), MakeTestFighter("BruteThug_A")},
                      .GameData = R"({'GlobalGameData': {'CharacterData': {'DefenseMaxCap': 0.9,
                          'CritMultiplierCap': 9, 'BlockReductionMinCap': 0,
                          'ClassesBonusesAndPenalties': [{'BonusesAndPenalties': [0, 0.25]}]}}})"}) {}

    UBuffComponent* Give(std::string_view Class, std::string_view Members, ACombatCharacter* To = nullptr) const {
        return MakeEffect(Class, Members)->ApplyToCharacter(1, To ? To : &Hero(), {EGameModifierSourceType::Gear});
    }

    /// An attack of 100 points with no reaction. Returns the health that the victim lost.
    int32 Strike(ACombatCharacter& Attacker, ECombatAttackType Type = ECombatAttackType::NormalAttack,
                 UClass* DamageType = UDamageTypeMelee::StaticClass()) const {
        ACombatCharacter& Victim = *Attacker.GetEnemyCharacter();
        FCombatDamageEvent Event{.DamageTypeClass = DamageType, .AttackType = Type};
        Event.ClearReactions();
        const int32 Before = Victim.Health;
        Victim.TakeCombatDamage(100.0f, Event, &Attacker, DamageMask::All);
        // Taken from the health and not from the 100 points asked for, so it includes what boosts
        // and shields did.
        return Before - Victim.Health;
    }
};
