/*
 * Checks how a fighter's health, power, stuns, buffs and time scale respond in a running
 * two-against-two fight. The fixture builds the fight and keeps references to the active pair, the
 * hero's teammate and the player team's power. A test sets exact values, acts on a fighter
 * directly or through HitFoeWith, and steps the fight where the outcome depends on time. The
 * expected numbers rest on 1000 health and 100 attack.
 */
#include "App/PersistentGameData.h"
#include "Combat/CombatAttack.h"
#include "Combat/CombatCharacterPower.h"
#include "Combat/DamageTypes.h"
#include "DialBuff.h"
#include "Effects/CombatEffectBuffs.h"
#include "FighterControl/OverTimeComponent.h"
#include "Support/Game/TestFight.h"

#include <gtest/gtest.h>

namespace {

using enum ECombatAttackType;

class Fighter : public testing::Test {
protected:
    // The hit itself deals only 1 damage, so what a test sees comes from the effect.
    void HitFoeWith(FCombatEffectDefinition Effect, ECombatAttackType Type = NormalAttack) {
        Foe.TakeCombatDamage(1.0f, {.AttackType = Type, .CombatEffectDefinition = Effect}, &Hero, DamageMask::All);
    }

    FTestFight Fight{{.Players = {MakeTestFighter("Amarael_A"), MakeTestFighter("Pirouel_A")},
                      .Opponents = {MakeTestFighter("BanditThug_A"), MakeTestFighter("BruteThug_A")}}};
    // These references are initialised from Fight, so it must be declared before them. They keep
    // naming the same fighters after a swap.
    ACombatCharacter& Hero = Fight.Hero();
    ACombatCharacter& Mate = *Fight.Mode().AllPlayers[1];
    ACombatCharacter& Foe = Fight.Foe();
    UCombatCharacterPower& Power = *Fight.Mode().GetPower(true);
};

TEST_F(Fighter, HealthBuffsRaiseTheMaximumAsTheFightStarts) {
    UDialBuff::AddTo(Hero).HealthShare = 0.25f;
    UDialBuff::AddTo(Hero).HealthFlat = 50;
    // The share applies before the flat amount: 1000 * 1.25 + 50 = 1300. The other order would
    // give 1312.5.
    Hero.InitializeForCombat();
    EXPECT_EQ(Hero.HealthMax, 1300);
    EXPECT_EQ(Hero.Health, 1300);
}

TEST_F(Fighter, HealsRoundScaleAndStopAtTheMaximum) {
    // Twice the usual attack doubles an adjustable heal: 3.75 becomes 7.5 and rounds to 8, while
    // 50 becomes 100 and is cut to the missing 20.
    Mate.SetBaseAttack(200.0f);
    const struct {
        const char* What;
        FCombatHealEvent Event;
        float Amount;
        int32 Healed;
    } Cases[] = {
        {"a half rounds up", {}, 3.75f, 8},
        {"less rounds down", {}, 3.7f, 7},
        {"only what is missing", {}, 50.0f, 20},
        {"unadjustable", {UHealTypeDamageDoneToHealth::StaticClass()}, 5.0f, 5},
        {"negative", {UHealTypeDamageDoneToHealth::StaticClass()}, -5.0f, 0},
    };
    for (const auto& Case : Cases) {
        Hero.SetHealth(980);
        EXPECT_EQ(Hero.HealCharacter(Case.Event, &Mate, HealMask::All, Case.Amount), Case.Healed > 0) << Case.What;
        EXPECT_EQ(Hero.Health - 980, Case.Healed) << Case.What;
    }

    UPersistentGameData::Get().GlobalFightModifiers.PlayerHealingDisabled = true;
    Foe.SetHealth(980);
    EXPECT_FALSE(Hero.HealCharacter({}, nullptr, HealMask::None, 5.0f));
    EXPECT_TRUE(Foe.HealCharacter({}, nullptr, HealMask::None, 5.0f));
}

TEST_F(Fighter, RegeneratesOnTheBenchWhileTheFightRuns) {
    Hero.SetHealth(500);
    Mate.SetHealth(500);
    Fight.Run(2.1f);
    EXPECT_EQ(Hero.Health, 500);
    EXPECT_EQ(Mate.Health, 510);

    Fight.Mode().PauseCombat(true);
    Fight.Run(1.0f);
    EXPECT_EQ(Mate.Health, 510);
}

TEST_F(Fighter, SpecialsCostWholeBarsAndStartTheCooldown) {
    Hero.SetSpecialPowerCost(ESpecialAbilities::SPECIAL1, 4);
    Power.CurrentPower = 3.999f;
    EXPECT_FALSE(Hero.IsSpecialMoveReady(SpecialAttack1));
    EXPECT_EQ(Hero.GetPowerPercentage(SpecialAttack1), 0.99f);

    UDialBuff& Discount = UDialBuff::AddTo(Hero);
    // The changed cost is cut to whole bars and held between 1 and 10: 4 - 9 gives 1, 4 + 9 gives
    // 10, 3.5 gives 3. The last change stays in force below, so 7 bars drop to 4.
    for (const auto& [Change, Cost] : {std::pair{-9.0f, 1}, {9.0f, 10}, {-0.5f, 3}}) {
        Discount.CostChange = Change;
        EXPECT_EQ(Hero.GetSpecialPowerCost(SpecialAttack1), Cost);
    }

    Power.CurrentPower = 7.0f;
    ASSERT_TRUE(Hero.AttemptSpecialMove(SpecialAttack1));
    Fight.Run(0.2f);
    EXPECT_EQ(Power.CurrentPower, 4.0f) << "no power grows during a special";
    // The 4 bars left would pay for another special at cost 3, so it is not a lack of power that
    // refuses it.
    EXPECT_FALSE(Hero.IsSpecialMoveReady(SpecialAttack1));
    EXPECT_EQ(Hero.MatchStats.TotalSpecial1Performed, 1);
    Fight.RunUntil([&] { return Hero.IsSpecialMoveReady(SpecialAttack1); });
}

TEST_F(Fighter, APowerBoostMultipliesWhatIsGainedUntilItRunsOut) {
    Power.PowerGenRate = Power.CurrentPower = 0.0f;
    Hero.ApplyCombatEffect({.CombatEffectType = ECombatEffectTypes::PowerBoost, .BaseDuration = 1, .BaseValue = 0.5f});
    Hero.AddPower(2.0f);
    Hero.AddUnalteredPower(2.0f);
    EXPECT_EQ(Power.CurrentPower, 5.0f);

    Fight.Run(1.1f);
    Hero.AddPower(2.0f);
    EXPECT_EQ(Power.CurrentPower, 7.0f);
}

TEST_F(Fighter, AStunIsReplacedByTheNextAndRunsOut) {
    Hero.SetUnhittable(true);  // The AI pounces on anybody who is stunned.
    Hero.SetStunned(0.0f);
    EXPECT_FALSE(Hero.IsStunned());
    // Resistance is taken off the chance: 1 - 1 leaves none, while 2 - 1 below makes the stun
    // certain.
    Hero.StunResistance = 1.0f;
    Hero.AttemptToStun({}, &Foe, 1.0f, 5.0f);
    EXPECT_FALSE(Hero.IsStunned());

    Hero.AttemptToStun({}, &Foe, 2.0f, 5.0f);
    EXPECT_FALSE(Hero.CanStartAttack(NormalAttack));
    // This replaces the 5 second stun. Had the longer one been kept, the hero could not attack
    // again after 0.55 seconds.
    Hero.SetStunned(0.5f);
    Fight.Run(0.45f);
    EXPECT_TRUE(Hero.IsStunned());
    Fight.Run(0.1f);
    EXPECT_TRUE(Hero.CanStartAttack(NormalAttack));
}

TEST_F(Fighter, AStunBySpecialWaitsForThatSpecialToEnd) {
    Power.CurrentPower = 10.0f;
    ASSERT_TRUE(Hero.AttemptSpecialMove(SpecialAttack1));
    Foe.SetUnhittable(true);
    // Begun at once, a stun of 0.1 seconds would be over by the check at 0.4, so finding it there
    // shows that it waited.
    Foe.AttemptToStun({}, &Hero, 1.0f, 0.1f);
    Hero.AttemptToStun({}, &Foe, 1.0f, 5.0f);
    EXPECT_FALSE(Hero.IsStunned()) << "a special cannot be stunned";

    Fight.Run(0.4f);
    EXPECT_TRUE(Foe.IsStunned());
    Fight.RunUntil([&] { return !Foe.IsStunned(); });
}

TEST_F(Fighter, FindsAndRemovesBuffsByTheirSource) {
    UBuffComponent* Passive = Hero.AddPassiveBuff(UDialBuff::StaticClass(), &Mate);
    EXPECT_TRUE(Hero.HasPassiveBuffOfType(UBuffComponent::StaticClass(), &Mate));
    EXPECT_FALSE(Hero.HasPassiveBuffOfType(UDialBuff::StaticClass(), &Hero));
    EXPECT_FALSE(Mate.RemoveSpecificBuff(Passive, true));

    Hero.AddHazardBuff(UDialBuff::StaticClass());
    // One call removes one buff: here the passive goes and the hazard's stays.
    EXPECT_TRUE(Hero.RemoveBuff(UDialBuff::StaticClass()));
    EXPECT_FALSE(Hero.HasPassiveBuffOfType(UDialBuff::StaticClass(), &Mate));
    EXPECT_EQ(Hero.CountBuffsOfType(UDialBuff::StaticClass()), 1);
}

TEST_F(Fighter, ItsOwnEffectsReplaceTheirLikeAcrossTheTeam) {
    // The second Fury replaces the first: 100 * 1.5 = 150, where both together would give 250.
    for (const float Value : {1.0f, 0.5f}) {
        Hero.ApplyCombatEffect({.CombatEffectType = ECombatEffectTypes::Fury, .BaseValue = Value, .ApplyToTeam = true});
    }
    Mate.RecalculateBuffStats();
    EXPECT_EQ(Mate.GetAttack(), 150.0f);

    Hero.ApplyCombatEffect({.CombatEffectType = ECombatEffectTypes::Armored});
    EXPECT_EQ(Hero.TakeCombatDamage(100.0f, {}, &Foe, DamageMask::All), 75.0f);

    // Only the later Regen counts: 30 over 2 seconds is 15 a tick, raised to 22.5 and rounded to
    // 23 on each of two ticks.
    for (const float Value : {500.0f, 30.0f}) {
        Hero.ApplyCombatEffect({.CombatEffectType = ECombatEffectTypes::Regen, .BaseDuration = 2, .BaseValue = Value});
    }
    Hero.ApplyCombatEffect({.CombatEffectType = ECombatEffectTypes::Heal, .BaseValue = 10});
    Fight.Run(2.1f);
    // Both heals are half as strong again for the fury.
    EXPECT_EQ(Hero.Health, 1000 - 75 + 15 + 2 * 23);
}

TEST_F(Fighter, EffectsOnHitGrowWithTheAbilityUpToLevelTen) {
    // Growth covers the nine levels above the first, up to 10: 1 + 9 * 0.5 = 5.5, which takes 9 to
    // 3.5. Uncapped, level 14 would drain 7.5.
    Hero.SetAbilityLevel(ESpecialAbilities::SPECIAL2, 14);
    const FCombatEffectDefinition Drain{
        .CombatEffectType = ECombatEffectTypes::PowerDrain, .BaseValue = 1, .ValuePerLevel = 0.5f};
    Fight.Mode().SetCurrentPower(false, 10.0f);
    HitFoeWith(Drain);
    EXPECT_EQ(Fight.Mode().GetCurrentPower(false), 9.0f);
    HitFoeWith(Drain, SpecialAttack2);
    EXPECT_EQ(Fight.Mode().GetCurrentPower(false), 3.5f);
}

TEST_F(Fighter, EffectsOnHitHamperTheVictim) {
    HitFoeWith({.CombatEffectType = ECombatEffectTypes::Cripple, .SpecialsAffected = {SpecialAttack2}});
    EXPECT_TRUE(Foe.IsAttackTypeDisabled(SpecialAttack2));
    EXPECT_FALSE(Foe.IsAttackTypeDisabled(SpecialAttack1));

    // A resistance of 1 keeps the benched opponent free of the damage over time, although the
    // effect is meant for the team.
    Fight.Mode().AllAI[1]->StunResistance = 1.0f;
    for (int32 Hit = 0; Hit < 2; ++Hit) HitFoeWith({.CombatEffectType = ECombatEffectTypes::DOT, .ApplyToTeam = true});
    EXPECT_EQ(Foe.GetComponents<UDOTComponent>().size(), 1u);
    EXPECT_FALSE(Fight.Mode().AllAI[1]->HasDOTOfElement(ECombatAttackElementType::None));

    ASSERT_TRUE(Foe.CanSwap());
    HitFoeWith({.CombatEffectType = ECombatEffectTypes::Snare});
    EXPECT_FALSE(Foe.CanSwap());
    HitFoeWith({.CombatEffectType = ECombatEffectTypes::ForceOut});
    Fight.RunUntil([&] { return &Fight.Foe() != &Foe; });  // a snare does not hold against force
}

TEST_F(Fighter, ATemporaryTimeDilationIsTheSlowestAskedForAndLastsOneTick) {
    Hero.SetPermanentCustomTimeDilation(0.75f);
    // The slowest request wins whatever the order, so asking for 0.8 last changes nothing.
    for (const float Dilation : {0.5f, 0.25f, 0.8f}) Hero.ApplyTempCustomTimeDilation(Dilation);
    Fight.Step();
    EXPECT_EQ(Hero.CustomTimeDilation, 0.25f);
    Fight.Step();
    EXPECT_EQ(Hero.CustomTimeDilation, 0.75f);
}

}  // namespace
