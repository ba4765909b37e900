/*
 * Gives attacks a common set of helpers and adds the rules for specials. The helpers look up the
 * owning fighter and pass the call on to it, so an attack is usable only while its owner is a
 * combat character. A special can also drain power while it ticks, lessen the damage of a hit and
 * report that hit; the last two leave out the types in ExcludeSpecificDamageTypes. Its camera
 * calls remember the style and the audience, so that a later cancel fits the start.
 */
#include "Combat/CombatAttack.h"

#include <algorithm>

#include "Animation/AnimMontage.h"
#include "Combat/CombatCamera.h"
#include "Combat/CombatDamageCalculation.h"
#include "Combat/DamageTypes.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "FighterControl/CharacterProp.h"
#include "FighterControl/CombatProjectile.h"
#include "Profile/Records/GlobalGameData.h"
#include "World/Audio/Sound.h"
#include "World/Visual/Particles.h"

REFLECT(UCombatAttackBase) {
    ABSTRACT();
    FIELDS(MaximumRange, AttackType, SpecialEffectType, CallScriptTick);
    FUNCTIONS(GetOwnerCharacter, GetEnemyCharacter, GetEnemyDistance, GetLastAttackResult, GetCombatFX, PlayAttackAnim,
              PlayEffectAtBoneSocketLocation, PlayEffectAtLocation, AttachParticleSystem, SetParticleSystemsVisibility,
              SetParticleSystemVisibility, PlayCombatSound, PlaySoundCue, PlayGrunt, GetProp, GetAnimatedProp,
              SpawnProjectile, SpawnProjectileFromLocation, StopBeamEffect);
}

REFLECT(UCombatAttackSpecial) {
    FIELDS(IsDefensive, DamageReduction, DamageReductionPerLevel, ExcludeSpecificDamageTypes, CurrentCameraStyle,
           CurrentNotifyEnabledFor);
    FUNCTIONS(EndSpecial, StartTemporaryCamera, CancelTemporaryCamera);
}

REFLECT(UCombatAttackSwipeBase) {
    ABSTRACT();
}

REFLECT(UCombatAttackJump) {
    FIELD(CanCounterProjectiles);
}

REFLECT(UCombatAttackCombo) {}
REFLECT(UCombatAttackSuper) {}
REFLECT(UCombatAttackDashBack) {}
REFLECT(UCombatAttackLow) {}
REFLECT(UCombatAttackProjDash) {}
REFLECT(UCombatAttackTag) {}

UCombatAttackBase::UCombatAttackBase() = default;

void UCombatAttackBase::InitializeForCombat() {
    ScriptInitializeForCombat();
}

// ScriptTick runs only for attacks that set CallScriptTick, whereas InitializeForCombat calls its
// script without such a switch.
void UCombatAttackBase::TickAttack(float DeltaTime) {
    if (CallScriptTick) ScriptTick(DeltaTime);
}

// Null if the owner is no combat character. The helpers below use the result without a check, so
// call them only on an attack that belongs to a fighter.
ACombatCharacter* UCombatAttackBase::GetOwnerCharacter() const {
    return Cast<ACombatCharacter>(GetOwner());
}

ACombatCharacter* UCombatAttackBase::GetEnemyCharacter() const {
    return GetOwnerCharacter()->GetEnemyCharacter();
}

float UCombatAttackBase::GetEnemyDistance() const {
    return GetOwnerCharacter()->GetEnemyDistance();
}

EAttackResult UCombatAttackBase::GetLastAttackResult() const {
    return GetOwnerCharacter()->GetLastAttackResult();
}

UParticleSystem* UCombatAttackBase::GetCombatFX(ECombatFXTypes CombatFXType) const {
    return GetOwnerCharacter()->GetCombatFX(CombatFXType);
}

// A rate of zero or less is replaced by 1, so 0 and -2 both play at normal speed while 0.5 stays
// 0.5. AttackType goes along with the montage and must be right before this call.
float UCombatAttackBase::PlayAttackAnim(UAnimMontage* AnimMontage, float AnimRate, float DesiredTranslation) {
    return GetOwnerCharacter()->PlayAttackMontage(AnimMontage, AttackType, AnimRate > 0.0f ? AnimRate : 1.0f,
                                                  DesiredTranslation);
}

UParticleSystemComponent* UCombatAttackBase::PlayEffectAtBoneSocketLocation(UParticleSystem* Effect, FName BoneName,
                                                                            FVector EffectOffset,
                                                                            FRotator EffectRotation) {
    return GetOwnerCharacter()->PlayEffectAtBoneSocketLocation(Effect, BoneName, EffectOffset, EffectRotation);
}

