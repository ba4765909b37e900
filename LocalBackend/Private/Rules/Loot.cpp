/*
 * Turns reward entries of the game data into changes to the player's profile and a list of what
 * was given. Grant chooses by the entry's "__type"; random kinds are rolled first and then paid as
 * a fixed one, so the receipt shows the outcome and not the odds. The list grows over the life of
 * one FLoot, so a single object should serve all the rewards of one reply.
 */
#include "Rules/Loot.h"

#include "Rules/Player.h"

#include <stdexcept>

namespace {

constexpr std::array Rarities{"Common", "Rare", "Epic", "Legendary"};

/// What winning a character comes to for a player who has it already, as the reveal shows it: the first entry of the
/// shard table of its tier's growth.
int64 ShardsForDuplicate(FCall& Call, const FString& Id) {
    // The bound at zero keeps a negative table entry from taking shards away.
    const FJsonValue& Base = FindRecord(Call.Data("GameData.Characters"), "uniqueKey", Id);
    return std::max<int64>(
        ElementAt(CharacterRules(Call)["ShardGrowthTables"][Base["ShardGrowth"].AsString()], 0).AsInteger(), 0);
}

FJsonObject CurrencyReward(const FString& Currency, int64 Amount) {
    return {{"__type", "Reward_FixedCurrency"},
            {"CurrencyReward", FJsonObject{{"CurrencyType", Currency}, {"Amount", Amount}}}};
}

}  // namespace

void FLoot::GrantTable(std::string_view Key) {
    const FJsonValue& Table = FindRecord(m_Call.Data("GameData.LootTables"), "uniqueKey", Key);
    // Rewards are granted in table order, which is also their order in the receipt.
    for (const FJsonValue& Reward : Table["Rewards"].AsArray()) Grant(Reward);
}

void FLoot::Grant(const FJsonValue& Reward) {
    const FString& Kind = Reward["__type"].AsString();
    if (Kind == "Reward_FixedCurrency") {
        GrantCurrency(Reward["CurrencyReward"]["CurrencyType"].AsString(),
                      Reward["CurrencyReward"]["Amount"].AsInteger());
    } else if (Kind == "Reward_RandomCurrencyRange") {
        GrantCurrency(Reward["Type"].AsString(),
                      m_Call.Dice.Roll(Reward["MinAmount"].AsInteger(), Reward["MaxAmount"].AsInteger()));
    } else if (Kind == "Reward_ChanceReward") {
        // A failed roll adds nothing to the receipt. The inner reward may be of any kind that
        // Grant knows, including another chance.
        if (m_Call.Dice.Chance(Reward["Chance"].AsNumber())) Grant(Reward["Reward"]);
    } else if (Kind == "Reward_FixedShards") {
        // The character may not be owned yet: shards can gather on a record that has no stars.
        EnsureCharacter(m_Call, Reward["CharacterName"].AsString())["shards"] += Reward["Amount"].AsInteger();
        m_Granted.push_back(Reward);
    } else if (Kind == "Reward_RandomShards") {
        GrantRandomShards(Reward["PossibleShardRewards"]["PossibleShardRewards"]);
    } else if (Kind == "Reward_Character") {
        GrantCharacter(Reward["CharacterName"].AsString());
    } else if (Kind == "Reward_Gear") {
        GrantGear(Reward["GearName"].AsString());
    } else if (Kind == "Reward_RandomGearRarity") {
        GrantRandomGear(Reward["ChanceToPick"]);
    } else if (Kind == "Reward_RandomGear") {
        const FJsonValue Picked = m_Call.Dice.PickWeighted(Reward["ChanceTable"]["PossibleGear"].AsArray(), "Chance");
        // With nothing to pick, no gear is given and nothing is listed.
        if (!Picked.IsNull()) GrantGear(Picked["GearName"].AsString());
    } else if (Kind == "Reward_AccountXP") {
        GrantAccountXP(Reward["Amount"].AsInteger());
    } else {
        // Stopping here makes a new kind in the data show up at once, where skipping it would
        // quietly cost the player a reward.
        throw std::runtime_error("The sample data has a reward of the unknown kind " + Kind);
    }
}

