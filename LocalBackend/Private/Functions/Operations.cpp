// Operations: a character is sent away for a while in one of a few slots, and pays when it comes back. It can be
// called back early for a price by the minute, and upgrades bought in a fixed order shorten and enrich them all.

#include <cmath>

#include "Rules/Loot.h"
#include "Rules/MissionSlots.h"
#include "Rules/Objectives.h"
#include "Rules/Player.h"
#include "Rules/Resends.h"
#include "ServerFunction.h"

namespace {

constexpr int64 NumUpgrades = 20;
constexpr std::array TeamTypes{"Singleplayer", "Multiplayer", "LeagueRaid"};
/// The same purchase again so soon is the game's resend of it: the game waits for the reply before it offers the
/// next upgrade, and resends within its time-out.
constexpr FTimespan UpgradeResendWindow = FTimespan(FTimespan::TicksPerMinute);

const FJsonValue& Rules(FCall& Call) {
    return Call.Data("GameData.Global")["RemoteMissionData"];
}

FDocument SlotAt(FCall& Call, const FArgument& Index) {
    const FDocument Slot = MissionSlots(Call)[size_t(Index.Int(0, Rules(Call)["MaxSlots"].AsInteger() - 1))];
    Require(!Slot["Locked"].Bool(), "That slot is locked.");
    return Slot;
}

/// A missing level counts as none bought.
int64 UpgradeLevel(FCall& Call) {
    return std::clamp(Call.Profile()["remoteMissionData"]["UpgradeLevel"].Int(), int64{0}, NumUpgrades);
}

double TotalBonus(FCall& Call, std::string_view Type) {
    double Bonus = 0.0;
    for (int64 Level = 0; Level < UpgradeLevel(Call); ++Level) {
        const FJsonValue& Upgrade = ElementAt(Rules(Call)["Upgrades"], Level);
        if (Upgrade["Type"].AsString() == Type) Bonus += Upgrade["Bonus"].AsNumber();
    }
    return Bonus;
}

/// The bonus in whole ten-thousandths, and the division in whole ticks, truncated, as the game shows it, so that both
/// agree on the end to the tick.
FTimespan Duration(FCall& Call, const FJsonValue& Mission) {
    constexpr int64 SpeedBonusScale = 10'000;
    const FTimespan Base = FTimespan::FromMinutes(double(Mission["DurationMinutes"].AsInteger()));
    const int64 Bonus = std::llround(TotalBonus(Call, "CompletionSpeed") * SpeedBonusScale);
    if (Bonus == 0 || SpeedBonusScale + Bonus <= 0) return Base;
    return FTimespan(int64(__int128(Base.GetTicks()) * SpeedBonusScale / (SpeedBonusScale + Bonus)));
}

/// A member of a team may be sent, as the edit team warns: they leave every team, so that no fight counts on someone
/// who is away. A team is never left without members.
void TakeOffTeams(FCall& Call, const FString& Id) {
    const FDocument Teams = Call.Profile()["teamSets"];
    const FJsonValue Member(Id);
    const auto Others = [&](const char* Team) {
        FJsonArray Left;
        for (const FJsonValue& Each : Teams[Team].Get().AsArray()) {
            if (Each != Member) Left.push_back(Each);
        }
        return Left;
    };
    for (const char* Team : TeamTypes) {
        Require(!Teams[Team].Contains(Member) || !Others(Team).empty(), "That character is a team's only member.");
    }
    for (const char* Team : TeamTypes) {
        if (Teams[Team].Contains(Member)) Teams[Team] = Others(Team);
    }
}

/// What calling it back early costs: the minutes left, rounded up, of the whole seconds left, so that a fraction of a
/// second never makes a minute more.
int64 MinutesLeft(FCall& Call, const FDocument& Slot) {
    if (!IsOperationUnderWay(Call, Slot)) return 0;
    const double Seconds = std::floor((Slot["EndTime"].Date() - Call.Now).GetTotalSeconds());
    return static_cast<int64>(std::ceil(Seconds / 60.0));
}

/// Pays what the slot's mission gives, raised by the upgrades, and empties the slot.
FJsonObject Collect(FCall& Call, FDocument Slot) {
    const FString Character = Slot["CharacterID"].Text();
    const FJsonValue& Mission = FindRecord(Call.Data("GameData.RemoteMissions"), "uniqueKey", Slot["MissionID"].Text());
    const bool bCompleted = !Mission.IsNull();
    const auto Raised = [&](std::string_view Member, std::string_view Bonus) {
        return static_cast<int64>(double(Mission[Member].AsInteger()) * (1.0 + TotalBonus(Call, Bonus)));
    };
    const int64 XP = bCompleted ? Raised("XPReward", "XPAmount") : 0;
    const int64 Coins = bCompleted ? Raised("SoftCurrencyReward", "SoftCurrencyAmount") : 0;

    FLoot Loot(Call);
    if (bCompleted) {
        AddCharacterXP(Call, Character, XP);
        AddCurrency(Call, "SoftCurrency", Coins);
        if (Call.Dice.Chance(Mission["ChanceForGear"].AsNumber() + TotalBonus(Call, "GearChance"))) {
            Loot.Grant(Rules(Call)["GearRewards"]);
        }
        if (Call.Dice.Chance(Mission["ChanceForCharacterShards"].AsNumber())) Loot.Grant(Rules(Call)["ShardRewards"]);
        if (Call.Dice.Chance(Mission["ChanceForHardCurrency"].AsNumber() + TotalBonus(Call, "HardCurrencyChance"))) {
            const FJsonValue Amount =
                Call.Dice.PickWeighted(Rules(Call)["HardCurrencyAmounts"]["PossibleAmounts"].AsArray(), "Chance");
            if (!Amount.IsNull()) {
                Loot.Grant(FJsonObject{
                    {"__type", "Reward_FixedCurrency"},
                    {"CurrencyReward", FJsonObject{{"CurrencyType", "HardCurrency"}, {"Amount", Amount["Amount"]}}}});
            }
        }
        CountDeed(Call, EDeed::OperationEnded);
    }
    Slot = EmptyMissionSlot();

    const FJsonObject Receipt = Loot.GetReceipt();
    return {{"playerProfile", Call.ProfileRecord()},
            {"missionResults", FJsonObject{{"CompletedMission", bCompleted},
                                           {"XPReward", XP},
                                           {"SoftCurrencyReward", Coins},
                                           {"AdditionalRewards", Receipt["rewards"]}}}};
}

FString EndKey(FCall& Call) {
    return fmt::format("end_remote_mission/{}", Call.Args["slotIndex"].Int());
}

/// Ends the operation of the slot, which the caller has checked; an end sent again gets the first one's reply.
FJsonObject End(FCall& Call, const std::function<void(const FDocument& Slot)>& Check) {
    const FDocument Slot = SlotAt(Call, Call.Args["slotIndex"]);
    if (Slot["CharacterID"].Text().empty()) {
        if (auto Again = ReplyToResend(Call, EndKey(Call))) return *Again;
        Refuse("No character is away in that slot.");
    }
    Check(Slot);
    return KeepReply(Call, EndKey(Call), Collect(Call, Slot));
}

}  // namespace

