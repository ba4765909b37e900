/*
 * Checks the events that end a buff, the events that fire it, and how a firing plays out in a
 * strike. The small functions at the top make steps, which do nothing until they are given a
 * fight. ExpectOnlyAfterLastStep runs a rule's steps in a fight of its own and demands that the
 * outcome appears after the last step and not before. The later tests script the random numbers
 * with FLoadedDice or read exact damage, where a plain strike deals 100.
 */
#include "Core/Random.h"
#include "Effects/Buffs/OffenseBuffs.h"
#include "Effects/FightModifierBase.h"
#include "EffectsFight.h"

#include <gtest/gtest.h>

namespace {

using enum ECombatAttackType;
using FSetUp = std::function<void(UBuff_Damage&)>;
using FStep = std::function<void(FEffectsFight&)>;

TObjectPtr<UBuff_Damage> AddBuff(FEffectsFight& Fight, const FSetUp& SetUp) {
    auto* Buff = Fight.Hero().AddBuff<UBuff_Damage>({EGameModifierSourceType::Passive});
    // Set up after the buff is on the hero, so the rule acts on a live component.
    SetUp(*Buff);
    return Buff;
}

FStep HeroHits(ECombatAttackType Type) {
    // The type is copied into the step, which runs long after this function has returned.
    // Fight.Hero() is looked up only then, so after a swap it names the newcomer.
    return [=](FEffectsFight& Fight) { Fight.Strike(Fight.Hero(), Type); };
}
FStep FoeHits(ECombatAttackType Type) {
    return [=](FEffectsFight& Fight) { Fight.Strike(Fight.Foe(), Type); };
}
FStep HeroStarts(ECombatAttackType Type) {
    return [=](FEffectsFight& Fight) { Fight.Hero().StartSpecialAttack(Type); };
}
FStep HeroEnds(ECombatAttackType Type) {
    return [=](FEffectsFight& Fight) { Fight.Hero().EndSpecialAttack(Type); };
}
FStep FoeEnds(ECombatAttackType Type) {
    // Goes through the hero, who passes the end of the enemy's special to the buffs concerned.
    return [=](FEffectsFight& Fight) { Fight.Hero().NotifyEnemyBuffsSpecialEnded(Type); };
}
FStep Wait(float Seconds) {
    return [=](FEffectsFight& Fight) { Fight.Run(Seconds); };
}
const FStep HeroStartsCombo = [](FEffectsFight& Fight) { Fight.Hero().NotifyBuffsComboStarted(); };
const FStep HeroEndsCombo = [](FEffectsFight& Fight) { Fight.Hero().NotifyBuffsComboEnded(); };
const FStep FoeEndsCombo = [](FEffectsFight& Fight) { Fight.Foe().NotifyBuffsComboEnded(); };
const FStep HeroEndsAnim = [](FEffectsFight& Fight) { Fight.Hero().NotifyBuffsOfMontageEnd(); };
const FStep HeroSwaps = [](FEffectsFight& Fight) {
    // Remembered before the swap, because Fight.Hero() changes its answer. Waiting for the
    // newcomer to be idle lets another swap follow at once.
    const ACombatCharacter* Leaving = &Fight.Hero();
    Fight.Hero().ForceToSwapOut();
    Fight.RunUntil([&] { return &Fight.Hero() != Leaving && Fight.Hero().IsIdle(); });
};

/// Only the last of the steps has the outcome.
struct FRule {
    const char* Name;
    FSetUp SetUp;
    std::vector<FStep> Steps;
};

void ExpectOnlyAfterLastStep(const FRule& Rule, const std::function<bool(UBuff_Damage&)>& HasHappened) {
    FEffectsFight Fight;
    // The buff is read even after it has ended, so this pointer is held for the whole run.
    const TObjectPtr<UBuff_Damage> Buff = AddBuff(Fight, Rule.SetUp);
    UBuff_Damage& Watched = *Buff;
    for (const FStep& Step : Rule.Steps) {
        // Runs before the first step too, so a setup that causes the outcome by itself also fails.
        // A failure leaves only this function, and the caller's loop goes on to the next rule.
        ASSERT_FALSE(HasHappened(Watched)) << Rule.Name << ", before step " << &Step - Rule.Steps.data();
        Step(Fight);
    }
    EXPECT_TRUE(HasHappened(Watched)) << Rule.Name;
}

}  // namespace

