// Founding, joining, leaving and running a league.

#include "Core/PlatformMisc.h"
#include "Core/Strings.h"
#include "Leagues/LeagueManager.h"
#include "OrvexIntegration.h"
#include "Profile/OrvexStructConversion.h"
#include "Profile/PlayerProfile.h"

namespace {

/// No name is the empty text, which the back end takes for "none chosen".
FString NameOf(FName Name) {
    return Name.IsNone() ? FString() : Name.ToString();
}

/// The settings of a league as the back end keeps them.
FJsonObject ServerDataOf(const FLeagueCreateData& Data) {
    return {{LeagueNames::IconKey, NameOf(Data.IconName)},
            {LeagueNames::LanguageKey, NameOf(Data.LanguageName)},
            {LeagueNames::VisibilityKey, EnumName(Data.Visibility)},
            {LeagueNames::AdmissionTypeKey, EnumName(Data.Joinability)},
            {LeagueNames::IntroMessageKey, Data.IntroMessage}};
}

// Copies the result and the JSON and leaves the third part null, so that the copy can be held
// after the original callback has returned. SyncThenComplete keeps one while its fetch runs.
FOrvexResponse Detached(const FOrvexResponse& Response) {
    return {Response.Result, Response.GetJson(), nullptr};
}

/// The completion, after the player has been told why a refused action did nothing. The server error popup is for
/// faults, and offers only to retry or restart.
FOrvexResponseDelegate TellingRefusals(FOrvexResponseDelegate OnComplete) {
    return FOrvexResponseDelegate([OnComplete = std::move(OnComplete)](const FOrvexResponse& Response) {
        // The box comes before the completion, so the player has the reason before the menu
        // reacts. Successes and faults pass straight through to the completion.
        if (Response.IsRefusal())
            FPlatformMisc::MessageBoxExt(EAppMsgType::Ok, Response.GetMessage(), LeagueNames::RefusalCaption);
        OnComplete.ExecuteIfBound(Response);
    });
}

}  // namespace

// Visibility outranks joinability: a private league is closed even if it takes applications. A
// public league is open with ELJ_Application and free with any other joinability.
// JoinOrApplyToLeague later reads this state to choose between joining at once and applying.
FString ULeagueManager::RecruitmentStateOf(ELeagueVisibility Visibility, ELeagueJoinability Joinability) {
    if (Visibility == ELeagueVisibility::ELV_Private) return LeagueNames::ClosedRecruitment;
    return Joinability == ELeagueJoinability::ELJ_Application ? LeagueNames::OpenRecruitment
                                                              : LeagueNames::FreeRecruitment;
}

// The common path of most league actions: send the function, let OnSuccess bring the local state
// up to date, then run OnComplete. That order lets the completion read the new state. OnComplete
// runs on failure too, and even when the manager is gone by the time the reply arrives. With
// bMenuTellsRefusal set, no message box is shown and the caller's menu has to explain a refusal.
void ULeagueManager::Act(const FString& Function, FJsonObject Body,
                         std::function<void(const FOrvexResponse&)> OnSuccess, FOrvexResponseDelegate OnComplete,
                         bool bMenuTellsRefusal) {
    if (!bMenuTellsRefusal) OnComplete = TellingRefusals(std::move(OnComplete));
    UOrvexIntegration::Get().InvokeServerCodePut(
        Function, FJsonValue(std::move(Body)),
        FOrvexResponseDelegate([Self = TWeakObjectPtr<ThisClass>(this), OnSuccess = std::move(OnSuccess),
                                OnComplete](const FOrvexResponse& Response) {
            // The OnSuccess handlers capture a raw this, so the weak pointer has to be tested
            // before one is called; without the test a late reply could touch a destroyed manager.
            if (Self.IsValid() && Response.IsSuccess() && OnSuccess) OnSuccess(Response);
            OnComplete.ExecuteIfBound(Response);
        }),
        false);
}

