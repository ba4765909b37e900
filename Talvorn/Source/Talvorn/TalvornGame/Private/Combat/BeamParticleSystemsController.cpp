/*
 * Drives one beam attack: a beam effect grown from a bone socket, an impact effect where it meets
 * the ground or the enemy, and at most one hit per beam. StartBeam resets the state and runs a
 * first update. Each tick then goes through UpdateBeam, which finds the target point, shortens the
 * beam to its first obstacle, moves the effects and may call ApplyHit. StopBeam ends it, on
 * request, when the duration runs out or when a new beam starts. Obstacles are expressed as
 * fractions of the way from source to target, so they can be compared directly.
 */
#include "Combat/BeamParticleSystemsController.h"

#include "Animation/SkeletalMeshComponent.h"
#include "Combat/DamageAmounts.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Core/Containers.h"
#include "World/Audio/Sound.h"
#include "World/Visual/Particles.h"

namespace {

// The fraction at the far end of the beam. It doubles as "nothing in the way", because taking the
// minimum with it leaves the beam at full length.
constexpr float NoHit = 1.0f;

// Finds where the line crosses height zero. From Z 100 down to Z -100 the result is 100 / 200 =
// 0.5, so the beam is cut halfway. A target above zero never reaches the ground, and equal heights
// are excluded because they would divide by zero.
float GetGroundFraction(const FVector& Source, const FVector& Target) {
    return Target.Z <= 0.0f && Source.Z != Target.Z ? Source.Z / (Source.Z - Target.Z) : NoHit;
}

// The impact effects stay alive for the whole beam and are only shown, hidden and moved here. A
// null component is accepted, so an effect that could not be created is skipped.
void PlaceImpact(UParticleSystemComponent* Impact, bool bShown, const FVector& Location, const FRotator& Rotation) {
    if (!Impact) return;
    Impact->SetVisibility(bShown);
    Impact->SetWorldLocation(Location);
    Impact->SetWorldRotation(Rotation);
}

}  // namespace

REFLECT(FBeamParticleSettings) {
    FIELDS(Duration, BeamSpeed, MaxDistance, HitDelay, HorizontalCollisionTolerance, VerticalCollisionTolerance,
           DestroyOnHit, DoDamage, DamageTeam, LastHit, JumpingEnemyInvulnerable, AddLightFX, DoNotAdjustSourcePoint);
    FIELDS(BeamEmitterIndexes, SourceBoneSocketName, TargetBoneSocketName, TargetOverride, BeamTravelType,
           BeamOrientationType, HitCallback, DamageEvent, DamageAmount, CustomDamageAmount, PowerDamageAmount,
           TeamDamagePercent, TeamDamageChance, DOTDef, DOTOnlyOnAttackResults);
    FIELDS(BeamParticle, CharacterImpactParticle, EnvironementImpactParticle, HitEffectType, BlockEffectType,
           ScratchEffectType, HitSoundCue, BlockSoundCue, ScratchSoundCue, LightSettings, LightEffectBoneName);
}

REFLECT(UBeamParticleSystemsController) {
    FIELDS(BeamPSC, CharacterImpactPSC, EnvironementImpactPSC, Settings);
}

// The owner is dereferenced unchecked, so this component must belong to an ABaseGameCharacter.
ABaseGameCharacter& UBeamParticleSystemsController::GetCharacter() const {
    return *GetOwner<ABaseGameCharacter>();
}

// The variant comes from the damage initiator, not from the character that owns the component.
// With no initiator the Basic effect is used.
UParticleSystem* UBeamParticleSystemsController::PickEffect(const FBeamParticleSettings::FEffects& Effects) const {
    const ACombatCharacter* Fighter = GetCharacter().GetDamageInitiator();
    return Effects.Get(Fighter ? Fighter->VisualVariant : ECharacterMeshType::Basic);
}

// ---- Starting and stopping

UParticleSystemComponent* UBeamParticleSystemsController::StartBeam(const FBeamParticleSettings& InSettings) {
    // This has to run before Settings is replaced: a beam still active reports its miss by its own
    // DoDamage and bHitApplied values.
    StopBeam();
    Settings = InSettings;
    bBeamActive = true;
    bHitApplied = false;
    CurrentBeamLength = 1.0f;
    BeamElapsedTime = 0.0f;
    HitDelayRemaining = Settings.HitDelay;

    ABaseGameCharacter& Character = GetCharacter();
    FParticleSystemAttachData Beam;
    Beam.PartSystem = PickEffect(Settings.BeamParticle);
    Beam.BoneSocketAttachName = Settings.SourceBoneSocketName;
    BeamPSC = Character.AttachParticleSystem(Beam);
    CharacterImpactPSC = Character.PlayEffectAtLocation(PickEffect(Settings.CharacterImpactParticle), {}, {});
    EnvironementImpactPSC = Character.PlayEffectAtLocation(PickEffect(Settings.EnvironementImpactParticle), {}, {});

    // Places the beam and hides impacts that touch nothing, since both were created at default
    // positions. With a HitDelay of zero or less the hit can already land here, before StartBeam
    // returns.
    UpdateBeam(0.0f);
    return BeamPSC;
}

