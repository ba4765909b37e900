// Achievements: long goals in tiers. The modes count them; a claim pays the current tier once its target is met.

#include "Rules/Loot.h"
#include "Rules/Objectives.h"
#include "Rules/Player.h"
#include "Rules/Resends.h"
#include "ServerFunction.h"

// Pays one tier of an achievement for each claim and keeps the reply under a key of that
// achievement. TimesCompleted is both the number of tiers paid and the index of the next one, so a
// claim moves the player on by one.
SERVER_FUNCTION(claim_achievement_rewards) {
    const FString& Kind = Call.Args["achievementType"].Text();
    const FJsonValue& Definition =
        FindRecord(Call.Data("GameData.Global")["AchievementData"]["AchievementArr"], "Achievement", Kind);
    RequireFound(!Definition.IsNull(), "There is no such achievement.");
    Require(Definition["Enabled"].AsBool(), "That achievement is not offered.");

    const FDocument Record = AchievementRecord(Call, Definition["Achievement"].AsString());
    const FJsonValue& Tier = ElementAt(Definition["Objectives"], Record["TimesCompleted"].Int());
    const FString Key = "claim_achievement_rewards/" + Definition["Achievement"].AsString();
    // A claim sent again finds TimesCompleted already raised, so it meets the next tier, unmet or
    // absent. The kept reply is looked for before refusing, or the player would see an error for a
    // claim that was paid.
    if (Tier.IsNull() || Record["Count"].Int() < Tier["Count"].AsInteger()) {
        if (auto Again = ReplyToResend(Call, Key)) return *Again;
        Refuse(Tier.IsNull() ? "Every tier of that achievement is claimed." : "That achievement is not complete.");
    }

    FLoot Loot(Call);
    for (const FJsonValue& Reward : Tier["Rewards"].AsArray()) Loot.Grant(Reward);
    Record["TimesCompleted"] += 1;
    return KeepReply(Call, Key,
                     {{"playerProfile", Call.ProfileRecord()},
                      {"AchievementID", Tier["AchievementID"]},
                      {"Rewards", Loot.GetReceipt()["rewards"]}});
}
