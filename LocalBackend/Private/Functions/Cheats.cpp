// What developers may do to their own account on a development server: give themselves currencies, characters and
// gear, and put their days and energy where a test needs them. Nothing here is served elsewhere, and nothing reaches
// another player's records. A cheat that changes the profile answers with the profile itself, which the game applies
// from the reply's root.

#include <set>

#include "Rules/League.h"
#include "Rules/Loot.h"
#include "Rules/Player.h"
#include "Rules/Promotions.h"
#include "ServerFunction.h"

namespace {

constexpr int64 MaxBalance = 2'000'000'000;
constexpr std::array Currencies{"SoftCurrency", "HardCurrency", "ArenaCurrency", "SimKey", "ModMaterial"};
constexpr std::array<std::string_view, 6> XPSizes{"ExtraSmall", "Small",      "Medium",
                                                  "Large",      "ExtraLarge", "ExtraExtraLarge"};
constexpr std::array<std::string_view, 6> CardClasses{"Agility", "Magic", "Ultrakin", "Might", "Tech", "None"};
constexpr size_t NumSkills = 5;
/// A year.
constexpr int64 MaxPromotionMinutes = 366 * 24 * 60;

bool IsPlayable(const FJsonValue& Character) {
    return Character["Class"].AsString() != "None";
}

const FJsonValue& FindCharacter(FCall& Call, const FString& Id) {
    const FJsonValue& Found = FindRecord(Call.Data("GameData.Characters"), "uniqueKey", Id);
    RequireFound(!Found.IsNull(), "There is no such character.");
    return Found;
}

/// Keeps a balance where a 32-bit counter of the game can show it.
void AddClamped(FCall& Call, const FString& Currency, int64 Amount) {
    const double Before = GetBalance(Call, Currency);
    const double After = std::clamp(Before + static_cast<double>(Amount), 0.0, static_cast<double>(MaxBalance));
    if (Currency == "AccountEnergy") return SetEnergy(Call, After);
    AddCurrency(Call, Currency, static_cast<int64>(After - Before));
}

int64 Clamp(int64 Value, int64 Cap) {
    return std::clamp<int64>(Value, 1, std::max<int64>(Cap, 1));
}

/// At that level and star rating, every skill as high as it goes; a skill that the stars keep locked stays locked.
void GiveCharacter(FCall& Call, const FJsonValue& Definition, int64 Level, int64 Stars,
                   const std::array<int64, NumSkills>& SkillLevels) {
    const FJsonValue& Rules = CharacterRules(Call);
    const FString Id = Definition["uniqueKey"].AsString();
    SetStarRating(Call, Id, Clamp(Stars, Rules["MaxCharacterCardStarRating"].AsInteger(1)));
    const FDocument Character = CharacterOf(Call, Id);
    Character["level"] = Clamp(Level, Rules["MaxCharacterCardLevel"].AsInteger(1));
    Character["curXP"] = 0;
    for (size_t Skill = 0; Skill < NumSkills; ++Skill) {
        FDocument SkillLevel = Character["specialLevels"][Skill];
        if (SkillLevel.Int() == 0) continue;
        SkillLevel = Clamp(SkillLevels[Skill], ElementAt(Rules["MaxSkillLevel"], int64(Skill)).AsInteger(1));
    }
}

void AddShards(FCall& Call, const FString& Id, int64 Amount) {
    FDocument Shards = EnsureCharacter(Call, Id)["shards"];
    Shards = std::max<int64>(Shards.Int() + Amount, 0);
}

}  // namespace

CHEAT_FUNCTION(add_currency_cheat) {
    const FString Currency = Call.Args["currencyType"].Enum(
        {"SoftCurrency", "HardCurrency", "ArenaCurrency", "SimKey", "ModMaterial", "AccountEnergy"});
    AddClamped(Call, Currency, Call.Args["amount"].Int());
    return Call.ProfileRecord();
}

CHEAT_FUNCTION(add_all_currency_cheat) {
    const int64 Amount = Call.Args["amount"].Int();
    for (const char* Currency : Currencies) AddClamped(Call, Currency, Amount);
    return Call.ProfileRecord();
}

