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
    LeagueClanType.member_limit = LeagueMemberLimit;
}

UPlayerProfile* ULeagueManager::GetPlayerProfile() const {
    return GetTypedOuter<UPlayerProfile>();
}

void ULeagueManager::Initialize() {
    const UPlayerProfile* Profile = GetPlayerProfile();
    UTalvornGameInstance* Game = Profile ? Profile->GetGameInstance() : nullptr;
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
    CopyLeagueTuning();
    PlayerLeague = ParseLeagueProfile(FJsonValue(Response.LeagueResponse.JoinedLeague));
    SyncState =
        IsInLeague() ? ELeagueManagerSyncState::LeagueProfileNeeded : ELeagueManagerSyncState::JoinableLeaguesNeeded;
}

ELeagueRank ULeagueManager::RankFromRole(const FString& Role) {
    if (Role == LeagueNames::MemberRole) return ELeagueRank::ELR_Member;
    if (Role == LeagueNames::OfficerRole) return ELeagueRank::ELR_Officer;
    if (Role == LeagueNames::LeaderRole) return ELeagueRank::ELR_Leader;
    return ELeagueRank::ELR_None;
}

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

// ---- The raid

void ULeagueManager::SelectRaidBattle(ELeagueRaidBattleType Battle, ERaidDifficulty Difficulty,
                                      FOrvexResponseDelegate OnComplete) {
    const FString& BattleName = EnumName(Battle);
    Act(
        "select_raid_battle",
        {{"league_id", PlayerLeague.Data.id},
         {"raid_template_key", "TestRaidTemplate_01"},
         {"raid_battle_selection", BattleName.empty() ? FString("Invalid") : BattleName},
         {"difficulty", double(static_cast<int32>(Difficulty))}},
        [this](const FOrvexResponse& Response) {
            const FJsonValue Reply = Response.GetJsonValue();
            PlayerLeague.ProgressionData = FromJson<FLeagueProgression>(Reply["progression"].AsObject());
            StoreRaidInstance(Reply["raidInstance"]);
            // A new raid is fetched whole with the league at the next sync.
            SyncState = ELeagueManagerSyncState::LeagueProfileNeeded;
        },
        std::move(OnComplete));
}

void ULeagueManager::StartRaidMatch(UCharacterLibrary* Characters, FOnRaidMatchStarted OnComplete) {
    Act("start_raid_match",
        {{"league_id", PlayerLeague.Data.id},
         {"raid_instance_key", PlayerLeague.ProgressionData.server_data.CurrentRaidInstanceKey}},
        {},
        FOrvexResponseDelegate([Self = TWeakObjectPtr<ThisClass>(this),
                                Characters = TObjectPtr<UCharacterLibrary>(Characters),
                                OnComplete](const FOrvexResponse& Response) {
            const FJsonValue Reply = Response.GetJsonValue();
            // A reply without both teams or the battle would start a fight on no map.
            const bool bComplete = Response.IsSuccess() && Self.IsValid() && Characters &&
                                   !Reply["playerClientCharacters"].AsArray().empty() &&
                                   !Reply["aiPlayerClientCharacters"].AsArray().empty() &&
                                   !Reply["battleData"]["MapName"].AsString().empty();
            if (!bComplete) {
                OnComplete.ExecuteIfBound(false, {});
                return;
            }
            Self->StoreRaidInstance(Reply["raidInstance"]);
            OnComplete.ExecuteIfBound(true, Self->ApplyRaidBattleStart(Response, *Characters));
        }));
}

FString ULeagueManager::ApplyRaidBattleStart(const FOrvexResponse& Reply, const UCharacterLibrary& Characters) {
    return SetUpFightFromReply(EGameModeType::Raid, Reply, Characters);
}

void ULeagueManager::EndRaidMatch(const FMatchSummary& Summary, FOrvexResponseDelegate OnComplete, float DamageDealt) {
    Act(
        "end_raid_match",
        {{"league_id", PlayerLeague.Data.id},
         {"raid_instance_key", PlayerLeague.ProgressionData.server_data.CurrentRaidInstanceKey},
         {"damage_dealt", double(DamageDealt)},
         {"matchSummary", ToJson(Summary)}},
        [this](const FOrvexResponse& Response) {
            UOrvexIntegration::ApplyProfileResponse(GetPlayerProfile(), Response, "playerProfile");
            StoreRaidInstance(Response.GetJsonValue()["raidInstance"]);
            // The fight may have felled the enemy, which moves the raid on or ends it.
            SyncState = ELeagueManagerSyncState::LeagueProfileNeeded;
        },
        std::move(OnComplete));
}

void ULeagueManager::StoreRaidInstance(const FJsonValue& Record) {
    if (!Record.IsObject()) return;
    FLeagueRaidInstance Instance = FromJson<FLeagueRaidInstance>(Record.AsObject());
    const auto Known = std::ranges::find(RaidInstances, Instance.unique_key, &FLeagueRaidInstance::unique_key);
    if (Known != RaidInstances.end()) {
        *Known = std::move(Instance);
    } else {
        RaidInstances.push_back(std::move(Instance));
    }
}
