// Bringing the manager's copy of the league up to date, and reading the league records of replies.

#include "Core/Containers.h"
#include "Core/Strings.h"
#include "Leagues/LeagueManager.h"
#include "OrvexIntegration.h"
#include "Profile/OrvexStructConversion.h"
#include "Profile/PlayerProfile.h"

namespace {

// The order in which RunNextSync sends waiting steps, whatever their order in the queue. A queued
// step that is not listed here would never be sent, and the sync would never end.
constexpr std::array StepOrder{ELeagueSyncType::AssignedLeagues, ELeagueSyncType::LeagueProfile,
                               ELeagueSyncType::LeagueData,      ELeagueSyncType::Roster,
                               ELeagueSyncType::Progression,     ELeagueSyncType::JoinableLeagues,
                               ELeagueSyncType::RaidInstances};

bool IsQueued(const std::vector<ELeagueSyncType>& Queue, ELeagueSyncType Step) {
    return std::ranges::find(Queue, Step) != Queue.end();
}

void Query(const FString& Function, const FOrvexQueryArguments& Arguments, FOrvexResponseDelegate OnComplete) {
    UOrvexIntegration::Get().InvokeServerCodeGetWithArgs(Function, Arguments, std::move(OnComplete), false);
}

/// A response that outlives its request.
FOrvexResponse Detached(const FOrvexResponse& Response) {
    return {Response.Result, Response.GetJson(), nullptr};
}

// Puts the highest damage first. The sort is stable, so equal players keep the order of the reply:
// 300, 500, 300 becomes 500 followed by the two 300s as they came. GetRaidEnemyData numbers its
// ranks by this order.
void SortByDamage(std::vector<FLeagueRaidInstance>& Instances) {
    for (FLeagueRaidInstance& Instance : Instances) {
        for (FLeagueRaidEnemyFightRecord& Fight : Instance.server_data.FightRecords) {
            std::ranges::stable_sort(Fight.PlayerRecords, std::greater{}, &FLeagueRaidPlayerRecord::TotalDamageDealt);
        }
    }
}

}  // namespace

// ---- The machine

void ULeagueManager::RequestSync(FOrvexResponseDelegate OnComplete) {
    std::vector<ELeagueSyncType> Steps;
    // The state alone decides what this call adds to the queue; steps still waiting from an
    // earlier request stay in it.
    switch (SyncState) {
        case ELeagueManagerSyncState::AssociatedLeaguesNeeded: Steps = {ELeagueSyncType::AssignedLeagues}; break;
        // A running raid belongs to the league's profile.
        case ELeagueManagerSyncState::LeagueProfileNeeded:
            Steps = {ELeagueSyncType::LeagueProfile, ELeagueSyncType::RaidInstances};
            break;
        case ELeagueManagerSyncState::JoinableLeaguesNeeded: Steps = {ELeagueSyncType::JoinableLeagues}; break;
        case ELeagueManagerSyncState::FullySynced: break;
    }
    for (const ELeagueSyncType Step : Steps) {
        // A step that is already waiting is not added twice, so overlapping requests share one
        // sync and all of them are told when it ends.
        if (!IsQueued(*SyncQueue, Step)) SyncQueue->push_back(Step);
    }
    // Nothing is waiting and nothing is needed, so the caller gets its success at once, without a
    // query.
    if (SyncQueue->empty()) {
        OnComplete.ExecuteIfBound(FOrvexResponse{EOrvexResult::Success});
        return;
    }
    // Registered before the queries go out, because an answer that came within the call could
    // finish the sync and would miss this caller.
    SyncCompletions.push_back(std::move(OnComplete));
    RunNextSync();
}

