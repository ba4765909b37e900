/*
 * Checks when hazards strike, whom they reach and what they leave behind. Place spawns one for the
 * opponent on the spot where the player's fighter stands, sets it up from JSON and registers it
 * with the AI team. The tests then run the fight to moments just before and after a deadline, and
 * read the fighter's health and buffs. The weak pointer from Place turns false once the hazard is
 * gone.
 */
#include "Combat/Hazards/Hazards.h"
#include "Support/Game/TestFight.h"

#include <gtest/gtest.h>

namespace {

using enum EHazardEffectType;

class Hazard : public testing::Test {
protected:
    /// The opponent puts one, which reaches only its enemy, under the player's fighter. JSON adjusts its settings.
    TWeakObjectPtr<AHazardBase> Place(UClass* Class, std::string_view Settings) {
        // The common settings go in first so that a test's own can override them, as the mine with
        // an EffectRange of 0 does.
        const auto Adjust = [&](AActor& Spawned) {
            FillFromJson(Spawned, QuotedJson("{'CharactersAffected': 'EnemiesOnly', 'EffectRange': 2000}"));
            FillFromJson(Spawned, QuotedJson(Settings));
        };
        auto* Placed = Fight.World().SpawnActor<AHazardBase>(Class, Fight.Hero().GetActorLocation(), {},
                                                             {.Owner = &Fight.Foe(), .Prepare = Adjust});
        Placed->InitializeHazard(0);
        Fight.Mode().AddSpawnedHazard(Placed, false);
        return Placed;
    }

    // Valid only for a fighter who began at 1000 health and a hazard that deals 10 damage a
    // strike.
    int32 CountHits() const { return (1000 - Fight.Hero().Health) / 10; }

    FTestFight Fight{{.Players = {MakeTestFighter("Amarael_A"), MakeTestFighter("Pirouel_A")}}};
};

TEST_F(Hazard, APersistentOneStrikesOnEntryAndEachSecondUntilItExpires) {
    const auto Puddle =
        Place(AHazardPersistent::StaticClass(), "{'EffectTypes': ['Damage', 'Snare'], 'Damage': 10, 'LifeSpan': 2.5}");
    Fight.Run(2.4f);
    // Strikes fall on entry and after one and two seconds. The life of 2.5 seconds ends before a
    // fourth.
    EXPECT_EQ(CountHits(), 3);
    EXPECT_EQ(Fight.Hero().CountBuffsOfType(nullptr), 1) << "the snare is held, not repeated";
    EXPECT_EQ(Fight.Foe().Health, 1000);

    Fight.Run(0.2f);
    EXPECT_FALSE(Puddle);
    EXPECT_FALSE(Fight.Hero().IsSwapDisabledByBuff());
    EXPECT_TRUE(Fight.Mode().AITeamSpawnedHazards.empty());
}

TEST_F(Hazard, ASwapTakesItsBuffsOffTheFighterWhoLeaves) {
    Place(AHazardPersistent::StaticClass(), "{'EffectTypes': ['Cripple'], 'SpecialsAffected': ['SpecialAttack1']}");
    ACombatCharacter& First = Fight.Hero();
    Fight.Step();
    EXPECT_TRUE(First.IsAttackTypeDisabled(ECombatAttackType::SpecialAttack1));

    ASSERT_TRUE(First.ForceToSwapOut());
    // Once the newcomer is crippled the hazard has moved on to him, and by then the one who left
    // must be free.
    Fight.RunUntil([&] { return Fight.Mode().AllPlayers[1]->IsAttackTypeDisabled(ECombatAttackType::SpecialAttack1); },
                   3);
    EXPECT_FALSE(First.IsAttackTypeDisabled(ECombatAttackType::SpecialAttack1));
}

TEST_F(Hazard, AMineWaitsForItsTimeUnlessATouchSetsItOff) {
    const auto Timed = Place(AHazardOneTimeEffect::StaticClass(),
                             "{'EffectTypes': ['Damage'], 'Damage': 10, 'TriggerAtTime': 2, 'LifeSpan': 1}");
    const auto Touchy = Place(AHazardOneTimeEffect::StaticClass(),
                              "{'EffectTypes': ['Snare'], 'TriggerAtTime': 2, 'ShouldCollide': true}");
    const auto Missing =
        Place(AHazardOneTimeEffect::StaticClass(), "{'EffectTypes': ['Damage'], 'TriggerAtTime': 2, 'EffectRange': 0}");
    // Just before the two seconds are up, only the mine that can be touched has gone off, since
    // the fighter stands in it. A LifeSpan of 1 does not remove the timed one before its trigger.
    Fight.Run(1.9f);
    EXPECT_TRUE(Timed && Missing && !Touchy);
    EXPECT_TRUE(Fight.Hero().IsSwapDisabledByBuff());
    EXPECT_EQ(CountHits(), 0);

    Fight.Run(0.2f);
    EXPECT_FALSE(Timed || Missing);
    EXPECT_EQ(CountHits(), 1);
}

TEST_F(Hazard, AMineCanLeaveAPuddleWithEffectsAndALifeOfItsOwn) {
    // Missing health leaves room for the puddle's healing to show.
    Fight.Hero().SetHealth(500);
    const auto Mine =
        Place(AHazardOneTimeThenPersistent::StaticClass(),
              "{'EffectTypes': ['Snare'], 'Duration': 0.5, 'LifeSpan': 0.1, 'PersistentEffectTypes': ['Healing'],"
              " 'PersistentEffectRange': 2000, 'PersistentLifeSpan': 1.5}");
    Fight.Run(0.3f);
    EXPECT_TRUE(Fight.Hero().IsSwapDisabledByBuff());
    EXPECT_EQ(Fight.Hero().Health, 500);

    // By 1.3 seconds the snare of 0.5 has run out, while the puddle lives on and heals.
    Fight.Run(1.0f);
    EXPECT_FALSE(Fight.Hero().IsSwapDisabledByBuff());
    EXPECT_GT(Fight.Hero().Health, 500);
    Fight.Run(0.3f);
    EXPECT_FALSE(Mine);
}

TEST_F(Hazard, OneWithoutAnOwnerReachesOnlyEveryone) {
    // Spawned without Place, this hazard has no owner, so there is no side whose enemies it could
    // pick. Widening it to Everyone works on the live hazard.
    auto* Placed = Fight.Spawn<AHazardPersistent>();
    Placed->EffectTypes = {Snare};
    Placed->EffectRange = 2000;
    Placed->CharactersAffected = EHazardCharactersAffected::EnemiesOnly;
    Fight.Step();
    EXPECT_FALSE(Fight.Hero().IsSwapDisabledByBuff() || Fight.Foe().IsSwapDisabledByBuff());

    Placed->CharactersAffected = EHazardCharactersAffected::Everyone;
    Fight.Run(5);
    EXPECT_TRUE(Fight.Hero().IsSwapDisabledByBuff() && Fight.Foe().IsSwapDisabledByBuff());
}

}  // namespace
