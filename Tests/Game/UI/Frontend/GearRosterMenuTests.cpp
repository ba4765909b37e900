/*
 * Drives the gear roster menu of a logged-in player and checks which pieces are committed for
 * breakdown, what that costs and which card stays on show. Each test writes the profile first and
 * then opens the menu by the GUID of the piece to work on. Taps go to the entries of the paged
 * list, while replies are either handed to the menu's completion methods or fetched from the back
 * end once the price popup is confirmed.
 */
#include "Catalogue/ItemData.h"
#include "OnlineData/RosterMenuData.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"
#include "Store/Price.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/EffectDescription.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/PaginatedList.h"
#include "UI/Frontend/Menus/GearRosterMenu.h"
#include "UI/Frontend/Popups/StorePopup.h"
#include "UI/Panels.h"

namespace {

class GearRosterMenu : public FOnlineGameFixture {
protected:
    void SetUp() override {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        GEngine->LoadMap("Frontend");
    }

    void Open(FName GUID) {
        auto* State = NewObject<UGearRosterMenuCachedState>();
        State->GUID = GUID;
        Game().GetMenuMgr()->TransitionToMenuWithState(EMenuType::EMT_GearRosterMenu, State, true);
        // The transition takes time, so each poll looks the menu up anew: the cast gives null
        // while another menu is current, and a menu that is not yet Ready may lack the list that
        // the taps need.
        RunUntil([this] {
            Menu = Cast<UGearRosterMenu>(Game().GetMenuMgr()->GetCurrentMenu());
            return Menu && Menu->GetBuildState() == EMenuBuildState::Ready;
        });
    }

    /// Taps the entries of those pieces on the roster's first page.
    void Tick(std::initializer_list<const char*> GUIDs) {
        auto* List = Cast<UPaginatedList>(Menu->GetWidgetFromName("mScrollingPagedGearList"));
        for (UWidget* Child : List->mGrid->GetAllChildren()) {
            auto* Entry = Cast<UItemBase>(Child);
            auto* Data = Cast<UGearRosterContainerData>(Entry ? Entry->GetData() : nullptr);
            if (!Data) continue;
            for (const char* GUID : GUIDs) {
                // A tap toggles, so a second call with the same GUIDs takes the pieces out again.
                if (Data->cardData->GUID == GUID) Entry->OnClick();
            }
        }
    }

    TObjectPtr<UGearRosterMenu> Menu;
};

TEST_F(GearRosterMenu, PiecesOfLevelsOneTwoAndFiveWithABaselineOfTenCostEighty) {
    SetProgress(R"({'collection': {'gearArr': [
        {'GUID': 'target', 'ID': 'Amarael_A_Head_Rare', 'level': 1},
        {'GUID': 'one', 'ID': 'Solenne_A_Torso_Common', 'level': 1},
        {'GUID': 'two', 'ID': 'Solenne_A_Torso_Common', 'level': 2},
        {'GUID': 'five', 'ID': 'Solenne_A_Head_Rare', 'level': 5}], 'currencies': {'SoftCurrency': 5000}}})");
    // Set before the menu opens, in place of the value that the game loaded.
    GameData().m_PrivateImp->GlobalGameData.Gear.GearBreakdownCostBaseline = 10;
    Open("target");
    ASSERT_TRUE(Menu->GetCurrentGear());
    EXPECT_EQ(Menu->GetCurrentGear()->GUID, "target");

    Tick({"one", "two", "five"});
    ASSERT_EQ(Menu->GetCommitted().size(), 3u);
    // The levels add up to 1 + 2 + 5 = 8, and 8 times the baseline of 10 is 80.
    EXPECT_EQ(Menu->GetBreakdownPrice()->Amount, 80);

    Tick({"one", "two", "five"});
    EXPECT_TRUE(Menu->GetCommitted().empty());
    EXPECT_EQ(Menu->GetBreakdownPrice()->Amount, 0);
}

TEST_F(GearRosterMenu, AReplyWithoutThePieceKeepsTheOldCard) {
    SetProgress(R"({'collection': {'gearArr': [{'GUID': 'target', 'ID': 'Amarael_A_Head_Rare', 'level': 1},
                                               {'GUID': 'one', 'ID': 'Solenne_A_Torso_Common', 'level': 1}]}})");
    Open("target");
    const UGearCardData* Shown = Menu->GetCurrentGear();
    ASSERT_TRUE(Shown);
    Tick({"one"});

    Menu->OnRerollComplete(true, nullptr);
    // Pointers are compared, so a new card built with the same contents would fail as well.
    EXPECT_EQ(Menu->GetCurrentGear(), Shown);
    FBreakdownGearResponse Fed;
    Fed.Result = EOrvexResult::Success;
    Menu->OnGearBreakdownAttemptComplete(Fed, nullptr);
    EXPECT_EQ(Menu->GetCurrentGear(), Shown);
    EXPECT_TRUE(Menu->GetCommitted().empty()) << "the fed pieces are gone all the same";
}

TEST_F(GearRosterMenu, ARerollChangesTheEffectOfItsOwnLineWhenTwoAreAlike) {
    SetProgress(R"({'collection': {'gearArr': [{'GUID': 'target', 'ID': 'Amarael_A_Head_Rare', 'level': 40,
                                                'randomEffectNames': ['RareAttackBoost', 'RareAttackBoost']}],
                                   'currencies': {'ModMaterial': 10}}})");
    Open("target");
    // A copy, since the wait below compares the menu's present effects with these.
    const auto Effects = Menu->GetCurrentGear()->randomEffects;
    ASSERT_EQ(Effects.size(), 2u);
    ASSERT_EQ(Effects[0], Effects[1]);

    auto* Lines = Cast<UPanelWidget>(Menu->GetWidgetFromName("mUpgradeRandomEffectsBox"));
    // The two effects are equal, so a reroll that looked its line up by effect would hit the first
    // one; only the position, child 1, tells them apart.
    Cast<URandomEffectDescription>(Lines->GetChildAt(1))->OnRerollClicked();
    auto* Popup = Cast<UStorePopup>(Game().GetPopupMgr()->GetPopupQueue().back());
    ASSERT_TRUE(Popup);
    Popup->OnPurchaseConfirmed.Broadcast();
    RunUntil([&] { return Menu->GetCurrentGear()->randomEffects != Effects; });
    EXPECT_EQ(Menu->GetCurrentGear()->randomEffects[0], Effects[0]) << "the first line keeps its effect";
    EXPECT_NE(Menu->GetCurrentGear()->randomEffects[1], Effects[1]);
}

}  // namespace