// Must be called once per sending, since it counts the query up. If the raid instances are asked
// for twice, the completions hold 1 and 2; the answer to the first finds the count at 2 and is
// dropped.
FLeagueSyncStepComplete ULeagueManager::MakeStepCompletion(ELeagueSyncType Step) {
    // A step sent again while its earlier query is unanswered is reported by the newest query alone.
    return [Self = TWeakObjectPtr<ThisClass>(this), Query = ++m_SyncQueriesSent[Step]](const FOrvexResponse& Response,
                                                                                       ELeagueSyncType Answered) {
        if (Self.IsValid() && Self->m_SyncQueriesSent[Answered] == Query) Self->OnSyncStepComplete(Response, Answered);
    };
}

// Guards the stored data, with a count separate from the one MakeStepCompletion uses to decide
// which answer finishes a step. A step that was never counted gives false.
bool ULeagueManager::IsNewestQuery(ELeagueSyncType Step, uint32 Query) const {
    const auto Found = m_QueriesSent.find(Step);
    return Found != m_QueriesSent.end() && Found->second == Query;
}

// Sends all waiting steps in one go, without holding one back for the answer to another. It runs
// again after each finished step while others wait, so a slow step can be sent several times.
void ULeagueManager::RunNextSync() {
    for (const ELeagueSyncType Step : StepOrder) {
        // Tested anew for each step, since an answer arriving during the loop may already have
        // taken steps off the queue.
        if (!IsQueued(*SyncQueue, Step)) continue;
        const FLeagueSyncStepComplete OnStep = MakeStepCompletion(Step);
        switch (Step) {
            case ELeagueSyncType::AssignedLeagues: RequestLeaguesForPlayer(OnStep); break;
            case ELeagueSyncType::LeagueProfile: RequestLeagueProfile(OnStep); break;
            case ELeagueSyncType::LeagueData: RequestLeagueData(OnStep); break;
            // RequestLeagueRoster only hands over what it read, as it also serves leagues the
            // player may not belong to. Storing the members is therefore done here.
            case ELeagueSyncType::Roster:
                RequestLeagueRoster(PlayerLeague.Data.id, [Self = TWeakObjectPtr<ThisClass>(this), OnStep,
                                                           Query = NextQuery(Step)](
                                                              const FOrvexResponse& Response,
                                                              std::vector<FOrvexLeagueMember> Members, float) {
                    if (Self.IsValid() && Response.IsSuccess() && Self->IsNewestQuery(ELeagueSyncType::Roster, Query)) {
                        Self->PlayerLeague.Members = std::move(Members);
                    }
                    // Reported whether or not the members were stored; otherwise a failed roster
                    // would stay in the queue and block the end of the sync.
                    OnStep(Response, ELeagueSyncType::Roster);
                });
                break;
            case ELeagueSyncType::Progression: RequestLeagueProgression(OnStep); break;
            case ELeagueSyncType::JoinableLeagues: RequestJoinableLeagues(OnStep); break;
            case ELeagueSyncType::RaidInstances: RequestRaidInstances(OnStep); break;
        }
    }
}

void ULeagueManager::OnSyncStepComplete(const FOrvexResponse& Response, ELeagueSyncType Step) {
    // A step answered once more after the sync that sent it ended counts for nothing.
    if (!IsQueued(*SyncQueue, Step)) return;
    // Taken off before the next run, which would otherwise ask for this step again.
    std::erase(*SyncQueue, Step);
    // Only the first failure is kept, as a detached copy because it has to last until the
    // remaining steps are answered.
    if (!Response.IsSuccess() && !m_SyncFailure) m_SyncFailure = Detached(Response);
    // What is still waiting is asked for again, like every run does.
    if (!SyncQueue->empty()) return RunNextSync();

    // After a failure the state stays, so that the next request fetches again.
    const std::optional<FOrvexResponse> Failure = std::exchange(m_SyncFailure, std::nullopt);
    // Set before the waiters are called, so that one which requests a sync again sees the new
    // state.
    if (!Failure) SyncState = ELeagueManagerSyncState::FullySynced;
    // One failed step fails the whole sync: if the profile fails and the raid instances then
    // succeed, the waiters still get the profile's failure.
    const FOrvexResponse Result = Failure ? *Failure : Response;
    // The list is emptied before the calls, so a waiter that starts another sync is added to a new
    // list and not to the one being walked.
    for (const FOrvexResponseDelegate& Waiter : std::exchange(SyncCompletions, {})) Waiter.ExecuteIfBound(Result);
}

