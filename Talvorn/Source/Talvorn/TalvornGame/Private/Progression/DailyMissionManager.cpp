/*
 * Tracks the player's daily missions from profile data and announces those that become complete.
 * Profile notifications are applied to the profile, and each reading of the missions compares the
 * new records for today with the previous ones. Titles and descriptions come from a text table,
 * limits and the enabled state from the global game data. Claiming applies the returned profile
 * before reporting the rewards.
 */
#include "Progression/DailyMissionManager.h"

#include "Core/Containers.h"
#include "Core/Strings.h"
#include "OrvexIntegration.h"
#include "Profile/OrvexStructConversion.h"
#include "Profile/PlayerProfile.h"
#include "Profile/Records/GlobalGameData.h"
#include "Progression/ShowObjectiveCondition.h"

REFLECT(FDailyMissionRecord) {
    FIELDS(DailyMission, Count, State);
}
REFLECT(FDailyMissionRecordList) {
    FIELDS(UTCDay, missions);
}
REFLECT(FDailyMissionLocTableRow) {
    FIELDS(Title, Description);
}
REFLECT(UDailyMissionLocTable) {
    FIELDS(Rows);
}
REFLECT(FClaimDailyMissionRewardsResponse) {
    FIELDS(rewards);
}

REFLECT(UDailyMissionManager) {
    FIELDS(m_recordLists, m_textTable);
}

namespace {

/// The profile keeps two days, either of which may be the player's today.
constexpr size_t NumDaysKept = 2;

// A mission without a record gets a default one carrying its own name, so callers need no null
// check.
FDailyMissionRecord FindRecord(const std::vector<FDailyMissionRecord>& Records, EDailyMission Mission) {
    const FDailyMissionRecord* Record = FindBy(Records, &FDailyMissionRecord::DailyMission, Mission);
    return Record ? *Record : FDailyMissionRecord{.DailyMission = Mission};
}

/// Empty unless every entry of the reply's list is a reward.
FResolvedRewards ReadRewards(const FOrvexResponse& Response) {
    const FJsonValue Reply = Response.GetJsonValue();
    FResolvedRewards Rewards;
    for (const FJsonValue& Entry : Reply["rewards"].AsArray()) {
        Rewards.push_back(ObjectFromJson<UResolvedReward>(Entry));
        // One unreadable entry discards the rewards already collected: with three entries and a
        // bad second one, the result is empty, not a list of one.
        if (!Rewards.back()) return {};
    }
    return Rewards;
}

}  // namespace

void UDailyMissionManager::Initialize() {
    m_textTable = LoadAsset<UDailyMissionLocTable>("/Game/UI/Text/Tables/DailyMissions.DailyMissions");
    m_notificationHandle = UOrvexIntegration::Get().NotificationsReceivedEvent.Add(this, &ThisClass::OnNotifications);
}

void UDailyMissionManager::Deinitialize() {
    UOrvexIntegration::Get().NotificationsReceivedEvent.Remove(m_notificationHandle);
}

void UDailyMissionManager::OnNotifications(const std::vector<UOrvexNotification*>& Notifications) {
    for (const UOrvexNotification* Notification : Notifications) {
        if (EqualsIgnoreCase(Notification->GetHeader(), "profile-updated")) {
            UOrvexIntegration::ApplyNotificationProfile(GetPlayerProfile(), Notification);
        }
    }
}

void UDailyMissionManager::ReadDailyMissions() {
    // This must be a copy taken before the next line, which replaces the lists that the old
    // records live in.
    const std::vector<FDailyMissionRecord> Previous = CopyTodaysRecords();
    m_recordLists = ConvertOrvexFieldToStructArray<FDailyMissionRecordList>(GetServerData(), "dailyMissions");
    // The first reading only sets the baseline. Without this return, missions already complete
    // when the data first arrives could be announced as if just finished.
    if (!std::exchange(m_hasReadMissions, true)) return;

    for (const FDailyMissionRecord& Record : CopyTodaysRecords()) {
        // Only a step from Incomplete to Complete is queued, so a mission that was complete before
        // is not announced again at each reading.
        const bool bWasIncomplete = FindRecord(Previous, Record.DailyMission).State == EObjectiveState::Incomplete;
        if (bWasIncomplete && Record.State == EObjectiveState::Complete) {
            m_pendingCompletions.push_back(Record.DailyMission);
        }
    }
    BroadcastPendingCompletions();
}