SERVER_FUNCTION(start_remote_mission) {
    FDocument Slot = SlotAt(Call, Call.Args["slotIndex"]);
    const FJsonValue& Mission =
        FindRecord(Call.Data("GameData.RemoteMissions"), "uniqueKey", Call.Args["missionID"].Text());
    RequireFound(!Mission.IsNull(), "There is no such operation.");
    const FString& Character = Call.Args["characterID"].Text();
    if (MayBeResend(Call) && Slot["CharacterID"].Text() == Character &&
        EqualsIgnoreCase(Slot["MissionID"].Text(), Call.Args["missionID"].Text())) {
        return Call.ProfileRecord();
    }
    Require(Slot["CharacterID"].Text().empty(), "That slot is taken.");
    OwnedCharacter(Call, Character);
    Require(!IsAwayOnOperation(Call, Character), "That character is away already.");
    TakeOffTeams(Call, Character);

    Slot = FJsonObject{{"CharacterID", Character},
                       {"MissionID", Mission["uniqueKey"]},
                       {"EndTime", (Call.Now + Duration(Call, Mission)).ToIso8601()},
                       {"Locked", false}};
    return Call.ProfileRecord();
}

SERVER_FUNCTION(end_remote_mission) {
    return End(Call, [&](const FDocument& Slot) {
        Require(!IsOperationUnderWay(Call, Slot), "That operation is still under way.");
    });
}

SERVER_FUNCTION(end_remote_mission_early) {
    return End(Call, [&](const FDocument& Slot) {
        const FJsonValue& PerMinute = Rules(Call)["EndEarlyPricePerMinute"];
        const int64 Price = PerMinute["Amount"].AsInteger() * MinutesLeft(Call, Slot);
        // The game prices the offer on its estimate of this clock. What it showed at the tap is the most it pays.
        Require(Price <= Call.Args["price"].IntOr(Price, 0, INT64_MAX), "Ending it now costs more than was agreed.");
        if (Price > 0) Spend(Call, PerMinute["CurrencyType"].AsString(), Price);
    });
}

SERVER_FUNCTION(purchase_remote_mission_upgrade) {
    FDocument Bought = Call.Document("remote_mission_upgrade")["boughtAt"];
    if (MayBeResend(Call) && Call.Now - Bought.Date() < UpgradeResendWindow) return Call.ProfileRecord();
    const int64 Level = UpgradeLevel(Call);
    Require(Level < NumUpgrades, "Every upgrade is bought.");
    SpendPrice(Call, ElementAt(Rules(Call)["Upgrades"], Level)["Price"]);
    Call.Profile()["remoteMissionData"]["UpgradeLevel"] = Level + 1;
    Bought = Call.Now;
    MissionSlots(Call);
    return Call.ProfileRecord();
}
