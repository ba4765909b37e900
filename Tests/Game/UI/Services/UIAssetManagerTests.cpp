/*
 * Checks which art, names, titles and counts the interface is given, against an offline game whose
 * catalogue lists two characters. The fixture starts that game and borrows its asset manager; the
 * tests then ask the manager, the game's text lookup and the items themselves. Assets are loaded
 * along the way, so a missing picture fails here just as wrong logic does. Unknown rows, empty
 * items and tiers out of range pin down what comes back when there is nothing to show.
 */
#include <gtest/gtest.h>

#include "Catalogue/CharacterLibrary.h"
#include "GameConstants.h"
#include "Support/Game/OfflineGame.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/Texture.h"

namespace {

class UIAssets : public testing::Test {
protected:
    // Must stay above Assets: members are built in the order they are declared, and that reference
    // is taken from this game.
    FOfflineGame Game{R"({
      'GlobalGameData': {'CharacterData': {'ShardGrowthTables': {'Fast': [10]}}},
      'Characters': [{'uniqueKey': 'Amarael_A', 'BaseCharacterType': 'Amarael'},
                     {'uniqueKey': 'Zelkor_X', 'BaseCharacterType': 'Zelkor'}]})"};
    UUIAssetManager& Assets = *Game->GetUIAssetMgr();
};

// Asks the getter for each value of the enum and wants art from First up to, but not including,
// End, and null for the rest. First defaults to the enum's zero value; currencies start at
// SoftCurrency, so one below it must have no icon.
template <class E>
void ExpectArtBelow(E End, const UUIAssetManager& Assets, auto Getter, E First = E()) {
    for (const E Value : EnumValues<E>()) {
        EXPECT_EQ((Assets.*Getter)(Value) != nullptr, Value >= First && Value < End) << EnumName(Value);
    }
}

TEST_F(UIAssets, LegendsCoverEveryValueAndNothingBeyond) {
    using M = UUIAssetManager;
    // One loop can serve these four because they share a signature; a braced list of differing
    // pointer types would not compile.
    for (const auto Getter : {&M::GetCharacterClassMaterial, &M::GetCharacterCardMaterial,
                              &M::GetLockedCharacterCardMaterial, &M::GetCharacterShardBorderMaterial}) {
        ExpectArtBelow(ECharacterCardTiers::MAX, Assets, Getter);
    }
    ExpectArtBelow(ECharacterCardClasses::MAX, Assets, &M::GetCharacterClassImage);
    ExpectArtBelow(ECharacterCardClasses::MAX, Assets, &M::GetXPClassImage);
    ExpectArtBelow(ECharacterEffectIcon::MAX, Assets, &M::GetCharacterEffectImage);
    ExpectArtBelow(EXPCurrencyAmount::MAX, Assets, &M::GetXPCardMaterial);
    ExpectArtBelow(EGearRarity::Max, Assets, &M::GetGearCardMaterial);
    ExpectArtBelow(EGearSlotType::MAX, Assets, &M::GetGearSlotDefaultTexture);
    ExpectArtBelow(ECurrencyType::MAX, Assets, &M::GetCurrencyIcon, ECurrencyType::SoftCurrency);
    for (const TAssetPtr<UTexture2D>& Icon : Assets.FightModifierIconRefs) EXPECT_TRUE(Icon.LoadSynchronous());
    // For a tier out of range the asset is null, while the name is a visible marker and not an
    // empty text.
    EXPECT_EQ(Assets.GetMPTierAsset(-1), nullptr);
    EXPECT_EQ(Assets.GetMPTierName(99).ToString(), "#BUGME");
}

// Tables and rows can be named by string or by constant. Whichever of the two is unknown, the
// answer is an empty text and not the key that was asked for.
TEST_F(UIAssets, MissingTextsAreEmpty) {
    EXPECT_EQ(Game->GetText("general", "retry").ToString(), "Retry");
    EXPECT_TRUE(Game->GetText(TextTable::General, "NoSuchRow").IsEmpty());
    EXPECT_TRUE(Game->GetText("NoSuchTable", TextKey::Retry).IsEmpty());
    EXPECT_EQ(Assets.GetTierText(ECharacterCardTiers::Legendary).ToString(), "Legendary");
    EXPECT_TRUE(Assets.GetTierText(ECharacterCardTiers::Platinum).IsEmpty());
    EXPECT_TRUE(Assets.GetCharacterClassText(ECharacterCardClasses::None).IsEmpty());
}

