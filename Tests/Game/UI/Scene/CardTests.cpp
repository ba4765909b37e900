/*
 * These tests build item cards, slots and a button bar directly, without opening a menu, and check
 * how they follow their data and input. The fixture makes card data for one fighter from the
 * library and the player's profile, puts a card for it in the viewport, and can place a card in a
 * slot. Data is often changed after the card was made: some changes reach the card through another
 * SetData, others through the arena's broadcast.
 */
#include "Catalogue/CharacterLibrary.h"
#include "Profile/PlayerProfile.h"
#include "Progression/ArenaManager.h"
#include "Support/Engine/Touches.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Frontend/Components/ButtonBar.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Panels.h"
#include "UI/Services/UIAssetManager.h"

namespace {

class Cards : public FOnlineGamePastTutorialsFixture {
protected:
    void SetUp() override { LogIn(); }

    static UCharacterCardData* MakeData() {
        return Game().m_CharacterLibrary->GetCharacterCardData("Amarael_A", &Profile());
    }
    static UItemBase* Show(UCharacterCardData* Data) {
        UItemBase* Card = Game().GetUIAssetMgr()->CreateItemWidget(Data, &Game());
        Card->AddToViewport();
        return Card;
    }
    // No layout stands behind this slot, so its container is made by hand, before the item is
    // attached.
    static UItemSlot* MakeSlot(UDragItem* Item) {
        auto* Slot = CreateWidget<UItemSlot>(&Game());
        Slot->mContainer = NewObject<UOverlay>(Slot);
        Slot->AttachItem(Item);
        return Slot;
    }
};

TEST_F(Cards, OnlyALockedCardShowsItsShards) {
    UCharacterCardData* Data = MakeData();
    UItemBase* Card = Show(Data);
    EXPECT_EQ(Cast<UQuorlTextWidget>(Card->GetWidgetFromName("mBaseNameTxt"))->GetText().ToString(), "Amarael");
    EXPECT_FALSE(Card->GetWidgetFromName("mShardMeter")->IsVisible());

    // A rating of 0 stars means locked. The same card is filled again, so the meter has to appear
    // on a widget that was made without it.
    Data->StarRating = 0;
    Card->SetData(Data);
    EXPECT_TRUE(Card->GetWidgetFromName("mShardMeter")->IsVisible());
}

TEST_F(Cards, PipsFollowTheArenaWhileTheCardIsShown) {
    UCharacterCardData* Data = MakeData();
    Data->CardType = ECharacterCardType::MINIMAL_DETAILS;
    // The count is shared, so what the card does with a broadcast can be read back through the
    // data.
    Data->ArenaPips = std::make_shared<int32>(3);
    auto& OnPipsChanged = Profile().GetArenaManager()->OnArenaPipsChanged;
    // Taken before the card exists, since others may listen already; only the difference counts.
    const int32 Listeners = OnPipsChanged.Num();
    UItemBase* Card = Show(Data);
    Card->SetData(Data);
    Card->SetData(Data);
    EXPECT_EQ(OnPipsChanged.Num(), Listeners + 1) << "a card listens once, however often it is filled";

    OnPipsChanged.Broadcast(Data->Name, 2);
    OnPipsChanged.Broadcast(FName("SomebodyElse"), 1);
    Card->RemoveFromParent();
    EXPECT_EQ(OnPipsChanged.Num(), Listeners);
    OnPipsChanged.Broadcast(Data->Name, 0);
    // The count starts at 3 and goes to 2 on the first broadcast. The 1 is for another fighter,
    // and the 0 comes after the card left the screen and stopped listening, so 2 remains.
    EXPECT_EQ(*Data->ArenaPips, 2);
}

TEST_F(Cards, DrawAsManyPipsAsTheArenaAllowsSoThatEveryCountLooksDifferent) {
    const int32 MaxPips = Profile().GetArenaManager()->GetMaxPips();
    ASSERT_GT(MaxPips, 3) << "the sample arena allows more fights than the fewest a card drew";
    for (const int32 Left : {MaxPips, MaxPips - 1, MaxPips - 2, 0}) {
        UCharacterCardData* Data = MakeData();
        Data->ArenaPips = std::make_shared<int32>(Left);
        UItemBase* Card = Show(Data);
        const auto* Pips = Cast<UUserWidget>(Card->GetWidgetFromName("mMPPips"));
        const auto* Row = Cast<UPanelWidget>(Pips->GetRootWidget());
        // The row has a place for each possible pip and only the visible ones change. With a
        // maximum of 5, the four rounds would light 5, 4, 3 and 0 of five.
        ASSERT_EQ(Row->GetChildrenCount(), MaxPips);
        int32 Lit = 0;
        for (int32 Index = 0; Index < MaxPips; ++Index) Lit += Row->GetChildAt(Index)->IsVisible();
        EXPECT_EQ(Lit, Left);
        Card->RemoveFromParent();
    }
}

TEST_F(Cards, ADropSwapsAndACancelledDragGoesHome) {
    UItemBase *First = Show(MakeData()), *Second = Show(MakeData());
    UItemSlot *Left = MakeSlot(First), *Right = MakeSlot(Second);
    First->bDragEnabled = true;

    UDragDropOperation* Drag = First->NativeOnDragDetected({}, {});
    // The slot is free as soon as the drag begins, which makes room for the other card.
    EXPECT_FALSE(Left->bOccupied);
    EXPECT_TRUE(Right->NativeOnDrop({}, {}, Drag));
    // The first card dropped on the right slot, so the second moved to the slot that the first
    // came from.
    EXPECT_EQ(Left->GetItemForSwap(), Second);

    Drag = First->NativeOnDragDetected({}, {});
    // The payload is now a slot and not a card, so the drop must be refused. The cancelled drag
    // then takes the first card back to the right slot, where this drag began, not to the left one
    // it started the test in.
    Drag->Payload = Left;
    EXPECT_FALSE(Left->NativeOnDrop({}, {}, Drag));
    First->NativeOnDragCancelled({}, Drag);
    EXPECT_EQ(Right->GetItemForSwap(), First);
}

TEST_F(Cards, AButtonBarKeepsOneButtonSelected) {
    auto* Bar = NewObject<UHorizontalButtonBar>(&Game());
    for (int32 Count = 0; Count < 2; ++Count) Bar->AddChild(NewObject<UButton>(Bar));
    std::vector<int32> Selections;
    // Set before the bar enters the viewport, so that the selection it makes on its own is
    // recorded too.
    Bar->OnSelectionChangedCallback = [&](int32 Index) { Selections.push_back(Index); };

    Bar->AddToViewport();
    Bar->SetToggledByWidget(Bar->GetChildAt(1));
    Bar->SetToggled(7);
    // The bar picks 0 when it is added, the second call picks 1, and 7, which no button has,
    // leaves button 1 selected and reports it again.
    EXPECT_EQ(Selections, (std::vector<int32>{0, 1, 1}));
    EXPECT_FALSE(Bar->IsCurrentlyToggled(0));
    EXPECT_TRUE(Bar->IsCurrentlyToggled(1));

    // A button added later joins.
    auto* Third = NewObject<UButton>(Bar);
    // Gives the button a width, so that there is something to tap.
    Third->Width = 60;
    Bar->AddChild(Third);
    Selections.clear();
    TapAt(Third->GetGeometry().GetScreenBounds().GetCenter());
    EXPECT_EQ(Selections, std::vector<int32>{2});
    EXPECT_TRUE(Bar->IsCurrentlyToggled(2));
}

}  // namespace
