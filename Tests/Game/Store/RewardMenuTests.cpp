/*
 * Opens the reward menu on chosen items and clicks through it: a page for each character first,
 * then a panel with tiles for everything else. Open hands over the items, and the characters owned
 * beforehand, in a cached state and returns once the menu is built. On a character's page a test
 * must wait for the buttons before it reads or clicks them. What the player would see is judged
 * from the active panels, the tile counts and the visibility of the shard container.
 */
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/ItemData.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Frontend/Components/RewardMenuCharacterInfoPanel.h"
#include "UI/Frontend/Menus/RewardMenu.h"
#include "UI/Panels.h"

namespace {

/// A player in the frontend, shown what they won without a chest.
class RewardMenu : public FOnlineGamePastTutorialsFixture {
protected:
    void SetUp() override {
        LogIn();
        GEngine->LoadMap("Frontend");
        // Any menu will do here. It shows that the frontend is up before Open asks for a
        // transition.
        RunUntil([] { return Menus().GetCurrentMenuType() != EMenuType::EMT_None; });
    }

    static UMenuManager& Menus() { return *Game().GetMenuMgr(); }

    static UItemData* Character(const char* Name) {
        return Game().m_CharacterLibrary->GetDefaultCharacterCardData(Name);
    }
    static UItemData* Coins(int32 Amount) {
        auto* Card = NewObject<UCurrencyCardData>();
        Card->CurrencyInfo.CurrencyType = ECurrencyType::SoftCurrency;
        Card->CurrencyInfo.Amount = Amount;
        return Card;
    }

    // Owned lists the characters held before the purchase. Left empty, the first copy of a
    // character counts as new and a later copy in the same list as a duplicate.
    URewardMenu& Open(std::vector<TObjectPtr<UItemData>> Items, std::vector<FName> Owned = {}) {
        auto* State = NewObject<URewardMenuCachedState>();
        State->ItemDataArr = std::move(Items);
        State->OwnedCharactersPriorToPurchase = std::move(Owned);
        Menus().TransitionToMenuWithState(EMenuType::EMT_RewardMenu, State, true);
        // The menu's type alone is not enough, since its widgets are read right after this and the
        // build has to be ready first.
        RunUntil([] {
            const UMenuBase* Menu = Menus().GetCurrentMenu();
            return Menus().GetCurrentMenuType() == EMenuType::EMT_RewardMenu &&
                   Menu->GetBuildState() == EMenuBuildState::Ready;
        });
        return *Cast<URewardMenu>(Menus().GetCurrentMenu());
    }

    /// Waits until the buttons of a page show, after the character's sequence.
    void WaitForButtons(URewardMenu& Menu) {
        // This visibility shows the switcher and lets its buttons be clicked, while the switcher
        // itself takes no clicks.
        RunUntil([&] { return Menu.mButtonPanelSwitcher->GetVisibility() == EVisibility::SelfHitTestInvisible; });
    }

