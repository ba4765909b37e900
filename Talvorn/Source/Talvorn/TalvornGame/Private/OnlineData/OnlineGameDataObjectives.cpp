/*
 * Fills the objectives menu and claims the rewards shown there. GetObjectivesMenuData queues one
 * job that makes the menu object and passes it through the daily, league and achievement steps,
 * which append entries to separate lists and set their own counts. The entries are created under
 * the owner taken from the completion delegate, the same one that holds the menu. Claims take a
 * separate path: a name is parsed back into an enum value, the matching manager does the claim,
 * and MakeClaimResponse turns its reply into item cards.
 */
#include "Analytics/AnalyticsManager.h"
#include "App/TalvornGameInstance.h"
#include "Core/Random.h"
#include "Leagues/LeagueManager.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/AchievementManager.h"
#include "Progression/DailyMissionManager.h"
#include "Progression/ShowObjectiveCondition.h"
#include "Progression/TutorialManager.h"

#include <algorithm>

namespace {

constexpr int32 NumLeagueObjectives = 10;
// A day is taken off the end of today before this is added, so the deadline falls 2.5 days after
// today ends.
const FTimespan LeagueObjectivesLast = FTimespan::FromDays(3.5);

// An empty list passes. A null entry counts as a failed condition and hides the mission.
bool PassesAll(const std::vector<TObjectPtr<UShowObjectiveCondition>>& Conditions) {
    return std::ranges::all_of(
        Conditions, [](const UShowObjectiveCondition* Condition) { return Condition && Condition->ShouldShow(); });
}

/// A whole number from 0 to Count - 1.
int32 Roll(int32 Count) {
    // A fraction close to 1 can round up to Count itself in float arithmetic, which the cap brings
    // back to Count - 1. With Count 3, a fraction of 0.5 gives 1.5 and so 1. Count must be at
    // least 1, since the cap for 0 is -1.
    return std::min(static_cast<int32>(GetRandom().NextFraction() * float(Count)), Count - 1);
}

}  // namespace

std::vector<TObjectPtr<UItemData>> UOnlineGameData::CreateObjectiveRewards(
    const std::vector<TObjectPtr<UReward>>& Rewards) const {
    std::vector<TObjectPtr<UItemData>> Cards;
    for (const UReward* Reward : Rewards) Cards.emplace_back(CreateRewardItemData(Reward));
    return Cards;
}

void UOnlineGameData::AddDailyObjectives(UObjectivesMenuData& Data, UObject* Owner,
                                         const UDailyMissionManager& Missions) const {
    Data.NumNewDailyObjectives = Missions.GetNumClaimableMissions();
    Data.DailyObjectivesExpiration = GetEndOfPlayersDay(GetPlayerProfile());
    const UPlayerProfile* Profile = GetPlayerProfile();
    // Without a profile there are no tutorials to ask, and the lock test below lets the mission
    // through.
    const UTutorialManager* Tutorials = Profile ? Profile->GetTutorialManager() : nullptr;
    for (int32 Kind = 0; Kind < int32(EDailyMission::MAX); ++Kind) {
        const EDailyMission Mission = EDailyMission(Kind);
        const FDailyMission& Definition = Missions.GetMissionData(Mission);
        if (!Definition.Enabled || !PassesAll(Definition.ShowConditions)) continue;
        // A mission of a mode that the tutorials keep locked could not be done today.
        if (Tutorials && !Tutorials->IsMenuUnlocked(Definition.FindMenuType)) continue;
        const FDailyMissionRecord Record = Missions.GetMissionRecord(Mission);
        auto* Entry = NewObject<UObjectiveEntryData>(Owner);
        Entry->FindMenuType = Definition.FindMenuType;
        // Progress is capped at the goal, so 5 done of 3 reads as 3 of 3. The state comes straight
        // from the record, unlike the achievements, where it is worked out from the counts.
        Entry->completionData = {.name = EnumName(Mission),
                                 .title = Missions.GetMissionTitle(Mission),
                                 .desc = Missions.GetMissionDescription(Mission),
                                 .numCompleted = std::min(Definition.Count, Record.Count),
                                 .numRequired = Definition.Count,
                                 .state = Record.State,
                                 .type = EObjectiveType::DailyMission,
                                 .RewardsData = CreateObjectiveRewards(Definition.Rewards)};
        Data.DailyObjectivesData.push_back(Entry);
    }
}

