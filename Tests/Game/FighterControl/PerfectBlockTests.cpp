// When a block is perfect: the sample move set's specials against a player who blocks with two fingers.

#include "ControlFixture.h"

namespace {

using FBlockBegins = std::function<void(FPlayedFight&)>;

/// A foe of that card whose first special is the only one it has.
std::vector<FCharacterDefinition> FoeOfOneSpecial(FName Card) {
    std::vector<FCharacterDefinition> Team = MakeTeam({Card});
    Team[0].SpecialAbilityLevels = {1, 0, 0, 0, 0};
    return Team;
}

/// The foe starts its special at once, from beyond the reach of a jab so that nothing else comes first, and then
/// stands for longer than any case lasts: the pause after a special, before the next attack.
void FoeSpecial(FPlayedFight& Fight) {
    UAICombatComponent& AI = Fight.FoeAI();
    FAIBehaviorDefinition& Tuning = AI.BehaviorDefinition;
    AI.MaxConsecutiveSwipes = 0;
    Fight.Mode().SetCurrentPower(false, 10.0f);
    Fight.Foe().MoveToDistanceFromEnemy(250.0f);
    Tuning.AIMinAttackDelay = Tuning.AIMaxAttackDelay = 0.0f;
    Fight.Foe().CancelCurrentActions(0.0f);
    Fight.RunUntil([&] { return Fight.Foe().IsPerformingSpecialAttack(); }, 1.0f);
    Tuning.AIMinAttackDelay = Tuning.AIMaxAttackDelay = 60.0f;
}

void UntilTheFoesWindowOpens(FPlayedFight& Fight) {
    Fight.RunUntil([&] { return Fight.Foe().IsInPerfectBlockWindow(); }, 2.0f);
}

void UntilTheFoeIsFree(FPlayedFight& Fight) {
    Fight.RunUntil([&] { return Fight.Foe().IsIdle() && !Fight.Foe().IsPerformingAnyAttack(); }, 4.0f);
}

}  // namespace

// A block is perfect when it begins just before a blow: while the attacker's window is open, which its attack opens a
// moment before the blow and the blow closes. A special whose blow lands otherwise, a missile's or a throw's, must open
// none, or the window would stay open until the attacker's next attack and make any block begun meanwhile perfect.
TEST(PerfectBlock, IsABlockBegunJustBeforeABlow) {
    const struct {
        const char* When;
        FName Foe;
        FBlockBegins Begin;
        bool bPerfect;
    } Cases[] = {
        {"before the window", "BruteThug_A",
         [](FPlayedFight& Fight) {
             Fight.HoldTwoFingers(true);
             FoeSpecial(Fight);
             UntilTheFoesWindowOpens(Fight);
         },
         false},
        {"in the window", "BruteThug_A",
         [](FPlayedFight& Fight) {
             FoeSpecial(Fight);
             UntilTheFoesWindowOpens(Fight);
             Fight.HoldTwoFingers(true);
         },
         true},
        {"again after the block reaction to the blow", "BruteThug_A",
         [](FPlayedFight& Fight) {
             FoeSpecial(Fight);
             UntilTheFoesWindowOpens(Fight);
             Fight.HoldTwoFingers(true);
             Fight.RunUntil([&] { return Fight.HeroState() == EPlayerState::BlockHitReact; }, 2.0f);
             Fight.RunUntil([&] { return Fight.HeroState() == EPlayerState::Blocking; }, 2.0f);
         },
         false},
        {"in the pause after a missile", "VexilThug_A",
         [](FPlayedFight& Fight) {
             Fight.HoldTwoFingers(true);
             FoeSpecial(Fight);
             ASSERT_TRUE(Fight.TimeUntilHurt(Fight.Hero())) << "the missile lands";
             UntilTheFoeIsFree(Fight);
             Fight.HoldTwoFingers(false);
             Fight.HoldTwoFingers(true);
         },
         false},
        {"in the pause after a throw that missed", "Amarael_A",
         [](FPlayedFight& Fight) {
             FoeSpecial(Fight);
             // The hero cannot be caught as the foe reaches out.
             Fight.Hero().SetUnhittable(true);
             UntilTheFoeIsFree(Fight);
             ASSERT_EQ(Fight.Hero().Health, Fight.Hero().HealthMax) << "the throw missed";
             Fight.Hero().SetUnhittable(false);
             Fight.HoldTwoFingers(true);
         },
         false},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.When);
        FPlayedFight Fight({.Opponents = FoeOfOneSpecial(Case.Foe)});
        Case.Begin(Fight);
        ASSERT_EQ(Fight.HeroState(), EPlayerState::Blocking);
        EXPECT_EQ(Fight.Hero().CombatComponent->WasPerfectBlocked(), Case.bPerfect);
    }
}
