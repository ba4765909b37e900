// The cached records: loading, refreshing and saving them.

#include "Profile/OnlineGameDataManager.h"

#include "App/TalvornGameInstance.h"
#include "Core/Application.h"
#include "Core/Strings.h"
#include "GameConstants.h"
#include "OrvexIntegration.h"
#include "World/Engine.h"

// Whatever is listed here is saved, which is why the typed data is not.
REFLECT(UOnlineGameDataManager) {
    FIELDS(m_OnlineDataContainer, Version);
    FUNCTION_AS("GetAllGear", [](UOnlineGameDataManager& Self) { return Self.m_PrivateImp->Gear; });
}

namespace {

using FContainer = FOnlineDataContainer;

// Each record member of the container has to be in this table or in RecordLists, because merging
// goes through these two and would pass over one left out. Single records are replaced whole, and
// RemoveDeletedRecords does not touch them.
constexpr FOnlineData FContainer::*SingleRecords[] = {
    &FContainer::m_OrvexEnvironment, &FContainer::m_GlobalGameData,       &FContainer::m_StoryModeData,
    &FContainer::m_CampaignModeData, &FContainer::m_ResourceMissionsData,
};

constexpr FOnlineDataList FContainer::*RecordLists[] = {
    &FContainer::m_RemoteMissions,
    &FContainer::m_Challenges,
    &FContainer::m_ChallengeTemplates,
    &FContainer::m_LeagueRaidTactics,
    &FContainer::m_LeaguePerks,
    &FContainer::m_LeaguePerkTrees,
    &FContainer::m_LeagueRaidTemplates,
    &FContainer::m_ArenaSeasons,
    &FContainer::m_ArenaSeasonTemplates,
    &FContainer::m_Promotions,
    &FContainer::m_PromotionTemplates,
    &FContainer::m_Characters,
    &FContainer::m_CharacterSkills,
    &FContainer::m_Gear,
    &FContainer::m_AIGearSets,
    &FContainer::m_AIBehaviorDefinitions,
    &FContainer::m_Talents,
    &FContainer::m_StoreItems,
    &FContainer::m_LootTables,
    &FContainer::m_DailyBonusCalendar,
    &FContainer::m_DeviceProfiles,
};

/// The manager of the latest start or restart. The failures of earlier ones no longer matter.
TWeakObjectPtr<UOnlineGameDataManager> LatestManager;

// Two empty keys do not count as the same, or all records without a key would match each other.
// Checking A is enough, since an empty B cannot equal a filled A.
bool HaveSameKey(const FOnlineData& A, const FOnlineData& B) {
    return !A.unique_key.empty() && EqualsIgnoreCase(A.unique_key, B.unique_key);
}

// The key outranks the id: a received HERO_1 with id 9 replaces a cached hero_1 with id 4. Ids are
// compared only when neither side has a key, and if just one side has, the records count as
// different.
bool Replaces(const FOnlineData& Received, const FOnlineData& Cached) {
    const bool bNeitherHasKey = Received.unique_key.empty() && Cached.unique_key.empty();
    return bNeitherHasKey ? EqualsIgnoreCase(Received.id, Cached.id) : HaveSameKey(Received, Cached);
}

}  // namespace

void UOnlineGameDataManager::LoadCachedDataAndRefresh(FOnLoaded OnLoaded) {
    UOnlineGameDataManager* Manager = LoadOrCreate();
    // Set before the request goes out, so that a failure of this manager is recognised as current
    // and those of earlier ones are dropped.
    LatestManager = Manager;
    Manager->RequestRefresh(std::move(OnLoaded));
}

UOnlineGameDataManager* UOnlineGameDataManager::LoadOrCreate() {
    if (!UOrvexIntegration::ShouldClearCachedOnlineData()) {
        auto* Saved = Cast<UOnlineGameDataManager>(LoadFromSlot(SlotName));
        // A cache of another version is discarded, not converted, and the refresh then starts from
        // an empty container.
        if (Saved && Saved->Version == CurrentVersion) return Saved;
    }
    auto* Empty = NewObject<UOnlineGameDataManager>();
    // Saved right away, so that replacing a refused cache does not wait for a refresh to succeed.
    Empty->SaveToSlot();
    return Empty;
}

void UOnlineGameDataManager::SaveToSlot() {
    Version = CurrentVersion;
    // A cache that cannot be written only costs the next start a longer download, and so the game does not wait
    // for it.
    Super::SaveToSlotInBackground(SlotName);
}

void UOnlineGameDataManager::RequestRefresh(FOnLoaded OnLoaded) {
    // The cached records travel with the request, which lets the reply be a difference to them
    // instead of the full set.
    const FGetOnlineDataContainerRequest Request{GetOrvexEnvironment(), m_OnlineDataContainer};
    // Until the reply, nothing but the pending call keeps the manager alive.
    UOrvexIntegration::Get().InvokeServerCodePost(
        "get_online_game_data", Request.ToBody(),
        [Self = TObjectPtr<ThisClass>(this), OnLoaded](const FOrvexResponse& Response) {
            Self->OnGetOnlineGameDataComplete(Response, OnLoaded);
        });
}