    // Tells a duplicate, which is turned into shards, from a new character. Any visibility but
    // Hidden counts as shown.
    static bool ShowsShards(URewardMenu& Menu) {
        return Menu.mCharcterInfo->GetWidgetFromName("mShardRewardContainer")->GetVisibility() != EVisibility::Hidden;
    }
};

TEST_F(RewardMenu, WithoutAChestRevealsEachCharacterThenListsTheRest) {
    // The character stands between the coins, so its page comes first because of its kind and not
    // its place in the list.
    URewardMenu& Menu = Open({Coins(300), Character("Morvath_A"), Coins(50)});
    EXPECT_EQ(Menu.mPanelSwitcher->GetActiveWidget(), Menu.mCharacterPanel.Get()) << "no chest to open";
    WaitForButtons(Menu);
    EXPECT_FALSE(ShowsShards(Menu)) << "a new character";
    EXPECT_EQ(Menu.mButtonPanelSwitcher->GetActiveWidget(), Menu.mContinueButtonPanel.Get());

    // The page before offered Continue because the coins were still to come. The reward panel is
    // the last one and offers Finish.
    Menu.OnContinueClicked(nullptr);
    EXPECT_EQ(Menu.mPanelSwitcher->GetActiveWidget(), Menu.mRewardPanel.Get());
    EXPECT_EQ(Menu.mButtonPanelSwitcher->GetActiveWidget(), Menu.mFinishButtonPanel.Get());
    EXPECT_EQ(Menu.mSingleRowRewardBox->GetChildrenCount(), 2) << "the character has no tile";
    EXPECT_EQ(Menu.mDoubleRowRewardBox->GetChildrenCount(), 0);
    EXPECT_EQ(Menu.mBuyAgainBtn->GetVisibility(), EVisibility::Hidden);

    Menu.OnRewardPanelFinishClicked(nullptr);
    RunUntil([] { return Menus().GetCurrentMenuType() != EMenuType::EMT_RewardMenu; });
}

TEST_F(RewardMenu, CharactersAloneEndOnTheLastOneAndASecondCopyIsADuplicate) {
    // Neither copy was owned beforehand, so only the order within this one reward makes the second
    // a duplicate.
    URewardMenu& Menu = Open({Character("Morvath_A"), Character("Morvath_A")});
    WaitForButtons(Menu);
    EXPECT_FALSE(ShowsShards(Menu));
    EXPECT_EQ(Menu.mButtonPanelSwitcher->GetActiveWidget(), Menu.mContinueButtonPanel.Get());

    Menu.OnContinueClicked(nullptr);
    WaitForButtons(Menu);
    EXPECT_TRUE(ShowsShards(Menu)) << "the second copy";
    EXPECT_EQ(Menu.mButtonPanelSwitcher->GetActiveWidget(), Menu.mFinishButtonPanel.Get());
    EXPECT_EQ(Menu.mPanelSwitcher->GetActiveWidget(), Menu.mCharacterPanel.Get()) << "no reward panel";

    URewardMenu& Owned = Open({Character("Amarael_A")}, {"Amarael_A"});
    WaitForButtons(Owned);
    EXPECT_TRUE(ShowsShards(Owned)) << "owned before the purchase";
}

TEST_F(RewardMenu, ADuplicateShowsTheShardsThatTheBackEndGivesForItsTier) {
    // The first entry of the shard table of each tier's growth, as the back end gives them.
    const struct {
        const char* Character;
        int32 Shards;
    } Cases[] = {{"Veyric_A", 10}, {"Drummok_A", 15}, {"Morvath_A", 20}, {"Zelkor_A", 40}};
    for (const auto& Case : Cases) {
        // Passing the character as already owned makes its only copy a duplicate, so the container
        // has shard data to read.
        URewardMenu& Menu = Open({Character(Case.Character)}, {Case.Character});
        WaitForButtons(Menu);
        const auto* Shown = Cast<UCharacterShardData>(
            Cast<UItemBase>(Menu.mCharcterInfo->GetWidgetFromName("mShardRewardContainer"))->GetData());
        ASSERT_TRUE(Shown) << Case.Character;
        EXPECT_EQ(Shown->Quantity, Case.Shards) << Case.Character;
    }
}

TEST_F(RewardMenu, PlacesTilesInOneRowUpToFiveItemsAndInRowsOfFiveBeyond) {
    // Single and Double count tiles, not items: four coins and a character are five items but
    // leave four tiles.
    const struct {
        std::vector<TObjectPtr<UItemData>> Items;
        int32 Single, Double;
    } Cases[] = {
        {{Coins(1), Coins(2), Coins(3), Coins(4), Character("Morvath_A")}, 4, 0},
        {{Coins(1), Coins(2), Coins(3), Coins(4), Coins(5), Coins(6)}, 0, 6},
    };
    for (const auto& Case : Cases) {
        URewardMenu& Menu = Open(Case.Items);
        // Coins alone open straight on the reward panel. With a character in the list its page has
        // to be passed first.
        if (Menu.mPanelSwitcher->GetActiveWidget() != Menu.mRewardPanel.Get()) {
            WaitForButtons(Menu);
            Menu.OnContinueClicked(nullptr);
        }
        EXPECT_EQ(Menu.mSingleRowRewardBox->GetChildrenCount(), Case.Single);
        // Stops here on a wrong count, because the sixth child is read below.
        ASSERT_EQ(Menu.mDoubleRowRewardBox->GetChildrenCount(), Case.Double);
        if (Case.Double == 6) {
            // Index 5 in rows of five falls in row 5 / 5 = 1, column 5 % 5 = 0.
            const UWidget* Sixth = Menu.mDoubleRowRewardBox->GetChildAt(5);
            EXPECT_EQ(std::pair(Sixth->Row, Sixth->Column), std::pair(1, 0));
        }
    }
}

}  // namespace
