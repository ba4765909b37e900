/*
 * Plays fights with computer-controlled fighters and checks what they choose to do. One test lets
 * whole teams fight to the end and collects the states it sees on the way. The others set one
 * chance in the foe's tuning to 1, so that its answer is certain, and then make the hero act.
 * USpecialCounter, a buff put on the foe, records the starts and ends of specials, because a look
 * at the current state cannot tell whether one began or ended twice.
 */
#include <map>
#include <set>

#include "ControlFixture.h"
#include "Core/Random.h"
#include "Effects/BuffComponent.h"

using enum EAIState;

TEST(AI, TwoTeamsFightToTheLastKnockOutWithAllTheirMeans) {
    std::set<EAIState> Seen;
    bool bCountered = false;
    bool bChoseToSwap = false;

    for (const uint64 Seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(Seed);
        FPlayedFight Fight({.Players = MakeEagerTeam({"Amarael_A", "Tarnex_A", "Solenne_A"}),
                            .Opponents = MakeEagerTeam({"Pirouel_A", "Morvath_A", "Drummok_A"})});
        // Seeded once the fight is built, so that random draws made during set-up do not shift the
        // ones made in play.
        SeedRandom(Seed);
        Fight.Foe().CancelCurrentActions(0.0f);
        ASSERT_TRUE(Fight.Mode().ToggleAutoPlay());

        std::map<const ACombatCharacter*, EAIState> Before;
        const auto WatchUntilOver = [&] {
            for (const FFighterList* Team : {&Fight.Mode().AllPlayers, &Fight.Mode().AllAI}) {
                for (const ACombatCharacter* Fighter : *Team) {
                    const auto* AI = Cast<UAICombatComponent>(Fighter->GetActiveCombatComponent());
                    // A fighter whose active component is not an AI one has no state to record.
                    if (!AI) continue;
                    // Stores the new state and hands back the one from the previous look, which
                    // the counter check below needs.
                    const EAIState Last = std::exchange(Before[Fighter], AI->GetState());
                    Seen.insert(AI->GetState());
                    // A counter is a combo that follows straight on from blocking or from the
                    // reaction to a blocked hit.
                    bCountered |= (Last == Blocking || Last == BlockHitReact) && AI->IsPerformingComboAttack();
                    // The fighter must be alive, since one that leaves after a knock-out has not
                    // chosen to swap.
                    bChoseToSwap |= AI->GetState() == TagOut && Fighter->IsAlive();
                }
            }
            // The watcher is also the stop condition, so the states are sampled for as long as the
            // fight is being run.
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
        // A pointer to the member, so that each row can raise a different chance by the same line
        // below.
        float FAIBehaviorDefinition::*Chance;
        // The hero's move that calls for the answer; without a value the hero taps.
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

namespace {

/// Counts the starts and ends of its fighter's specials, each by its type.
class USpecialCounter : public UBuffComponent {
    DECLARE_CLASS(USpecialCounter, UBuffComponent)
public:
    void OnSpecialStarted(ECombatAttackType Type) override {
        Super::OnSpecialStarted(Type);
        ++Starts[Type];
    }
    void OnSpecialEnded(ECombatAttackType Type) override {
        Super::OnSpecialEnded(Type);
        ++Ends[Type];
    }
    // A type that never occurred has no entry, so comparing a whole map also proves that no other
    // special started or ended.
    std::map<ECombatAttackType, int32> Starts, Ends;
};

}  // namespace

REFLECT(USpecialCounter) {}

TEST(AI, ADefensiveSpecialThatTurnsIntoAThrowEndsOnce) {
    // The foe's first special is a held guard, which it raises against the hero's special.
    FPlayedFight Fight({.Opponents = MakeTeam({"Solenne_A"})});
    Fight.FoeAI().BehaviorDefinition.AIBlockChanceSpecialAttack = 1.0f;
    // A reference to the live buff, so the counts read at the end include all that happened since.
    const USpecialCounter& Counter = *Fight.Foe().AddBuff<USpecialCounter>({});
    Fight.Mode().SetCurrentPower(true, 10.0f);
    Fight.Mode().SetCurrentPower(false, 10.0f);
    Fight.Step();

    ASSERT_TRUE(Fight.Hero().AttemptSpecialMove(ECombatAttackType::SpecialAttack2));
    ASSERT_EQ(Fight.FoeAI().GetState(), DefensiveSpecial);
    FThrowDefinition Throw = MakeThrow();
    // Wide enough that the distance between the two fighters does not rule the throw out.
    Throw.MaximumDistance = 1000.0f;
    ASSERT_TRUE(Fight.Foe().AttemptThrow(Throw));
    EXPECT_EQ(Fight.FoeAI().GetState(), SpecialThrow);
    Fight.RunUntil([&] { return !Fight.Foe().IsPerformingSpecialAttack(); }, 5.0f);

    EXPECT_EQ(Counter.Ends, (std::map<ECombatAttackType, int32>{{ECombatAttackType::SpecialAttack1, 1}}));
}

// The foe's first special is a ward, which it raises against the hero's special from whatever it is doing, and starts
// once: a special that comes while it wards already finds it warding. A stunned foe raises none, and takes the special.
TEST(AI, WardsOffASpecialOnceFromAnythingButAStunOrASpecialOfItsOwn) {
    const struct {
        const char* Doing;
        std::function<void(FPlayedFight&)> Prepare;
        // True unless a row says otherwise, which the stunned one does.
        bool bWards = true;
    } Cases[] = {
        {"standing", [](FPlayedFight&) {}},
        {"reeling",
         [](FPlayedFight& Fight) { Fight.Foe().CombatComponent->PlayScriptedAnim(MakeMontage(2.0f), 1.0f, 0.0f); }},
        {"stunned", [](FPlayedFight& Fight) { Fight.Foe().SetStunned(2.0f); }, false},
        {"warding", [](FPlayedFight& Fight) { Fight.FoeAI().OnEnemySpecialAttack(ECombatAttackType::SpecialAttack1); }},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Doing);
        FPlayedFight Fight({.Opponents = MakeTeam({"Solenne_A"})});
        Fight.FoeAI().BehaviorDefinition.AIBlockChanceSpecialAttack = 1.0f;
        const USpecialCounter& Counter = *Fight.Foe().AddBuff<USpecialCounter>({});
        Fight.Mode().SetCurrentPower(true, 10.0f);
        Fight.Mode().SetCurrentPower(false, 10.0f);
        Fight.Step();
        // Comes after the counter is in place, so the ward that the "warding" row raises here is
        // counted. The hero's special must then leave the count at 1.
        Case.Prepare(Fight);

        ASSERT_TRUE(Fight.Hero().AttemptSpecialMove(ECombatAttackType::SpecialAttack2));
        EXPECT_EQ(Fight.FoeAI().GetState() == DefensiveSpecial, Case.bWards) << EnumName(Fight.FoeAI().GetState());
        using FStarts = std::map<ECombatAttackType, int32>;
        const FStarts Wards = Case.bWards ? FStarts{{ECombatAttackType::SpecialAttack1, 1}} : FStarts{};
        EXPECT_EQ(Counter.Starts, Wards);
        if (!Case.bWards) {
            // No ward means that the special has to land, which shows that the foe was really
            // exposed and that the hero's attack did not just fail.
            EXPECT_TRUE(Fight.TimeUntilHurt(Fight.Foe()));
        }
    }
}