void UOnlineGameData::AddLeagueObjectives(UObjectivesMenuData& Data, UObject* Owner) const {
    // The leagues serve no objectives yet, so a member is shown stand-ins.
    Data.NumNewLeagueObjectives = Roll(NumLeagueObjectives + 1);
    // From the start of the player's day.
    Data.LeagueObjectivesExpiration =
        GetEndOfPlayersDay(GetPlayerProfile()) - FTimespan::FromDays(1) + LeagueObjectivesLast;
    for (int32 Index = 0; Index < NumLeagueObjectives; ++Index) {
        const FString Name = fmt::format("TEST LEAGUE OBJECTIVE {}", Index);
        FObjectiveData Objective{.name = Name,
                                 .title = FText::FromString(Name),
                                 .desc = FText::FromString("TEST LEAGUE OBJECTIVE DESCRIPTION"),
                                 .type = EObjectiveType::League};
        // Both numbers start equal, from 1 to 50, so an objective in any state but Incomplete
        // shows full progress.
        Objective.numRequired = Objective.numCompleted = Roll(50) + 1;
        Objective.state = EObjectiveState(Roll(3));
        if (Objective.state == EObjectiveState::Incomplete) {
            // Adding 1 makes the goal itself a possible roll: for 20 the range is 0 to 20.
            Objective.numCompleted = std::min(Objective.numRequired, Roll(Objective.numRequired + 1));
        }
        auto* Entry = NewObject<UObjectiveEntryData>(Owner);
        Entry->FindMenuType = EMenuType::EMT_LeagueHubMenu;
        Entry->completionData = std::move(Objective);
        Data.LeagueObjectivesData.push_back(Entry);
    }
}

void UOnlineGameData::AddAchievements(UObjectivesMenuData& Data, UObject* Owner,
                                      const UAchievementManager& Achievements) const {
    Data.NumNewAchievements = Achievements.GetNumClaimableAchievements();
    const FAchievementGlobalData& Definitions =
        GetOwnerGameInstance()->m_OnlineGameDataManager->GetGlobalGameData().AchievementData;
    for (const FAchievement& Definition : Definitions.AchievementArr) {
        // One without tiers has nothing to show or to claim.
        if (!Definition.Enabled || Definition.Objectives.empty()) continue;
        const FAchievementRecord Record = Achievements.GetAchievementRecord(Definition.Achievement);
        if (!Achievements.ShouldShowAchievement(Record)) continue;
        const int32 NumTiers = int32(Definition.Objectives.size());
        // TimesCompleted serves as the index of the current tier. With 3 tiers, 0 picks the first,
        // 2 the last, and 3 is clamped back to 2 so that a finished achievement still has a tier
        // to show. The clamp needs at least one tier, which the skip of empty lists above ensures.
        const FAchievementObjectiveData& Tier =
            Definition.Objectives[std::clamp(Record.TimesCompleted, 0, NumTiers - 1)];
        // The count is tested first, so a tier short of its goal is Incomplete whatever
        // TimesCompleted says. With a goal of 50 and 3 tiers, 60 done is Complete at
        // TimesCompleted 1 and Claimed at 3.
        EObjectiveState State = EObjectiveState::Complete;
        if (Record.Count < Tier.Count)
            State = EObjectiveState::Incomplete;
        else if (Record.TimesCompleted >= NumTiers)
            State = EObjectiveState::Claimed;

        auto* Entry = NewObject<UObjectiveEntryData>(Owner);
        // The name is written by EnumName and read back by ParseEnum in ClaimAchievementReward, so
        // the two must agree on the spelling.
        Entry->completionData = {.name = EnumName(Definition.Achievement),
                                 .title = Achievements.GetAchievementTitle(Definition.Achievement),
                                 .desc = Achievements.GetAchievementDescription(Record),
                                 .numCompleted = std::min(Tier.Count, Record.Count),
                                 .numRequired = Tier.Count,
                                 .state = State,
                                 .type = EObjectiveType::Achievement,
                                 .RewardsData = CreateObjectiveRewards(Tier.Rewards)};
        Data.AchievementData.push_back(Entry);
    }
}

