/*
 * Checks damage and healing that work over time by recording how the foe's health changes from
 * frame to frame. A test adds an effect, lets the fixture run the fight for some seconds and
 * compares the list of changes, so amount, number and order are all covered. Weak pointers to the
 * effects show whether they have removed themselves.
 */
#include "ControlFixture.h"
#include "FighterControl/OverTimeComponent.h"

namespace {

class OverTime : public testing::Test {
protected:
    /// Each change of the foe's health over that time.
    std::vector<int32> WatchFoe(float Seconds) {
        std::vector<int32> Changes;
        for (float Time = 0.0f; Time < Seconds; Time += Fight.FrameTime) {
            const int32 Before = Fight.Foe().Health;
            Fight.Step();
            // Frames without a change leave no entry, so an effect that rounds to nothing gives an
            // empty list.
            if (Fight.Foe().Health != Before) Changes.push_back(Fight.Foe().Health - Before);
        }
        return Changes;
    }

    FPlayedFight Fight;
};

}  // namespace

TEST_F(OverTime, DamageComesEachSecondAndOnceMoreAtTheEnd) {
    const struct {
        FDOTDefinition Definition;
        // A begun second counts in full: 100 over 2.5 s is 40 a second, and the third 40 at the
        // end makes 120. A percentage goes before the custom amount: 5% of 1000 health is 50, or
        // 25 a second for 2 s.
        std::vector<int32> Expected;
    } Cases[] = {
        {{.Duration = 4.0f, .CustomDamage = 100.0f}, {-25, -25, -25, -25}},
        {{.Duration = 2.5f, .CustomDamage = 100.0f}, {-40, -40, -40}},
        {{.Duration = 0.0f, .CustomDamage = 100.0f}, {-100}},
        {{.Duration = 2.0f, .DamageHealthPercent = 0.05f, .CustomDamage = 999.0f}, {-25, -25}},
    };
    for (const auto& Case : Cases) {
        const TWeakObjectPtr<UDOTComponent> Effect = Fight.Foe().AddDOT(Case.Definition, &Fight.Hero());
        EXPECT_EQ(WatchFoe(5.0f), Case.Expected) << Case.Definition.Duration;
        EXPECT_FALSE(Effect);
    }
}

TEST_F(OverTime, HealingIsRoundedEachSecondEvenToNothing) {
    Fight.Foe().SetHealth(100);
    Fight.Foe().AddHOT({.HealthPercent = 0.1234f}, nullptr);
    // 12.34% of 1000 is 123.4, over five seconds 24.68 each, rounded to 25. The 2 points below
    // come to 0.4 a second, which rounds to 0.
    EXPECT_EQ(WatchFoe(6.0f), std::vector<int32>(5, 25));

    Fight.Foe().AddHOT({.HealAmount = 2}, nullptr);
    EXPECT_TRUE(WatchFoe(6.0f).empty());
}

TEST_F(OverTime, KeepsTheFightersOwnTime) {
    Fight.Foe().AddDOT({.CustomDamage = 10.0f}, nullptr)->SetPermanent();
    Fight.Mode().PauseCombat(true);
    EXPECT_TRUE(WatchFoe(3.0f).empty());

    Fight.Mode().PauseCombat(false);
    Fight.Foe().SetPermanentCustomTimeDilation(0.5f);
    // At half speed 6.5 s are 3.25 s of the foe's own time, enough for three ticks.
    EXPECT_EQ(WatchFoe(6.5f), std::vector<int32>(3, -10));
}

TEST_F(OverTime, NeverKnocksOutAndAnAuraThenEnds) {
    Fight.Foe().SetHealth(30);
    Fight.Foe().AddDOT({.Duration = 2.0f, .CustomDamage = 100.0f}, nullptr);
    // The tick would take 50, but the last point of health is spared: 30 - 29 = 1. The second tick
    // then changes nothing.
    EXPECT_EQ(WatchFoe(3.0f), std::vector{-29});

    Fight.Foe().SetHealth(30);
    const TWeakObjectPtr<UDamageAuraComponent> Aura = Fight.Hero().AddDamageAura({.Duration = 10.0f});
    Aura->SetAmountPerSecond(200.0f);
    EXPECT_EQ(WatchFoe(2.5f), (std::vector{-20, -9}));
    // Gone after at most 2.5 of its 10 seconds, since the foe is down to its last point.
    EXPECT_FALSE(Aura);
}