void UOnlineGameDataManager::OnGetOnlineGameDataComplete(const FOrvexResponse& Response, const FOnLoaded& OnLoaded) {
    FJsonValue Reply = Response.GetJsonValue();
    // A successful response whose body is not a JSON object counts as a failure too, so the
    // conversion below has an object to work on.
    if (!Response.IsSuccess() || !Reply.IsObject()) {
        // A frame later, because a restart lets the request fail just before it takes over.
        GetCoreTicker().Post([Self = TObjectPtr<ThisClass>(this), OnLoaded] { Self->OfferRetry(OnLoaded); });
        return;
    }

    FOnlineDataContainerDiff Diff =
        FGetOnlineDataContainerResponse::FromReply(std::move(Reply)).m_OnlineDataContainerDiff;
    // The typed data is built from the records, so both changes to the container come before the
    // rebuild. OnLoaded comes last, when the records and the typed data agree.
    MergeNewRecords(m_OnlineDataContainer, std::move(Diff.m_NewOnlineDataContainer));
    RemoveDeletedRecords(m_OnlineDataContainer, Diff.m_DeletedOnlineDataContainer);
    RebuildTypedData(*m_PrivateImp, m_OnlineDataContainer);
    ApplyEnvironmentBuildNumber(*m_PrivateImp, m_OnlineDataContainer);
    SaveToSlot();
    OnLoaded.ExecuteIfBound(this);
}

void UOnlineGameDataManager::OfferRetry(const FOnLoaded& OnLoaded) {
    // Retrying ends once a newer manager has taken over, nobody is waiting for the result, or the
    // application is about to exit.
    const auto IsStillWanted = [&] { return LatestManager == this && OnLoaded.IsBound() && !FApp::GetExitRequest(); };
    if (!IsStillWanted()) return;
    ShowConnectionErrorAlert(GetGameText(TextTable::ErrorsAndWarnings, TextKey::ServerErrorTitle),
                             GetGameText(TextTable::ErrorsAndWarnings, TextKey::ServerErrorDescription),
                             GetGameText(TextTable::General, TextKey::Retry));
    // Asked again because the answer may have changed by the time the alert returns.
    if (IsStillWanted()) RequestRefresh(OnLoaded);
}

void UOnlineGameDataManager::MergeNewRecords(FOnlineDataContainer& Cached, FOnlineDataContainer Received) {
    for (const auto Record : SingleRecords) {
        // An empty id means that the reply holds no new version of this record, and the cached one
        // stays.
        if (!(Received.*Record).id.empty()) Cached.*Record = std::move(Received.*Record);
    }
    for (const auto List : RecordLists) MergeNewRecordsIntoArray(std::move(Received.*List), Cached.*List);
}

void UOnlineGameDataManager::MergeNewRecordsIntoArray(FOnlineDataList Received, FOnlineDataList& Cached) {
    for (FOnlineData& Record : Received) {
        if (Record.id.empty()) continue;
        // Records added earlier in this loop are searched as well, so of two received records with
        // the same key the later one wins.
        const auto Match = std::ranges::find_if(Cached, [&](const FOnlineData& Old) { return Replaces(Record, Old); });
        if (Match != Cached.end()) {
            *Match = std::move(Record);
        } else {
            Cached.push_back(std::move(Record));
        }
    }
}

void UOnlineGameDataManager::RemoveDeletedRecords(FOnlineDataContainer& Cached, const FOnlineDataContainer& Deleted) {
    for (const auto List : RecordLists) {
        for (const FOnlineData& Gone : Deleted.*List) {
            std::erase_if(Cached.*List, [&](const FOnlineData& Record) {
                // A matching id is enough here even when the keys differ, which is wider than
                // Replaces. Two empty ids would match as well, but merging lets no record without
                // an id into the lists.
                return HaveSameKey(Record, Gone) || EqualsIgnoreCase(Record.id, Gone.id);
            });
        }
    }
}

void UOnlineGameDataManager::ApplyEnvironmentBuildNumber(UOnlineGameDataManagerPrivateImp& Typed,
                                                         const FOnlineDataContainer& Records) {
    // The build number changes only when the record converts. The console setting below is applied
    // either way, from what the struct then holds.
    if (ConvertRecordToStruct(Records.m_OrvexEnvironment, Typed.OrvexEnvironment))
        UOrvexIntegration::Get().SetBuildNumber(std::to_string(Typed.OrvexEnvironment.BuildNumber));
    GEngine->SetConsoleAllowed(Typed.OrvexEnvironment.IsDevelopmentServer);
}

const FChallenge* UOnlineGameDataManager::FindRunningChallenge(FDateTime Now) const {
    for (const FChallenge& Challenge : GetChallenges()) {
        // The end is exclusive: a challenge from 10:00 to 12:00 runs at 10:00 but not at 12:00. If
        // several overlap, the first in the list is returned, and null means that none is running.
        if (Challenge.server_data.start_date <= Now && Now < Challenge.server_data.end_date) return &Challenge;
    }
    return nullptr;
}
