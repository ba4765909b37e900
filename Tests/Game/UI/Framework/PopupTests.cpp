/*
 * Queues popups over the main menu, taps their buttons and reads the outcome from the texts on
 * screen, the input gates and the close callbacks. A popup on screen puts a "PopupOnScreen" gate
 * on what lies under it, and the gate has to be gone before the main menu is usable again. Popups
 * open and close over time, so the tests call Settle before they tap and before they look at the
 * end state.
 */
#include "MenuFixture.h"
#include "UI/Frontend/Popups/ToolTip.h"
#include "UI/MenuAnchor.h"
#include "UI/TextBlock.h"

namespace {

class PopupQueue : public MenuFrameworkTest {
protected:
    UPopupBase* Queue(const char* Message) { return Popups->ShowOKPopup({}, FText::FromString(Message)); }

    // A text that is missing and one that is merely off screen read the same, so a check for "(not
    // shown)" holds for both.
    static FString TextOf(const char* Name) {
        const auto* Text = Cast<UTextBlock>(UGameViewportClient::Get()->FindWidget(Name));
        return Text && Text->IsOnScreen() ? Text->GetText().ToString() : "(not shown)";
    }

    void Press(const char* Button) {
        Settle();
        Tap(Button);
        Settle();
    }
};

TEST_F(PopupQueue, ShowsOneAtATimeAndGatesTheMenuOnce) {
    for (const char* Message : {"one", "two", "three"}) Queue(Message);
    for (const char* Message : {"one", "two", "three"}) {
        EXPECT_EQ(TextOf("Message"), Message);
        EXPECT_EQ(TextOf("Button2Text"), "(not shown)");
        // One gate with up to three popups waiting: it stands for the popup on screen, not for the
        // length of the queue.
        EXPECT_EQ(Current()->GetInputGates(), FGates{"PopupOnScreen"});
        Press("Button1");
    }
    EXPECT_TRUE(IsUsable(EMT_MainMenu));
}

TEST_F(PopupQueue, OnlyYesRespondsAndEitherButtonReportsTheCloseOnce) {
    for (const auto& [Button, Expected] : {std::pair{"Button1", "closed;"}, {"Button2", "yes;closed;"}}) {
        FString Log;
        Popups->ShowYesNoPopup({}, {}, [&] { Log += "yes;"; })->OnPopupClosed = [&] { Log += "closed;"; };
        EXPECT_EQ(TextOf("Button1Text") + TextOf("Button2Text"), "NoYes");
        Settle();
        Tap(Button);
        // No Settle lies between the taps, so the second meets a popup that is already on its way
        // out. For Button2 the log must stay "yes;closed;" and not grow by a second pair.
        Tap(Button);
        Settle();
        EXPECT_EQ(Log, Expected);
    }
}

TEST_F(PopupQueue, AHighPriorityPopupCoversTheQueue) {
    const UPopupBase* Queued = Queue("queued");
    Popups->ShowHighPriorityPopup(Popups->CreatePopup(EPopupType::EPT_GenericOKPopup));
    Settle();
    // Gates are a list that keeps duplicates. The menu holds one from each of the two popups,
    // while the queued popup holds only the one from the popup above it.
    EXPECT_EQ(Current()->GetInputGates(), FGates(2, "PopupOnScreen"));
    EXPECT_EQ(Queued->GetInputGates(), FGates{"PopupOnScreen"});

    Press("Button1");
    EXPECT_EQ(TextOf("Message"), "queued");
    Press("Button1");
    EXPECT_TRUE(IsUsable(EMT_MainMenu));
}

TEST_F(PopupQueue, ClearingClosesTheShownOneAtOnceAndResettingReportsNothing) {
    for (const auto& [Empty, Expected] :
         {std::pair{&UPopupManager::ClearPopupQueue, 1}, {&UPopupManager::ResetQueue, 0}}) {
        int32 Closes = 0;
        for (int32 Count = 0; Count < 3; ++Count) Queue("")->OnPopupClosed = [&] { ++Closes; };
        Settle();
        (Popups.Get()->*Empty)();
        // Looked at before Settle, since both calls must lift the gate themselves. Clearing then
        // reports the shown popup alone, 1 of 3, and resetting reports none.
        EXPECT_TRUE(IsUsable(EMT_MainMenu));
        Settle();
        EXPECT_EQ(Closes, Expected);
    }
}

TEST_F(PopupQueue, MissingPopupsAndAnEmptyQueueAreHarmless) {
    EXPECT_EQ(Popups->CreatePopup(EPopupType::EPT_None), nullptr);
    EXPECT_EQ(Popups->CreatePopup(EPopupType::EPT_Max), nullptr);
    Popups->AddPopupToQueue(nullptr);
    Popups->PopCurrentPopup();
    Popups->AdvanceToNextPopup();
    Popups->ClearPopupQueue();
    EXPECT_TRUE(IsUsable(EMT_MainMenu));
}

TEST_F(PopupQueue, AToolTipLivesOnItsAnchorAndTakesNoTouchesFromTheMenus) {
    auto* Anchor = NewObject<UMenuAnchor>(Current());
    Anchor->MenuClass = UToolTip::StaticClass();
    Anchor->AddToViewport(UILayer::Popup);
    Anchor->Open(false);
    auto* Tip = Cast<UToolTip>(Anchor->GetMenu());
    ASSERT_NE(Tip, nullptr);
    Tip->SetData(Anchor, FText::FromString("Hint"));
    Settle();
    EXPECT_EQ(Tip->GetBuildState(), EMenuBuildState::Ready);
    // Although it sits on the popup layer, a tooltip adds no gate, unlike a popup from the queue.
    EXPECT_TRUE(Current()->GetInputGates().empty());

    Tip->Close();
    EXPECT_FALSE(Anchor->IsOpen());
    EXPECT_FALSE(Tip->IsLive());
    Anchor->RemoveFromParent();
    EXPECT_TRUE(IsUsable(EMT_MainMenu));
}

}  // namespace
