// Resource missions: each day of the week its own mission, at eight difficulties that open one after another, with
// a few attempts a day and more for sale.

#include "Rules/Battles.h"
#include "Rules/Days.h"
#include "Rules/Loot.h"
#include "Rules/Objectives.h"
#include "Rules/Player.h"
#include "Rules/Resends.h"
#include "ServerFunction.h"

namespace {

// Keeps a record for each weekday and lets the player fight, finish, simulate or buy attempts for
// its mission. Requests go through a battle object that matches the names sent against the game
// data, then checks and charges on entry and pays on a win. Every access to a record passes
// through one function that fills in missing fields and renews today's attempts, so no handler
// sees a stale count. A fought battle is started and later completed through a stored match, while
// a simulated one is charged and paid in a single call.
constexpr int64 DaysInWeek = 7;
constexpr int64 NumDifficulties = 8;
/// Each difficulty is a battle of its own, so its tables hold one entry.
constexpr int64 OwnDifficulty = 0;

const FJsonValue& Missions(FCall& Call) {
    return Call.Data("GameData.ResourceMissions");
}

int64 GetMaxAttempts(FCall& Call) {
    return Missions(Call)["MaxNumberOfAttempts"].AsInteger();
}

// The same number indexes the player's records and the game data's mission list, so both must
// follow the order of the day-of-week values.
int64 GetToday(FCall& Call) {
    return int64(PlayersToday(Call).GetDayOfWeek());
}

/// The seven days of the player's records, with today's attempts renewed on its first use.
FDocument Progression(FCall& Call) {
    const FDocument Days = Call.Document("resource_missions")["resourceMissionProgressionDatas"];
    for (int64 Day = 0; Day < DaysInWeek; ++Day) {
        const FDocument Record = Days[size_t(Day)];
        Record["resourceMissionName"] = ElementAt(Missions(Call)["ResourceMissionDatas"], Day)["ResourceMissionName"];
        // Bit n is set once difficulty n has been won. An existing field is left alone, so wins
        // carry over from week to week while attempts do not.
        if (!Record["completedBitField"].Exists()) Record["completedBitField"] = 0;
        // The day is compared first, so a renewal is only asked for on today's record; the others
        // keep their old counts until their weekday comes round.
        if (Day == GetToday(Call) && RenewsToday(Call, Record["lastRetryUpdateTime"])) {
            Record["numRetries"] = GetMaxAttempts(Call);
            Record["numRetriesPurchased"] = 0;
        }
    }
    return Call.Document("resource_missions");
}

FDocument RecordOf(FCall& Call, int64 Day) {
    return Progression(Call)["resourceMissionProgressionDatas"][size_t(Day)];
}

/// Refuses any day but the player's today.
int64 RequireToday(FCall& Call, const FArgument& Day) {
    Require(Day.Int(0, DaysInWeek - 1) == GetToday(Call), "That mission is not today's.");
    return Day.Int();
}

/// The battle of a difficulty of a day's mission, as a request names it.
class FMissionBattle {
public:
    // The indexes choose the battle and the names must agree with it, ignoring case, so a client
    // whose mission list differs is refused instead of playing another battle.
    FMissionBattle(FCall& Call, int64 Day)
        : m_Call(Call),
          m_Day(Day),
          m_Difficulty(Call.Args["difficulty"].Int(0, NumDifficulties - 1)),
          m_Mission(ElementAt(Missions(Call)["ResourceMissionDatas"], Day)),
          m_Battle(ElementAt(m_Mission["BattleList"], m_Difficulty)) {
        RequireFound(!m_Battle.IsNull() &&
                         EqualsIgnoreCase(Call.Args["resourceMissionName"].Text(),
                                          m_Mission["ResourceMissionName"].AsString()) &&
                         EqualsIgnoreCase(Call.Args["battleName"].Text(), m_Battle["BattleName"].AsString()),
                     "There is no such mission today.");
    }

    // Day 2 at difficulty 5 gives "2/5". Start and completion must build the same key, since it
    // ties the stored match to its battle.
    FString GetKey() const { return fmt::format("{}/{}", m_Day, m_Difficulty); }
    const FJsonValue& GetDefinition() const { return m_Battle; }
    FDocument Record() const { return RecordOf(m_Call, m_Day); }
    bool IsCompleted() const { return (Record()["completedBitField"].Int() >> m_Difficulty) & 1; }

    /// Checks that the player may play it, and takes an attempt and the energy.
    void Enter() const {
        // Difficulty 3 looks at bit 2: a field of 7 opens it, a field of 3 does not. Difficulty 0
        // is tested apart because it has no predecessor and a shift by -1 is undefined.
        const bool bOpen = m_Difficulty == 0 || ((Record()["completedBitField"].Int() >> (m_Difficulty - 1)) & 1);
        Require(bOpen, "That difficulty is locked.");
        Require(Record()["numRetries"].Int() > 0, "You have no attempts left today.");
        Record()["numRetries"] -= 1;
        Spend(m_Call, "AccountEnergy", ElementAt(m_Battle["EnergyCost"], OwnDifficulty).AsInteger());
    }

    FJsonObject DescribeFight(const FJsonArray& Team) const {
        return DescribeBattle(m_Call, m_Battle, OwnDifficulty, Team);
    }

