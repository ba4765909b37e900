/*
 * Flies a combat projectile from its launch until it strikes its target, is dodged or runs into an
 * enemy projectile. InitFromTemplate turns the template and the aim point into a facing, a
 * velocity and an acceleration, so the enemy or the target location has to be set before it runs.
 * From then on each tick moves the projectile first and tests for contact afterwards, and the
 * outcome is reported to the owning projectile. SeekTarget, WasAvoided and Velocity carry the
 * state of the flight from one tick to the next.
 */
#include "Animation/SkeletalMeshComponent.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "FighterControl/CombatProjectile.h"

namespace {

constexpr FVector Gravity{0.0f, 0.0f, -980.0f};

}  // namespace

REFLECT(UCombatProjectileMoveComponent) {
    FIELDS(EnemyTarget, AimBoneSocketName, UseTargetLocation, SeekTarget, WasAvoided, TargetLocation, Acceleration,
           Speed);
}

// Needs a projectile as owner, because the result is dereferenced unchecked. TickComponent tests
// the owner itself before it calls anything that comes through here.
ACombatProjectile& UCombatProjectileMoveComponent::GetProjectile() const {
    return *GetOwner<ACombatProjectile>();
}

// A fixed location takes precedence over the enemy. With neither there is no aim point: the launch
// then keeps the projectile's own facing, and a seeking flight keeps its last velocity.
std::optional<FVector> UCombatProjectileMoveComponent::GetAimPoint() const {
    if (UseTargetLocation) return TargetLocation;
    if (EnemyTarget) return EnemyTarget->GetMesh()->GetSocketLocation(AimBoneSocketName);
    return std::nullopt;
}

// ---- The launch

void UCombatProjectileMoveComponent::InitFromTemplate(const UCombatProjectileTemplate& Template) {
    ACombatProjectile& Projectile = GetProjectile();
    AimBoneSocketName = Template.AimBoneSocketName;
    // Has to precede Lob, which reads Speed as the pace over the ground.
    Speed = Template.MinSpeed;

    const FVector Start = Projectile.GetActorLocation();
    // Without an aim point this is the zero vector, which rules out AimAtTarget below and makes
    // Lob return early.
    const FVector ToTarget = GetAimPoint().value_or(Start) - Start;
    const ACombatCharacter* Fighter = Projectile.GetFiringCharacter();
    FVector Direction = Projectile.GetActorForwardVector();
    if (Template.OrientationType == ECombatProjectileOrientationType::AimAtTarget && !ToTarget.IsNearlyZero()) {
        Direction = ToTarget.GetSafeNormal();
    } else if (Template.OrientationType == ECombatProjectileOrientationType::OwnerForward && Fighter) {
        Direction = Fighter->GetActorForwardVector();
    }

    switch (Template.ProjectileType) {
        case ECombatProjectileType::AffectedByGravity: Acceleration = Gravity; break;
        case ECombatProjectileType::CalulateTrajectoryWithGravity: Lob(ToTarget, Template.MaxSpeed, Direction); break;
        case ECombatProjectileType::SeekTarget: SeekTarget = true; break;
        case ECombatProjectileType::Normal: break;
    }

    // Hits are measured along the projectile's own axis, so it must face its way whichever way the socket points.
    Projectile.SetActorRotation(Direction.Rotation());
    // Comes after the switch because Lob may have changed both Direction and Speed.
    Velocity = Direction * Speed;
}

void UCombatProjectileMoveComponent::Lob(FVector ToTarget, float MaxSpeed, FVector& Direction) {
    const float Range = ToTarget.Size2D();
    // Both values are divisors below: Range / Speed gives the flight time, and the flight time
    // divides in turn. On this early return the direction, speed and acceleration stay as they
    // were.
    if (Range <= CombatEpsilon || Speed <= CombatEpsilon) return;

    const float FlightTime = Range / Speed;
    // Solves Z = Rise * t + Gravity.Z * t² / 2 for Rise. A level target 1000 units away at Speed
    // 1000 gives a flight time of 1 second and a Rise of (0 + 490) / 1 = 490.
    const float Rise = (ToTarget.Z - 0.5f * Gravity.Z * Square(FlightTime)) / FlightTime;
    const bool bWithinCap = Speed + Rise <= MaxSpeed;
    Direction =
        FVector{ToTarget.X / FlightTime, ToTarget.Y / FlightTime, bWithinCap ? Rise : MaxSpeed - Speed}.GetSafeNormal();
    if (bWithinCap) Speed += Rise;
    Acceleration = Gravity;
}

