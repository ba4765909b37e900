#include "Rules/Days.h"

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
    if (Moment < *Date("endsAt")) return *Date("date");
    const FTimespan Offset = *Date("date") + FTimespan::FromDays(1) - *Date("endsAt");
    return (Moment + Offset).GetDate();
}