TEST(BuffLife, EachExpiryEndsTheBuffAtItsOwnEvent) {
    // Most rules begin with a similar event that must not count. For "hits" the foe's special and
    // the hero's own strike are passed over, so the second low attack by the foe is the one that
    // ends the buff.
    const std::vector<FRule> Rules{
        {"time", [](auto& Buff) { Buff.SetDuration(1.0f); }, {Wait(0.9f), Wait(0.2f)}},
        {"hits",
         [](auto& Buff) { Buff.SetExpiresInXNumberOfHits(2); },
         {FoeHits(LowAttack), FoeHits(SpecialAttack1), HeroHits(LowAttack), FoeHits(LowAttack)}},
        {"attacks",
         [](auto& Buff) { Buff.SetExpiresInXNumberOfAttacks(2); },
         {HeroHits(LowAttack), FoeHits(LowAttack), HeroHits(LowAttack)}},
        {"animation", [](auto& Buff) { Buff.SetExpiresOnAnimEnd(); }, {HeroEndsCombo, HeroEndsAnim}},
        {"combo", [](auto& Buff) { Buff.SetExpiresOnComboEnd(); }, {FoeEndsCombo, HeroEndsCombo}},
        {"special",
         [](auto& Buff) { Buff.SetExpiresOnSpecialAttackEnd(); },
         {HeroStarts(SpecialAttack2), HeroEnds(SpecialAttack2)}},
        {"super",
         [](auto& Buff) { Buff.SetExpiresOnSuperMoveEnd(); },
         {HeroEnds(SpecialAttack1),
          [](FEffectsFight& Fight) {
              // Tells the buffs directly that a super has ended, without playing one.
              Fight.Hero().ForEachComponent<UBuffComponent>(
                  [](UBuffComponent& Buff) { Buff.OnSpecialEnded(SuperMove); });
          }}},
        {"swap", [](auto& Buff) { Buff.SetExpiresOnSwapOut(); }, {HeroEndsAnim, HeroSwaps}},
        {"enemy combo",
         [](auto& Buff) { Buff.SetExpiresOnEnemyComboEnd(true); },
         {FoeEndsCombo, FoeHits(NormalAttack), FoeEndsCombo}},
        {"enemy special",
         [](auto& Buff) { Buff.SetExpiresOnEnemySpecialAttack2End(false); },
         {FoeEnds(SpecialAttack1), FoeEnds(SpecialAttack2)}},
        {"enemy specials",
         [](auto& Buff) {
             // With true, a special counts only if it has hit. Of the three ends in the steps the
             // middle one follows no hit, so the count reaches 2 at the third.
             Buff.SetExpiresOnEnemySpecialAttackEnd(true);
             Buff.SetExpiresInXNumberOfSpecialHits(2);
         },
         {FoeHits(SpecialAttack3), FoeEnds(SpecialAttack3), FoeEnds(SpecialAttack3), FoeHits(SpecialAttack3),
          FoeEnds(SpecialAttack3)}},
        {"enemy supers",
         [](auto& Buff) {
             // With false, a super counts even if it never hit, so two bare ends are enough.
             Buff.SetExpiresOnEnemySuperMoveEnd(false);
             Buff.SetExpiresInXNumberOfSupermoveHits(2);
         },
         {FoeEnds(SuperMove), FoeEnds(SuperMove)}},
    };
    for (const FRule& Rule : Rules) ExpectOnlyAfterLastStep(Rule, &UBuffComponent::IsBeingDestroyed);
}

