/*
 * Tests the menu in which a player fills the team's three slots, in normal play, in the tutorial
 * that adds a third member, and when picking a character for a remote mission. A shared template
 * logs in, opens the menu with a chosen slot and team type, and reads the slots back as names; two
 * fixtures build on it, one past the tutorials and one in the middle of them. Assigning a card
 * changes the slots at once or after a question, but the profile's team is compared only after the
 * menu has been left, because that is when it is saved.
 */
#include "Catalogue/CharacterCardData.h"
#include "Profile/PlayerProfile.h"
#include "Progression/TutorialManager.h"
#include "Support/Engine/Touches.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/CharacterCard.h"
#include "UI/Frontend/Components/CharacterSlot.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Components/SortPanel.h"
#include "UI/Frontend/Menus/EditTeamMenu.h"
#include "UI/Frontend/Menus/RemoteMissionSelectMenu.h"
#include "UI/Frontend/Popups/MenuTutorialPopup.h"
#include "UI/Panels.h"

namespace {

/// The edit team of a player past the tutorials, or of a new player on the way to it.
template <class TPlayer>
class TEditTeamMenu : public TPlayer {
protected:
    using TPlayer::Game;
    using TPlayer::Profile;

    /// Progress, if given, is set before the frontend opens.
    void Start(std::string_view Progress = {}) {
        TPlayer::LogIn();
        TPlayer::RunUntil([] { return Game().IsOnlineReady(); });
        if (!Progress.empty()) TPlayer::SetProgress(Progress);
        GEngine->LoadMap("Frontend");
        // A copy of the saved order from before the menu opens, against which the tests compare
        // later.
        Team = Profile().GetTeam(ETeamType::Singleplayer);
    }

    // The menu takes its selected slot, counted from 0, and its team type from the cached state,
    // so both are set before the transition. Menu is looked up anew each time, as a test may open
    // the menu more than once.
    void Open(int32 SelectedSlot, ETeamType TeamType = ETeamType::Singleplayer) {
        auto* State = NewObject<UEditTeamMenuCachedState>();
        State->selectedSlot = SelectedSlot;
        State->teamType = TeamType;
        Game().GetMenuMgr()->TransitionToMenuWithState(EMenuType::EMT_EditTeamMenu, State, true);
        TPlayer::RunUntil([this] {
            Menu = Cast<UEditTeamMenu>(Game().GetMenuMgr()->GetCurrentMenu());
            return Menu && Menu->GetBuildState() == EMenuBuildState::Ready;
        });
    }

    UCharacterSlot& Slot(int32 Index) const {
        return *Cast<UCharacterSlot>(Menu->GetWidgetFromName(FName(fmt::format("mCard{}", Index))));
    }
    // An empty slot gives an empty name instead of being left out, so a position in the result is
    // always the slot's index.
    std::vector<FName> Slotted() const {
        std::vector<FName> Names;
        for (int32 Index = 0; Index < 3; ++Index)
            Names.push_back(Slot(Index).GetCard() ? Slot(Index).GetCard()->Name : FName());
        return Names;
    }
    // Looks through the slots and not the roster, so it finds only characters who stand in the
    // team now, and gives null for others.
    UCharacterCardData* CardOf(FName Name) const {
        for (int32 Index = 0; Index < 3; ++Index) {
            if (Slot(Index).GetCard() && Slot(Index).GetCard()->Name == Name) return Slot(Index).GetCard();
        }
        return nullptr;
    }
    void Leave() {
        Game().GetMenuMgr()->TransitionToPrevMenu();
        // It leaves the screen once the team is saved.
        TPlayer::RunUntil([this] { return !Menu->IsInViewport(); });
    }

