#include "ManagerFixture.h"

#include "Core/Application.h"
#include "OrvexIntegration.h"
#include "ServerFunction.h"

namespace {

FJsonObject GiveFixedReply(FCall& Call, const FString& Function) {
    const FDocument Reply = Call.Document("replies")[Function];
    Require(Reply.Exists(), "Refused.");
    Call.Document("arguments")[Function] = Call.Args.Get();
    return QuotedJson(Reply.Text()).AsObject();
}

}  // namespace

#define FIXED_REPLY(Function)                   \
    SERVER_FUNCTION(Function) {                 \
        return GiveFixedReply(Call, #Function); \
    }

FIXED_REPLY(claim_achievement_rewards)
FIXED_REPLY(claim_daily_mission_rewards)
FIXED_REPLY(end_remote_mission)

FManagerFixture::FManagerFixture() {
    LogIn();
    RunUntil([] { return Game().IsOnlineReady(); });
}

void FManagerFixture::Reply(const FString& Function, std::string_view Json) {
    Backend.Transact(Profile().GetAccountId(),
                     [&](FCall& Call) { Call.Document("replies")[Function] = FString(Json); });
}

FJsonValue FManagerFixture::Sent(const FString& Function) {
    FJsonValue Arguments;
    Backend.Transact(Profile().GetAccountId(), [&](FCall& Call) { Arguments = Call.Document("arguments")[Function]; });
    return Arguments;
}

void FManagerFixture::Settle() {
    Engine->Step();
    RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
}
