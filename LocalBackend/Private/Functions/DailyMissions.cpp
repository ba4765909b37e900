// Daily missions: the game data's eleven tasks, counted by the modes on the player's day, and claimed once each.

#include "Rules/Loot.h"
#include "Rules/Objectives.h"
#include "Rules/Player.h"
#include "Rules/Resends.h"
#include "ServerFunction.h"

SERVER_FUNCTION(claim_daily_mission_rewards) {
    const size_t Mission = Call.Args["missionID"].EnumIndex(DailyMissionNames);
    const FString Name(DailyMissionNames[Mission]);
    // The name's index is also the mission's place in the game data, so both lists must keep the
    // same order.
    const FJsonValue& Definition =
        ElementAt(Call.Data("GameData.Global")["DailyMissionData"]["DailyMissions"], int64(Mission));
    Require(Definition["Enabled"].AsBool(), "That mission is not offered.");
    const FDocument Record = TodaysMissions(Call)["missions"].FindBy("DailyMission", Name);
    // The key names the mission, so that the reply kept for one does not answer for another.
    const FString Key = "claim_daily_mission_rewards/" + Name;
    // A claim sent twice finds "Claimed" here, so its kept reply is looked up before it is
    // refused.
    if (Record["State"].Text() != "Complete") {
        if (auto Again = ReplyToResend(Call, Key)) return *Again;
        Refuse("That mission is not complete, or is claimed already.");
    }

    FLoot Loot(Call);
    for (const FJsonValue& Reward : Definition["Rewards"].AsArray()) Loot.Grant(Reward);
    // From here on, a further claim fails the "Complete" test and grants nothing.
    Record["State"] = "Claimed";
    CountDeed(Call, EDeed::DailyMissionClaimed);
    return KeepReply(Call, Key, {{"playerProfile", Call.ProfileRecord()}, {"rewards", Loot.GetReceipt()["rewards"]}});
}
