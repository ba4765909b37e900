/*
 * Fills the card, shard, slot, experience and reward widgets with data from a logged-in player's
 * library and reads back what they show. Several clicks, pointer events and animation steps are
 * handed to the widgets by direct calls, so these tests need no layout or real touches. Some
 * widgets write results back into their data object, which the tests read too. The last test runs
 * without a login, to show that a card can be filled before the game data has been loaded.
 */
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/ItemData.h"
#include "Profile/Records/GearData.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Frontend/Components/CharacterCard.h"
#include "UI/Frontend/Components/CharacterShard.h"
#include "UI/Frontend/Components/CharacterSlot.h"
#include "UI/Frontend/Components/CharacterXPSummary.h"
#include "UI/Frontend/Components/DragAndDrop.h"
#include "UI/Frontend/Components/PanelData.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Components/RewardMenuCharacterInfoPanel.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/ProgressBar.h"
#include "UI/Services/UIAssetLegends.h"
#include "UI/Services/UIAssetManager.h"
#include "World/Visual/Material.h"

namespace {

class CharacterWidgets : public FOnlineGameFixture {
protected:
    // The library and the profile that MakeCard reads are there only after the login.
    void SetUp() override { LogIn(); }

    template <class T = UUserWidget>
    static T* Show(const char* Path) {
        auto* Widget = CreateWidget<T>(&Game(), LoadClass(Path));
        Widget->AddToViewport();
        return Widget;
    }
    static UCharacterCardData* MakeCard(FName Id = "Amarael_A") {
        return Game().m_CharacterLibrary->GetCharacterCardData(Id, &Profile());
    }
    // The text has to exist in the layout; a wrong name stops the test instead of giving an empty
    // string.
    static FString TextOf(const UUserWidget& Owner, const char* Name) {
        return Cast<UQuorlTextWidget>(Owner.GetWidgetFromName(Name))->GetText().ToString();
    }
    static bool Shows(const UUserWidget& Owner, const char* Name) { return Owner.GetWidgetFromName(Name)->IsVisible(); }
};

TEST_F(CharacterWidgets, ACardWithoutALegendHasNoVariantName) {
    UCharacterCardData* Card = MakeCard();
    // Only the name is replaced after the card was made. The variant name is looked up by it and
    // finds no legend, while the base name still shows as "Amarael".
    Card->Name = "NobodyKnowsThisOne";
    Card->ShardsToNextStar = 0;
    Card->StarRating = 0;
    UItemBase* Widget = Game().GetUIAssetMgr()->CreateItemWidget(Card, &Game());
    Widget->AddToViewport();
    EXPECT_EQ(TextOf(*Widget, "mVariantNameTxt"), "");
    EXPECT_EQ(TextOf(*Widget, "mBaseNameTxt"), "Amarael");
}

TEST_F(CharacterWidgets, AShardShowsOnlyTheCountsItHas) {
    auto* Shard = Show<UCharacterShard>("/Game/UI/Items/CharacterShard");
    auto* Data = NewObject<UCharacterShardData>(&Game());
    Data->CharacterName = "Amarael_A";
    // A negative quantity means that there is no count, so neither the number nor the bar shows.
    Data->Quantity = -1;
    Shard->SetData(Data);
    EXPECT_FALSE(Shows(*Shard, "mQtyTxt"));
    EXPECT_FALSE(Shows(*Shard, "mProgressBar"));

    // The player's own Amarael is far from her last star, so the way there shows.
    Data->Quantity = 12;
    Data->bShowInventoryAmt = true;
    Shard->SetData(Data);
    EXPECT_EQ(TextOf(*Shard, "mQtyTxt"), "12");
    EXPECT_TRUE(Shows(*Shard, "mShardsToNextStarTxt"));
    // The test never sets this field: SetData works it out from the profile and writes it back
    // into the data.
    EXPECT_GT(Data->ShardAmtToNextStar, 0);

    // Of a character the player lacks there is no next star to count toward.
    Data->CharacterName = "Morvath_A";
    Shard->SetData(Data);
    EXPECT_EQ(Data->ShardAmtToNextStar, -1);
    EXPECT_FALSE(Shows(*Shard, "mShardsToNextStarTxt"));
    EXPECT_FALSE(Shows(*Shard, "mSlashTxt"));
    EXPECT_FALSE(Shows(*Shard, "mProgressBar"));
}

TEST_F(CharacterWidgets, ASlotShowsItsCardOrItsEmptyFrame) {
    auto* Slot = Show<UCharacterSlot>("/Game/UI/Cards/Slot");
    EXPECT_TRUE(Shows(*Slot, "mEmptySlotElements"));
    EXPECT_FALSE(Shows(*Slot, "mCard"));
    UCharacterSlot* Clicked = nullptr;
    Slot->OnSlotClickedCallback = [&](UCharacterSlot* Which) { Clicked = Which; };

    Slot->SetData(MakeCard());
    EXPECT_FALSE(Shows(*Slot, "mEmptySlotElements"));
    EXPECT_TRUE(Shows(*Slot, "mCard"));
    // Called directly in place of a tap; the slot hands itself to the callback, not its card.
    Slot->OnSlotClicked();
    EXPECT_EQ(Clicked, Slot);
}

TEST_F(CharacterWidgets, ARosterEntryHandsOnItsCard) {
    auto* Entry = Show<UEditTeamCharacterContainer>("/Game/UI/Cards/EditTeamEntry");
    UCharacterCardData* Card = MakeCard();
    UCharacterCardData* Picked = nullptr;
    Entry->OnCardClickedCallback = [&](UCharacterCardData* Which) { Picked = Which; };
    Entry->SetData(Card);
    // The click goes to the card inside, and the entry has to pass on the card data that it was
    // given.
    Entry->GetCardWidget()->OnClick();
    EXPECT_EQ(Picked, Card);
    EXPECT_EQ(Entry->GetCardWidget()->GetData(), Card);
}

TEST_F(CharacterWidgets, TheXPBarRunsThroughEveryLevelGained) {
    auto* Summary = CreateWidget<UCharacterXPSummary>(&Game());
    auto* Data = NewObject<UCharacterXPSummaryData>(&Game());
    const int32 FirstLevelXP = Game().m_CharacterLibrary->GetRequiredXPForLevel(3);
    Data->PreMatchLevel = 3;
    // Integer division: the 0.5 expected below is exact because the amount for level 3 is even.
    Data->PreMatchXP = FirstLevelXP / 2;
    Data->PostMatchLevel = 4;
    Data->PostMatchXP = Game().m_CharacterLibrary->GetRequiredXPForLevel(4) / 4;
    // Taken from the rounded amount rather than written as 0.25, because the division by 4 above
    // drops the remainder. The bar is measured against the level reached, not the one it started
    // from.
    const float Target = float(Data->PostMatchXP) / float(Game().m_CharacterLibrary->GetRequiredXPForLevel(4));
    Summary->SetData(Data);
    Summary->AddToViewport();
    EXPECT_FLOAT_EQ(Summary->CurrentPercent, 0.5f);

    Summary->StartXPFill(1.0f);
    // The fill is stepped by hand, a tenth of a second at a time. The limit of 60 steps, 6 s for a
    // fill of one second, makes a fill that never ends fail the test instead of hanging it.
    for (int32 Frame = 0; Frame < 60 && Summary->DoTick; ++Frame) Summary->UpdateXPFill(0.1f);
    EXPECT_EQ(Summary->CurrentLevel, 4) << "the full bar stops at the level up, for the script to go on";
    EXPECT_FALSE(Summary->DoTick);

    // The fill stopped at the level up and needs a second start to run from there to the amount
    // left in level 4.
    Summary->StartXPFill(1.0f);
    for (int32 Frame = 0; Frame < 60 && Summary->DoTick; ++Frame) Summary->UpdateXPFill(0.1f);
    EXPECT_FLOAT_EQ(Summary->CurrentPercent, Target);
    EXPECT_EQ(Summary->CurrentLevel, 4);

    // Beyond the highest level there is nothing to fill toward, so the bar is full whatever the
    // amounts in the data say.
    Data->PreMatchLevel = Data->PostMatchLevel =
        Game().m_CharacterLibrary->GetCharacterGlobalData().MaxCharacterCardLevel;
    Summary->SetData(Data);
    EXPECT_FLOAT_EQ(Summary->CurrentPercent, 1.0f) << "the highest level starts full";
}

TEST_F(CharacterWidgets, TheRewardPanelCountsShardsTowardTheNextStar) {
    auto* Panel = Show<URewardMenuCharacterInfoPanel>("/Game/UI/Cards/RewardInfoPanel");
    auto* Data = NewObject<URewardMenuCharacterInfoPanelData>(&Game());
    Data->CharacterName = "Amarael_A";
    Data->ThreatValue = 12345;
    Data->bShowShardReward = true;
    Data->Shards = 3;
    Data->ShardsToNextStar = 10;
    Panel->SetData(Data);
    auto* Bar = Cast<UProgressBar>(Panel->GetWidgetFromName("mShardProgressBar"));
    // 3 of 10 shards fill 0.3 of the bar.
    EXPECT_FLOAT_EQ(Bar->GetPercent(), 0.3f);
    EXPECT_EQ(TextOf(*Panel, "mShardCountText"), "3 / 10");
    // Written without a thousands separator.
    EXPECT_EQ(TextOf(*Panel, "mThreatValueText"), "12345");

    // With no shards to count toward, 3 / 0 must not reach the bar: it shows empty.
    Data->ShardsToNextStar = 0;
    Panel->SetData(Data);
    EXPECT_FLOAT_EQ(Bar->GetPercent(), 0.0f);

    Data->bShowShardReward = false;
    Panel->SetData(Data);
    EXPECT_FALSE(Shows(*Panel, "mShardCountContainer"));
}

TEST_F(CharacterWidgets, AnItemLeavesTheScrollBoxOnlyPastTheThreshold) {
    auto* Box = Show<UDraggableScrollBox>("/Game/UI/Components/DraggableScrollBox");
    auto* Item = CreateWidget<UTestDragItem>(&Game(), LoadClass("/Game/UI/Components/TestDragItem"));
    Box->AttachItem(Item);
    EXPECT_FALSE(Box->bOccupied);
    const FGeometry Geometry;
    const auto MoveTo = [&](float Y) {
        FPointerEvent Event;
        Event.ScreenPosition = {10, Y};
        Box->NativeOnPointerMove(Geometry, Event);
    };
    FPointerEvent Press;
    Press.ScreenPosition = {10, 50};
    // The item leaves the press unhandled, so that the scroll box around it can take it and note
    // where the finger went down. No events are routed here, so the box gets the press by hand.
    EXPECT_EQ(Item->NativeOnPointerDown(Geometry, Press), EReply::Unhandled);
    Box->NativeOnPointerDown(Geometry, Press);

    // The distance is counted from the press at Y = 50. Moving by exactly the threshold still
    // scrolls; one unit more lets the item go.
    MoveTo(50 + Box->DragTreshold);
    EXPECT_FALSE(Item->bTriggerDrag);
    MoveTo(51 + Box->DragTreshold);
    EXPECT_TRUE(Item->bTriggerDrag);
    // The box has only set the flag; it is the item's own next move that asks for the drag.
    EXPECT_EQ(Item->NativeOnPointerMove(Geometry, Press), EReply::DetectDrag);

    // The drag takes the item out of the row.
    UDragDropOperation* Drag = Item->NativeOnDragDetected(Geometry, Press);
    ASSERT_NE(Drag, nullptr);
    EXPECT_EQ(Item->GetParent(), nullptr);
    // A cancelled drag puts the item back into the container of the box that it came from.
    Item->NativeOnDragCancelled({}, Drag);
    EXPECT_EQ(Item->GetParent(), Box->mContainer);
}

TEST_F(CharacterWidgets, AGroupShowsItsFirstCardAndTheCount) {
    auto* Group = Show<UCharacterCardGroup>("/Game/UI/Cards/CardGroup");
    auto* Data = NewObject<UCharacterCardGroupData>(&Game());
    Data->Cards = {MakeCard(), MakeCard()};
    Group->SetData(Data);
    // Two cards go in, and the group shows the first, with the copies marker to tell that there
    // are more.
    EXPECT_EQ(Cast<UItemBase>(Group->GetWidgetFromName("Card"))->GetData(), Data->Cards[0]);
    EXPECT_TRUE(Shows(*Group, "Copies"));
}

}  // namespace

