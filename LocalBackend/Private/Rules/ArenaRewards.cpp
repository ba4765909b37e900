#include "Rules/ArenaRewards.h"

#include "Rules/Arena.h"
#include "Rules/Battles.h"

namespace {

constexpr int64 DailyRewardDays = 7;
constexpr int64 SeasonRewardDays = 28;
constexpr std::array MonthNames{"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};

FString DescribeDay(FDateTime Day) {
    return fmt::format("{} {}", Day.GetDay(), MonthNames[size_t(Day.GetMonth() - 1)]);
}

/// A day's message, or the season's, for the player's tier at the moment `At` that ended it, which runs from then for
/// so many days; none when they had not entered the season or their rank earns nothing.
std::optional<FJsonObject> Compose(FCall& Call, const FCalendarSeason& Season, bool bDaily, FDateTime At) {
    const std::optional<FPastStanding> Standing = GetPastStanding(Call, Season.Id, At);
    if (!Standing) return std::nullopt;
    const char* Kind = bDaily ? "ArenaSeasonDailyRewardMessage" : "ArenaSeasonEndMessage";
    const FJsonValue& Tier = FindTier(FindSeasonTemplate(Call, Season), Standing->Rank, Standing->Participants);
    const FJsonValue& Rewards = Tier[bDaily ? "dailyRewards" : "seasonRewards"];
    if (Rewards.AsArray().empty()) return std::nullopt;

    const FDateTime Day = At - FTimespan::FromDays(1);
    const FString Said =
        bDaily ? fmt::format("You ended {} at rank {} of the arena season. Your tier earns this.", DescribeDay(Day),
                             Standing->Rank)
               : fmt::format("The season is over, and you ended it at rank {}. Your tier earns these.", Standing->Rank);
    return FJsonObject{
        {"Key", fmt::format("{}/{}/{}", Kind, Season.Id, At.ToIso8601())},
        {"Slug", bDaily ? "arena-daily-reward" : "arena-season-end"},
        {"Type", Kind},
        // The game names a day's message itself.
        {"Title", bDaily ? "InboxMessages,ClaimDailySeasonRewards" : "The arena season is over"},
        {"Paragraphs", FJsonArray{FJsonValue(Said)}},
        {"Icons", FJsonArray{FJsonValue(bDaily ? "/Game/UI/Inbox/PictureTrophy" : "/Game/UI/Inbox/PictureCrown")}},
        {"StartAt", At.ToIso8601()},
        {"EndAt", (At + FTimespan::FromDays(double(bDaily ? DailyRewardDays : SeasonRewardDays))).ToIso8601()},
        {"Template", Season.TemplateKey},
        {"Rewards", Rewards},
        {"id", NewId()},
        {"createdAt", Call.Now.ToIso8601()},
        {"updatedAt", Call.Now.ToIso8601()}};
}

/// Adds it unless the same day or season was paid before.
bool Send(FCall& Call, const FCalendarSeason& Season, bool bDaily, FDateTime At) {
    std::optional<FJsonObject> Message = Compose(Call, Season, bDaily, At);
    if (!Message) return false;
    FDocument Messages = ArenaMessages(Call);
    if (Messages.FindBy("Key", (*Message)["Key"]).Exists()) return false;
    Messages.Add(std::move(*Message));
    return true;
}

}  // namespace

FDocument ArenaMessages(FCall& Call) {
    return Call.Document("arenaMessages");
}

void DeliverArenaRewards(FCall& Call) {
    // A day or a season is paid once a fight begun before its end can no longer be reported, since it counts.
    const FDateTime Today = (Call.Now - LongestFight).GetDate();
    FDocument DueUntil = ArenaRecords(Call)["rewardsMadeUntil"];
    const FDateTime Made = DueUntil.Date();
    // A clock set back makes nothing twice.
    if (Made >= Today) return;
    DueUntil = Today;

    ArenaMessages(Call).RemoveIf([&](const FJsonValue& Message) {
        return FDateTime::ParseIso8601(Message["EndAt"].AsString()).value_or(FDateTime()) <= Call.Now;
    });
    // Only what has fallen due since the last call and has not ended already: at most a week of days and a season.
    const FTimespan Day = FTimespan::FromDays(1);
    const FDateTime DaysSince = std::max(Made, Today - FTimespan::FromDays(double(DailyRewardDays)));
    const FDateTime SeasonsSince = std::max(Made, Today - FTimespan::FromDays(double(SeasonRewardDays)));
    const std::vector<FCalendarSeason> Seasons = ListArenaSeasons(Call);
    ForgetSeasonsOffTheCalendar(Call, Seasons);
    bool bSent = false;
    for (const FCalendarSeason& Season : Seasons) {
        if (!ArenaRecords(Call)["participants"][Season.Id].Exists()) continue;
        const FDateTime Last = std::min(Today, Season.End);
        for (FDateTime DayEnd = std::max(DaysSince, Season.Start) + Day; DayEnd <= Last; DayEnd += Day) {
            bSent |= Send(Call, Season, true, DayEnd);
        }
        if (SeasonsSince < Season.End && Season.End <= Today) bSent |= Send(Call, Season, false, Season.End);
    }
    if (bSent) Call.Notify({.Command = "broadcast-message-start"});
}
