#include "Profile/PlayerProfile.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/ItemData.h"
#include "UI/Frontend/Components/PaginatedList.h"
#include "UI/Frontend/Menus/XPConsumableMenu.h"
#include "UI/Panels.h"

namespace {

class XPConsumableMenu : public FOnlineGameFixture {
protected:
    void SetUp() override {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        GEngine->LoadMap("Frontend");
    }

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
        auto* List = Cast<UPaginatedList>(Menu->GetWidgetFromName("mPagedXPList"));
        for (int32 Page = 0; Page < List->GetPageCount(); ++Page) {
            if (Page > 0) List->NextPage();
            for (UWidget* Child : List->mGrid->GetAllChildren()) {
                if (auto* Entry = Cast<UItemBase>(Child)) Entry->OnClick();
            }
        }
    }
    int32 CommittedCards() const {
        return Cast<UPanelWidget>(Menu->GetWidgetFromName("mCommittedXPGrid"))->GetChildrenCount();
    }

    TObjectPtr<UXPConsumableMenu> Menu;
};

TEST_F(XPConsumableMenu, SixteenPickedCapsulesShowFifteenCardsAndAreSentAsSixteenCommands) {
    Open();
    PickEverything();
    ASSERT_EQ(Menu->GetPicked().size(), 16u) << "the new player's kit";
    EXPECT_EQ(CommittedCards(), UXPConsumableMenu::MaxCommittedCards);
    const int32 Projected = Menu->GetPotentialLevel();
    EXPECT_GT(Projected, 1);

    Menu->OnExecuteConsumeClick(nullptr);
    RunUntil([this] { return Menu->GetPicked().empty(); });
    const FJsonValue Sent = Backend.GetLastArguments("use_xp_consumable")["consumablesToUse"];
    ASSERT_EQ(Sent.AsArray().size(), 16u);
    for (const FJsonValue& Command : Sent.AsArray()) EXPECT_EQ(Command["Count"].AsInteger(), 1);
    EXPECT_EQ(Profile().GetCharacterRecord("Amarael_A").level, Projected) << "the level that was projected";
    EXPECT_EQ(CommittedCards(), 0);
    EXPECT_EQ(Menu->GetPotentialLevel(), Projected);
}

TEST_F(XPConsumableMenu, NeverProjectsBeyondTheTopLevelAndKeepsTheSelectionWhenTheUseFails) {
    SetProgress(
        "{'collection': {'characterArr': {'Amarael_A': {'ID': 'Amarael_A', 'starRating': 1, 'level': 59, "
        "'curXP': 0}}, 'xpConsumableTable': [[0, 0, 0, 3], [], [], [], [], [0, 0, 0, 2]]}}");
    Open();
    PickEverything();
    EXPECT_EQ(Menu->GetPotentialLevel(), 60);

    Backend.InjectFault({.Path = "/ssc/invoke/use_xp_consumable", .Status = 400});
    Menu->OnExecuteConsumeClick(nullptr);
    RunUntil(
        [this] { return Menu->GetInputGates().empty() && Backend.CountRequests("/ssc/invoke/use_xp_consumable"); });
    for (int32 Frame = 0; Frame < 10; ++Frame) Engine->Step();
    EXPECT_EQ(Menu->GetPicked().size(), 5u);
    EXPECT_EQ(Profile().GetCharacterRecord("Amarael_A").level, 59);
}

}  // namespace
