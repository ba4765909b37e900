/*
 * These enums are the shared vocabulary of character effects and fight modifiers: who receives an
 * effect, which icon stands beside it, and which kind of rule a modifier is. They hold no logic;
 * other code chooses by their values.
 */
#pragma once

#include "Object/Object.h"

/// Whose fighters receive an effect.
DECLARE_ENUM(ECharacterEffectAffects, Self, MyTeam, Enemy, EnemyTeam);

/// The icon beside an effect's description.
DECLARE_ENUM(ECharacterEffectIcon, None, Attack, Defense, Damage, CriticalHit, FastAttack, LethalAttack, Health,
             Armored, ArmorPierce, Stun, Fury, DOT, PowerDrain, PowerBoost, Area, Disarm, Hazard, Block, Immune,
             Resistance, DamageReflect, DisableBlock, DisableSwap, Shielded, Unblockable, XP, CharacterPassive1,
             CharacterPassive2, StealOpponent, SpecialCost, GearReward, RemoteCredits, Surprise, MAX);

// TBuffModifier takes one of these as a template argument and stores it in its constructor, while
// modifiers without a buff assign theirs themselves. MAX doubles as the starting value in
// UFightModifierBase, so a modifier that still holds it has not named its kind.
DECLARE_ENUM(EFightModifierType, AutoSwap, CountDown, DOT, HOT, LifeSteal, PowerGen, DamageReduction, DisableSpecials,
             DisallowMisc, AttackBonus, DefenseBonus, CritChanceBonus, CritMultiplierBonus, FastAttackChanceBonus,
             LethalAttackChanceBonus, LethalAttackMultiplierBonus, HealthRegen, ProjectileDamage, Damage, DOTDamage,
             StartingPower, NoTagging, NegateUnderThreshold, DOTResistance, LethalAttackResistance, CritResistance,
             ApplyDotOnCrit, IncreasedDamageToStunnedEnemy, AddDOTToStunnedEnemy, CritStunnedEnemy, StunChanceIncrease,
             StunDurationIncrease, DisableAttacksOnStunnedEnemy, SplashDamage, MAX);