    /// The first win of a difficulty pays its first-time table, every later one the repeat table.
    void Win(const FJsonArray& Team, FLoot& Loot) const {
        // Must run before the bit is set below, or a first win would be paid from the repeat
        // table.
        PayForWin(m_Call, m_Battle, OwnDifficulty, !IsCompleted(), Team, Loot);
        // With a field of 3, winning difficulty 2 gives 3 | 4 = 7; winning it again changes
        // nothing.
        Record()["completedBitField"] = Record()["completedBitField"].Int() | (int64{1} << m_Difficulty);
        CountDeed(m_Call, EDeed::ResourceBattleWon);
    }

private:
    // Members are initialised in this order, and the battle is looked up from the mission and the
    // difficulty, so it has to stay last.
    FCall& m_Call;
    int64 m_Day;
    int64 m_Difficulty;
    const FJsonValue& m_Mission;
    const FJsonValue& m_Battle;
};

FJsonObject WithProgress(FCall& Call, FJsonObject Reply) {
    Reply.Set("resourceMissionsProgressionData", Progression(Call).Get());
    Reply.Set("playerProfile", Call.ProfileRecord());
    return Reply;
}

}  // namespace

SERVER_FUNCTION(get_resource_missions_progression_data) {
    return Progression(Call).Get().AsObject();
}

SERVER_FUNCTION(start_resource_mission_battle) {
    const FMissionBattle Battle(Call, RequireToday(Call, Call.Args["dayOfTheWeek"]));
    const FJsonArray Team = GetSingleplayerTeam(Call);
    FMatch Match(Call, "resource_match");
    // When no new match begins, nothing is charged, yet the fight is still described in the reply.
    if (Match.Begin(Battle.GetKey(), Team)) Battle.Enter();
    return WithProgress(Call, Battle.DescribeFight(Team));
}

SERVER_FUNCTION(complete_resource_mission_battle) {
    // A fight that began before midnight is reported for the day that it began on.
    const FMissionBattle Battle(Call, Call.Args["dayOfTheWeek"].Int(0, DaysInWeek - 1));
    const FMatch Match(Call, "resource_match");
    Match.RequireStarted(Battle.GetKey());
    // A match already reported skips the payment and is answered from its stored result, so a
    // repeated report pays nothing more.
    if (!Match.IsReported()) {
        FLoot Loot(Call);
        // A loss leaves the loot empty and does not return the attempt or energy. The team comes
        // from the match's details, not from this request.
        if (Call.Args["matchSummary"]["bPlayerWon"].Bool()) Battle.Win(Match.Details().Get().AsArray(), Loot);
        Match.Result() = FJsonObject{{"rewardsReceipt", Loot.GetReceipt()}};
    }
    return WithProgress(Call, Match.Result().Get().AsObject());
}

SERVER_FUNCTION(simulate_resource_mission_battle) {
    const FMissionBattle Battle(Call, RequireToday(Call, Call.Args["dayOfTheWeek"]));
    // Comes before any check or charge on attempts, so a repeated request gets the reply kept at
    // the end and costs nothing.
    if (auto Again = ReplyToResend(Call, SimulationKey)) return WithProgress(Call, *Again);
    // As the difficulty is already won, the win below pays from the repeat table.
    Require(Battle.IsCompleted(), "Win that mission first.");
    Battle.Enter();
    SpendSimKey(Call, Battle.GetDefinition());

    FLoot Loot(Call);
    Battle.Win(GetSingleplayerTeam(Call), Loot);
    return WithProgress(Call, KeepReply(Call, SimulationKey, {{"rewardsReceipt", Loot.GetReceipt()}}));
}

SERVER_FUNCTION(purchase_resource_mission_retries) {
    const FDocument Record = RecordOf(Call, RequireToday(Call, Call.Args["dayOfTheWeek"]));
    // Attempts are refilled, not added up, so they must be used up first. This also refuses a
    // purchase sent twice, as the first has refilled them.
    Require(Record["numRetries"].Int() <= 0, "You still have attempts left.");
    const int64 Bought = Record["numRetriesPurchased"].Int();
    // The price depends on how many refills were bought today: the first uses entry 0, the second
    // entry 1. Running out of entries ends the sale.
    const FJsonValue& Cost = ElementAt(Missions(Call)["RetryCost"], Bought);
    // The attempt maximum also caps the number of refills: with a maximum of 5, at most five can
    // be bought in a day.
    Require(Bought < GetMaxAttempts(Call) && !Cost.IsNull(), "You cannot buy more attempts today.");

    Spend(Call, "HardCurrency", Cost.AsInteger());
    Record["numRetriesPurchased"] = Bought + 1;
    Record["numRetries"] = GetMaxAttempts(Call);
    return WithProgress(Call, {});
}

CHEAT_FUNCTION(unlock_all_resource_mission_progression_cheat) {
    // (1 << 8) - 1 is 255, which sets the bits of all eight difficulties.
    for (const FDocument& Record : Progression(Call)["resourceMissionProgressionDatas"].Children())
        Record["completedBitField"] = (int64{1} << NumDifficulties) - 1;
    return Progression(Call).Get().AsObject();
}

CHEAT_FUNCTION(clear_all_resource_mission_progression_cheat) {
    Call.Document("resource_missions").Remove();
    // The match goes too, so that no earlier fight outlives the progress it belonged to.
    Call.Document("resource_match").Remove();
    // Reading the progression after the removal builds fresh records for the reply.
    return Progression(Call).Get().AsObject();
}

CHEAT_FUNCTION(reset_resource_mission_retries_cheat) {
    for (const FDocument& Record : Progression(Call)["resourceMissionProgressionDatas"].Children()) {
        Record["numRetries"] = GetMaxAttempts(Call);
        Record["numRetriesPurchased"] = 0;
    }
    return Progression(Call).Get().AsObject();
}