// ---- The queries

void ULeagueManager::RequestLeaguesForPlayer(FLeagueSyncStepComplete OnComplete) {
    Query("get_leagues_for_player", {},
          [Self = TWeakObjectPtr<ThisClass>(this), OnComplete,
           Sent = NextQuery(ELeagueSyncType::AssignedLeagues)](const FOrvexResponse& Response) {
              // The step is not finished by this reply: the list only names leagues, and their
              // rosters have to show which one the player is active in.
              if (Self.IsValid()) Self->AdoptLeagueFromRosters(Response, Sent, OnComplete);
          });
}

void ULeagueManager::AdoptLeagueFromRosters(const FOrvexResponse& LeaguesReply, uint32 Query,
                                            FLeagueSyncStepComplete OnComplete) {
    std::vector<FOrvexLeague> Leagues;
    ConvertJsonArrayToStructs(LeaguesReply.GetJsonValue().AsArray(), Leagues);
    // Without leagues no roster would be requested, and the countdown below would never report the
    // step.
    if (!LeaguesReply.IsSuccess() || Leagues.empty()) return OnComplete(LeaguesReply, ELeagueSyncType::AssignedLeagues);

    // Shared by the roster callbacks, which run after this method has returned; the last of them
    // releases it.
    struct FLookup {
        int32 Outstanding = 0;
        bool bAdopted = false;
        FOrvexResponse Reply;
    };
    // The count is set in full before the first request, so that an early answer cannot bring it
    // to zero while others are still to be sent. The reply is copied because it is passed on only
    // after the last roster.
    const auto Lookup = std::make_shared<FLookup>(FLookup{int32(Leagues.size()), false, Detached(LeaguesReply)});
    const UPlayerProfile* Profile = GetPlayerProfile();
    const FString AccountId = Profile ? Profile->GetAccountId() : FString();
    for (const FOrvexLeague& League : Leagues) {
        RequestLeagueRoster(
            League.id, [Self = TWeakObjectPtr<ThisClass>(this), Lookup, League, AccountId, Query, OnComplete](
                           const FOrvexResponse& Response, std::vector<FOrvexLeagueMember> Members, float) {
                // Being on the roster is not enough: an entry with another status does not make
                // this the player's league.
                const bool bActive = std::ranges::any_of(Members, [&](const FOrvexLeagueMember& Member) {
                    return Member.account_id == AccountId && Member.status == LeagueNames::ActiveStatus;
                });
                // The first roster to answer with an active entry wins, which need not be the
                // first league in the list. An answer to an outdated lookup changes nothing.
                if (Self.IsValid() && Response.IsSuccess() && !Lookup->bAdopted && bActive &&
                    Self->IsNewestQuery(ELeagueSyncType::AssignedLeagues, Query)) {
                    // Replaces the profile whole, so the progression of the league held before
                    // falls back to its defaults.
                    Self->PlayerLeague = FLeagueProfile{.Data = League, .Members = std::move(Members)};
                    Lookup->bAdopted = true;
                }
                // Failed rosters count too, so the step is reported exactly once: with three
                // leagues the count goes from 3 to 0 and only the last answer reports.
                if (--Lookup->Outstanding == 0) OnComplete(Lookup->Reply, ELeagueSyncType::AssignedLeagues);
            });
    }
}

