// The profile as the owner of its managers.

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Leagues/LeagueManager.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/AchievementManager.h"
#include "Progression/ArenaManager.h"
#include "Progression/CampaignManager.h"
#include "Progression/ChallengeManager.h"
#include "Progression/DailyMissionManager.h"
#include "Progression/EnergyManager.h"
#include "Progression/InboxManager.h"
#include "Progression/PushedStateRefresh.h"
#include "Progression/RemoteMissionManager.h"
#include "Progression/ResourceMissionManager.h"
#include "Progression/TutorialManager.h"
#include "Store/Price.h"
#include "UI/Services/UIAssetManager.h"

REFLECT(FProfileNotificationCounts) {
    FIELDS(bCharacterNeedsAttention, bFreeChestAvailable, NumNewMessages, NumCompletedRemoteMissions,
           NumClaimableRewards);
}

REFLECT(UPlayerProfile) {
    FIELDS(m_InboxManager, m_PushedStateRefresh, m_EnergyManager, m_LeagueManager, m_RemoteMissionManager,
           m_DailyMissionManager, m_ArenaManager, m_ChallengeManager, m_CampaignManager, m_ResourceMissionManager,
           m_AchievementManager, m_TutorialManager);
    FUNCTIONS(GetCharacterRecords, GetCharacterCollection, GetTeam, GetCurrencyAmount, CanAfford, GetAccountLevel,
              GetAccountXP, GetXPToNextLevel, IsFreeChestAvailable, GetShouldShowDamageText, GetMasterVolume,
              GetMusicVolume, HasPendingRerolledTalent);
}

namespace {

/// False when the manager was there already.
template <class TManager>
bool CreateOnce(UPlayerProfile* Outer, TObjectPtr<TManager>& Manager) {
    // The result tells the caller whether the manager is new, so that Initialize runs once for
    // each manager however often CreateManagers is called.
    if (Manager) return false;
    Manager = NewObject<TManager>(Outer);
    return true;
}

}  // namespace

UTalvornGameInstance* UPlayerProfile::GetGameInstance() const {
    // Found by walking up the chain of outers, so it is null for a profile that was not created
    // somewhere below a game instance.
    return GetTypedOuter<UTalvornGameInstance>();
}

UOnlineGameDataManager* UPlayerProfile::GetOnlineGameDataManager() const {
    const UTalvornGameInstance* Game = GetGameInstance();
    return Game ? Game->m_OnlineGameDataManager.Get() : nullptr;
}

// Safe to repeat, since managers that exist are left alone. m_PushedStateRefresh comes last, so
// the other managers are there when it is initialized.
void UPlayerProfile::CreateManagers() {
    if (CreateOnce(this, m_InboxManager)) m_InboxManager->Initialize();
    CreateOnce(this, m_EnergyManager);
    CreateOnce(this, m_RemoteMissionManager);
    if (CreateOnce(this, m_DailyMissionManager)) m_DailyMissionManager->Initialize();
    if (CreateOnce(this, m_AchievementManager)) m_AchievementManager->Initialize();
    if (CreateOnce(this, m_LeagueManager)) m_LeagueManager->Initialize();
    CreateOnce(this, m_ArenaManager);
    CreateOnce(this, m_ChallengeManager);
    CreateOnce(this, m_CampaignManager);
    CreateOnce(this, m_ResourceMissionManager);
    if (CreateOnce(this, m_TutorialManager)) m_TutorialManager->Initialize();
    if (CreateOnce(this, m_PushedStateRefresh)) m_PushedStateRefresh->Initialize();
}

// Runs when UPlayerAccountManager gives up the account. The managers themselves stay, so a later
// CreateManagers on this profile finds them present and does not initialize them again.
void UPlayerProfile::UnbindManagers() {
    m_InboxManager->Deinitialize();
    m_PushedStateRefresh->Deinitialize();
    m_LeagueManager->Deinitialize();
    m_TutorialManager->UnbindEvents();
    m_DailyMissionManager->Deinitialize();
}

// Reached after a successful save through SaveProfileData. The managers read the new data first,
// then OnProfileUpdated goes out, so its listeners do not meet managers that still hold old state.
// CreateManagers must have run, as the pointers are used directly.
void UPlayerProfile::OnProfileDataUpdated() {
    m_RemoteMissionManager->RefreshMissionSlots();
    m_AchievementManager->ReadAchievements();
    m_DailyMissionManager->ReadDailyMissions();
    m_TutorialManager->RefreshFTUEProgress();
    if (auto* Accounts = GetTypedOuter<UPlayerAccountManager>()) Accounts->OnProfileUpdated.Broadcast(this);
    // Comes after the managers have read their data, because the counts are taken from them; run
    // earlier, it would announce the old numbers.
    UpdateFreeChestState();
}

// Does more than its name says: it gathers the whole set of notification counts, not only the
// chest, and broadcasts it even when nothing has changed.
void UPlayerProfile::UpdateFreeChestState() {
    FProfileNotificationCounts Counts;
    Counts.NumCompletedRemoteMissions = m_RemoteMissionManager->GetNumCompletedMissionsPending();
    Counts.NumNewMessages = m_InboxManager->GetNumNewMessages();
    Counts.bFreeChestAvailable = IsFreeChestAvailable();
    // One figure covers both sources: two claimable missions and three claimable achievements show
    // as 5.
    Counts.NumClaimableRewards =
        m_DailyMissionManager->GetNumClaimableMissions() + m_AchievementManager->GetNumClaimableAchievements();
    Counts.bCharacterNeedsAttention = DoesAnyCharacterNeedAttention();
    OnNotificationCountsChanged.Broadcast(Counts);
}

bool UPlayerProfile::DoesAnyCharacterNeedAttention() const {
    const UTalvornGameInstance* Game = GetGameInstance();
    if (!Game) return false;
    // Characters on a mission and locked ones are asked for as well, so a notification on either
    // of them also sets the flag.
    const FCharacterCards Cards = Game->m_CharacterLibrary->GetCharacterCardDataList(
        this, {}, /*bIncludeOnMission*/ true, /*bIncludeLocked*/ true);
    // Stops at the first card with a notification, as only a yes or no is needed. No cards give
    // false.
    return std::ranges::any_of(Cards, [Game](const UCharacterCardData* Card) {
        return UUIAssetManager::GetCharacterNotificationCount(Card, Game) > 0;
    });
}

// GetCurrencyAmount answers AccountEnergy through this and LeagueCurrency through the method
// below.
int32 UPlayerProfile::GetAccountEnergy() const {
    return m_EnergyManager->GetEnergy();
}

int32 UPlayerProfile::GetLeagueCurrency() const {
    return m_LeagueManager->GetLeagueCoins();
}