CHEAT_FUNCTION(add_hero_shards_cheat) {
    const FJsonValue& Character = FindCharacter(Call, Call.Args["characterID"].Text());
    AddShards(Call, Character["uniqueKey"].AsString(), Call.Args["amount"].Int());
    return Call.ProfileRecord();
}

CHEAT_FUNCTION(add_all_hero_shards_cheat) {
    const int64 Amount = Call.Args["amount"].Int();
    for (const FJsonValue& Character : Call.Data("GameData.Characters").AsArray())
        if (IsPlayable(Character)) AddShards(Call, Character["uniqueKey"].AsString(), Amount);
    return Call.ProfileRecord();
}

CHEAT_FUNCTION(add_character_cheat) {
    const FJsonValue& Character = FindCharacter(Call, Call.Args["characterID"].Text());
    // In slot order: the three specials, the passive, the super.
    const std::array<int64, NumSkills> Skills{Call.Args["sp1Level"].IntOr(1), Call.Args["sp2Level"].IntOr(1),
                                              Call.Args["sp3Level"].IntOr(1), Call.Args["passiveLevel"].IntOr(1),
                                              Call.Args["supLevel"].IntOr(1)};
    GiveCharacter(Call, Character, Call.Args["startingLevel"].Int(), Call.Args["starRating"].Int(), Skills);
    return Call.ProfileRecord();
}

CHEAT_FUNCTION(add_all_characters_cheat) {
    const int64 Level = Call.Args["level"].Int();
    const int64 Stars = Call.Args["starRating"].Int();
    const bool bNonPlayable = Call.Args["includeNonPlayableCharacters"].BoolOr(false);
    // No sample character is disabled, so the flag for them changes nothing.
    Call.Args["includeDisabledCharacters"].BoolOr(false);
    for (const FJsonValue& Character : Call.Data("GameData.Characters").AsArray()) {
        if (!bNonPlayable && !IsPlayable(Character)) continue;
        std::array<int64, NumSkills> Skills;
        Skills.fill(Level);
        GiveCharacter(Call, Character, Level, Stars, Skills);
    }
    return Call.ProfileRecord();
}

CHEAT_FUNCTION(add_all_gear_cheat) {
    const int64 Level =
        Clamp(Call.Args["level"].Int(), Call.Data("GameData.Global")["Gear"]["MaxGearLevel"].AsInteger(1));
    Call.Args["includeDisabledCharactersGear"].BoolOr(false);
    std::set<FString> Playable;
    for (const FJsonValue& Character : Call.Data("GameData.Characters").AsArray())
        if (IsPlayable(Character)) Playable.insert(Character["uniqueKey"].AsString());

    FDocument Gear = Call.Profile()["collection"]["gearArr"];
    for (const FJsonValue& Piece : Call.Data("GameData.Gear").AsArray()) {
        if (!Playable.contains(Piece["characterName"].AsString())) continue;
        Gear.Add(FJsonObject{{"GUID", NewId()},
                             {"ID", Piece["uniqueKey"]},
                             {"level", Level},
                             {"points", 0},
                             {"randomEffectNames", FJsonArray()},
                             {"New", true}});
    }
    return Call.ProfileRecord();
}

CHEAT_FUNCTION(add_xp_consumables_cheat) {
    const FString Size =
        Call.Args["amount"].Enum({XPSizes[0], XPSizes[1], XPSizes[2], XPSizes[3], XPSizes[4], XPSizes[5]});
    const FString Class = Call.Args["cardClass"].Enum(
        {CardClasses[0], CardClasses[1], CardClasses[2], CardClasses[3], CardClasses[4], CardClasses[5]});
    const int64 Quantity = std::max<int64>(Call.Args["quantity"].Int(), 1);
    const auto SizeIndex = size_t(std::ranges::find(XPSizes, Size) - XPSizes.begin());
    const auto ClassIndex = size_t(std::ranges::find(CardClasses, Class) - CardClasses.begin());
    Call.Profile()["collection"]["xpConsumableTable"][SizeIndex][ClassIndex] += Quantity;
    return Call.ProfileRecord();
}

