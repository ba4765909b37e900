// The league actions of the league menus, carried out by the league manager.

#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"

namespace {

/// A completion of the manager's that tells the menu only whether it went well.
FOrvexResponseDelegate TellFlag(UOnlineGameData::TCompletion<> OnComplete) {
    // Drops everything in the response but its success. OnComplete is captured by value because
    // the delegate outlives this function's parameter.
    return FOrvexResponseDelegate(
        [OnComplete](const FOrvexResponse& Response) { OnComplete.ExecuteIfBound(Response.IsSuccess()); });
}

}  // namespace

ULeagueManager* UOnlineGameData::GetLeagueManager() const {
    // Null when there is no profile, and otherwise whatever the profile holds. The callers in the
    // league code rely on this single null check to cover both cases.
    const UPlayerProfile* Profile = GetPlayerProfile();
    return Profile ? Profile->GetLeagueManager() : nullptr;
}

std::shared_ptr<FLeaguePublicData> UOnlineGameData::MakePlayerLeaguePublicData() const {
    // Builds a new object on each call from PlayerLeague as it stands at that moment. A menu that
    // keeps the pointer keeps a snapshot, which later changes to the league do not update; null
    // means there is no manager.
    const ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return nullptr;
    auto Data = std::make_shared<FLeaguePublicData>();
    Leagues->MakeLeaguePublicData(*Data, Leagues->PlayerLeague);
    return Data;
}

void UOnlineGameData::CreateLeague(const FLeagueCreateData& Data, TCompletion<const FLeagueCreateResult&> OnComplete) {
    ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false, FLeagueCreateResult{}));
    Leagues->CreateLeague(Data, FOrvexResponseDelegate([this, OnComplete](const FOrvexResponse& Response) {
                              FLeagueCreateResult Result;
                              // Read inside the reply so that it shows the league as the manager
                              // holds it after the request. On failure PublicData is not set, so
                              // the receiver must check the flag before using it.
                              if (Response.IsSuccess()) Result.PublicData = MakePlayerLeaguePublicData();
                              OnComplete.ExecuteIfBound(Response.IsSuccess(), Result);
                          }));
}

void UOnlineGameData::EditLeague(const FLeagueCreateData& Data, TCompletion<const FLeagueCreateResult&> OnComplete) {
    ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false, FLeagueCreateResult{}));
    // Follows the same course as CreateLeague and returns the same result type, with PublicData
    // rebuilt from the manager once the reply has come.
    Leagues->EditLeague(Data, FOrvexResponseDelegate([this, OnComplete](const FOrvexResponse& Response) {
                            FLeagueCreateResult Result;
                            if (Response.IsSuccess()) Result.PublicData = MakePlayerLeaguePublicData();
                            OnComplete.ExecuteIfBound(Response.IsSuccess(), Result);
                        }));
}

void UOnlineGameData::JoinLeague(const FString& LeagueID, TCompletion<const FLeagueJoinedResult&> OnComplete) {
    ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false, FLeagueJoinedResult{}));
    // Uses the same manager call as RequestJoinLeague, but turns the response into a flag and the
    // player's league data for the menu.
    Leagues->JoinOrApplyToLeague(LeagueID, FOrvexResponseDelegate([this, OnComplete](const FOrvexResponse& Response) {
                                     FLeagueJoinedResult Result;
                                     if (Response.IsSuccess()) Result.PublicData = MakePlayerLeaguePublicData();
                                     OnComplete.ExecuteIfBound(Response.IsSuccess(), Result);
                                 }));
}

void UOnlineGameData::RequestJoinLeague(const FString& LeagueID, FOrvexResponseDelegate OnComplete) {
    ULeagueManager* Leagues = GetLeagueManager();
    // With no manager nothing is sent, so a refusal is built locally and the caller has a single
    // path for handling responses.
    if (!Leagues) return void(OnComplete.ExecuteIfBound(FOrvexResponse::Refusal()));
    // The delegate goes through unwrapped, so the caller sees the whole response rather than a
    // flag.
    Leagues->JoinOrApplyToLeague(LeagueID, std::move(OnComplete));
}

