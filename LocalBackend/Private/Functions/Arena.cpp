// The arena: a season's standings against the teams of other players, opponents on offer, and pips that each
// fight costs the team's fighters.

#include <ranges>

#include "Resources/Records.h"
#include "Rules/Arena.h"
#include "Rules/Battles.h"
#include "Rules/Fighters.h"
#include "Rules/GameRecords.h"
#include "Rules/Loot.h"
#include "Rules/Matchmaking.h"
#include "Rules/Objectives.h"
#include "Rules/Player.h"
#include "ServerFunction.h"

namespace {

/// What the pre-fight menu shows on the arena's Fight: a fight of a running season costs one account energy, beside a
/// pip of each fighter.
constexpr int64 FightEnergy = 1;
constexpr size_t OpponentsOnOffer = 3;
// Both names must match the path of a leaderboard request exactly; the type is also sent back with
// each row.
constexpr const char* ParticipantType = "arena_season_participan";
constexpr const char* SeasonLeaderboard = "arena_season_leaderboar";

const FJsonValue& Tuning(FCall& Call) {
    return Call.Data("GameData.Global")["ArenaData"];
}

/// The id of the season that is running; empty between seasons.
FString CurrentSeasonId(FCall& Call) {
    const std::optional<FCalendarSeason> Season = FindCurrentArenaSeason(Call);
    return Season ? Season->Id : FString();
}

/// Pips come back all at once, a day after they were last reset.
void RenewPips(FCall& Call) {
    FDocument Stamp = Call.Profile()["lastPipResetTime"];
    // The day runs from the renewal itself, not from midnight: after one at 10:00, a call at 10:00
    // the next day does nothing, and one at 15:00 renews and starts a new day from there.
    if (Call.Now - Stamp.Date() <= FTimespan::FromDays(1)) return;
    Stamp = Call.Now;
    for (const FDocument& Character : Call.Profile()["collection"]["characterArr"].Children()) {
        Character["mpPipCount"] = Tuning(Call)["MaxPips"].AsInteger();
        // The limit on bought recharges is lifted together with the pips, so it runs on the same
        // clock.
        Character["pipRefillsPurchasedToday"] = 0;
    }
}

const FJsonValue& FindBot(FCall& Call, std::string_view AccountId) {
    return FindRecord(ArenaBots(Call), "AccountID", AccountId);
}

/// What the game is shown of a made-up team.
FJsonObject DescribeOpponent(const FJsonValue& Bot) {
    return {{"Characters", Bot["Characters"]},   {"EquippedGear", FJsonArray()},
            {"DisplayName", Bot["DisplayName"]}, {"AvatarName", Bot["AvatarName"]},
            {"AccountID", Bot["AccountID"]},     {"TeamThreatLevel", Bot["TeamThreatLevel"]}};
}

// Only the account ids are stored with the player; what is shown of each team is read from the
// game data for every reply.
FJsonArray OfferedOpponents(FCall& Call) {
    FJsonArray Offer;
    for (const FDocument& Id : ArenaRecords(Call)["opponents"].Children())
        Offer.push_back(DescribeOpponent(FindBot(Call, Id.Text())));
    return Offer;
}

// The members are character ids, as set_team stores them for this team type.
FJsonArray GetArenaTeam(FCall& Call) {
    return Call.Profile()["teamSets"]["Multiplayer"].Get().AsArray();
}

/// Three different teams near the strength of the player's arena team, by the dice.
void Reroll(FCall& Call) {
    std::vector<int64> Threats;
    for (const FJsonValue& Bot : ArenaBots(Call).AsArray()) {
        std::vector<int64> Fighters;
        for (const FJsonValue& Character : Bot["Characters"].AsArray()) {
            Fighters.push_back(EstimateFighterThreat(Call, Character["ID"].AsString(), Character));
        }
        // One threat for each made-up team, in the order of ArenaBots. PickOpponents answers with
        // places in this list, which are used below as places in ArenaBots, so leaving a team out
        // here would shift the picks.
        Threats.push_back(CombineTeamThreat(Call, std::move(Fighters)));
    }
    FJsonArray Offer;
    const int64 Threat = EstimatePlayerTeamThreat(Call, GetArenaTeam(Call));
    for (const size_t Place : PickOpponents(Call, Threat, Threats, OpponentsOnOffer)) {
        Offer.push_back(ElementAt(ArenaBots(Call), int64(Place))["AccountID"]);
    }
    ArenaRecords(Call)["opponents"] = Offer;
    // Answers the flag that complete_arena_battle raises after a fight.
    Call.Profile()["arenaOpponentsNeedRefresh"] = false;
}

/// The bucket of threat levels that an opponent falls in; the last for anything above them all.
const FJsonValue& BucketOf(FCall& Call, const FJsonValue& Bot) {
    const FJsonArray& Buckets = Tuning(Call)["ThreatLevelBuckets"].AsArray();
    const int64 Threat = Bot["TeamThreatLevel"].AsInteger();
    for (const FJsonValue& Bucket : Buckets) {
        // The first bucket that reaches the threat wins, so the data must list them by rising
        // maxBound. With bounds 100, 200 and 300, a threat of 200 gets the second, 201 the third,
        // and 900 falls through to the third as well.
        if (Threat <= Bucket["maxBound"].AsInteger()) return Bucket;
    }
    return ElementAt(Tuning(Call)["ThreatLevelBuckets"], std::ssize(Buckets) - 1);
}

/// The made-up team as fighters, at the skill of its bucket.
FJsonArray DefineBotTeam(FCall& Call, const FJsonValue& Bot) {
    FJsonArray Entries;
    for (const FJsonValue& Character : Bot["Characters"].AsArray()) {
        const FJsonValue& Skills = Character["specialLevels"];
        FJsonObject Levels{{"CharacterLevel", Character["level"]},
                           {"StarRating", Character["starRating"]},
                           {"AIDifficulty", BucketOf(Call, Bot)["AIDifficulty"]}};
        const char* const Names[] = {"Special1Level", "Special2Level", "Special3Level", "PassiveLevel",
                                     "SuperMoveLevel"};
        for (size_t Skill = 0; Skill < std::size(Names); ++Skill) {
            // The names stand in the order of specialLevels. A skill that is missing or at 0 is
            // given level 1: levels 4, 0, 2 become 4, 1, 2, 1, 1.
            Levels.Set(Names[Skill], std::max<int64>(1, ElementAt(Skills, int64(Skill)).AsInteger(1)));
        }
        Entries.push_back(FJsonObject{{"AICharacterID", Character["ID"]},
                                      {"AILevelsPerDifficulty", FJsonArray{FJsonValue(std::move(Levels))}}});
    }
    // Each fighter was given a list with a single set of levels, so the difficulty asked for is 0;
    // the skill itself comes from AIDifficulty in that set.
    return DefineOpponents(Call, FJsonObject{{"AI", Entries}}, 0);
}

// For requests that make no sense between seasons. get_arena_mode_data asks CurrentSeasonId itself
// instead, since it has to answer then too.
FString RequireSeason(FCall& Call) {
    const FString SeasonId = CurrentSeasonId(Call);
    Require(!SeasonId.empty(), "No arena season is running.");
    return SeasonId;
}

}  // namespace

