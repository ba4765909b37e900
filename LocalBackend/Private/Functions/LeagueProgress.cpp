// What a league's members buy: perks for themselves, and upgrades for the league with its coins.

#include "Rules/League.h"
#include "Rules/Mercenaries.h"
#include "Rules/Player.h"
#include "Rules/Resends.h"
#include "ServerFunction.h"

namespace {

const FJsonValue& LeagueTuning(FCall& Call) {
    return Call.Data("GameData.Global")["LeagueData"];
}

/// The points that a member put into that perk; writing it makes the record.
FDocument PerkRecord(FDocument Member, const FString& PerkKey) {
    FDocument Records = Member["server_data"]["PerkUpgradeRecords"];
    FDocument Record = Records.FindBy("PerkUniqueKey", FJsonValue(PerkKey));
    if (!Record.Exists()) Record = FJsonObject{{"PerkUniqueKey", FJsonValue(PerkKey)}, {"AssignedPoints", int64(0)}};
    return Records.FindBy("PerkUniqueKey", FJsonValue(PerkKey));
}

int64 PointsIn(const FDocument& Member, const FString& PerkKey) {
    return Member["server_data"]["PerkUpgradeRecords"]
        .FindBy("PerkUniqueKey", FJsonValue(PerkKey))["AssignedPoints"]
        .Int();
}

/// Refuses the call unless the perk's tier is open to the member: the points in it and in the tiers before it reach
/// its minimum.
void RequireOpenTier(FCall& Call, const FDocument& Member, const FString& PerkKey) {
    for (const FJsonValue& Tree : Call.Data("GameData.LeaguePerkTrees").AsArray()) {
        int64 Spent = 0;
        for (const FJsonValue& Tier : Tree["Tiers"].AsArray()) {
            bool bHere = false;
            for (const FJsonValue& Key : Tier["PerkUniqueKeys"].AsArray()) {
                Spent += PointsIn(Member, Key.AsString());
                bHere = bHere || Key.AsString() == PerkKey;
            }
            if (bHere) {
                Require(Spent >= Tier["MinimumPointsUsedToUnlock"].AsInteger(), "That tier is still locked.");
                return;
            }
        }
    }
    Refuse("That perk is in no tree.");
}

int64 SpentPoints(const FDocument& Member) {
    int64 Spent = 0;
    for (const FDocument& Record : Member["server_data"]["PerkUpgradeRecords"].Children()) {
        Spent += Record["AssignedPoints"].Int();
    }
    return Spent;
}

/// The next level of an upgrade, paid for with the league's coins by an officer or the leader.
FJsonObject Upgrade(FCall& Call, const char* Table, const char* LevelKey) {
    FDocument League = LeagueById(Call, Call.Args["league_id"].Text());
    RequireMember(Call, League, RankOfRole("officer"));
    // A resend after a lost reply: the level is bought already.
    if (MayBeResend(Call)) return ProgressionRecord(League);
    FDocument Level = League["progression"][LevelKey];
    const FJsonValue& Next = ElementAt(LeagueTuning(Call)[Table], Level.Int() + 1);
    Require(!Next.IsNull(), "That upgrade is at its top level.");
    // The hours that mercenaries have been lent so far earn at the rate of the level that they were lent at.
    if (std::string_view(Table) == "MercenaryUpgrades") PayForAllMercenaries(Call, League);
    FDocument Coins = League["progression"]["LeagueCoins"];
    Require(Coins.Int() >= Next["LeaguePointCost"].AsInteger(), "The league cannot afford it.");
    Coins -= Next["LeaguePointCost"].AsInteger();
    Level += 1;
    return ProgressionRecord(League);
}

}  // namespace

