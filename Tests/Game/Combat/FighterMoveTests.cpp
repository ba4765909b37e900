/*
 * Takes fighters through single moves in a running fight: montages, knock-downs, props, throws,
 * assists, replacements and auto play. A test gives an order to the hero or the foe, checks what
 * holds at once, and then runs the fight for a set time or until the active fighters are idle. The
 * fixture gives the hero one teammate and the foe none, so swaps are possible on one side and a
 * second fall of a player ends the fight.
 */
#include "Animation/AnimMontage.h"
#include "Animation/SkeletalMeshComponent.h"
#include "Combat/CombatAttack.h"
#include "Combat/DamageTypes.h"
#include "FighterControl/CharacterProp.h"
#include "FighterControl/CombatComponent.h"
#include "Support/Game/TestFight.h"
#include "UI/HUD/UMGHUD.h"

#include <gtest/gtest.h>

namespace {

class FighterMoves : public testing::Test {
protected:
    // Measured between centres, unlike the tuned fight distance.
    float Separation() const { return Distance(Hero.GetActorLocation(), Foe.GetActorLocation()); }
    void RunUntilIdle() {
        // Asks for the active fighters each time, because the ring may have passed to another one
        // since the test began.
        Fight.RunUntil([&] { return Fight.Hero().IsIdle() && Fight.Foe().IsIdle(); });
    }

