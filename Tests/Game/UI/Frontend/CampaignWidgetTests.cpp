/*
 * Puts single campaign, story and arena widgets on screen in their real layouts, fills them with
 * data made by hand and reads back their texts, visibility and enabled state. No back end runs;
 * names come from the text tables, or fall back to the key where a table has none. Taps go to the
 * middle of a widget as it is laid out, so a test runs some time after showing it. Delegates that
 * write to local variables tell whether a tap got through and what it handed on.
 */
#include "Catalogue/CharacterCardData.h"
#include "Support/Engine/Touches.h"
#include "Support/Game/OfflineGame.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/ArenaWidgets.h"
#include "UI/Frontend/Components/CampaignWidgets.h"
#include "UI/Frontend/Components/CharacterCard.h"
#include "UI/Frontend/Components/StoryWidgets.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/TextBlock.h"

namespace {

/// The campaign, story and arena pieces in their real layouts, over texts and art without a back end.
class FrontendPieces : public ::testing::Test {
protected:
    // T is the native class to work with, while the path names the layout that derives from it.
    // The widget goes on screen at once, since a tap needs its place there.
    template <class T>
    T* Show(std::string_view Path) {
        T* Widget = CreateWidget<T>(Game.operator->(), LoadClass<T>(Path));
        EXPECT_NE(Widget, nullptr) << Path;
        if (Widget) Widget->AddToViewport();
        return Widget;
    }

    // The place comes from the layout, so the widget must have been on screen for a frame or more
    // before the first tap.
    static void TapOn(UWidget& Widget) { TapAt(Widget.GetGeometry().GetScreenBounds().GetCenter()); }

    // A missing text gives a value such as "<no text Title>", so the failed check names the widget
    // that was sought.
    static FString TextOf(const UUserWidget& Owner, FName Name) {
        const auto* Text = Cast<UTextBlock>(Owner.GetWidgetFromName(Name));
        return Text ? Text->GetText().ToString() : "<no text " + Name.ToString() + ">";
    }

