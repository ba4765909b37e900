/*
 * Builds what a fight's start sends, pays for its win, and keeps one record for each mode of the
 * fight begun last. A mode calls Begin at the start, then RequireStarted and CountsFor at the
 * report; a result in the record marks the fight as reported.
 */
#include "Rules/Battles.h"

#include "Backend/Refusal.h"
#include "Rules/Fighters.h"
#include "Rules/Loot.h"
#include "Rules/Player.h"

FJsonArray GetSingleplayerTeam(FCall& Call) {
    return Call.Profile()["teamSets"]["Singleplayer"].Get().AsArray();
}

FJsonObject DescribeBattle(FCall& Call, const FJsonValue& Battle, int64 Difficulty, const FJsonArray& Team) {
    const FJsonValue& Data = Battle["BattleData"];
    FJsonObject BattleData{
        {"BattleName", Battle["BattleName"]}, {"MapName", Data["MapName"]}, {"BattleType", Data["BattleType"]}};
    BattleData.Set("Modifiers", ElementAt(Data["BattleDataPerDifficulty"], Difficulty)["Modifiers"].AsArray());
    return {{"playerClientCharacters", DefinePlayerTeam(Call, Team)},
            {"aiPlayerClientCharacters", DefineOpponents(Call, Battle, Difficulty)},
            {"battleData", BattleData}};
}

void PayForWin(FCall& Call, const FJsonValue& Battle, int64 Difficulty, bool bFirstTime, const FJsonArray& Team,
               FLoot& Loot) {
    const FJsonValue& Tables = ElementAt(Battle["BattleData"]["BattleDataPerDifficulty"], Difficulty);
    Loot.GrantTable(Tables[bFirstTime ? "FirstTimeRewardTableID" : "RepeatRewardTableID"].AsString());
    Loot.GrantAccountXP(ElementAt(Battle["AccountXP"], Difficulty).AsInteger());
    for (const FJsonValue& Member : Team) {
        // Each member gets the full amount; it is not shared out among the team.
        AddCharacterXP(Call, Member.AsString(), ElementAt(Battle["CharacterXP"], Difficulty).AsInteger());
    }
}

void SpendSimKey(FCall& Call, const FJsonValue& Battle) {
    Require(Battle["BattleData"]["AcceptsSimTickets"].AsBool(), "That battle cannot be won with a Sim Key.");
    Spend(Call, "SimKey", 1);
}

// For an event ending at 12:00, a fight begun at 11:58 counts if reported by 12:03, five minutes
// on; one begun at 12:00 does not count.
bool CountsForEvent(FDateTime Now, FDateTime Started, FDateTime End) {
    return Started < End && (Now < End || Now - Started <= LongestFight);
}

bool FMatch::Begin(const FString& Battle, const FJsonValue& Details) {
    // Only an unreported fight can be resumed, and it keeps the details of its first start.
    if (m_Record["battle"].Text() == Battle && !IsReported()) {
        // The fight that the report ends is the one begun last, and an event's end is judged from its start.
        m_Record["startedAt"] = m_Now;
        return false;
    }
    // Replacing the whole record drops the last fight's result, so the same battle can be fought
    // and paid again.
    m_Record = FJsonObject{{"battle", Battle}, {"details", Details}, {"startedAt", m_Now.ToIso8601()}};
    return true;
}

bool FMatch::CountsFor(const FString& Battle, FDateTime End) const {
    if (m_Record["battle"].Text() != Battle) return false;
    // Asked first, so that a resend long after the event's end still gets its answer.
    return IsReported() || CountsForEvent(m_Now, m_Record["startedAt"].Date(), End);
}

void FMatch::RequireStarted(const FString& Battle) const {
    Require(m_Record["battle"].Text() == Battle, "That battle was not started.");
}
