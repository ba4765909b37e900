#pragma once

#include "Object/Enum.h"

// The vocabulary of a fight. Tables are indexed by these values, so each list closes with its count.

DECLARE_ENUM(ECombatAttackType, None, NormalAttack, DashForwardAttack, JumpAttack, LowAttack, SpecialAttack1,
             SpecialAttack2, SpecialAttack3, SuperMove, TagAttack, ProjDashBackAttack, MAX);

DECLARE_ENUM(ECombatAttackElementType, None, Physical, Fire, Ice, Energy, Poison, MAX);

/// What a fighter's last hit came to. A Scratch landed on somebody who shrugs it off.
DECLARE_ENUM(EAttackResult, None, SolidHit, Scratch, Miss, Blocked, Death, MAX);

DECLARE_ENUM(ECombatReactionType, None, Head, HeadLeft, HeadRight, HeadBack, Gut, Leg, SmackedDown, HighStaggerBack,
             ChestStaggerBack, ChestLeftStaggerBack, ChestRightStaggerBack, GutHopBack, LowStaggerBack,
             OverheadStaggerBack, StaggerForward, UppercutRotate, HighKnockdown, HighLeftKnockdown, HighRightKnockdown,
             TumbleStomach, LowKnockdown, HighHitBackslide, HighHitFrontslide, Bounce, Juggle, Frozen, Overhead, MAX);

DECLARE_ENUM(ECombatBlockReactionType, None, BlockHit, BlockHitStumble, MAX);

DECLARE_ENUM(ECombatGetUpType, None, GetUpFrontFeetAway, GetUpBackFeetAway, GetUpFrontFeetFacing, GetUpBackFeetFacing,
             MAX);

DECLARE_ENUM(ECombatMiscAnimType, None, Victory, VictoryFinisher, TagIn, TagOut, ForceOut, SwitchStance, RingOut,
             KOStart, KOGetUp, DashForward, Clash, ClashVictory, Intro, MAX);

/// The names are also the keys of an animation class's Loops.
DECLARE_ENUM(ECombatLoopingAnimType, Idle, WalkForward, WalkBackward, Stunned, Blocking, KnockedOut, Custom1, Custom2,
             KOFrontFeetAway, KOBackFeetToward, KOBackFeetAway, MAX);

DECLARE_ENUM(EIdleStanceLoopType, Default, Custom1, Custom2, MAX);

/// A body's size class.
DECLARE_ENUM(ESkeletalMeshType, SmallMale, MediumMale, LargeMale, SmallFemale, MediumFemale, LargeFemale, LargeRaidBoss,
             Brakkus, MAX);

/// Indexes the damage values of the game data.
DECLARE_ENUM(EGameDamageAmount, SUPER_LOW_DAMAGE, LOW_DAMAGE, MEDIUM_DAMAGE, HIGH_DAMAGE, SUPER_HIGH_DAMAGE,
             SPECIAL_VERY_LOW_DAMAGE, SPECIAL_LOW_DAMAGE, SPECIAL_MEDIUM_DAMAGE, SPECIAL_HIGH_DAMAGE,
             SPECIAL_VERY_HIGH_DAMAGE, SPECIAL_SUPER_HIGH_DAMAGE, SUPER_MOVE_DAMAGE, CERTAIN_DEATH_DAMAGE, NO_DAMAGE,
             MAX);

DECLARE_ENUM(EGamePowerDamageAmount, NO_DAMAGE_TO_POWER, SUPER_LOW_DAMAGE_TO_POWER, LOW_DAMAGE_TO_POWER,
             MEDIUM_DAMAGE_TO_POWER, HIGH_DAMAGE_TO_POWER, SUPER_HIGH_DAMAGE_TO_POWER, MAX);

/// Fury to Heal are what a fighter gives itself; Stun to ForceOut ride on a hit.
DECLARE_ENUM(ECombatEffectTypes, None, Fury, Armored, PowerBoost, Regen, Heal, Stun, DOT, PowerDrain, Cripple, Snare,
             ForceOut, MAX);

/// What a special is known for; the AI picks its specials by it.
DECLARE_ENUM(ESpecialEffectType, None, DOT, Stun, Frozen, PowerDrain, Slow, Speed, Weaken, ShieldBreak, Crippled,
             Snared, Fear, Blind, Cursed, Strength, Shield, Luck, Regen, Dispel, Power, MAX);