// Delays the completion until the sync has answered, then hands over the response of the action
// itself. The result of the sync is ignored: a league that was founded counts as a success even if
// the fetch after it fails.
void ULeagueManager::SyncThenComplete(const FOrvexResponse& Response, FOrvexResponseDelegate OnComplete) {
    RequestSync(FOrvexResponseDelegate(
        [Own = Detached(Response), OnComplete](const FOrvexResponse&) { OnComplete.ExecuteIfBound(Own); }));
}

// Compares ids without regard to case and returns null when there is no such member. The pointer
// leads into PlayerLeague.Members, so it must not be kept across anything that adds, removes or
// replaces members, such as a server reply.
FOrvexLeagueMember* ULeagueManager::FindMember(const FString& AccountId) {
    const auto Found = std::ranges::find_if(PlayerLeague.Members, [&](const FOrvexLeagueMember& Member) {
        return EqualsIgnoreCase(Member.account_id, AccountId);
    });
    return Found == PlayerLeague.Members.end() ? nullptr : &*Found;
}

// ---- Membership

void ULeagueManager::CreateLeague(const FLeagueCreateData& Data, FOrvexResponseDelegate OnComplete) {
    FJsonObject Body{{"league_name", Data.Name},
                     {"recruitment_state", RecruitmentStateOf(Data.Visibility, Data.Joinability)},
                     {"server_data", ServerDataOf(Data)}};
    // Act would run the completion right after the local update. Founding has to wait for the sync
    // as well, so it sends its own request and ends in SyncThenComplete.
    UOrvexIntegration::Get().InvokeServerCodePut(
        "create_league", FJsonValue(std::move(Body)),
        FOrvexResponseDelegate([Self = TWeakObjectPtr<ThisClass>(this),
                                OnComplete = TellingRefusals(std::move(OnComplete))](const FOrvexResponse& Response) {
            // After a failure, or when the manager is gone, the completion gets the response at
            // once and no league state changes.
            if (!Self.IsValid() || !Response.IsSuccess()) {
                OnComplete.ExecuteIfBound(Response);
                return;
            }
            UOrvexIntegration::ApplyProfileResponse(Self->GetPlayerProfile(), Response, "playerProfile");
            // The reply fills in the league's own record alone; the members and the progression
            // are left to the sync.
            Self->PlayerLeague.Data = FromJson<FOrvexLeague>(Response.GetJsonValue()["league"].AsObject());
            // Set before the sync is requested, so that the request finds the new state and not
            // the one from before the league existed.
            Self->SyncState = ELeagueManagerSyncState::LeagueProfileNeeded;
            Self->SyncThenComplete(Response, OnComplete);
        }),
        false);
}

// PublicId is the tag that menus show, not the internal id that the back end functions take; the
// matching entry supplies that id. A free league is joined directly, and any other state leads to
// an application.
void ULeagueManager::JoinOrApplyToLeague(const FString& PublicId, FOrvexResponseDelegate OnComplete) {
    bool bAny = false;
    // The loop walks a copy because the reply to an application replaces or appends entries in
    // JoinableLeagues. Should that happen while the loop is still running, iterators into the
    // original could become invalid.
    for (const FLeagueProfile& League : std::vector(JoinableLeagues)) {
        if (League.Data.tag != PublicId) continue;
        bAny = true;
        if (League.Data.recruitment_state == LeagueNames::FreeRecruitment) {
            JoinLeague(League, OnComplete);
        } else {
            ApplyToLeague(League, OnComplete);
        }
    }
    // An unknown tag is refused on the spot, without a request and without the message box that
    // Act would add.
    if (!bAny) OnComplete.ExecuteIfBound(FOrvexResponse::Refusal());
}