void ULeagueManager::RequestLeagueProfile(FLeagueSyncStepComplete OnComplete) {
    Query("get_league_profile", {{"league_id", PlayerLeague.Data.id}},
          [Self = TWeakObjectPtr<ThisClass>(this), OnComplete,
           Sent = NextQuery(ELeagueSyncType::LeagueProfile)](const FOrvexResponse& Response) {
              // The whole profile is exchanged, members and progression included. A failed or
              // outdated answer leaves the old one in place.
              if (Self.IsValid() && Response.IsSuccess() && Self->IsNewestQuery(ELeagueSyncType::LeagueProfile, Sent))
                  Self->PlayerLeague = ParseLeagueProfile(Response.GetJsonValue());
              OnComplete(Response, ELeagueSyncType::LeagueProfile);
          });
}

void ULeagueManager::RequestLeagueData(FLeagueSyncStepComplete OnComplete) {
    Query("get_league_data", {{"league_id", PlayerLeague.Data.id}},
          [Self = TWeakObjectPtr<ThisClass>(this), OnComplete,
           Sent = NextQuery(ELeagueSyncType::LeagueData)](const FOrvexResponse& Response) {
              // Only the league's own record is replaced; members and progression stay.
              if (Self.IsValid() && Response.IsSuccess() && Self->IsNewestQuery(ELeagueSyncType::LeagueData, Sent)) {
                  Self->PlayerLeague.Data = FromJson<FOrvexLeague>(Response.GetJsonValue().AsObject());
              }
              OnComplete(Response, ELeagueSyncType::LeagueData);
          });
}

// Touches no state of the manager and can be asked about any league. On failure the callback still
// runs, with no members and a threat value of 0.
void ULeagueManager::RequestLeagueRoster(const FString& LeagueId, FLeagueRosterComplete OnComplete) {
    Query("get_league_roster", {{"league_id", LeagueId}}, [OnComplete](const FOrvexResponse& Response) {
        std::vector<FOrvexLeagueMember> Members;
        float ThreatValue = 0.0f;
        if (Response.IsSuccess()) {
            const FJsonValue Reply = Response.GetJsonValue();
            for (const FJsonValue& Member : Reply["members"].AsArray()) Members.push_back(ParseLeagueMember(Member));
            ThreatValue = float(Reply["threatValue"].AsNumber());
        }
        OnComplete(Response, std::move(Members), ThreatValue);
    });
}

void ULeagueManager::RequestLeagueProgression(FLeagueSyncStepComplete OnComplete) {
    Query("get_league_progression", {{"league_id", PlayerLeague.Data.id}},
          [Self = TWeakObjectPtr<ThisClass>(this), OnComplete,
           Sent = NextQuery(ELeagueSyncType::Progression)](const FOrvexResponse& Response) {
              // The progression also carries the key of the current raid, so this can change which
              // instance GetCurrentRaidInstance finds.
              if (Self.IsValid() && Response.IsSuccess() && Self->IsNewestQuery(ELeagueSyncType::Progression, Sent)) {
                  Self->PlayerLeague.ProgressionData = FromJson<FLeagueProgression>(Response.GetJsonValue().AsObject());
              }
              OnComplete(Response, ELeagueSyncType::Progression);
          });
}

void ULeagueManager::RequestJoinableLeagues(FLeagueSyncStepComplete OnComplete) {
    // Emptied on sending and not on the answer, so the list is empty while the query runs and
    // stays so if it fails.
    JoinableLeagues.clear();
    Query(
        "get_joinable_leagues", {{"league_id", FString()}},
        [Self = TWeakObjectPtr<ThisClass>(this), OnComplete,
         Sent = NextQuery(ELeagueSyncType::JoinableLeagues)](const FOrvexResponse& Response) {
            if (Self.IsValid() && Response.IsSuccess() && Self->IsNewestQuery(ELeagueSyncType::JoinableLeagues, Sent)) {
                std::vector<FLeagueProfile> Leagues;
                const FJsonValue Reply = Response.GetJsonValue();
                for (const FJsonValue& League : Reply.AsArray()) {
                    Leagues.push_back(ParseLeagueProfile(League));
                }
                // Built aside and moved in at once, so the member list goes from empty to
                // complete.
                Self->JoinableLeagues = std::move(Leagues);
            }
            OnComplete(Response, ELeagueSyncType::JoinableLeagues);
        });
}

