/*
 * Implements the shared core of combat characters: time dilation, the distance to the enemy,
 * script function calls and the spawning of actors and hazards. Time dilation is requested between
 * ticks and settled in Tick, where a temporary request replaces the permanent value for one tick.
 * A hazard is first given a place from its class defaults and the fighter's position, then goes
 * through SpawnCombatActor, which sets it up and reports it to the game mode. Much of this depends
 * on the combat game mode, and spawning does nothing without it.
 */
#include "Combat/Fighter/BaseGameCharacter.h"

#include "Animation/AnimInstance.h"
#include "Animation/SkeletalMeshComponent.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Combat/BeamParticleSystemsController.h"
#include "Combat/FightHUD.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Combat/Hazards/HazardBase.h"
#include "World/Audio/Sound.h"
#include "World/MovementComponent.h"
#include "World/ShapeComponents.h"
#include "World/Visual/Particles.h"
#include "World/World.h"

#include <limits>

namespace {

/// Nothing when the strategy needs an enemy and there is none.
std::optional<FVector> FindHazardPlace(const AHazardBase& Hazard, const ACombatCharacter& Initiator) {
    // The offset follows the initiator's facing even when the anchor is the enemy. With a distance
    // of 100, an initiator at X 0 facing +X and an enemy at X 300, BehindEnemy gives X 400 and
    // InFrontOfEnemy gives X 200.
    const FVector Ahead = Initiator.GetActorForwardVector() * Hazard.AIPlacementDistance;
    const auto Near = [](const AActor* Anchor, FVector Offset) {
        return Anchor ? std::optional(Anchor->GetActorLocation() + Offset) : std::nullopt;
    };
    switch (Hazard.AIStrategy) {
        case EHazardAIStrategy::BehindEnemy: return Near(Initiator.GetEnemyCharacter(), Ahead);
        case EHazardAIStrategy::UnderEnemy: return Near(Initiator.GetEnemyCharacter(), {});
        case EHazardAIStrategy::InFrontOfEnemy: return Near(Initiator.GetEnemyCharacter(), -Ahead);
        case EHazardAIStrategy::InFrontOfMe: return Near(&Initiator, Ahead);
        case EHazardAIStrategy::BehindMe: return Near(&Initiator, -Ahead);
        default: return Near(&Initiator, {});
    }
}

}  // namespace

REFLECT(ABaseGameCharacter) {
    FIELDS(Health, HealthMax, CollisionRadius, CollisionHeight, CurrentEnemy, IsClone, PermanentCustomTimeDilation,
           PlayRateTimeDilation, TempCustomTimeDilation, SetTempCustomTimeDilation, AnimationsMirroed,
           ActiveMatineeMontages, UsingCustomMaterial, DefaultMaterials, BeamParticleSystemsController);
    FUNCTIONS(GetCharacterLibrary, GetCombatGameMode, GetEnemyCharacter, SetEnemyCharacter, GetEnemyDistance,
              GetDamageInitiator, IsPlayerCharacter, IsLastActive, IsPerformingAnyAttack, GetLastAttackResult,
              FindAndCallFunction, SetPermanentCustomTimeDilation, ApplyTempCustomTimeDilation, SpawnCombatActor,
              SpawnHazard);
    FUNCTIONS(PlayCustomAnim, IsPlayingCustomAnim, StopCustomAnim, SetAnimMontagePlayRate, GetAnimMontagePlayRate,
              SetAnimationsMirrored, PlayHitReact, SetHitReactPlayRate, PlayBlockHitReact, PlayMiscAnim,
              SetMiscAnimPlayRate, PlayGetUpType, AttemptToPlayGetUp);
    FUNCTIONS(RestoreDefaultMaterial, UseFireMaterial, UseIceMaterial, UseEnergyMaterial, GetCombatFX,
              PlayEffectAtLocation, PlayEffectAtBoneSocketLocation, AttachParticleSystem, GetParticleSystem,
              SetParticleSystemVisibility, SetParticleSystemsVisibility, PlaySoundCue, PlayCombatSound, PlayLightFX,
              StartBeamEffect, UpdateBeamSettings, StopBeamEffect);
}

ABaseGameCharacter::ABaseGameCharacter() {
    GetMesh()->SetRelativeRotation({.Yaw = -90.0f});
    BeamParticleSystemsController = CreateDefaultSubobject<UBeamParticleSystemsController>("BeamController");
}

void ABaseGameCharacter::PostInitializeComponents() {
    Super::PostInitializeComponents();
    // CollisionHeight is the full height but the capsule takes half of it, so a height of 180
    // gives a half height of 90.
    GetCapsuleComponent()->SetCapsuleSize(CollisionRadius, CollisionHeight / 2.0f);
}

void ABaseGameCharacter::Tick(float DeltaSeconds) {
    // A temporary dilation replaces the permanent one but is still multiplied by the play rate
    // factor. With a play rate factor of 1.5, a permanent 0.8 gives 1.2, and a temporary 0.5 gives
    // 0.75.
    const float Requested = SetTempCustomTimeDilation ? TempCustomTimeDilation : PermanentCustomTimeDilation;
    CustomTimeDilation = PlayRateTimeDilation * Requested;
    // The request is used up here, so a caller that wants a longer slowdown must ask again before
    // every tick. Going back to 1.0 lets the next request compare with a neutral value instead of
    // an old one.
    if (SetTempCustomTimeDilation) {
        SetTempCustomTimeDilation = false;
        TempCustomTimeDilation = 1.0f;
    }
    Super::Tick(DeltaSeconds);
}

