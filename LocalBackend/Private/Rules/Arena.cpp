/*
 * Keeps arena ratings per season and ranks players and bots by them, now or at a past moment. A
 * player's "arena" document holds two maps keyed by season id: "participants", with the standing
 * as it is, and "closingRatings", with what it was at earlier midnights. SetArenaRating enters the
 * player if need be and updates both maps together; GetPastStanding reads both to work out an old
 * rank. Bot rows are built from the "ArenaBots" data at each read.
 */
#include "Rules/Arena.h"

#include <algorithm>

#include "Resources/Records.h"
#include "Rules/Battles.h"
#include "Rules/GameRecords.h"
#include "Rules/Player.h"

namespace {

constexpr int64 StartingRating = 1000;

// Text that does not parse gives a default date instead of refusing the call.
FDateTime DateOf(const FJsonValue& Text) {
    return FDateTime::ParseIso8601(Text.AsString()).value_or(FDateTime());
}

FJsonObject BotParticipant(const FString& SeasonId, const FJsonValue& Bot) {
    // The id is derived, not drawn anew, so a bot keeps the same one each time a season is listed.
    // The account id must have at least 12 characters.
    return {{"id", fmt::format("{}{}", SeasonId.substr(0, 12), Bot["AccountID"].AsString().substr(12))},
            {"unique_key", ""},
            {"owner_id", Bot["AccountID"]},
            {"data", FJsonObject{{"arenaSeasonID", SeasonId},
                                 {"segmentID", ""},
                                 {"rewardsClaimed", false},
                                 {"arenaRating", Bot["Rating"]}}}};
}

FJsonObject BotProfile(const FJsonValue& Bot) {
    FJsonArray Team;
    for (const FJsonValue& Character : Bot["Characters"].AsArray()) Team.push_back(Character["ID"]);
    return {{"account_id", Bot["AccountID"]},
            {"data", FJsonObject{{"displayName", Bot["DisplayName"]}}},
            {"server_data", FJsonObject{{"avatar", Bot["AvatarName"]},
                                        {"teamSets", FJsonObject{{"Multiplayer", Team}}},
                                        {"arenaTeamThreatLevel", Bot["TeamThreatLevel"]}}}};
}

/// A player's closing ratings in a season: each the rating that they held up to its midnight "until", from the one
/// before. Each day of a change adds one, so that a season holds no more than it has days.
FDocument ClosingRatings(FCall& Call, const FString& SeasonId) {
    return ArenaRecords(Call)["closingRatings"][SeasonId];
}

/// What a participant's rating was at a moment: the first closing rating kept for a midnight at or after it, and
/// otherwise the rating now. None before they entered.
std::optional<int64> RatingAt(const FJsonValue& Participant, const FJsonValue& Closings, FDateTime At) {
    if (Participant.IsNull() || DateOf(Participant["created_at"]) > At) return std::nullopt;
    // Relies on the closings standing in rising order of "until". With 1000 until day 2, 1040
    // until day 5 and 1100 now, day 3 gives 1040 and day 6 gives 1100.
    for (const FJsonValue& Closing : Closings.AsArray()) {
        if (DateOf(Closing["until"]) >= At) return Closing["rating"].AsInteger();
    }
    return Participant["data"]["arenaRating"].AsInteger();
}

}  // namespace

std::vector<FCalendarSeason> ListArenaSeasons(FCall& Call) {
    std::vector<FCalendarSeason> Seasons;
    for (const FJsonValue& Season : Call.Data("GameData.ArenaSeasons").AsArray()) {
        const FJsonValue& Data = Season["server_data"];
        Seasons.push_back({GetRecordId(Call, "m_ArenaSeasons", Season),
                           Data["arena_season_template_unique_key"].AsString(), DateOf(Data["start_date"]),
                           DateOf(Data["end_date"])});
    }
    return Seasons;
}

