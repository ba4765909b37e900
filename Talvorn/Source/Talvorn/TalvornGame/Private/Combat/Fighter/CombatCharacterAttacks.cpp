// The fighter's attack objects, its projectiles, and the enemy's projectiles and hazards.

#include "Animation/SkeletalMeshComponent.h"
#include "Combat/CombatAttack.h"
#include "Combat/CombatCamera.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/Hazards/HazardBase.h"
#include "Core/Containers.h"
#include "FighterControl/CombatComponent.h"
#include "FighterControl/CombatProjectile.h"
#include "World/PlayerController.h"
#include "World/World.h"

namespace {

/// Also drops the entries whose actors are gone already.
template <class T>
void Forget(std::vector<TObjectPtr<T>>& Actors, const AActor* Destroyed) {
    std::erase_if(Actors, [&](const T* Actor) { return !Actor || Actor == Destroyed; });
}

/// The enemy hears of the attack that is starting.
void WarnEnemyOfAttack(const ACombatCharacter& Attacker, ECombatAttackType Type) {
    // The warning goes to the enemy's active combat component. Only the combo and special calls
    // pass the type on; the other attacks have a call each, and types that are not listed warn
    // nobody.
    const ACombatCharacter* Enemy = Attacker.GetEnemyCharacter();
    if (!Enemy) return;

    UCombatComponent& Defender = *Enemy->GetActiveCombatComponent();
    switch (Type) {
        case ECombatAttackType::NormalAttack: return Defender.OnEnemyComboAttack(Type);
        case ECombatAttackType::DashForwardAttack: return Defender.OnEnemyDashAttack();
        case ECombatAttackType::JumpAttack: return Defender.OnEnemyJumpAttack();
        case ECombatAttackType::LowAttack: return Defender.OnEnemyLowAttack();
        case ECombatAttackType::SpecialAttack1:
        case ECombatAttackType::SpecialAttack2:
        case ECombatAttackType::SpecialAttack3: return Defender.OnEnemySpecialAttack(Type);
        case ECombatAttackType::SuperMove: return Defender.OnEnemySuperMove();
        case ECombatAttackType::TagAttack: return Defender.OnEnemyTagAttack();
        case ECombatAttackType::ProjDashBackAttack: return Defender.OnEnemyDashBack();
        default: return;
    }
}

bool MayFireProjectile(const ACombatCharacter& Shooter, bool bIgnoreIfActive) {
    // An enemy is needed and the fight must still be on, whatever the flag says. The flag only
    // lifts the demand that the shooter be active: a fighter outside the fight may shoot with true
    // and not with false.
    return Shooter.GetEnemyCharacter() && !Shooter.IsFightOver() && (bIgnoreIfActive || Shooter.IsActiveInFight());
}

}  // namespace

UCombatAttackBase* ACombatCharacter::GetAttackOfType(ECombatAttackType Type) const {
    return Attacks.at(StanceIndex).Get(Type);
}

float ACombatCharacter::GetAttackMaximumRange(ECombatAttackType Type) const {
    const UCombatAttackBase* AttackObject = GetAttackOfType(Type);
    return AttackObject ? AttackObject->MaximumRange : 0.0f;
}

UCombatAttackSpecial* ACombatCharacter::GetSpecialAttack(int32 Index) const {
    // The index counts from zero: 0 gives SpecialAttack1, 1 gives SpecialAttack2 and 2 gives
    // SpecialAttack3. Any other number, negative ones included, falls back to the first. The
    // result is null if the current stance has no such attack.
    const ECombatAttackType Type = Index == 1   ? ECombatAttackType::SpecialAttack2
                                   : Index == 2 ? ECombatAttackType::SpecialAttack3
                                                : ECombatAttackType::SpecialAttack1;
    return Cast<UCombatAttackSpecial>(GetAttackOfType(Type));
}

bool ACombatCharacter::CanJumpAttackCounterProjectiles() const {
    const UCombatAttackJump* Jump = Cast<UCombatAttackJump>(GetAttackOfType(ECombatAttackType::JumpAttack));
    return Jump && Jump->CanCounterProjectiles;
}

bool ACombatCharacter::CanStartAttack(ECombatAttackType Type, bool bFromDefensiveSpecial) const {
    const ACombatCharacter* Enemy = GetEnemyCharacter();
    // The state of the fight is checked first, and only then does the combat component decide. A
    // living enemy is required, so no attack starts between a knock-out and the entry of the next
    // opponent.
    if (!Enemy || !Enemy->IsAlive() || IsStunned() || IsFightOver() || IsFightPaused()) return false;
    // The component learns only whether there is an attack type at all, not which. A defensive
    // special counts if the caller says so or if the fighter is performing one now.
    return GetActiveCombatComponent()->CanStartAttack(Type != ECombatAttackType::None,
                                                      bFromDefensiveSpecial || IsPerformingDefensiveSpecial());
}

bool ACombatCharacter::FindAndCallFunction(FName FunctionName, ECombatAttackType InAttackTypeOverride) {
    if (Super::FindAndCallFunction(FunctionName, InAttackTypeOverride)) return true;

    // No error: the combat components also try follow-ups that a character need not have.
    LogInfo("Could not find scipt function {}", FunctionName.ToString());
    return false;
}

UObject* ACombatCharacter::FindFunctionOwner(FName FunctionName, ECombatAttackType AttackType) {
    // The fighter's own script goes before the attack's. A function that both have is found on the
    // fighter, and the attack object is not asked.
    if (UObject* Self = Super::FindFunctionOwner(FunctionName, AttackType)) return Self;

    UCombatAttackBase* AttackObject =
        AttackType == ECombatAttackType::None ? GetCurrentAttack() : GetAttackOfType(AttackType);
    return AttackObject && AttackObject->HasScriptFunction(FunctionName) ? AttackObject : nullptr;
}

