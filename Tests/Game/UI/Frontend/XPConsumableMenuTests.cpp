/*
 * Drives the XP capsule menu through a logged-in online game and compares three views of one
 * selection: the widgets on screen, the command sent to the backend and the character record in
 * the profile. Open has to run first in a test, because it fills Menu and the other helpers reach
 * their widgets through it. Picks are made by clicking list entries, and a use is finished when
 * the picked list empties. The last test opens a popup over the same selection and checks that a
 * drop there reaches the menu as well.
 */
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/ItemData.h"
#include "Profile/PlayerProfile.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Button.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Frontend/Components/PaginatedList.h"
#include "UI/Frontend/Menus/XPConsumableMenu.h"
#include "UI/Frontend/Popups/CommittedPopups.h"
#include "UI/Panels.h"
#include "UI/TextBlock.h"

namespace {

class XPConsumableMenu : public FOnlineGamePastTutorialsFixture {
protected:
    void SetUp() override {
        LogIn();
        // The wait comes before the map load, so the frontend starts with the online side already
        // up.
        RunUntil([] { return Game().IsOnlineReady(); });
        GEngine->LoadMap("Frontend");
    }

    // The transition is still under way when the call returns, so Menu is fetched again on each
    // poll. While another menu is current the cast gives null and the wait goes on; it ends once
    // the right menu reports Ready and its widgets can be looked up.
    void Open() {
        auto* State = NewObject<UXPConsumableMenuCachedState>();
        State->CharacterID = "Amarael_A";
        Game().GetMenuMgr()->TransitionToMenuWithState(EMenuType::EMT_XPConsumableMenu, State, true);
        RunUntil([this] {
            Menu = Cast<UXPConsumableMenu>(Game().GetMenuMgr()->GetCurrentMenu());
            return Menu && Menu->GetBuildState() == EMenuBuildState::Ready;
        });
    }

    /// Taps every capsule on every page, as a player would.
    void PickEverything() {
        // Starts from the page on display and turns forward only from the second round on, so it
        // expects the list to be on its first page. A click on a picked capsule unpicks it, so a
        // second call on the same selection would undo the first.
        auto* List = Cast<UPaginatedList>(Menu->GetWidgetFromName("mPagedXPList"));
        for (int32 Page = 0; Page < List->GetPageCount(); ++Page) {
            if (Page > 0) List->NextPage();
            for (UWidget* Child : List->mGrid->GetAllChildren()) {
                if (auto* Entry = Cast<UItemBase>(Child)) Entry->OnClick();
            }
        }
    }
    // A missing widget gives a readable text instead of a null access, so a failed comparison says
    // what was wrong.
    FString Shown(const char* Name) const {
        const auto* Text = Cast<UTextBlock>(Menu->GetWidgetFromName(Name));
        return Text ? Text->GetText().ToString() : FString("(no such text)");
    }
    int32 CommittedCards() const {
        return Cast<UPanelWidget>(Menu->GetWidgetFromName("mCommittedXPGrid"))->GetChildrenCount();
    }

