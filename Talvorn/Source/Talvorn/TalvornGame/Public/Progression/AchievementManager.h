#pragma once

#include "Profile/Records/ProgressionRecords.h"
#include "Progression/Objectives.h"
#include "Progression/ProgressionManager.h"

struct FAchievementRecord {
    DECLARE_STRUCT(FAchievementRecord)
    EAchievement Achievement = EAchievement::CompleteArenaBattle;
    int32 Count = 0;
    /// The tiers already claimed.
    int32 TimesCompleted = 0;
};

struct FAchievementLocTableRow {
    DECLARE_STRUCT(FAchievementLocTableRow)
    FText Title;
    /// {0} is the current tier's target.
    FText Description;
};

class UAchievementLocTable : public UObject {
    DECLARE_CLASS(UAchievementLocTable, UObject)
public:
    std::array<FAchievementLocTableRow, EnumIndex(EAchievement::MAX)> Rows{};
};

struct FClaimAchievementResponse {
    DECLARE_STRUCT(FClaimAchievementResponse)
    EOrvexResult Result = EOrvexResult::Unspecified;
    /// The platform's own achievement that this one earns, if any.
    FString AchievementID;
    FResolvedRewards Rewards;
};

using FOnAchievementClaimed = TDelegate<void(const FClaimAchievementResponse&)>;

/// The account's lasting goals, each in tiers. The back end counts the progress, and the profile brings it.
class UAchievementManager : public UProgressionManager {
    DECLARE_CLASS(UAchievementManager, UProgressionManager)
public:
    void Initialize();
    /// For after every profile update. Announces what has become claimable since the read before, if there was one.
    void ReadAchievements();
    /// For a new listener, which may have missed announcements.
    void BroadcastClaimableAchievements() { AnnounceObjectives(m_claimableQueue, OnAchievementClaimable); }

    /// A record without progress when the player has none.
    FAchievementRecord GetAchievementRecord(EAchievement Achievement) const;
    const FAchievement* GetAchievementDefinition(EAchievement Achievement) const;
    static EObjectiveState GetAchievementState(const FAchievement& Definition, const FAchievementRecord& Record);
    int32 GetNumClaimableAchievements() const;
    bool ShouldShowAchievement(const FAchievementRecord& Record) const;
    FText GetAchievementTitle(EAchievement Achievement) const;
    FText GetAchievementDescription(const FAchievementRecord& Record) const;

    /// Claims the current tier.
    void ClaimAchievementRewards(EAchievement Achievement, FOnAchievementClaimed OnComplete);
    /// Whether the platform had a screen to show.
    bool ShowPlatformAchievementsUI();
    /// The back end offers no reset, so this does nothing.
    void ResetAchievements() {}

    TEvent<EAchievement> OnAchievementClaimable;

private:
    bool IsClaimable(const FAchievementRecord& Record) const;
    const FAchievementLocTableRow* FindTexts(EAchievement Achievement) const;

    TObjectPtr<UAchievementLocTable> m_textTable;
    std::vector<FAchievementRecord> m_records;
    std::vector<EAchievement> m_claimableQueue;
    bool m_bRecordsRead = false;
};
