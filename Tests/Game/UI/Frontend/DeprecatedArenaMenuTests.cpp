/*
 * Feeds the older arena leaderboard menu data made by hand and checks the texts, reward tiles,
 * rows and tabs that it builds from it. The fixture creates the widgets itself and hands them to
 * the menu through SetReferences, so it can look at them directly and needs no layout. Each test
 * sets Data and then calls PostAddedToViewport, which fills the widgets; Data set later would not
 * show until the next call.
 */
#include "Catalogue/ItemData.h"
#include "OnlineData/ArenaMenuData.h"
#include "Support/Game/OfflineGame.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/RewardItemContainer.h"
#include "UI/Frontend/Menus/DeprecatedArenaMenus.h"
#include "UI/Panels.h"
#include "UI/TextBlock.h"

namespace {

/// The older leaderboard, given its data by hand, since nothing sends it any.
class DeprecatedLeaderboardMenu : public ::testing::Test {
protected:
    DeprecatedLeaderboardMenu() {
        Menu = CreateWidget<UDEPRECATED_MPLeaderboardMenu>(Game.operator->());
        // Plain widgets will do for the rows, which are only counted. The reward tile needs its
        // real class, since its fill and item are checked.
        Menu->LeaderboardEntryBluePrint = UUserWidget::StaticClass();
        Menu->RewardEntryBluePrint = UUserWidget::StaticClass();
        Menu->RewardItemBluePrint = URewardItemContainer::StaticClass();
        // The tabs can only switch to views that the switcher holds, so both are added before the
        // menu gets its references.
        Switcher->AddChild(LeadersView);
        Switcher->AddChild(RewardsView);
        Menu->SetReferences(Name, Rank, Rating, Duration, LeadersView, LeadersList, RewardsView, RewardsList,
                            LeadersTab, RewardsTab, Switcher, SeasonRewards, DailyRewards);
    }

    // Each reward is a separate object, so a test can tell by the pointer which item a tile shows.
    static UMPRewardsListData* Tier(size_t SeasonRewards) {
        auto* Rewards = NewObject<UMPRewardsListData>();
        for (size_t Reward = 0; Reward < SeasonRewards; ++Reward)
            Rewards->SeasonRewards.emplace_back(NewObject<UItemData>());
        Rewards->DailyReward = NewObject<UItemData>();
        return Rewards;
    }

    // Declared first, so the game exists before the widgets below are created and is destroyed
    // after the other members.
    FOfflineGame Game;
    UDEPRECATED_MPLeaderboardMenu* Menu = nullptr;
    UTextBlock *Name = NewObject<UTextBlock>(), *Rank = NewObject<UTextBlock>(), *Rating = NewObject<UTextBlock>(),
               *Duration = NewObject<UTextBlock>();
    UVerticalBox *LeadersView = NewObject<UVerticalBox>(), *RewardsView = NewObject<UVerticalBox>();
    UVerticalBox *LeadersList = NewObject<UVerticalBox>(), *RewardsList = NewObject<UVerticalBox>();
    UHorizontalBox *SeasonRewards = NewObject<UHorizontalBox>(), *DailyRewards = NewObject<UHorizontalBox>();
    UButton *LeadersTab = NewObject<UButton>(), *RewardsTab = NewObject<UButton>();
    UWidgetSwitcher* Switcher = NewObject<UWidgetSwitcher>();
};

TEST_F(DeprecatedLeaderboardMenu, ShowsTheSeasonTheCurrentTiersRewardsAndARowForEachLeaderAndTier) {
    auto* Data = NewObject<UMPLeaderboardMenuData>();
    Data->DisplayName = "Wren";
    Data->SeasonRank = 4;
    Data->ArenaRating = 1120;
    // Both ends of the season carry a time of day, while the expected text is made from the bare
    // dates: the time must not show.
    Data->SeasonStart = FDateTime(2026, 3, 2, 17, 30);
    Data->SeasonEnd = FDateTime(2026, 3, 30, 9, 5);
    Data->Leaders = {NewObject<UMultiplayerOpponentData>(), NewObject<UMultiplayerOpponentData>()};
    // Every tier has a different number of season rewards, so the four tiles expected below can
    // only come from index 1.
    Data->Rewards = {Tier(1), Tier(4), Tier(2)};
    Data->currentTierIndex = 1;
    Menu->Data = Data;
    Menu->PostAddedToViewport();

    EXPECT_EQ(Name->GetText().ToString(), "Wren");
    EXPECT_EQ(Rank->GetText().ToString(), "4");
    EXPECT_EQ(Rating->GetText().ToString(), "1,120");
    EXPECT_EQ(Duration->GetText().ToString(), FText::AsDate(FDateTime(2026, 3, 2)).ToString() + " - " +
                                                  FText::AsDate(FDateTime(2026, 3, 30)).ToString());
    ASSERT_EQ(SeasonRewards->GetChildrenCount(), 4) << "the second tier's season rewards";
    for (int32 Index = 0; Index < 4; ++Index) {
        const auto* Tile = Cast<URewardItemContainer>(SeasonRewards->GetChildAt(Index));
        ASSERT_NE(Tile, nullptr);
        // The tiles share the width evenly: four rewards give each 1 / 4 = 0.25.
        EXPECT_FLOAT_EQ(Tile->Fill, 0.25f);
        EXPECT_EQ(Tile->GetData(), Data->Rewards[1]->SeasonRewards[size_t(Index)]);
    }
    EXPECT_EQ(LeadersList->GetChildrenCount(), 2);
    EXPECT_EQ(RewardsList->GetChildrenCount(), 3);

    // Rewards comes first, so that the second press really has to bring the leaders back.
    RewardsTab->OnClicked.Broadcast();
    EXPECT_EQ(Switcher->GetActiveWidget(), RewardsView);
    LeadersTab->OnClicked.Broadcast();
    EXPECT_EQ(Switcher->GetActiveWidget(), LeadersView);
}

TEST_F(DeprecatedLeaderboardMenu, WithoutDataOrATierOfThatIndexItShowsNothing) {
    // No data has been set yet: the menu must get through this and leave its widgets empty.
    Menu->PostAddedToViewport();
    EXPECT_TRUE(Name->GetText().IsEmpty());
    EXPECT_EQ(LeadersList->GetChildrenCount(), 0);

    auto* Data = NewObject<UMPLeaderboardMenuData>();
    Data->Rewards = {Tier(2)};
    // An index of -1 names no tier, so no season rewards appear, yet the list of tiers still gets
    // its one row.
    Data->currentTierIndex = -1;
    Menu->Data = Data;
    Menu->PostAddedToViewport();
    EXPECT_EQ(SeasonRewards->GetChildrenCount(), 0);
    EXPECT_EQ(RewardsList->GetChildrenCount(), 1);
}

}  // namespace