// League is read while the request body is built and not afterwards. The callback works from the
// reply alone, so the caller's entry need not outlive the call.
void ULeagueManager::JoinLeague(const FLeagueProfile& League, FOrvexResponseDelegate OnComplete) {
    Act(
        "join_league", {{"league_id", League.Data.id}},
        [this](const FOrvexResponse& Response) {
            PlayerLeague = ParseLeagueProfile(Response.GetJsonValue());
            // The reply holds no raid instances: without the fetch that follows, the joined league's raid under way
            // would stay unknown, and its menus empty, until the next sign-in.
            SyncState = ELeagueManagerSyncState::LeagueProfileNeeded;
        },
        std::move(OnComplete));
}

void ULeagueManager::ApplyToLeague(const FLeagueProfile& League, FOrvexResponseDelegate OnComplete) {
    Act(
        "apply_to_league", {{"league_id", League.Data.id}},
        [this](const FOrvexResponse& Response) {
            FLeagueProfile Applied = ParseLeagueProfile(Response.GetJsonValue());
            // Entries are matched by internal id, and the reply takes the place of the old entry
            // so that the list does not show the league twice. Once the new entry lists the player
            // with the applied status, SearchLeagues leaves the league out of its unfiltered
            // results.
            const auto Found = std::ranges::find_if(
                JoinableLeagues, [&](const FLeagueProfile& Entry) { return Entry.Data.id == Applied.Data.id; });
            if (Found != JoinableLeagues.end()) {
                *Found = std::move(Applied);
            } else {
                JoinableLeagues.push_back(std::move(Applied));
            }
        },
        std::move(OnComplete));
}

void ULeagueManager::LeaveLeague(FOrvexResponseDelegate OnComplete) {
    // As with CreateLeague, the completion waits for a sync, here one that looks for leagues to
    // join.
    UOrvexIntegration::Get().InvokeServerCodePut(
        "leave_league", FJsonValue(FJsonObject{{"league_id", PlayerLeague.Data.id}}),
        FOrvexResponseDelegate([Self = TWeakObjectPtr<ThisClass>(this),
                                OnComplete = TellingRefusals(std::move(OnComplete))](const FOrvexResponse& Response) {
            if (!Self.IsValid() || !Response.IsSuccess()) {
                OnComplete.ExecuteIfBound(Response);
                return;
            }
            UOrvexIntegration::ApplyProfileResponse(Self->GetPlayerProfile(), Response, "playerProfile");
            // The league and its raid instances are dropped together and before the sync, so that
            // nothing reads raids of a league the player has left. A refused or failed request
            // never gets here and keeps both.
            Self->PlayerLeague = {};
            Self->RaidInstances.clear();
            Self->SyncState = ELeagueManagerSyncState::JoinableLeaguesNeeded;
            Self->SyncThenComplete(Response, OnComplete);
        }),
        false);
}

// ---- Running it

void ULeagueManager::EditLeague(const FLeagueCreateData& Data, FOrvexResponseDelegate OnComplete) {
    // Sends just the settings that differ from the stored ones. Each value is first turned into
    // the text form in which the back end keeps it, since names and enumerators could not be
    // compared with stored text directly. If the intro message alone was edited, server_data holds
    // that one key; if nothing was, the request still goes out with an empty server_data.
    const FLeagueServerData& Current = PlayerLeague.Data.server_data;
    FJsonObject Changed;
    if (NameOf(Data.IconName) != Current.Icon) Changed.Set(LeagueNames::IconKey, NameOf(Data.IconName));
    if (NameOf(Data.LanguageName) != Current.Language) {
        Changed.Set(LeagueNames::LanguageKey, NameOf(Data.LanguageName));
    }
    if (EnumName(Data.Visibility) != Current.Visibility) {
        Changed.Set(LeagueNames::VisibilityKey, EnumName(Data.Visibility));
    }
    if (EnumName(Data.Joinability) != Current.AdmissionType) {
        Changed.Set(LeagueNames::AdmissionTypeKey, EnumName(Data.Joinability));
    }
    if (Data.IntroMessage != Current.IntroMessage) Changed.Set(LeagueNames::IntroMessageKey, Data.IntroMessage);
    // The id goes under leagueID here and in CheckIntoLeague, but under league_id in the other
    // requests that carry it.
    EditLeagueData({{"leagueID", PlayerLeague.Data.id}, {"server_data", std::move(Changed)}}, std::move(OnComplete));
}