SERVER_FUNCTION(get_arena_mode_data) {
    // Done before the season is looked up, so that the profile in the reply shows renewed pips
    // between seasons too.
    RenewPips(Call);
    const FString SeasonId = CurrentSeasonId(Call);
    if (SeasonId.empty()) {
        return {{"participant", FJsonObject()},
                {"seasonRank", 0},
                {"matchedOpponents", FJsonArray()},
                {"playerProfile", Call.ProfileRecord()}};
    }
    // Read before EnterSeason is called, so that it tells whether the player had a record in this
    // season before this request.
    const bool bFirstTime = !ArenaRecords(Call)["participants"][SeasonId].Exists();
    const FDocument Player = EnterSeason(Call, SeasonId);
    // An offer stays as it is from one visit to the next. Only a player without one is given one
    // here; reroll_opponents replaces it.
    if (!ArenaRecords(Call)["opponents"].Exists()) Reroll(Call);
    const std::vector<FStanding> Rows = GetStandings(Call, SeasonId, Player["data"]["segmentID"].Text());
    return {{"participant", Player.Get()},
            {"seasonRank", RankOf(Rows, Player["data"]["arenaRating"].Int())},
            {"matchedOpponents", OfferedOpponents(Call)},
            {"firstTimeInArenaMode", bFirstTime},
            {"playerProfile", Call.ProfileRecord()}};
}

SERVER_FUNCTION(reroll_opponents) {
    RequireSeason(Call);
    Reroll(Call);
    return {{"opponents", OfferedOpponents(Call)}, {"playerProfile", Call.ProfileRecord()}};
}

