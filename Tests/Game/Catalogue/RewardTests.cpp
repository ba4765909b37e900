/*
 * Checks what each kind of reward reports before it is granted: the list of what it can give and
 * the list of what it is certain to give. MakeReward builds a reward from a kind and some JSON
 * members, the reward is resolved against the libraries of an offline game, and Describe turns the
 * result into one line of text to compare. The last test covers saving, where the chances of a
 * character reward may be rescaled to add up to 1.
 */
#include <gtest/gtest.h>

#include "Catalogue/UnresolvedRewards.h"
#include "Core/Strings.h"
#include "Support/Game/OfflineGame.h"

namespace {

// Each character differs from Hero in one respect that can rule it out: tier, being enabled, the
// boss tag or a thug's base type. Hero names no tier and is still found when Silver is asked for.
// Crown is as rare as Ring but belongs to the boss, so the random picks by character or rarity
// leave it out.
constexpr std::string_view GameData = R"({
  'Characters': [
    {'uniqueKey': 'Hero'}, {'uniqueKey': 'Star', 'CharacterTier': 'Gold'}, {'uniqueKey': 'Off', 'Enabled': false},
    {'uniqueKey': 'King', 'CharacterTags': ['boss']}, {'uniqueKey': 'Thug', 'BaseCharacterType': 'BruteThug'}],
  'Gear': [
    {'__type': 'GearBaseStats', 'uniqueKey': 'Cap', 'characterName': 'Hero'},
    {'__type': 'GearBaseStats', 'uniqueKey': 'Ring', 'characterName': 'Hero', 'rarity': 'Epic'},
    {'__type': 'GearBaseStats', 'uniqueKey': 'Crown', 'characterName': 'King', 'rarity': 'Epic'}],
  'LootTables': [
    {'uniqueKey': 'Ping', 'Rewards': [{'__type': 'Reward_AccountXP', 'Amount': 1}, {'__type': 'Nonsense'},
                                      {'__type': 'Reward_LootTable', 'LootTableName': 'Pong'}]},
    {'uniqueKey': 'Pong', 'Rewards': [{'__type': 'Reward_AccountXP', 'Amount': 2},
                                      {'__type': 'Reward_LootTable', 'LootTableName': 'Ping'}]}]
})";

/// In Members, $ stands for a reward of 7 account experience.
UReward* MakeReward(std::string_view Kind, std::string_view Members) {
    const FString Filled = Replace(Members, "$", "{'__type': 'Reward_AccountXP', 'Amount': 7}");
    // The doubled braces come out as single ones. Filled goes in as an argument, so the braces in
    // its own JSON are not read as format fields.
    return ObjectFromJson<UReward>(QuotedJson(fmt::format("{{'__type': 'Reward_{}', {}}}", Kind, Filled)));
}

// The texts keep the order of the list, so the cases below check the order of the rewards as well
// as their presence.
FString Describe(const FResolvedRewards& Rewards) {
    std::vector<FString> Texts;
    for (const UResolvedReward* Reward : Rewards) Texts.push_back(Reward->GetDescription());
    return Join(Texts, ", ");
}