void ABaseGameCharacter::ApplyTempCustomTimeDilation(float Dilation) {
    // The slowest request wins: with 0.5 pending, 0.7 is ignored and 0.3 takes over. An accepted
    // value applies at once, without the play rate factor, which the next Tick multiplies in.
    if (Dilation <= TempCustomTimeDilation) TempCustomTimeDilation = CustomTimeDilation = Dilation;
    // Set even when the value was not accepted, so the next Tick uses the pending temporary value
    // rather than the permanent one.
    SetTempCustomTimeDilation = true;
}

USceneComponent* ABaseGameCharacter::GetDefaultAttachComponent() const {
    return GetMesh();
}

UCharacterLibrary* ABaseGameCharacter::GetCharacterLibrary() const {
    const UTalvornGameInstance* GameInstance = UTalvornGameInstance::Get();
    return GameInstance ? GameInstance->m_CharacterLibrary.Get() : nullptr;
}

ACombatGameMode* ABaseGameCharacter::GetCombatGameMode() const {
    return ACombatGameMode::Get(this);
}

IFightHUD* ABaseGameCharacter::GetGameHUD() const {
    const ACombatGameMode* GameMode = GetCombatGameMode();
    return GameMode ? GameMode->GetFightHUD() : nullptr;
}

float ABaseGameCharacter::GetEnemyDistance(const ACombatCharacter* InOptionalEnemy) const {
    const ACombatCharacter* Enemy = InOptionalEnemy ? InOptionalEnemy : GetEnemyCharacter();
    // Without an enemy the distance is the largest float, so a check for being within some range
    // fails without a separate null test.
    if (!Enemy) return std::numeric_limits<float>::max();
    // Measures the gap between the two collision circles, ignoring height. Centres 300 apart with
    // radii of 40 and 50 give 210, and overlapping fighters give a negative distance.
    return (Enemy->GetActorLocation() - GetActorLocation()).Size2D() - Enemy->CollisionRadius - CollisionRadius;
}

void ABaseGameCharacter::OnDamageDealt(const FCombatHit& Hit) {
    ScriptNotifyEnemyHit(Hit.Damage, Hit.PowerDamage, Hit.Event, Hit.Victim, Hit.bCrit, Hit.bLethal);
}

// Returns false both when no owner has the function and when the call itself reports failure.
bool ABaseGameCharacter::FindAndCallFunction(FName FunctionName, ECombatAttackType InAttackTypeOverride) {
    UObject* FunctionOwner = FindFunctionOwner(FunctionName, InAttackTypeOverride);
    return FunctionOwner && FunctionOwner->CallByName(FunctionName);
}

// The lookup here ignores the attack type and can only offer this character itself.
UObject* ABaseGameCharacter::FindFunctionOwner(FName FunctionName, ECombatAttackType) {
    return HasScriptFunction(FunctionName) ? this : nullptr;
}

void ABaseGameCharacter::PostSpawnInitialization() {
    ScriptPostSpawnInitialization();
}

void ABaseGameCharacter::CheckAssetsLoaded() {
    if (AreAssetsLoaded()) OnAssetsLoaded();
}

void ABaseGameCharacter::SetCombatActive(bool bActive) {
    GetCharacterMovement()->SetMovementMode(bActive ? EMovementMode::Custom : EMovementMode::None);
}

AActor* ABaseGameCharacter::SpawnCombatActor(TSubclassOf<AActor> ActorClass, FVector Location, FRotator Rotation) {
    ACombatGameMode* GameMode = GetCombatGameMode();
    // No actor is spawned once combat is over, so callers must expect null.
    if (!GameMode || GameMode->IsCombatOver()) return nullptr;

    // A prop has no side or level of its own: it acts for its fighter.
    ACombatCharacter* Initiator = GetDamageInitiator();
    // Without an initiator this character supplies the level and side, while the spawned actor's
    // owner and instigator stay null.
    const ABaseGameCharacter* Spawner = Initiator ? Initiator : this;
    AActor* Actor =
        GetWorld()->SpawnActor(ActorClass, Location, Rotation, {.Owner = Initiator, .Instigator = Initiator});
    // A failed spawn also fails the cast, so only a real hazard is set up, and it has its level
    // before the game mode gets it.
    if (AHazardBase* Hazard = Cast<AHazardBase>(Actor)) {
        Hazard->InitializeHazard(Spawner->GetActiveSpecialLevel());
        GameMode->AddSpawnedHazard(Hazard, Spawner->IsPlayerCharacter());
    }
    return Actor;
}

AActor* ABaseGameCharacter::SpawnHazard(TSubclassOf<AHazardBase> HazardClass) {
    // Placement settings come from the class default object because the place must be known before
    // an instance exists.
    const AHazardBase* Defaults = HazardClass.GetDefaultObject();
    const ACombatCharacter* Initiator = GetDamageInitiator();
    if (!Defaults || !Initiator) return nullptr;

    const std::optional<FVector> Place = FindHazardPlace(*Defaults, *Initiator);
    // An enemy strategy without an enemy has no place, so nothing is spawned.
    return Place ? SpawnCombatActor(HazardClass, *Place, {}) : nullptr;
}
