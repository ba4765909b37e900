/*
 * Checks the menu data that the data service builds from a player's stored collection. A test
 * writes the collection with SetCollection, asks the service for one kind of menu data and
 * compares the two, so the collection has to be set before the question is asked. Ask turns the
 * service's callbacks into return values; the feeding test does its own waiting, because its
 * callback brings two results.
 */
#include "Catalogue/CharacterLibrary.h"
#include "DataServiceFixture.h"
#include "OnlineData/CollectionMenuData.h"
#include "OnlineData/RosterMenuData.h"
#include "Store/Price.h"

using testing::ElementsAre;

namespace {

class Roster : public FOnlinePlayerFixture {
protected:
    // Doubled braces are how fmt writes a literal brace, so "'gearArr': []" becomes {'collection':
    // {'gearArr': []}}. Members is therefore the inside of the object, without braces of its own.
    void SetCollection(std::string_view Members) { SetProgress(fmt::format("{{'collection': {{{}}}}}", Members)); }

    TObjectPtr<UUpgradeMenuData> UpgradesOf(FName Character) {
        return Ask<TObjectPtr<UUpgradeMenuData>>([&](auto Done) { Service().GetUpgradeMenuData(Done, Character); });
    }
};

TEST_F(Roster, ListsTheOwnedByNameAndThenTheLockedByShards) {
    SetCollection(R"('characterArr': {
        'Tarnex_A': {'ID': 'Tarnex_A', 'level': 1, 'starRating': 3, 'shards': 99},
        'Morvath_A': {'ID': 'Morvath_A', 'level': 1, 'starRating': 1},
        'Solenne_A': {'ID': 'Solenne_A', 'level': 1, 'starRating': 0, 'shards': 40},
        'Pirouel_A': {'ID': 'Pirouel_A', 'level': 1, 'starRating': 0, 'shards': 5},
        'Drummok_A': {'ID': 'Drummok_A', 'level': 1, 'starRating': 0, 'shards': 5}})");
    const auto Data = Ask<TObjectPtr<UCollectionMenuData>>([](auto Done) { Service().GetCollectionMenuData(Done); });

    // The rest of the roster follows, locked and without shards.
    std::vector<FName> Order;
    for (const UCharacterCardData* Card : Data->CharacterCollection) Order.push_back(Card->Name);
    ASSERT_GT(Order.size(), 5u);
    for (size_t Index = 5; Index < Order.size(); ++Index) EXPECT_EQ(Data->CharacterCollection[Index]->Shards, 0);
    Order.resize(5);
    // Star ratings of 3 and 1 make Tarnex_A and Morvath_A owned, and those go by name, so 99
    // shards do not lift Tarnex_A. Among the locked, 40 shards come before 5, and the tie at 5 is
    // settled by name.
    EXPECT_THAT(Order, ElementsAre("Morvath_A", "Tarnex_A", "Solenne_A", "Drummok_A", "Pirouel_A"));
}

TEST_F(Roster, ListsEachConsumableAndValuesThoseOfTheCharactersClassHigher) {
    SetCollection("'xpConsumableTable': []");
    EXPECT_FALSE(UpgradesOf("Amarael_A")->bHasXPConsumables);
    // Two small ones for Might, which is Amarael's class, and a large one for Agility.
    SetCollection("'xpConsumableTable': [[], [0, 0, 0, 2], [], [1]]");
    const auto Data =
        Ask<TObjectPtr<UXPConsumableMenuData>>([](auto Done) { Service().GetXPConsumableMenuData("Amarael_A", Done); });

    std::vector<int32> Amounts;
    for (const UXPConsumableContainerData* Entry : Data->XPConsumableCollection)
        Amounts.push_back(Entry->cardData->XPAmount);
    const FXPConsumableAmount Small = Game().m_CharacterLibrary->GetXPConsumableAmount(EXPCurrencyAmount::Small);
    const FXPConsumableAmount Large = Game().m_CharacterLibrary->GetXPConsumableAmount(EXPCurrencyAmount::Large);
    // The count of 2 comes out as two entries, not as one entry with a number.
    EXPECT_THAT(Amounts, ElementsAre(Large.NormalAmount, Small.AmountWhenClassMatches, Small.AmountWhenClassMatches));
    EXPECT_TRUE(UpgradesOf("Amarael_A")->bHasXPConsumables);
}