namespace {

// The gallery and early menus can fill a card while the first download is still on its way.
using CardsBeforeTheGameData = FOnlineGameFixture;

TEST_F(CardsBeforeTheGameData, FillOutFromTheDefaultsOfTheGameData) {
    // The engine is set up by hand and no login follows, so the game data is not loaded. The
    // assertion below makes sure of that, since the test would prove nothing otherwise.
    Engine.emplace(FTestEngineClasses{"UTalvornGameInstance", "UPersistentGameData", "UTalvornViewportClient"});
    ASSERT_FALSE(Game().IsOnlineGameDataLoaded());

    auto* Card = NewObject<UCharacterCardData>(&Game());
    Card->Name = "Amarael_A";
    Card->StarRating = 1;
    for (TObjectPtr<UGearCardData>& Piece : Card->gearItems) {
        Piece = NewObject<UGearCardData>(Card);
        // The highest level is read from a default FGearData, the values a card has to make do
        // with until the real ones arrive.
        Piece->Level = FGearData().MaxGearLevel;
    }
    UItemBase* Widget = Game().GetUIAssetMgr()->CreateItemWidget(Card, &Game());
    Widget->AddToViewport();

    const auto* Face = Cast<UImage>(Widget->GetWidgetFromName("mCardImage"))->GetDynamicMaterial();
    const UUICharacterAssetLegend* Legend = Game().GetUIAssetMgr()->GetCharacterAssetLegend("Amarael_A");
    ASSERT_TRUE(Face && Legend);
    // With its gear at the highest level the card must show the Elite portrait even at one star,
    // which it can work out only if the defaults are used.
    EXPECT_EQ(Face->GetTextureParameterValue("CharPortrait"),
              Legend->GetCardTextureFromMeshType(ECharacterMeshType::Elite));
}

}  // namespace