    // Null until Open has run.
    TObjectPtr<UXPConsumableMenu> Menu;
};

TEST_F(XPConsumableMenu, SixteenPickedCapsulesShowFifteenCardsAndAreSentAsSixteenCommands) {
    Open();
    PickEverything();
    ASSERT_EQ(Menu->GetPicked().size(), 16u) << "the new player's kit";
    // The cards stop at the cap while the selection does not: sixteen capsules are picked, and the
    // one over the cap has no card but is still sent.
    EXPECT_EQ(CommittedCards(), UXPConsumableMenu::MaxCommittedCards);
    // Read before the use, since the same number is compared with the level the profile reaches
    // afterwards.
    const int32 Projected = Menu->GetPotentialLevel();
    EXPECT_GT(Projected, 1);

    Menu->OnExecuteConsumeClick(nullptr);
    // An emptied selection is the sign of success; a refused use keeps it, as the test with the
    // injected fault shows.
    RunUntil([this] { return Menu->GetPicked().empty(); });
    const FJsonValue Sent = Calls.GetLastArguments("use_xp_consumable")["consumablesToUse"];
    ASSERT_EQ(Sent.AsArray().size(), 16u);
    // Capsules of one kind are not merged into a single command with a higher count.
    for (const FJsonValue& Command : Sent.AsArray()) EXPECT_EQ(Command["Count"].AsInteger(), 1);
    EXPECT_EQ(Profile().GetCharacterRecord("Amarael_A").level, Projected) << "the level that was projected";
    EXPECT_EQ(CommittedCards(), 0);
    // With nothing picked the projection falls back to the current level, which is now the one
    // projected before.
    EXPECT_EQ(Menu->GetPotentialLevel(), Projected);
}

// The starter kit holds gear that nobody wears: it must not count in what the capsules would bring.
TEST_F(XPConsumableMenu, ProjectsNoGainWithNothingPickedBeforeAndAfterAUse) {
    Open();
    for (const char* Next : {"ThreatNext", "HealthNext", "DamageNext"}) EXPECT_EQ(Shown(Next), "-") << Next;
    PickEverything();
    EXPECT_NE(Shown("ThreatNext"), "-");
    Menu->OnExecuteConsumeClick(nullptr);
    RunUntil([this] { return Menu->GetPicked().empty(); });
    // Fetched after the use, so the card is worked out from the profile with its new level.
    const auto* Card = Game().m_CharacterLibrary->GetCharacterCardData("Amarael_A", &Profile());
    EXPECT_EQ(Shown("ThreatNow"), std::to_string(Card->ThreatValue)) << "the threat the capsules brought";
    for (const char* Next : {"ThreatNext", "HealthNext", "DamageNext"}) EXPECT_EQ(Shown(Next), "-") << Next;
}

TEST_F(XPConsumableMenu, TheUseButtonTurnsOrangeOnceACapsuleIsPickedAndBackWhenNoneIs) {
    Open();
    const auto* Use = Cast<UCommonButton>(Menu->GetWidgetFromName("mExecuteXPBtn"));
    ASSERT_TRUE(Use && Use->mBtn);
    // Returns the colour by value, so Idle keeps the look from before the first click while later
    // calls read the button afresh.
    const auto Look = [Use] { return Use->mBtn->Style.Normal.Box.Color; };
    const FLinearColor Idle = Look();
    auto* List = Cast<UPaginatedList>(Menu->GetWidgetFromName("mPagedXPList"));
    auto* First = Cast<UItemBase>(List->mGrid->GetChildAt(0));
    ASSERT_TRUE(First);
    First->OnClick();
    EXPECT_NE(Look(), Idle);
    First->OnClick();
    EXPECT_EQ(Look(), Idle);
}

TEST_F(XPConsumableMenu, NeverProjectsBeyondTheTopLevelAndKeepsTheSelectionWhenTheUseFails) {
    // Level 59 is one below the expected top of 60, so five capsules can overshoot it. The counts
    // 3 and 2 in the table make up the five picks expected below.
    SetProgress(
        "{'collection': {'characterArr': {'Amarael_A': {'ID': 'Amarael_A', 'starRating': 1, 'level': 59, "
        "'curXP': 0}}, 'xpConsumableTable': [[0, 0, 0, 3], [], [], [], [], [0, 0, 0, 2]]}}");
    Open();
    PickEverything();
    EXPECT_EQ(Menu->GetPotentialLevel(), 60);

    Backend.InjectFault({.Path = "/ssc/invoke/use_xp_consumable", .Status = 400});
    Menu->OnExecuteConsumeClick(nullptr);
    // Both conditions matter: open input gates alone would also fit a moment at which no request
    // had been made.
    RunUntil(
        [this] { return Menu->GetInputGates().empty() && Backend.CountRequests("/ssc/invoke/use_xp_consumable"); });
    // Extra frames give a late reaction to the refusal time to show before the selection is
    // checked.
    for (int32 Frame = 0; Frame < 10; ++Frame) Engine->Step();
    EXPECT_EQ(Menu->GetPicked().size(), 5u);
    EXPECT_EQ(Profile().GetCharacterRecord("Amarael_A").level, 59);
}

TEST_F(XPConsumableMenu, ACapsuleDroppedFromThePickedPagesIsNoLongerPickedOrTicked) {
    Open();
    PickEverything();
    Menu->TriggerCommittedXPPopup();
    // Held, since the end of a frame frees what nothing refers to.
    const TObjectPtr<UCommittedXPPopup> Popup = Cast<UCommittedXPPopup>(Game().GetPopupMgr()->GetPopupQueue().back());
    ASSERT_TRUE(Popup);
    RunUntil([&] { return Popup->GetBuildState() == EMenuBuildState::Ready; });
    auto* List = Cast<UPaginatedList>(Popup->GetWidgetFromName("mPagedXPList"));
    const UWidget* NavBar = Popup->GetWidgetFromName("mNavBarOverlay");
    EXPECT_EQ(List->GetPageCount(), 2);
    EXPECT_TRUE(NavBar->IsVisible());

    // The unit is read before the click, because the click takes the entry out of the list and the
    // next one moves to place 0. That is why calling this repeatedly drops different capsules.
    const auto DropFirst = [&] {
        auto* Entry = Cast<UItemBase>(List->mGrid->GetChildAt(0));
        auto* Unit = Cast<UXPConsumableContainerData>(Entry->GetData());
        Entry->OnClick();
        return Unit;
    };
    UXPConsumableContainerData* Dropped = nullptr;
    // Sixteen less eight leaves eight, which fit on one page, so the bar for turning pages goes
    // away.
    for (int32 Drop = 0; Drop < 8; ++Drop) Dropped = DropFirst();
    EXPECT_EQ(Popup->GetData().size(), 8u);
    EXPECT_EQ(Menu->GetPicked().size(), 8u);
    EXPECT_FALSE(Dropped->IsSelected) << "the list no longer shows it ticked";
    EXPECT_FALSE(NavBar->IsVisible()) << "one page is left";

    Popup->CloseClick();
    RunUntil([&] { return !Popup->IsInViewport(); });
    EXPECT_EQ(Menu->GetPicked().size(), 8u) << "closing changes nothing";
}

}  // namespace