UParticleSystemComponent* UCombatAttackBase::PlayEffectAtLocation(UParticleSystem* Effect, FVector EffectLocation,
                                                                  FRotator EffectRotation) {
    return GetOwnerCharacter()->PlayEffectAtLocation(Effect, EffectLocation, EffectRotation);
}

UParticleSystemComponent* UCombatAttackBase::AttachParticleSystem(const FParticleSystemAttachData& AttachData) {
    return GetOwnerCharacter()->AttachParticleSystem(AttachData, true);
}

void UCombatAttackBase::SetParticleSystemsVisibility(bool InVisibility) {
    GetOwnerCharacter()->SetParticleSystemsVisibility(InVisibility);
}

void UCombatAttackBase::SetParticleSystemVisibility(bool InVisibility, FName ParticleName) {
    GetOwnerCharacter()->SetParticleSystemVisibility(InVisibility, ParticleName);
}

void UCombatAttackBase::PlayCombatSound(ECombatSoundTypes CombatSoundType) {
    GetOwnerCharacter()->PlayCombatSound(CombatSoundType);
}

void UCombatAttackBase::PlaySoundCue(USoundCue* InSoundCue) {
    GetOwnerCharacter()->PlaySoundCue(InSoundCue);
}

void UCombatAttackBase::PlayGrunt(ECharacterGruntTypes GruntType) {
    GetOwnerCharacter()->PlayGrunt(GruntType);
}

ACharacterProp* UCombatAttackBase::GetProp(FName PropName) const {
    return GetOwnerCharacter()->GetProp(PropName);
}

ACharacterPropAnimated* UCombatAttackBase::GetAnimatedProp(FName PropName) const {
    return GetOwnerCharacter()->GetAnimatedProp(PropName);
}

ACombatProjectile* UCombatAttackBase::SpawnProjectile(UCombatProjectileTemplate* ProjectileTemplate,
                                                      FName StartBoneSocketName, bool LastHitInSpecial,
                                                      bool UseEnemyBoneSocket, bool IgnoreIfActive) {
    return GetOwnerCharacter()->SpawnProjectile(ProjectileTemplate, StartBoneSocketName, LastHitInSpecial,
                                                UseEnemyBoneSocket, IgnoreIfActive);
}

ACombatProjectile* UCombatAttackBase::SpawnProjectileFromLocation(UCombatProjectileTemplate* ProjectileTemplate,
                                                                  FVector StartLocation, FRotator StartRotation,
                                                                  bool LastHitInSpecial, bool IgnoreIfActive) {
    return GetOwnerCharacter()->SpawnProjectileFromLocation(ProjectileTemplate, StartLocation, StartRotation,
                                                            LastHitInSpecial, IgnoreIfActive);
}

// The attack keeps no handle to the beam: start, update and stop all go to the fighter, and an
// update hands over the complete settings again.
UParticleSystemComponent* UCombatAttackBase::StartBeamEffect(const FBeamParticleSettings& BeamParticleSettings) {
    return GetOwnerCharacter()->StartBeamEffect(BeamParticleSettings);
}

void UCombatAttackBase::UpdateBeamSettings(const FBeamParticleSettings& BeamParticleSettings) {
    GetOwnerCharacter()->UpdateBeamSettings(BeamParticleSettings);
}

void UCombatAttackBase::StopBeamEffect() {
    GetOwnerCharacter()->StopBeamEffect();
}

// ---- Specials

UCombatAttackSpecial::UCombatAttackSpecial()
    : ExcludeSpecificDamageTypes{UDamageTypeDamageAura::StaticClass(), UDamageTypeDOT::StaticClass(),
                                 UDamageTypeHazardDOT::StaticClass()} {
    // Only a default. Power cost, ability level and release are all looked up by AttackType, so a
    // special in another slot has to change it.
    AttackType = ECombatAttackType::SpecialAttack1;
}