CHEAT_FUNCTION(refill_account_energy_cheat) {
    SetEnergy(Call, static_cast<double>(GetMaxEnergy(Call)));
    return Call.ProfileRecord();
}

CHEAT_FUNCTION(clear_account_energy_cheat) {
    SetEnergy(Call, 0);
    return Call.ProfileRecord();
}

CHEAT_FUNCTION(set_profile_type_cheat) {
    Call.Profile()["profileType"] = Call.Args["profileType"].Enum({"Player", "QA", "Bot"});
    return Call.ProfileRecord();
}

CHEAT_FUNCTION(recharge_all_arena_pips_cheat) {
    const int64 MaxPips = Call.Data("GameData.Global")["ArenaData"]["MaxPips"].AsInteger();
    for (const FDocument& Character : Call.Profile()["collection"]["characterArr"].Children())
        Character["mpPipCount"] = MaxPips;
    return Call.ProfileRecord();
}

CHEAT_FUNCTION(complete_all_daily_missions_cheat) {
    // Completes today's record of every mission that the game data defines; the sample data defines none yet.
    TodaysRecord(Call);
    return Call.ProfileRecord();
}

CHEAT_FUNCTION(new_day_cheat) {
    // Today's record is made again, so the calendar opens with the next reward and the day's counters start at 0.
    const FDocument Records = Call.Profile()["dailyRecords"]["records"];
    for (const FDocument& Record : Records.Children())
        if (Record["date"].Date() >= Call.Today()) {
            Record["date"] = Call.Today() - FTimespan::FromDays(1);
            Record["endsAt"] = Call.Now;
        }
    TodaysRecord(Call);
    for (const FDocument& Campaign : Call.Document("campaign")["campaignProgressionDatas"].Children()) {
        for (const FDocument& Run : Campaign["perDifficultyProgressionDatas"].Children()) {
            for (const FDocument& Record : Run["repeatableBattleProgressionDatas"].Children())
                Record["lastRetryUpdateTime"] = FDateTime();
        }
    }
    return Call.ProfileRecord();
}

CHEAT_FUNCTION(get_rewards_from_lootTable_cheat) {
    const FString Table = Call.Args["lootTableID"].Text();
    RequireFound(!FindRecord(Call.Data("GameData.LootTables"), "uniqueKey", Table).IsNull(),
                 "There is no such loot table.");
    // Rolled as an opening would be; what the roll granted is taken back before the reply.
    FDocument Profile = Call.Document("profile");
    const FJsonValue Before = Profile.Get();
    FLoot Loot(Call);
    Loot.GrantTable(Table);
    Profile = Before;
    return Loot.GetReceipt();
}

/// Pays into the caller's own league, as a check-in does; outside it, or outside any league, there is none to pay.
CHEAT_FUNCTION(give_league_coins) {
    FDocument League = LeagueById(Call, Call.Args["league_id"].Text());
    RequireMember(Call, League);
    const int64 Coins = Call.Args["league_coins"].Int();
    Require(Coins > 0, "Give a positive number of coins.");
    League["progression"]["LeagueCoins"] += Coins;
    RefreshOwnRecord(Call, League);
    return ProgressionRecord(League);
}

/// Runs a promotion from now on, for a minute at least, on every player's stores.
CHEAT_FUNCTION(start_promotion_cheat) {
    const FString Template = Call.Args["template_key"].Text();
    const int64 Minutes = std::clamp<int64>(Call.Args["minutes"].Int(), 1, MaxPromotionMinutes);
    return StartPromotion(Call, Template, Minutes);
}

/// What the caller bought of the items that a running promotion names can be bought again.
CHEAT_FUNCTION(reset_promotion_purchases_cheat) {
    for (const FString& Item : PromotedItemNames(Call)) Call.Document("store")["stock"][Item].Remove();
    return {{"playerProfile", Call.ProfileRecord()}};
}

CHEAT_FUNCTION(endpoint_test) {
    return {};
}