const std::vector<FDailyMissionRecord>* UDailyMissionManager::GetTodaysRecords() const {
    // Fewer than two lists is treated as having no records. The check also protects the span
    // below, since taking the first two of a shorter one is undefined.
    if (m_recordLists.size() < NumDaysKept) return nullptr;
    const FDateTime Today = GetPlayersToday(GetPlayerProfile());
    for (const FDailyMissionRecordList& List : std::span(m_recordLists).first(NumDaysKept)) {
        // If the lists are for 4 and 5 May and the player's day is 5 May, the second is used. When
        // neither matches, the result is null.
        if (List.UTCDay.GetDate() == Today) return &List.missions;
    }
    return nullptr;
}

std::vector<FDailyMissionRecord> UDailyMissionManager::CopyTodaysRecords() const {
    const std::vector<FDailyMissionRecord>* Records = GetTodaysRecords();
    return Records ? *Records : std::vector<FDailyMissionRecord>();
}

FDailyMissionRecord UDailyMissionManager::GetMissionRecord(EDailyMission Mission) const {
    return FindRecord(CopyTodaysRecords(), Mission);
}

int32 UDailyMissionManager::GetNumClaimableMissions() const {
    return int32(std::ranges::count_if(EnumValues<EDailyMission>(), [this](EDailyMission Mission) {
        return GetMissionData(Mission).Enabled && GetMissionRecord(Mission).State == EObjectiveState::Complete;
    }));
}

const FDailyMission& UDailyMissionManager::GetMissionData(EDailyMission Mission) const {
    // Static, so the returned reference stays valid when the game data has no entry for the
    // mission.
    static const FDailyMission Disabled;
    const FDailyMission* Data = FindAt(GetGlobalGameData().DailyMissionData.DailyMissions, Mission);
    return Data ? *Data : Disabled;
}

const FDailyMissionLocTableRow* UDailyMissionManager::FindTexts(EDailyMission Mission) const {
    return m_textTable ? FindAt(m_textTable->Rows, Mission) : nullptr;
}

FText UDailyMissionManager::GetMissionTitle(EDailyMission Mission) const {
    const FDailyMissionLocTableRow* Texts = FindTexts(Mission);
    return Texts ? Texts->Title : FText();
}

FText UDailyMissionManager::GetMissionDescription(EDailyMission Mission) const {
    const FDailyMissionLocTableRow* Texts = FindTexts(Mission);
    // The description is a pattern filled with the mission's count: "Win {0} battles" with a count
    // of 3 reads "Win 3 battles".
    return Texts ? FText::Format(Texts->Description, GetMissionData(Mission).Count) : FText();
}

void UDailyMissionManager::ClaimDailyMissionRewards(EDailyMission Mission, FOnDailyMissionClaimed OnComplete) {
    CallPut("claim_daily_mission_rewards", FJsonObject{{"missionID", GetEnumValueName(Mission)}},
            [this, OnComplete](const FOrvexResponse& Response) {
                FClaimDailyMissionRewardsResponse Reply;
                Reply.Result = Response.Result;
                if (Response.IsSuccess()) {
                    ApplyProfile(Response);
                    Reply.rewards.rewards = ReadRewards(Response);
                }
                // The callback runs for failures too, with the result set and no rewards read. It
                // gets a pointer to a local, so it must copy what it wants to keep.
                OnComplete.Execute(&Reply);
            });
}