    std::vector<FName> Team;
    TObjectPtr<UEditTeamMenu> Menu;
};

class EditTeamMenu : public TEditTeamMenu<FOnlineGamePastTutorialsFixture> {
protected:
    void SetUp() override {
        Start();
        // The tests index Team up to 2. A fatal failure in SetUp keeps the test body from running
        // on a shorter team.
        ASSERT_EQ(Team.size(), 3u);
    }
};

/// A new player at the tutorial that fills the team's third place.
class SlottingTutorial : public TEditTeamMenu<FOnlineGameFixture> {
protected:
    void SetUp() override {
        // Past the chest, which brought Amarael, and the look round the store.
        Start(
            "{'playerFTUEProgress': {'tutorialIndex': 4, 'bCompleted': false}, "
            "'collection.characterArr.Amarael_A.starRating': 1}");
        RunUntil([] { return Game().GetMenuMgr()->GetCurrentMenuType() == EMenuType::EMT_MainMenu; });
        // Index 2 is the third place, the one this lesson is about.
        Open(2);
        Engine->Run(1);
    }

    static ETutorialButtonType Current() { return Profile().GetTutorialManager()->GetCurrentTutorialButton(); }
    static bool IsHome() { return Game().GetMenuMgr()->GetCurrentMenuType() == EMenuType::EMT_MainMenu; }