SERVER_FUNCTION(start_arena_battle) {
    const FString SeasonId = RequireSeason(Call);
    // Has to come before the pips are checked, or a fighter whose day has passed would be refused
    // for pips that are due.
    RenewPips(Call);
    const FString& OpponentId = Call.Args["opponentAccountID"].Text();
    RequireFound(ArenaRecords(Call)["opponents"].Contains(OpponentId), "That team is not on offer.");

    FDocument Match = ArenaRecords(Call)["match"];
    const FJsonArray Team = GetArenaTeam(Call);
    // A start that is sent again, before its report, has taken its pips and energy already, and is the start that the
    // season's end is judged from; one of a season that has ended since is a new fight.
    if (Match["opponent"].Text() == OpponentId && Match["season"].Text() == SeasonId && !Match["result"].Exists()) {
        // Only the time moves. The map stays the one that was rolled at first, so both replies
        // name the same one.
        Match["startedAt"] = Call.Now;
    } else {
        for (const FJsonValue& Member : Team) {
            FDocument Pips = CharacterOf(Call, Member.AsString())["mpPipCount"];
            Require(Pips.Int() > 0, "A fighter of the team has no pips left.");
            // Every fighter of the team pays one pip, and one fighter without any is enough to
            // refuse the fight.
            Pips -= 1;
        }
        Spend(Call, "AccountEnergy", FightEnergy);
        EnterSeason(Call, SeasonId);
        // The whole record is replaced, which also drops the result of the fight before; without
        // that, complete_arena_battle would take the new fight for one already reported.
        Match = FJsonObject{{"opponent", OpponentId},
                            {"season", SeasonId},
                            {"startedAt", Call.Now.ToIso8601()},
                            {"map", Call.Dice.Pick(Tuning(Call)["PossibleMaps"].AsArray())}};
    }
    return {{"mapName", Match["map"]},
            {"playerClientCharacters", DefinePlayerTeam(Call, Team)},
            {"aiPlayerClientCharacters", DefineBotTeam(Call, FindBot(Call, OpponentId))},
            {"playerProfile", Call.ProfileRecord()}};
}

SERVER_FUNCTION(complete_arena_battle) {
    FDocument Match = ArenaRecords(Call)["match"];
    Require(Match["opponent"].Exists(), "No arena fight was started.");
    // A fight begun while its season ran counts when it is reported, though the season may have ended meanwhile.
    const std::vector<FCalendarSeason> Seasons = ListArenaSeasons(Call);
    const auto Season = std::ranges::find(Seasons, Match["season"].Text(), &FCalendarSeason::Id);
    // A fight that has its result passes at once, so a report sent again is answered even after
    // the season. The test against the end of the list must stay ahead of Season->End, which
    // cannot be read when the season is no longer listed.
    Require(Match["result"].Exists() ||
                (Season != Seasons.end() && CountsForEvent(Call.Now, Match["startedAt"].Date(), Season->End)),
            "That fight's season is over.");
    const FDocument Player = EnterSeason(Call, Match["season"].Text());

    // The rating, XP and deed are given once for each match. A repeated report skips all of this
    // and gets the player's current state.
    if (!Match["result"].Exists()) {
        // What is won or lost depends on the opponent's threat, not on the player's own.
        const FJsonValue& Bucket = BucketOf(Call, FindBot(Call, Match["opponent"].Text()));
        const int64 Award = Bucket["ArenaRatingAward"].AsInteger();
        const int64 Rating = Player["data"]["arenaRating"].Int();
        if (Call.Args["matchSummary"]["bPlayerWon"].Bool()) {
            SetArenaRating(Call, Match["season"].Text(), Rating + Award, Match["startedAt"].Date());
            AddAccountXP(Call, Bucket["XPAward"].AsInteger());
        } else {
            // A loss costs half the award, rounded down, and never takes the rating below 0. With
            // an award of 25, a rating of 40 falls to 28, and one of 10 falls to 0.
            SetArenaRating(Call, Match["season"].Text(), std::max<int64>(0, Rating - Award / 2),
                           Match["startedAt"].Date());
        }
        Call.Profile()["arenaOpponentsNeedRefresh"] = true;
        // Closes the match: a further report changes nothing, and the next start is a new fight
        // even against the same team.
        Match["result"] = true;
        // Stands after both branches, so a lost fight counts as well as a won one.
        CountDeed(Call, EDeed::ArenaFightReported);
    }
    return {{"participant", Player.Get()}, {"playerProfile", Call.ProfileRecord()}};
}

SERVER_FUNCTION(recharge_arena_pips) {
    RenewPips(Call);
    const FDocument Character = CharacterOf(Call, Call.Args["characterID"].Text());
    Require(Character["starRating"].Int() > 0, "You do not own that character.");
    // A recharge fills the pips up whatever is left, so it is refused only for a character that
    // already has them all.
    Require(Character["mpPipCount"].Int() < Tuning(Call)["MaxPips"].AsInteger(), "Its pips are full.");
    Require(Character["pipRefillsPurchasedToday"].Int() < Tuning(Call)["AllowedPipRechargesPerDay"].AsInteger(),
            "You cannot recharge it again today.");

    const FJsonValue& Price = Tuning(Call)["PipRechargeCostPerCharacter"];
    // The charge comes after every check, so a refused recharge costs nothing.
    Spend(Call, Price["CurrencyType"].AsString(), Price["Amount"].AsInteger());
    Character["mpPipCount"] = Tuning(Call)["MaxPips"].AsInteger();
    Character["pipRefillsPurchasedToday"] += 1;
    return Call.ProfileRecord();
}

