#include "Rules/Raid.h"

#include "Rules/Player.h"

namespace {

constexpr FTimespan RaidRest(FTimespan::TicksPerDay);

}  // namespace

const FJsonValue& RaidTemplate(FCall& Call) {
    return FindRecord(Call.Data("GameData.RaidTemplates"), "uniqueKey", RaidTemplateKey);
}

const FJsonValue& BattleOfType(FCall& Call, const FString& Type) {
    return FindRecord(RaidTemplate(Call)["BattleList"], "BattleType", Type);
}

FJsonObject NewFightRecord(FCall& Call, const FString& Type) {
    FJsonArray Tactics;
    for (const FJsonValue& Tactic : Call.Data("GameData.RaidTactics").AsArray()) {
        Tactics.push_back(FJsonObject{{"TacticKey", Tactic["uniqueKey"]}, {"Level", int64(1)}});
    }
    return {{"BattleType", FJsonValue(Type)}, {"TacticRecords", std::move(Tactics)}, {"PlayerRecords", FJsonArray()}};
}

bool IsRestingFromRaid(FCall& Call, const FDocument& League) {
    return League[RaidEndedAtKey].Exists() && Call.Now - League[RaidEndedAtKey].Date() < RaidRest;
}

FDocument BeginRaid(FCall& Call, const FDocument& League, const FString& Type, int64 Difficulty) {
    const FString Key = NewId();
    FDocument Instance = League["raids"][Key];
    Instance = FJsonObject{{"id", FJsonValue(Key)},
                           {"unique_key", FJsonValue(Key)},
                           {"created_at", FJsonValue(Call.Now.ToIso8601())},
                           {"server_data", FJsonObject{{"RaidTemplateKey", FJsonValue(RaidTemplateKey)},
                                                       {"CurrentBattle", FJsonValue(Type)},
                                                       {"Difficulty", FJsonValue(Difficulty)},
                                                       {"FightRecords", FJsonArray{NewFightRecord(Call, Type)}}}}};
    League["progression"]["CurrentRaidInstanceKey"] = FJsonValue(Key);
    return Instance;
}
