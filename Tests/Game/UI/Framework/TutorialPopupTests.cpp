/*
 * Shows tutorial popups of one or more pages and follows them by the page text on screen and by a
 * count of their dismissals. Pages turn by a tap or, given a lifetime, by themselves, and the end
 * of the last page calls back to whoever raised the popup. The later tests cover the popup with
 * other popups and menus, which hides it without ending it. Time is run by hand in seconds, so the
 * steps are chosen to fall just before or after a limit.
 */
#include "MenuFixture.h"
#include "UI/Frontend/Popups/MenuTutorialPopup.h"
#include "UI/TextBlock.h"

namespace {

class TutorialPopup : public MenuFrameworkTest {
protected:
    TutorialPopup() { Settle(); }

    /// Shows a popup of these pages, which counts its dismissals.
    UMenuTutorialPopup* Show(std::vector<const char*> Pages, float Lifetime = 0) {
        // With the default lifetime of 0 no page turns by itself, so a test that leaves it out has
        // to tap or dismiss.
        FTutorialPopupData Data{.Lifetime = Lifetime};
        for (const char* Page : Pages) Data.TextPages.push_back(FText::FromString(Page));
        Menus->ShowTutorialPopupWithCallback(Data, {Menus.Get(), [this] { ++Dismissals; }});
        // Read after the call, so it is null when there was nothing to show.
        return Menus->GetTutorialPopup();
    }

    /// The page on screen, or "gone" once the popup has faded out.
    static FString Page() {
        const auto* Text = Cast<UTextBlock>(UGameViewportClient::Get()->FindWidget("Page"));
        return Text && Text->IsOnScreen() ? Text->GetText().ToString() : "gone";
    }
    // Unlike Page, this does not ask whether the text is on screen; only a missing widget gives
    // the empty string.
    static FString Prompt() {
        const auto* Text = Cast<UTextBlock>(UGameViewportClient::Get()->FindWidget("Prompt"));
        return Text ? Text->GetText().ToString() : "";
    }