SERVER_FUNCTION(spend_perk_point) {
    FDocument League = LeagueById(Call, Call.Args["league_id"].Text());
    FDocument Member = RequireMember(Call, League);
    const FString& PerkKey = Call.Args["perk_id"].Text();
    const FJsonValue& Perk = FindRecord(Call.Data("GameData.LeaguePerks"), "uniqueKey", PerkKey);
    RequireFound(!Perk.IsNull(), "There is no such perk.");
    RequireOpenTier(Call, Member, PerkKey);
    const int64 Max =
        LeagueTuning(
            Call)[Perk["Type"].AsString() == "Final" ? "FinalPerkMaxUpgradeLevel" : "NormalPerkMaxUpgradeLevel"]
            .AsInteger();
    Require(PointsIn(Member, PerkKey) < Max, "That perk is at its top level.");
    const int64 Total = ElementAt(LeagueTuning(Call)["PerkUpgrades"],
                                  League["progression"]["PerkUpgradeLevel"].Int())["PerkPointsTotal"]
                            .AsInteger();
    Require(SpentPoints(Member) < Total, "You have no perk points left.");
    PerkRecord(Member, PerkKey)["AssignedPoints"] += 1;
    RefreshOwnRecord(Call, League);
    return MemberOf(League, Call.GetAccountId()).Get().AsObject();
}

SERVER_FUNCTION(reset_perks) {
    FDocument League = LeagueById(Call, Call.Args["league_id"].Text());
    FDocument Member = RequireMember(Call, League);
    Require(SpentPoints(Member) > 0, "There are no perk points to take back.");
    Spend(Call, "HardCurrency", LeagueTuning(Call)["PerkResetCost"].AsInteger());
    Member["server_data"]["PerkUpgradeRecords"] = FJsonArray();
    RefreshOwnRecord(Call, League);
    return {{"playerProfile", Call.ProfileRecord()}, {"member", MemberOf(League, Call.GetAccountId()).Get()}};
}

// A member lends one of their characters to the league, where it earns the league currency by the hour. Slots are kept
// in order, so that a slot's place is its index, and a character moves when it is placed again, and goes on earning;
// sent twice, a placement changes nothing the second time.
SERVER_FUNCTION(set_mercenary) {
    FDocument League = LeagueById(Call, Call.Args["league_id"].Text());
    FDocument Member = RequireMember(Call, League);
    const FString& CharacterId = Call.Args["character_id"].Text();
    OwnedCharacter(Call, CharacterId);
    const FString Type =
        FindRecord(Call.Data("GameData.Characters"), "uniqueKey", CharacterId)["BaseCharacterType"].AsString();
    RequireFound(!Type.empty(), "There is no such character.");
    const int64 Slots = ElementAt(LeagueTuning(Call)["MercenaryUpgrades"],
                                  League["progression"]["MercenaryUpgradeLevel"].Int())["TotalMercenarySlots"]
                            .AsInteger();
    const int64 Slot = Call.Args["slot_index"].Int(0, std::max<int64>(Slots - 1, 0));
    Require(Slot < Slots, "The league has no such mercenary slot.");

    // What was lent until now is paid for before the slots change; one taken back earns no more.
    PayForMercenaries(Call, League, Call.GetAccountId());
    FDocument Placed = Member["server_data"]["MercenarySlots"];
    for (FDocument Entry : Placed.Children()) {
        if (Entry["CharacterType"].Text() == Type) Entry = FJsonObject{{"CharacterType", ""}, {"UsedCount", int64(0)}};
    }
    while (int64(Placed.Num()) <= Slot) Placed.Add(FJsonObject{{"CharacterType", ""}, {"UsedCount", int64(0)}});
    Placed[size_t(Slot)] = FJsonObject{{"CharacterType", FJsonValue(Type)}, {"UsedCount", int64(0)}};
    RefreshOwnRecord(Call, League);
    return MemberOf(League, Call.GetAccountId()).Get().AsObject();
}

SERVER_FUNCTION(upgrade_perks) {
    return Upgrade(Call, "PerkUpgrades", "PerkUpgradeLevel");
}

SERVER_FUNCTION(upgrade_armory) {
    return Upgrade(Call, "ArmoryUpgrades", "ArmoryUpgradeLevel");
}

SERVER_FUNCTION(upgrade_mercenaries) {
    return Upgrade(Call, "MercenaryUpgrades", "MercenaryUpgradeLevel");
}