void ULeagueManager::EditLeagueData(const FJsonObject& Body, FOrvexResponseDelegate OnComplete) {
    Act(
        "edit_league_data", Body,
        [this](const FOrvexResponse& Response) {
            // The whole record is replaced, not merged, so the reply has to describe the complete
            // league even when the request named a single setting.
            PlayerLeague.Data = FromJson<FOrvexLeague>(Response.GetJsonValue().AsObject());
        },
        std::move(OnComplete));
}

// Moves a member one step up: a member becomes an officer, an officer the leader. The leader, an
// unknown role and an account outside the league are refused locally, without a request.
void ULeagueManager::PromoteMember(const FString& AccountId, FOrvexResponseDelegate OnComplete) {
    const FOrvexLeagueMember* Member = FindMember(AccountId);
    // A missing member gets ELR_None, which the test below refuses. That is what makes it valid to
    // dereference Member afterwards.
    const ELeagueRank Rank = Member ? RankFromRole(Member->role) : ELeagueRank::ELR_None;
    if (Rank != ELeagueRank::ELR_Member && Rank != ELeagueRank::ELR_Officer) {
        OnComplete.ExecuteIfBound(FOrvexResponse::Refusal());
        return;
    }
    // Passes the id as the roster spells it, which may differ in case from the one the caller
    // gave.
    UpdateMemberRole(Member->account_id,
                     Rank == ELeagueRank::ELR_Member ? ELeagueRank::ELR_Officer : ELeagueRank::ELR_Leader,
                     std::move(OnComplete));
}

// The mirror of PromoteMember: the leader steps down to officer, an officer to member. A plain
// member is refused, as there is no lower rank to give.
void ULeagueManager::DemoteMember(const FString& AccountId, FOrvexResponseDelegate OnComplete) {
    const FOrvexLeagueMember* Member = FindMember(AccountId);
    const ELeagueRank Rank = Member ? RankFromRole(Member->role) : ELeagueRank::ELR_None;
    if (Rank != ELeagueRank::ELR_Officer && Rank != ELeagueRank::ELR_Leader) {
        OnComplete.ExecuteIfBound(FOrvexResponse::Refusal());
        return;
    }
    UpdateMemberRole(Member->account_id,
                     Rank == ELeagueRank::ELR_Leader ? ELeagueRank::ELR_Officer : ELeagueRank::ELR_Member,
                     std::move(OnComplete));
}

// Goes through the clan service's role call instead of Act, so a refusal brings up no message box.
// The reply is not read for member data; the new ranks are worked out locally from the role that
// was sent.
void ULeagueManager::UpdateMemberRole(const FString& AccountId, ELeagueRank NewRank,
                                      FOrvexResponseDelegate OnComplete) {
    const FString Role = RoleFromRank(NewRank);
    UOrvexIntegration::Get().UpdateClanMemberRole(
        LeagueNames::ClanTypeSlug, PlayerLeague.Data.id, AccountId, Role,
        // The roster says itself when a promotion or demotion fails.
        FOrvexResponseDelegate(
            [Self = TWeakObjectPtr<ThisClass>(this), AccountId, Role, OnComplete](const FOrvexResponse& Response) {
                // So that the roster shows the new ranks before the next sync: one leads, and whoever made another
                // the leader has handed the league over and is an officer now.
                if (Self.IsValid() && Response.IsSuccess()) {
                    const UPlayerProfile* Profile = Self->GetPlayerProfile();
                    // Both members are looked up again when the reply arrives, because the roster
                    // may have been replaced in the meantime and older pointers would dangle.
                    FOrvexLeagueMember* Actor = Profile ? Self->FindMember(Profile->GetAccountId()) : nullptr;
                    // The local player steps down before the target gets its role. When leader A
                    // promotes officer B, A becomes an officer and then B the leader. Were both
                    // the same account, the role that was sent would still win, which the reverse
                    // order would undo.
                    if (Actor && Role == LeagueNames::LeaderRole) Actor->role = LeagueNames::OfficerRole;
                    if (FOrvexLeagueMember* Member = Self->FindMember(AccountId)) Member->role = Role;
                }
                OnComplete.ExecuteIfBound(Response);
            }));
}

