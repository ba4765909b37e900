/*
 * Runs real fights with three fighters a side and checks what the HUD shows after fight time has
 * passed. Tests change the fighters, the fight mode or the HUD directly, or touch the screen, then
 * advance the fight so that the widgets can catch up before they are read. Many expectations
 * depend on exact spans of time, so the length of a run is part of what is tested. The fixture's
 * Screen stays bound to the HUD the fight began with, even when a test switches to another layout.
 */
#include "Combat/DamageTypes.h"
#include "Effects/BuffComponent.h"
#include "Effects/DisablingBuffs.h"
#include "Support/Engine/Touches.h"
#include "Support/Game/TestFight.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/HUD/HUDBuffDisplay.h"
#include "UI/HUD/HUDButtons.h"
#include "UI/HUD/HUDMeters.h"
#include "UI/HUD/HUDTexts.h"
#include "UI/HUD/UMGHUD.h"
#include "UI/ProgressBar.h"
#include "UI/TextBlock.h"

#include <gtest/gtest.h>

namespace {

// Keeps the order of the keys, which decides the place of each fighter's portrait.
std::vector<FCharacterDefinition> MakeTeam(std::initializer_list<FName> Keys) {
    std::vector<FCharacterDefinition> Team;
    for (const FName Key : Keys) Team.push_back(MakeTestFighter(Key));
    return Team;
}

class HUD : public testing::Test {
protected:
    // Gives one key per portrait button, not per fighter, so fighters grouped under one button
    // appear once.
    static std::vector<FString> GetOrder(const UUMGHUDPortraits& Column) {
        std::vector<FString> Keys;
        for (const UUMGHUDPortraitButton* Portrait : Column.MyPortraitButtons) {
            Keys.push_back(Portrait->GetCurrentCharacter()->CharacterType.ToString());
        }
        return Keys;
    }

