/*
 * Runs animation notifies by hand on the fighters of a real fight, without playing the animation
 * they would sit in. The fixture makes the notify objects and passes their begin and end calls a
 * fighter's mesh and one shared montage. Several tests change the fight between begin and end,
 * since a span must undo what it did even when the fighters have moved on. The last test needs no
 * fight and checks the sound conditions alone.
 */
#include "Animation/AnimMontage.h"
#include "Animation/SkeletalMeshComponent.h"
#include "Combat/CombatCamera.h"
#include "ControlFixture.h"
#include "FighterControl/Notifies/DamageNotifies.h"
#include "FighterControl/Notifies/PresentationNotifies.h"
#include "World/Visual/Particles.h"

namespace {

class Notify : public testing::Test {
protected:
    template <class T>
    T& Make() {
        T* Object = NewObject<T>(nullptr);
        Held.emplace_back(Object);
        return *Object;
    }
    void Begin(UAnimNotifyState& Span, ACombatCharacter& Fighter) {
        Span.NotifyBegin(Fighter.GetMesh(), &Montage, 1.5f);
    }
    void End(UAnimNotifyState& Span, ACombatCharacter& Fighter) { Span.NotifyEnd(Fighter.GetMesh(), &Montage); }

    // Two opponents, so that another can step in when the first is knocked out.
    FPlayedFight Fight{{.Opponents = MakeTeam({"BanditThug_A", "BruteThug_A"})}};
    // Must stay declared before Montage, whose initialiser calls Make and so already appends to
    // this vector: members are built in order of declaration.
    std::vector<TObjectPtr<UObject>> Held;
    UAnimMontage& Montage = Make<UAnimMontage>();
};

}  // namespace

TEST_F(Notify, DamageReachesItsDistanceAndCertainDeathAnyDistance) {
    ACombatCharacter& Foe = Fight.Foe();
    auto& Hit = Make<UAnimNotify_Damage>();
    Hit.CustomDamageAmount = 10.0f;
    Begin(Hit, Fight.Hero());
    EXPECT_EQ(Foe.Health, 1000) << "a fighter who is not attacking deals nothing";

    Fight.Tap();
    // Rounded up, the reach just covers the gap; two less falls short by more than one unit. At a
    // distance of 120.4 the reach is 121 and then 119.
    Hit.Distance = CeilToInt(Fight.Hero().GetEnemyDistance());
    Begin(Hit, Fight.Hero());
    EXPECT_EQ(Foe.Health, 990);

    Hit.Distance -= 2;
    Begin(Hit, Fight.Hero());
    EXPECT_EQ(Foe.Health, 990);
    EXPECT_EQ(Fight.Hero().GetLastAttackResult(), EAttackResult::Miss);

    // With the custom amount at zero the named amount counts. The distance is still too short, so
    // the death shows that this amount ignores it.
    Hit.CustomDamageAmount = 0.0f;
    Hit.DamageAmount = EGameDamageAmount::CERTAIN_DEATH_DAMAGE;
    Begin(Hit, Fight.Hero());
    EXPECT_FALSE(Foe.IsAlive());
}

TEST_F(Notify, AChangedPlayRateIsPutBackForEachFighterWhateverHappenedMeanwhile) {
    auto& Rate = Make<UAnimNotify_AdjustPlayRate>();
    Rate.OnlyOnLastAttackResults = {EAttackResult::None};
    Begin(Rate, Fight.Hero());
    Begin(Rate, Fight.Foe());
    // The miss changes the hero's last result, so the condition that let the span begin no longer
    // holds when it ends. The rate must go back to 1 all the same.
    Fight.Hero().OnAttackMissed();

    End(Rate, Fight.Hero());
    EXPECT_EQ(Fight.Hero().PlayRateTimeDilation, 1.0f);
    // One notify object serves both fighters, so ending the hero's span must not touch the foe's
    // rate.
    EXPECT_EQ(Fight.Foe().PlayRateTimeDilation, 3.0f);
    End(Rate, Fight.Foe());
    EXPECT_EQ(Fight.Foe().PlayRateTimeDilation, 1.0f);
}

TEST_F(Notify, ACameraStyleYieldsOnlyToAHigherPriority) {
    const ACombatCamera& Camera = *Fight.Hero().GetCombatCamera();
    const FName FightView = Camera.CurrentCameraLocation.Name;
    auto& High = Make<UAnimNotify_SetCameraStyle>();
    High.CameraStyle = "Special";
    High.Priority = 5;
    auto& Low = Make<UAnimNotify_SetCameraStyle>();
    Low.CameraStyle = "EnemySpecial";
    Low.Priority = 3;

    Begin(High, Fight.Hero());
    Begin(Low, Fight.Foe());
    // Ending the span of lower priority must not bring the fight view back while the higher one
    // still runs.
    End(Low, Fight.Foe());
    EXPECT_EQ(Camera.CurrentCameraLocation.Name, High.CameraStyle);
    End(High, Fight.Hero());
    EXPECT_EQ(Camera.CurrentCameraLocation.Name, FightView);
}

TEST_F(Notify, ATimedEffectLeavesAnEnemyWhoWasSwappedOutMeanwhile) {
    ACombatCharacter& First = Fight.Foe();
    auto& Effect = Make<UAnimNotifyState_PlayTimedFX>();
    Effect.PSTemplate = LoadAsset<UParticleSystem>("/Game/Effects/Burning");
    Effect.PlayOnEnemy = Effect.bDestroyAtEnd = true;

    Begin(Effect, Fight.Hero());
    EXPECT_NE(First.GetParticleSystem("Burning"), nullptr);
    Fight.KnockOut(First);
    // The hero now faces the next opponent, so the effect has to be taken off the fighter it was
    // started on.
    End(Effect, Fight.Hero());
    EXPECT_EQ(First.GetParticleSystem("Burning"), nullptr);
}

TEST(SoundConditions, FollowTheLastAttackResult) {
    const FCombatSoundPlayConditions Conditions{.Always = false, .LastHitWasSolid = true, .LastHitWasBlocked = true};
    for (const EAttackResult Result : EnumValues<EAttackResult>()) {
        using enum EAttackResult;
        // A death counts as a solid hit, though the conditions have no separate flag for it here.
        EXPECT_EQ(Conditions.Allows(Result), Result == SolidHit || Result == Death || Result == Blocked)
            << EnumName(Result);
        EXPECT_TRUE(FCombatSoundPlayConditions().Allows(Result));
    }
    EXPECT_EQ(Conditions.Describe(), "[Solid Hit + Blocked] ");
}
