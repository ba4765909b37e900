// Challenge events: a template's battles in order, on each difficulty, a few completions a day and resets for sale.

#include <optional>
#include <set>

#include "Rules/Battles.h"
#include "Rules/Days.h"
#include "Rules/GameRecords.h"
#include "Rules/Loot.h"
#include "Rules/Objectives.h"
#include "Rules/Player.h"
#include "ServerFunction.h"

namespace {

constexpr const char* ChallengeKind = "m_Challenges";

const FJsonValue& Tuning(FCall& Call) {
    return Call.Data("GameData.Global")["ChallengeData"];
}

FDateTime DateOf(const FJsonValue& Challenge, const char* Key) {
    return FDateTime::ParseIso8601(Challenge["server_data"][Key].AsString()).value_or(FDateTime());
}

bool IsRunning(FCall& Call, const FJsonValue& Challenge) {
    return DateOf(Challenge, "start_date") <= Call.Now && Call.Now < DateOf(Challenge, "end_date");
}

/// A fight that a request reports, and its battle's key.
struct FReport {
    const FMatch& Match;
    int64 BattleIndex;
};

FString KeyOf(std::string_view ChallengeId, int64 Difficulty, int64 BattleIndex) {
    return fmt::format("{}/{}/{}", ChallengeId, Difficulty, BattleIndex);
}

/// The challenge that the game knows by that id while it runs; for a report, also after its end while the report of a
/// fight begun before then still counts. Refuses any other.
const FJsonValue& RunningChallenge(FCall& Call, std::string_view Id, int64 Difficulty = 0,
                                   const std::optional<FReport>& Report = {}) {
    const FJsonValue& Challenge = FindByRecordId(Call, ChallengeKind, Call.Data("GameData.Challenges"), Id);
    const auto StillCounts = [&] {
        return Report &&
               Report->Match.CountsFor(KeyOf(Id, Difficulty, Report->BattleIndex), DateOf(Challenge, "end_date"));
    };
    RequireFound(!Challenge.IsNull() && (IsRunning(Call, Challenge) || StillCounts()),
                 "There is no such challenge running.");
    return Challenge;
}

const FJsonValue& TemplateOf(FCall& Call, const FJsonValue& Challenge) {
    return FindRecord(Call.Data("GameData.ChallengeTemplates"), "uniqueKey",
                      Challenge["server_data"]["challenge_template_unique_key"].AsString());
}

FDocument Records(FCall& Call) {
    return Call.Document("challenges")["challengeProgressionDatas"];
}

/// The player's record of a challenge, with the day's completions renewed; it does not exist until it is created.
FDocument RecordOf(FCall& Call, const FString& ChallengeId) {
    const FDocument Record = Records(Call).FindBy("challengeID", ChallengeId);
    if (Record.Exists() && RenewsToday(Call, Record["lastRetryUpdateTime"])) {
        for (const FDocument& Run : Record["perDifficultyProgressionDatas"].Children()) {
            Run["completionsAvailable"] = Tuning(Call)["CompletionsPerDay"].AsInteger();
            Run["resetsPurchased"] = 0;
        }
    }
    return Record;
}

/// The records of the challenges that are running, in the order of the game data.
FJsonObject ActiveRecords(FCall& Call) {
    FJsonArray Active;
    for (const FJsonValue& Challenge : Call.Data("GameData.Challenges").AsArray()) {
        if (!IsRunning(Call, Challenge)) continue;
        const FDocument Record = RecordOf(Call, GetRecordId(Call, ChallengeKind, Challenge));
        if (Record.Exists()) Active.push_back(Record.Get());
    }
    return {{"challengeProgressionDatas", Active}};
}

/// One difficulty of a running challenge that the player has entered, as a request names it.
class FRun {
public:
    /// With `Report`, the run of a fight that the request reports, which may have begun before the event's end.
    FRun(FCall& Call, const FArgument& ChallengeId, const FArgument& Difficulty,
         const std::optional<FReport>& Report = {})
        : m_Call(Call),
          m_Difficulty(IndexOf(Difficulty.Enum({"Normal", "Heroic", "SuperHeroic"}))),
          m_Challenge(RunningChallenge(Call, ChallengeId.Text(), m_Difficulty, Report)),
          m_Template(TemplateOf(Call, m_Challenge)),
          m_Record(RecordOf(Call, ChallengeId.Text())) {
        RequireFound(m_Record.Exists(), "You have not entered that challenge.");
        RequireFound(m_Difficulty < Tuning(Call)["NumberOfDifficulties"].AsInteger(), "There is no such difficulty.");
    }