TEST_F(UIAssets, NamesWhatIsBoughtAndTitlesShardsAndGearAfterTheirCharacter) {
    auto* Shards = NewObject<UCharacterShardData>();
    EXPECT_TRUE(Assets.GetItemTitleText(Shards).IsEmpty());
    EXPECT_TRUE(Shards->GetDisplayText().IsEmpty());
    Shards->CharacterName = "Amarael_A";
    auto* Gear = NewObject<UGearCardData>();
    Gear->CharacterName = "Zelkor_X";
    Gear->SlotType = EGearSlotType::Arms;
    auto* Pack = NewObject<UCurrencyPackData>();
    Pack->DataAssetRef = "/Game/UI/Assets/Store/GemHeap";
    auto* Chest = NewObject<UChestData>();
    Chest->DataAssetRef = "/Game/UI/Assets/Store/BronzeChest";
    auto* Offer = NewObject<USpecialOfferData>();
    Offer->DataAssetRef = "/Game/UI/Assets/Store/StarterBundle";
    auto* Lost = NewObject<UChestData>();
    Lost->DataAssetRef = "/Game/UI/Assets/Store/NoSuchChest";

    // Name is what the item calls itself, Title what the manager makes of it. A name comes from
    // the asset and not from its path: GemHeap reads "Heap of Gems", and a path that leads to no
    // asset gives an empty text.
    const struct {
        const UItemData* Item;
        const char* Name;
        const char* Title;
    } Cases[] = {
        {Shards, "Amarael", "Dawnwarden Amarael Shards"},
        {Gear, "Zelkor", "Zelkor Gauntlets"},  // a character without a legend
        {Pack, "Heap of Gems", ""},
        {Chest, "Bronze Chest", ""},
        {Offer, "Starter Bundle", ""},
        {Lost, "", ""},
        {NewObject<UItemData>(), "", ""},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(Case.Item->GetDisplayText().ToString(), Case.Name) << Case.Name;
        EXPECT_EQ(Assets.GetItemTitleText(Case.Item).ToString(), Case.Title) << Case.Name;
    }
    EXPECT_EQ(Assets.CreateItemWidget(NewObject<UItemData>(), &Assets), nullptr);
}

TEST_F(UIAssets, GearDecidesWhichPicturesACardShows) {
    auto* Legend = NewObject<UUICharacterAssetLegend>();
    Legend->BasicImg = Legend->BasicHeadImg = "/Game/UI/Icons/Sword";
    Legend->UpgradedImg = "/Game/UI/Icons/Shield";
    Legend->EliteImg = "/Game/UI/Icons/Crown";
    auto* Card = NewObject<UCharacterCardData>();
    const auto Picture = [&] { return Legend->GetCardTexture(Card, 60)->GetName(); };

    // The check comes before the slot is filled, so the last round still sees the basic picture
    // with all slots but one at 60. A single empty slot outweighs the rest.
    for (TObjectPtr<UGearCardData>& Slot : Card->gearItems) {
        EXPECT_EQ(Picture(), "Sword");
        Slot = NewObject<UGearCardData>();
        Slot->Level = 60;
    }
    EXPECT_EQ(Picture(), "Crown");
    // The legend was given a head for the basic look alone, so the full set falls back to the
    // manager's default head.
    EXPECT_EQ(Legend->GetHeadTexture(Card, 60, &Assets), Assets.GetDefaultHeadTexture().LoadSynchronous());
    // One piece below 60 in a full set is enough to go from the elite picture to the upgraded one.
    Card->gearItems[2]->Level = 59;
    EXPECT_EQ(Picture(), "Shield");
}

TEST_F(UIAssets, CountsNewGearAndOneForTheNextStar) {
    UCharacterCardData* Card = Game->m_CharacterLibrary->GetDefaultCharacterCardData("Amarael_A");
    Card->NewGearCount = 2;
    // The growth table asks for 10 shards: 9 leave the count at the 2 new pieces of gear, and the
    // tenth adds one.
    Card->Shards = 9;
    EXPECT_EQ(UUIAssetManager::GetCharacterNotificationCount(Card, UTalvornGameInstance::Get()), 2);
    Card->Shards = 10;
    EXPECT_EQ(UUIAssetManager::GetCharacterNotificationCount(Card, UTalvornGameInstance::Get()), 3);
}

}  // namespace
