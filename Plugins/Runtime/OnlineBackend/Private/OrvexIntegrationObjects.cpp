// Clans, objects and their leaderboards.

#include "OrvexCompletions.h"
#include "orvex/Client.h"
#include "orvex/models/Object.h"
#include "orvex/models/Profile.h"
#include "orvex/services/ClanMembersService.h"
#include "orvex/services/ClansService.h"
#include "orvex/services/ObjectsService.h"

namespace {

// Passes the response on without calling BuildErrorReport, so a failed clan request is left for
// the caller to deal with.
orvex::RequestCompletion RespondWithoutReport(FOrvexResponseDelegate OnComplete) {
    return [OnComplete](orvex::Request* Request) { OnComplete.Execute(FOrvexResponse::FromRequest(Request)); };
}

using FLeaderboardPage = orvex::PagedSharedPtrResult<orvex::ObjectLeaderboardEntry>;

// Items that are null or whose object cannot be wrapped are left out, so the result can be shorter
// than the page. Ranks come from the items and not from their position: if the second of ranks 1,
// 2 and 3 is left out, the result holds 1 and 3.
std::vector<FOrvexObjectLeaderboardEntry> WrapEntries(const FLeaderboardPage& Page, const UClass* ObjectClass,
                                                      const UClass* OwnerProfileClass) {
    std::vector<FOrvexObjectLeaderboardEntry> Entries;
    for (const auto& Item : Page.items) {
        auto* Object = Item ? UOrvexModel::CreateWrapper<UOrvexObject>(Item->getObject(), ObjectClass) : nullptr;
        if (!Object) continue;
        // The owner's profile is not checked, so an entry stays in the list even when this is
        // null.
        Object->m_ownerProfile =
            UOrvexModel::CreateWrapper<UOrvexProfile>(Item->getObject()->getOwnerProfile(), OwnerProfileClass);
        Entries.push_back({Object, static_cast<int32>(Item->getRank())});
    }
    return Entries;
}

}  // namespace

void FOrvexLeaderboardOptions::ApplyTo(orvex::LeaderboardOptions& Options) const {
    Options.setFields(ToStringList(Fields));
    Options.setCount(Count);
    // Groups are set one key at a time, in addition to the fields and the count.
    for (const auto& [Key, Value] : Groups) Options.setGroup(Key, Value);
}

void UOrvexIntegration::DeleteClan(const FString& ClanType, const FString& ClanId, FOrvexResponseDelegate OnComplete) {
    // The copies are needed because the task runs in a later tick, when the caller's strings may
    // be gone.
    Queue([=](orvex::Client& Client) {
        Client.getClansService()->deleteClan(ClanType, ClanId, RespondWithoutReport(OnComplete));
    });
}

void UOrvexIntegration::UpdateClanMemberRole(const FString& ClanType, const FString& ClanId, const FString& MemberId,
                                             const FString& Role, FOrvexResponseDelegate OnComplete) {
    Queue([=](orvex::Client& Client) {
        Client.getClanMembersService()->updateRole(ClanType, ClanId, MemberId, Role, RespondWithoutReport(OnComplete));
    });
}

void UOrvexIntegration::ListObjects(TSubclassOf<UOrvexObject> Class, const FString& ObjectType,
                                    FOrvexObjectsDelegate OnComplete) {
    // This listing is sent at once and not queued like its neighbours, so it needs its own check
    // for a connection and may answer within the call.
    if (!m_Connection) return OnComplete.Execute(FOrvexResponse::Refusal(), {});
    orvex::ObjectListByTypeOptions Options;
    Options.setFields({"data"});
    GetClient()->getObjectsService()->listByType(ObjectType, Options, [=](const auto& Page, orvex::Request* Request) {
        OnComplete.Execute(ReportedResponse(Request), WrapAll<UOrvexObject>(Page.items, Class));
    });
}

void UOrvexIntegration::ShowObjectLeaderboard(const FString& ObjectType, const FString& Leaderboard,
                                              TSubclassOf<UOrvexObject> ObjectClass,
                                              TSubclassOf<UOrvexProfile> OwnerProfileClass,
                                              const FOrvexLeaderboardOptions& Options,
                                              FOrvexLeaderboardDelegate OnComplete) {
    // Page.total is passed on as the back end gave it, so it can be larger than the number of
    // entries handed over. The page is wrapped and handed on even when the request failed.
    const auto OnPage = [=](const FLeaderboardPage& Page, orvex::Request* Request) {
        OnComplete.Execute(FOrvexResponse::FromRequest(Request), WrapEntries(Page, ObjectClass, OwnerProfileClass),
                           Page.total);
    };
    Queue([=](orvex::Client& Client) {
        orvex::ObjectLeaderboardShowOptions Query;
        // The query is built inside the task from a copy of the caller's options, which need not
        // outlive this call.
        Options.ApplyTo(Query);
        Query.setFields({"data"});
        Query.setOwnerProfileFields(
            {"data.displayName", "server_data.teamSets", "server_data.avatar", "server_data.arenaTeamThreatLevel"});
        Client.getObjectsService()->showLeaderboard(ObjectType, Leaderboard, Query, OnPage);
    });
}