bool ACombatCharacter::HasScriptFunction(FName FunctionName, ECombatAttackType AttackType) {
    return FindFunctionOwner(FunctionName, AttackType) != nullptr;
}

float ACombatCharacter::PlayAttackMontage(UAnimMontage* Montage, ECombatAttackType Type, float AnimRate,
                                          float DesiredTranslation) {
    // The enemy is warned before the montage starts, so its reaction does not depend on whether
    // the montage can be played.
    WarnEnemyOfAttack(*this, Type);
    // Only normal attacks are sped up: a rate of 1.5 with a scale of 1.2 plays at 1.8, while a
    // special keeps its 1.5.
    if (Type == ECombatAttackType::NormalAttack) AnimRate *= GetNormalAttackSpeedScale();
    return PlayCustomAnim(Montage, AnimRate, MontageOwnBlend, DesiredTranslation);
}

ACombatCamera* ACombatCharacter::GetCombatCamera() const {
    const APlayerController* Player = GetWorld() ? GetWorld()->GetFirstPlayerController() : nullptr;
    // The cast gives null when the player's camera manager is of another class, so callers must be
    // ready for no camera.
    return Player ? Cast<ACombatCamera>(Player->PlayerCameraManager) : nullptr;
}

UCombatProjectileTemplate* ACombatCharacter::FindProjectileTemplate(FName TemplateName) const {
    // Only templates that have been loaded are searched. Until the projectile group arrives a
    // valid name finds nothing, and spawning with the null result fires nothing.
    return FindObjectBy(LoadedProjectileTemplates, &UCombatProjectileTemplate::TemplateName, TemplateName);
}

ACombatProjectile* ACombatCharacter::SpawnProjectile(UCombatProjectileTemplate* ProjectileTemplate,
                                                     FName StartBoneSocketName, bool LastHitInSpecial,
                                                     bool UseEnemyBoneSocket, bool IgnoreIfActive) {
    // This check must come before the socket is looked up, because it also makes sure that there
    // is an enemy whose mesh can be used.
    if (!MayFireProjectile(*this, IgnoreIfActive)) return nullptr;

    const ACombatCharacter* Origin = UseEnemyBoneSocket ? GetEnemyCharacter() : this;
    const FTransform Start = Origin->GetMesh()->GetSocketTransform(StartBoneSocketName);
    return SpawnProjectileFromLocation(ProjectileTemplate, Start.Location, Start.Rotation, LastHitInSpecial,
                                       IgnoreIfActive);
}

ACombatProjectile* ACombatCharacter::SpawnProjectileFromLocation(UCombatProjectileTemplate* ProjectileTemplate,
                                                                 FVector StartLocation, FRotator StartRotation,
                                                                 bool LastHitInSpecial, bool IgnoreIfActive) {
    // Checked again because this method can be called directly, without SpawnProjectile. The enemy
    // is used below without a null check and relies on it.
    if (!ProjectileTemplate || !MayFireProjectile(*this, IgnoreIfActive)) return nullptr;

    ACombatProjectile* Projectile = GetWorld()->SpawnActor<ACombatProjectile>(
        ACombatProjectile::StaticClass(), StartLocation, StartRotation, {.Owner = this, .Instigator = this});
    if (!Projectile) return nullptr;

    Projectile->SetEnemyTarget(GetEnemyCharacter());
    Projectile->InitFromTemplate(ProjectileTemplate);
    bLastHitOfCombo = LastHitInSpecial;
    // The projectile is handed to the enemy last, when its target and template are set, because
    // the enemy's combat component reacts to it at once. The list is kept by the fighter who is
    // shot at, not by the shooter.
    GetEnemyCharacter()->RegisterEnemyProjectile(Projectile);
    return Projectile;
}

void ACombatCharacter::RegisterEnemyProjectile(ACombatProjectile* Projectile) {
    if (!IsValid(Projectile)) return;

    // The component hears of the projectile before it is in the list, so at that moment
    // EnemyProjectiles holds only the earlier ones.
    GetActiveCombatComponent()->OnEnemyProjectileFired(Projectile);
    EnemyProjectiles.push_back(Projectile);
    Projectile->OnDestroyed.Add(this, &ACombatCharacter::OnEnemyProjectileDestroyed);
}

void ACombatCharacter::OnEnemyProjectileDestroyed(AActor* DestroyedActor) {
    // The component is told first, while the projectile is still in the list. Forget then removes
    // it, along with entries whose actors are already gone.
    GetActiveCombatComponent()->OnEnemyProjectileDestroyed(Cast<ACombatProjectile>(DestroyedActor));
    Forget(EnemyProjectiles, DestroyedActor);
}

void ACombatCharacter::OnEnemySpawnedHazard(AHazardBase* Hazard) {
    ScriptOnEnemySpawnedHazard(Hazard);
}

void ACombatCharacter::IgnoreHazard(AHazardBase* SpawnedHazard) {
    if (!SpawnedHazard) return;

    IgnoredEnemyHazards.push_back(SpawnedHazard);
    // The entry is dropped when the hazard is destroyed, so the list does not outgrow the hazards
    // that exist. A hazard that was ignored twice is listed twice, and Forget removes both entries
    // at once.
    SpawnedHazard->OnDestroyed.Add(this, &ACombatCharacter::OnEnemyHazardDestroyed);
}

void ACombatCharacter::OnEnemyHazardDestroyed(AActor* DestroyedActor) {
    Forget(IgnoredEnemyHazards, DestroyedActor);
}