// In the RandomCharacter row Hero has a chance of 0.5 and King of 1, so both are possible and only
// King is certain. The entry without a name, the disabled Off and Star, who has no chance, drop
// out. King can be won there because he is listed with a chance, yet CharacterList passes over
// him.
TEST(Rewards, ListWhatTheyCanAndSurelyGive) {
    const FOfflineGame Game(GameData);
    // Marks a row whose two lists are equal. It is compared as a pointer below, so a row has to
    // use this variable and not spell out the text.
    const char* const Same = "=";
    // An amount drawn at random reads as -1. The two SimKey rows turn on the entry without an
    // amount: with a chance of 0.5 it takes the guarantee away, with no chance it does not.
    // RandomRewardList gives nothing unless a number of draws is set.
    const struct {
        const char *Kind, *Members, *Possible, *Guaranteed;
    } Cases[] = {
        {"FixedShards", "'CharacterName': 'Hero'", "1 Hero shards", Same},
        {"CharacterXPConsumable", "'Amount': 'Large', 'Class': 'Tech'", "XP Consumable: Large - Tech", Same},
        {"RandomCharacter",
         "'PossibleCharacters': {'PossibleCharacters': [{'Chance': 0.5, 'CharacterName': 'Hero'}, {'Chance': 1},"
         "{'Chance': 1, 'CharacterName': 'King'}, {'Chance': 1, 'CharacterName': 'Off'}, {'CharacterName': 'Star'}]}",
         "Character: Hero, Character: King", "Character: King"},
        {"RandomCharacterTier", "'Tier': 'Silver'", "Character: Hero", ""},
        {"CharacterList", "'CharacterNames': ['King', 'Star', 'Thug', 'New']", "Character: Star, Character: New", Same},
        {"GearForCharacter", "'CharacterName': 'Hero'", "Gear: Cap, Gear: Ring", ""},
        {"GearForCharacter", "'CharacterName': 'King'", "", ""},
        {"RandomGear",
         "'ChanceTable': {'PossibleGear': [{'Chance': 1, 'GearName': 'Cap'}, {'Chance': 1, 'GearName': 'Crown'},"
         "{'Chance': 1, 'GearName': 'Gone'}]}",
         "Gear: Cap, Gear: Crown, Gear: Gone", "Gear: Cap"},
        {"RandomGearRarity", "'ChanceToPick': [0, 0, 1]", "Gear: Ring", ""},
        {"ChanceGearList",
         "'Gear': [{'Chance': 0.1, 'GearName': 'Cap'}, {'Chance': 1, 'GearName': 'Crown'}, {'Chance': 1, 'GearName': "
         "'Gone'}]",
         "Gear: Cap, Gear: Crown", "Gear: Crown"},
        {"RandomShards", "'PossibleShardRewards': {'PossibleShardRewards': [{'Chance': 0.5, 'CharacterName': 'Hero'}]}",
         "-1 Hero shards", ""},
        {"RandomCurrency",
         "'Type': 'SimKey', 'PossibleAmounts': {'PossibleAmounts': [{'Chance': 0.5, 'Amount': 100}, {'Chance': 0.5}]}",
         "SimKey: -1", ""},
        {"RandomCurrency",
         "'Type': 'SimKey', 'PossibleAmounts': {'PossibleAmounts': [{'Chance': 0.5, 'Amount': 1}, {}]}", "SimKey: -1",
         Same},
        {"RandomCurrencyRange", "'Type': 'SoftCurrency', 'MaxAmount': 5", "SoftCurrency: -1", ""},
        {"RandomCurrencyRange", "'MinAmount': 1, 'MaxAmount': 5", "", ""},
        {"MultipleCharacterXPConsumablesRandomRange", "'MinQuantity': 1", "XP Consumable: ExtraSmall - Agility", Same},
        {"RandomRewardList",
         "'NumItemsToDraw': {'PossibleAmounts': [{'Chance': 1, 'Amount': 2}]}, 'PossibleRewards': {'PossibleRewards':"
         "[{'Chance': 1, 'Reward': $}, {'Chance': 0.5, 'Reward': $}, {'Chance': 1}]}",
         "Account XP: 7, Account XP: 7", "Account XP: 7"},
        {"RandomRewardList", "'PossibleRewards': {'PossibleRewards': [{'Chance': 1, 'Reward': $}]}", "", ""},
        {"RandomQuantityReward", "'Reward': $", "Account XP: 7", ""},
        {"ChanceReward", "'Reward': $", "Account XP: 7", ""},
        {"ChanceReward", "'Chance': 1, 'Reward': $", "Account XP: 7", Same},
        {"LootTable", "'LootTableName': 'Gone'", "", ""},
        // The tables name each other. Each expands once on the way down, but again for a second mention.
        {"RewardList",
         "'Rewards': [{'__type': 'Reward_LootTable', 'LootTableName': 'Ping'}, null,"
         "{'__type': 'Reward_LootTable', 'LootTableName': 'Pong'}]",
         "Account XP: 1, Account XP: 2, Account XP: 2, Account XP: 1", Same},
    };
    // In the last row Ping gives 1 and opens Pong, which gives 2 and stops at Ping, already open
    // above it. The second mention starts from Pong and gives 2, then 1. The null entry and the
    // reward of type Nonsense add nothing.
    for (const auto& Case : Cases) {
        SCOPED_TRACE(fmt::format("{} {}", Case.Kind, Case.Members));
        UReward* Reward = MakeReward(Case.Kind, Case.Members);
        ASSERT_NE(Reward, nullptr);
        EXPECT_EQ(Describe(Reward->GetPossibleRewards(Game->m_CharacterLibrary, Game->m_GearLibrary,
                                                      Game->m_LootTableLibrary)),
                  Case.Possible);
        EXPECT_EQ(Describe(Reward->GetGuaranteedRewards(Game->m_CharacterLibrary, Game->m_GearLibrary,
                                                        Game->m_LootTableLibrary)),
                  Case.Guaranteed == Same ? Case.Possible : Case.Guaranteed);
    }
}

