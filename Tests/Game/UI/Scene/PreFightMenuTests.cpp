/*
 * These tests cover the menu before a fight and the popup with the results after it. The main
 * fixture logs in and loads the frontend but leaves opening the menu to the test, so that
 * progress, faults or an analytics recorder can be in place first. Tapping Fight then leads to a
 * refill offer, to an error popup that can try again, or to a battle, which shows as a change of
 * map. The results tests share the fixture but fill a popup with data of their own and need no
 * fight.
 */
#include "Catalogue/CharacterLibrary.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Progression/TutorialManager.h"
#include "Support/Engine/RecordingAnalytics.h"
#include "Support/Engine/Touches.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/CharacterCard.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/RewardItemContainer.h"
#include "UI/Frontend/Components/StoreItems.h"
#include "UI/Frontend/Menus/PreFightMenu.h"
#include "UI/Frontend/Popups/MatchResultsPopup.h"
#include "UI/Frontend/Popups/RefillPopups.h"
#include "UI/Frontend/Popups/ServerErrorPopup.h"
#include "UI/Panels.h"
#include "UI/TextBlock.h"

namespace {

class PreFightMenu : public FOnlineGameFixture {
protected:
    void SetUp() override {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        GEngine->LoadMap("Frontend");
    }

    // Opens the menu through a cached state that names the campaign and the battle. The menu is
    // fetched anew on each poll, and only a built one ends the wait, because tests tap its buttons
    // at once.
    void OpenFirstBattle() {
        auto* State = NewObject<UPreFightMenuCachedState_Campaign>();
        State->CampaignName = "Campaign1";
        State->BattleName = "C1_B1";
        Game().GetMenuMgr()->TransitionToMenuWithState(EMenuType::EMT_PreFightMenu, State, true);
        RunUntil([this] {
            Menu = Cast<UPreFightMenu>(Game().GetMenuMgr()->GetCurrentMenu());
            return Menu && Menu->GetBuildState() == EMenuBuildState::Ready;
        });
    }

    // Waits for the first popup in the queue to be built, not just queued, since tests go on to
    // tap its buttons or read its widgets.
    void WaitForPopup() {
        RunUntil([] {
            const auto& Queue = Popups().GetPopupQueue();
            return !Queue.empty() && Queue[0]->GetBuildState() == EMenuBuildState::Ready;
        });
    }

    static UPopupManager& Popups() { return *Game().GetPopupMgr(); }