void FLoot::GrantAccountXP(int64 Amount) {
    const int64 Energy = AddAccountXP(m_Call, Amount);
    m_Granted.push_back(FJsonObject{{"__type", "Reward_AccountXP"}, {"Amount", Amount}});
    // The levels that it reaches pay their energy, which the results list beside the experience.
    if (Energy > 0) m_Granted.push_back(CurrencyReward("AccountEnergy", Energy));
}

// GrantCurrencyPackReward pays from this same record, so what a receipt lists and what the player
// gets cannot drift apart.
FJsonObject CurrencyPackPayout(const FJsonValue& Reward) {
    // A promotion is the part of the amount that the pack gives beyond its usual size: the amount is all of it.
    return CurrencyReward(Reward["CurrencyType"].AsString(), Reward["Amount"].AsInteger());
}

void FLoot::GrantCurrencyPackReward(const FJsonValue& Reward) {
    const FJsonObject Payout = CurrencyPackPayout(Reward);
    const FJsonValue& Paid = Payout["CurrencyReward"];
    GrantCurrency(Paid["CurrencyType"].AsString(), Paid["Amount"].AsInteger());
}

void FLoot::GrantCurrency(const FString& Currency, int64 Amount) {
    AddCurrency(m_Call, Currency, Amount);
    m_Granted.push_back(CurrencyReward(Currency, Amount));
}

void FLoot::GrantGear(const FString& Key) {
    // Each grant adds a new piece with its own GUID, so winning the same gear twice gives two
    // pieces and no conversion, unlike characters.
    m_Call.Profile()["collection"]["gearArr"].Add(FJsonObject{{"GUID", NewId()},
                                                              {"ID", Key},
                                                              {"level", 1},
                                                              {"points", 0},
                                                              {"randomEffectNames", FJsonArray()},
                                                              {"New", true}});
    m_Granted.push_back(FJsonObject{{"__type", "Reward_Gear"}, {"GearName", Key}});
}

void FLoot::GrantRandomGear(const FJsonValue& ChanceByRarity) {
    // Every rarity has as many pieces as any other.
    FJsonArray Choices;
    for (const FJsonValue& Piece : m_Call.Data("GameData.Gear").AsArray()) {
        // The place in Rarities picks the entry of ChanceByRarity, so the two must be in the same
        // order.
        const int64 Rarity = std::ranges::find(Rarities, Piece["rarity"].AsString()) - Rarities.begin();
        // Each piece carries the whole chance of its rarity. With chances of 70, 20, 8 and 2 and
        // five pieces of each rarity, the weights add up to 500 and the common ones to 350, which
        // is 70 percent again.
        Choices.push_back(FJsonObject{{"Key", Piece["uniqueKey"]}, {"Weight", ElementAt(ChanceByRarity, Rarity)}});
    }
    const FJsonValue Picked = m_Call.Dice.PickWeighted(Choices, "Weight");
    if (!Picked.IsNull()) GrantGear(Picked["Key"].AsString());
}

void FLoot::GrantRandomShards(const FJsonValue& Entries) {
    const FJsonValue Picked = m_Call.Dice.PickWeighted(Entries.AsArray(), "Chance");
    if (Picked.IsNull()) return;
    const int64 Amount = m_Call.Dice.Roll(Picked["MinShardAmount"].AsInteger(), Picked["MaxShardAmount"].AsInteger());
    // Going back through Grant credits the shards and lists them with the amount rolled.
    Grant(
        FJsonObject{{"__type", "Reward_FixedShards"}, {"CharacterName", Picked["CharacterName"]}, {"Amount", Amount}});
}

void FLoot::GrantCharacter(const FString& Id) {
    // Stars, not the mere presence of a record, tell that the character is owned, since shards may
    // have come first. A duplicate is paid and listed as shards, so the receipt holds no character
    // entry for it.
    if (CharacterOf(m_Call, Id)["starRating"].Int() > 0) {
        return Grant(FJsonObject{
            {"__type", "Reward_FixedShards"}, {"CharacterName", Id}, {"Amount", ShardsForDuplicate(m_Call, Id)}});
    }
    const FJsonValue& Base = FindRecord(m_Call.Data("GameData.Characters"), "uniqueKey", Id);
    // A character whose data gives no starting level begins with one star.
    SetStarRating(m_Call, Id, Base["StartingStarLevel"].AsInteger(1));
    m_Granted.push_back(FJsonObject{{"__type", "Reward_Character"}, {"CharacterName", Id}});
}
