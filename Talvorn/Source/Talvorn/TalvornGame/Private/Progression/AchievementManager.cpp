/*
 * Keeps the player's achievement records in step with the profile data from the server and works
 * out what can be claimed. ReadAchievements takes over the new records, compares them with the
 * previous ones and queues what has become claimable since. An achievement's state is not stored:
 * it follows from the record's Count and TimesCompleted and the tiers in the global game data.
 * Claims go to the server, and the reply updates the profile and the platform's achievements.
 */
#include "Progression/AchievementManager.h"

#include "Core/Containers.h"
#include "Online/GameCenter.h"
#include "Profile/OrvexStructConversion.h"
#include "Profile/Records/GlobalGameData.h"
#include "Progression/ShowObjectiveCondition.h"

REFLECT(FAchievementRecord) {
    FIELDS(Achievement, Count, TimesCompleted);
}
REFLECT(FAchievementLocTableRow) {
    FIELDS(Title, Description);
}
REFLECT(UAchievementLocTable) {
    FIELDS(Rows);
}
REFLECT(FClaimAchievementResponse) {
    FIELDS(AchievementID, Rewards);
}

REFLECT(UAchievementManager) {
    FIELDS(m_textTable, m_records);
}

namespace {

/// The first tier not yet claimed, or the last when all are. Null for an achievement without tiers.
const FAchievementObjectiveData* FindCurrentTier(const FAchievement& Definition, const FAchievementRecord& Record) {
    // The size is made signed before the subtraction, so no tiers gives -1 and not a huge number.
    // With three tiers, TimesCompleted 1 picks index 1, 3 is held at 2, and a negative count is
    // raised to 0.
    const int32 LastTier = int32(Definition.Objectives.size()) - 1;
    return FindAt(Definition.Objectives, std::min(std::max(Record.TimesCompleted, 0), LastTier));
}

}  // namespace

void UAchievementManager::Initialize() {
    m_textTable = LoadAsset<UAchievementLocTable>("/Game/UI/Text/Tables/Achievements.Achievements");
}

void UAchievementManager::ReadAchievements() {
    // Copied before the records are replaced, because the comparison below needs both states.
    const std::vector<FAchievementRecord> OldRecords = m_records;
    // Without an achievement list in the profile data, the records already held stay in place.
    if (FOrvexValueUtils::GetList(GetServerData(), "achievements")) {
        m_records = ConvertOrvexFieldToStructArray<FAchievementRecord>(GetServerData(), "achievements");
    }
    // The first read only sets the flag and stops. Otherwise everything already claimable at
    // startup would be queued as news.
    if (!std::exchange(m_bRecordsRead, true)) return;

    for (const FAchievementRecord& Record : m_records) {
        const FAchievementRecord* Old = FindBy(OldRecords, &FAchievementRecord::Achievement, Record.Achievement);
        // Queues the step from not claimable to claimable. With a tier at 5, a Count going from 4
        // to 5 is queued once; a later read that finds it still unclaimed is not.
        if (IsClaimable(Record) && !(Old && IsClaimable(*Old))) m_claimableQueue.push_back(Record.Achievement);
    }
    BroadcastClaimableAchievements();
}

FAchievementRecord UAchievementManager::GetAchievementRecord(EAchievement Achievement) const {
    const FAchievementRecord* Record = FindBy(m_records, &FAchievementRecord::Achievement, Achievement);
    // An achievement the server has no record of gets one with just its key set, so callers need
    // no null check.
    return Record ? *Record : FAchievementRecord{.Achievement = Achievement};
}

const FAchievement* UAchievementManager::GetAchievementDefinition(EAchievement Achievement) const {
    return FindBy(GetGlobalGameData().AchievementData.AchievementArr, &FAchievement::Achievement, Achievement);
}

// With tiers at 5, 10 and 20 and two claims made, Count 19 is Incomplete and 20 is Complete. After
// the third claim, the tier stays the last one and TimesCompleted equals the number of tiers,
// which makes it Claimed.
EObjectiveState UAchievementManager::GetAchievementState(const FAchievement& Definition,
                                                         const FAchievementRecord& Record) {
    const FAchievementObjectiveData* Tier = FindCurrentTier(Definition, Record);
    if (!Tier || Record.Count < Tier->Count) return EObjectiveState::Incomplete;
    return Record.TimesCompleted < std::ssize(Definition.Objectives) ? EObjectiveState::Complete
                                                                     : EObjectiveState::Claimed;
}

bool UAchievementManager::IsClaimable(const FAchievementRecord& Record) const {
    const FAchievement* Definition = GetAchievementDefinition(Record.Achievement);
    // A record whose achievement has no definition is never claimable.
    return Definition && GetAchievementState(*Definition, Record) == EObjectiveState::Complete;
}

int32 UAchievementManager::GetNumClaimableAchievements() const {
    return int32(std::ranges::count_if(m_records, [this](const FAchievementRecord& Record) {
        // The order matters: IsClaimable has already established that the definition exists, so it
        // can be dereferenced here. Disabled achievements are not counted.
        return IsClaimable(Record) && GetAchievementDefinition(Record.Achievement)->Enabled;
    }));
}

bool UAchievementManager::ShouldShowAchievement(const FAchievementRecord& Record) const {
    const FAchievement* Definition = GetAchievementDefinition(Record.Achievement);
    return Definition && UShowObjectiveCondition::AllHold(Definition->ShowConditions);
}

const FAchievementLocTableRow* UAchievementManager::FindTexts(EAchievement Achievement) const {
    // Null until Initialize has loaded the table, which the title and description getters turn
    // into an empty text.
    return m_textTable ? FindAt(m_textTable->Rows, Achievement) : nullptr;
}

FText UAchievementManager::GetAchievementTitle(EAchievement Achievement) const {
    const FAchievementLocTableRow* Texts = FindTexts(Achievement);
    return Texts ? Texts->Title : FText();
}

FText UAchievementManager::GetAchievementDescription(const FAchievementRecord& Record) const {
    const FAchievementLocTableRow* Texts = FindTexts(Record.Achievement);
    const FAchievement* Definition = GetAchievementDefinition(Record.Achievement);
    const FAchievementObjectiveData* Tier = Definition ? FindCurrentTier(*Definition, Record) : nullptr;
    // The text is filled with the target of the current tier, so it changes after a claim: with
    // tiers at 5 and 10, it names 10 once the first is claimed.
    return Texts && Tier ? FText::Format(Texts->Description, Tier->Count) : FText();
}

void UAchievementManager::ClaimAchievementRewards(EAchievement Achievement, FOnAchievementClaimed OnComplete) {
    CallPut("claim_achievement_rewards", FJsonObject{{"achievementType", GetEnumValueName(Achievement)}},
            [this, OnComplete](const FOrvexResponse& Response) {
                constexpr float FullyEarned = 100.0f;
                const auto Reply = ReadReply<FClaimAchievementResponse>(Response);
                if (Response.IsSuccess()) ApplyProfile(Response);
                // The platform entry is written when the reply names one; an empty ID means there
                // is nothing to report.
                if (!Reply.AchievementID.empty()) GetGameCenter().WriteAchievement(Reply.AchievementID, FullyEarned);
                // Called on failure as well, and on success after the profile is applied, so the
                // callback sees the new state.
                OnComplete.Execute(Reply);
            });
}

bool UAchievementManager::ShowPlatformAchievementsUI() {
    return GetGameCenter().ShowAchievementsUI();
}
