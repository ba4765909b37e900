/*
 * Checks how long a buff lives and when it is in force, using one that disables swapping so that
 * its state can be read from the fighter. Add returns a weak pointer, which turns false when the
 * buff is gone, while IsOn tells whether it is acting now. A buff may exist without being on, and
 * the tests keep the two apart. The last test covers only the texts that name groups of attacks.
 */
#include "Effects/DisablingBuffs.h"
#include "Effects/EffectTexts.h"
#include "Effects/StunnedEnemyActions.h"
#include "FighterControl/OverTimeComponent.h"
#include "Support/Game/TestFight.h"

#include <gtest/gtest.h>

namespace {

using enum ECombatAttackType;

class Buff : public testing::Test {
protected:
    TWeakObjectPtr<UBuffComponent> Add() {
        return Fight.Hero().AddPassiveBuff(UBuff_DisableSwap::StaticClass(), &Fight.Hero());
    }
    bool IsOn() const { return Fight.Hero().IsSwapDisabledByBuff(); }
    void TakeHit(ECombatAttackType Type) {
        Fight.Hero().TakeCombatDamage(1, {.AttackType = Type}, &Fight.Foe(), DamageMask::None);
    }

    FTestFight Fight;
};

TEST_F(Buff, ATriggerFiresAsOftenAsAllowedAndNotWhileCoolingDown) {
    const auto Gated = Add();
    Gated->SetTriggerOnComboStart(true, 1);
    EXPECT_TRUE(IsOn()) << "without trigger events it is simply on";
    // Setting a number of events is what makes the buff wait for its trigger.
    Gated->SetNumberOfTriggerEvents(2);
    Gated->SetTriggerDuration(0.5f);
    Gated->SetTriggerCooldown(1);
    EXPECT_FALSE(IsOn());

    Fight.Hero().NotifyBuffsComboStarted();
    EXPECT_TRUE(IsOn());
    Fight.Hero().SetPassivesEnabled(false);
    EXPECT_FALSE(IsOn());
    Fight.Hero().SetPassivesEnabled(true);
    Fight.Run(0.6f);
    Fight.Hero().NotifyBuffsComboStarted();
    EXPECT_FALSE(IsOn());

    // This brings the time to 1.1 seconds. The cooldown of 1 runs from the start of the firing;
    // counted from its end at 0.5, it would last until 1.5 and this combo would fail.
    Fight.Run(0.5f);
    Fight.Hero().NotifyBuffsComboStarted();
    EXPECT_TRUE(IsOn());
    // The second firing was the last one allowed, so the buff goes when it ends.
    Fight.Run(0.6f);
    EXPECT_FALSE(Gated);
}

TEST_F(Buff, OutlivesItsDurationUntilTheFiringEndsAndAgesOnlyWhileTheFightRuns) {
    const auto Gated = Add();
    // The duration of 0.5 passes while a firing of 1 second is under way, so the buff stays until
    // the firing is over. The two paused seconds count toward neither.
    Gated->SetDuration(0.5f);
    Gated->AddTriggerOnDamageTaken({.AttackTypes = {LowAttack}});
    Gated->SetNumberOfTriggerEvents(-1);
    Gated->SetTriggerDuration(1);
    TakeHit(JumpAttack);
    EXPECT_FALSE(IsOn());
    TakeHit(LowAttack);

    Fight.Mode().PauseCombat(true);
    Fight.Run(2);
    Fight.Mode().PauseCombat(false);
    Fight.Run(0.9f);
    EXPECT_TRUE(IsOn());
    Fight.Run(0.2f);
    EXPECT_FALSE(Gated);
}

TEST_F(Buff, EachExpiryEndsItAtItsLastStepAndNoSooner) {
    using FStep = std::function<void()>;
    ACombatCharacter &Hero = Fight.Hero(), &Foe = Fight.Foe();
    const auto Hit = [&](ECombatAttackType Type) -> FStep { return [=, this] { TakeHit(Type); }; };
    // The fighter is captured by reference and the type by value, so the step stays valid after
    // this lambda returns.
    const auto Ends = [](ACombatCharacter& Fighter, ECombatAttackType Type) -> FStep {
        return [&Fighter, Type] {
            Type == NormalAttack ? Fighter.NotifyBuffsComboEnded() : Fighter.EndSpecialAttack(Type);
        };
    };
    const FStep Attack = [&] { Foe.TakeCombatDamage(1, {}, &Hero, DamageMask::None); };

    // The steps before the last include near misses that must not end the buff, such as a hit by
    // the wrong side. In the case of the second special, the middle end comes without a hit and is
    // not counted, so the buff lasts until the next special that hits has ended.
    const struct {
        const char* What;
        std::function<void(UBuffComponent&)> SetUp;
        std::vector<FStep> Steps;
    } Cases[] = {
        {"hits", [](auto& B) { B.SetExpiresInXNumberOfHits(2); }, {Hit(NormalAttack), Attack, Hit(NormalAttack)}},
        {"attacks", [](auto& B) { B.SetExpiresInXNumberOfAttacks(2); }, {Attack, Hit(NormalAttack), Attack}},
        {"own combo", &UBuffComponent::SetExpiresOnComboEnd, {Ends(Foe, NormalAttack), Ends(Hero, NormalAttack)}},
        {"own special",
         &UBuffComponent::SetExpiresOnSpecialAttackEnd,
         {Ends(Foe, SpecialAttack1), Ends(Hero, SpecialAttack1)}},
        {"own super", &UBuffComponent::SetExpiresOnSuperMoveEnd, {Ends(Hero, SpecialAttack1), Ends(Hero, SuperMove)}},
        {"montage", &UBuffComponent::SetExpiresOnAnimEnd, {[&] { Hero.NotifyBuffsOfMontageEnd(); }}},
        {"enemy combo that hit",
         [](auto& B) { B.SetExpiresOnEnemyComboEnd(true); },
         {Ends(Foe, NormalAttack), Hit(NormalAttack), Ends(Foe, NormalAttack)}},
        {"enemy super",
         [](auto& B) { B.SetExpiresOnEnemySuperMoveEnd(false); },
         {Ends(Foe, SpecialAttack2), Ends(Foe, SuperMove)}},
        {"second enemy special that hit",
         [](auto& B) { B.SetExpiresOnEnemySpecialAttack1End(true), B.SetExpiresInXNumberOfSpecialHits(2); },
         {Hit(SpecialAttack1), Ends(Foe, SpecialAttack1), Ends(Foe, SpecialAttack1), Hit(SpecialAttack1),
          Ends(Foe, SpecialAttack1)}},
        {"swap", &UBuffComponent::SetExpiresOnSwapOut, {[&] { Hero.OnSwappedOut(); }}},
    };
    // The cases share one fight, so each has to use up its buff before the next begins.
    for (const auto& Case : Cases) {
        const auto Expiring = Add();
        Case.SetUp(*Expiring);
        for (const FStep& Step : Case.Steps) {
            EXPECT_TRUE(Expiring) << Case.What;
            Step();
        }
        EXPECT_FALSE(Expiring) << Case.What;
    }
}

TEST_F(Buff, TheStunnedEnemyActionsRestartInsteadOfStackingAndSpareTheFallen) {
    const FEnemyHitAction Actions[] = {MakeAddDOTAction(10, 2), MakeDisableAttacksAction({LowAttack}, 2)};
    const auto Source = Add();
    const auto Run = [&] {
        for (const FEnemyHitAction& Action : Actions) Action(Source, &Fight.Foe());
    };
    // The second round comes at 1.5 seconds. At 3.0 the attacks are still disabled, which the
    // first 2 second action alone, over at 2.0, could not explain.
    for (int32 Round = 0; Round < 2; ++Round) {
        Run();
        Fight.Run(1.5f);
    }
    EXPECT_EQ(Fight.Foe().GetComponents<UDOTComponent>().size(), 1u);
    EXPECT_EQ(Fight.Foe().CountBuffsOfType(UBuff_DisableAttacks::StaticClass()), 1);
    EXPECT_TRUE(Fight.Foe().IsAttackTypeDisabled(LowAttack));

    // Lets the earlier disabling run out, so that the last check sees only what is done to a
    // fallen fighter.
    Fight.Run(1);
    Fight.KnockOut(Fight.Foe());
    Run();
    EXPECT_FALSE(Fight.Foe().IsAttackTypeDisabled(LowAttack));
}

TEST(EffectTexts, AttackListsUseGroupNames) {
    const FOfflineGame Game;
    // Names come out in a fixed order whatever the order of the input, and both dash types give a
    // single name. Low, Jump and Dash together become Directional.
    const struct {
        std::vector<ECombatAttackType> Types;
        // Chooses between an ampersand and "or" before the last name.
        bool bAnd;
        const char* Text;
    } Cases[] = {
        {{}, true, ""},
        {{LowAttack}, true, "for Low attacks"},
        {{SpecialAttack1}, true, "for Special 1"},
        {{NormalAttack, LowAttack, JumpAttack}, true, "for Basic, Low & Jump attacks"},
        {{NormalAttack, DashForwardAttack, ProjDashBackAttack}, false, "for Basic or Dash attacks"},
        {{SuperMove, SpecialAttack1, SpecialAttack2, SpecialAttack3}, false, "for Special"},
        {{JumpAttack, LowAttack, DashForwardAttack, ProjDashBackAttack, NormalAttack}, true, "for Basic, Directional"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(GetAttackTypesText(Case.Types, "ForAttacks", Case.bAnd).ToString(), Case.Text);
}

}  // namespace