void UBeamParticleSystemsController::StopBeam() {
    // Clearing the flag while testing it makes a second call do nothing, so a miss is reported at
    // most once per beam.
    if (!std::exchange(bBeamActive, false)) return;

    DestroyEffects();
    ACombatCharacter* Attacker = GetCharacter().GetDamageInitiator();
    // A miss is a damaging beam that ends before ApplyHit was ever reached.
    if (Attacker && Settings.DoDamage && !bHitApplied) Attacker->OnAttackMissed();
}

void UBeamParticleSystemsController::DestroyEffects() {
    for (UParticleSystemComponent* Effect : {BeamPSC, CharacterImpactPSC, EnvironementImpactPSC}) {
        if (Effect) Effect->DestroyComponent();
    }
}

// Removes the effects without going through StopBeam, so destroying the component reports no miss.
void UBeamParticleSystemsController::OnComponentDestroyed() {
    DestroyEffects();
    Super::OnComponentDestroyed();
}

// ---- Aiming

void UBeamParticleSystemsController::TickComponent(float DeltaTime) {
    Super::TickComponent(DeltaTime);
    if (bBeamActive) UpdateBeam(DeltaTime);
}

void UBeamParticleSystemsController::UpdateBeam(float DeltaTime) {
    BeamElapsedTime += DeltaTime;
    HitDelayRemaining -= DeltaTime;
    // A duration of about zero or less means no time limit; such a beam runs until StopBeam is
    // called.
    if (Settings.Duration > CombatEpsilon && BeamElapsedTime >= Settings.Duration) return StopBeam();

    // With a speed of 1000 and a step of 0.1 s, a length of 1 becomes 101, and growth ends at
    // MaxDistance. Instant beams skip this and have the full length from the first update.
    const float Grown = std::min(CurrentBeamLength + Settings.BeamSpeed * DeltaTime, Settings.MaxDistance);
    CurrentBeamLength =
        Settings.BeamTravelType == EBeamParticleTravelType::Instant ? Settings.MaxDistance : std::max(Grown, 0.0f);

    const FVector Source = GetCharacter().GetMesh()->GetSocketLocation(Settings.SourceBoneSocketName);
    const FVector Target = FindTarget(Source);
    const float ToGround = GetGroundFraction(Source, Target);
    const float ToEnemy = GetEnemyFraction(Source, Target);
    // The nearer obstacle wins and a tie goes to the enemy, so at most one of the two impact
    // effects is visible.
    const bool bOnGround = ToGround < NoHit && ToGround < ToEnemy;
    const bool bOnEnemy = ToEnemy < NoHit && !bOnGround;
    const FVector End = Source + (Target - Source) * std::min({ToGround, ToEnemy, NoHit});

    PlaceImpact(EnvironementImpactPSC, bOnGround, End, {.Pitch = 90.0f});
    // The enemy may be null, but bOnEnemy implies that GetEnemyFraction found one, so the pointer
    // is only followed in that case.
    PlaceImpact(CharacterImpactPSC, bOnEnemy, End,
                bOnEnemy ? GetCharacter().GetEnemyCharacter()->GetActorRotation() : FRotator());
    for (const int32 Emitter : Settings.BeamEmitterIndexes) {
        if (BeamPSC && !Settings.DoNotAdjustSourcePoint) BeamPSC->SetBeamSourcePoint(Emitter, Source);
        if (BeamPSC) BeamPSC->SetBeamTargetPoint(Emitter, End);
    }
    // An enemy touched before the delay has run out is not hit yet. The test is repeated on each
    // update, so the hit lands on the first one where the delay is over and the beam still
    // touches.
    if (bOnEnemy && Settings.DoDamage && !bHitApplied && HitDelayRemaining <= 0.0f) ApplyHit(End);
}

// TargetOverride takes precedence over the enemy. The named socket is used only if the actor has a
// skeletal mesh and a name is set; otherwise the actor's location serves. Empty when there is no
// actor to aim at.
std::optional<FVector> UBeamParticleSystemsController::FindAimPoint() const {
    const AActor* Aim = Settings.TargetOverride ? Settings.TargetOverride.Get() : GetCharacter().GetEnemyCharacter();
    if (!Aim) return std::nullopt;

    const auto* Body = Aim->FindComponentByClass<USkeletalMeshComponent>();
    const bool bAtSocket = Body && !Settings.TargetBoneSocketName.IsNone();
    return bAtSocket ? Body->GetSocketLocation(Settings.TargetBoneSocketName) : Aim->GetActorLocation();
}

