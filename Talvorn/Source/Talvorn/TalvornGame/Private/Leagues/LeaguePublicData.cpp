// What the league menus show of a league and its members.

#include "App/ServerTime.h"
#include "Core/Strings.h"
#include "Leagues/LeagueManager.h"
#include "Profile/PlayerProfile.h"
#include "Store/Price.h"

namespace {

/// The value of that name, with or without the enumeration's own prefix, in any case; 255 for none.
template <class E>
E ParseLeagueEnum(const FString& Text) {
    const std::optional<E> Value = ParseEnum<E>(Text);
    // An unreadable setting thus differs from the real choices: SearchLeagues does not take such a
    // visibility for public.
    return Value ? *Value : E(255);
}

// The length of a day as a span of time, measured from the check-in and not from midnight.
constexpr FTimespan CheckInPeriod(FTimespan::TicksPerDay);

}  // namespace

void ULeagueManager::GetLeagueCreationPrices(std::vector<TObjectPtr<UCurrencyPrice>>& OutPrices) const {
    // Soft currency comes first, then hard. Both amounts are those of the last tuning copy, not
    // read afresh from the game data.
    OutPrices = {UCurrencyPrice::Create(ECurrencyType::SoftCurrency, GlobalData.LeagueCreationCostSoftCurrency),
                 UCurrencyPrice::Create(ECurrencyType::HardCurrency, GlobalData.LeagueCreationCostHardCurrency)};
}

// Applicants and kicked members keep records in the same list, so its plain size would overstate
// how full a league is.
int32 ULeagueManager::CountActiveMembers(const std::vector<FOrvexLeagueMember>& Members) {
    return int32(std::ranges::count(Members, FString(LeagueNames::ActiveStatus), &FOrvexLeagueMember::status));
}

void ULeagueManager::MakeLeaguePublicData(FLeaguePublicData& OutData, const FLeagueProfile& League) const {
    const FOrvexLeague& Data = League.Data;
    // The public tag, not the internal id. Menus hand it back to JoinOrApplyToLeague, which looks
    // leagues up by tag.
    OutData.ID = Data.tag;
    OutData.Name = Data.name;
    // A league whose roster has no leader, for instance one with no members loaded, gets an empty
    // leader name.
    const auto Leader = std::ranges::find_if(League.Members, [](const FOrvexLeagueMember& Member) {
        return RankFromRole(Member.role) == ELeagueRank::ELR_Leader;
    });
    OutData.LeaderName = Leader != League.Members.end() ? Leader->profile.data.displayName : FString();
    OutData.Rating = 0;
    OutData.Rank = 0;
    OutData.TV = int32(League.CombinedThreatValue);
    OutData.CurrentMemberCount = CountActiveMembers(League.Members);
    OutData.MaxMemberCount = LeagueClanType.member_limit;
    OutData.IconName = FName(Data.server_data.Icon);
    OutData.LanguageName = FName(Data.server_data.Language);
    OutData.IntroMessage = Data.server_data.IntroMessage;
    OutData.LeagueVisibility = ParseLeagueEnum<ELeagueVisibility>(Data.server_data.Visibility);
    OutData.LeagueJoinability = ParseLeagueEnum<ELeagueJoinability>(Data.server_data.AdmissionType);
    // Stored upgrade levels count from zero and shown ones from one: an armory stored as 0 appears
    // as level 1.
    OutData.ArmoryUpgradeData.Level = League.ProgressionData.server_data.ArmoryUpgradeLevel + 1;
    OutData.PerksUpgradeData.Level = League.ProgressionData.server_data.PerkUpgradeLevel + 1;
}

