#include "Core/Clock.h"
#include "OrvexIntegration.h"
#include "OrvexValueUtils.h"
#include "orvex/Client.h"
#include "orvex/services/HealthService.h"

void UOrvexIntegration::SyncServerTime(FOrvexResponseDelegate OnComplete) {
    m_bServerTimeKnown = false;
    if (!m_Connection) return OnComplete.Execute(FOrvexResponse::Refusal());
    GetClient()->getHealthService()->getTime([this, OnComplete](const orvex::Datetime& Time, orvex::Request* Request) {
        FOrvexResponse Response = FOrvexResponse::FromRequest(Request);
        // For a reply without a date the service gives the device's own time, which measures nothing.
        if (Response.IsSuccess() && !orvex::valueAs<orvex::Datetime>(Response.GetValueView().get("time"))) {
            Response.Result = EOrvexResult::ClientError;
        }
        if (Response.IsSuccess()) {
            m_ServerTimeOffset = FOrvexValueUtils::ToDateTime(Time) - FDateTime::UtcNow();
            m_bServerTimeKnown = true;
        }
        OnComplete.Execute(Response);
    });
}

bool UOrvexIntegration::SyncServerTimeBlocking() {
    const auto bSucceeded = std::make_shared<std::optional<bool>>();
    SyncServerTime([bSucceeded](const FOrvexResponse& Response) { *bSucceeded = Response.IsSuccess(); });
    TickUntil([&] { return bSucceeded->has_value(); });
    return bSucceeded->value_or(false);
}

FDateTime UOrvexIntegration::GetServerTime(bool* bKnown) const {
    if (bKnown) *bKnown = m_bServerTimeKnown;
    return FDateTime::UtcNow() + m_ServerTimeOffset;
}

FDateTime UOrvexIntegration::GetServerLocalTime(bool* bKnown) const {
    if (bKnown) *bKnown = m_bServerTimeKnown;
    return FDateTime::Now() + m_ServerTimeOffset;
}
