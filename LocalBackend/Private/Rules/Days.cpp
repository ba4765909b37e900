/*
 * Works out which day it is for a player from the day records in their profile, so that renewals
 * and other players' lookups follow the same days.
 */
#include "Rules/Days.h"

#include "Core/PlayersDay.h"
#include "Rules/Player.h"

FDateTime PlayersToday(FCall& Call) {
    return TodaysRecord(Call)["date"].Date();
}

bool RenewsToday(FCall& Call, FDocument Stamp) {
    const FDateTime Today = PlayersToday(Call);
    if (Stamp.Date() >= Today) return false;
    Stamp = Today;
    return true;
}

FDateTime PlayersDayAt(FCall& Call, const FString& AccountId, FDateTime Moment) {
    const FJsonValue& Last =
        ElementAt(Call.DocumentOf(AccountId, "profile")["server_data"]["dailyRecords"]["records"], 0);
    const auto Date = [&](const char* Key) { return FDateTime::ParseIso8601(Last[Key].AsString()); };
    if (!Date("date") || !Date("endsAt")) return Moment.GetDate();
    // In the zone of that call: the one whose midnight ends its day.
    const FTimespan Offset = *Date("date") + FTimespan::FromDays(1) - *Date("endsAt");
    // A day dated 10 May that ends at 22:00 UTC gives an offset of 24 - 22 = 2 hours.
    return GetPlayersDay(FPlayersDay{*Date("date"), *Date("endsAt")}, Moment, Offset).Date;
}