FVector UBeamParticleSystemsController::FindTarget(const FVector& Source) const {
    using enum EBeamParticleOrientationType;
    const auto Along = [&](const FVector& Direction) { return Source + Direction.GetSafeNormal() * CurrentBeamLength; };
    const EBeamParticleOrientationType Orientation = Settings.BeamOrientationType;

    if (Orientation == SourceAnimatedBoneSocket) return Source;
    if (Orientation == SourceBoneSocketOrientation) {
        return Along(GetCharacter().GetMesh()->GetSocketRotation(Settings.SourceBoneSocketName).Vector());
    }
    const std::optional<FVector> Aim = Orientation == SourceForward ? std::nullopt : FindAimPoint();
    // SourceForward deliberately has no aim point, so it shares this path with beams that found
    // nothing to aim at.
    if (!Aim) return Along(GetCharacter().GetActorForwardVector());

    // FollowTargetPosition ends on the aim point once the beam is long enough. With the point 300
    // away, a length of 500 stops at 300, while a length of 200 only gets 200 towards it. Other
    // aimed beams go on through the point.
    const bool bStopsAtAim = Orientation == FollowTargetPosition && Distance(Source, *Aim) <= CurrentBeamLength;
    return bStopsAtAim ? *Aim : Along(*Aim - Source);
}

// Works on the horizontal distance first, then checks the beam's height there against the enemy's
// body. The result can exceed NoHit when the beam is still too short, so callers must test for
// less than NoHit, not for equality.
float UBeamParticleSystemsController::GetEnemyFraction(const FVector& Source, const FVector& Target) const {
    using enum EBeamParticleOrientationType;
    const ACombatCharacter* Enemy = GetCharacter().GetEnemyCharacter();
    const float Length = (Target - Source).Size2D();
    if (!Enemy || Length <= 0.0f || (Settings.JumpingEnemyInvulnerable && Enemy->IsPerformingJumpAttack()))
        return NoHit;

    const FVector Feet = Enemy->GetActorLocation();
    const bool bEndsAtAim = Settings.BeamOrientationType == SourceAnimatedBoneSocket ||
                            Settings.BeamOrientationType == FollowTargetPosition;
    const float Gap = (bEndsAtAim ? Length : (Feet - Source).Size2D()) - Settings.HorizontalCollisionTolerance;

    // For a beam 1000 long with the enemy 450 away and a tolerance of 50, this gives 400 / 1000 =
    // 0.4. Falling from Z 150 to Z 100, the beam is then at 130, measured against feet at Z 0.
    const float Fraction = Gap / Length;
    const float Height = Source.Z + (Target.Z - Source.Z) * Fraction - Feet.Z;
    return Height >= 0.0f && Height <= Enemy->CollisionHeight + Settings.VerticalCollisionTolerance ? Fraction : NoHit;
}

// ---- The hit

void UBeamParticleSystemsController::ApplyHit(const FVector& Location) {
    // Set before the checks below, so a beam that connects after the attack has ended uses up its
    // hit and is not reported as a miss either.
    bHitApplied = true;
    ACombatCharacter* Attacker = GetCharacter().GetDamageInitiator();
    if (!Attacker || !GetCharacter().IsStillAttacking()) return;

    ACombatCharacter& Enemy = *GetCharacter().GetEnemyCharacter();
    DamageEnemy(*Attacker, Enemy);
    PlayHitEffects(Enemy, Location);
    Attacker->SetPerfectBlockWindow(false);
}

void UBeamParticleSystemsController::DamageEnemy(ACombatCharacter& Attacker, ACombatCharacter& Enemy) const {
    const float Damage = GetDamageValue(Settings.DamageAmount, Settings.CustomDamageAmount);
    const bool bCertainDeath = Settings.DamageAmount == EGameDamageAmount::CERTAIN_DEATH_DAMAGE;

    bool bCrit = false, bLethal = false;
    // Written before the damage call, so anything reading the flag during that call sees this
    // beam's value.
    Attacker.bLastHitOfCombo = Settings.LastHit;
    Attacker.DamageCharacter(&Enemy, Damage, GetPowerDamageValue(Settings.PowerDamageAmount), Settings.DamageEvent,
                             0.0f, 0.0f, bCrit, bLethal, bCertainDeath ? DamageMask::CertainDeath : DamageMask::All);
    // Damage over time is added after the direct damage, and only if the definition has a
    // duration.
    if (Settings.DOTDef.Duration > 0.0f) {
        Enemy.AddDOTIfAttackResultMatches(Settings.DOTDef, &Attacker, Settings.DOTOnlyOnAttackResults);
    }
}

void UBeamParticleSystemsController::PlayHitEffects(ACombatCharacter& Enemy, const FVector& Location) const {
    const auto Play = [&](const FBeamParticleSettings::FEffects& Effects, USoundCue* Sound) {
        Enemy.PlayEffectAtLocation(PickEffect(Effects), Location, Enemy.GetActorRotation());
        Enemy.PlaySoundCue(Sound);
    };
    // Scratch is tested before blocking, so a fighter for whom both hold gets the scratch effect
    // and sound.
    if (Enemy.WouldHitScratch()) {
        Play(Settings.ScratchEffectType, Settings.ScratchSoundCue);
    } else if (Enemy.IsBlocking()) {
        Play(Settings.BlockEffectType, Settings.BlockSoundCue);
    } else {
        Play(Settings.HitEffectType, Settings.HitSoundCue);
    }
    if (Settings.AddLightFX) Enemy.PlayLightFX(Settings.LightSettings, Settings.LightEffectBoneName, &GetCharacter());
}
