#pragma once

#include "Profile/Records/ProgressionRecords.h"
#include "Progression/Objectives.h"
#include "Progression/ProgressionManager.h"

class UOrvexNotification;

DECLARE_ENUM(EDailyMission, Login, WinCampaignBattles, WinHeroicCampaignBattles, CompleteRemoteMissions,
             WinResourceMissions, PlayArenaBattles, UpgradeSkill, UpgradeGear, OpenChest, RerollTalent, PlayConsoleGame,
             MAX);

struct FDailyMissionRecord {
    DECLARE_STRUCT(FDailyMissionRecord)
    EDailyMission DailyMission = EDailyMission::Login;
    int32 Count = 0;
    EObjectiveState State = EObjectiveState::Incomplete;
};

struct FDailyMissionRecordList {
    DECLARE_STRUCT(FDailyMissionRecordList)
    /// Despite its name, a date of the player's own calendar.
    FDateTime UTCDay;
    std::vector<FDailyMissionRecord> missions;
};

struct FDailyMissionLocTableRow {
    DECLARE_STRUCT(FDailyMissionLocTableRow)
    FText Title;
    /// {0} is the target.
    FText Description;
};

class UDailyMissionLocTable : public UObject {
    DECLARE_CLASS(UDailyMissionLocTable, UObject)
public:
    std::array<FDailyMissionLocTableRow, EnumIndex(EDailyMission::MAX)> Rows{};
};

struct FClaimDailyMissionRewardsResponse {
    DECLARE_STRUCT(FClaimDailyMissionRewardsResponse)
    EOrvexResult Result = EOrvexResult::Unspecified;
    FRewardsReceipt rewards;
};

/// The response is never null.
using FOnDailyMissionClaimed = TDelegate<void(const FClaimDailyMissionRewardsResponse*)>;

/// The day's tasks, whose progress the back end counts. It also applies the profiles that the back end pushes.
class UDailyMissionManager : public UProgressionManager {
    DECLARE_CLASS(UDailyMissionManager, UProgressionManager)
public:
    void Initialize();
    void Deinitialize();
    /// For after every profile update. Announces what has become complete since the read before, if there was one.
    void ReadDailyMissions();
    /// For a new listener, which may have missed announcements.
    void BroadcastPendingCompletions() { AnnounceObjectives(m_pendingCompletions, m_missionEvent); }

    /// Null when the profile has no list for the player's today.
    const std::vector<FDailyMissionRecord>* GetTodaysRecords() const;
    /// A record without progress when there is none.
    FDailyMissionRecord GetMissionRecord(EDailyMission Mission) const;
    int32 GetNumClaimableMissions() const;
    /// A disabled mission for a value that is none.
    const FDailyMission& GetMissionData(EDailyMission Mission) const;
    FText GetMissionTitle(EDailyMission Mission) const;
    FText GetMissionDescription(EDailyMission Mission) const;

    void ClaimDailyMissionRewards(EDailyMission Mission, FOnDailyMissionClaimed OnComplete);

    TEvent<EDailyMission> m_missionEvent;

private:
    void OnNotifications(const std::vector<UOrvexNotification*>& Notifications);
    std::vector<FDailyMissionRecord> CopyTodaysRecords() const;
    const FDailyMissionLocTableRow* FindTexts(EDailyMission Mission) const;

    std::vector<FDailyMissionRecordList> m_recordLists;
    TObjectPtr<UDailyMissionLocTable> m_textTable;
    std::vector<EDailyMission> m_pendingCompletions;
    FDelegateHandle m_notificationHandle;
    bool m_hasReadMissions = false;
};