// The kicked member's record is updated from the reply and not erased. GetLeagueMemberData and
// CountActiveMembers then leave it out because of its status. The final true leaves it to the menu
// to explain a refusal.
void ULeagueManager::KickMember(const FString& AccountId, FOrvexResponseDelegate OnComplete) {
    Act(
        "kick_league_member", {{"league_id", PlayerLeague.Data.id}, {"kick_member_id", AccountId}},
        [this](const FOrvexResponse& Response) { UpdateMemberFromValue(Response.GetJsonValue()); },
        std::move(OnComplete), true);
}

// Unlike UpdateMemberRole, which works out both new ranks itself, this takes the records of the
// new and the old leader from the reply.
void ULeagueManager::ChangeLeagueOwnership(const FString& AccountId, FOrvexResponseDelegate OnComplete) {
    Act(
        "change_league_ownership", {{"league_id", PlayerLeague.Data.id}, {"new_leader_id", AccountId}},
        [this](const FOrvexResponse& Response) {
            const FJsonValue Reply = Response.GetJsonValue();
            UpdateMemberFromValue(Reply["newLeader"]);
            UpdateMemberFromValue(Reply["oldLeader"]);
        },
        std::move(OnComplete), true);
}

void ULeagueManager::AnswerApplication(const FString& AccountId, bool bAdmit, FOrvexResponseDelegate OnComplete) {
    Act(
        "answer_league_application",
        {{"league_id", PlayerLeague.Data.id}, {"member_id", AccountId}, {"admit", FJsonValue(bAdmit)}},
        [this, AccountId, bAdmit](const FOrvexResponse& Response) {
            // An admitted applicant comes back as an updated member record. A rejected one is
            // removed from the local roster by the id kept in the callback, and the reply is not
            // read.
            if (bAdmit) return UpdateMemberFromValue(Response.GetJsonValue());
            std::erase_if(PlayerLeague.Members, [&](const FOrvexLeagueMember& Member) {
                return EqualsIgnoreCase(Member.account_id, AccountId);
            });
        },
        std::move(OnComplete));
}

void ULeagueManager::CheckIntoLeague(FOrvexResponseDelegate OnComplete) {
    Act(
        "check_into_league", {{"leagueID", PlayerLeague.Data.id}},
        [this](const FOrvexResponse& Response) {
            // Remembers the day locally, because this reply updates the member record and not the
            // daily record on the profile. GetLeagueMemberData accepts either as proof of a
            // check-in. Since a day is stored and not a flag, the mark lapses by itself when the
            // player's next day begins.
            m_CheckedInOn = GetPlayersToday(GetPlayerProfile());
            UpdateMemberFromValue(Response.GetJsonValue());
        },
        std::move(OnComplete));
}

// ---- Perks and upgrades

void ULeagueManager::SpendPerkPoint(const FString& PerkID, FOrvexResponseDelegate OnComplete) {
    // No level is raised locally. The reply is the member's record, and GetLocalMemberPerkLevel
    // reads the points from its upgrade records.
    Act(
        "spend_perk_point", {{"league_id", PlayerLeague.Data.id}, {"perk_id", PerkID}},
        [this](const FOrvexResponse& Response) { UpdateMemberFromValue(Response.GetJsonValue()); },
        std::move(OnComplete));
}

