/*
 * These tests set combat tutorial modes on a two-fighter test fight and check which HUD controls
 * are visible and which carry a highlight frame. Most go through one fixture: it sets a mode,
 * steps or runs the fight, then reads the widgets back from the same HUD. Highlights fade in and
 * out over time, so a check made straight after a step differs from one made after a second of
 * fight time. Later tests cover the lesson checklist, the pause menu, a lesson that a map sets by
 * itself and a HUD rebuilt in place.
 */
#include "App/TalvornGameInstance.h"
#include "Support/Game/TestFight.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/FTUEHighlight.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/GameViewportClient.h"
#include "UI/HUD/HUDButtons.h"
#include "UI/HUD/HUDPortraits.h"
#include "UI/HUD/HUDTexts.h"
#include "UI/HUD/HUDTutorial.h"
#include "UI/HUD/UMGHUD.h"
#include "UI/Panels.h"

#include <gtest/gtest.h>

namespace {

using enum ECombatTutorialMode;

class Tutorial : public testing::Test {
protected:
    // The mode is set on the game mode, not on the HUD, so the HUD gets it by the game's own
    // route. The single step comes before any check. Animations need a further Fight.Run.
    void Teach(ECombatTutorialMode Mode) {
        Fight.Mode().SetTutorialMode(Mode);
        Fight.Step();
    }

    // A null widget counts as hidden, so a control that the layout lacks passes a "not shown"
    // check but fails a "shown" one.
    static bool IsShown(const UWidget* Widget) { return Widget && Widget->IsVisible(); }

    // Counts by cast, so widgets of classes derived from FPart are included.
    template <class FPart>
    static int64 CountOnScreen() {
        const std::vector<UWidget*> Shown = GEngine->GetGameViewport()->GetViewportWidgets();
        return std::ranges::count_if(Shown, [](const UWidget* Widget) { return Cast<FPart>(Widget) != nullptr; });
    }

    /// Its layout draws the glow: the frame itself stays in place, letting touches through.
    static bool IsGlowing(const UFTUEHighlight* Highlight) {
        // A null highlight counts as not glowing. Frames are made on first use, so a control that
        // no lesson has asked for still has none.
        const UWidget* Glow = Highlight ? Highlight->GetWidgetFromName("Frame") : nullptr;
        return Glow && Glow->IsOnScreen();
    }
    /// Glowing, and not on its way out.
    static bool IsFraming(const UFTUEHighlight* Highlight) {
        // While the outro plays the glow can still be on screen, so IsGlowing may be true when
        // IsFraming is already false. Tests that want the glow itself gone run the fight for a
        // second first.
        return IsGlowing(Highlight) && !Highlight->IsAnimationPlaying(Highlight->FindAnimation("Outro"));
    }

    // Needs CurrentTutorialWidget, which exists only once a lesson has begun, and a container that
    // holds nothing but checkboxes, since each cast is used without a test.
    std::vector<bool> GetChecks() const {
        std::vector<bool> Checks;
        for (UWidget* Child : Screen.CurrentTutorialWidget->CheckboxContainer->GetAllChildren()) {
            Checks.push_back(Cast<UUMGHUDCheckbox>(Child)->IsChecked());
        }
        return Checks;
    }