// ---- The flight

void UCombatProjectileMoveComponent::TickComponent(float DeltaTime) {
    Super::TickComponent(DeltaTime);
    ACombatProjectile* Projectile = GetOwner<ACombatProjectile>();
    if (!Projectile || !Projectile->GetTemplate()) return;

    Move(DeltaTime);
    // A dodged projectile flies on but is tested no more. One that has just exploded against
    // another projectile must not strike the fighter in the same tick.
    if (WasAvoided || (Projectile->GetTemplate()->HitOtherProjectiles && HitEnemyProjectiles())) return;

    if (UseTargetLocation) {
        // Zero or less means level with the point or past it, so a step that overshoots still
        // counts: 10 units short with a step of 30 gives -20.
        if (GetDistanceAhead(TargetLocation) <= 0.0f) Projectile->HitTargetLocation();
    } else if (HasReachedEnemy()) {
        // Homing ends on contact whatever the outcome, so a dodged projectile carries on instead
        // of turning back to the enemy.
        SeekTarget = false;
        WasAvoided = EnemyTarget->IsUnhittableByProjectile(Projectile);
        WasAvoided ? Projectile->MissEnemy() : Projectile->HitEnemy();
    }
}

void UCombatProjectileMoveComponent::Move(float DeltaTime) {
    ACombatProjectile& Projectile = GetProjectile();
    const FVector Location = Projectile.GetActorLocation();
    if (!SeekTarget) {
        Velocity += Acceleration * DeltaTime;
    } else if (const std::optional<FVector> AimPoint = GetAimPoint()) {
        Velocity = (*AimPoint - Location).GetSafeNormal() * Speed;
    }

    // A straight shot keeps the rotation it was launched with. A velocity near zero has no
    // direction to turn to.
    const bool bTurns = (SeekTarget || !Acceleration.IsZero()) && !Velocity.IsNearlyZero();
    Projectile.SetActorLocationAndRotation(Location + Velocity * DeltaTime,
                                           bTurns ? Velocity.Rotation() : Projectile.GetActorRotation());
}

// Signed distance along the projectile's level heading, negative once the point lies behind.
// Height plays no part, so callers that care about it test it themselves.
float UCombatProjectileMoveComponent::GetDistanceAhead(FVector Point) const {
    const FVector Forward = GetProjectile().GetActorForwardVector();
    const FVector Offset = Point - GetProjectile().GetActorLocation();
    // One that flies straight up or down has no heading, and would otherwise be level with every point.
    if (Forward.Size2D() <= CombatEpsilon) return Offset.Size2D();
    return Forward.X * Offset.X + Forward.Y * Offset.Y;
}

// Only this projectile's radius counts, not the other's. The loop returns right after the
// explosions, since an explosion can alter the very list being walked.
bool UCombatProjectileMoveComponent::HitEnemyProjectiles() const {
    ACombatProjectile& Projectile = GetProjectile();
    const ACombatCharacter* Fighter = Projectile.GetFiringCharacter();
    if (!Fighter) return false;

    const float Radius = Projectile.GetCollisionRadius();
    for (ACombatProjectile* Other : Fighter->EnemyProjectiles) {
        if (!Other || !Other->CanBeDestroyed()) continue;

        const FVector Offset = Other->GetActorLocation() - Projectile.GetActorLocation();
        if (std::abs(Offset.Z) < Radius && Offset.Size2D() <= Radius) {
            Other->Explode();
            Projectile.Explode();
            return true;
        }
    }
    return false;
}

// The enemy's location is taken as its feet, so heights count upwards from there. With radii of 20
// and 40 the projectile is in reach from 60 units before the enemy to 60 units behind it.
bool UCombatProjectileMoveComponent::HasReachedEnemy() const {
    if (!EnemyTarget) return false;

    const FVector Feet = EnemyTarget->GetActorLocation();
    const float Radius = GetProjectile().GetCollisionRadius();
    const float Height = GetProjectile().GetActorLocation().Z - Feet.Z;
    return std::abs(GetDistanceAhead(Feet)) <= Radius + EnemyTarget->CollisionRadius && Height >= 0.0f &&
           Height <= Radius + EnemyTarget->CollisionHeight;
}
