/*
 * Checks how the collection menu lays out its cards, and how the equip tutorial guides a player
 * from there to one piece of gear. The layout is tested first as a bare calculation and then on
 * the cards of the real menu. The tutorial test follows the player's path: main menu, collection,
 * upgrade menu, gear slot, gear row. At each step it compares what is lit with the character, slot
 * and piece named in the tutorial's data, which it reads once at the start.
 */
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/ItemData.h"
#include "Profile/PlayerProfile.h"
#include "Progression/MenuTutorials.h"
#include "Progression/TutorialManager.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/GearCard.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Menus/CollectionMenu.h"
#include "UI/Frontend/Menus/UpgradeMenu.h"
#include "UI/Panels.h"

namespace {

// The expected cells have two rows: the row is the index modulo 2, the column half the index,
// wrapped at the column count of the whole collection. Ten cards make five columns, so index 9
// lands in row 1, column 4, and index 10 wraps from column 5 to 0. A size of 0 turns the wrapping
// off, which leaves index 3 in column 1, while a size of 1 brings it back to column 0.
TEST(CollectionMenu, CardsFillTheGridColumnByColumnAndAFilterKeepsTheColumnsOfTheWholeCollection) {
    const struct {
        int32 Index, CollectionSize, Row, Column;
    } Cases[] = {
        {0, 5, 0, 0},
        {1, 5, 1, 0},
        {2, 5, 0, 1},
        {3, 5, 1, 1},
        {4, 5, 0, 2},
        // Three cards of ten left by a filter: five columns all the same.
        {2, 10, 0, 1},
        {9, 10, 1, 4},
        {10, 10, 0, 0},
        // Without a collection to count, each pair of cards has a column of its own.
        {3, 0, 1, 1},
        {3, 1, 1, 0},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(UCollectionMenu::GetCardCell(Case.Index, Case.CollectionSize), std::pair(Case.Row, Case.Column))
            << Case.Index << " of " << Case.CollectionSize;
    }
}

class CollectionMenuShown : public FOnlineGameFixture {
protected:
    void SetUp() override {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        GEngine->LoadMap("Frontend");
        Game().GetMenuMgr()->TransitionToMenu(EMenuType::EMT_CollectionMenu);
        // The transition takes time, and until it is through the current menu may be another one,
        // for which the cast gives null. Menu is therefore read anew on each pass.
        RunUntil([this] {
            Menu = Cast<UCollectionMenu>(Game().GetMenuMgr()->GetCurrentMenu());
            return Menu && Menu->GetBuildState() == EMenuBuildState::Ready;
        });
    }

    TObjectPtr<UCollectionMenu> Menu;
};

TEST_F(CollectionMenuShown, PlacesACardForEveryCharacterColumnByColumn) {
    const auto* Grid = Cast<UUniformGridPanel>(Menu->GetWidgetFromName("mCardBox"));
    ASSERT_TRUE(Grid);
    const std::vector<UWidget*> Cards = Grid->GetAllChildren();
    // Five cards reach into a third column, so a layout that fills row by row could not pass.
    ASSERT_GE(Cards.size(), 5u);
    for (int32 Index = 0; Index < std::ssize(Cards); ++Index) {
        // No filter is set here, so the number of cards shown is also the size of the collection.
        const auto Cell = UCollectionMenu::GetCardCell(Index, static_cast<int32>(Cards.size()));
        EXPECT_EQ(std::pair(Cards[Index]->Row, Cards[Index]->Column), Cell) << Index;
    }
}

/// A player past the first-time sequence for whom the equip tutorial is the one still to come.
class EquipGearTutorial : public FOnlineGameFixture {
protected:
    // The player has to be logged in before progress can be set, and the game is launched and
    // logged in again afterwards so that it starts from that progress. EquipGear is missing from
    // the completed tutorials, which leaves it as the next one.
    void SetUp() override {
        LogIn();
        SetProgress(
            "{'playerFTUEProgress': {'tutorialIndex': 5, 'bCompleted': true, 'completedTutorials': "
            "['ViewDailyLoginMenu', 'UnlockCharacterFromShards', 'PromoteCharacterStarRating', 'ViewUpgradeMenu']}}");
        Launch();
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        GEngine->LoadMap("Frontend");
    }