    // Declared first because the two references below point into its HUD, and members are
    // initialised in order of declaration. The second player is the benched one, at portrait index
    // 1.
    FTestFight Fight{{.Players = {MakeTestFighter("Amarael_A"), MakeTestFighter("Pirouel_A")}}};
    UUMGHUD& Screen = Fight.HUD();
    UUMGHUDPortraitButton& Bench = *Screen.mPlayerPortraits->MyPortraitButtons[1];
};

TEST_F(Tutorial, EachLessonOffersOnlyTheControlsThatItTeaches) {
    Teach(PreFight1);
    EXPECT_EQ(Screen.mPauseButton->GetVisibility(), EVisibility::Hidden);
    EXPECT_FALSE(IsShown(Screen.mPlayerBlockButton) || IsShown(Screen.mPlayerSpecialMoveButton1));
    EXPECT_FALSE(IsShown(&Bench));

    Teach(PreBlock);
    Fight.Run(0.5f);
    EXPECT_TRUE(IsShown(Screen.mPlayerBlockButton));
    EXPECT_FALSE(IsShown(Screen.mPlayerSpecialMoveButton1)) << "a special before its lesson";
    EXPECT_TRUE(IsFraming(Screen.mPlayerBlockButton->mFTUEHightLight));
    Teach(Block);
    Fight.Run(1);
    // IsGlowing, not IsFraming: after a full second the outro must have ended as well, not just
    // begun.
    EXPECT_FALSE(IsGlowing(Screen.mPlayerBlockButton->mFTUEHightLight));

    Teach(PreFight2);
    EXPECT_TRUE(IsShown(Screen.mPlayerSpecialMoveButton1) && IsShown(Screen.mPlayerSpecialMoveButton3));
    EXPECT_FALSE(IsShown(Screen.mPlayerSuperMoveButton));
    EXPECT_TRUE(IsShown(&Bench)) << "the tag lesson needs the bench";
    EXPECT_EQ(Screen.mPauseButton->GetVisibility(), EVisibility::Hidden);

    // Leaving the tutorial gives the pause button back as SelfHitTestInvisible, not Visible: the
    // widget itself lets touches through while its children can still take them.
    Teach(None);
    EXPECT_EQ(Screen.mPauseButton->GetVisibility(), EVisibility::SelfHitTestInvisible);
}

TEST_F(Tutorial, TheSpecialsAreFramedWhileTheyCanBeAffordedDuringTheirLesson) {
    UUMGHUDSpecialMoveButton& Button = *Screen.mPlayerSpecialMoveButton1;
    // The power is there before the lesson starts, so the missing frame below is due to the lesson
    // and not to the cost.
    Fight.Mode().SetCurrentPower(true, 10);
    Teach(PreSpecial);
    EXPECT_FALSE(Button.mFTUEHightLight) << "made on first use";

    Teach(Special);
    EXPECT_TRUE(Button.TutorialHighlightOn);
    EXPECT_TRUE(IsFraming(Button.mFTUEHightLight));
    EXPECT_EQ(Button.mFTUEHightLight->HighlightType, "SkillButton");
    EXPECT_EQ(Button.mFTUEHightLight->GetParent(), static_cast<UWidget*>(Button.mOverlay.Get()));

    // The lesson stays on while the power goes to 0 and back to 10, so the frame must follow what
    // the player can afford. One step is enough here, because a frame that is playing its outro no
    // longer counts as framing.
    Fight.Mode().SetCurrentPower(true, 0);
    Fight.Step();
    EXPECT_FALSE(IsFraming(Button.mFTUEHightLight));
    Fight.Mode().SetCurrentPower(true, 10);
    Fight.Step();
    EXPECT_TRUE(IsFraming(Button.mFTUEHightLight));

    // The power is still 10, so it is the change of lesson alone that clears both flags.
    Teach(PreSwap);
    EXPECT_FALSE(Button.ShowTutorialHighlight || Button.TutorialHighlightOn);
}

TEST_F(Tutorial, TheTagLessonFramesTheTeammateToTagIn) {
    Teach(PreFight1);
    Teach(Swap_PirouelText);
    EXPECT_TRUE(IsShown(&Bench));
    EXPECT_TRUE(IsFraming(Bench.mFTUEHightLight));
    // The active fighter's portrait was never framed, so its highlight has not even been made.
    EXPECT_FALSE(Screen.mPlayerPortraits->MyPortraitButtons[0]->mFTUEHightLight);
    // A refresh after a swap repeats the lesson without starting the frame again.
    Screen.RefreshSide(true);
    Teach(PostSwap);
    // The refresh above must not leave a frame behind that outlives the lesson: a second after
    // PostSwap the glow is gone.
    Fight.Run(1);
    EXPECT_FALSE(IsGlowing(Bench.mFTUEHightLight));
}

TEST_F(Tutorial, OnlyTheControlThatALessonAsksForIsLit) {
    // The second fight begins at the specials: its HUD frames the block button, taught in the first fight, never.
    UUMGHUDSpecialMoveButton& Skill = *Screen.mPlayerSpecialMoveButton1;
    UUMGHUDBlockButton& Block = *Screen.mPlayerBlockButton;
    // The rows run in order on one HUD, so each also checks that the row before it left nothing
    // lit. PreSwap, for instance, follows Special and must find the skill's glow gone.
    const struct {
        ECombatTutorialMode Lesson;
        const UWidget* Lit;
    } Cases[] = {
        {PreFight2, nullptr}, {Special, &Skill}, {PreSwap, nullptr}, {Swap_PirouelText, &Bench}, {PostSwap, nullptr},
    };
    // Without power the special would not be framed in its own lesson, and the Special row would
    // find nothing lit.
    Fight.Mode().SetCurrentPower(true, 10);
    for (const auto& Case : Cases) {
        Teach(Case.Lesson);
        // Long enough for the frame of the lesson before to finish its outro.
        Fight.Run(1);
        std::vector<const UWidget*> Lit;
        for (const auto& [Part, Frame] :
             {std::pair<const UWidget*, const UFTUEHighlight*>{&Block, Block.mFTUEHightLight},
              {&Skill, Skill.mFTUEHightLight},
              {&Bench, Bench.mFTUEHightLight}}) {
            if (IsGlowing(Frame)) Lit.push_back(Part);
        }
        // The whole list is compared, so a second lit control fails as surely as a missing one.
        // Special expects exactly the skill button, and a null Lit expects an empty list.
        EXPECT_EQ(Lit, Case.Lit ? std::vector{Case.Lit} : std::vector<const UWidget*>{}) << EnumName(Case.Lesson);
    }
}

TEST_F(Tutorial, TheChecklistComesWithTheFirstLessonAndKeepsItsCount) {
    // Both calls come before any lesson has made the checklist; they must be harmless and must not
    // create it.
    Screen.Tutorial_SetNumCheckboxes(3);
    Screen.Tutorial_FadeInModeUI();
    EXPECT_FALSE(Screen.CurrentTutorialWidget);

    Teach(AttackCombo);
    UUMGHUDTutorialBase& Checklist = *Screen.CurrentTutorialWidget;
    EXPECT_TRUE(Checklist.IsInViewport());
    // Four of five boxes are checked, then the number drops to three. The checks start over: three
    // clear boxes and a count of 0, not three checked ones.
    Screen.Tutorial_SetNumCheckboxes(5);
    Screen.Tutorial_SetCheckedOffCount(4);
    Screen.Tutorial_SetNumCheckboxes(3);
    EXPECT_EQ(GetChecks(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Checklist.GetCheckedOffCount(), 0);
    Screen.Tutorial_SetCheckedOffCount(2);
    EXPECT_EQ(GetChecks(), (std::vector<bool>{true, true, false}));
    // Child 1 is the second box, so this is the gap between it and the first.
    EXPECT_EQ(Checklist.CheckboxContainer->GetChildAt(1)->Margin.Left, Checklist.DefaultCheckboxPadding);

    Screen.Tutorial_SetModeText(FText::FromString("Tap to attack"));
    Screen.Tutorial_FadeInModeUI();
    Fight.Run(0.5f);
    const UWidget* Card = Checklist.GetWidgetFromName("Card");
    EXPECT_TRUE(IsShown(Card));
    Teach(PostProjectile);
    Fight.Run(1);
    EXPECT_FALSE(IsShown(Card));
}

TEST_F(Tutorial, TheChecklistHidesWithTheHUDUnderThePauseMenu) {
    Teach(AttackCombo);
    Screen.Tutorial_FadeInModeUI();
    Fight.Run(0.5f);
    const UUMGHUDTutorialBase& Checklist = *Screen.CurrentTutorialWidget;
    // Opacity is tested too, since a widget can be on screen and yet be faded out entirely.
    const auto Drawn = [&] { return Checklist.IsOnScreen() && Checklist.GetOpacity() > 0; };
    EXPECT_TRUE(Drawn());
    UMenuManager& Menus = *UTalvornGameInstance::Get()->GetMenuMgr();
    Fight.Mode().OpenPauseMenu();
    Fight.Run(1);
    ASSERT_EQ(Menus.GetCurrentMenuType(), EMenuType::EMT_PauseMenu);
    EXPECT_FALSE(Drawn()) << "shows through the pause menu";
    Menus.TransitionToPrevMenu();
    Fight.Run(1);
    EXPECT_TRUE(Drawn()) << "back with the fight";
}

TEST(TutorialFight, ALessonSetAsTheMatchBeginsReachesTheHUDAndTheFightersThatComeAfterIt) {
    // No test code sets a mode here: the lesson comes with the map. The HUD and both fighters must
    // end up with it although they come after it was set.
    const FTestFight Fight({.Map = "/Test/Combat/Lesson"});
    const UUMGHUD& Screen = Fight.HUD();
    EXPECT_EQ(Screen.mPauseButton->GetVisibility(), EVisibility::Hidden);
    EXPECT_FALSE(Screen.mPlayerBlockButton->IsVisible());
    EXPECT_TRUE(Screen.CurrentTutorialWidget);
    EXPECT_EQ(Fight.Hero().TutorialMode, PreFight1);
    EXPECT_EQ(Fight.Foe().TutorialMode, PreFight1);
}

TEST_F(Tutorial, ANewLayoutLeavesOneChecklistAndOnePoolOfNumbersOnTheScreen) {
    Teach(PreFight1);
    // Brings in a new layout over a running lesson. Anything the old one left in the viewport
    // would raise the counts below: a second pool of damage numbers, for example, would make 14
    // instead of 7.
    Fight.Mode().ToggleHUD(true);
    Fight.Step();
    EXPECT_EQ(CountOnScreen<UUMGHUDTutorialBase>(), 1);
    EXPECT_EQ(CountOnScreen<UUMGHUDDamageText>(), 7);
    EXPECT_EQ(CountOnScreen<UUMGHUD>(), 1);
}

}  // namespace
