// What content sets on a fighter, and what scripts may ask of it.

#include "Animation/AnimInstance.h"
#include "Combat/CombatAttack.h"
#include "Combat/CombatLine.h"
#include "Combat/DamageTypes.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/Hazards/HazardBase.h"
#include "Effects/BuffComponent.h"
#include "FighterControl/AI/AICombatBehavior.h"
#include "FighterControl/CharacterProp.h"
#include "FighterControl/CombatComponent.h"
#include "FighterControl/CombatProjectile.h"
#include "FighterControl/OverTimeComponent.h"
#include "UI/Texture.h"
#include "World/Audio/Sound.h"
#include "World/Visual/Particles.h"

// Lists by name the members of two small data types and of the fighter class that content and
// scripts can reach. The blocks are declarations and hold no fight logic. FIELDS takes data
// members and FUNCTIONS takes methods, both by their C++ names, while FUNCTION_AS pairs a name
// given as a string with a callable. Since the lists repeat names from the classes, adding,
// renaming or removing a member there means looking after its entry here.
REFLECT(FAICombatDefinitions) {
    FIELDS(InitialAttackDelay, SwapHPPercent, SwapMinMaxHPPercent, MinFightTime, StunAttackDelayReduction,
           SwipeAttackChance);
}

REFLECT(FCombatProjectileTemplateArray) {
    FIELDS(Templates);
}

