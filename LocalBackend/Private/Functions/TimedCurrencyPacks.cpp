// The packs that pay every day, as the monthly card does: the login lists what the day's packs pay, and the daily
// login's second page claims it. The reply is the profile.

#include "Rules/Loot.h"
#include "Rules/Player.h"
#include "Rules/Store.h"
#include "ServerFunction.h"

SERVER_FUNCTION(claim_timed_currency_pack_rewards) {
    // Once the day's claim is made there is nothing left to pay, so a claim sent again is answered as the first.
    FLoot Loot(Call);
    for (const FJsonValue& Pack : UnclaimedTimedPacks(Call)) {
        for (const FJsonValue& Reward : Pack["Rewards"].AsArray()) Loot.GrantCurrencyPackReward(Reward);
    }
    TodaysRecord(Call)["timedCurrencyPacksClaimed"] = true;
    return Call.ProfileRecord();
}