    FOfflineGame Game;
};

TEST_F(FrontendPieces, ACampaignBattleTakesATapOnlyWhileItCanBePlayed) {
    using enum EBattleType;
    using ECampaignProgressionState::Completed, ECampaignProgressionState::Locked, ECampaignProgressionState::Unlocked;
    // A normal battle is open only while Unlocked, and Completed shuts it. Boss battles stay open
    // once Completed, and a mini boss is still shut while Locked. Raid boss and tutorial battles
    // take no tap even when Unlocked, so the type is looked at as well as the state.
    const struct {
        EBattleType Type;
        ECampaignProgressionState State;
        bool bEnabled;
    } Cases[] = {
        {Normal, Unlocked, true},
        {Normal, Completed, false},
        {Normal, Locked, false},
        {Boss, Completed, true},
        {MiniBoss, Unlocked, true},
        {MiniBoss, Locked, false},
        {Boss, FCampaignNodeData::CompletedRepeatable, true},
        {RaidBoss, Unlocked, false},
        {Tutorial, Unlocked, false},
    };
    for (const auto& Case : Cases) {
        auto* Node = Show<UCampaignNode>("/Game/UI/Campaign/CampaignNode");
        int32 Taps = 0;
        Node->ClickDelegate = [&Taps](UCampaignNode*) { ++Taps; };
        Node->SetData({.progressionState = Case.State, .battleType = Case.Type, .battleID = "Battle 7"});
        Game.Run(0.1f);
        EXPECT_EQ(TextOf(*Node, "mTitle"), "Battle 7");
        TapOn(*Node);
        EXPECT_EQ(Taps, Case.bEnabled ? 1 : 0) << EnumName(Case.Type) << " " << EnumName(Case.State);
        // The node of the next case would come up in the same place, and its delegate writes to a
        // counter that ends with this pass.
        Node->RemoveFromParent();
    }
}

TEST_F(FrontendPieces, DifficultiesAreNamedFromTheTablesOrByTheirKey) {
    auto* Tab = Show<UCampaignDifficulty>("/Game/UI/Campaign/CampaignDifficulty");
    Tab->SetData({EDifficulty::Heroic});
    EXPECT_EQ(TextOf(*Tab, "mTitle"), "Heroic");
    Tab->SetData({EDifficulty::SuperHeroic});
    EXPECT_EQ(TextOf(*Tab, "mTitle"), "SuperHeroic") << "the campaign table has no such text";

    auto* Challenge = Show<UChallengeDifficulty>("/Game/UI/Campaign/ChallengeDifficulty");
    // Before SetData has been called the getters must answer without data: MAX for no difficulty,
    // and 0 for both counts.
    EXPECT_EQ(Challenge->GetDifficulty(), EDifficulty::MAX);
    EXPECT_EQ(Challenge->GetNumCompletionsAvailable(), 0);
    EXPECT_EQ(Challenge->GetNumRefillsPurchased(), 0);
    auto* Data = NewObject<UChallengeDifficultyData>(Challenge);
    // The data holds a plain number, and 2 stands for SuperHeroic. Its title here is "Super
    // Heroic" with a space, from a table that has the text, while the campaign tab above fell back
    // to the key.
    Data->Difficulty = 2;
    Data->NumCompletionsAvailable = 3;
    Data->NumCompletionRefillsPurchased = 1;
    Data->ProgressionState = EChallengeDifficultyProgressionState::Locked;
    Challenge->SetData(Data);
    EXPECT_EQ(TextOf(*Challenge, "Title"), "Super Heroic");
    EXPECT_EQ(TextOf(*Challenge, "Runs"), "3");
    EXPECT_TRUE(Challenge->GetWidgetFromName("Closed")->IsVisible());
    EXPECT_EQ(Challenge->GetDifficulty(), EDifficulty::SuperHeroic);
    EXPECT_EQ(Challenge->GetNumRefillsPurchased(), 1);
}

TEST_F(FrontendPieces, StoryNamesLoseTheirUnderscoresAndRatingsShowWhatTheyCan) {
    auto* Mission = Show<UStoryMissionButton>("/Game/UI/Story/MissionButton");
    // Starts as the empty name, which later shows that the locked mission let no tap through.
    FName Tapped;
    Mission->ClickDelegate = [&Tapped](FName Name) { Tapped = Name; };
    Mission->SetName("Toll_at_the_Gate");
    EXPECT_EQ(TextOf(*Mission, "Title"), "Toll at the Gate");
    Mission->SetName("Moonwell");
    EXPECT_EQ(TextOf(*Mission, "Title"), "Moonwell");

    const auto CountShown = [&] {
        return std::ranges::count_if(Mission->mRatingIcons, [](const UImage* Icon) { return Icon->IsVisible(); });
    };
    Mission->SetRating(0);
    EXPECT_EQ(CountShown(), 0);
    Mission->SetRating(2);
    EXPECT_EQ(CountShown(), 2);
    // More than there are icons: the rating is cut to the three that can be shown.
    Mission->SetRating(9);
    EXPECT_EQ(CountShown(), 3);

    Mission->SetLockedStatus(true);
    Game.Run(0.1f);
    TapOn(*Mission);
    EXPECT_EQ(Tapped, FName());
    Mission->SetLockedStatus(false);
    TapOn(*Mission);
    EXPECT_EQ(Tapped, "Moonwell");
}

TEST_F(FrontendPieces, AChapterFoldsItsMissionsOutAndBackAndPassesOnTheirTaps) {
    auto* Chapter = Show<UChapterButton>("/Game/UI/Story/ChapterButton");
    Chapter->SetName("The_Road_Home");
    EXPECT_EQ(TextOf(*Chapter, "Title"), "The Road Home");
    Chapter->SetLockedStatus(true);
    EXPECT_TRUE(Chapter->mLockContainer->IsVisible());
    Chapter->SetLockedStatus(false);
    EXPECT_FALSE(Chapter->mLockContainer->IsVisible());

    Game.Run(0.1f);
    TapOn(*Chapter->mButton);
    // Follows at once, while the first tap is still unfolding the missions. Were it taken, they
    // would be folded away again after the second that runs next.
    TapOn(*Chapter->mButton);
    Game.Run(1);
    EXPECT_TRUE(Chapter->missionsAreVisible) << "a tap during the animation is ignored";
    TapOn(*Chapter->mButton);
    Game.Run(1);
    EXPECT_FALSE(Chapter->missionsAreVisible);

    std::pair<FName, FName> Tapped;
    Chapter->ClickDelegate = [&Tapped](FName ChapterName, FName MissionName) { Tapped = {ChapterName, MissionName}; };
    // Called directly, in place of a tap on a mission. The chapter adds its own name as it was
    // set, "The_Road_Home" with underscores, not the title it shows, so the receiver can look it
    // up.
    Chapter->HandleMissionClick("Second");
    EXPECT_EQ(Tapped, std::pair(FName("The_Road_Home"), FName("Second")));
}

TEST_F(FrontendPieces, StoryNodesAndTabsTellWhetherTheyCanBePlayed) {
    auto* Node = Show<UStoryNode>("/Game/UI/Story/StoryNode");
    Node->SetData({.titleKey = "Retry", .bAvailable = 0});
    EXPECT_EQ(TextOf(*Node, "mTitle"), "Retry");
    EXPECT_FALSE(Node->mButton->GetIsEnabled());
    // The lock is drawn but takes no touches itself.
    EXPECT_EQ(Node->mLockIcon->GetVisibility(), EVisibility::HitTestInvisible);
    // The flag is a number, and 7 shows that whatever is not 0 counts as available. The key is in
    // no table, so it becomes the title as it stands.
    Node->SetData({.titleKey = "No_Such_Key", .bAvailable = 7});
    EXPECT_EQ(TextOf(*Node, "mTitle"), "No_Such_Key");
    EXPECT_TRUE(Node->mButton->GetIsEnabled());
    EXPECT_EQ(Node->mLockIcon->GetVisibility(), EVisibility::Hidden);

    auto* Tab = Show<UStoryTab>("/Game/UI/Story/StoryTab");
    Tab->SetData({.chapterNumber = 12});
    EXPECT_EQ(TextOf(*Tab, "mTitle"), "Chapter 12");

    auto* Stop = Show<UMapNode>("/Game/UI/Story/MapNode");
    Stop->FillOut(3);
    EXPECT_EQ(TextOf(*Stop, "Number"), "3");
    Stop->SetLockedStatus(true);
    EXPECT_FALSE(Stop->mButton->GetIsEnabled());
}

TEST_F(FrontendPieces, ATierShowsItsRewardsOrItsLeadersAndAnUnknownTierSaysSo) {
    auto* Entry = Show<UMPTierListEntry>("/Game/UI/Arena/TierListEntry");
    const auto Shown = [&](FName Name) { return Entry->GetWidgetFromName(Name)->IsVisible(); };
    // The entry picks its content by the class of its data. The base class is neither rewards nor
    // leaders, so nothing is shown.
    Entry->SetData(NewObject<UMPTierListData>(Entry));
    EXPECT_FALSE(Shown("Header") || Shown("Rewards") || Shown("Leaders"));

    auto* Rewards = NewObject<UMPTierRewardListData>(Entry);
    // No tier has this number, so the name becomes "#BUGME" while the rewards still show.
    Rewards->Tier = -1;
    Rewards->Rewards = NewObject<UMPRewardsListData>(Rewards);
    Entry->SetData(Rewards);
    EXPECT_EQ(TextOf(*Entry, "TierName"), "#BUGME");
    EXPECT_TRUE(Shown("Rewards"));
    EXPECT_FALSE(Shown("Leaders"));

    auto* Leaders = NewObject<UMPTierLeaderListData>(Entry);
    // The list holds the object; the raw pointer is only for filling it in.
    auto* First = Leaders->Leaders.emplace_back(NewObject<UMPLeaderboardEntryData>(Leaders)).Get();
    First->Rank = 1;
    First->ProfileName = "Quillon";
    First->Rating = 3120;
    auto* Second = Show<UMPTierListEntry>("/Game/UI/Arena/TierListEntry");
    Second->SetData(Leaders);
    // The rows are made from the data, so the first leader is the first child of the panel.
    auto* Row = Cast<UMPLeaderboardEntry>(Cast<UPanelWidget>(Second->GetWidgetFromName("LeaderRows"))->GetChildAt(0));
    ASSERT_NE(Row, nullptr);
    EXPECT_EQ(TextOf(*Row, "Name"), "Quillon");
    EXPECT_EQ(TextOf(*Row, "Rating"), "3,120");
    EXPECT_FALSE(Second->GetWidgetFromName("Header")->IsVisible());
}

TEST_F(FrontendPieces, TheOlderHubCountsOnlyTheCardsThatItShows) {
    auto* Opponent = NewObject<UMultiplayerOpponentData>(Game.operator->());
    Opponent->DisplayName = "Brackenridge";
    // One card more than the entry shows. The first three make 100 + 200 + 300 = 600; with the
    // fourth it would be 4600.
    for (const int32 Threat : {100, 200, 300, 4000}) {
        auto* Card = Opponent->CharacterCards.emplace_back(NewObject<UCharacterCardData>(Opponent)).Get();
        Card->Name = "Amarael_A";
        Card->ThreatValue = Threat;
    }
    auto* Entry = Show<UDEPRECATED_MPOpponentEntry>("/Game/UI/Arena/OpponentEntry");
    Entry->SetData(Opponent);
    // In these older entries the texts are filled by a call of their own after SetData.
    Entry->FillOutEntry();
    EXPECT_EQ(TextOf(*Entry, "Threat"), "600");
    EXPECT_EQ(TextOf(*Entry, "ScreenName"), "Brackenridge");
    EXPECT_EQ(Entry->mCards[2]->GetData(), Opponent->CharacterCards[2]);

    auto* Log = Show<UDEPRECATED_MPActivityEntry>("/Game/UI/Arena/ActivityEntry");
    Log->SetData({.startedBattle = true, .won = false, .opponentData = Opponent});
    Log->FillOutEntry();
    EXPECT_EQ(TextOf(*Log, "WinStatus"), "LOSS");
    EXPECT_EQ(TextOf(*Log, "Offense"), "ATTACKED");
    // The same widget again, with both flags turned round: winning and having started the battle
    // are told apart. Without an opponent the name must be empty, not the one from the pass
    // before.
    Log->SetData({.startedBattle = false, .won = true, .opponentData = nullptr});
    Log->FillOutEntry();
    EXPECT_EQ(TextOf(*Log, "WinStatus"), "WIN");
    EXPECT_EQ(TextOf(*Log, "Offense"), "DEFENDED");
    EXPECT_EQ(TextOf(*Log, "ScreenName"), "");
}

}  // namespace
