// The login calendar: the day's reward, paid once a day. The reply is the profile.

#include "Rules/Days.h"
#include "Rules/Loot.h"
#include "Rules/Player.h"
#include "ServerFunction.h"

SERVER_FUNCTION(claim_daily_rewards) {
    FDocument Claimed = TodaysRecord(Call)["calendarRewardsClaimed"];
    if (!Claimed.Bool()) {
        // The month of the player's day, which a zone whose calendar still shows the month before does not take back.
        const FDateTime Today = PlayersToday(Call);
        const FString Key = fmt::format("dailybonus-{}-{}", Today.GetMonth(), Today.GetYear());
        const FJsonValue& Calendar = FindRecord(Call.Data("GameData.Calendars"), "uniqueKey", Key);
        FDocument DaysClaimed = Call.Profile()["loginCountForMonth"];
        const FJsonValue& Reward = ElementAt(Calendar["CalendarEntryRewards"], DaysClaimed.Int());
        if (!Reward.IsNull()) FLoot(Call).Grant(Reward);
        DaysClaimed += 1;
        Claimed = true;
    }
    return Call.ProfileRecord();
}