DECLARE_ENUM(EGameModifierSourceType, Passive, Gear, CombatEffectBuff, FightModifier, MiniGame, LeaguePerk, Talent,
             Hazard, MAX);

/// The heights at which a projectile travels.
DECLARE_ENUM(EProjectileCollisionType, High, Low, MAX);

/// The steps of the tutorial fights, in the order in which they are played.
DECLARE_ENUM(ECombatTutorialMode, None, PreFight1, AttackCombo, Rush, Evade, Jump, LowAttack, PreBlock, Block,
             PostBlock, PreFight2, ComboMeter_PirouelText, PreSpecial, Special, PreSwap, Swap_PirouelText,
             Swap_SystemText, PostSwap, Projectile, PostProjectile, DefeatBrutes, MAX);

DECLARE_ENUM(EInputGestures, Gesture_None, Gesture_Tap, Gesture_SwipeRight, Gesture_SwipeLeft, Gesture_SwipeUp,
             Gesture_SwipeDown, Gesture_TwoFingerStart, Gesture_TwoFingerHold, Gesture_TwoFingerEnd, Gesture_MAX);

/// The course of one finger's touch.
DECLARE_ENUM(ETouchType, Began, Moved, Stationary, Ended);

DECLARE_ENUM(EHUDBuffIconTypes, Default, Fury, Armored, Regen, PowerBoost, PowerDrain, DOT, Stun, Crippled, Snare,
             Advantage, MAX);

/// Which fighters a camera style or a notify is meant for.
DECLARE_ENUM(ENotifyEnabledFor, PlayersAndEnemies, PlayerCharactersOnly, EnemyCharactersOnly, LastEnemyCharacterOnly,
             LastPlayerCharacterOnly, MAX);

/// Seen from the player's side: OnEnemy is always the opponent's fighter.
DECLARE_ENUM(ECameraFocusTarget, OnOwner, OnEnemy, OnPlayer, MAX);

DECLARE_ENUM(ECharacterGruntTypes, Exert_grab, Exert_jump, Exert_lng, Exert_med, Exert_sh, Exert_special,
             Exert_special_sh, Exert_throw_lg, Exert_windup_lng, Exert_windup_sh, Quip_blocked, Quip_success,
             React_pain_med, React_pain_sh, React_pain_med_lng, React_face_med, React_face_large, React_body_med, MAX);

DECLARE_ENUM(ECombatSoundTypes, None, Hit_face_medium, Hit_face_large, Hit_face_xlarge, Hit_face_blasted,
             Hit_body_medium, Hit_body_large, Hit_body_xlarge, Kick_face_large, Kick_face_xlarge, Hit_grab,
             Hit_block_small, Hit_block_medium, Hit_block_large, Whoosh_short, Whoosh_medium, Whoosh_long,
             Whoosh_low_short, Whoosh_low_long, Whoosh_dash, Whoosh_jump, Whoosh_spin, MAX);

DECLARE_ENUM(ECombatFXTypes, None, Impact_01_FX, Impact_02_FX, Impact_03_FX, Impact_Block_01_FX, Impact_Block_02_FX,
             Impact_Block_03_FX, Impact_Armored_FX, Impact_ArmorPierce_FX, Impact_BlockBreak_FX, Impact_Crit_FX,
             Impact_Lethal_FX, Impact_Fury_FX, Impact_PowerDrain_FX, Impact_Scratch_FX, MAX);

DECLARE_ENUM(ELevelSpecificEffectType, GroundEffectSmall, GroundEffectMed, GroundEffectLarge, EffectDash, EffectJump,
             EffectCrouch, MAX);

DECLARE_ENUM(ELevelSpecificSoundType, GroundSoundSmall, GroundSoundMed, GroundSoundLarge, SoundDash, SoundJump,
             SoundCrouch, MAX);

DECLARE_ENUM(ECharacterMaterialTypes, Effect_Energy, Effect_Fire, Effect_Ice, MAX);

constexpr bool IsSpecialAttack(ECombatAttackType Type) {
    return Type >= ECombatAttackType::SpecialAttack1 && Type <= ECombatAttackType::SpecialAttack3;
}

constexpr bool IsSpecialOrSuper(ECombatAttackType Type) {
    return IsSpecialAttack(Type) || Type == ECombatAttackType::SuperMove;
}