void UOnlineGameData::GetObjectivesMenuData(TCompletion<UObjectivesMenuData*> OnComplete) {
    Enqueue([this, OnComplete](UPlayerProfile& Profile) {
        UObject* Owner = GetOwnerOf(OnComplete);
        auto* Data = NewObject<UObjectivesMenuData>(Owner);
        // The daily and achievement managers are used without a test, so a queued profile must
        // have both; only the league manager may be absent.
        AddDailyObjectives(*Data, Owner, *Profile.GetDailyMissionManager());
        // A player outside a league gets no league entries, and the league count and expiration
        // keep their defaults.
        if (Profile.GetLeagueManager() && Profile.GetLeagueManager()->IsInLeague()) AddLeagueObjectives(*Data, Owner);
        AddAchievements(*Data, Owner, *Profile.GetAchievementManager());
        OnComplete.ExecuteIfBound(true, Data);
    });
}

namespace {

// Shared by both claims. Any result but Success returns with an empty reward list, whatever the
// manager put in its reply.
FClaimDailyMissionRewardMenuResponse MakeClaimResponse(const UOnlineGameData& Data, EOrvexResult Result,
                                                       const FResolvedRewards& Rewards) {
    FClaimDailyMissionRewardMenuResponse Response{Result, {}};
    if (Result != EOrvexResult::Success) return Response;
    // A reward that no card can show keeps its place as null.
    for (const UResolvedReward* Reward : Rewards) Response.Rewards.emplace_back(Data.CreateRewardItemData(Reward));
    return Response;
}

}  // namespace

void UOnlineGameData::ClaimDailyMissionReward(FName MissionName,
                                              TDelegate<void(const FClaimDailyMissionRewardMenuResponse&)> OnComplete) {
    if (const UTalvornGameInstance* Game = UTalvornGameInstance::Get(); Game && Game->m_AnalyticsManager)
        Game->m_AnalyticsManager->RecordDailyReceived(MissionName.ToString());
    UPlayerProfile* Profile = GetPlayerProfile();
    // Answers at once, so that a menu waiting for the claim still gets a result.
    if (!Profile) {
        OnComplete.ExecuteIfBound({EOrvexResult::ClientError, {}});
        return;
    }
    // A name that matches no mission goes on as 255 and is not refused here, so the outcome is the
    // manager's to give.
    const auto Mission = ParseEnum<EDailyMission>(MissionName.ToString()).value_or(EDailyMission(255));
    Profile->GetDailyMissionManager()->ClaimDailyMissionRewards(
        Mission, [this, OnComplete](const FClaimDailyMissionRewardsResponse* Reply) {
            OnComplete.ExecuteIfBound(MakeClaimResponse(*this, Reply->Result, Reply->rewards.rewards));
        });
}

void UOnlineGameData::ClaimAchievementReward(FName AchievementName,
                                             TDelegate<void(const FClaimDailyMissionRewardMenuResponse&)> OnComplete) {
    UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) {
        OnComplete.ExecuteIfBound({EOrvexResult::ClientError, {}});
        return;
    }
    const auto Achievement = ParseEnum<EAchievement>(AchievementName.ToString()).value_or(EAchievement(255));
    Profile->GetAchievementManager()->ClaimAchievementRewards(
        Achievement, [this, OnComplete](const FClaimAchievementResponse& Reply) {
            OnComplete.ExecuteIfBound(MakeClaimResponse(*this, Reply.Result, Reply.Rewards));
        });
}
