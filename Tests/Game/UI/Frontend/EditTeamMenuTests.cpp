#include "Profile/PlayerProfile.h"
#include "Support/Engine/Touches.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/CharacterCardData.h"
#include "UI/Frontend/Components/SortPanel.h"
#include "UI/Frontend/Menus/EditTeamMenu.h"
#include "UI/Panels.h"

namespace {

class EditTeamMenu : public FOnlineGamePastTutorialsFixture {
protected:
    void SetUp() override {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        GEngine->LoadMap("Frontend");
        Team = Profile().GetTeam(ETeamType::Singleplayer);
        ASSERT_EQ(Team.size(), 3u);
    }

    void Open(int32 SelectedSlot, ETeamType TeamType = ETeamType::Singleplayer) {
        auto* State = NewObject<UEditTeamMenuCachedState>();
        State->selectedSlot = SelectedSlot;
        State->teamType = TeamType;
        Game().GetMenuMgr()->TransitionToMenuWithState(EMenuType::EMT_EditTeamMenu, State, true);
        RunUntil([this] {
            Menu = Cast<UEditTeamMenu>(Game().GetMenuMgr()->GetCurrentMenu());
            return Menu && Menu->GetBuildState() == EMenuBuildState::Ready;
        });
    }

    UCharacterSlot& Slot(int32 Index) const {
        return *Cast<UCharacterSlot>(Menu->GetWidgetFromName(FName(fmt::format("mCard{}", Index))));
    }
    std::vector<FName> Slotted() const {
        std::vector<FName> Names;
        for (int32 Index = 0; Index < 3; ++Index)
            Names.push_back(Slot(Index).GetCard() ? Slot(Index).GetCard()->Name : FName());
        return Names;
    }
    UCharacterCardData* CardOf(FName Name) const {
        for (int32 Index = 0; Index < 3; ++Index) {
            if (Slot(Index).GetCard() && Slot(Index).GetCard()->Name == Name) return Slot(Index).GetCard();
        }
        return nullptr;
    }
    void Leave() {
        Game().GetMenuMgr()->TransitionToPrevMenu();
        // It leaves the screen once the team is saved.
        RunUntil([this] { return !Menu->IsInViewport(); });
    }

    std::vector<FName> Team;
    TObjectPtr<UEditTeamMenu> Menu;
};

TEST_F(EditTeamMenu, TouchingACharacterOfAnotherSlotSwapsTheTwo) {
    Open(0);
    const auto [X, Y, Z] = std::tuple(Team[0], Team[1], Team[2]);
    Menu->OnCardAssignClick(CardOf(Z));
    EXPECT_EQ(Slotted(), (std::vector<FName>{Z, Y, X}));
    EXPECT_EQ(std::ranges::count(Menu->GetInputGates(), "SLOT SWAP ANIM"), 1) << "the swap plays first";
    Engine->Run(1);
    EXPECT_TRUE(Menu->GetInputGates().empty());

    // An empty selected slot takes nobody who stands elsewhere.
    Slot(1).SetData(nullptr);
    Slot(1).OnSlotClicked();
    Menu->OnCardAssignClick(CardOf(Z));
    EXPECT_EQ(Slotted(), (std::vector<FName>{Z, FName(), X}));
}

TEST_F(EditTeamMenu, OnlyAChangedOrderIsSaved) {
    Open(2);
    Leave();
    EXPECT_EQ(Profile().GetTeam(ETeamType::Singleplayer), Team);

    Open(1);
    Menu->OnCardAssignClick(CardOf(Team[0]));
    Leave();
    EXPECT_EQ(Profile().GetTeam(ETeamType::Singleplayer), (std::vector<FName>{Team[1], Team[0], Team[2]}));
}

TEST_F(EditTeamMenu, ARemoteMissionAsksForATeamMemberAndSavesNoTeam) {
    Open(0, ETeamType::RemoteMission);
    EXPECT_EQ(Slotted(), (std::vector<FName>{{}, {}, {}})) << "no team stands in a remote mission's slots";
    const UWidget& Continue = *Menu->GetWidgetFromName("mRemoteMissionContinueBtn");
    EXPECT_FALSE(Continue.IsEnabledWithAncestors());

    auto* Roster = Cast<UPanelWidget>(Menu->GetWidgetFromName("mCharacterList"));
    ASSERT_GT(Roster->GetChildrenCount(), 0);
    UCharacterCardData* Member = Cast<UEditTeamCharacterContainer>(Roster->GetChildAt(0))->GetCard();
    ASSERT_TRUE(Member->bCurrentlyOnTeam);
    Menu->OnCardAssignClick(Member);
    Engine->Run(0.5f);
    EXPECT_EQ(Slot(0).GetCard(), nullptr) << "not before the answer";
    Tap("Button2");
    Engine->Run(0.5f);
    EXPECT_EQ(Slot(0).GetCard(), Member);
    EXPECT_TRUE(Continue.IsEnabledWithAncestors());

    Game().GetMenuMgr()->TransitionToPrevMenu();
    RunUntil([this] { return !Menu->IsInViewport(); });
    EXPECT_EQ(Profile().GetTeam(ETeamType::Singleplayer), Team);
}

TEST_F(EditTeamMenu, TheSortPanelReordersTheRoster) {
    Open(0);
    auto& Panel = *Cast<USortPanel>(Menu->GetWidgetFromName("mSortPanel"));
    Cast<USortButton>(Panel.GetWidgetFromName("mThreatValueSortBtn"))->SimulateClick();
    auto* Roster = Cast<UPanelWidget>(Menu->GetWidgetFromName("mCharacterList"));
    ASSERT_EQ(Roster->GetChildrenCount(), 3);
    std::vector<int32> Threats;
    for (UWidget* Entry : Roster->GetAllChildren()) {
        Threats.push_back(Cast<UEditTeamCharacterContainer>(Entry)->GetCard()->ThreatValue);
    }
    EXPECT_TRUE(std::ranges::is_sorted(Threats, std::greater()));
}

}  // namespace
