/*
 * Fires beam effects from the hero of a test fight and checks where the beam ends, when its damage
 * lands and how the attack is scored. Most tests adjust the shared settings first and then call
 * Fire, which brings the hero into an attack before the beam starts. Time is then advanced in
 * steps around the beam's delay and duration, and the foe's health is read between them.
 */
#include "Animation/AnimInstance.h"
#include "Combat/BeamParticleSystemsController.h"
#include "FighterControl/CombatComponent.h"
#include "Support/Game/TestFight.h"
#include "World/Visual/Particles.h"

#include <gtest/gtest.h>

namespace {

class Beam : public testing::Test {
protected:
    Beam() {
        Settings.DoDamage = true;
        Settings.CustomDamageAmount = 10.0f;
        Settings.BeamEmitterIndexes = {0};
        // The same asset goes into every slot, so the tests do not depend on which slot is chosen.
        Settings.BeamParticle.fill(LoadAsset<UParticleSystem>("/Game/Effects/Amarael_A_Beam"));
        Settings.EnvironementImpactParticle.fill(LoadAsset<UParticleSystem>("/Game/Effects/Amarael_A_Scorch"));
    }

    /// Only a fighter who is attacking deals a beam's hit. The frozen combo itself never lands.
    void Fire() {
        Fight.Hero().GetActiveCombatComponent()->HandleGesture(EInputGestures::Gesture_Tap, {});
        Fight.RunUntil([&] { return Fight.Hero().IsPerformingComboAttack(); });
        // Rate 0 holds the montage where it is, so the hero is still attacking when the beam's
        // delay runs out.
        Fight.Hero().GetAnimInstance()->Montage_SetPlayRate(nullptr, 0.0f);
        Effect = Fight.Hero().StartBeamEffect(Settings);
    }

    FTestFight Fight;
    FBeamParticleSettings Settings;
    // A weak pointer, so that it turns null when the component is gone and a test can see that the
    // beam has ended.
    TWeakObjectPtr<UParticleSystemComponent> Effect;
};

TEST_F(Beam, EndsAtTheEnemyAndHitsOnceAfterItsDelay) {
    Settings.HitDelay = 0.2f;
    Settings.Duration = 1.0f;
    Fire();
    // The steps add up to 0.15, 0.25 and 1.05 seconds. The first lies before the delay of 0.2, the
    // second just after it, and the third beyond the duration of 1, when the health must still
    // show a single hit of 10.
    Fight.Run(0.15f);
    EXPECT_NEAR(Effect->GetBeamTargetPoint(0)->Y, Fight.Foe().GetActorLocation().Y, 2.0f);
    EXPECT_EQ(Fight.Foe().Health, 1000);

    Fight.Run(0.1f);

    EXPECT_EQ(Fight.Foe().Health, 990);
    Fight.Run(0.8f);
    EXPECT_EQ(Fight.Foe().Health, 990);
    EXPECT_FALSE(Effect);
}

TEST_F(Beam, StopsAtTheGroundAndCountsAsAMiss) {
    Settings.BeamTravelType = EBeamParticleTravelType::Instant;
    Settings.BeamOrientationType = EBeamParticleOrientationType::OrientTowardTargetPosition;
    // Steers the beam at a point 80 along Y from the hero instead of at the foe.
    Settings.TargetOverride = Fight.Spawn<AActor>(Fight.Hero().GetActorLocation() + FVector{0, 80, 0});
    Fire();
    EXPECT_NEAR(Effect->GetBeamTargetPoint(0)->Z, 0.0f, 0.01f);
    EXPECT_TRUE(Fight.Hero().BeamParticleSystemsController->EnvironementImpactPSC->IsVisible());

    // Stopping the beam settles the attack: no hit was dealt, so the result is a miss.
    Fight.Hero().StopBeamEffect();
    EXPECT_EQ(Fight.Foe().Health, 1000);
    EXPECT_EQ(Fight.Hero().GetLastAttackResult(), EAttackResult::Miss);
}

TEST_F(Beam, CertainDeathKnocksOut) {
    // With no custom amount left, the knock-out has to come from DamageAmount.
    Settings.CustomDamageAmount = 0.0f;
    Settings.DamageAmount = EGameDamageAmount::CERTAIN_DEATH_DAMAGE;
    Fire();
    Fight.RunUntil([&] { return Fight.Mode().IsCombatOver(); }, 1);
}

TEST_F(Beam, WithoutAnEnemyGoesStraightAhead) {
    Settings.BeamTravelType = EBeamParticleTravelType::Instant;
    Settings.BeamOrientationType = EBeamParticleOrientationType::FollowTargetPosition;
    Fight.Hero().SetEnemyCharacter(nullptr);
    // Started without Fire, since only the direction matters here and no hit is expected.
    Effect = Fight.Hero().StartBeamEffect(Settings);
    EXPECT_NEAR(Effect->GetBeamTargetPoint(0)->Y, Fight.Hero().GetActorLocation().Y + Settings.MaxDistance, 50.0f);
}

}  // namespace