    TObjectPtr<UPreFightMenu> Menu;
};

TEST_F(PreFightMenu, TooLittleEnergyOffersARefillInPlaceOfTheFight) {
    // The last change is stamped with the back end's present time, so no time has passed in which
    // energy could have grown. This has to happen before the menu opens.
    SetProgress(
        fmt::format("{{'energyData': {{'lastKnownAmount': 1.5, 'lastChangeTime': '{}'}}}}", Backend.Now().ToIso8601()));
    OpenFirstBattle();
    const int32 Gems = Profile().GetHardCurrency();

    Tap("FightButton");
    WaitForPopup();
    ASSERT_TRUE(Popups().GetPopupQueue()[0]->IsA<UEnergyReplenishPopup>());
    Tap("mPurchaseBtn");
    RunUntil([] { return Popups().GetPopupQueue().empty(); });

    // The refill was paid for and arrived, but it does not start the fight: the menu stays open,
    // with no gate left, for the player to tap again.
    EXPECT_GT(Profile().GetAccountEnergy(), 1);
    EXPECT_LT(Profile().GetHardCurrency(), Gems);
    EXPECT_FALSE(Menu->IsClosing());
    EXPECT_TRUE(Menu->GetInputGates().empty());
}

TEST_F(PreFightMenu, ARefusedSimulationLeavesTheMenuUsable) {
    OpenFirstBattle();
    Menu->OnWinBtnClicked();
    // The gate must be up as soon as the button's handler returns; otherwise the wait below would
    // end at once and prove nothing.
    ASSERT_FALSE(Menu->GetInputGates().empty());
    // Waits for this one gate by name, as others may come and go meanwhile.
    RunUntil([this] { return std::ranges::count(Menu->GetInputGates(), "Winning Campaign") == 0; });
    EXPECT_FALSE(Menu->IsClosing());
}

TEST_F(PreFightMenu, AStartThatTheConnectionLosesIsTriedAgainFromTheErrorPopup) {
    OpenFirstBattle();
    // The fault stays until it is cleared, so each attempt the client makes is lost and the error
    // popup has to come.
    Backend.InjectFault({.Path = "/ssc/invoke/start_campaign_battle", .Kind = EFault::Drop, .Count = FFault::Always});
    Tap("FightButton");
    WaitForPopup();
    ASSERT_TRUE(Popups().GetPopupQueue()[0]->IsA<UServerErrorPopup>());
    EXPECT_FALSE(Menu->GetInputGates().empty());
    // Counted once the popup is up, so that the attempts already lost are not taken for the one
    // that the popup starts.
    const int32 Tries = Backend.CountRequests("/ssc/invoke/start_campaign_battle");

    // Must come before the popup is closed: closing it sends the request again, and that one has
    // to get through.
    Backend.ClearFaults();
    Tap("mCloseBtn");
    // Leaving the frontend map shows that the battle really started, after exactly one more
    // request.
    RunUntil([] { return GEngine->GetWorld()->GetMapName() != "Frontend"; });
    EXPECT_EQ(Backend.CountRequests("/ssc/invoke/start_campaign_battle"), Tries + 1);
}

/// A player past the tutorials, with a team of three.
class PreFightMenuOfATeam : public FOnlineGamePastTutorialsFixture {
protected:
    void SetUp() override {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        GEngine->LoadMap("Frontend");
    }
};

TEST_F(PreFightMenuOfATeam, EachSidesThreatIsTheSumOfTheCardsItShows) {
    auto* State = NewObject<UPreFightMenuCachedState_Campaign>();
    State->CampaignName = "Campaign1";
    State->BattleName = "Chapter1Battle4";
    Game().GetMenuMgr()->TransitionToMenuWithState(EMenuType::EMT_PreFightMenu, State, true);
    // This fixture has no menu member, so the test opens the menu and holds it itself.
    UPreFightMenu* Menu = nullptr;
    RunUntil([&] {
        Menu = Cast<UPreFightMenu>(Game().GetMenuMgr()->GetCurrentMenu());
        return Menu && Menu->GetBuildState() == EMenuBuildState::Ready;
    });
    const auto Shown = [&](const char* Name) {
        FString Text = Cast<UTextBlock>(Menu->GetWidgetFromName(Name))->GetText().ToString();
        // Drops the thousands separators: std::stoi stops at the first comma and would read
        // "1,234" as 1.
        std::erase(Text, ',');
        return std::stoi(Text);
    };
    int32 Opponents = 0, OpponentCards = 0;
    // The opponents come in groups, one widget for each, so the cards are summed across groups and
    // not just within the first.
    for (UWidget* Child : Cast<UPanelWidget>(Menu->GetWidgetFromName("Opponents"))->GetAllChildren()) {
        for (const UCharacterCardData* Card : Cast<UCharacterCardGroup>(Child)->Data->Cards) {
            Opponents += Card->ThreatValue;
            ++OpponentCards;
        }
    }
    int32 Team = 0, TeamCards = 0;
    for (const char* Slot : {"mPlayerSlot0", "mPlayerSlot1", "mPlayerSlot2"}) {
        // A slot whose data is not a character card adds nothing to the sum or the count.
        if (const auto* Card = Cast<UCharacterCardData>(Cast<UItemBase>(Menu->GetWidgetFromName(Slot))->GetData())) {
            Team += Card->ThreatValue;
            ++TeamCards;
        }
    }
    // A side of one card adds up to that card whatever the rule.
    ASSERT_GE(OpponentCards, 2);
    ASSERT_GE(TeamCards, 2);
    EXPECT_EQ(Shown("OpponentThreat"), Opponents);
    EXPECT_EQ(Shown("PlayerThreat"), Team);
}

TEST_F(PreFightMenu, ARerollWithoutOpponentsClearsTheOldOne) {
    OpenFirstBattle();
    // Shows that there is an opponent to clear, or the null below would mean nothing.
    ASSERT_NE(Menu->GetSpawnedOpponentMenuCharacter(), nullptr);
    Menu->OnRerollOpponentsComplete({}, true);
    EXPECT_EQ(Menu->GetSpawnedOpponentMenuCharacter(), nullptr);
}

TEST_F(PreFightMenu, AStartedCampaignBattleIsRecordedWithWhatTheMenuShowed) {
    // Made before the menu opens, so that it is already recording when the fight starts.
    FRecordedAnalytics Recorded;
    OpenFirstBattle();
    Tap("FightButton");
    RunUntil([] { return GEngine->GetWorld()->GetMapName() != "Frontend"; });

    const auto& Events = Recorded.Provider().Events;
    const auto Start =
        std::ranges::find_if(Events, [](const auto& Event) { return Event.Name.ends_with("battle_start"); });
    ASSERT_NE(Start, Events.end());
    EXPECT_EQ(Start->Name, "gm.sp.campaign.campaign_battle_start");
    const std::pair<std::string_view, std::string_view> Expected[] = {
        {"campaign_id", "Campaign1"}, {"campaign_chapter", "Campaign1"},
        {"campaign_battle", "C1_B1"}, {"battle_heroic", "Normal"},
        {"simulated", "false"},
    };
    for (const auto& [Name, Value] : Expected) {
        // A missing attribute turns into readable text that matches none of the expected values.
        EXPECT_EQ(FRecordingAnalyticsProvider::Find(*Start, Name).value_or("<absent>"), Value) << Name;
    }
    for (const std::string_view Threat : {"enemy_threat_value", "team_threat_value"}) {
        // A threat that was not sent reads as "0", so both a missing value and a zero fail.
        EXPECT_NE(FRecordingAnalyticsProvider::Find(*Start, Threat).value_or("0"), "0") << Threat;
    }
}

/// A new player at the lesson that fills the team's third place, before the first campaign battle.
class PreFightMenuInTeamLesson : public PreFightMenu {
protected:
    // Does not call the base version, because the progress has to be written between the login and
    // the loading of the frontend. The wait for the main menu lets the frontend's own first
    // transition finish before a test opens another menu.
    void SetUp() override {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        SetProgress(
            "{'playerFTUEProgress': {'tutorialIndex': 4, 'bCompleted': false}, "
            "'collection.characterArr.Amarael_A.starRating': 1}");
        GEngine->LoadMap("Frontend");
        RunUntil([] { return Game().GetMenuMgr()->GetCurrentMenuType() == EMenuType::EMT_MainMenu; });
    }

