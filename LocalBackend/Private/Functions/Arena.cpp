// The arena: a season's standings against the teams of other players, opponents on offer, and pips that each
// fight costs the team's fighters.

#include <ranges>

#include "Resources/Records.h"
#include "Rules/Fighters.h"
#include "Rules/GameRecords.h"
#include "Rules/Loot.h"
#include "Rules/Matchmaking.h"
#include "Rules/Objectives.h"
#include "Rules/Player.h"
#include "ServerFunction.h"

namespace {

constexpr int64 StartingRating = 1000;
/// What the pre-fight menu shows on the arena's Fight: a fight of a running season costs one account energy, beside a
/// pip of each fighter.
constexpr int64 FightEnergy = 1;
constexpr size_t OpponentsOnOffer = 3;
constexpr const char* ParticipantType = "arena_season_participan";
constexpr const char* SeasonLeaderboard = "arena_season_leaderboar";

const FJsonValue& Tuning(FCall& Call) {
    return Call.Data("GameData.Global")["ArenaData"];
}

const FJsonValue& Bots(FCall& Call) {
    return Call.Data("ArenaBots");
}

FDateTime DateOf(const FJsonValue& Text) {
    return FDateTime::ParseIso8601(Text.AsString()).value_or(FDateTime());
}

/// The id of the season that is running; empty between seasons.
FString CurrentSeasonId(FCall& Call) {
    for (const FJsonValue& Season : Call.Data("GameData.ArenaSeasons").AsArray()) {
        const FJsonValue& Dates = Season["server_data"];
        if (DateOf(Dates["start_date"]) <= Call.Now && Call.Now < DateOf(Dates["end_date"])) {
            return GetRecordId(Call, "m_ArenaSeasons", Season);
        }
    }
    return {};
}

FDocument Arena(FCall& Call) {
    return Call.Document("arena");
}

/// Pips come back all at once, a day after they were last reset.
void RenewPips(FCall& Call) {
    FDocument Stamp = Call.Profile()["lastPipResetTime"];
    if (Call.Now - Stamp.Date() <= FTimespan::FromDays(1)) return;
    Stamp = Call.Now;
    for (const FDocument& Character : Call.Profile()["collection"]["characterArr"].Children()) {
        Character["mpPipCount"] = Tuning(Call)["MaxPips"].AsInteger();
        Character["pipRefillsPurchasedToday"] = 0;
    }
}

/// The player's standing in the season, made at their first visit.
FDocument Participant(FCall& Call, const FString& SeasonId) {
    FDocument Record = Arena(Call)["participants"][SeasonId];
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

/// A row of a season's standings: a made-up team or a player.
struct FStanding {
    FJsonObject Participant;
    FJsonObject OwnerProfile;
    int64 Rating = 0;
};

FJsonObject BotParticipant(const FString& SeasonId, const FJsonValue& Bot) {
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

/// Everybody in a season and segment, the best first.
std::vector<FStanding> Standings(FCall& Call, const FString& SeasonId, const FString& SegmentId) {
    std::vector<FStanding> Rows;
    if (SegmentId.empty()) {
        for (const FJsonValue& Bot : Bots(Call).AsArray()) {
            Rows.push_back({BotParticipant(SeasonId, Bot), BotProfile(Bot), Bot["Rating"].AsInteger()});
        }
    }
    for (const FString& AccountId : Call.GetAllAccountIds()) {
        const FJsonValue& Record = Call.DocumentOf(AccountId, "arena")["participants"][SeasonId];
        if (Record.IsNull() || Record["data"]["segmentID"].AsString() != SegmentId) continue;
        Rows.push_back(
            {Record.AsObject(), FullProfileRecord(Call, AccountId), Record["data"]["arenaRating"].AsInteger()});
    }
    std::ranges::stable_sort(Rows, std::greater(), &FStanding::Rating);
    return Rows;
}

int64 RankOf(const std::vector<FStanding>& Rows, int64 Rating) {
    return 1 + std::ranges::count_if(Rows, [&](const FStanding& Row) { return Row.Rating > Rating; });
}

const FJsonValue& FindBot(FCall& Call, std::string_view AccountId) {
    return FindRecord(Bots(Call), "AccountID", AccountId);
}

/// What the game is shown of a made-up team.
FJsonObject DescribeOpponent(const FJsonValue& Bot) {
    return {{"Characters", Bot["Characters"]},   {"EquippedGear", FJsonArray()},
            {"DisplayName", Bot["DisplayName"]}, {"AvatarName", Bot["AvatarName"]},
            {"AccountID", Bot["AccountID"]},     {"TeamThreatLevel", Bot["TeamThreatLevel"]}};
}

FJsonArray OfferedOpponents(FCall& Call) {
    FJsonArray Offer;
    for (const FDocument& Id : Arena(Call)["opponents"].Children())
        Offer.push_back(DescribeOpponent(FindBot(Call, Id.Text())));
    return Offer;
}

FJsonArray GetArenaTeam(FCall& Call) {
    return Call.Profile()["teamSets"]["Multiplayer"].Get().AsArray();
}

/// Three different teams near the strength of the player's arena team, by the dice.
void Reroll(FCall& Call) {
    std::vector<int64> Threats;
    for (const FJsonValue& Bot : Bots(Call).AsArray()) {
        std::vector<int64> Fighters;
        for (const FJsonValue& Character : Bot["Characters"].AsArray()) {
            Fighters.push_back(EstimateFighterThreat(Call, Character["ID"].AsString(), Character));
        }
        Threats.push_back(CombineTeamThreat(Call, std::move(Fighters)));
    }
    FJsonArray Offer;
    const int64 Threat = EstimatePlayerTeamThreat(Call, GetArenaTeam(Call));
    for (const size_t Place : PickOpponents(Call, Threat, Threats, OpponentsOnOffer)) {
        Offer.push_back(ElementAt(Bots(Call), int64(Place))["AccountID"]);
    }
    Arena(Call)["opponents"] = Offer;
    Call.Profile()["arenaOpponentsNeedRefresh"] = false;
}

/// The bucket of threat levels that an opponent falls in; the last for anything above them all.
const FJsonValue& BucketOf(FCall& Call, const FJsonValue& Bot) {
    const FJsonArray& Buckets = Tuning(Call)["ThreatLevelBuckets"].AsArray();
    const int64 Threat = Bot["TeamThreatLevel"].AsInteger();
    for (const FJsonValue& Bucket : Buckets) {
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
            Levels.Set(Names[Skill], std::max<int64>(1, ElementAt(Skills, int64(Skill)).AsInteger(1)));
        }
        Entries.push_back(FJsonObject{{"AICharacterID", Character["ID"]},
                                      {"AILevelsPerDifficulty", FJsonArray{FJsonValue(std::move(Levels))}}});
    }
    return DefineOpponents(Call, FJsonObject{{"AI", Entries}}, 0);
}

FString RequireSeason(FCall& Call) {
    const FString SeasonId = CurrentSeasonId(Call);
    Require(!SeasonId.empty(), "No arena season is running.");
    return SeasonId;
}

}  // namespace

SERVER_FUNCTION(get_arena_mode_data) {
    RenewPips(Call);
    const FString SeasonId = CurrentSeasonId(Call);
    if (SeasonId.empty()) {
        return {{"participant", FJsonObject()},
                {"seasonRank", 0},
                {"matchedOpponents", FJsonArray()},
                {"playerProfile", Call.ProfileRecord()}};
    }
    const bool bFirstTime = !Arena(Call)["participants"][SeasonId].Exists();
    const FDocument Player = Participant(Call, SeasonId);
    if (!Arena(Call)["opponents"].Exists()) Reroll(Call);
    const std::vector<FStanding> Rows = Standings(Call, SeasonId, Player["data"]["segmentID"].Text());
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
    RenewPips(Call);
    const FString& OpponentId = Call.Args["opponentAccountID"].Text();
    RequireFound(Arena(Call)["opponents"].Contains(OpponentId), "That team is not on offer.");

    FDocument Match = Arena(Call)["match"];
    const FJsonArray Team = GetArenaTeam(Call);
    // A start that is sent again, before its report, has taken its pips and energy already.
    if (Match["opponent"].Text() != OpponentId || Match["result"].Exists()) {
        for (const FJsonValue& Member : Team) {
            FDocument Pips = CharacterOf(Call, Member.AsString())["mpPipCount"];
            Require(Pips.Int() > 0, "A fighter of the team has no pips left.");
            Pips -= 1;
        }
        Spend(Call, "AccountEnergy", FightEnergy);
        Participant(Call, SeasonId);
        Match = FJsonObject{{"opponent", OpponentId},
                            {"season", SeasonId},
                            {"map", Call.Dice.Pick(Tuning(Call)["PossibleMaps"].AsArray())}};
    }
    return {{"mapName", Match["map"]},
            {"playerClientCharacters", DefinePlayerTeam(Call, Team)},
            {"aiPlayerClientCharacters", DefineBotTeam(Call, FindBot(Call, OpponentId))},
            {"playerProfile", Call.ProfileRecord()}};
}

SERVER_FUNCTION(complete_arena_battle) {
    FDocument Match = Arena(Call)["match"];
    Require(Match["opponent"].Exists(), "No arena fight was started.");
    const FDocument Player = Participant(Call, Match["season"].Text());

    if (!Match["result"].Exists()) {
        const FJsonValue& Bucket = BucketOf(Call, FindBot(Call, Match["opponent"].Text()));
        const int64 Award = Bucket["ArenaRatingAward"].AsInteger();
        FDocument Rating = Player["data"]["arenaRating"];
        if (Call.Args["matchSummary"]["bPlayerWon"].Bool()) {
            Rating += Award;
            AddAccountXP(Call, Bucket["XPAward"].AsInteger());
        } else {
            Rating = std::max<int64>(0, Rating.Int() - Award / 2);
        }
        Call.Profile()["arenaOpponentsNeedRefresh"] = true;
        Match["result"] = true;
        CountDeed(Call, EDeed::ArenaFightReported);
    }
    return {{"participant", Player.Get()}, {"playerProfile", Call.ProfileRecord()}};
}

SERVER_FUNCTION(recharge_arena_pips) {
    RenewPips(Call);
    const FDocument Character = CharacterOf(Call, Call.Args["characterID"].Text());
    Require(Character["starRating"].Int() > 0, "You do not own that character.");
    Require(Character["mpPipCount"].Int() < Tuning(Call)["MaxPips"].AsInteger(), "Its pips are full.");
    Require(Character["pipRefillsPurchasedToday"].Int() < Tuning(Call)["AllowedPipRechargesPerDay"].AsInteger(),
            "You cannot recharge it again today.");

    const FJsonValue& Price = Tuning(Call)["PipRechargeCostPerCharacter"];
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
    const std::vector<FStanding> Rows = Standings(Call, SeasonId, Call.Args["group.segmentID"].TextOr(""));

    FJsonArray Leaders;
    for (const FStanding& Row : Rows) {
        if (std::ssize(Leaders) >= Count) break;
        FJsonObject Object = SelectFields(Row.Participant, Call.Args["fields"], "id");
        Object.Set("object_type_slug", ParticipantType);
        Object.Set("owner_id", Row.Participant["owner_id"]);
        Object.Set("owner_model", "profile");
        Object.Set(
            "owner",
            FJsonObject{{"profile", SelectFields(Row.OwnerProfile, Call.Args["owner_profile_fields"], "account_id")}});
        Leaders.push_back(
            FJsonObject{{"rank", RankOf(Rows, Row.Rating)}, {"score", Row.Rating}, {"object", std::move(Object)}});
    }
    return FJsonObject{
        {"leaders", Leaders}, {"current_page", 1}, {"total_pages", 1}, {"total_leaders", std::ssize(Rows)}};
}

/// Pays what a season's tier gives for a rank, as often as a developer asks, whatever the player's own standing.
CHEAT_FUNCTION(claim_arena_rewards_cheat) {
    const FJsonValue& Season =
        FindByRecordId(Call, "m_ArenaSeasons", Call.Data("GameData.ArenaSeasons"), Call.Args["seasonID"].Text());
    RequireFound(!Season.IsNull(), "There is no such arena season.");
    const int64 Rank = Call.Args["rankOverride"].Int(1);
    const char* Rewards = Call.Args["type"].Enum({"SeasonEnd", "Daily"}) == "Daily" ? "dailyRewards" : "seasonRewards";
    const FJsonValue& Template = FindRecord(Call.Data("GameData.ArenaSeasonTemplates"), "unique_key",
                                            Season["server_data"]["arena_season_template_unique_key"].AsString());

    // The best tier first: a rank earns the first tier that reaches down to it, and below them all nothing.
    FLoot Loot(Call);
    for (const FJsonValue& Tier : Template["data"]["rankTiers"].AsArray()) {
        if (Rank > Tier["minRank"].AsInteger()) continue;
        for (const FJsonValue& Reward : Tier[Rewards].AsArray()) Loot.Grant(Reward);
        break;
    }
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
    for (const FJsonValue& Bot : Bots(Call).AsArray()) Nearest.push_back(&Bot);
    std::ranges::stable_sort(Nearest, std::less(), [Threat](const FJsonValue* Bot) {
        return std::abs((*Bot)["TeamThreatLevel"].AsInteger() - Threat);
    });
    for (const FJsonValue* Bot : Nearest | std::views::take(Limit)) Found.push_back(DescribeOpponent(*Bot));
    return Found;
}