    // Declared before Screen, which is initialised from it. BanditThug_A appears twice among the
    // opponents, with another kind between, so that grouping has something to join.
    FTestFight Fight{{.Players = MakeTeam({"Amarael_A", "Pirouel_A", "Tarnex_A"}),
                      .Opponents = MakeTeam({"BanditThug_A", "BruteThug_A", "BanditThug_A"})}};
    UUMGHUD& Screen = Fight.HUD();
};

TEST_F(HUD, TheTrailWaitsForTheLastHitAndThenCatchesUp) {
    // A second refresh must not make the meters tick twice.
    Screen.RefreshAfterLayoutSwitch();
    Screen.ShowHUD();
    const UUMGHUDHealthMeter& Meter = *Screen.mAIHealth;
    // Two hits, half a second apart. The bar reads 0.5 at 500 health, so full health is 1000.
    Fight.Foe().Health = 800;
    Fight.Run(0.5f);
    Fight.Foe().Health = 500;
    // By now 1.45 seconds have passed since the first hit but only 0.95 since the second. The
    // trail is still at 1, which shows that the second hit started its wait again.
    Fight.Run(0.95f);
    EXPECT_NEAR(Meter.mHealthProgressBar->GetPercent(), 0.5f, 0.02f);
    EXPECT_EQ(Meter.mBloodProgressBar->GetPercent(), 1);
    // At 1.17 seconds after the last hit the trail is about halfway from 1 to 0.5, hence 0.75.
    Fight.Run(0.22f);
    EXPECT_NEAR(Meter.mBloodProgressBar->GetPercent(), 0.75f, 0.05f);
}

TEST_F(HUD, ALayoutChosenDuringTheFightShowsAtOnceWithTheClockAndTheLesson) {
    // Clock and lesson are set before the switch, so the new layout has to pick up a state that it
    // did not see being set.
    Fight.Mode().StartFightTimer(30);
    Fight.Mode().SetTutorialMode(ECombatTutorialMode::PreFight1);
    Fight.Mode().ToggleHUD(true);
    // Asked for again because the toggle puts another HUD in place; Screen still refers to the
    // earlier one.
    const UUMGHUD& Grip = Fight.HUD();
    ASSERT_NE(&Grip, &Screen);
    Fight.Run(1);
    EXPECT_TRUE(Grip.IsVisible());
    EXPECT_EQ(Grip.GetOpacity(), 1);
    EXPECT_EQ(Grip.mPauseButton->GetVisibility(), EVisibility::Hidden);
    EXPECT_FALSE(Grip.mPlayerBlockButton->IsVisible());
    EXPECT_TRUE(Grip.mTimerText->IsVisible());
    // Together with the second above, 2.5 of the 30 seconds are gone. The 27.5 left are shown
    // rounded up, as 0:28.
    Fight.Run(1.5f);
    EXPECT_EQ(Grip.mTimerText->mText->GetText().ToString(), "0:28") << "the clock goes on";
}

TEST_F(HUD, PortraitsGroupOpponentsOfOneKindAndFollowSwaps) {
    EXPECT_EQ(GetOrder(*Screen.mAIPortraits), (std::vector<FString>{"BanditThug_A", "BruteThug_A"}));
    // Both fighters of the repeated kind sit behind the first button.
    EXPECT_EQ(Screen.mAIPortraits->MyPortraitButtons[0]->MyCharacters.size(), 2u);

    const ACombatCharacter* FirstFoe = &Fight.Foe();
    // A tap on an opponent's portrait must not change the foe, so the pointer taken above is
    // compared after the run.
    Tap("mAIPortraits.mPortraitsBox.2");
    Screen.SetPlayerSwapDisabled(true);
    Tap("mPlayerPortraits.mPortraitsBox.3");
    Fight.Run(2);
    EXPECT_EQ(&Fight.Foe(), FirstFoe);
    // Index 2 is the portrait that the path ending in 3 taps: the third of the team, Tarnex_A.
    EXPECT_EQ(Screen.mPlayerPortraits->MyPortraitButtons[2]->ActiveState, EPortraitActiveState::Disabled);

    Screen.SetPlayerSwapDisabled(false);
    Tap("mPlayerPortraits.mPortraitsBox.3");
    Fight.Run(3);
    // The fighter coming in and the one leaving trade places; Pirouel_A in the middle stays put.
    EXPECT_EQ(GetOrder(*Screen.mPlayerPortraits), (std::vector<FString>{"Tarnex_A", "Pirouel_A", "Amarael_A"}));

    const ACombatCharacter* Fallen = &Fight.Hero();
    Fight.KnockOut(Fight.Hero());
    Fight.RunUntil([&] { return &Fight.Hero() != Fallen; });
    // One more step after the hero has changed lets the portraits follow.
    Fight.Step();
    // Tarnex_A, in front when knocked out, is moved to the last place.
    EXPECT_EQ(GetOrder(*Screen.mPlayerPortraits).back(), "Tarnex_A");
    EXPECT_EQ(Screen.mPlayerPortraits->MyPortraitButtons[2]->DamageState, EPortraitButtonDamageState::KO);
}

TEST_F(HUD, OnlyTheBlockButtonTakesBackAFingerHeldWhileTheHUDWasAway) {
    // A swap refused on its press must not happen later without another, as a cinematic takes the HUD away and
    // brings it back under the same finger.
    const ACombatCharacter* First = &Fight.Hero();
    // Makes the press on the bench portrait come too early, so the swap is refused.
    Fight.Hero().SwapCooldownRemaining = 5;
    // Both points are taken while the HUD is on screen; the fingers then rest there through its
    // absence.
    const FVector2D Bench = CenterOf("mPlayerPortraits.mPortraitsBox.3");
    const FVector2D Block = CenterOf("mBlockButton");
    UGameViewportClient::Get()->InputTouch(0, Bench, true);
    UGameViewportClient::Get()->InputTouch(1, Block, true);
    Fight.Run(0.2f);
    ASSERT_TRUE(Fight.Hero().IsBlocking());

    Screen.TakeHUDOffScreen();
    Fight.Run(0.2f);
    // With the cooldown cleared a swap would now be possible, so a press wrongly taken up again
    // would change the hero.
    Fight.Hero().SwapCooldownRemaining = 0;
    Screen.AddHUDToScreen();
    Screen.RevealHUD();
    Fight.Run(1);
    EXPECT_EQ(&Fight.Hero(), First);
    EXPECT_TRUE(Fight.Hero().IsBlocking());
    // Lifts both fingers, since the viewport is reached through a global accessor and not owned by
    // the test.
    UGameViewportClient::Get()->InputTouch(0, Bench, false);
    UGameViewportClient::Get()->InputTouch(1, Block, false);
}

TEST_F(HUD, ASpecialsButtonAndItsMarkLightUpWithThePower) {
    EXPECT_TRUE(Screen.mPlayerSpecialMoveButton1->IsVisible());
    Fight.Hero().SetAbilityLevel(ESpecialAbilities::SPECIAL1, 0);
    Fight.Step();
    EXPECT_FALSE(Screen.mPlayerSpecialMoveButton1->IsVisible()) << "not unlocked";
    // Both specials cost 4, so they compete for the same mark on the power meter; the check on
    // AttackType shows that the first one gets it.
    for (const ESpecialAbilities Special : {ESpecialAbilities::SPECIAL1, ESpecialAbilities::SPECIAL2}) {
        Fight.Hero().SetAbilityLevel(Special, 1);
        Fight.Hero().SetSpecialPowerCost(Special, 4);
    }
    Screen.RefreshSide(true);
    Fight.Mode().SetCurrentPower(true, 2);
    Fight.Run(0.1f);
    const auto* Mark = Cast<UUMGHUDPowerMeterIndicator>(GEngine->GetGameViewport()->FindWidget("mIndicator4"));
    const UUMGHUDSpecialMoveButton& Button = *Screen.mPlayerSpecialMoveButton1;
    EXPECT_EQ(Mark->AttackType, ECombatAttackType::SpecialAttack1);
    EXPECT_FALSE(Mark->bActive);
    EXPECT_EQ(Button.SpecialButtonState, ESpecialMoveButtonState::Inactive);
    // Power 2 against a cost of 4 fills half the bar.
    EXPECT_NEAR(Button.BGDInactiveBar->GetPercent(), 0.5f, 0.05f);
    EXPECT_EQ(Button.SpecialCostText->GetText().ToString(), "4");
    Fight.Hero().SetSpecialPowerCost(ESpecialAbilities::SPECIAL1, 3);
    Fight.Step();
    EXPECT_EQ(Button.SpecialCostText->GetText().ToString(), "3") << "the text follows the cost";
    // Back to 4, so that the power set next pays exactly for the special and lights the mark at 4.
    Fight.Hero().SetSpecialPowerCost(ESpecialAbilities::SPECIAL1, 4);

    Fight.Mode().SetCurrentPower(true, 4);
    Fight.RunUntil([&] { return Button.SpecialButtonState == ESpecialMoveButtonState::Active; });
    EXPECT_TRUE(Mark->bActive);

    // Paid for but taken away: the bar shows what is left of the buff that takes it.
    auto* Ban = Fight.Hero().AddBuff<UBuff_DisableAttacks>({EGameModifierSourceType::Passive});
    Ban->AddAttackToDisable(ECombatAttackType::SpecialAttack1);
    Ban->SetDuration(1.0f);
    // A quarter of the one-second buff is gone, leaving about 0.75. The limit of 0.9 below rules
    // out a bar that agrees with the buff only because neither has moved.
    Fight.Run(0.25f);
    EXPECT_EQ(Button.SpecialButtonState, ESpecialMoveButtonState::Locked);
    EXPECT_NEAR(Button.BGDInactiveBar->GetPercent(), Ban->GetRemainingFraction(), 0.05f);
    EXPECT_LT(Button.BGDInactiveBar->GetPercent(), 0.9f);
    // The power is still there, so the button comes back without help when the buff runs out.
    Fight.RunUntil([&] { return Button.SpecialButtonState == ESpecialMoveButtonState::Active; }, 2);
    Tap("mPlayerSpecialMoveButton1.SpecialButton");
    Fight.RunUntil([&] { return Fight.Hero().IsPerformingSpecialAttack(); }, 1);
}

TEST_F(HUD, DamageNumbersTakeTheirColourByRankAndComeFromASmallPool) {
    const auto CountShown = [&] { return std::ranges::count_if(Screen.MyDamageTexts, &UWidget::IsVisible); };
    Screen.SetShowDamageText(false);
    Screen.ShowDamageText(&Fight.Foe(), {}, 10, false, false, false);
    EXPECT_EQ(CountShown(), 0);

    Screen.SetShowDamageText(true);
    const UUMGHUDDamageText& Look = *Screen.MyDamageTexts[0];
    const FCombatDamageEvent Special{.AttackType = ECombatAttackType::SuperMove};
    const FCombatDamageEvent Burn{.DamageTypeClass = UDamageTypeDOT::StaticClass(), .AttackType = Special.AttackType};
    // Each case adds one trait to what came before, which fixes the ranking: blocked beats
    // critical, critical beats damage over time, that beats a special, and a plain hit comes last.
    // Burn carries the attack type of Special, so its colour shows which of the two wins.
    const struct {
        FCombatDamageEvent Event;
        bool bCritical, bBlocked;
        FLinearColor Color;
    } Cases[] = {
        {{}, false, false, Look.NormalDamageColor}, {Special, false, false, Look.SpecialDamageColor},
        {Burn, false, false, Look.DOTDamageColor},  {Burn, true, false, Look.CritDamageColor},
        {Burn, true, true, Look.BlockDamageColor},
    };
    // No time passes between the calls, so no text expires and call number Index lands in the text
    // with that index.
    for (size_t Index = 0; const auto& Case : Cases) {
        Screen.ShowDamageText(&Fight.Foe(), Case.Event, 10, Case.bCritical, false, Case.bBlocked);
        EXPECT_EQ(Screen.MyDamageTexts[Index]->mText->MyTextBlock->ColorAndOpacity, Case.Color) << Index;
        ++Index;
    }
    // Five texts are up already. Three more make eight requests, yet seven are visible, so the
    // count stops at the size of the pool.
    for (int32 More = 0; More < 3; ++More) Screen.ShowDamageText(&Fight.Foe(), {}, 10, false, false, false);
    EXPECT_EQ(CountShown(), 7);
    Fight.Run(2);
    EXPECT_EQ(CountShown(), 0);
}

TEST_F(HUD, WaitingStatusMessagesShowNewestFirst) {
    // The first message finds the line free and shows at once; the other two wait, and the later
    // of them is taken first.
    for (const char* Message : {"one", "two", "three"}) Screen.ShowStatusText(true, FText::FromString(Message));
    const UUMGHUDStatusText& Line = *Screen.mPlayerStatusTextWidget;
    for (const char* Expected : {"one", "three", "two"}) {
        EXPECT_EQ(Line.mText->GetText().ToString(), Expected);
        // Slightly more than one lifetime, so the next message has taken over by the following
        // round.
        Fight.Run(Line.Lifetime + 0.05f);
    }
    // The last message has just outlived its time and nothing waits, so a new one replaces it at
    // once.
    Screen.ShowStatusText(true, FText::FromString("while fading"));
    EXPECT_EQ(Line.mText->GetText().ToString(), "while fading");
}

TEST_F(HUD, BuffIconsStayPackedAndAFreedSlotForgetsItsBuff) {
    Fight.Run(2);
    // Holds the components for the whole test, since the slots are compared with them after many
    // frames.
    std::vector<TObjectPtr<UBuffComponent>> Buffs;
    for (int32 Count = 0; Count < 5; ++Count) {
        Screen.AddBuffIcon(Buffs.emplace_back(NewObject<UBuffComponent>()), true);
    }
    // The second removal is still playing when the first one moves it up.
    Screen.RemoveBuffIcon(Buffs[0], true);
    Fight.Run(0.05f);
    Screen.RemoveBuffIcon(Buffs[2], true);
    Fight.Run(1);

    const auto& Slots = Screen.mPlayerBuffDisplay->OrderedBuffButtons;
    // Buffs 1 and 3 have moved up to the first two slots. The two slots behind are hidden, so the
    // fifth buff does not take either of them.
    EXPECT_EQ(Slots[0]->MyBuffComponent.Get(), Buffs[1].Get());
    EXPECT_EQ(Slots[1]->MyBuffComponent.Get(), Buffs[3].Get());
    EXPECT_FALSE(Slots[2]->IsVisible() || Slots[3]->IsVisible());

    // An icon made from a type has no component behind it, so the reused slot must not keep the
    // pointer of the buff it showed earlier.
    Screen.AddIconOfType(EHUDBuffIconTypes::Fury, true, true);
    EXPECT_TRUE(Slots[2]->IsVisible());
    EXPECT_FALSE(Slots[2]->MyBuffComponent);
    Fight.Run(1.2f);
    EXPECT_FALSE(Slots[2]->IsVisible());
}

TEST_F(HUD, ASwapWithoutACooldownShowsNoCooldownBar) {
    // Remaining time over full cooldown would be 1 divided by 0 here; the bar has to read 0
    // instead.
    Fight.Hero().SwapCooldown = 0;
    Fight.Hero().SwapCooldownRemaining = 1;
    Fight.Step();
    EXPECT_EQ(Screen.mPlayerPortraits->MyPortraitButtons[1]->mSwapCooldown->GetPercent(), 0);
}

TEST_F(HUD, TheComboMeterCountsOnlyThePlayersHitsFromTheSecond) {
    const UUMGHUDComboMeter& Meter = *Screen.mPlayerComboMeter;
    // One hit by the player is too few, and five by the opponent do not count, so the meter stays
    // hidden.
    Screen.OnComboHit(1, true);
    Screen.OnComboHit(5, false);
    EXPECT_FALSE(Meter.IsVisible());
    Screen.OnComboHit(3, true);
    Screen.UseComboMeter(true);
    EXPECT_EQ(Meter.mComboCount->GetText().ToString(), "3");
    // Three hits give the 30 percent.
    EXPECT_EQ(Meter.mDamageBoost->GetText().ToString(), "+30% Damage");
}

}  // namespace