// Splits the roster by status into members and applicants. Both lists are emptied first, and
// without a profile they are still filled, but the local player's check-in is not refined.
void ULeagueManager::GetLeagueMemberData(std::vector<std::shared_ptr<FLeagueMemberData>>& OutMembers,
                                         std::vector<std::shared_ptr<FLeagueMemberData>>& OutApplicants) const {
    OutMembers.clear();
    OutApplicants.clear();
    const UPlayerProfile* Profile = GetPlayerProfile();
    for (const FOrvexLeagueMember& Member : PlayerLeague.Members) {
        // A kicked member keeps a record, but belongs to neither list.
        if (Member.status == LeagueNames::ActiveStatus) {
            MakeLeagueMemberData(Member, OutMembers);
            // The player checks in once on each of their days, wherever they are, as the back end counts it.
            if (Profile && EqualsIgnoreCase(Member.account_id, Profile->GetAccountId())) {
                // Replaces the rolling estimate that MakeLeagueMemberData has just made for the
                // last entry. After a check-in at 20:00, that estimate would still hold at 09:00
                // the next morning, 13 hours later, though the player may check in again on the
                // new day. It relies on the call above having added exactly one entry.
                OutMembers.back()->CheckedIn =
                    Profile->GetTodaysDailyRecord().leagueCheckedIn || m_CheckedInOn == GetPlayersToday(Profile);
            }
        } else if (Member.status == LeagueNames::AppliedStatus) {
            MakeLeagueMemberData(Member, OutApplicants);
        }
    }
}

void ULeagueManager::MakeLeagueMemberData(const FOrvexLeagueMember& Member,
                                          std::vector<std::shared_ptr<FLeagueMemberData>>& Out) {
    auto Data = std::make_shared<FLeagueMemberData>();
    Data->AccountID = Member.account_id;
    Data->Name = Member.profile.data.displayName;
    Data->IconName = FName("NEEDS_IMPLEMENTATION");
    Data->Level = Member.profile.server_data.accountLevel;
    Data->Rank = RankFromRole(Member.role);
    Data->LastOnlineTime = Member.profile.last_login;
    // A check-in stamped in the future counts as well.
    const std::optional<FDateTime> CheckIn = FDateTime::ParseIso8601(Member.server_data.LastCheckIn);
    // A missing or unreadable stamp counts as not checked in. A stamp 23 hours old passes, one of
    // exactly a day still does, and one of 25 hours does not.
    Data->CheckedIn = CheckIn && GetOrvexServerTime() - *CheckIn <= CheckInPeriod;
    Out.push_back(std::move(Data));
}

void ULeagueManager::SearchLeagues(std::vector<std::shared_ptr<FLeaguePublicData>>& OutResults,
                                   const FString& Text) const {
    OutResults.clear();
    const auto Add = [&](const FLeagueProfile& League) {
        auto Data = std::make_shared<FLeaguePublicData>();
        MakeLeaguePublicData(*Data, League);
        OutResults.push_back(std::move(Data));
    };
    // Text is compared with the tag alone, not with league names, and gives one result at most.
    // The filters below do not apply to it, so a private league can be found by someone who has
    // its tag.
    if (!Text.empty()) {
        const auto Found =
            std::ranges::find(JoinableLeagues, Text, [](const FLeagueProfile& League) { return League.Data.tag; });
        if (Found != JoinableLeagues.end()) Add(*Found);
        return;
    }
    const UPlayerProfile* Profile = GetPlayerProfile();
    const FString AccountId = Profile ? Profile->GetAccountId() : FString();
    for (const FLeagueProfile& League : JoinableLeagues) {
        // A league where the player's application is pending is hidden, so that it is not offered
        // a second time.
        const bool bApplied = std::ranges::any_of(League.Members, [&](const FOrvexLeagueMember& Member) {
            return Member.account_id == AccountId && Member.status == LeagueNames::AppliedStatus;
        });
        // An entry without an id could not be joined, since the requests need one, and one without
        // members has nobody to show as its leader.
        if (ParseLeagueEnum<ELeagueVisibility>(League.Data.server_data.Visibility) == ELeagueVisibility::ELV_Public &&
            !League.Data.id.empty() && !League.Members.empty() && !bApplied) {
            Add(League);
        }
    }
}

// ELR_None stands both for an account that is not in the roster and for a member whose role is not
// recognised.
ELeagueRank ULeagueManager::GetMemberRank(const FString& AccountId) const {
    const auto Found = std::ranges::find_if(PlayerLeague.Members, [&](const FOrvexLeagueMember& Member) {
        return EqualsIgnoreCase(Member.account_id, AccountId);
    });
    return Found != PlayerLeague.Members.end() ? RankFromRole(Found->role) : ELeagueRank::ELR_None;
}

ELeagueRank ULeagueManager::GetLocalPlayerRank() const {
    const UPlayerProfile* Profile = GetPlayerProfile();
    // Without a profile the player has no rank, which is the same answer as for someone outside
    // the league.
    return Profile ? GetMemberRank(Profile->GetAccountId()) : ELeagueRank::ELR_None;
}
