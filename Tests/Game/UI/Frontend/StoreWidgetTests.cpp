/*
 * Shows store tiles one at a time with item data made by hand, and checks the texts, visibility
 * and enabled state of their named children. Tiles need only a logged-in game: the asset manager
 * makes the widget for the data, and a small helper ties a price to it. The popups need more, so
 * their fixture goes on to load the frontend and waits for a menu before it queues anything. Some
 * tiles keep following outside state after they are shown, namely the server's clock or the
 * library's stock event, and those tests change that state and look again.
 */
#include "App/ServerTime.h"
#include "Catalogue/GearLibrary.h"
#include "OrvexIntegration.h"
#include "Profile/PlayerProfile.h"
#include "Store/Price.h"
#include "Store/StoreItemLibrary.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/GearCard.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Components/StoreItems.h"
#include "UI/Frontend/Popups/StorePopup.h"
#include "UI/Panels.h"
#include "UI/Services/UIAssetManager.h"

namespace {

class StoreWidgets : public FOnlineGamePastTutorialsFixture {
protected:
    void SetUp() override { LogIn(); }

    // The widget is chosen by the data, so a test that needs the concrete type has to cast the
    // result.
    static UItemBase* Show(UItemData* Data) {
        UItemBase* Tile = Game().GetUIAssetMgr()->CreateItemWidget(Data, &Game());
        Tile->AddToViewport();
        return Tile;
    }
    template <class T>
    static T* ShowClass(const char* Path) {
        T* Widget = CreateWidget<T>(&Game(), LoadClass<T>(Path));
        Widget->AddToViewport();
        return Widget;
    }
    // A child that is absent or is no text widget reads as "(none)", so the comparison fails with
    // a readable value. IsShown has no such fallback and needs a name that exists.
    static FString TextOf(const UUserWidget* Widget, const char* Name) {
        const auto* Text = Cast<UQuorlTextWidget>(Widget->GetWidgetFromName(Name));
        return Text ? Text->GetText().ToString() : "(none)";
    }
    static bool IsShown(const UUserWidget* Widget, const char* Name) {
        return Widget->GetWidgetFromName(Name)->IsVisible();
    }
    // Gives the card a new store item with this price, owned by the card, in place of any it had.
    // It returns the card, so calls can be nested; fields such as stock or cooldown are set on
    // StoreItemData afterwards.
    template <class T>
    static T* Sold(T* Card, UPrice* Price) {
        auto* Item = NewObject<UStoreItemData>(Card);
        Item->Price = Price;
        Card->StoreItemData = Item;
        return Card;
    }
    static UCurrencyPackData* MakePack(int32 Amount, int32 Bonus) {
        auto* Pack = NewObject<UCurrencyPackData>();
        Pack->DataAssetRef = "/Game/UI/Assets/Store/GemHeap";
        // Amount is the total with the bonus already in it: 120 with a bonus of 20 is a pack of
        // 100 and 20 on top. A bonus of 0 also clears the flag that says there is one.
        Pack->CurrencyReward = {ECurrencyType::HardCurrency, Amount, Bonus > 0, Bonus};
        return Sold(Pack, UCurrencyPrice::Create(ECurrencyType::SoftCurrency, 10));
    }
    static UChestData* MakeChest(UPrice* Price) {
        auto* Chest = NewObject<UChestData>();
        Chest->DataAssetRef = "/Game/UI/Assets/Store/BronzeChest";
        return Sold(Chest, Price);
    }
};

TEST_F(StoreWidgets, APackShowsItsBonusOnlyWhenThereIsAPackWithoutIt) {
    // Struck is the amount without the bonus, 120 - 20 = 100, and Badge is the bonus as a share of
    // that, 20 / 100 = 20%. For the second row it is 1300 - 300 = 1,000 and 300 / 1000 = 30%. A
    // null pointer means that the element has to be hidden.
    const struct {
        int32 Amount, Bonus;
        const char* Struck;
        const char* Badge;
    } Cases[] = {
        {120, 20, "100", "+20%"},
        {1300, 300, "1,000", "+30%"},
        {20, 20, nullptr, nullptr},  // all bonus: nothing to divide by
        {120, 0, nullptr, nullptr},
    };
    for (const auto& Case : Cases) {
        UItemBase* Pack = Show(MakePack(Case.Amount, Case.Bonus));
        EXPECT_EQ(IsShown(Pack, "mStrikeoutContainer"), Case.Struck != nullptr) << Case.Amount;
        EXPECT_EQ(IsShown(Pack, "mStoreBadge"), Case.Badge != nullptr) << Case.Amount;
        // The rows without a bonus have no expected texts, and a null pointer must not reach the
        // comparisons below.
        if (!Case.Struck) continue;
        EXPECT_EQ(TextOf(Pack, "mStrikeoutRewardAmt"), Case.Struck);
        // The badge is a user widget of its own, so its text is looked up inside it and not in the
        // tile.
        EXPECT_EQ(TextOf(Cast<UUserWidget>(Pack->GetWidgetFromName("mStoreBadge")), "mBonusTxt"), Case.Badge);
    }
}

TEST_F(StoreWidgets, ADailyPackCountsWholeDaysLeft) {
    // Days left are rounded down: 2.5 reads as 2, while 0.5 leaves no whole day, and the pack is
    // offered for sale again.
    for (const auto& [Days, bActive] : {std::pair{2.5, true}, {0.5, false}}) {
        auto* Pack = NewObject<UTimeBasedCurrencyPackData>();
        Pack->DataAssetRef = "/Game/UI/Assets/Store/GemPass";
        Pack->CurrencyReward = {ECurrencyType::HardCurrency, 40};
        Pack->TotalDurationInDays = 30;
        Pack->TimeRemaining = FTimespan::FromDays(Days);
        UItemBase* Tile = Show(Sold(Pack, NewObject<UIAPPrice>()));
        const auto* Buttons = Cast<UWidgetSwitcher>(Tile->GetWidgetFromName("Buttons"));
        EXPECT_EQ(Buttons->GetActiveWidgetIndex(), bActive ? 1 : 0) << Days;
        // The tag shows what the pack gives over its full length, 40 x 30 = 1,200, however much of
        // it is left.
        EXPECT_EQ(TextOf(Cast<UUserWidget>(Tile->GetWidgetFromName("mCurrencyRewardTag")), "mAmountTxt"), "1,200");
        EXPECT_EQ(TextOf(Tile, "mTitleLine2"), "40 gems a day for 30 days");
        if (bActive) {
            EXPECT_EQ(TextOf(Cast<UUserWidget>(Tile->GetWidgetFromName("mTimedCurrencyActiveBtn")), "mText"),
                      "2 days left");
        }
    }
}

TEST_F(StoreWidgets, AChestIsFreeOnlyWhenItsCooldownIsOver) {
    UChest* Free = Cast<UChest>(Show(MakeChest(UCurrencyPrice::Create(ECurrencyType::SoftCurrency, 0))));
    const auto* Details = Cast<UUserWidget>(Free->GetWidgetFromName("mDetailsBtn"));
    EXPECT_EQ(TextOf(Details, "mText"), "Free");
    EXPECT_TRUE(IsShown(Free, "mNotificationIcon"));
    EXPECT_TRUE(Free->GetIsEnabled());

    // A chest sold for real money has a price, so its button says "Open" and not "Free".
    UChest* Paid = Cast<UChest>(Show(MakeChest(NewObject<UIAPPrice>())));
    EXPECT_EQ(TextOf(Cast<UUserWidget>(Paid->GetWidgetFromName("mDetailsBtn")), "mText"), "Open");

    auto* Data = MakeChest(UCurrencyPrice::Create(ECurrencyType::SoftCurrency, 0));
    Data->StoreItemData->HasPurchaseCooldown = true;
    // The 30 seconds are slack for the time the test takes. With exactly two hours, the countdown
    // could already read 1:59:59 when it is checked; this way it starts with 2:00: for half a
    // minute.
    Data->NextAvailablePurchaseTime = GetOrvexServerTime() + FTimespan(2, 0, 30);
    UChest* Waiting = Cast<UChest>(Show(Data));
    const auto* Countdown = Cast<UUserWidget>(Waiting->GetWidgetFromName("mDetailsBtn"));
    EXPECT_FALSE(Waiting->GetIsEnabled());
    EXPECT_TRUE(TextOf(Countdown, "mText").starts_with("Free in 2:00:")) << TextOf(Countdown, "mText");

    // The server's clock passes the end of the cooldown.
    Data->NextAvailablePurchaseTime = GetOrvexServerTime() - FTimespan(0, 0, 1);
    // The data object was changed in place and is not handed over again, so the tile has to notice
    // by itself as the game runs.
    Engine->Run(0.1);
    EXPECT_TRUE(Waiting->GetIsEnabled());
    EXPECT_EQ(TextOf(Countdown, "mText"), "Free");
}

TEST_F(StoreWidgets, AChestWaitsForTheServersClock) {
    // A new measurement of the clock makes it unknown until the back end has answered.
    bool bMeasured = false;
    // The callback writes to a local by reference, so the test must not end before the answer has
    // come; the wait further down sees to that.
    UOrvexIntegration::Get().SyncServerTime([&](const FOrvexResponse&) { bMeasured = true; });
    UChest* Chest = Cast<UChest>(Show(MakeChest(UCurrencyPrice::Create(ECurrencyType::SoftCurrency, 25))));
    // This chest has no cooldown and is disabled all the same, because the server's time is not
    // known when it is shown.
    EXPECT_FALSE(Chest->GetIsEnabled());
    RunUntil([&] { return bMeasured; });
    // The answer alone does not change the tile, which needs a little game time to look at the
    // clock again.
    Engine->Run(0.1);
    EXPECT_TRUE(Chest->GetIsEnabled()) << "a chest without a cooldown is looked at again too";
    EXPECT_EQ(TextOf(Cast<UUserWidget>(Chest->GetWidgetFromName("mDetailsBtn")), "mText"), "Open");
}

TEST_F(StoreWidgets, AFaceTapPressesTheTilesButton) {
    UItemBase* Pack = Show(MakePack(120, 0));
    int32 Clicks = 0;
    Pack->OnItemClickedCallback = [&](UItemBase*) { ++Clicks; };
    // Taps the face of the tile and not its button. The callback has to come through the button,
    // and once only, so a count of 2 would mean that the tap was reported twice.
    Cast<UCurrencyPack>(Pack)->OnCurrencyPackClick();
    Engine->Run(0.5);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(StoreWidgets, AContainerShowsTheWidgetOfItsNewestItem) {
    auto* Container = ShowClass<UStoreItemContainer>("/Game/UI/Store/ItemContainer");
    Container->SetData(MakePack(120, 0));
    UItemBase* First = Container->GetItem();
    ASSERT_TRUE(First && First->IsA<UCurrencyPack>());
    // The new item is of another kind, so the container cannot reuse its widget and has to make
    // one of another class. The single child counted below shows that the old one was taken out
    // and not left beside it.
    Container->SetData(MakeChest(NewObject<UIAPPrice>()));
    ASSERT_TRUE(Container->GetItem() && Container->GetItem()->IsA<UChest>());
    EXPECT_EQ(Cast<UPanelWidget>(Container->GetWidgetFromName("mCardContainer"))->GetChildrenCount(), 1);
}

TEST_F(StoreWidgets, AGearTileTakesGearAndOnlyItsOwnStockChanges) {
    auto* Tile = ShowClass<UGearStoreItem>("/Game/UI/Store/GearStoreItem");
    // A currency pack is not gear, so the tile must not take it and still has no data.
    Tile->SetData(MakePack(120, 0));
    EXPECT_EQ(Tile->GetData(), nullptr);

    // Both keys are given to the same piece of gear at the same price, so the key is the one thing
    // by which the tile can tell its own stock from another's.
    const auto MakeGear = [&](FName Key) {
        UGearCardData* Gear = Game().m_GearLibrary->CreateGearCard("Amarael_A_Head_Epic");
        Gear->UniqueKey = Key;
        return Sold(Gear, UCurrencyPrice::Create(ECurrencyType::ArenaCurrency, 40));
    };
    UGearCardData* Mine = MakeGear("Helm");
    Tile->SetData(Mine);
    TEvent<UItemData*>& Changed = Game().m_StoreItemLibrary->OnStoreInventoryNumChanged;
    Changed.Broadcast(MakeGear("Boots"));
    EXPECT_EQ(Tile->GetData(), Mine);
    UGearCardData* Restocked = MakeGear("Helm");
    // A different object with the same key, so the tile has to take over the new data. Comparing
    // pointers shows that it did, which comparing keys would not.
    Changed.Broadcast(Restocked);
    EXPECT_EQ(Tile->GetData(), Restocked);

    Tile->RemoveFromParent();
    // Mine has the tile's own key and would be taken by a tile that still listened. Once off the
    // screen, it must keep what it had.
    Changed.Broadcast(Mine);
    EXPECT_EQ(Tile->GetData(), Restocked);
}

TEST_F(StoreWidgets, AnOfferIsEnabledWhileInStockAndCountsOnlyWhenMoreThanOneCanBeHad) {
    // The count depends on the most that can be had, not on what is left: 2 of 3 is counted, 1 of
    // 1 is not, and 0 of 3 is counted although the tile is disabled.
    for (const auto& [Stock, Max, bCounted] : {std::tuple{2, 3, true}, {1, 1, false}, {0, 3, true}}) {
        auto* Offer = NewObject<USpecialOfferData>();
        Offer->DataAssetRef = "/Game/UI/Assets/Store/StarterBundle";
        Sold(Offer, NewObject<UIAPPrice>());
        Offer->StoreItemData->StoreInventoryNum = Stock;
        Offer->StoreItemData->MaxStoreInventoryNum = Max;
        UItemBase* Tile = Show(Offer);
        EXPECT_EQ(Tile->GetIsEnabled(), Stock > 0);
        EXPECT_EQ(IsShown(Tile, "mInventoryContainer"), bCounted);
    }
}

// ---- Popups

class PurchasePopups : public StoreWidgets {
protected:
    // The order matters: the login comes first, the frontend is loaded once the online data is
    // ready, and a current menu has to exist before a test shows a popup.
    void SetUp() override {
        StoreWidgets::SetUp();
        RunUntil([] { return Game().IsOnlineReady(); });
        GEngine->LoadMap("Frontend");
        RunUntil([] { return Game().GetMenuMgr()->GetCurrentMenu() != nullptr; });
    }
    static UPopupManager& Popups() { return *Game().GetPopupMgr(); }
};

TEST_F(PurchasePopups, TheMissingCurrencyIsNamedAndConfirmingClosesThePopupsBelow) {
    // Held, since a popup that has built off is freed at the end of its frame.
    const TObjectPtr<UStorePopup> Offer = Popups().CreatePopupAs<UStorePopup>(EPopupType::EPT_StorePopup);
    auto* Data = NewObject<UStorePopupData>(Offer);
    // One more than the player has, so the price is out of reach whatever the starting balance is.
    Data->Price =
        UCurrencyPrice::Create(ECurrencyType::HardCurrency, Profile().GetCurrency(ECurrencyType::HardCurrency) + 1);
    Data->NameText = FText::FromString("Vault of Gems");
    Offer->SetStorePopupData(Data);
    int32 Purchases = 0;
    Offer->OnPurchaseConfirmed.Add([&] { ++Purchases; });
    Popups().AddPopupToQueue(Offer);
    Engine->Run(1);
    // The data has no description, and its text widget must then be hidden.
    EXPECT_FALSE(Offer->GetWidgetFromName("mItemDescText")->IsVisible());

    Offer->ConfirmClick();
    // Read straight after the tap, so the popup about the missing currency has to be shown within
    // the call. It gets a second of game time before its text is read.
    auto* Missing = Cast<UNotEnoughCurrencyPopup>(Popups().GetHighPriorityPopup());
    ASSERT_TRUE(Missing);
    Engine->Run(1);
    EXPECT_EQ(TextOf(Missing, "mDescTxt"), "You need more Gems for this.");
    EXPECT_EQ(Purchases, 0);

    Missing->OnConfirmClick(nullptr);
    Engine->Run(1);
    // Closing takes time and may or may not be over after a second, so both states are accepted.
    // Confirming buys nothing by itself, which the count below shows.
    EXPECT_TRUE(Offer->IsClosing() || Offer->HasBuiltOff());
    EXPECT_EQ(Purchases, 0);
    EXPECT_FALSE(Popups().GetHighPriorityPopup());
}

TEST_F(PurchasePopups, WithoutAPriceNothingIsBoughtAndNoBalanceIsShown) {
    // A plain pointer is enough here, since this popup has to stay open to the end of the test.
    auto* Offer = Popups().CreatePopupAs<UStorePopup>(EPopupType::EPT_StorePopup);
    Offer->SetStorePopupData(NewObject<UStorePopupData>(Offer));
    int32 Purchases = 0;
    Offer->OnPurchaseConfirmed.Add([&] { ++Purchases; });
    Popups().AddPopupToQueue(Offer);
    Engine->Run(1);
    // Without a price the tap does nothing at all: no purchase is reported and the popup does not
    // close.
    Offer->ConfirmClick();
    EXPECT_EQ(Purchases, 0);
    EXPECT_FALSE(Offer->IsClosing());
    EXPECT_FALSE(Offer->GetWidgetFromName("mPriceTag")->IsVisible());

    // A null price names no currency, so there is no balance to show and the wallet has to be
    // hidden.
    auto* Missing = UNotEnoughCurrencyPopup::Create(Popups(), nullptr);
    Popups().ShowHighPriorityPopup(Missing);
    Engine->Run(1);
    EXPECT_FALSE(Missing->GetWidgetFromName("Wallet")->IsVisible());
}

}  // namespace