    int32 Dismissals = 0;
};

TEST_F(TutorialPopup, TurnsItsPagesByItselfOnlyWithALifetime) {
    // The seconds are steps from the check before, not from the start. With a lifetime of 3 the
    // checks fall at 2.9, 3.1, 6.0 and 6.5 s, so the lifetime is counted for each page anew: "two"
    // comes after 3 s and the popup goes after 6.
    const struct {
        float Lifetime;
        std::vector<std::pair<float, const char*>> PageAfter;
    } Cases[] = {
        {0, {{10, "one"}}},
        {3, {{2.9f, "one"}, {0.2f, "two"}, {2.9f, "two"}, {0.5f, "gone"}}},
    };
    for (const auto& Case : Cases) {
        Show({"one", "two"}, Case.Lifetime);
        float Time = 0;
        for (const auto& [Seconds, Expected] : Case.PageAfter) {
            Engine.Run(Seconds);
            Time += Seconds;
            EXPECT_EQ(Page(), Expected) << "lifetime " << Case.Lifetime << " at " << Time << " s";
        }
        // Without a lifetime the popup is still up here and would run on into the next case.
        Menus->DismissTutorialPopup();
        Settle();
    }
}

TEST_F(TutorialPopup, SwallowsEveryTapButTurnsOnlyAfterASecondOnThePage) {
    const UMenuTutorialPopup* Popup = Show({"one", "two"});
    EXPECT_EQ(Prompt(), "TAP TO CONTINUE");
    Engine.Run(0.5f);
    EXPECT_TRUE(Tap("Card")) << "a tap on the popup never reaches the menu";
    EXPECT_EQ(Popup->GetPageIndex(), 0) << "too soon";

    // 0.5 + 0.6 = 1.1 s on the first page. The early tap must not have started the delay again, or
    // only 0.6 s would count.
    Engine.Run(0.6f);
    Tap("Card");
    EXPECT_EQ(Page(), "two");
    EXPECT_EQ(Prompt(), "TAP TO HIDE");
    Tap("Card");
    EXPECT_EQ(Page(), "two") << "the delay starts again with each page";

    Engine.Run(1.1f);
    Tap("Card");
    Settle();
    EXPECT_EQ(Page(), "gone");
    EXPECT_EQ(Dismissals, 1);

    Show({"alone"});
    EXPECT_EQ(Prompt(), "TAP TO HIDE") << "a single page is also the last";
}

TEST_F(TutorialPopup, TellsOfItsEndOnceHoweverItGoes) {
    const struct {
        const char* How;
        std::function<void()> End;
    } Cases[] = {
        {"tap",
         [this] {
             Engine.Run(1.1f);
             Tap("Card");
         }},
        {"lifetime", [this] { Engine.Run(2.1f); }},
        {"replacement", [this] { Menus->ShowTutorialPopup({.TextPages = {FText::FromString("next")}}); }},
        {"leaving the menu", [this] { Menus->DismissTutorialPopup(); }},
    };
    for (const auto& Case : Cases) {
        Dismissals = 0;
        Show({"one"}, 2);
        Case.End();
        // By now the popup of the case has ended, so this must not count again. After a
        // replacement it takes down "next", which has no callback. The 3 s that follow outlast the
        // lifetime of 2, so a timer left running would show up as a second dismissal.
        Menus->DismissTutorialPopup();
        Engine.Run(3);
        EXPECT_EQ(Dismissals, 1) << Case.How;
    }
}

TEST_F(TutorialPopup, HidesWhileAnotherMenuOrPopupLiesOverItsOwnAndItsLifetimeRunsOn) {
    // Raised over the main menu, it hides under a popup, and its lifetime runs on, as it does in front.
    Show({"one", "two"}, 2.5f);
    Popups->ShowOKPopup({}, FText::FromString("Hello"));
    Engine.Run(1);
    EXPECT_EQ(Page(), "gone") << "under the popup";
    Tap("Button1");
    Settle();
    EXPECT_EQ(Page(), "one") << "in front again";
    // The 2.5 s of the first page are made up of the second under the popup, the time spent in
    // Settle and these 0.75 s.
    Engine.Run(0.75f);
    EXPECT_EQ(Page(), "two") << "its time under the popup counts";
    Menus->DismissTutorialPopup();
    Settle();
    // Dismissing the popup above has counted too.
    Dismissals = 0;
    Show({"one"}, 2);
    Popups->ShowOKPopup({}, FText::FromString("Hello"));
    // Longer than the lifetime of 2, with "Hello" still lying on top.
    Engine.Run(2.5f);
    EXPECT_EQ(Dismissals, 1) << "whoever waits for its end is not held by the popup";
    Tap("Button1");
    Settle();
    EXPECT_EQ(Page(), "gone");

    // Raised over a popup, it speaks of that one, and stays when it closes.
    Popups->ShowOKPopup({}, FText::FromString("Hello"));
    Settle();
    Show({"one"});
    EXPECT_EQ(Page(), "one");
    Tap("Button1");
    Settle();
    EXPECT_EQ(Page(), "one");
    Menus->DismissTutorialPopup();
    Settle();

    // Raised over a fight, where no menu is up, it hides under the pause menu until that closes.
    Menus->bInFrontend = false;
    Menus->TransitionToPrevMenu();
    Settle();
    Dismissals = 0;
    Show({"one"});
    Open(EMT_PauseMenu);
    EXPECT_EQ(Page(), "gone");
    Menus->TransitionToPrevMenu();
    Settle();
    EXPECT_EQ(Page(), "one");
    // Being hidden by the pause menu is not an end, so nothing is reported.
    EXPECT_EQ(Dismissals, 0);
    Menus->DismissTutorialPopup();
    Settle();

    // Raised in a fight while a popup lies over it, it still speaks of the fight, which every menu covers.
    Popups->ShowOKPopup({}, FText::FromString("Hello"));
    Settle();
    Show({"one"});
    // The opposite of the frontend case above, where a tutorial raised over "Hello" shows its page
    // at once.
    EXPECT_EQ(Page(), "gone") << "under the popup over the fight";
    Tap("Button1");
    Settle();
    EXPECT_EQ(Page(), "one");
    Open(EMT_PauseMenu);
    EXPECT_EQ(Page(), "gone") << "under the pause menu";
}

TEST_F(TutorialPopup, WithoutPagesNeverShowsAndLetsItsWaiterGoOn) {
    // No popup is made, and the callback has run by the time Show returns: the count is 1 without
    // a single frame.
    EXPECT_EQ(Show({}), nullptr);
    EXPECT_EQ(Page(), "gone");
    EXPECT_EQ(Dismissals, 1);
}

}  // namespace