std::optional<FCalendarSeason> FindCurrentArenaSeason(FCall& Call) {
    for (FCalendarSeason& Season : ListArenaSeasons(Call)) {
        // The end is exclusive, so of two seasons that meet at one moment only the later is
        // current then. Where seasons overlap, the first listed wins.
        if (Season.Start <= Call.Now && Call.Now < Season.End) return std::move(Season);
    }
    return std::nullopt;
}

const FJsonValue& FindSeasonTemplate(FCall& Call, const FCalendarSeason& Season) {
    return FindRecord(Call.Data("GameData.ArenaSeasonTemplates"), "unique_key", Season.TemplateKey);
}

const FJsonValue& ArenaBots(FCall& Call) {
    return Call.Data("ArenaBots");
}

FDocument ArenaRecords(FCall& Call) {
    return Call.Document("arena");
}

FDocument EnterSeason(FCall& Call, const FString& SeasonId) {
    FDocument Record = ArenaRecords(Call)["participants"][SeasonId];
    // Entering again changes nothing. The segment is copied from the profile at entry, and
    // standings go by this copy, so a later change in the profile does not move the player within
    // the season.
    if (!Record.Exists()) {
        Record = FJsonObject{{"id", NewId()},
                             {"unique_key", ""},
                             {"owner_id", Call.GetAccountId()},
                             {"created_at", Call.Now.ToIso8601()},
                             {"data", FJsonObject{{"arenaSeasonID", SeasonId},
                                                  {"segmentID", Call.Profile()["arenaSegmentID"].Text()},
                                                  {"rewardsClaimed", false},
                                                  {"arenaRating", StartingRating}}}};
    }
    return Record;
}

void SetArenaRating(FCall& Call, const FString& SeasonId, int64 Rating, FDateTime FoughtFrom) {
    FDocument Current = EnterSeason(Call, SeasonId)["data"]["arenaRating"];
    FDocument Closings = ClosingRatings(Call, SeasonId);
    const FDateTime Today = Call.Now.GetDate();
    // Only the first change of a day adds a closing, and it takes the rating from before that
    // change. Adding at the end keeps the list in date order.
    if (Closings.Num() == 0 || Closings[Closings.Num() - 1]["until"].Date() < Today) {
        Closings.Add(FJsonObject{{"until", Today.ToIso8601()}, {"rating", Current.Int()}});
    }
    // A fight begun before a midnight and reported after it, within the longest that a fight lasts, counts for the
    // standing at that midnight, as it counts for the rating; a later report counts from now.
    const FDateTime Counted = Call.Now - FoughtFrom <= LongestFight ? FoughtFrom : Call.Now;
    // Walks back from the newest closing and shifts each by the difference, as each may hold
    // another rating. A fight begun at 23:58 that lifts 1000 to 1020 and is reported at 00:03
    // first adds a closing of 1000 for that midnight, then raises it to 1020.
    for (size_t Index = Closings.Num(); Index-- > 0 && Closings[Index]["until"].Date() > Counted;) {
        Closings[Index]["rating"] += Rating - Current.Int();
    }
    // Written last, since the new closing and the difference are both taken from the old rating.
    Current = Rating;
}

void ForgetSeasonsOffTheCalendar(FCall& Call, const std::vector<FCalendarSeason>& Listed) {
    for (const char* Kept : {"participants", "closingRatings"}) {
        const FDocument Seasons = ArenaRecords(Call)[Kept];
        // Ids are collected before anything is removed, so that the map is not changed while it is
        // being walked. An empty calendar clears every season.
        std::vector<FString> Gone;
        for (const auto& [SeasonId, Standing] : Seasons.Get().AsObject()) {
            if (std::ranges::find(Listed, SeasonId, &FCalendarSeason::Id) == Listed.end()) Gone.push_back(SeasonId);
        }
        for (const FString& SeasonId : Gone) Seasons[SeasonId].Remove();
    }
}