// Only a defensive special pays while it runs, and its power cost counts per second: a cost of 50
// takes 1 point in a frame of 0.02 seconds.
void UCombatAttackSpecial::TickAttack(float DeltaTime) {
    Super::TickAttack(DeltaTime);
    if (!IsDefensive) return;

    ACombatCharacter& Fighter = *GetOwnerCharacter();
    ACombatGameMode& GameMode = *ACombatGameMode::Get(this);
    const bool IsPlayer = Fighter.IsPlayerCharacter();
    const float PowerLeft =
        GameMode.GetCurrentPower(IsPlayer) - float(Fighter.GetSpecialPowerCost(AttackType)) * DeltaTime;
    // The move is released as soon as the rest is practically zero. Power is not written in that
    // case, so the last small remainder stays in the bar.
    if (PowerLeft <= CombatEpsilon) {
        Fighter.ReleaseSpecialMove(AttackType);
    } else {
        GameMode.SetCurrentPower(IsPlayer, PowerLeft);
    }
}

void UCombatAttackSpecial::EndSpecial() {
    GetOwnerCharacter()->EndSpecial();
}

void UCombatAttackSpecial::StartTemporaryCamera(FName CameraStyle, bool CutCamera, ECameraFocusTarget CameraFocus,
                                                ENotifyEnabledFor NotifyEnabledFor, int32 Priority) {
    // Stored ahead of the checks, so that CancelTemporaryCamera tests the same audience even if no
    // camera is started here.
    CurrentNotifyEnabledFor = NotifyEnabledFor;
    ACombatCharacter& Fighter = *GetOwnerCharacter();
    ACombatCamera* Camera = Fighter.GetCombatCamera();
    if (!Camera || !IsEnabledFor(NotifyEnabledFor, Fighter)) return;

    // Kept for the cancel, which has to name the style it wants to end.
    CurrentCameraStyle = CameraStyle;
    Camera->StartTemporaryCameraStyle(CameraStyle, ResolveCameraFocus(CameraFocus, Fighter), CutCamera, Priority);
}

// The camera ignores the request if another style has replaced CurrentCameraStyle, so a late
// cancel does not cut off a newer shot.
void UCombatAttackSpecial::CancelTemporaryCamera() {
    ACombatCamera* Camera = GetOwnerCharacter()->GetCombatCamera();
    if (Camera && IsEnabledFor(CurrentNotifyEnabledFor, *GetOwnerCharacter())) {
        Camera->CancelTemporaryCameraStyle(CurrentCameraStyle);
    }
}

// Classes are compared exactly: a type derived from a listed one is not excluded unless it is
// listed as well.
bool UCombatAttackSpecial::IsExcluded(const FCombatDamageEvent& Event) const {
    return std::ranges::count(ExcludeSpecificDamageTypes, Event.DamageTypeClass.Get(),
                              &TSubclassOf<UDamageTypeCombat>::Get) > 0;
}

// Puts the protection of the special into reduction stage B and replaces what that stage held, so
// the fighter's own defense has to be part of the sum. With defense 0.1, guard 0.6 and penetration
// 0.2 the reduction is 0.5, and half of the damage remains.
void UCombatAttackSpecial::ApplyDefensiveReduction(const FCombatHit& Hit, FCombatDamageCalculation& Calculation) const {
    if (IsExcluded(Hit.Event)) return;
    constexpr int32 MaxLevelSteps = 59;
    const FCharacterGlobalData& Caps = ACombatGameMode::GetGameData().CharacterData;

    // Level 1 adds nothing and each level above it adds one step, up to 59. With DamageReduction
    // 0.3 and 0.01 per level, level 11 gives 0.3 + 10 * 0.01 = 0.4.
    const int32 Steps = Clamp(GetOwnerCharacter()->GetAbilityLevelOfAttack(AttackType) - 1, 0, MaxLevelSteps);
    // The caps hold for the guard alone. Defense and penetration come in afterwards and can carry
    // the sum past them.
    const float Guard =
        Clamp(DamageReduction + float(Steps) * DamageReductionPerLevel, Caps.DefenseMinCap, Caps.DefenseMaxCap);
    // A hit without an attacker has no penetration.
    const float Penetration = Hit.Attacker ? Hit.Attacker->GetDefensePenetration(Hit) : 0.0f;
    Calculation.SetReductionStageB("Defense", DamageMask::Defense,
                                   GetOwnerCharacter()->GetDefense(Hit) + Guard - Penetration);
}

// Excluded types, by default the aura and both DOT types, do not reach NotifyTakeCombatHit, so a
// special that reacts to hits is not set off by them.
void UCombatAttackSpecial::NotifyHitDuringSpecial(const FCombatHit& Hit) {
    if (IsExcluded(Hit.Event)) return;
    NotifyTakeCombatHit(Hit.Damage, Hit.PowerDamage, Hit.Event, Hit.Attacker, Hit.bCrit, Hit.bLethal);
}