TEST(BuffLife, EachTriggerFiresAtItsOwnEvent) {
    // In "hurt" the first hit leaves health above the 0.85 threshold and only the second brings it
    // low enough. In "swap-in" the first swap takes the buff's owner out and the second brings him
    // back.
    const std::vector<FRule> Rules{
        {"combo", [](auto& Buff) { Buff.SetTriggerOnComboStart(true, 1.0f); }, {HeroEndsCombo, HeroStartsCombo}},
        {"special start",
         [](auto& Buff) { Buff.AddTriggerOnSpecialStart({SpecialAttack2}); },
         {HeroStarts(SpecialAttack1), HeroStarts(SpecialAttack2)}},
        {"special end",
         [](auto& Buff) { Buff.AddTriggerOnSpecialEnd({SpecialAttack1}); },
         {HeroStarts(SpecialAttack1), HeroEnds(SpecialAttack1)}},
        {"hit",
         [](auto& Buff) { Buff.AddTriggerOnAttackHit({.AttackTypes = {JumpAttack}}); },
         {HeroHits(LowAttack), FoeHits(JumpAttack), HeroHits(JumpAttack)}},
        {"hurt",
         [](auto& Buff) { Buff.AddTriggerOnDamageTaken({.HealthThreshold = 0.85f}); },
         {FoeHits(LowAttack), FoeHits(LowAttack)}},
        {"health",
         [](auto& Buff) { Buff.SetTriggerOnHealth({.HealthThreshold = 0.5f}); },
         {HeroHits(LowAttack), FoeHits(LowAttack)}},
        {"swap-in", [](auto& Buff) { Buff.SetTriggerOnSwapIn(true, 1.0f); }, {HeroSwaps, HeroSwaps}},
        {"enemy swap",
         [](auto& Buff) { Buff.SetTriggerOnOpponentSwapOut(true, 1.0f); },
         {HeroStartsCombo,
          [](FEffectsFight& Fight) {
              Fight.Foe().ForceToSwapOut();
              // Gives the exchange time to finish, since the request alone does not complete it.
              Fight.Run(2.0f);
          }}},
    };
    // Taken by copy, because the list is constant and the setup is about to be wrapped.
    for (FRule Rule : Rules) {
        // The capture copies the old setup before the assignment replaces it. Capturing the rule
        // by reference would make the new setup call itself.
        Rule.SetUp = [SetUp = Rule.SetUp](UBuff_Damage& Buff) {
            SetUp(Buff);
            // Without this the buff would be active from the start, and the check before the first
            // step would fail.
            Buff.SetNumberOfTriggerEvents(-1);
        };
        ExpectOnlyAfterLastStep(Rule, &UBuffComponent::IsActive);
    }
}

TEST(BuffLife, ADrawEqualToTheChanceFiresOnlyTheTriggersThatTakeIt) {
    const struct {
        const char* Name;
        FSetUp SetUp;
        FStep Event;
        // Combo and swap-in triggers need a draw below the chance, while the others also accept
        // one equal to it.
        bool bFiresAtTheChance;
    } Cases[] = {
        {"combo", [](auto& Buff) { Buff.SetTriggerOnComboStart(true, 0.5f); }, HeroStartsCombo, false},
        {"swap-in", [](auto& Buff) { Buff.SetTriggerOnSwapIn(true, 0.5f); },
         [](FEffectsFight& Fight) {
             HeroSwaps(Fight);
             HeroSwaps(Fight);
         },
         false},
        {"special start",
         [](auto& Buff) {
             Buff.AddTriggerOnSpecialStart({SpecialAttack2, 0.5f});
         },
         HeroStarts(SpecialAttack2), true},
        {"special end",
         [](auto& Buff) {
             Buff.AddTriggerOnSpecialEnd({SpecialAttack1, 0.5f});
         },
         HeroEnds(SpecialAttack1), true},
        {"hit", [](auto& Buff) { Buff.AddTriggerOnAttackHit({.Chance = 0.5f}); }, HeroHits(JumpAttack), true},
        {"hurt", [](auto& Buff) { Buff.AddTriggerOnDamageTaken({.Chance = 0.5f}); }, FoeHits(LowAttack), true},
    };
    for (const auto& Case : Cases) {
        for (const float Draw : {0.49f, 0.5f, 0.51f}) {
            FEffectsFight Fight;
            const TObjectPtr<UBuff_Damage> Buff = AddBuff(Fight, [&](UBuff_Damage& New) {
                Case.SetUp(New);
                New.SetNumberOfTriggerEvents(-1);
            });
            // Loaded after the buff is added, so that the single number is there for the event.
            const FLoadedDice Dice({Draw});
            Case.Event(Fight);
            // The exact comparison is sound because 0.5 has an exact binary form.
            const bool bFires = Draw < 0.5f || (Draw == 0.5f && Case.bFiresAtTheChance);
            EXPECT_EQ(Buff->IsActive(), bFires) << Case.Name << " at " << Draw;
        }
    }
}

