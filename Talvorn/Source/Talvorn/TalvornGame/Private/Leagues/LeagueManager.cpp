/*
 * Ties the league state to the player's sign-in and translates league roles to ranks and back.
 * Initialize subscribes to the login event, and each successful login then refreshes the tuning,
 * replaces the player's league with the one in the reply and records in SyncState what has to be
 * fetched next. The manager reaches the game's other managers through the profile that is its
 * outer, so Initialize, Deinitialize and CopyLeagueTuning each test for a missing profile first.
 * Deinitialize undoes the subscription by the handle that Initialize stored.
 */
#include "Leagues/LeagueManager.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "OrvexIntegration.h"
#include "Profile/LoginResponse.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/OrvexStructConversion.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/BattleSetup.h"

REFLECT(ULeagueManager) {
    FIELDS(PlayerLeague, JoinableLeagues, RaidInstances, LeagueClanType, GlobalData, SyncState);
}

namespace {

// A full league; the back end holds the same figure.
constexpr int32 LeagueMemberLimit = 30;

}  // namespace

ULeagueManager::ULeagueManager() {
    LeagueClanType.slug = LeagueNames::ClanTypeSlug;
    // MakeLeaguePublicData reports this figure as the maximum member count of whichever league it
    // describes.
    LeagueClanType.member_limit = LeagueMemberLimit;
}

UPlayerProfile* ULeagueManager::GetPlayerProfile() const {
    return GetTypedOuter<UPlayerProfile>();
}

void ULeagueManager::Initialize() {
    const UPlayerProfile* Profile = GetPlayerProfile();
    UTalvornGameInstance* Game = Profile ? Profile->GetGameInstance() : nullptr;
    // An early return here or on the next line leaves no login handle stored, which Deinitialize
    // takes as nothing to remove.
    if (!Game || !Game->m_OnlineGameDataManager || !Game->m_PlayerAccountManager) return;
    if (Game->m_OnlineGameDataManager->GetOrvexEnvironment().DisableLeagues) return;
    CopyLeagueTuning();
    m_LoginHandle = Game->m_PlayerAccountManager->OnLoginSucceeded.Add(this, &ThisClass::OnLoginSucceeded);
}

void ULeagueManager::Deinitialize() {
    const UPlayerProfile* Profile = GetPlayerProfile();
    UTalvornGameInstance* Game = Profile ? Profile->GetGameInstance() : nullptr;
    if (Game && Game->m_PlayerAccountManager && m_LoginHandle.IsValid()) {
        Game->m_PlayerAccountManager->OnLoginSucceeded.Remove(m_LoginHandle);
    }
    m_LoginHandle = {};
}

void ULeagueManager::CopyLeagueTuning() {
    const UPlayerProfile* Profile = GetPlayerProfile();
    const UOnlineGameDataManager* Data = Profile ? Profile->GetOnlineGameDataManager() : nullptr;
    if (Data) GlobalData = Data->GetGlobalGameData().LeagueData;
}

void ULeagueManager::OnLoginSucceeded(const FOnLoginResponse& Response) {
    // GlobalData is a copy, so it does not follow the data manager between logins and has to be
    // taken again here.
    CopyLeagueTuning();
    PlayerLeague = ParseLeagueProfile(FJsonValue(Response.LeagueResponse.JoinedLeague));
    SyncState =
        IsInLeague() ? ELeagueManagerSyncState::LeagueProfileNeeded : ELeagueManagerSyncState::JoinableLeaguesNeeded;
}

// A role that matches none of the three becomes ELR_None, which PromoteMember and DemoteMember
// refuse to act on.
ELeagueRank ULeagueManager::RankFromRole(const FString& Role) {
    if (Role == LeagueNames::MemberRole) return ELeagueRank::ELR_Member;
    if (Role == LeagueNames::OfficerRole) return ELeagueRank::ELR_Officer;
    if (Role == LeagueNames::LeaderRole) return ELeagueRank::ELR_Leader;
    return ELeagueRank::ELR_None;
}

// The inverse of RankFromRole for the three real ranks; ELR_None has no role text of its own.
FString ULeagueManager::RoleFromRank(ELeagueRank Rank) {
    switch (Rank) {
        case ELeagueRank::ELR_Member: return LeagueNames::MemberRole;
        case ELeagueRank::ELR_Officer: return LeagueNames::OfficerRole;
        case ELeagueRank::ELR_Leader: return LeagueNames::LeaderRole;
        default: return {};
    }
}

int32 ULeagueManager::GetLeagueCoins() const {
    return PlayerLeague.ProgressionData.server_data.LeagueCoins;
}
