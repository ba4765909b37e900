// Every route that the back end serves, struck by each kind of mishap. A route joins by being registered.

#include <fmt/core.h>

#include "Core/Strings.h"
#include "Support/Backend/BackendFixture.h"

namespace {

/// Arguments that get a call past its first check, for the calls that need some. Any other gets none.
const std::map<FString, FJsonObject> ArgumentsOf = {
    {"start_campaign_battle", {{"campaignName", "Campaign1"}, {"battleName", "C1_B1"}, {"difficulty", 0}}},
    {"set_team", {{"TeamMembers", FJsonArray{"Tarnex_A"}}, {"TeamType", "Singleplayer"}}},
    {"claim_daily_mission_rewards", {{"missionID", "Login"}}},
    {"claim_achievement_rewards", {{"achievementType", "OwnCharacters"}}},
};

struct FRequest {
    FString Verb;
    FString Path;
    FJsonObject Arguments;
};

/// The route's pattern as a request of this player's: "{id}" is the player, any other part "x".
FRequest MakeRequest(const FString& Pattern, const FString& AccountId) {
    const size_t Space = Pattern.find(' ');
    FRequest Request{ToLower(Pattern.substr(0, Space)), Pattern.substr(Space + 1), {}};
    if (Request.Verb == "*") Request.Verb = "put";
    Request.Path = Replace(Request.Path, "{id}", AccountId);
    for (size_t Open; (Open = Request.Path.find('{')) != FString::npos;) {
        Request.Path.replace(Open, Request.Path.find('}', Open) - Open + 1, "x");
    }
    const FString Function = Request.Path.substr(Request.Path.rfind('/') + 1);
    if (const auto Known = ArgumentsOf.find(Function); Known != ArgumentsOf.end()) Request.Arguments = Known->second;
    return Request;
}

enum class EKind { Refused, ServerError, ReplyLost };

FFault MakeFault(EKind Kind, const FString& Path) {
    switch (Kind) {
        case EKind::Refused: return {.Path = Path, .Status = 400, .Error = EServerError::InvalidDataOperation};
        case EKind::ServerError: return {.Path = Path, .Status = 500};
        case EKind::ReplyLost: return {.Path = Path, .Kind = EFault::DropReply};
    }
    return {};
}

/// All of the player's records that the game sees.
FString Snapshot(FTestPlayer& Player) {
    return WriteJson(Player.Send("get", "/profiles/" + Player.GetAccountId()).Body);
}

TEST(FaultMatrix, EveryRouteUnderEveryMishapChangesNothingOrPaysOnce) {
    FTestBackend Backend({.FixedTime = FDateTime(2030, 6, 15, 12), .bNewPlayersSkipTutorials = true});
    const std::vector<FString> Patterns = FLocalBackend::GetRoutePatterns();
    int32 Struck = 0, Routes = 0;
    for (const FString& Pattern : Patterns) {
        // The stand-ins of the tests' own, which pay on every call on purpose.
        if (Contains(Pattern, "/test_")) continue;
        ++Routes;
        for (const EKind Kind : {EKind::Refused, EKind::ServerError, EKind::ReplyLost}) {
            // A player of their own, since a route may end the session or the account.
            FTestPlayer Player(Backend.GetUrl());
            ASSERT_TRUE(Player.SignIn(fmt::format("matrix-{}", Struck++)).IsOk());
            const FRequest Request = MakeRequest(Pattern, Player.GetAccountId());
            const FString What = fmt::format("{} under mishap {}", Pattern, int32(Kind));
            const FString Before = Snapshot(Player);

            Backend.InjectFault(MakeFault(Kind, Request.Path));
            const FTestReply Reply = Player.Send(Request.Verb, Request.Path, Request.Arguments);
            if (Kind != EKind::ReplyLost) {
                EXPECT_EQ(Reply.Status, Kind == EKind::Refused ? 400 : 500) << What;
                if (Kind == EKind::Refused) {
                    EXPECT_FALSE(Reply["msg"].AsString().empty()) << What;
                }
                EXPECT_EQ(Snapshot(Player), Before) << What << " changed the records";
                continue;
            }
            // Served once, but the client never heard, and so sends it again.
            EXPECT_EQ(Reply.Status, -1) << What;
            const FString AfterOne = Snapshot(Player);

            const FTestReply Resent = Player.Send(Request.Verb, Request.Path, Request.Arguments);
            EXPECT_LT(Resent.Status, 500) << What << ": " << WriteJson(Resent.Body);
            if (Resent.Status >= 400) {
                EXPECT_TRUE(Resent.Status < 470 || Resent.Status > 475) << What;
                EXPECT_FALSE(Resent["msg"].AsString().empty()) << What;
            }
            if (Resent.Status != 401) {
                EXPECT_EQ(Snapshot(Player), AfterOne) << What << " paid twice";
            }
        }
    }
    fmt::print("The fault matrix struck {} routes with 3 kinds of mishap each.\n", Routes);
    EXPECT_GT(Routes, 20);
}

}  // namespace