    FDocument Progress() const { return m_Record["perDifficultyProgressionDatas"][size_t(m_Difficulty)]; }
    FJsonValue GetRecord() const { return m_Record.Get(); }
    int64 GetDifficulty() const { return m_Difficulty; }

    bool IsOpen() const {
        return m_Difficulty == 0 ||
               m_Record["perDifficultyProgressionDatas"][size_t(m_Difficulty - 1)]["completionCount"].Int() >= 1;
    }

    /// The battle that the player is due to fight next, which the request must name.
    const FJsonValue& NextBattle(const FArgument& Name, const FArgument& Index) const {
        const FJsonValue& Battle = ElementAt(m_Template["BattleList"], Progress()["currentBattleIndex"].Int());
        Require(!Battle.IsNull() && Index.Int() == Progress()["currentBattleIndex"].Int() &&
                    EqualsIgnoreCase(Name.Text(), Battle["BattleName"].AsString()),
                "That is not the challenge's next battle.");
        return Battle;
    }

    FString GetKey(const FArgument& Index) const {
        return KeyOf(m_Record["challengeID"].Text(), m_Difficulty, Index.Int());
    }

    /// Pays for a won battle and moves on to the next; after the last the run counts as a completion.
    void Win(const FJsonValue& Battle, const FJsonArray& Team, FLoot& Loot) const {
        const FDocument Run = Progress();
        PayForWin(m_Call, Battle, m_Difficulty, Run["completionCount"].Int() == 0, Team, Loot);
        Run["currentBattleIndex"] += 1;
        if (Run["currentBattleIndex"].Int() < std::ssize(m_Template["BattleList"].AsArray())) return;

        Run["currentBattleIndex"] = 0;
        Run["completionCount"] += 1;
        Run["completionsAvailable"] -= 1;
        Run["lastCompletionTime"] = m_Call.Now;
        Loot.GrantTable(m_Template["CompletionRewardTableID"].AsString());
    }

private:
    static int64 IndexOf(const FString& Difficulty) {
        return Difficulty == "Normal" ? 0 : Difficulty == "Heroic" ? 1 : 2;
    }

    FCall& m_Call;
    int64 m_Difficulty;
    const FJsonValue& m_Challenge;
    const FJsonValue& m_Template;
    FDocument m_Record;
};

FJsonObject WithRecord(FCall& Call, const FRun& Run, FJsonObject Reply) {
    Reply.Set("challengeProgressionData", Run.GetRecord());
    Reply.Set("playerProfile", Call.ProfileRecord());
    return Reply;
}

}  // namespace

SERVER_FUNCTION(get_active_challenge_progression_datas) {
    return ActiveRecords(Call);
}

SERVER_FUNCTION(create_challenge_progression_data) {
    const FString& Id = Call.Args["challengeID"].Text();
    const FJsonValue& Challenge = RunningChallenge(Call, Id);
    RequireFound(EqualsIgnoreCase(Call.Args["challengeTemplateID"].Text(),
                                  Challenge["server_data"]["challenge_template_unique_key"].AsString()),
                 "That challenge has another template.");

    if (!RecordOf(Call, Id).Exists()) {
        // Each event is entered anew, so the records of those that the calendar has left behind go.
        std::set<FString> Listed;
        for (const FJsonValue& Event : Call.Data("GameData.Challenges").AsArray())
            Listed.insert(GetRecordId(Call, ChallengeKind, Event));
        Records(Call).RemoveIf(
            [&](const FJsonValue& Record) { return !Listed.contains(Record["challengeID"].AsString()); });
        const FJsonObject Fresh{{"completionCount", 0},
                                {"completionsAvailable", Tuning(Call)["CompletionsPerDay"].AsInteger()},
                                {"resetsPurchased", 0},
                                {"currentBattleIndex", 0},
                                {"lastCompletionTime", FDateTime().ToIso8601()}};
        Records(Call).Add(FJsonObject{
            {"challengeID", Id},
            {"challengeTemplateID", Challenge["server_data"]["challenge_template_unique_key"]},
            {"lastRetryUpdateTime", PlayersToday(Call).ToIso8601()},
            {"perDifficultyProgressionDatas", FJsonArray(Tuning(Call)["NumberOfDifficulties"].AsInteger(), Fresh)}});
    }
    return ActiveRecords(Call);
}