void UOnlineGameData::LeaveLeague(TCompletion<> OnComplete) {
    ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false));
    // Moving OnComplete is possible here because the guard above returns after using it; past this
    // line it must not be used again.
    Leagues->LeaveLeague(TellFlag(std::move(OnComplete)));
}

void UOnlineGameData::SearchLeagues(const FString& SearchText, TCompletion<const FLeagueSearchResult&> OnComplete) {
    FLeagueSearchResult Result;
    // Answers within the call, with no response delegate. An empty list is reported as failure, so
    // the caller cannot tell a search without matches from a missing manager.
    if (const ULeagueManager* Leagues = GetLeagueManager()) Leagues->SearchLeagues(Result.Leagues, SearchText);
    OnComplete.ExecuteIfBound(!Result.Leagues.empty(), Result);
}

void UOnlineGameData::InviteToLeague(const FString&, TCompletion<> OnComplete) {
    OnComplete.ExecuteIfBound(false);
}

void UOnlineGameData::PromoteLeagueMember(const FString& AccountID, TCompletion<ELeagueRank> OnComplete) {
    ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false, ELeagueRank::ELR_None));
    Leagues->PromoteMember(
        AccountID, FOrvexResponseDelegate([this, AccountID, OnComplete](const FOrvexResponse& Response) {
            const ULeagueManager* Leagues = GetLeagueManager();
            // The rank is read from the manager after the reply, not worked out from the
            // promotion. If the request fails, the receiver still gets the rank the manager holds
            // for that member, next to a false flag.
            OnComplete.ExecuteIfBound(Response.IsSuccess(),
                                      Leagues ? Leagues->GetMemberRank(AccountID) : ELeagueRank::ELR_None);
        }));
}

void UOnlineGameData::DemoteLeagueMember(const FString& AccountID, TCompletion<ELeagueRank> OnComplete) {
    ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false, ELeagueRank::ELR_None));
    Leagues->DemoteMember(
        AccountID, FOrvexResponseDelegate([this, AccountID, OnComplete](const FOrvexResponse& Response) {
            const ULeagueManager* Leagues = GetLeagueManager();
            OnComplete.ExecuteIfBound(Response.IsSuccess(),
                                      Leagues ? Leagues->GetMemberRank(AccountID) : ELeagueRank::ELR_None);
        }));
}

void UOnlineGameData::KickLeagueMember(const FString& AccountID, TCompletion<> OnComplete) {
    ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false));
    Leagues->KickMember(AccountID, TellFlag(std::move(OnComplete)));
}

void UOnlineGameData::AnswerLeagueApplication(const FString& AccountID, bool bAdmit, TCompletion<> OnComplete) {
    ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false));
    // The same call carries admission and rejection, told apart by bAdmit. The completion's flag
    // says whether the request succeeded, not which answer was given.
    Leagues->AnswerApplication(AccountID, bAdmit, TellFlag(std::move(OnComplete)));
}

void UOnlineGameData::ChangeLeagueOwnership(const FString& AccountID, TCompletion<> OnComplete) {
    ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false));
    Leagues->ChangeLeagueOwnership(AccountID, TellFlag(std::move(OnComplete)));
}

void UOnlineGameData::CheckIntoLeague(TCompletion<const FLeagueCheckInResults&> OnComplete) {
    ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false, FLeagueCheckInResults{}));
    Leagues->CheckIntoLeague(FOrvexResponseDelegate([OnComplete](const FOrvexResponse& Response) {
        // The results object is default-built, so the flag is the only news the receiver gets from
        // this reply.
        OnComplete.ExecuteIfBound(Response.IsSuccess(), FLeagueCheckInResults{});
    }));
}

// ---- Perks, upgrades and mercenaries

