/*
 * Shows single gear, talent, skill, experience and league widgets outside the menus that hold
 * them, and checks what they display and how they answer a tap. The usual path is to make a data
 * object, hand it to the widget with SetData, read its named children, then change the data and
 * hand it over again. Widgets come from an asset path or from the UI asset manager, which picks
 * the class to fit the data. The login comes first because tests read the profile, the gear
 * library and the global game data.
 */
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/GearLibrary.h"
#include "Leagues/LeagueRaidTactics.h"
#include "OnlineData/UpgradeEntryData.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"
#include "Store/Price.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/EffectDescription.h"
#include "UI/Frontend/Components/GearCard.h"
#include "UI/Frontend/Components/ItemDataAssets.h"
#include "UI/Frontend/Components/LeagueCards.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Components/SkillEntries.h"
#include "UI/Frontend/Components/XPCards.h"
#include "UI/Frontend/Popups/StorePopup.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/TextBlock.h"

namespace {

class GearWidgets : public FOnlineGameFixture {
protected:
    void SetUp() override { LogIn(); }

    template <class T>
    static T* ShowClass(const char* Path) {
        T* Widget = CreateWidget<T>(&Game(), LoadClass<T>(Path));
        Widget->AddToViewport();
        return Widget;
    }
    static UGearCardData* MakeGear(const char* Key, int32 Level) {
        UGearCardData* Gear = Game().m_GearLibrary->CreateGearCard(Key);
        Gear->Level = Level;
        return Gear;
    }
    static UTexture2D* PictureOf(const UUserWidget& Widget) {
        // Gives the texture itself, so a comparison with a loaded asset is one of identity, not of
        // looks.
        return Cast<UImage>(Widget.GetWidgetFromName("mGearImage"))->Brush.Texture;
    }
};

TEST_F(GearWidgets, ThePictureFollowsTheLevelAndThePlaceholderAsset) {
    // The top level comes from the game data rather than a fixed number. At that level the card
    // shows EliteImage, one level below it the plain Image.
    const int32 Elite = GameData().GetGlobalGameData().Gear.MaxGearLevel;
    UGearCardData* Gear = MakeGear("Amarael_A_Head_Epic", Elite);
    const UGearDataAsset* Asset = Gear->DataAssetRef.LoadSynchronous();
    ASSERT_TRUE(Asset);
    UItemBase* Card = Game().GetUIAssetMgr()->CreateItemWidget(Gear, &Game());
    Card->AddToViewport();
    EXPECT_EQ(PictureOf(*Card), Asset->EliteImage.LoadSynchronous());

    Gear->Level = Elite - 1;
    // The card already holds this very object, so SetData must read the fields again even when the
    // pointer has not changed.
    Card->SetData(Gear);
    EXPECT_EQ(PictureOf(*Card), Asset->Image.LoadSynchronous());

    Gear->DataAssetRef = "/Game/UI/Assets/Gear/DefaultGear_Data";
    Card->SetData(Gear);
    // The placeholder asset brings no picture of its own to the card; the default of the piece's
    // slot, here the head, takes its place.
    EXPECT_EQ(PictureOf(*Card), Game().GetUIAssetMgr()->GetGearSlotDefaultTexture(EGearSlotType::Head));

    Gear->Level = 0;
    Card->SetData(Gear);
    // Level 0 hides the label instead of showing a zero.
    EXPECT_FALSE(Card->GetWidgetFromName("mLevelTxt")->IsVisible());
}

TEST_F(GearWidgets, ARefilledEntryShowsTheRandomEffectsOfItsNewGear) {
    UGearCardData* Plain = MakeGear("Amarael_A_Head_Epic", 5);
    UGearCardData* Rolled = MakeGear("Amarael_A_Head_Epic", 5);
    // Both pieces share key and level, so the random effects are their only difference. Borrowing
    // the core effects gives a filled list of known length.
    Rolled->randomEffects = Rolled->coreEffects;
    auto* Entry = ShowClass<UGearRosterContainer>("/Game/UI/Items/GearRosterContainer");
    const auto Fill = [&](UGearCardData* Gear) {
        auto* Data = NewObject<UGearRosterContainerData>();
        Data->cardData = Gear;
        Data->ShowEffects = true;
        // One entry takes every fill, so whatever the last piece left behind has to be undone
        // here.
        Entry->SetData(Data);
        return Entry->GetWidgetFromName("mChanceBox")->IsVisible();
    };
    EXPECT_TRUE(Fill(Rolled));
    EXPECT_FALSE(Fill(Plain));
    EXPECT_TRUE(Fill(Rolled));
    // Rolled was filled in twice, yet its effects are listed once: lines kept from the first fill
    // would double the count.
    EXPECT_EQ(Cast<UPanelWidget>(Entry->GetWidgetFromName("mChanceEffectsBox"))->GetChildrenCount(),
              static_cast<int32>(Rolled->coreEffects.size()));

    const auto* Data = Cast<UGearRosterContainerData>(Entry->GetData());
    Entry->OnClick();
    EXPECT_TRUE(Data->IsSelected);
    EXPECT_TRUE(Entry->GetWidgetFromName("mHighlightState")->IsVisible());
}

TEST_F(GearWidgets, ASetBonusAnimatesByItsSize) {
    auto* Entry = ShowClass<UGearSetEffectEntry>("/Game/UI/Gear/SetEffect");
    // Of these sizes only 3 and 5 have an id other than 0. As one entry serves the whole list, 4
    // also shows that the id falls back to 0 after 3 had set it to 1.
    for (const auto& [Count, Animation] : {std::pair{2, 0}, {3, 1}, {4, 0}, {5, 2}, {7, 0}}) {
        Entry->SetData(nullptr, Count);
        EXPECT_EQ(Entry->GetSetAnimID(), Animation) << Count;
        EXPECT_TRUE(Entry->IsLocked());
    }
}

// ---- Upgrades

TEST_F(GearWidgets, ATalentThatCannotBePaidForSaysSoInsteadOfRerolling) {
    auto* Entry = ShowClass<UTalentEntry>("/Game/UI/Entries/TalentEntry");
    auto* Data = NewObject<UTalentEntryData>();
    Data->bUnlocked = true;
    Entry->SetData(Data);
    int32 Rerolls = 0;
    Entry->OnRerollCallback = [&](UTalentEntry*) { ++Rerolls; };
    UPopupManager& Popups = *Game().GetPopupMgr();
    // The queue may already hold popups, so only the growth is checked.
    const size_t Before = Popups.GetPopupQueue().size();
    const int32 Balance = Profile().GetCurrency(ECurrencyType::HardCurrency);

    Entry->OnRerollBtnClicked(nullptr);  // no price
    // One more than the balance is the lowest price out of reach. It is set on data the entry
    // already holds, so the tap itself has to read the price.
    Data->RerollPrice = UCurrencyPrice::Create(ECurrencyType::HardCurrency, Balance + 1);
    Entry->OnRerollBtnClicked(nullptr);
    EXPECT_EQ(Rerolls, 0);
    // Two taps but one popup: the tap without a price opens nothing.
    ASSERT_EQ(Popups.GetPopupQueue().size(), Before + 1);
    EXPECT_TRUE(Popups.GetPopupQueue().back()->IsA<UNotEnoughCurrencyPopup>());

    // A price equal to the whole balance can still be paid.
    Data->RerollPrice = UCurrencyPrice::Create(ECurrencyType::HardCurrency, Balance);
    Entry->OnRerollBtnClicked(nullptr);
    EXPECT_EQ(Rerolls, 1);
}

TEST_F(GearWidgets, ASkillOffersWhatItsLevelAllows) {
    auto* Entry = ShowClass<USkillEntry>("/Game/UI/Entries/SkillEntry");
    const auto Show = [&](ESpecialAbilities Ability, bool bMaxed) {
        auto* Data = NewObject<USkillEntryData>();
        Data->SlotIndex = EnumIndex(Ability);
        Data->SkillLevel = 2;
        Data->bMaxed = bMaxed;
        Entry->SetData(Data);
        // The button is a user widget with a tree of its own, so its text is looked up inside it
        // and not in the entry.
        const auto* Button = Cast<UUserWidget>(Entry->GetWidgetFromName("mUpgradePriceBtn"));
        return std::pair{Cast<UWidgetSwitcher>(Entry->GetWidgetFromName("mBtnSwitcher"))->GetActiveWidgetIndex(),
                         Cast<UQuorlTextWidget>(Button->GetWidgetFromName("mText"))->GetText().ToString()};
    };
    EXPECT_EQ(Show(ESpecialAbilities::SUPER, true), (std::pair<int32, FString>{0, "Maxed"}));
    // The text names the next level: 2 + 1 = 3.
    EXPECT_EQ(Show(ESpecialAbilities::SPECIAL1, false), (std::pair<int32, FString>{0, "Level 3 locked"}));
    // Same level and not maxed either, yet another page than SPECIAL1, so the ability decides.
    EXPECT_EQ(Show(ESpecialAbilities::PASSIVE, false).first, 1);
    EXPECT_EQ(Cast<UImage>(Entry->GetWidgetFromName("mIcon"))->Brush.Texture,
              LoadAsset<UTexture2D>("/Game/UI/Assets/Skills/Skills_default"));
}

// ---- Experience and leagues

TEST_F(GearWidgets, AConsumableTapFlipsItsSelection) {
    auto* Entry = Cast<UXPConsumableContainer>(
        Game().GetUIAssetMgr()->CreateItemWidget(NewObject<UXPConsumableContainerData>(), &Game()));
    ASSERT_TRUE(Entry);
    Entry->AddToViewport();
    auto* Data = Cast<UXPConsumableContainerData>(Entry->GetData());
    Data->cardData = NewObject<UXPCardData>();
    // The card was put into the data after the entry was made, so the entry has to be given the
    // data again.
    Entry->SetData(Data);
    int32 Clicks = 0;
    Entry->OnItemClickedCallback = [&](UItemBase*) { ++Clicks; };
    Entry->OnClick();
    EXPECT_TRUE(Data->IsSelected);
    EXPECT_TRUE(Entry->GetWidgetFromName("mHighlightState")->IsVisible());
    Entry->OnClick();
    EXPECT_FALSE(Data->IsSelected || Entry->GetWidgetFromName("mHighlightState")->IsVisible());
    // The owner hears of both taps, the one that selects and the one that deselects.
    EXPECT_EQ(Clicks, 2);
}

TEST_F(GearWidgets, AMercenaryCanBePickedOnlyWithAPrice) {
    auto* Card = NewObject<UCharacterCardData>();
    Card->Name = "Solenne_A";
    Card->CardType = ECharacterCardType::MERCENARY_EXTERNAL;
    UItemBase* Tile = Game().GetUIAssetMgr()->CreateItemWidget(Card, &Game());
    ASSERT_TRUE(Tile && Tile->IsA<UMercenaryCard>());
    Tile->AddToViewport();
    const auto HiredText = [&] {
        return Cast<UTextBlock>(Tile->GetWidgetFromName("MercHiredTxt"))->GetText().ToString();
    };
    // MercenaryInfo is still null here, and the tile has to show a count of zero rather than read
    // it.
    EXPECT_EQ(HiredText(), "HIRED: 0");
    EXPECT_FALSE(Tile->GetWidgetFromName("SelectBtn")->IsVisible());

    Card->MercenaryInfo = std::make_shared<FMercenaryCardInfo>();
    Card->MercenaryInfo->Hired = 5;
    Card->MercenaryInfo->HirePrice = UCurrencyPrice::Create(ECurrencyType::SoftCurrency, 500);
    Tile->SetData(Card);
    EXPECT_EQ(HiredText(), "HIRED: 5");
    EXPECT_TRUE(Tile->GetWidgetFromName("SelectBtn")->IsVisible());
}

TEST_F(GearWidgets, ATacticsPipsShowItsLevelAndWhatIsNew) {
    // The raid screen lists its tactics in a panel.
    auto* List = NewObject<UVerticalBox>(&Game());
    List->AddToViewport();
    auto* Entry = CreateWidget<UTacticEntry>(List, LoadClass<UTacticEntry>("/Game/UI/Entries/TacticEntry"));
    List->AddChild(Entry);
    const auto PipsFor = [&](ETacticState State) {
        Entry->SetTacticData({.Name = "Shield Wall", .State = State, .Level = 2});
        FString Shown;
        for (const UTacticPip* Pip : Entry->Pips) {
            // New is tested before full, so a pip that shows both counts as N.
            Shown += Pip->TacticNew->IsVisible() ? 'N' : Pip->TacticFull->IsVisible() ? 'F' : 'E';
        }
        return Shown;
    };
    // At level 2 of three pips the first is full, the second is the one just gained and the third
    // is empty.
    EXPECT_EQ(PipsFor(ETacticState::NewlyActivated), "FNE");
    EXPECT_EQ(PipsFor(ETacticState::Active), "FFE");
    EXPECT_EQ(Cast<UTextBlock>(Entry->GetWidgetFromName("TitleText"))->GetText().ToString(), "Shield Wall");
    // The fighter that teaches it goes by the name that the fight shows.
    Entry->SetTacticData({.Name = "Shield Wall", .ActivationCharacterType = "Amarael_A", .Level = 1});
    EXPECT_EQ(Cast<UTextBlock>(Entry->GetWidgetFromName("ActivationText"))->GetText().ToString(),
              "Activated by: Dawnwarden Amarael");
}

}  // namespace
