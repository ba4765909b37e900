/*
 * Decides whether an objective is shown by testing a list of conditions against the signed-in
 * player's profile. AllHold asks each condition in turn, and the conditions look the profile up
 * afresh on every call, so they keep no player state of their own. Without a game instance or
 * profile, the profile-based conditions answer no.
 */
#include "Progression/ShowObjectiveCondition.h"

#include "App/TalvornGameInstance.h"
#include "Profile/PlayerProfile.h"
#include "Progression/AchievementManager.h"
#include "Progression/CampaignManager.h"

REFLECT(UShowObjectiveCondition) {}
REFLECT(UShowObjectiveAtAccountLevel) {
    FIELDS(AtAccountLevel);
}
REFLECT(UShowObjectiveIfAchievementClaimed) {
    FIELDS(AchievementType);
}
REFLECT(UHideAfterAchievementClaimed) {
    FIELDS(AchievementType);
}
REFLECT(UShowObjectiveIfHeroicCampaignUnlocked) {}
REFLECT(UShowObjectiveIfConsoleLinked) {}

namespace {

// An achievement without a definition counts as not claimed; the null test must stay first because
// the state lookup dereferences the definition.
bool HasClaimedEveryTier(const UPlayerProfile& Profile, EAchievement Achievement) {
    const UAchievementManager& Achievements = *Profile.GetAchievementManager();
    const FAchievement* Definition = Achievements.GetAchievementDefinition(Achievement);
    const FAchievementRecord Record = Achievements.GetAchievementRecord(Achievement);
    return Definition && Achievements.GetAchievementState(*Definition, Record) == EObjectiveState::Claimed;
}

}  // namespace

// A null entry counts as met, and an empty list gives true, so an objective without conditions is
// shown.
bool UShowObjectiveCondition::AllHold(const std::vector<TObjectPtr<UShowObjectiveCondition>>& Conditions) {
    return std::ranges::all_of(
        Conditions, [](const UShowObjectiveCondition* Condition) { return !Condition || Condition->ShouldShow(); });
}

UWorld* UShowObjectiveCondition::GetWorld() const {
    return GetGameWorld();
}

UTalvornGameInstance* UShowObjectiveCondition::GetConditionGameInstance() {
    return UTalvornGameInstance::Get();
}

UPlayerProfile* UShowObjectiveCondition::GetSignedInPlayerProfile() {
    const UTalvornGameInstance* Game = GetConditionGameInstance();
    return Game ? Game->GetPlayerProfile() : nullptr;
}

bool UShowObjectiveAtAccountLevel::ShouldShow() const {
    const UPlayerProfile* Profile = GetSignedInPlayerProfile();
    // The bound is inclusive: with AtAccountLevel 10, level 9 hides the objective and level 10
    // shows it.
    return Profile && Profile->GetAccountLevel() >= AtAccountLevel;
}

bool UShowObjectiveIfAchievementClaimed::ShouldShow() const {
    const UPlayerProfile* Profile = GetSignedInPlayerProfile();
    return Profile && HasClaimedEveryTier(*Profile, AchievementType);
}

bool UHideAfterAchievementClaimed::ShouldShow() const {
    const UPlayerProfile* Profile = GetSignedInPlayerProfile();
    // Not a plain negation of UShowObjectiveIfAchievementClaimed: without a profile both answer
    // false.
    return Profile && !HasClaimedEveryTier(*Profile, AchievementType);
}

bool UShowObjectiveIfHeroicCampaignUnlocked::ShouldShow() const {
    const UPlayerProfile* Profile = GetSignedInPlayerProfile();
    return Profile && Profile->GetCampaignManager()->IsHeroicModeUnlocked();
}

bool UShowObjectiveIfConsoleLinked::ShouldShow() const {
    const UPlayerProfile* Profile = GetSignedInPlayerProfile();
    return Profile && Profile->m_Account && Profile->m_Account->HasExternalOrvexConnection();
}