std::vector<FStanding> GetStandings(FCall& Call, const FString& SeasonId, const FString& SegmentId) {
    std::vector<FStanding> Rows;
    // Bots compete only in the empty segment; a named one holds players alone.
    if (SegmentId.empty()) {
        for (const FJsonValue& Bot : ArenaBots(Call).AsArray()) {
            Rows.push_back({BotParticipant(SeasonId, Bot), BotProfile(Bot), Bot["Rating"].AsInteger()});
        }
    }
    for (const FString& AccountId : Call.GetAllAccountIds()) {
        const FJsonValue& Record = Call.DocumentOf(AccountId, "arena")["participants"][SeasonId];
        if (Record.IsNull() || Record["data"]["segmentID"].AsString() != SegmentId) continue;
        Rows.push_back(
            {Record.AsObject(), FullProfileRecord(Call, AccountId), Record["data"]["arenaRating"].AsInteger()});
    }
    // Being stable, the sort leaves equal ratings in the order they were added: bots first, then
    // accounts as listed.
    std::ranges::stable_sort(Rows, std::greater(), &FStanding::Rating);
    return Rows;
}

int64 RankOf(const std::vector<FStanding>& Rows, int64 Rating) {
    // Equal ratings share a rank: among 1200, 1100, 1100 and 1000, the rating 1100 is second and
    // 1000 is fourth. The order of the rows does not matter.
    return 1 + std::ranges::count_if(Rows, [&](const FStanding& Row) { return Row.Rating > Rating; });
}

std::optional<FPastStanding> GetPastStanding(FCall& Call, const FString& SeasonId, FDateTime At) {
    const FJsonValue& Own = ArenaRecords(Call)["participants"][SeasonId].Get();
    const std::optional<int64> Rating = RatingAt(Own, ClosingRatings(Call, SeasonId).Get(), At);
    // Covers both a player who never entered the season and one who entered after that moment.
    if (!Rating) return std::nullopt;

    const FString& SegmentId = Own["data"]["segmentID"].AsString();
    std::vector<int64> Ratings;
    if (SegmentId.empty()) {
        for (const FJsonValue& Bot : ArenaBots(Call).AsArray()) Ratings.push_back(Bot["Rating"].AsInteger());
    }
    for (const FString& AccountId : Call.GetAllAccountIds()) {
        const FJsonValue& Records = Call.DocumentOf(AccountId, "arena");
        const FJsonValue& Record = Records["participants"][SeasonId];
        if (Record.IsNull() || Record["data"]["segmentID"].AsString() != SegmentId) continue;
        // Whoever entered later is left out, so neither the rank nor the number of participants
        // counts them. Bots count at their listed rating whatever the moment.
        if (const auto Then = RatingAt(Record, Records["closingRatings"][SeasonId], At)) Ratings.push_back(*Then);
    }
    return FPastStanding{1 + std::ranges::count_if(Ratings, [&](int64 Other) { return Other > *Rating; }),
                         std::ssize(Ratings)};
}

const FJsonValue& FindTier(const FJsonValue& Template, int64 Rank, int64 Participants) {
    // Static, so that the reference returned when no tier fits outlives the call.
    static const FJsonValue None;
    // Rank tiers go before percentile tiers, and the first fit wins, so they must be listed from
    // the smallest "minRank" up. That value is the last rank a tier admits: with tiers of 1 and
    // 10, rank 4 falls in the second.
    for (const FJsonValue& Tier : Template["data"]["rankTiers"].AsArray()) {
        if (Rank <= Tier["minRank"].AsInteger()) return Tier;
    }
    // 1 at the top and 0 at the foot; one participant alone is at the top.
    const double Percentile = Participants > 1 ? 1.0 - double(Rank - 1) / double(Participants - 1) : 1.0;
    // These must be listed from the highest percentile down. Rank 3 of 5 gives 1 - 2/4 = 0.5,
    // which passes over a tier at 0.75 and takes one at 0.5.
    for (const FJsonValue& Tier : Template["data"]["percentileTiers"].AsArray()) {
        if (Tier["percentile"].AsNumber() <= Percentile) return Tier;
    }
    return None;
}