RESOURCE(arena_season_leaderboard, "GET /objects/types/{type}/leaderboards/{board}/show") {
    RequireFound(Call.Args["type"].Text() == ParticipantType && Call.Args["board"].Text() == SeasonLeaderboard,
                 "There is no such leaderboard.");
    const FString SeasonId = Call.Args["group.arenaSeasonID"].TextOr("");
    const int64 Count = Call.Args["count"].IntOr(25, 1, 1000);
    const std::vector<FStanding> Rows = GetStandings(Call, SeasonId, Call.Args["group.segmentID"].TextOr(""));

    FJsonArray Leaders;
    for (const FStanding& Row : Rows) {
        // Only the rows sent are cut at the count. Ranks and total_leaders are still taken from
        // all the standings.
        if (std::ssize(Leaders) >= Count) break;
        FJsonObject Object = SelectFields(Row.Participant, Call.Args["fields"], "id");
        Object.Set("object_type_slug", ParticipantType);
        Object.Set("owner_id", Row.Participant["owner_id"]);
        Object.Set("owner_model", "profile");
        Object.Set(
            "owner",
            FJsonObject{{"profile", SelectFields(Row.OwnerProfile, Call.Args["owner_profile_fields"], "account_id")}});
        // The rank is worked out from the rating alone, so players with equal ratings share a
        // rank.
        Leaders.push_back(
            FJsonObject{{"rank", RankOf(Rows, Row.Rating)}, {"score", Row.Rating}, {"object", std::move(Object)}});
    }
    // There is no paging: whatever the count leaves out is not offered on a further page.
    return FJsonObject{
        {"leaders", Leaders}, {"current_page", 1}, {"total_pages", 1}, {"total_leaders", std::ssize(Rows)}};
}

/// Pays what a season's tier gives for a rank, as often as a developer asks, whatever the player's own standing.
CHEAT_FUNCTION(claim_arena_rewards_cheat) {
    const FString& SeasonId = Call.Args["seasonID"].Text();
    const std::vector<FCalendarSeason> Seasons = ListArenaSeasons(Call);
    const auto Season = std::ranges::find(Seasons, SeasonId, &FCalendarSeason::Id);
    RequireFound(Season != Seasons.end(), "There is no such arena season.");
    const int64 Rank = Call.Args["rankOverride"].Int(1);
    const char* Rewards = Call.Args["type"].Enum({"SeasonEnd", "Daily"}) == "Daily" ? "dailyRewards" : "seasonRewards";
    // The size of the player's own segment is passed along with the rank to find the tier, so the
    // same rank can pay differently in a segment of another size.
    const int64 Participants = std::ssize(GetStandings(Call, SeasonId, Call.Profile()["arenaSegmentID"].Text()));

    FLoot Loot(Call);
    for (const FJsonValue& Reward : FindTier(FindSeasonTemplate(Call, *Season), Rank, Participants)[Rewards].AsArray())
        Loot.Grant(Reward);
    return {{"rewardsReceipt", Loot.GetReceipt()}, {"playerProfile", Call.ProfileRecord()}};
}

/// The made-up teams of a segment whose threat is nearest to the one asked for, the nearest first.
LIST_CHEAT_FUNCTION(get_opponents_for_threat_level) {
    const int64 Threat = Call.Args["threatLevel"].Int(0);
    const int64 Limit = Call.Args["resultLimit"].Int(1, 100);
    FJsonArray Found;
    // Only the segment without a name holds made-up teams.
    if (!Call.Args["segmentID"].TextOr("").empty()) return Found;

    std::vector<const FJsonValue*> Nearest;
    for (const FJsonValue& Bot : ArenaBots(Call).AsArray()) Nearest.push_back(&Bot);
    // Sorts by distance from the threat, above or below alike, and keeps the order of the data
    // between equals. For a threat of 100, teams of 90, 110 and 105 come out as 105, 90, 110.
    // Pointers are sorted, so the records themselves stay in place.
    std::ranges::stable_sort(Nearest, std::less(), [Threat](const FJsonValue* Bot) {
        return std::abs((*Bot)["TeamThreatLevel"].AsInteger() - Threat);
    });
    for (const FJsonValue* Bot : Nearest | std::views::take(Limit)) Found.push_back(DescribeOpponent(*Bot));
    return Found;
}
