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
