// The player's energy, teams and daily reward. Each reply is the profile itself.

#include "Rules/Loot.h"
#include "Rules/MissionSlots.h"
#include "Rules/Player.h"
#include "ServerFunction.h"

// Handles three requests that change the player's profile. Each one checks its conditions before
// it writes, and replies with the profile record as it then stands. Refills and daily rewards are
// tracked in today's record, so a refill's price depends on how many were bought today, and a
// second claim on the same day changes nothing.
SERVER_FUNCTION(refill_account_energy) {
    const auto Full = static_cast<double>(GetMaxEnergy(Call));
    Require(GetEnergy(Call) < Full, "Your energy is full.");
    FDocument Refills = TodaysRecord(Call)["numTimesEnergyRefilled"];
    const FJsonValue& Price =
        ElementAt(Call.Data("GameData.Global")["EnergyManagerData"]["RefillCosts"], Refills.Int());
    // The count of today's refills picks the price: the first refill costs entry 0, the second
    // entry 1, and past the end of the list there is none to buy.
    Require(!Price.IsNull(), "You cannot buy more energy today.");

    Spend(Call, Price["CurrencyType"].AsString(), Price["Amount"].AsInteger());
    Refills += 1;
    SetEnergy(Call, Full);
    return Call.ProfileRecord();
}

SERVER_FUNCTION(set_team) {
    constexpr size_t MaxMembers = 3;
    FJsonArray Members;
    for (const FArgument& Member : Call.Args["TeamMembers"].List()) {
        Require(CharacterOf(Call, Member.Text())["starRating"].Int() > 0, "You do not own that character.");
        Require(std::ranges::count(Members, Member.Get()) == 0, "A character can be in a team only once.");
        Require(!IsAwayOnOperation(Call, Member.Text()), "That character is away on an operation.");
        Members.push_back(Member.Get());
    }
    Require(!Members.empty() && Members.size() <= MaxMembers, "A team has one to three members.");
    Call.Profile()["teamSets"][Call.Args["TeamType"].Enum({"Singleplayer", "Multiplayer", "LeagueRaid"})] = Members;
    return Call.ProfileRecord();
}

SERVER_FUNCTION(claim_daily_rewards) {
    FDocument Claimed = TodaysRecord(Call)["calendarRewardsClaimed"];
    if (!Claimed.Bool()) {
        const FString Key = fmt::format("dailybonus-{}-{}", Call.Today().GetMonth(), Call.Today().GetYear());
        const FJsonValue& Calendar = FindRecord(Call.Data("GameData.Calendars"), "uniqueKey", Key);
        FDocument DaysClaimed = Call.Profile()["loginCountForMonth"];
        // The reward follows the days claimed, not the date: after four claims the next pays entry
        // 4, even if days were missed between. A day without an entry still counts as claimed.
        const FJsonValue& Reward = ElementAt(Calendar["CalendarEntryRewards"], DaysClaimed.Int());
        if (!Reward.IsNull()) FLoot(Call).Grant(Reward);
        DaysClaimed += 1;
        Claimed = true;
    }
    return Call.ProfileRecord();
}
