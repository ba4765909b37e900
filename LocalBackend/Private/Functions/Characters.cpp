// Raising a character: unlocking and promoting it with shards, upgrading its skills, and feeding it experience
// capsules. Each reply is the profile itself.

#include "Rules/Objectives.h"
#include "Rules/Player.h"
#include "Rules/Resends.h"
#include "ServerFunction.h"

#include <map>

namespace {

constexpr int32 MaxKeyLength = 128;
/// In the order of the experience table's columns.
constexpr std::array<std::string_view, 6> CardClasses{"Agility", "Magic", "Ultrakin", "Might", "Tech", "None"};
constexpr std::array<std::string_view, 6> Sizes{"ExtraSmall", "Small",      "Medium",
                                                "Large",      "ExtraLarge", "ExtraExtraLarge"};
constexpr std::array<std::string_view, 5> Abilities{"SPECIAL1", "SPECIAL2", "SPECIAL3", "PASSIVE", "SUPER"};
constexpr std::array SkillTables{"Special1UpgradeData", "Special2UpgradeData", "Special3UpgradeData",
                                 "PassiveUpgradeData", "SuperUpgradeData"};
constexpr size_t PassiveSkill = 3;

/// The game data's base stats of the character that the call names; refuses an unknown one.
const FJsonValue& BaseStats(FCall& Call, const FString& Id) {
    const FJsonValue& Base = FindRecord(Call.Data("GameData.Characters"), "uniqueKey", Id);
    RequireFound(!Base.IsNull(), "There is no such character.");
    return Base;
}

/// Unlocking buys all the starting stars at once; each further star has its own entry of the growth table.
int64 ShardsRequired(FCall& Call, const FJsonValue& Base, int64 Stars) {
    const FJsonValue& Growth = CharacterRules(Call)["ShardGrowthTables"][Base["ShardGrowth"].AsString()];
    if (Stars != 0) return ElementAt(Growth, Stars).AsInteger(-1);

    const int64 Starting = Base["StartingStarLevel"].AsInteger(1);
    if (Starting < 0 || Starting > std::ssize(Growth.AsArray())) return -1;
    int64 Sum = 0;
    for (int64 Entry = 0; Entry < Starting; ++Entry) Sum += ElementAt(Growth, Entry).AsInteger();
    return Sum;
}

const FJsonValue& PromotionPrice(FCall& Call, const FJsonValue& Base, int64 Stars) {
    const FString Table = fmt::format("{}PromotionPrices", Base["CharacterTier"].AsString());
    return ElementAt(CharacterRules(Call)["PromotionPriceTables"][Table], Stars + 1);
}

size_t ClassIndex(std::string_view CardClass) {
    return std::ranges::find(CardClasses, CardClass) - CardClasses.begin();
}

}  // namespace

SERVER_FUNCTION(promote_character) {
    const FString& Id = Call.Args["characterID"].Text(1, MaxKeyLength);
    const FJsonValue& Base = BaseStats(Call, Id);
    const FDocument Character = CharacterOf(Call, Id);
    const int64 Stars = Character["starRating"].Int();
    Require(Stars < CharacterRules(Call)["MaxCharacterCardStarRating"].AsInteger(), "That character has every star.");
    const int64 Shards = ShardsRequired(Call, Base, Stars);
    Require(Shards >= 0 && Character["shards"].Int() >= Shards, "You do not have enough shards.");

    SpendPrice(Call, PromotionPrice(Call, Base, Stars));
    Character["shards"] -= Shards;
    SetStarRating(Call, Id, Stars == 0 ? Base["StartingStarLevel"].AsInteger(1) : Stars + 1);
    return Call.ProfileRecord();
}

SERVER_FUNCTION(purchase_skill_upgrade) {
    // A caller that names no request and sends this again has most likely lost the reply: the profile it paid for.
    if (MayBeResend(Call)) return Call.ProfileRecord();
    const FString& Id = Call.Args["characterID"].Text(1, MaxKeyLength);
    const FDocument Character = OwnedCharacter(Call, Id);
    const size_t Slot = Call.Args["ability"].EnumIndex(Abilities);

    FDocument Level = Character["specialLevels"][Slot];
    const int64 Current = Level.Int();
    Require(Current >= 1, "That skill needs more stars.");
    Require(Current < ElementAt(CharacterRules(Call)["MaxSkillLevel"], Slot).AsInteger(),
            "That skill is at its highest level.");
    // The passive grows with the stars, the rest with the character's level.
    const int64 Cap = Character[Slot == PassiveSkill ? "starRating" : "level"].Int();
    Require(Current < Cap, "The character must rise first.");

    const FJsonValue& Row = ElementAt(Call.Data("GameData.Global")["Skills"][SkillTables[Slot]], Current - 1);
    Require(!Row.IsNull(), "That skill cannot be upgraded.");
    SpendPrice(Call, Row["UpgradePrice"]);
    Level = Current + 1;
    CountDeed(Call, EDeed::SkillUpgraded);
    return Call.ProfileRecord();
}

SERVER_FUNCTION(use_xp_consumable) {
    // A caller that names no request and sends this again has most likely lost the reply: the profile it paid for.
    if (MayBeResend(Call)) return Call.ProfileRecord();
    const FString& Id = Call.Args["characterID"].Text(1, MaxKeyLength);
    const FDocument Character = OwnedCharacter(Call, Id);
    const FJsonValue& Rules = CharacterRules(Call);
    Require(Character["level"].Int() < Rules["MaxCharacterCardLevel"].AsInteger(),
            "That character is at its top level.");
    const size_t OwnClass = ClassIndex(BaseStats(Call, Id)["Class"].AsString());

    // Every command is checked against what the player holds of its kind in all the commands together.
    std::map<std::pair<size_t, size_t>, int64> Used;
    int64 XP = 0;
    for (const FArgument& Command : Call.Args["consumablesToUse"].List()) {
        const size_t CardClass = Command["Class"].EnumIndex(CardClasses);
        const size_t Size = Command["AmountType"].EnumIndex(Sizes);
        const int64 Count = Command["Count"].Int(1);
        Used[{Size, CardClass}] += Count;

        const FJsonValue& Worth = ElementAt(Rules["XPConsumableAmounts"], Size);
        XP += Count * Worth[CardClass == OwnClass ? "AmountWhenClassMatches" : "NormalAmount"].AsInteger();
    }
    Require(!Used.empty(), "No capsules were named.");

    for (const auto& [Kind, Count] : Used) {
        FDocument Held = Call.Profile()["collection"]["xpConsumableTable"][Kind.first][Kind.second];
        Require(Held.Int() >= Count, "You do not have those capsules.");
        Held -= Count;
    }
    AddCharacterXP(Call, Id, XP);
    return Call.ProfileRecord();
}