    /// Taps the tutorial character's card in the roster.
    static void TapNewCharacter() {
        // A static function has no Menu to ask, so the roster is found by name in the viewport.
        const auto* Roster = Cast<UPanelWidget>(UGameViewportClient::Get()->FindWidget("mCharacterList"));
        ASSERT_NE(Roster, nullptr);
        for (int32 Index = 0; Index < Roster->GetChildrenCount(); ++Index) {
            const auto* Entry = Cast<UEditTeamCharacterContainer>(Roster->GetChildAt(Index));
            if (Entry && Entry->GetCard()->Name == UTutorialManager::GetTutorialCharacterName()) {
                // The path for a tap counts children from 1 while GetChildAt counts from 0: the
                // first card is "mCharacterList.1".
                Tap(fmt::format("mCharacterList.{}", Index + 1));
                return;
            }
        }
        // The failure is recorded but does not stop the calling test, which goes on to its own
        // checks.
        ADD_FAILURE() << "the roster has no tutorial character";
    }
};

// The menu opens with the third place selected, so a player taps her card first, and may close before her welcome
// is read: both are the lesson's taps, whatever their order. (The order that the tutorial lights is FirstHour.lua's.)
TEST_F(SlottingTutorial, HerCardBeforeThePlaceAndACloseBeforeHerWelcomeEndTheLesson) {
    ASSERT_EQ(Current(), ETutorialButtonType::EditTeam_3rdCharacterSlot);
    TapNewCharacter();
    // One tap is enough, because the third place was already selected when the menu opened.
    EXPECT_EQ(Slotted()[2], UTutorialManager::GetTutorialCharacterName());
    ASSERT_EQ(Current(), ETutorialButtonType::EditTeam_NewCharacterCard) << "her welcome is on screen";
    // Fetched while the welcome is up, so that the same popup can be checked for closing after the
    // tap on the close button.
    const UMenuTutorialPopup* Welcome = Game().GetMenuMgr()->GetTutorialPopup();
    ASSERT_NE(Welcome, nullptr);
    Engine->Run(1);
    // Done before her welcome is read: the welcome stands clear of it, and the close puts it away.
    ASSERT_TRUE(Tap("mCloseBtn"));
    // The step is reported to the back end exactly once, although the taps came in another order
    // than the tutorial's.
    RunUntil([this] { return Backend.CountRequests("/ssc/invoke/go_to_next_tutorial") == 1; });
    EXPECT_TRUE(Welcome->IsClosing());
    RunUntil(IsHome);
    EXPECT_EQ(Profile().GetTutorialManager()->GetCurrentTutorialType(), ETutorialType::StartCheckListFight);
}

// A close before she stands in the team goes back at once and leaves the lesson where it was.
TEST_F(SlottingTutorial, ACloseWithoutHerGoesBackAtOnceAndKeepsTheStep) {
    Tap("mCloseBtn");
    RunUntil(IsHome);
    EXPECT_EQ(Backend.CountRequests("/ssc/invoke/go_to_next_tutorial"), 0);
    EXPECT_EQ(Current(), ETutorialButtonType::EditTeam_3rdCharacterSlot);
    // Lets the main menu finish building, so that the test does not end in the middle of it.
    RunUntil([] { return Game().GetMenuMgr()->GetCurrentMenu()->GetBuildState() == EMenuBuildState::Ready; });
}

TEST_F(EditTeamMenu, TouchingACharacterOfAnotherSlotSwapsTheTwo) {
    Open(0);
    const auto [X, Y, Z] = std::tuple(Team[0], Team[1], Team[2]);
    // Slot 0 is selected and holds X, while Z stands in slot 2. The two change places, and X, Y, Z
    // becomes Z, Y, X.
    Menu->OnCardAssignClick(CardOf(Z));
    EXPECT_EQ(Slotted(), (std::vector<FName>{Z, Y, X}));
    EXPECT_EQ(std::ranges::count(Menu->GetInputGates(), "SLOT SWAP ANIM"), 1) << "the swap plays first";
    // A second is long enough for the swap to finish and lift its input gate, which leaves the
    // menu free for the next click.
    Engine->Run(1);
    EXPECT_TRUE(Menu->GetInputGates().empty());

    // An empty selected slot takes nobody who stands elsewhere.
    Slot(1).SetData(nullptr);
    // Slot 1 has just been emptied and is now the selected one. Moving Z there would only shift
    // the gap to slot 0, so the expected order keeps Z where it is.
    Slot(1).OnSlotClicked();
    Menu->OnCardAssignClick(CardOf(Z));
    EXPECT_EQ(Slotted(), (std::vector<FName>{Z, FName(), X}));
}

TEST_F(EditTeamMenu, OnlyAChangedOrderIsSaved) {
    Open(2);
    Leave();
    EXPECT_EQ(Profile().GetTeam(ETeamType::Singleplayer), Team);

    Open(1);
    // Slot 1 is selected and the first member's card is touched, so the first two change places
    // and the saved order becomes 1, 0, 2.
    Menu->OnCardAssignClick(CardOf(Team[0]));
    Leave();
    EXPECT_EQ(Profile().GetTeam(ETeamType::Singleplayer), (std::vector<FName>{Team[1], Team[0], Team[2]}));
}

TEST_F(EditTeamMenu, ARemoteMissionAsksForATeamMemberAndSavesNoTeam) {
    Open(0, ETeamType::RemoteMission);
    EXPECT_EQ(Slotted(), (std::vector<FName>{{}, {}, {}})) << "no team stands in a remote mission's slots";
    const UWidget& Continue = *Menu->GetWidgetFromName("mRemoteMissionContinueBtn");
    // Also false if a parent is disabled, so this tells whether the player could press the button
    // at all.
    EXPECT_FALSE(Continue.IsEnabledWithAncestors());

    auto* Roster = Cast<UPanelWidget>(Menu->GetWidgetFromName("mCharacterList"));
    ASSERT_GT(Roster->GetChildrenCount(), 0);
    auto* Entry = Cast<UEditTeamCharacterContainer>(Roster->GetChildAt(0));
    UCharacterCardData* Member = Entry->GetCard();
    // The case needs a character who is on the team, since only then does the menu ask before it
    // assigns.
    ASSERT_TRUE(Member->bCurrentlyOnTeam);
    // Shown as on the team, by a label that leaves the fighter in sight: a veil over the whole card looks like one
    // taken out of the team.
    UCharacterCard& Card = *Entry->GetCardWidget();
    EXPECT_EQ(Cast<UQuorlTextWidget>(Card.GetWidgetFromName("mUnavailableTxt"))->GetText().ToString(), "On the Team");
    UWidget& Veil = *Card.GetWidgetFromName("Veil");
    EXPECT_EQ(Veil.GetOpacity(), 1.0f);
    const auto Area = [](UWidget& Widget) {
        const FVector2D Size = Widget.GetGeometry().GetLocalSize();
        return Size.X * Size.Y;
    };
    // At full opacity the veil would hide what lies under it, so it may cover less than a quarter
    // of the card.
    EXPECT_LT(Area(Veil), Area(Card) / 4);
    Menu->OnCardAssignClick(Member);
    Engine->Run(0.5f);
    EXPECT_EQ(Slot(0).GetCard(), nullptr) << "not before the answer";
    // Presses the popup's button that agrees. Only then does the character move into the slot and
    // the continue button come alive.
    Tap("Button2");
    Engine->Run(0.5f);
    EXPECT_EQ(Slot(0).GetCard(), Member);
    EXPECT_TRUE(Continue.IsEnabledWithAncestors());

    Game().GetMenuMgr()->TransitionToPrevMenu();
    RunUntil([this] { return !Menu->IsInViewport(); });
    // The slot held a team member for the remote mission, and leaving must not write that to the
    // single-player team.
    EXPECT_EQ(Profile().GetTeam(ETeamType::Singleplayer), Team);
}

TEST_F(EditTeamMenu, ContinuingARemoteMissionOffersTheChosenCharactersMissionsForItsSlot) {
    Open(0, ETeamType::RemoteMission);
    // Open sets only the selected slot and the team type, so the remote mission's own slot is put
    // into the state here. It differs from the selected slot 0, which shows below which of the two
    // is passed on.
    Cast<UEditTeamMenuCachedState>(Menu->mMenuCachedState)->remoteMissionSlotIdx = 2;
    auto* Roster = Cast<UPanelWidget>(Menu->GetWidgetFromName("mCharacterList"));
    UCharacterCardData* Member = Cast<UEditTeamCharacterContainer>(Roster->GetChildAt(0))->GetCard();
    // The first in the roster is a team member, so the choice again has to be confirmed before it
    // counts.
    Menu->OnCardAssignClick(Member);
    Engine->Run(0.5f);
    Tap("Button2");
    Engine->Run(0.5f);

    Menu->OnRemoteMissionContinueClicked(nullptr);
    URemoteMissionsMissionSelectMenu* Select = nullptr;
    RunUntil([&] {
        Select = Cast<URemoteMissionsMissionSelectMenu>(Game().GetMenuMgr()->GetCurrentMenu());
        return Select && Select->GetBuildState() == EMenuBuildState::Ready;
    });
    // The next menu knows the choice only from this state: the slot number, the character's card
    // and the slot marked as assigned.
    auto* State = Cast<URemoteMissionsMissionSelectCachedState>(Select->mMenuCachedState);
    ASSERT_TRUE(State);
    EXPECT_EQ(State->SlotNumber, 2);
    EXPECT_EQ(State->CharacterSlotData->CurrentCharacter, Member);
    EXPECT_EQ(State->CharacterSlotData->State, ERemoteMissionCharacterSlotState::Assigned);
    ASSERT_TRUE(Select->mData);
    EXPECT_EQ(Cast<UPanelWidget>(Select->GetWidgetFromName("Missions"))->GetChildrenCount(),
              static_cast<int32>(Select->mData->RemoteMissionSlots.size()));
    // Without this, a menu with no missions would pass the comparison above as 0 equal to 0.
    EXPECT_FALSE(Select->mData->RemoteMissionSlots.empty());
}

TEST_F(EditTeamMenu, TheSortPanelReordersTheRoster) {
    Open(0);
    auto& Panel = *Cast<USortPanel>(Menu->GetWidgetFromName("mSortPanel"));
    // A single click on this button has to sort by threat from the highest down.
    Cast<USortButton>(Panel.GetWidgetFromName("mThreatValueSortBtn"))->SimulateClick();
    auto* Roster = Cast<UPanelWidget>(Menu->GetWidgetFromName("mCharacterList"));
    ASSERT_EQ(Roster->GetChildrenCount(), 3);
    std::vector<int32> Threats;
    for (UWidget* Entry : Roster->GetAllChildren()) {
        Threats.push_back(Cast<UEditTeamCharacterContainer>(Entry)->GetCard()->ThreatValue);
    }
    // With std::greater the order must fall or stay level, so characters of equal threat may stand
    // either way round.
    EXPECT_TRUE(std::ranges::is_sorted(Threats, std::greater()));
}

}  // namespace