// The first groups hold what belongs to the fighter's class, the later ones what the fight fills
// in. SpawnProps, for example, reads AnimatedCharacterPropBlueprints and VisualTemplate and fills
// CharacterProps and AnimatedCharacterProps. Steps such as SpawnProps, SetHiddenWithProps and
// CanPerformSpecialMove have no entry; for specials the entries include AttemptSpecialMove and
// IsSpecialMoveReady.
REFLECT(ACombatCharacter) {
    // The character's class.
    FIELDS(VisualTemplate, AnimBluePrint, MiscAnims, HitReactAnims, CharacterGruntTable,
           AnimatedCharacterPropBlueprints, TraitParticleDefs, ProjectileTemplates, AICombatDefinition,
           DefaultAIBehavior, DefaultAISwapBehavior, PassiveName, PassivePriority, DefaultCamZOffset, DashBackDistance,
           SwapCooldown);
    // One list for each kind of attack. The super move has none, because StartSuperMoveLevel
    // starts it as a level, by SuperMoveLevelName.
    FIELDS(ComboAttackBlueprints, JumpAttackBlueprints, LowAttackBlueprints, ProjDashAttackBlueprints,
           TagAttackBlueprints, DashBackBlueprints, Special1AttackBlueprints, Special2AttackBlueprints,
           Special3AttackBlueprints);
    // PowerDrainParticleData is attached by PerformPowerDrain just when the drain takes effect,
    // not when it is reversed or resisted.
    FIELDS(ArmoredLoopingParticle, ArmoredBreakParticle, FuryParticleData, StunParticleData, DOTParticleData,
           HOTParticleData, HealParticleData, PowerBoostParticleData, PowerDrainParticleData);
    // OriginalGradient differs from its neighbours in that it changes during play:
    // SetGradientTexture overwrites it, ApplyGradient reads it, and CopyLooksFrom hands it to a
    // copy.
    FIELDS(ArmorGradientTexture, StunGradientTexture, ShieldGradientTexture, DisarmGradientTexture,
           BossChargeGradientTexture, DOTGradientTexture, FuryGradientTexture, PowerBoostGradientTexture,
           PowerDrainGradientTexture, RegenGradientTexture, OriginalGradient);
    // The fight.
    FIELDS(LoadedSkelMeshMaterial, LoadedAnimBluePrint, LoadedProjectileTemplates, TraitParticleSystems,
           TraitParticleSysComp, CharacterProps, AnimatedCharacterProps, Attacks);
    FIELDS(CharacterType, CharacterClass, CharacterTags, Level, StarRating, VisualVariant, MatchStats, TutorialMode,
           CombatComponent, AutoPlayCombatComponent, CurrentCombatLine, IdleStanceLoopType, StunEffect,
           EnemyProjectiles, IgnoredEnemyHazards, PuppetMoveVictim, ReplacementOriginalCharacter, ReplacementCharacter,
           OnAttackInputDelegate, OnProjectileAttackDelegate);

    // Team and identity.
    FUNCTIONS(InitializeForCombat, IsAlive, IsActiveInFight, GetActiveTeamCharacter, GetTeammates, GetEnemyCharacters,
              HasCharacterTag, IsFemale, IsBoss, IsLargeBoss, GetPassivesEnabled, GetGrunt, PlayGrunt);
    // Control.
    FUNCTIONS(SetTutorialMode, TakeScriptedControl, StopScriptedControl, IsUnderScriptControl, IsIdle, IsBlocking,
              IsInHitReaction, IsKnockedDown, GetCurrentAttackType, IsPerformingDash, IsPerformingAttackOfType,
              IsPerformingSpecialAttack, IsPerformingSuperMove, CancelCurrentActions, SpawnProjectile,
              SpawnProjectileFromLocation, IgnoreHazard);
    // Power and stats.
    FUNCTIONS(AddPower, AddUnalteredPower, UsePower, PerformPowerDrain, SpecialsOnCooldown,
              HasEnoughPowerForSpecialMove, GetPowerPercentage, IsSpecialMoveReady, AttemptSpecialMove, SetBaseAttack,
              GetBaseAttack, SetAdditionalAttack, GetAdditionalAttack, GetAttack, GetAbilityLevel);
    // Damage, health and stun.
    FUNCTIONS(DamageCharacter, ShowDamageMessage, ShowSpecialMoveMessage, SetHealth, SetMaxHealth, GetHealthPercentage,
              SetHealthFloor, GetHealthRegenRate, HealCharacter, NotifyBuffsOfHeal, ForceKill, SetUnhittable,
              ScriptIsUnhittable, ScriptIsUnhittableToDamageType, IsUnhittableByAttackType, IsUnhittableByHazard,
              IsUnhittableByProjectile, AttemptToStun, IsStunImmune, SetStunned, ClearStunned, IsStunned);
    // The lambda spells out what a caller by name passes: the fighter as Self, then seven
    // arguments in this order. Mask crosses this border as a plain int32.
    FUNCTION_AS("TakeCombatDamage",
                [](ACombatCharacter& Self, float Damage, float PowerDamage, const FCombatDamageEvent& Event,
                   ACombatCharacter* Causer, bool bCrit, bool bLethal, int32 Mask) {
                    // The order must match the method's parameters. Damage and PowerDamage share a
                    // type, as do bCrit and bLethal, so a swapped pair would still compile.
                    return Self.TakeCombatDamage(Damage, PowerDamage, Event, Causer, bCrit, bLethal, Mask);
                });
    // Buffs and over-time effects.
    FUNCTIONS(AddPassiveBuff, AddMiniGameBuff, GetBuffsMatchingSourceDescription, HasPassiveBuffOfType, RemoveBuff,
              RemoveSpecificBuff, RemoveAllBuffsOfType, AddDOT, AddDamageAura, AddHOT, ApplyCombatEffect);
    // Swaps, assists and replacements.
    FUNCTIONS(AttemptSwapOut, AttemptTagAttackSwap, ForceToSwapOut, ForceToSwapIn, IsBeingAssisted, IsAssisting,
              CanBeAssisted, CanAssist, CanEnemyBeAssisted, StartBeingAssisted, StopBeingAssisted, StartAssisting,
              StopAssisting, ChangeAssistedCharacter, MoveToAssistPosition, CreateReplacementCharacter,
              CreateReplacementCharacterCopy, PerformSwapToReplacement, GetIsReplacementCharacter, GetIsBeingReplaced,
              GetReplacementCharacter, GetReplacementOriginalCharacter);
    // Movement and animation.
    FUNCTIONS(MoveToClosestLocation, MoveToDistanceFromEnemy, PlayIdleLoop, PlayWalkForwardLoop, PlayWalkBackLoop,
              PlayStunLoop, PlayBlockLoop, PlayKOLoop, PlayCustom1Loop, PlayCustom2Loop, StopCustomLoop,
              PlayDashForward, GetHitReactAnim, GetBlockHitReactAnim, GetMiscAnim, PlayScriptedAnim,
              PlayScriptedMiscAnim, PlayScriptedHitReactAnim);
    // Props and looks.
    FUNCTIONS(GetProp, GetAnimatedProp, AttachMoveProp, ResetPropAttachment, ResetAllPropsAttachments,
              ChangePropVisibility, ChangeAllPropsVisibility, ResetAllPropsVisibility, SetMatineeActorMesh,
              SetMatineePropActorMeshBasedOnProp, SetGradientTexture);
}
