/*
 * Turns reported deeds into progress on the daily missions and achievements stored in the player's
 * profile. CountDeed picks the records a deed belongs to: mission progress goes through
 * TodaysMissions, which opens a new list first if the day has changed, and achievement progress
 * goes through AchievementRecord, which first refreshes the counts derived from the profile.
 * Mission records carry a state that moves from Incomplete to Complete here, while achievement
 * records only have their count raised.
 */
#include "Rules/Objectives.h"

#include "Rules/Days.h"
#include "Rules/Player.h"

namespace {

constexpr int64 NumDailyMissionLists = 2;

// Definitions are matched by position, not by name, so an index into DailyMissionNames is also the
// index here. One past the end gives null.
const FJsonValue& DailyMissionDefinition(FCall& Call, size_t Mission) {
    return ElementAt(Call.Data("GameData.Global")["DailyMissionData"]["DailyMissions"], int64(Mission));
}

FJsonArray FreshMissions() {
    FJsonArray Missions;
    for (size_t Mission = 0; Mission < DailyMissionNames.size(); ++Mission) {
        Missions.push_back(
            FJsonObject{{"DailyMission", FString(DailyMissionNames[Mission])}, {"Count", 0}, {"State", "Incomplete"}});
    }
    return Missions;
}

/// A record turns Complete at its target, and stays so until it is claimed.
void AddToMission(FCall& Call, std::string_view Name, int64 Times = 1) {
    const size_t Mission = std::ranges::find(DailyMissionNames, Name) - DailyMissionNames.begin();
    const FDocument Record = TodaysMissions(Call)["missions"].FindBy("DailyMission", FString(Name));
    // The count goes on rising after the target is met or the reward claimed; only the state is
    // guarded below. With a target of 3, a count of 2 and two more deeds, the count becomes 4 and
    // the state Complete.
    Record["Count"] += Times;
    const int64 Target = DailyMissionDefinition(Call, Mission)["Count"].AsInteger();
    if (Record["State"].Text() == "Incomplete" && Record["Count"].Int() >= Target) Record["State"] = "Complete";
}

// Leaves the holdings alone, unlike AchievementRecord. CountHoldings has to use this one, since
// AchievementRecord calls CountHoldings and the two would call each other without end.
FDocument RecordOf(FCall& Call, std::string_view Kind) {
    FDocument Record = Call.Profile()["achievements"].FindBy("Achievement", FString(Kind));
    if (!Record.Exists()) Record = FJsonObject{{"Achievement", FString(Kind)}, {"Count", 0}, {"TimesCompleted", 0}};
    return Record;
}

void AddToAchievement(FCall& Call, std::string_view Kind, int64 Times) {
    AchievementRecord(Call, Kind)["Count"] += Times;
}

int64 NumOwnedCharacters(FCall& Call) {
    int64 Owned = 0;
    for (const FDocument& Character : Call.Profile()["collection"]["characterArr"].Children()) {
        // The comparison adds 1 or 0. A character with a record but no stars, as EnsureCharacter
        // makes, is not owned and adds nothing.
        Owned += Character["starRating"].Int() > 0;
    }
    return Owned;
}

}  // namespace

FDocument TodaysMissions(FCall& Call) {
    const FDocument Lists = Call.Profile()["dailyMissions"];
    for (size_t List = Lists.Num(); List < NumDailyMissionLists; ++List) Lists[List] = FJsonObject();
    // Taken before RenewsToday is handed the day field and before the missions are replaced, so
    // that the second list keeps the earlier day as it stood.
    const FJsonValue Yesterday = Lists[0].Get();
    if (RenewsToday(Call, Lists[0]["UTCDay"])) {
        Lists[1] = Yesterday;
        Lists[0]["missions"] = FreshMissions();
        // AddToMission comes back through TodaysMissions to find its record. The fresh missions
        // must therefore be in place already, and RenewsToday must answer no the second time, or
        // the calls would not end.
        AddToMission(Call, "Login");
    }
    return Lists[0];
}

void CompleteTodaysMissions(FCall& Call) {
    const FDocument Missions = TodaysMissions(Call)["missions"];
    for (size_t Mission = 0; Mission < DailyMissionNames.size(); ++Mission) {
        const FJsonValue& Definition = DailyMissionDefinition(Call, Mission);
        const FDocument Record = Missions.FindBy("DailyMission", FString(DailyMissionNames[Mission]));
        if (!Definition["Enabled"].AsBool() || Record["State"].Text() != "Incomplete") continue;
        // Raises a count of 2 to a target of 5, but never lowers one that is already higher.
        Record["Count"] = std::max(Record["Count"].Int(), Definition["Count"].AsInteger());
        Record["State"] = "Complete";
    }
}

void CountHoldings(FCall& Call) {
    // Both counts are set from the profile, not added to, so calling this repeatedly does not
    // inflate them.
    RecordOf(Call, "LevelUpPlayerAccount")["Count"] = Call.Profile()["accountLevel"].Int();
    RecordOf(Call, "OwnCharacters")["Count"] = NumOwnedCharacters(Call);
}

FDocument AchievementRecord(FCall& Call, std::string_view Kind) {
    CountHoldings(Call);
    return RecordOf(Call, Kind);
}

void CountDeed(FCall& Call, EDeed Deed, int64 Times) {
    switch (Deed) {
        case EDeed::CampaignBattleWon: return AddToMission(Call, "WinCampaignBattles", Times);
        case EDeed::HeroicBattleWon: return AddToMission(Call, "WinHeroicCampaignBattles", Times);
        case EDeed::ChallengeBattleWon: return AddToAchievement(Call, "CompleteChallengeBattle", Times);
        case EDeed::ArenaFightReported:
            // Arena fights and ended operations each count twice over: once for the daily mission
            // and once for the achievement.
            AddToMission(Call, "PlayArenaBattles", Times);
            return AddToAchievement(Call, "CompleteArenaBattle", Times);
        case EDeed::ResourceBattleWon: return AddToMission(Call, "WinResourceMissions", Times);
        case EDeed::OperationEnded:
            AddToMission(Call, "CompleteRemoteMissions", Times);
            return AddToAchievement(Call, "CompleteRemoteMissions", Times);
        case EDeed::DailyMissionClaimed: return AddToAchievement(Call, "CompleteDailyMissions", Times);
        case EDeed::SkillUpgraded: return AddToMission(Call, "UpgradeSkill", Times);
        case EDeed::GearUpgraded: return AddToMission(Call, "UpgradeGear", Times);
        case EDeed::ChestOpened: return AddToMission(Call, "OpenChest", Times);
        case EDeed::TalentRerolled: return AddToMission(Call, "RerollTalent", Times);
    }
}