    FTestFight Fight{{.Players = {MakeTestFighter("Amarael_A"), MakeTestFighter("Pirouel_A")},
                      .Opponents = {MakeTestFighter("Drummok_A")}}};
    // These stay with the fighters who start. After a swap, compare them with Fight.Hero() to
    // learn who is in the ring.
    ACombatCharacter& Hero = Fight.Hero();
    ACombatCharacter& Mate = *Fight.Mode().AllPlayers[1];
    ACombatCharacter& Foe = Fight.Foe();
};

TEST_F(FighterMoves, AMontageIsStretchedToTheWantedDistance) {
    // Nothing else may move the hero while the distance is measured.
    Fight.Mode().PauseCombat(true);
    // A montage that moves by 25 is stretched four times to reach 100. One that does not move has
    // nothing to stretch and stays put, whatever distance is asked for.
    for (const auto& [Authored, Travelled] : {std::pair{-25.0f, 100.0f}, {0.0f, 0.0f}}) {
        const FVector Start = Hero.GetActorLocation();
        Hero.PlayCustomAnim(MakeMontage(0.5f, Authored), 1.0f, 0.0f, 100.0f);
        Fight.Run(0.6f);
        EXPECT_NEAR(Distance(Hero.GetActorLocation(), Start), Travelled, 0.5f);
    }
}

TEST_F(FighterMoves, AKnockDownEndsInItsGetUpWhateverFailsToPlayMeanwhile) {
    Hero.TakeCombatDamage(1.0f, {.ReactionType = ECombatReactionType::HighKnockdown}, &Foe, DamageMask::All);
    EXPECT_TRUE(Hero.IsKnockedDown());
    // A missing montage plays for no time, and must not cut the knock-down short either.
    EXPECT_EQ(Hero.PlayCustomAnim(nullptr), 0.0f);

    Fight.RunUntil([&] { return Hero.GetActiveCombatComponent()->IsGettingUp(); });
    EXPECT_TRUE(Hero.IsUnhittable());
    RunUntilIdle();
}

TEST_F(FighterMoves, AScriptedAnimationCallsBackWhenItIsOver) {
    // The function is called by its name on the object given first. It ends script control, so a
    // hero who is idle after 0.6 shows that the call came.
    Hero.PlayScriptedAnim(&Hero, "StopScriptedControl", MakeMontage(0.5f), 1.0f, 0.0f, 0.0f);
    Fight.Run(0.3f);
    EXPECT_TRUE(Hero.IsUnderScriptControl());
    Fight.Run(0.3f);
    EXPECT_TRUE(Hero.IsIdle());
}

TEST_F(FighterMoves, AnAnimatedPropKeepsInStepWithItsFighter) {
    ACharacterPropAnimated& Pet = *Hero.SpawnAnimatedProp(ACharacterPropAnimated::StaticClass(), "Pet");
    Pet.GetMesh()->SetAnimInstanceClass(Hero.LoadedAnimBluePrint);
    // The plain hit below causes a head reaction, so this is the entry that the prop needs to
    // follow its fighter.
    Pet.HitReactAnims.Reactions[ECombatReactionType::Head].AnimMontage = MakeMontage(0.3f);
    Pet.InitiallyHidden = false;
    // The prop's own flag takes effect only when visibility is worked out again.
    Hero.ResetAllPropsVisibility();
    EXPECT_FALSE(Hero.GetAnimatedProp("Pet")->IsHidden());

    Hero.TakeCombatDamage(1.0f, {}, &Foe, DamageMask::All);
    EXPECT_TRUE(Pet.IsPlayingCustomAnim());
    EXPECT_TRUE(Pet.IsHidden()) << "it hides during a hit reaction";
    RunUntilIdle();
    EXPECT_FALSE(Pet.IsHidden());

    ASSERT_TRUE(Hero.AttemptSwapOut(&Mate, true));
    Fight.RunUntil([&] { return Hero.IsHidden(); });
    // The prop has to leave with its fighter, or it would stay behind in the ring.
    EXPECT_TRUE(Pet.IsHidden());
}

TEST_F(FighterMoves, AThrowPullsItsVictimInAndSparesItsLife) {
    ASSERT_TRUE(Hero.AttemptThrow(MakeThrow(false)));
    const float Start = Separation();
    Fight.Run(0.5f);
    // This throw takes 1 to draw the victim in to 125, so halfway through the fighters stand at
    // the mean of both distances.
    EXPECT_NEAR(Separation(), (Start + 125.0f) / 2, 1.0f);

    EXPECT_EQ(Hero.TakeCombatDamage(100.0f, {}, &Foe, DamageMask::All), 0.0f) << "a thrower is only scratched";
    Fight.KnockOut(Foe);
    // A knock-out during a throw leaves 1 health, so that the animation can finish with both
    // fighters.
    EXPECT_EQ(Foe.Health, 1);

    RunUntilIdle();
    // Both must be released, as either flag left set would keep its fighter in the move.
    EXPECT_FALSE(Hero.bInPuppetMove || Foe.bInPuppetMove);
}

TEST_F(FighterMoves, AThrowNeedsReachAndAnimations) {
    FThrowDefinition Throw = MakeThrow(true);
    Throw.MaximumDistance = 1.0f;
    // The first throw lacks the reach and the second, with plenty of it, lacks the animations. A
    // refusal must not leave the intended victim marked as thrown.
    EXPECT_FALSE(Foe.AttemptThrow(Throw));
    EXPECT_FALSE(Foe.AttemptThrow({.MaximumDistance = 1000.0f}));
    EXPECT_FALSE(Hero.bInPuppetMove);

    EXPECT_TRUE(Foe.AttemptThrow(MakeThrow(true)));
    // This throw places the fighters at once: no frame has run since the attempt.
    EXPECT_NEAR(Separation(), 125.0f, 0.01f);
}

TEST_F(FighterMoves, ASwapToAnAssistantWaitsForTheAssistToEnd) {
    // An assist is recorded on both fighters, so both have to be told.
    Mate.StartAssisting(&Hero);
    Hero.StartBeingAssisted(&Mate);
    Mate.MoveToAssistPosition();
    // The line runs along Y, so ahead is +Y and aside is +X.
    EXPECT_TRUE((Mate.GetActorLocation() - Hero.GetActorLocation()).Equals({125.0f, 200.0f, 0.0f}, 0.01f));
    EXPECT_FALSE(Mate.CanTagIn() || Hero.CanBeAssisted(&Mate));

    // False means not yet: the swap is remembered, and the end of the assist carries it out.
    EXPECT_FALSE(Fight.Mode().SwapCharacter(&Hero, &Mate, true));
    Mate.OnAssistEnded();
    EXPECT_EQ(&Fight.Hero(), &Mate);
    EXPECT_FALSE(Mate.IsHidden() || Hero.IsBeingAssisted());
    RunUntilIdle();
}

TEST_F(FighterMoves, ACopyOfTheEnemyStandsInAndHandsTheRingBack) {
    // An unusual value, to show that the copy takes its health from the foe and not from the hero
    // it stands in for.
    Foe.SetMaxHealth(1234);
    ACombatCharacter& Copy = *Hero.CreateReplacementCharacterCopy(&Foe);
    // The copy of an enemy fights on the player's side, and is hidden until it is swapped in.
    EXPECT_TRUE(Copy.IsPlayerCharacter() && Copy.IsHidden());
    EXPECT_EQ(Copy.Health, 1234);

    ASSERT_TRUE(Hero.PerformSwapToReplacement(&Copy));
    EXPECT_TRUE(Hero.IsReplacementActive());
    // The hero remains the player's character of record although the copy does the fighting.
    EXPECT_EQ(Fight.Mode().GetCurrentPlayerCharacter(), &Hero);
    // The tap that follows needs a fighter who is free to act.
    RunUntilIdle();
    Copy.GetActiveCombatComponent()->HandleGesture(EInputGestures::Gesture_Tap, {});
    Fight.RunUntil([&] { return Copy.MatchStats.TotalDamageInflicted > 0; });

    RunUntilIdle();
    // No successor is named, so the ring goes back to the fighter who was replaced.
    ASSERT_TRUE(Copy.AttemptSwapOut(nullptr, true));
    EXPECT_EQ(&Fight.Hero(), &Hero);
    EXPECT_FALSE(Hero.GetIsBeingReplaced());
    // The copy never counts as a third member of the team.
    EXPECT_EQ(Fight.Mode().ActivePlayers.size(), 2u);
}

TEST_F(FighterMoves, AReplacementOfAnotherCharacterLoadsItsOwnAssets) {
    // A class that is no fighter is refused, and nothing is spawned.
    EXPECT_EQ(Hero.CreateReplacementCharacter(UDamageTypeMelee::StaticClass(), "Pirouel_A"), nullptr);

    ACombatCharacter& StandIn = *Hero.CreateReplacementCharacter(Mate.GetClass(), "Pirouel_A");
    // It passes for the hero by type, with passives off, while its attacks come from the other
    // character's assets.
    EXPECT_EQ(StandIn.CharacterType, Hero.CharacterType);
    EXPECT_FALSE(StandIn.GetPassivesEnabled());
    Fight.RunUntil([&] { return StandIn.AreAssetsLoaded(); });
    EXPECT_NE(StandIn.GetAttackOfType(ECombatAttackType::NormalAttack), nullptr);
}

TEST_F(FighterMoves, AutoPlayWaitsForTheRunningAttack) {
    Hero.GetActiveCombatComponent()->HandleGesture(EInputGestures::Gesture_Tap, {});
    Hero.RequestAutoPlay(true);
    // Withdrawn before the attack is over, so there is nothing left to carry out when the hero
    // becomes idle.
    Hero.RequestAutoPlay(false);
    RunUntilIdle();
    EXPECT_TRUE(Hero.IsPlayerControlled()) << "the request was taken back";

    Fight.Run(1.0f);
    Hero.GetActiveCombatComponent()->HandleGesture(EInputGestures::Gesture_Tap, {});
    Hero.RequestAutoPlay(true);
    // Control changes only after the attack, so the player still has it right after the request.
    EXPECT_TRUE(Hero.IsPlayerControlled());
    Fight.RunUntil([&] { return !Hero.IsPlayerControlled(); });
}

TEST_F(FighterMoves, AForcedKillOfTheLastFighterStillLeadsToTheResults) {
    Hero.ForceKill(&Foe, false, nullptr);
    EXPECT_EQ(&Fight.Hero(), &Mate);
    // A forced kill brings in the teammate like a knock-out, but the foe gets no credit for it.
    EXPECT_EQ(Foe.MatchStats.TotalKnockOuts, 0);

    Mate.ForceKill(&Foe, false, nullptr);
    EXPECT_TRUE(Fight.Mode().IsCombatOver());
    // The HUD stops taking touches when the results begin.
    const UUMGHUD& HUD = Fight.HUD();
    Fight.RunUntil([&] { return HUD.GetVisibility() == EVisibility::HitTestInvisible; });
}

}  // namespace