void ULeagueManager::ResetPerks(FOrvexResponseDelegate OnComplete) {
    Act(
        "reset_perks", {{"league_id", PlayerLeague.Data.id}},
        [this](const FOrvexResponse& Response) {
            // This reply has two parts, the player's profile and the member record under its own
            // key, whereas SpendPerkPoint gets the member record as the whole reply.
            UOrvexIntegration::ApplyProfileResponse(GetPlayerProfile(), Response, "playerProfile");
            UpdateMemberFromValue(Response.GetJsonValue()["member"]);
        },
        std::move(OnComplete));
}

void ULeagueManager::SetMercenary(const FString& CharacterID, int32 SlotIndex, FOrvexResponseDelegate OnComplete) {
    m_MercenaryPicks.push_back({CharacterID, SlotIndex, std::move(OnComplete)});
    // The front of the queue is the pick on its way. A size of one after the push means that
    // nothing was under way, so this pick goes out now. With picks A, B and C in quick succession,
    // A is sent at once, and B and C wait until the reply to the one before them.
    if (m_MercenaryPicks.size() == 1) SendMercenaryPick();
}

// Two picks on their way at once may be served in either order, and their replies come in either order too: the
// league would keep, and the manager show, a card that the player had already replaced.
void ULeagueManager::SendMercenaryPick() {
    // Needs a non-empty queue. The pick stays at the front until its reply arrives, which is how
    // SetMercenary knows to hold back later ones. The callback takes its own copy of the
    // completion because the entry is popped before that completion runs.
    const FMercenaryPick& Pick = m_MercenaryPicks.front();
    Act(
        "set_mercenary",
        {{"league_id", PlayerLeague.Data.id},
         {"character_id", Pick.CharacterID},
         {"slot_index", double(Pick.SlotIndex)}},
        [this](const FOrvexResponse& Response) { UpdateMemberFromValue(Response.GetJsonValue()); },
        FOrvexResponseDelegate(
            [Self = TWeakObjectPtr<ThisClass>(this), OnComplete = Pick.OnComplete](const FOrvexResponse& Response) {
                // This sits in the completion and not in the success handler, so that a refused or
                // failed pick also leaves the queue. Otherwise it would stay in front and block
                // each pick after it.
                if (Self.IsValid()) {
                    Self->m_MercenaryPicks.pop_front();
                    if (!Self->m_MercenaryPicks.empty()) Self->SendMercenaryPick();
                }
                OnComplete.ExecuteIfBound(Response);
            }));
}

// The three upgrades share one pattern: the reply is the league's whole progression and replaces
// the local one. That takes in the new level and also the coins that GetLeagueCoins reads, so no
// cost is deducted here.
void ULeagueManager::UpgradePerks(FOrvexResponseDelegate OnComplete) {
    Act(
        "upgrade_perks", {{"league_id", PlayerLeague.Data.id}},
        [this](const FOrvexResponse& Response) {
            PlayerLeague.ProgressionData = FromJson<FLeagueProgression>(Response.GetJsonValue().AsObject());
        },
        std::move(OnComplete));
}

// MakeLeaguePublicData shows the armory level from this progression raised by one.
void ULeagueManager::UpgradeArmory(FOrvexResponseDelegate OnComplete) {
    Act(
        "upgrade_armory", {{"league_id", PlayerLeague.Data.id}},
        [this](const FOrvexResponse& Response) {
            PlayerLeague.ProgressionData = FromJson<FLeagueProgression>(Response.GetJsonValue().AsObject());
        },
        std::move(OnComplete));
}

void ULeagueManager::UpgradeMercenaries(FOrvexResponseDelegate OnComplete) {
    Act(
        "upgrade_mercenaries", {{"league_id", PlayerLeague.Data.id}},
        [this](const FOrvexResponse& Response) {
            PlayerLeague.ProgressionData = FromJson<FLeagueProgression>(Response.GetJsonValue().AsObject());
        },
        std::move(OnComplete));
}