    template <class T>
    T* Show(EMenuType Type, UMenuCachedState* State = nullptr) {
        // State may be null for a menu that needs no context. The upgrade menu gets one, as it has
        // to know whose gear to show.
        Game().GetMenuMgr()->TransitionToMenuWithState(Type, State, true);
        T* Shown = nullptr;
        RunUntil([&] {
            Shown = Cast<T>(Game().GetMenuMgr()->GetCurrentMenu());
            return Shown && Shown->GetBuildState() == EMenuBuildState::Ready;
        });
        return Shown;
    }
    static UTutorialManager& Tutorials() { return *Profile().GetTutorialManager(); }
    // A widget whose layout has no "Call" counts as unlit, the same as one whose call is hidden.
    static bool Lit(const UUserWidget& Widget) {
        const UWidget* Call = Widget.GetWidgetFromName("Call");
        return Call && Call->IsVisible();
    }
};

TEST_F(EquipGearTutorial, LightsTheCardThenTheSlotThenThePieceItIsAbout) {
    Show<UMenuBase>(EMenuType::EMT_MainMenu);
    ASSERT_EQ(Tutorials().GetCurrentTutorialType(), ETutorialType::EquipGear);
    const auto* Chosen = Cast<UEquipGearTutorialData>(Tutorials().GetCurrentTutorialData());
    ASSERT_TRUE(Chosen);

    auto* Collection = Show<UCollectionMenu>(EMenuType::EMT_CollectionMenu);
    int32 LitCards = 0;
    for (UWidget* Child : Cast<UPanelWidget>(Collection->GetWidgetFromName("mCardBox"))->GetAllChildren()) {
        const auto* Card = Cast<UItemBase>(Child);
        const auto* Data = Card ? Cast<UCharacterCardData>(Card->GetData()) : nullptr;
        // Children that are no character cards and cards that are not lit are passed over, so the
        // count below is of lit cards alone.
        if (!Data || !Lit(*Card)) continue;
        ++LitCards;
        EXPECT_EQ(Data->Name, Chosen->CharacterName);
        EXPECT_EQ(Card->GetTutorialButtonType(), ETutorialButtonType::None) << "the card keeps its own type";
    }
    EXPECT_EQ(LitCards, 1);

    // Opens the upgrade menu for the tutorial's character, as a tap on the lit card would.
    auto* State = NewObject<UUpgradeMenuCachedState>();
    State->CharID = Chosen->CharacterName;
    State->IsOwned = true;
    auto* Upgrade = Show<UUpgradeMenu>(EMenuType::EMT_UpgradeMenu, State);
    // The order has to follow the gear slot enum, because the names are looked up by EnumIndex,
    // and there must be NumGearSlots of them.
    const char* Slots[] = {"mHeadGearSlot", "mTorsoGearSlot", "mLegsGearSlot", "mArmsGearSlot", "mEquipmentGearSlot"};
    for (int32 Index = 0; Index < NumGearSlots; ++Index) {
        EXPECT_EQ(Lit(*Cast<UUserWidget>(Upgrade->GetWidgetFromName(Slots[Index]))),
                  Index == EnumIndex(Chosen->GearSlot))
            << Slots[Index];
    }

    // The click on the lit slot brings up the gear rows that are searched next.
    Cast<UGearSlot>(Upgrade->GetWidgetFromName(Slots[EnumIndex(Chosen->GearSlot)]))->OnClick();
    UGearListItem* Piece = nullptr;
    for (UGearListItem* Row : Upgrade->GetGearRows()) {
        // Checks both ways: the wanted piece is lit and no other row is.
        EXPECT_EQ(Lit(*Row), Row->GetData()->GUID == Chosen->GearGUID);
        if (Row->GetData()->GUID == Chosen->GearGUID) Piece = Row;
    }
    ASSERT_TRUE(Piece);
    // Unlike the character card, which stays at None, the row takes on the tutorial's button type.
    EXPECT_EQ(Piece->GetTutorialButtonType(), ETutorialButtonType::Upgrade_GearPiece);

    Piece->ItemClicked();
    // The tutorial ends through the back end, so the state is looked at only after the request has
    // gone out. MAX then stands for no current tutorial, and no slot may stay lit.
    RunUntil([this] { return Backend.CountRequests("/ssc/invoke/complete_dynamic_tutorial") == 1; });
    EXPECT_EQ(Tutorials().GetCurrentTutorialType(), ETutorialType::MAX);
    for (const char* Slot : Slots) EXPECT_FALSE(Lit(*Cast<UUserWidget>(Upgrade->GetWidgetFromName(Slot)))) << Slot;
}

}  // namespace