    static const UWidget& Widget(std::string_view Path) {
        const UWidget* Found = UGameViewportClient::Get()->FindWidget(Path);
        EXPECT_NE(Found, nullptr) << Path;
        return *Found;
    }
};

// The lesson keeps Fight shut and says why; when it ends, as the edit team's close ends it, the menu that stands
// opens Fight without being built again.
TEST_F(PreFightMenuInTeamLesson, FightOpensOnTheStandingMenuWhenTheLessonEnds) {
    OpenFirstBattle();
    // Confirms that index 4 in the progress above is the lesson this test is about.
    ASSERT_EQ(Profile().GetTutorialManager()->GetCurrentTutorialType(), ETutorialType::SlotThirdCharacter);
    EXPECT_FALSE(Widget("FightButton").GetIsEnabled());
    EXPECT_TRUE(Widget("FightLocked").IsVisible());

    Profile().GetTutorialManager()->GoToNextTutorial();
    RunUntil([] { return Profile().GetTutorialManager()->IsCombatUnlocked(); });
    // Time for the open menu to take up the change.
    Engine->Run(1);
    // The same menu object as before, so Fight was opened on it and not on a rebuilt one.
    EXPECT_EQ(Game().GetMenuMgr()->GetCurrentMenu(), Menu.Get());
    EXPECT_TRUE(Widget("FightButton").GetIsEnabled());
    EXPECT_FALSE(Widget("FightLocked").IsVisible());
}

using MatchResults = PreFightMenu;

TEST_F(MatchResults, ExperienceCountsAcrossLevelsAndSkipsFightersWithoutBothCards) {
    const UCharacterLibrary& Characters = *Game().m_CharacterLibrary;
    // Makes a card of one fighter at a given level, with the experience gained within that level.
    const auto Card = [&](int32 Level, int32 XP) {
        UCharacterCardData* Made = Characters.GetDefaultCharacterCardData("Amarael_A");
        Made->Level = Level;
        Made->CurrentXP = XP;
        return Made;
    };
    const int32 MaxLevel = Characters.GetCharacterGlobalData().MaxCharacterCardLevel;
    auto* Results = NewObject<UMatchResultsMenuData>();
    // Cards are paired by position. The second place has no card from before the match and the
    // fourth none from after it, so only the first and third give a summary. The third is at the
    // highest level on both sides.
    Results->preMatchClientCharacters = {Card(1, 10), nullptr, Card(MaxLevel, 5), Card(1, 0)};
    Results->postMatchClientCharacters = {Card(3, 4), Card(1, 0), Card(MaxLevel, 9)};
    // An empty reward is part of the test: the popup has to be built in spite of it.
    Results->rewards = {nullptr};
    auto* Popup = Popups().CreatePopupAs<UMatchResultsPopup>(EPopupType::EPT_MatchResultsPopup);
    Popup->SetData(Results);
    Popups().AddPopupToQueue(Popup);
    WaitForPopup();

    const auto Summaries = Popup->SummarizeExperience();
    ASSERT_EQ(Summaries.size(), 2u);
    // From level 1 with 10 to level 3 with 4: the rest of level 1 is its requirement less 10, then
    // all of level 2, then 4 more. Together that is both requirements less 6.
    EXPECT_EQ(Summaries[0]->EarnedXP, Characters.GetRequiredXPForLevel(1) + Characters.GetRequiredXPForLevel(2) - 6);
    // At the highest level nothing is earned, although the card went from 5 to 9, and there is no
    // next level to give a cap.
    EXPECT_EQ(Summaries[1]->EarnedXP, 0);
    EXPECT_EQ(Summaries[1]->PostMatchLevelXPCap, 0);
}

// A raid's defeat that the back end paid nothing for, as the player was paid for another raid that day, shows its
// reason where a loss shows its advice, and no rewards. The fight may be lost, too, when another member's damage came
// in meanwhile and the enemy fell all the same: the reason then takes the advice's place.
TEST_F(MatchResults, AFelledEnemyThatPaidNothingSaysWhyAfterAWinOrALoss) {
    auto* Results = NewObject<UMatchResultsMenuData>();
    Results->mode = EGameModeType::Raid;
    Results->rewardsNote = "Paid for another raid.";
    auto* Popup = Popups().CreatePopupAs<UMatchResultsPopup>(EPopupType::EPT_MatchResultsPopup);
    Popup->SetData(Results);
    Popups().AddPopupToQueue(Popup);
    WaitForPopup();

    // Fills the same popup again for each outcome, so the loss also checks that nothing from the
    // win's layout stays behind. The widgets are looked up anew each time.
    for (const bool bWin : {true, false}) {
        Results->bWin = bWin;
        Popup->SetData(Results);
        const auto* Advice = Cast<UTextBlock>(UGameViewportClient::Get()->FindWidget("Advice"));
        ASSERT_NE(Advice, nullptr);
        EXPECT_TRUE(Advice->IsVisible()) << bWin;
        EXPECT_EQ(Advice->GetText().ToString(), "Paid for another raid.") << bWin;
        EXPECT_FALSE(UGameViewportClient::Get()->FindWidget("RewardsSection")->IsVisible()) << bWin;
    }
}

TEST_F(MatchResults, EachRewardShowsItsOwnWidgetAndANewRewardReplacesIt) {
    auto* Gold = NewObject<UCurrencyCardData>();
    Gold->CurrencyInfo = {ECurrencyType::SoftCurrency, 250};
    auto* Results = NewObject<UMatchResultsMenuData>();
    Results->rewards = {Game().m_CharacterLibrary->GetDefaultCharacterCardData("Amarael_A"), Gold};
    auto* Popup = Popups().CreatePopupAs<UMatchResultsPopup>(EPopupType::EPT_MatchResultsPopup);
    Popup->SetData(Results);
    Popups().AddPopupToQueue(Popup);
    WaitForPopup();

    auto* Prizes = Cast<UPanelWidget>(UGameViewportClient::Get()->FindWidget("Prizes"));
    ASSERT_EQ(Prizes->GetChildrenCount(), 2);
    auto* Tile = Cast<URewardItemContainer>(Prizes->GetChildAt(0));
    // Kept so that the test can ask, after the tile has been filled again, what became of its
    // first widget.
    UItemBase* Card = Tile->mItem;
    ASSERT_TRUE(Card && Card->IsA<UCharacterCard>());
    EXPECT_TRUE(Cast<URewardItemContainer>(Prizes->GetChildAt(1))->mItem->IsA<UCurrencyCard>());

    // A reward of another kind needs another widget class, so the tile cannot just refill the card
    // it has. The old card must go, not stay beneath the new one.
    Tile->SetData(Gold);
    ASSERT_TRUE(Tile->mItem && Tile->mItem->IsA<UCurrencyCard>());
    EXPECT_FALSE(Card->IsLive());
}

}  // namespace