TEST(BuffLife, ACertainTriggerDrawsNoNumber) {
    FEffectsFight Fight;
    AddBuff(Fight, [](UBuff_Damage& New) {
        // Chances of 1 and above count as certain. A needless draw would shift the numbers for
        // whatever draws next.
        New.AddTriggerOnSpecialStart({SpecialAttack2, 1.0f});
        New.SetTriggerOnComboStart(true, 1.5f);
        New.SetNumberOfTriggerEvents(-1);
    });
    const FLoadedDice Dice({0.0f});
    HeroStarts(SpecialAttack2)(Fight);
    HeroStartsCombo(Fight);
    EXPECT_EQ(Dice.GetRollCount(), 0);
}

TEST(BuffLife, AFiringLastsItsTimeCoolsDownAndTheLastEndsTheBuff) {
    FEffectsFight Fight;
    const TObjectPtr<UBuff_Damage> Buff = AddBuff(Fight, [](UBuff_Damage& New) {
        New.SetBuffValue(0.5f);
        New.SetTriggerOnComboStart(true, 1.0f);
        New.SetNumberOfTriggerEvents(2);
        New.SetTriggerDuration(1.0f);
        New.SetTriggerCooldown(2.0f);
    });
    // The combos start at 0, 1.2, 2.2 and 4.4 seconds. The second falls within the cooldown of 2,
    // which runs from the start of the firing. By the fourth the cooldown is over, so the plain
    // 100 shows that no firings are left.
    const auto ComboDamageAfter = [&](float Seconds) {
        Fight.Run(Seconds);
        HeroStartsCombo(Fight);
        return Fight.Strike(Fight.Hero());
    };
    EXPECT_EQ(ComboDamageAfter(0.0f), 150);
    EXPECT_EQ(ComboDamageAfter(1.2f), 100);
    EXPECT_EQ(ComboDamageAfter(1.0f), 150);
    EXPECT_EQ(ComboDamageAfter(2.2f), 100);
    EXPECT_EQ(Fight.Hero().FindBuffOfType(UBuff_Damage::StaticClass()), nullptr);
}

TEST(BuffLife, ABuffMayUseItselfUpInTheMiddleOfAHit) {
    FEffectsFight Fight;
    auto* SureCrit = Fight.Hero().AddBuff<UBuff_CritChance>({});
    SureCrit->SetExpiresInXNumberOfApplications(1);
    Fight.Give("Shielded", "'ShieldType':'AbsorbDamage','BaseEffect':30", &Fight.Foe());
    // The low draw makes the crit succeed. The shield takes its 30 before the doubling, giving
    // 140; doubling first would give 170. The next strike deals the full 100, as both the crit and
    // the shield are used up.
    const FLoadedDice Dice({0.01f});

    EXPECT_EQ(Fight.Strike(Fight.Hero()), (100 - 30) * 2);
    EXPECT_EQ(Fight.Strike(Fight.Hero()), 100);
}

TEST(BuffLife, APassiveDoesNothingOnAHitWhilePassivesAreOff) {
    FEffectsFight Fight;
    // Only a buff whose source is marked as passive is switched off along with the passives.
    Fight.Give("DamageShield", "'BaseEffect':10")->SourceDescription.SourceType = EGameModifierSourceType::Passive;
    Fight.Hero().SetPassivesEnabled(false);
    Fight.Strike(Fight.Foe());
    EXPECT_EQ(Fight.Foe().Health, 1000);
}

TEST(BuffLife, DamageThatIsSentBackOrSplashedIsNotPassedOnAgain) {
    FEffectsFight Fight;
    for (const bool bPlayer : {true, false}) {
        for (ACombatCharacter* Fighter : Fight.Mode().GetTeamList(bPlayer)) {
            Fight.Give("ReflectOnHit", "'BaseEffect':1,'DamageReflectionPercent':0.5", Fighter);
            Fight.Give("DamageShield", "'BaseEffect':10", Fighter);
            Fight.Give("DamageAllOnAttack", "'BaseEffect':1,'PercentageDamageToOthers':1", Fighter);
        }
    }
    // The foe reflects half of 100 and takes 50. That 50 is splashed to the teammate, who takes 25
    // and reflects 25. The hero loses 50 + 25 and 10 from the shield of the fighter he struck,
    // which leaves 915. The teammate's shield does not answer the splash, and the hero's teammate
    // gets none of what came back.
    EXPECT_EQ(Fight.Strike(Fight.Hero()), 50);
    EXPECT_EQ(Fight.Hero().Health, 915);
    EXPECT_EQ(Fight.Foe().GetTeammates()[0]->Health, 975);
    EXPECT_EQ(Fight.Hero().GetTeammates()[0]->Health, 1000);
}