TEST_F(Roster, SkillsAreCappedByLevelAndThePassiveByStars) {
    // The first skill stands at 10, the character's own level, so it has a price but cannot be
    // upgraded; the second at 9 still can, and the third at 0 is locked. The passive stands at 2,
    // equal to the star rating, and is stopped by that although level 10 would leave room.
    SetCollection(R"('characterArr': {'Amarael_A': {'ID': 'Amarael_A', 'level': 10, 'starRating': 2,
        'specialLevels': [10, 9, 0, 2, 1], 'talentSlots': [{'purchased': true, 'talentID': 'Forgotten'}]}})");
    const auto Data = UpgradesOf("Amarael_A");

    EXPECT_TRUE(Data->SkillData0->UpgradePrice);
    EXPECT_FALSE(Data->SkillData0->bCanUpgrade);
    EXPECT_TRUE(Data->SkillData1->bCanUpgrade);
    EXPECT_FALSE(Data->SkillData1->bLocked);
    EXPECT_FALSE(Data->SkillData1->SkillName.IsEmpty());
    EXPECT_FALSE(Data->SkillData2->UpgradePrice) << "level 0 has no row of prices";
    EXPECT_TRUE(Data->SkillData2->bLocked);
    EXPECT_EQ(Data->PassiveData->SkillLevel, 2);
    EXPECT_FALSE(Data->PassiveData->bCanUpgrade);
    EXPECT_TRUE(Data->SuperData->bMaxed);

    // The purchased slot counts as unlocked even though its talent, 'Forgotten', brings no
    // effects.
    EXPECT_TRUE(Data->TalentData0->bUnlocked);
    EXPECT_TRUE(Data->TalentData0->TalentEffects.empty());
    EXPECT_FALSE(Data->TalentData2->bUnlocked);
    EXPECT_EQ(Data->TalentData2->StarRequirement, 3);
    EXPECT_TRUE(Data->PromotePrice);
}

TEST_F(Roster, OffersOnlyACharactersOwnGearAndNothingForAStranger) {
    SetCollection(R"('gearArr': [{'GUID': 'g1', 'ID': 'Amarael_A_Head_Rare', 'level': 1},
                                 {'GUID': 'g2', 'ID': 'Solenne_A_Head_Rare', 'level': 1}])");
    const auto Gear = Ask<TObjectPtr<UGearRosterMenuData>>([](auto Done) { Service().GetGearRosterMenuData(Done); });
    EXPECT_EQ(Gear->GearCollection.size(), 2u);

    const auto NotOwned = UpgradesOf("Solenne_A");
    ASSERT_EQ(NotOwned->AvailableGear.size(), 1u);
    EXPECT_EQ(NotOwned->AvailableGear[0]->GUID, "g2");
    EXPECT_FALSE(NotOwned->SkillData0->bCanUpgrade);

    // An unknown name still gets a data object, so a caller has to look at CharacterData, which is
    // null here, and not at the object.
    const auto Unknown = UpgradesOf("Nobody");
    EXPECT_TRUE(Unknown->AvailableGear.empty());
    EXPECT_FALSE(Unknown->SkillData0->CharacterData);
}

TEST_F(Roster, FeedingHandsOverTheRepliesFiguresWithTheTargetsNewCard) {
    SetCollection(R"('gearArr': [{'GUID': 'g1', 'ID': 'Amarael_A_Head_Rare', 'level': 1, 'points': 0},
                                 {'GUID': 'g2', 'ID': 'Solenne_A_Head_Rare', 'level': 5, 'points': 0}],
                     'currencies': {'SoftCurrency': 5000})");
    const auto Feed = [&](std::vector<FName> Fed) {
        // Stays empty until the callback runs, which is what RunUntil waits for; a refusal calls
        // back too.
        std::optional<std::pair<FBreakdownGearResponse, TObjectPtr<UGearCardData>>> Answer;
        Service().BreakdownGear(
            Fed, "g1", [&](const FBreakdownGearResponse& Reply, UGearCardData* Card) { Answer.emplace(Reply, Card); });
        RunUntil([&] { return Answer.has_value(); });
        return *Answer;
    };

    // Gear cannot be fed to itself. The refusal must leave g1 in place, since the next call feeds
    // g2 to it.
    const auto [Refused, NoCard] = Feed({"g1"});
    EXPECT_NE(Refused.Result, EOrvexResult::Success);
    EXPECT_FALSE(NoCard);

    const auto [Reply, Card] = Feed({"g2"});
    ASSERT_EQ(Reply.Result, EOrvexResult::Success);
    ASSERT_TRUE(Card);
    EXPECT_GT(Reply.targetGearLevel, 1);
    EXPECT_EQ(Card->Level, Reply.targetGearLevel);
    EXPECT_EQ(Card->Points, Reply.targetGearPoints);
    for (const auto& Reward : Reply.currencyReward) EXPECT_TRUE(Reward) << "every reward is read";
}

}  // namespace
