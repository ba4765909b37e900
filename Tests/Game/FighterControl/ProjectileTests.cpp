/*
 * Fires projectiles from a template between two fighters who stand 500 units apart and do not act
 * themselves. A test adjusts the shared template, fires, and then reads the foe's lost health, the
 * shooter's last result or the launch velocity. The shots are held by weak pointers, which turn
 * null once a projectile is gone. Because the template is shared, a setting made for one shot also
 * holds for later ones in the same test.
 */
#include "Animation/SkeletalMeshComponent.h"
#include "ControlFixture.h"
#include "FighterControl/CombatProjectile.h"

namespace {

class Projectile : public testing::Test {
protected:
    Projectile() {
        // The fighters stay where they are put.
        Fight.Foe().MoveToDistanceFromEnemy(500.0f);
        // Combat is switched off for both after they are placed, so the damage seen comes from the
        // shots.
        Fight.Hero().SetCombatActive(false);
        Fight.Foe().SetCombatActive(false);
        Template->CustomDamageAmount = 50.0f;
        Template->CollisionRadius = 30.0f;
    }

    TWeakObjectPtr<ACombatProjectile> Fire(ACombatCharacter& Fighter, float Height = 100.0f) {
        // The spawn rotation points straight up, which only SocketForward may follow.
        return Fighter.SpawnProjectileFromLocation(Template, Fighter.GetActorLocation() + FVector{0, 0, Height},
                                                   {90, 0, 0}, false, false);
    }
    int32 FoeDamage() const { return Fight.Foe().HealthMax - Fight.Foe().Health; }

    FPlayedFight Fight;
    TObjectPtr<UCombatProjectileTemplate> Template = NewObject<UCombatProjectileTemplate>(nullptr);
};

}  // namespace

TEST_F(Projectile, HitsOnArrivalAndLeavesItsDamageOverTime) {
    Template->DOTDef = {.Duration = 2.0f, .CustomDamage = 20.0f};
    const auto Shot = Fire(Fight.Hero());
    EXPECT_EQ(Fight.Foe().EnemyProjectiles.size(), 1u);

    // The flight ends when the two collision spheres touch, not when the centres meet, so both
    // radii come off the 500 units.
    const float Flight = (500.0f - Fight.Foe().CollisionRadius - Template->CollisionRadius) / Template->MinSpeed;
    // A shot that never hurts counts as time 0 and so fails against the positive flight time.
    EXPECT_NEAR(Fight.TimeUntilHurt(Fight.Foe()).value_or(0), Flight, 0.03f);
    EXPECT_EQ(FoeDamage(), 50);
    EXPECT_FALSE(Shot);
    EXPECT_TRUE(Fight.Foe().EnemyProjectiles.empty());

    // Three seconds outlast the two of the lingering damage, which adds its 20 to the 50 of the
    // hit.
    Fight.Run(3.0f);
    EXPECT_EQ(FoeDamage(), 70);
}

TEST_F(Projectile, IsAvoidedOnlyAtAllItsHeightsAndThenForGood) {
    Template->ProjectileCollisionTypes = {EProjectileCollisionType::High};
    Fight.Foe().SetUnhittableFlag(EProjectileCollisionType::Low, true);
    Fire(Fight.Hero());
    EXPECT_TRUE(Fight.TimeUntilHurt(Fight.Foe()));

    Fight.Foe().SetUnhittableFlag(EProjectileCollisionType::High, true);
    const auto Shot = Fire(Fight.Hero());
    Fight.RunUntil([&] { return Fight.Hero().GetLastAttackResult() == EAttackResult::Miss; });
    // The foe can be hit again while the avoided shot may still be flying; a shot that has missed
    // once must not hurt it later.
    Fight.Foe().SetUnhittableFlag(EProjectileCollisionType::High, false);
    EXPECT_FALSE(Fight.TimeUntilHurt(Fight.Foe(), 0.6f));
    EXPECT_FALSE(Shot) << "its range is spent";
}

TEST_F(Projectile, MeetsAnotherOnlyAtItsOwnHeight) {
    Template->HitOtherProjectiles = true;
    const struct {
        float EnemyHeight;
        bool bUnhittable;
        // At equal heights the shots stop each other and the foe loses nothing. At 150 and 20 they
        // are 130 apart, more than the 60 of both radii, and pass by. Unhittable ones pass even at
        // the same height.
        int32 Damage;
    } Cases[] = {{150.0f, false, 0}, {20.0f, false, 50}, {150.0f, true, 50}};

    for (const auto& Case : Cases) {
        // Full health again, so that FoeDamage counts this case alone.
        Fight.Foe().SetHealth(Fight.Foe().HealthMax);
        Template->Unhittable = Case.bUnhittable;
        Fire(Fight.Hero(), 150.0f);
        Fire(Fight.Foe(), Case.EnemyHeight);
        Fight.Run(1.2f);
        EXPECT_EQ(FoeDamage(), Case.Damage) << Case.EnemyHeight << Case.bUnhittable;
    }
}

TEST_F(Projectile, ALobRisesByItsRangeWithinItsCap) {
    Template->ProjectileType = ECombatProjectileType::CalulateTrajectoryWithGravity;
    const FVector Target = Fight.Foe().GetMesh()->GetSocketLocation(Template->AimBoneSocketName);
    // Starts the shot short of the aim socket by the offset and reads its velocity before any step
    // has changed it.
    const auto Launch = [&](FVector Offset) {
        return Fight.Hero()
            .SpawnProjectileFromLocation(Template, Target - Offset, {}, false, false)
            ->MovementComp->Velocity;
    };

    FVector Velocity = Launch({0, 1000, 0});
    // Speed and slope together fix the arc: 1490 at a slope of 0.49 is about 1338 forward and 656
    // up.
    EXPECT_NEAR(Velocity.Size(), 1490.0f, 0.5f);
    EXPECT_NEAR(Velocity.Z / Velocity.Y, 0.49f, 0.001f);

    Template->MaxSpeed = 1200.0f;
    Velocity = Launch({0, 1000, 0});
    // Under the cap the lob is not merely cut to 1200: it leaves at 1000 with a slope of 0.2,
    // about 981 forward and 196 up.
    EXPECT_NEAR(Velocity.Size(), 1000.0f, 0.5f);
    EXPECT_NEAR(Velocity.Z / Velocity.Y, 0.2f, 0.001f);

    // From straight below there is no horizontal distance to build an arc on, so the shot leaves
    // level at 1000.
    EXPECT_TRUE(Launch({0, 0, 300}).Equals({0, 1000, 0}, 0.5f)) << "no arc leads straight up";
}

TEST_F(Projectile, ASeekerTurnsToItsEnemyOrBurstsAtItsPoint) {
    Template->OrientationType = ECombatProjectileOrientationType::SocketForward;
    Fire(Fight.Hero());
    EXPECT_FALSE(Fight.TimeUntilHurt(Fight.Foe(), 1.2f)) << "it flies straight up";

    Template->ProjectileType = ECombatProjectileType::SeekTarget;
    Fire(Fight.Hero());
    EXPECT_TRUE(Fight.TimeUntilHurt(Fight.Foe()));

    const auto Shot = Fire(Fight.Hero());
    Shot->MovementComp->UseTargetLocation = true;
    // The point lies 190 units ahead, well short of the foe, so the burst there must add nothing
    // to the 50 of the shot before.
    Shot->MovementComp->TargetLocation = Shot->GetActorLocation() + FVector{0, 190, 0};
    Fight.RunUntil([&] { return !Shot; }, 0.25f);
    EXPECT_EQ(FoeDamage(), 50);
}
