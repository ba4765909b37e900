/*
 * These tests log in to a test back end, open the campaign menu on the frontend map and use it by
 * taps and direct calls. The fixture waits until the menu has a current ladder and no input gates,
 * so each test starts from a menu that accepts input. Many tests then edit the menu's own campaign
 * data in place to get states that a new player would not have, such as an open heroic battle
 * without retries. They check the summary window and its hold on the back button, hint targets,
 * the buying of retries, and the chapter and difficulty tabs.
 */
#include "Profile/PlayerProfile.h"
#include "Progression/TutorialManager.h"
#include "Store/Price.h"
#include "Support/Engine/Touches.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Button.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/CampaignSummaryWindow.h"
#include "UI/Frontend/Components/TabBar.h"
#include "UI/Frontend/Menus/CampaignMenu.h"
#include "UI/Frontend/Popups/StorePopup.h"
#include "UI/Image.h"
#include "UI/Scene/CampaignBattleLadder.h"
#include "World/Visual/ScreenBox.h"

namespace {

class CampaignMenu : public FOnlineGamePastTutorialsFixture {
protected:
    // The order matters: log in, wait for the online data, load the map, then open the menu. The
    // last wait fetches the current menu again on each poll, since the transition takes time and
    // the cast gives null until the campaign menu is the current one.
    void SetUp() override {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        GEngine->LoadMap("Frontend");
        Menus().TransitionToMenu(EMenuType::EMT_CampaignMenu);
        RunUntil([this] {
            Menu = Cast<UCampaignMenu>(Menus().GetCurrentMenu());
            return Menu && Menu->GetCurCampaignBattleLadder() && Menu->GetInputGates().empty();
        });
        Engine->Run(1);
    }

    static UMenuManager& Menus() { return *Game().GetMenuMgr(); }