void ULeagueManager::RequestRaidInstances(FLeagueSyncStepComplete OnComplete) {
    // From here until the answer there is no current raid to find, and pointers into the old list
    // no longer hold.
    RaidInstances.clear();
    Query("get_raid_instances", {{"league_id", PlayerLeague.Data.id}},
          [Self = TWeakObjectPtr<ThisClass>(this), OnComplete,
           Sent = NextQuery(ELeagueSyncType::RaidInstances)](const FOrvexResponse& Response) {
              if (Self.IsValid() && Response.IsSuccess() && Self->IsNewestQuery(ELeagueSyncType::RaidInstances, Sent)) {
                  std::vector<FLeagueRaidInstance> Instances;
                  ConvertJsonArrayToStructs(Response.GetJsonValue()["raid_instances"].AsArray(), Instances);
                  // Sorted before being stored, so readers of the fetched list get the players
                  // with the highest damage first.
                  SortByDamage(Instances);
                  Self->RaidInstances = std::move(Instances);
              }
              OnComplete(Response, ELeagueSyncType::RaidInstances);
          });
}

// ---- Reading league records

std::vector<FCharacterRecord> ULeagueManager::ConvertOrvexValueToCharacterRecords(const FJsonValue& Value) {
    // A member without characters, or with a value of another kind, gets an empty list.
    if (!Value.IsObject()) return {};
    std::vector<FCharacterRecord> Records;
    for (const auto& [Id, Record] : Value.AsObject()) {
        // One entry that is not an object discards the whole collection, including the records
        // already read, so no partial list is returned.
        if (!Record.IsObject()) return {};
        Records.push_back(FromJson<FCharacterRecord>(Record));
    }
    return Records;
}

FOrvexLeagueMember ULeagueManager::ParseLeagueMember(const FJsonValue& Value) {
    if (!Value.IsObject()) return {};
    // The characters come as an object keyed by id, which the struct's list does not take.
    const FJsonValue& Characters = Value["profile"]["server_data"]["collection"]["characterArr"];
    // The general conversion has to come first: it creates the whole member, and the characters
    // set afterwards would be lost the other way round.
    FOrvexLeagueMember Parsed = FromJson<FOrvexLeagueMember>(Value.AsObject());
    Parsed.profile.server_data.collection.characterArr = ConvertOrvexValueToCharacterRecords(Characters);
    return Parsed;
}

FLeagueProfile ULeagueManager::ParseLeagueProfile(const FJsonValue& Value) {
    if (!Value.IsObject()) return {};
    FLeagueProfile Profile = FromJson<FLeagueProfile>(Value.AsObject());
    // The members from the general conversion lack properly read characters. Without this line
    // they would also stay beside the ones added below, and a league of two would list four.
    Profile.Members.clear();
    for (const FJsonValue& Member : Value["Members"].AsArray()) Profile.Members.push_back(ParseLeagueMember(Member));
    return Profile;
}

void ULeagueManager::UpdateMemberFromValue(const FJsonValue& Value) {
    FOrvexLeagueMember Member = ParseLeagueMember(Value);
    const FString AccountId = Value["account_id"].AsString();
    // Letter case is ignored, so a value for "ab12" replaces the member stored as "AB12" instead
    // of adding a second entry.
    const auto Found = std::ranges::find_if(PlayerLeague.Members, [&](const FOrvexLeagueMember& Existing) {
        return EqualsIgnoreCase(Existing.account_id, AccountId);
    });
    if (Found != PlayerLeague.Members.end()) {
        *Found = std::move(Member);
    } else {
        // An account not yet on the list is taken as a new member.
        PlayerLeague.Members.push_back(std::move(Member));
    }
}