SERVER_FUNCTION(start_challenge_battle) {
    const FRun Run(Call, Call.Args["challengeID"], Call.Args["difficulty"]);
    const FJsonValue& Battle = Run.NextBattle(Call.Args["battleName"], Call.Args["battleIndex"]);
    const FJsonArray Team = GetSingleplayerTeam(Call);

    FMatch Match(Call, "challenge_match");
    if (Match.Begin(Run.GetKey(Call.Args["battleIndex"]), Team)) {
        Require(Run.IsOpen(), "That difficulty is locked.");
        Require(Run.Progress()["completionsAvailable"].Int() > 0, "You have no completions left today.");
        Spend(Call, "AccountEnergy", ElementAt(Battle["EnergyCost"], Run.GetDifficulty()).AsInteger());
    }
    return WithRecord(Call, Run, DescribeBattle(Call, Battle, Run.GetDifficulty(), Team));
}

SERVER_FUNCTION(complete_challenge_battle) {
    // A fight begun while its event ran counts when it is reported, though the event may have ended meanwhile.
    const FMatch Match(Call, "challenge_match");
    const FRun Run(Call, Call.Args["challengeID"], Call.Args["difficulty"],
                   FReport{Match, Call.Args["battleIndex"].Int()});
    Match.RequireStarted(Run.GetKey(Call.Args["battleIndex"]));

    if (!Match.IsReported()) {
        const bool bWon = Call.Args["matchSummary"]["bPlayerWon"].Bool();
        FLoot Loot(Call);
        if (bWon) {
            Run.Win(Run.NextBattle(Call.Args["battleName"], Call.Args["battleIndex"]), Match.Details().Get().AsArray(),
                    Loot);
            // Only a won battle is completed: the run moves on from a win alone.
            CountDeed(Call, EDeed::ChallengeBattleWon);
        }
        Match.Result() = FJsonObject{{"won", bWon}, {"rewardsReceipt", Loot.GetReceipt()}};
    }
    if (!Match.Result()["won"].Bool()) {
        FJsonObject Lost = Call.ProfileRecord();
        Lost.Set("challengeProgressionData", Run.GetRecord());
        return Lost;
    }
    return WithRecord(Call, Run, {{"rewardsReceipt", Match.Result()["rewardsReceipt"]}});
}

SERVER_FUNCTION(purchase_challenge_reset) {
    const FRun Run(Call, Call.Args["ChallengeID"], Call.Args["Difficulty"]);
    const FDocument Progress = Run.Progress();
    Require(Progress["completionsAvailable"].Int() <= 0, "You still have completions left.");
    const int64 Bought = Progress["resetsPurchased"].Int();
    const FJsonValue& Cost = ElementAt(Tuning(Call)["CompletionResetCosts"], Bought);
    Require(Bought < Tuning(Call)["CompletionResetsPerDay"].AsInteger() && !Cost.IsNull(),
            "You cannot buy more resets today.");

    Spend(Call, Cost["CurrencyType"].AsString(), Cost["Amount"].AsInteger());
    Progress["resetsPurchased"] = Bought + 1;
    Progress["completionsAvailable"] = Tuning(Call)["CompletionsPerDay"].AsInteger();
    return WithRecord(Call, Run, {});
}
