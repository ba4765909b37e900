// A character's five talent slots: each is bought once a character has the stars for it, and its talent can be rerolled
// once a day for free and then for a price. A rerolled talent waits in the profile until the player keeps or declines
// it. Each reply is the profile itself.

#include "Rules/Days.h"
#include "Rules/Objectives.h"
#include "Rules/Player.h"
#include "ServerFunction.h"

namespace {

constexpr int32 MaxKeyLength = 128;
constexpr int64 LastSlot = 4;
constexpr std::array<std::string_view, 4> Rarities{"Common", "Rare", "Epic", "Legendary"};
/// How many reroll days a character remembers.
constexpr size_t RerollDaysKept = 2;

const FJsonValue& TalentRules(FCall& Call) {
    return Call.Data("GameData.Global")["Talents"];
}

/// A price of the talent tables, which have an entry for each card tier, in the tiers' order.
const FJsonValue& TierPrice(FCall& Call, const FString& Id, std::string_view Table) {
    constexpr std::array<std::string_view, 7> Tiers{"Silver",  "Gold",        "Legendary", "Platinum",
                                                    "Diamond", "Unobtainium", "Boss"};
    const FJsonValue& Base = FindRecord(Call.Data("GameData.Characters"), "uniqueKey", Id);
    const int64 Tier = std::ranges::find(Tiers, Base["CharacterTier"].AsString()) - Tiers.begin();
    const FJsonValue& Price = ElementAt(TalentRules(Call)[Table], Tier);
    Require(!Price.IsNull(), "That character's talents have no price.");
    return Price;
}

/// Any talent that the slot may hold, each as likely as another; its rarity as the rarity table weighs them.
FJsonObject RollTalent(FCall& Call, int64 Slot) {
    FJsonArray Talents;
    for (const FJsonValue& Talent : Call.Data("GameData.Talents").AsArray()) {
        if (Talent["MinSlotIndex"].AsInteger() <= Slot) Talents.push_back(Talent["uniqueKey"]);
    }
    const FJsonValue Talent = Call.Dice.Pick(Talents);
    Require(!Talent.IsNull(), "No talent fits that slot.");

    FJsonArray Weights;
    const FJsonValue& Odds = TalentRules(Call)["Rarity"];
    for (size_t Rank = 0; Rank < Rarities.size(); ++Rank) {
        Weights.push_back(FJsonObject{{"Rarity", FString(Rarities[Rank])}, {"Weight", ElementAt(Odds, Rank)}});
    }
    const FJsonValue Rarity = Call.Dice.PickWeighted(Weights, "Weight");
    return {{"talentID", Talent}, {"rarity", Rarity.IsNull() ? FJsonValue("Common") : Rarity["Rarity"]}};
}

/// Whether the character's free reroll of that day is used: a day noted on or after it has had one.
bool HadFreeRerollOn(const FDocument& Character, FDateTime Day) {
    const auto IsSinceDay = [&](const FDocument& Date) { return Date.Date().GetDate() >= Day; };
    return std::ranges::any_of(Character["lastTwoTalentRerollUTCDays"].Children(), IsSinceDay);
}

/// Notes the day of a free reroll, so that the last two days with one are kept, as the game reads them.
void NoteFreeReroll(const FDocument& Character, FDateTime Day) {
    FJsonArray Days = Character["lastTwoTalentRerollUTCDays"].Get().AsArray();
    Days.push_back(Day.ToIso8601());
    if (Days.size() > RerollDaysKept) Days.erase(Days.begin(), Days.end() - RerollDaysKept);
    Character["lastTwoTalentRerollUTCDays"] = Days;
}

}  // namespace

SERVER_FUNCTION(unlock_talent_slot) {
    const FString& Id = Call.Args["characterID"].Text(1, MaxKeyLength);
    const FDocument Character = OwnedCharacter(Call, Id);
    const int64 Slot = Call.Args["slotIndex"].Int(0, LastSlot);
    Require(Character["starRating"].Int() >= Slot + 1, "That slot needs more stars.");
    FDocument Record = Character["talentSlots"][Slot];
    Require(!Record["purchased"].Bool(), "That slot is bought already.");

    SpendPrice(Call, TierPrice(Call, Id, "PurchasePrice"));
    FJsonObject Talent = RollTalent(Call, Slot);
    Talent.Set("purchased", true);
    Record = Talent;
    return Call.ProfileRecord();
}

SERVER_FUNCTION(reroll_talent) {
    const FString& Id = Call.Args["characterID"].Text(1, MaxKeyLength);
    const FDocument Character = OwnedCharacter(Call, Id);
    const int64 Slot = Call.Args["slotIndex"].Int(0, LastSlot);
    Require(Character["talentSlots"][Slot]["purchased"].Bool(), "That slot is not bought yet.");
    FDocument Pending = Call.Profile()["pendingRerolledTalent"];
    Require(Pending["talentID"].Text().empty(), "Keep or decline the talent rerolled before.");

    // One free reroll a card comes with each of the player's days, on which the game shows it free; a paid one is
    // not noted, so that the days kept are those whose free reroll is used.
    const FDateTime Today = PlayersToday(Call);
    if (HadFreeRerollOn(Character, Today)) {
        SpendPrice(Call, TierPrice(Call, Id, "RerollPrice"));
    } else {
        NoteFreeReroll(Character, Today);
    }

    FJsonObject Talent = RollTalent(Call, Slot);
    Talent.Set("characterID", Id);
    Talent.Set("slotIndex", Slot);
    Pending = Talent;
    // A reroll sent again finds this talent waiting, and is refused.
    CountDeed(Call, EDeed::TalentRerolled);
    return Call.ProfileRecord();
}

SERVER_FUNCTION(confirm_talent_reroll) {
    const bool bAccept = Call.Args["acceptPendingTalent"].Bool();
    FDocument Pending = Call.Profile()["pendingRerolledTalent"];
    Require(!Pending["talentID"].Text().empty(), "No rerolled talent awaits an answer.");

    if (bAccept) {
        const FDocument Slot =
            OwnedCharacter(Call, Pending["characterID"].Text())["talentSlots"][Pending["slotIndex"].Int()];
        Require(Slot["purchased"].Bool(), "That slot is not bought.");
        Slot["talentID"] = Pending["talentID"];
        Slot["rarity"] = Pending["rarity"];
    }
    Pending = FJsonObject{{"talentID", ""}};
    return Call.ProfileRecord();
}
