#include <map>
#include <set>

#include "ControlFixture.h"
#include "Core/Random.h"

using enum EAIState;

TEST(AI, TwoTeamsFightToTheLastKnockOutWithAllTheirMeans) {
    std::set<EAIState> Seen;
    bool bCountered = false;
    bool bChoseToSwap = false;

    for (const uint64 Seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(Seed);
        FPlayedFight Fight({.Players = MakeEagerTeam({"Amarael_A", "Tarnex_A", "Solenne_A"}),
                            .Opponents = MakeEagerTeam({"Pirouel_A", "Morvath_A", "Drummok_A"})});
        SeedRandom(Seed);
        Fight.Foe().CancelCurrentActions(0.0f);
        ASSERT_TRUE(Fight.Mode().ToggleAutoPlay());

        std::map<const ACombatCharacter*, EAIState> Before;
        const auto WatchUntilOver = [&] {
            for (const FFighterList* Team : {&Fight.Mode().AllPlayers, &Fight.Mode().AllAI}) {
                for (const ACombatCharacter* Fighter : *Team) {
                    const auto* AI = Cast<UAICombatComponent>(Fighter->GetActiveCombatComponent());
                    if (!AI) continue;
                    const EAIState Last = std::exchange(Before[Fighter], AI->GetState());
                    Seen.insert(AI->GetState());
                    bCountered |= (Last == Blocking || Last == BlockHitReact) && AI->IsPerformingComboAttack();
                    bChoseToSwap |= AI->GetState() == TagOut && Fighter->IsAlive();
                }
            }
            return Fight.Mode().IsCombatOver();
        };
        Fight.RunUntil(WatchUntilOver, 400.0f);
        for (const ACombatCharacter* Loser : Fight.Mode().bPlayerWon ? Fight.Mode().AllAI : Fight.Mode().AllPlayers) {
            EXPECT_FALSE(Loser->IsAlive());
        }
    }

    for (const EAIState State :
         {ComboAttack, DashAttack, DashBackAttack, BlockHitReact, SpecialAttack, TagAttack, GettingUp}) {
        EXPECT_TRUE(Seen.contains(State)) << EnumName(State);
    }
    EXPECT_TRUE(bCountered);
    EXPECT_TRUE(bChoseToSwap);
}

TEST(AI, AnswersEachAttackAsItsTuningSays) {
    const struct {
        float FAIBehaviorDefinition::*Chance;
        std::optional<FVector2D> Swipe;
        EAIState Answer;
    } Cases[] = {
        {&FAIBehaviorDefinition::AIBlockChance, std::nullopt, Blocking},
        {&FAIBehaviorDefinition::AIDashBackDefenseChance, std::nullopt, DashBackAttack},
        {&FAIBehaviorDefinition::AIAttackCounterChance, FPlayedFight::Down, JumpAttack},
        {&FAIBehaviorDefinition::AIEnemyBackDashCounterChance, FPlayedFight::Left, DashAttack},
        {&FAIBehaviorDefinition::AIProjectileCounterChance, FPlayedFight::Left, JumpAttack},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(EnumName(Case.Answer));
        FPlayedFight Fight;
        Fight.FoeAI().BehaviorDefinition.*Case.Chance = 1.0f;
        Fight.Step();
        Case.Swipe ? Fight.Swipe(*Case.Swipe) : Fight.Tap();
        Fight.RunUntil([&] { return Fight.FoeAI().GetState() == Case.Answer; }, 0.5f);
    }
}