// A random class is spread out into one possible reward per class, None last, and each keeps the
// quantity. No single class is certain, so nothing is guaranteed. The libraries can be null
// because this kind resolves without them.
TEST(Rewards, ConsumablesOfARandomClassCanBeOfAnyClass) {
    UReward* Reward =
        MakeReward("MultipleCharacterXPConsumables", "'Amount': 'Small', 'Class': 'Random', 'Quantity': 4");
    const FResolvedRewards Possible = Reward->GetPossibleRewards(nullptr, nullptr, nullptr);
    ASSERT_EQ(Possible.size(), 6u);
    EXPECT_EQ(Possible.back()->GetDescription(), "XP Consumable: Small - None");
    EXPECT_EQ(Cast<UReward_MultipleCharacterXPConsumables>(Possible.back())->Quantity, 4);
    EXPECT_TRUE(Reward->GetGuaranteedRewards(nullptr, nullptr, nullptr).empty());
}

// Chances of 0.75 and 0.25 already add up to 1, so no question is asked. With 0.6 and 0.3 the sum
// is 0.9, and a yes turns 0.6 into 0.6 / 0.9 = 2/3, while a no leaves it. Two zeros have no sum to
// divide by and are shared out evenly.
TEST(Rewards, SavingOffersToBalanceCharacterChances) {
    const struct {
        float First, Second;
        bool bAnswer;
        int32 Questions;
        float NewFirst;
    } Cases[] = {
        {0.75f, 0.25f, true, 0, 0.75f},
        {0.6f, 0.3f, false, 1, 0.6f},
        {0.6f, 0.3f, true, 1, 2 / 3.0f},
        {0, 0, true, 1, 0.5f},
    };
    for (const auto& Case : Cases) {
        auto* Reward = NewObject<UReward_RandomCharacter>();
        // Entries refers to the reward's own list, so the check after PreSave sees the rescaled
        // chances.
        auto& Entries = Reward->PossibleCharacters.PossibleCharacters = {{{Case.First}}, {{Case.Second}}};
        int32 Questions = 0;
        // The count is raised before it is tested and so is never zero here, which leaves bAnswer
        // as the reply.
        Reward->PreSave([&](const FString&, const FString&) { return ++Questions && Case.bAnswer; });
        EXPECT_EQ(Questions, Case.Questions);
        EXPECT_FLOAT_EQ(Entries[0].Chance, Case.NewFirst);
    }
}

}  // namespace