FPerksMenuData UOnlineGameData::MakePerksMenuData() const {
    FPerksMenuData Data;
    const ULeagueManager* Leagues = GetLeagueManager();
    // Callers get default data rather than an error, and report the missing manager through their
    // own flag.
    if (!Leagues) return Data;
    Leagues->GetPerkTrees(Data.PerkTrees);
    // UsedPoints and the upgrade data must both be filled before AvailablePoints is worked out
    // from them below.
    Data.UsedPoints = Leagues->GetLocalMemberSpentPerkPoints();
    Data.UpgradeData = std::make_shared<FPerksUpgradeData>();
    Leagues->GetPerksUpgradeData(*Data.UpgradeData);
    // The level's points, which a stored level outside the table does not have.
    Data.AvailablePoints = std::max(0, Data.UpgradeData->PerkPointsTotal - Data.UsedPoints);
    Data.CurrentUserRank = Leagues->GetLocalPlayerRank();
    return Data;
}

void UOnlineGameData::SpendPerkPoint(const FString& PerkID, TCompletion<const FPerksMenuData&> OnComplete) {
    ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false, FPerksMenuData{}));
    Leagues->SpendPerkPoint(PerkID, FOrvexResponseDelegate([this, OnComplete](const FOrvexResponse& Response) {
                                // The menu data is rebuilt on failure too, so the perks menu can
                                // redraw from the manager's current state whichever way the
                                // request went.
                                OnComplete.ExecuteIfBound(Response.IsSuccess(), MakePerksMenuData());
                            }));
}

void UOnlineGameData::ResetPerks(TCompletion<const FPerksMenuData&> OnComplete) {
    ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false, FPerksMenuData{}));
    Leagues->ResetPerks(FOrvexResponseDelegate([this, OnComplete](const FOrvexResponse& Response) {
        OnComplete.ExecuteIfBound(Response.IsSuccess(), MakePerksMenuData());
    }));
}

// Shared body of the three upgrades. Action is the manager's method to call and Level the progress
// field to read back, both given as member pointers. UpgradeArmory, for instance, passes the
// manager's UpgradeArmory and ArmoryUpgradeLevel; the compiler does not check that the two belong
// together, so a new caller must pair them correctly.
void UOnlineGameData::Upgrade(void (ULeagueManager::*Action)(FOrvexResponseDelegate),
                              int32 FLeagueProgressionServerData::*Level,
                              TCompletion<const FLeagueUpgradeResult&> OnComplete) {
    ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false, FLeagueUpgradeResult{}));
    (Leagues->*Action)(FOrvexResponseDelegate([this, Level, OnComplete](const FOrvexResponse& Response) {
        const ULeagueManager* Leagues = GetLeagueManager();
        FLeagueUpgradeResult Result;
        // Reads the stored level instead of adding one to the old level. After a failed request
        // this is simply the level the manager holds, and without a manager NewLevel keeps its
        // default.
        if (Leagues) Result.NewLevel = Leagues->PlayerLeague.ProgressionData.server_data.*Level;
        OnComplete.ExecuteIfBound(Response.IsSuccess(), Result);
    }));
}

void UOnlineGameData::UpgradeArmory(TCompletion<const FLeagueUpgradeResult&> OnComplete) {
    Upgrade(&ULeagueManager::UpgradeArmory, &FLeagueProgressionServerData::ArmoryUpgradeLevel, std::move(OnComplete));
}

void UOnlineGameData::UpgradeMercenaries(TCompletion<const FLeagueUpgradeResult&> OnComplete) {
    Upgrade(&ULeagueManager::UpgradeMercenaries, &FLeagueProgressionServerData::MercenaryUpgradeLevel,
            std::move(OnComplete));
}

void UOnlineGameData::UpgradePerks(TCompletion<const FLeagueUpgradeResult&> OnComplete) {
    Upgrade(&ULeagueManager::UpgradePerks, &FLeagueProgressionServerData::PerkUpgradeLevel, std::move(OnComplete));
}

void UOnlineGameData::SetMercenary(const FString& CharacterID, int32 SlotIndex, TCompletion<> OnComplete) {
    ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false));
    // SlotIndex is passed on without a range check here, so this layer gives no guarantee about
    // it.
    Leagues->SetMercenary(CharacterID, SlotIndex, TellFlag(std::move(OnComplete)));
}