    TObjectPtr<UCampaignMenu> Menu;
};

TEST_F(CampaignMenu, ALadderOpensItsSummaryWhichHoldsTheBackButtonOnlyWhileItShows) {
    // Below every ladder, whatever its drift.
    TapAt({640, 710});
    EXPECT_FALSE(Menu->bIsViewingSummaryWindow);
    // Same column as the tap above but 310 higher, where a ladder stands.
    TapAt({640, 400});
    ASSERT_TRUE(Menu->bIsViewingSummaryWindow);
    EXPECT_EQ(Menu->CampaignSummaryWindow->mData->BattleName, "C1_B1");
    EXPECT_GT(Menu->CampaignSummaryWindow->mData->EnergyCost, 0);
    // Each reward tile is followed by a gap, the last one too.
    const UCampaignSummaryWindow& Summary = *Menu->CampaignSummaryWindow;
    // An empty box would let the loop below pass without checking anything, and an odd count would
    // make its last Index + 1 run past the end.
    ASSERT_GT(Summary.mRewardBox->GetChildrenCount(), 0);
    ASSERT_EQ(Summary.mRewardBox->GetChildrenCount() % 2, 0);
    for (int32 Index = 0; Index < Summary.mRewardBox->GetChildrenCount(); Index += 2) {
        EXPECT_FALSE(Summary.mRewardBox->GetChildAt(Index)->IsA<USpacer>());
        const auto* Gap = Cast<USpacer>(Summary.mRewardBox->GetChildAt(Index + 1));
        ASSERT_TRUE(Gap);
        EXPECT_EQ(Gap->Width, Summary.mPaddingBetweenPreviewItems);
        // The spacer is the only gap: a right margin on the tile would add to it.
        EXPECT_EQ(Summary.mRewardBox->GetChildAt(Index)->Margin.Right, 0);
    }

    // With the summary open, back goes to the summary's override: it closes the window and lets go
    // of the button.
    Menus().OnPersistentMenuBack();
    EXPECT_FALSE(Menu->bIsViewingSummaryWindow || Menus().BackButtonOverride.IsBound());

    Tap("NextBattleButton");
    EXPECT_TRUE(Menus().BackButtonOverride.IsBound());
    // Closing the menu with the summary still open must release the override as well, or the back
    // button would go on calling a menu that is gone.
    Menu->CloseMenu();
    EXPECT_FALSE(Menus().BackButtonOverride.IsBound());
}

TEST_F(CampaignMenu, AHintThatCallsTheNextBattleIsAboutTheShownLaddersNextNodeAlone) {
    // With the first ladder won, its boss is still unlocked: it is a node of the map, not what the hint asks for.
    auto& Battles = Menu->CampaignMenuData.campaignList[0].battleListByDifficulty[0].battleList;
    const auto Boss = std::ranges::find(Battles, EBattleType::Boss, &FCampaignNodeData::battleType);
    // The battle after the boss is written to and compared below, so it has to exist.
    ASSERT_TRUE(Boss != Battles.end() && Boss + 1 != Battles.end());
    // The end is Boss + 1, so the boss is completed too. With the boss at index 2, battles 0 to 2
    // are completed and battle 3 becomes the open one.
    for (auto Battle = Battles.begin(); Battle != Boss + 1; ++Battle)
        Battle->progressionState = ECampaignProgressionState::Completed;
    (Boss + 1)->progressionState = ECampaignProgressionState::Unlocked;
    // Sets the chapter up again from the edited data, with the newly opened battle as the one to
    // show.
    Menu->SetAndInitChapter(0, (Boss + 1)->battleID);
    Profile().GetTutorialManager()->SetTutorialMenu(EMenuType::EMT_PreFightMenu);
    Engine->Run(0.1f);

    const ACampaignBattleLadder* Shown = Menu->GetCurCampaignBattleLadder();
    ASSERT_TRUE(Shown && Shown->GetLastBattleUnlocked());
    ASSERT_EQ(Shown->GetLastBattleUnlocked()->GetBattleID(), (Boss + 1)->battleID);
    std::vector<FSceneSight> Sights;
    Menu->CollectSceneSights(Sights);
    std::vector<FVector2D> Targets;
    // Other sights may be collected, but only targets count, and the comparison below allows
    // exactly one.
    for (const FSceneSight& Sight : Sights) {
        if (Sight.bTarget) Targets.push_back(Sight.Box.GetCenter());
    }
    const FRect Next = GetActorScreenBox(*Shown->GetLastBattleUnlocked());
    // Guards the comparison: without it, two empty boxes could agree on a centre and prove
    // nothing.
    ASSERT_FALSE(Next.IsEmpty());
    EXPECT_EQ(Targets, std::vector{Next.GetCenter()});
}

TEST_F(CampaignMenu, HeroicNeedsUnlockingAndARetry) {
    // Heroic is still locked for this player, so the click must change nothing.
    Menu->DifficultyClicked(EDifficulty::Heroic);
    EXPECT_EQ(Menu->GetCurrentDifficulty(), EDifficulty::Normal);

    // A reference into the menu's own data, at difficulty index 1, which is heroic. The edits
    // below are seen by the menu without asking the server.
    FCampaignNodeData& First = Menu->CampaignMenuData.campaignList[0].battleListByDifficulty[1].battleList[0];
    First.progressionState = ECampaignProgressionState::Unlocked;
    First.retriesRemaining = 0;
    First.nextRetryPurchaseCost = 0;
    Menu->DifficultyClicked(EDifficulty::Heroic);
    EXPECT_EQ(Menu->GetCurrentDifficulty(), EDifficulty::Heroic);

    const size_t PopupsBefore = Game().GetPopupMgr()->GetPopupQueue().size();
    Menu->OnSummaryWindowStartButtonClicked(First.battleID);
    // With no retries left and a price of 0, start answers with one popup more than before, and
    // the menu stays open instead of going on to the fight.
    EXPECT_EQ(Game().GetPopupMgr()->GetPopupQueue().size(), PopupsBefore + 1);
    EXPECT_FALSE(Menu->IsClosing());
}

TEST_F(CampaignMenu, RetriesAreBoughtOnlyAfterTheStorePopupIsConfirmed) {
    FCampaignNodeData& First = Menu->CampaignMenuData.campaignList[0].battleListByDifficulty[1].battleList[0];
    First.progressionState = ECampaignProgressionState::Unlocked;
    First.retriesRemaining = 0;
    Menu->DifficultyClicked(EDifficulty::Heroic);
    UPopupManager& Popups = *Game().GetPopupMgr();
    // Sets the price, presses start and takes the newest popup in the queue. The result is null if
    // that popup is not a store popup, so callers assert it first. The second that runs afterwards
    // comes before anything is confirmed.
    const auto OfferFor = [&](int32 Cost) {
        First.nextRetryPurchaseCost = Cost;
        Menu->OnSummaryWindowStartButtonClicked(First.battleID);
        auto* Popup = Cast<UStorePopup>(Popups.GetPopupQueue().back().Get());
        Engine->Run(1);
        return Popup;
    };

    // The new player has 500 of the hard currency.
    UStorePopup* TooDear = OfferFor(501);
    ASSERT_TRUE(TooDear);
    TooDear->ConfirmClick();
    EXPECT_TRUE(Popups.GetHighPriorityPopup() && Popups.GetHighPriorityPopup()->IsA<UNotEnoughCurrencyPopup>());
    EXPECT_FALSE(TooDear->IsClosing());
    // Clears both popups of the refused offer before the next one is made.
    Popups.ResetQueue();

    UStorePopup* Offer = OfferFor(50);
    ASSERT_TRUE(Offer);
    const auto* Price = Cast<UCurrencyPrice>(Offer->GetPrice());
    ASSERT_TRUE(Price);
    EXPECT_EQ(Price->Amount, 50);
    EXPECT_EQ(Price->CurrencyType, ECurrencyType::HardCurrency);
    Offer->ConfirmClick();
    EXPECT_TRUE(Offer->IsClosing());
    // The gate goes up as soon as the offer is confirmed and blocks the menu until the server has
    // answered.
    EXPECT_THAT(Menu->GetInputGates(), testing::Contains(FString("Heroic Retries Purchasing")));
    // The battle has retries on the server, which refuses; the menu is free again.
    RunUntil([this] { return Menu->GetInputGates().empty(); });
    EXPECT_FALSE(Menu->IsClosing());
}

TEST_F(CampaignMenu, TabsChooseTheChapterAndADifficultyThatIsOpen) {
    ASSERT_EQ(Menu->TabSelect->GetTabNum(), std::ssize(Menu->CampaignMenuData.campaignList));
    EXPECT_EQ(Menu->TabSelect->GetCurrentlyHighlightedTabIndex(), Menu->CurrentChapterIndex);
    UCommonTabButton* Normal = Menu->mTabBar->GetTabBtnByName("NormalDifficultyButton");
    UCommonTabButton* Heroic = Menu->mTabBar->GetTabBtnByName("HeroicDifficultyButton");
    ASSERT_TRUE(Normal && Heroic);
    EXPECT_TRUE(Menu->mTabBar->IsCurrentlyHighlightedTab(Normal));
    EXPECT_FALSE(Heroic->mBtn->GetIsEnabled()) << "its first battle is locked";

    Menu->CampaignMenuData.campaignList[0].battleListByDifficulty[1].battleList[0].progressionState =
        ECampaignProgressionState::Unlocked;
    // Sets up the same chapter again after the edit, so that the heroic tab is judged by the new
    // state.
    Menu->SetAndInitChapter(0, {});
    Engine->Run(1);
    ASSERT_TRUE(Heroic->mBtn->GetIsEnabled());
    // Taps the middle of the button on the screen, so layout, hit testing and binding are all
    // tested, not just the handler.
    TapAt(Heroic->mBtn->GetGeometry().GetScreenBounds().GetCenter());
    EXPECT_EQ(Menu->GetCurrentDifficulty(), EDifficulty::Heroic);
    EXPECT_TRUE(Menu->mTabBar->IsCurrentlyHighlightedTab(Heroic));
    TapAt(Normal->mBtn->GetGeometry().GetScreenBounds().GetCenter());
    EXPECT_EQ(Menu->GetCurrentDifficulty(), EDifficulty::Normal);

    // Every chapter's tab keeps its own binding once all are made.
    ASSERT_GE(Menu->TabSelect->GetTabNum(), 2);
    // Chapter 0 is current, so starting with 1 makes both taps a real change. Tabs that shared one
    // binding would all pick the same chapter, and one of the two taps would fail.
    for (const int32 Chapter : {1, 0}) {
        TapAt(Menu->TabSelect->GetTabBtnByIdx(Chapter)->mBtn->GetGeometry().GetScreenBounds().GetCenter());
        EXPECT_EQ(Menu->CurrentChapterIndex, Chapter);
        EXPECT_EQ(Menu->TabSelect->GetCurrentlyHighlightedTabIndex(), Chapter);
    }
}

}  // namespace
