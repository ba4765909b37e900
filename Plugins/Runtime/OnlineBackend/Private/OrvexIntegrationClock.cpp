#include <cmath>

#include "Core/Clock.h"
#include "Core/Log.h"
#include "OrvexIntegration.h"
#include "OrvexValueUtils.h"
#include "orvex/Client.h"
#include "orvex/services/HealthService.h"

namespace {

/// More than a device's clock strays from the real time between two measurements, and less than anyone sets it by.
constexpr double MaxClockStraySeconds = 5;
/// Between the tries of a measurement that a set clock calls for.
constexpr double RemeasureRetrySeconds = 5;
/// The back end tells its time in whole seconds, and the request takes its time there and back.
constexpr double MeasurePrecisionSeconds = 2;

}  // namespace

void UOrvexIntegration::SyncServerTime(FOrvexResponseDelegate OnComplete) {
    m_bServerTimeKnown = false;
    MeasureServerTime(std::move(OnComplete));
}

void UOrvexIntegration::RefreshServerTime() {
    if (m_MeasurementsUnderway == 0) MeasureServerTime({});
}

void UOrvexIntegration::MeasureServerTime(FOrvexResponseDelegate OnComplete) {
    if (!m_Connection) return OnComplete.Execute(FOrvexResponse::Refusal());
    ++m_MeasurementsUnderway;
    GetClient()->getHealthService()->getTime([this, OnComplete](const orvex::Datetime& Time, orvex::Request* Request) {
        m_MeasurementsUnderway = std::max(m_MeasurementsUnderway - 1, 0);
        FOrvexResponse Response = FOrvexResponse::FromRequest(Request);
        // For a reply without a date the service gives the device's own time, which measures nothing.
        if (Response.IsSuccess() && !orvex::valueAs<orvex::Datetime>(Response.GetValueView().get("time"))) {
            Response.Result = EOrvexResult::ClientError;
        }
        if (Response.IsSuccess()) {
            // One reading of the device's clock, for the offset and for watching it.
            const IClock& Clock = GetClock();
            const FDateTime DeviceUtc = Clock.Read().Utc;
            const double Seconds = Clock.GetSeconds();
            const FTimespan Offset = FOrvexValueUtils::ToDateTime(Time) - DeviceUtc;
            // A measurement that agrees with the offset still trusted, as far as it can tell, keeps it: taken at each
            // sign-in, it would step the server's time back by up to a second as often as not.
            const bool bAgrees = m_bServerTimeKnown && !HasDeviceClockBeenSet(DeviceUtc, Seconds) &&
                                 std::abs((Offset - m_ServerTimeOffset).GetTotalSeconds()) < MeasurePrecisionSeconds;
            if (!bAgrees) m_ServerTimeOffset = Offset;
            m_MeasuredAtUtc = DeviceUtc;
            m_MeasuredAtSeconds = Seconds;
            m_bServerTimeKnown = true;
            m_bRemeasureWanted = false;
        } else if (m_bRemeasureWanted) {
            m_RemeasureNotBefore = GetClock().GetSeconds() + RemeasureRetrySeconds;
        }
        OnComplete.Execute(Response);
    });
}

bool UOrvexIntegration::HasDeviceClockBeenSet() const {
    const IClock& Clock = GetClock();
    return HasDeviceClockBeenSet(Clock.Read().Utc, Clock.GetSeconds());
}

bool UOrvexIntegration::HasDeviceClockBeenSet(FDateTime DeviceUtc, double Seconds) const {
    const double WallSeconds = (DeviceUtc - m_MeasuredAtUtc).GetTotalSeconds();
    return std::abs(WallSeconds - (Seconds - m_MeasuredAtSeconds)) > MaxClockStraySeconds;
}

FDateTime UOrvexIntegration::ReadServerTime(bool* bKnown, bool bLocal) const {
    const IClock& Clock = GetClock();
    const FClockReading Device = Clock.Read();
    const double Seconds = Clock.GetSeconds();
    const bool bSet = m_MeasuredAtUtc.IsSet() && HasDeviceClockBeenSet(Device.Utc, Seconds);
    // Known from the very reading that finds the clock set, before any tick has seen it.
    if (bKnown) *bKnown = m_bServerTimeKnown && !bSet;
    const FTimespan ToLocal = bLocal ? Device.GetUtcOffset() : FTimespan();
    if (!bSet) return Device.Utc + m_ServerTimeOffset + ToLocal;
    // A clock that its user has set tells nothing of the server's until it is measured again, however long that
    // fails: the real seconds since the last measurement do.
    return m_MeasuredAtUtc + m_ServerTimeOffset + FTimespan::FromSeconds(Seconds - m_MeasuredAtSeconds) + ToLocal;
}

void UOrvexIntegration::WatchDeviceClock() {
    if (m_bServerTimeKnown && HasDeviceClockBeenSet()) {
        LogWarning("The device's clock has been set: the server's clock is measured again.");
        m_bServerTimeKnown = false;
        m_bRemeasureWanted = true;
        m_RemeasureNotBefore = 0;
    }
    if (m_bRemeasureWanted && m_MeasurementsUnderway == 0 && GetClock().GetSeconds() >= m_RemeasureNotBefore) {
        SyncServerTime({});
    }
}

bool UOrvexIntegration::SyncServerTimeBlocking() {
    const auto bSucceeded = std::make_shared<std::optional<bool>>();
    SyncServerTime([bSucceeded](const FOrvexResponse& Response) { *bSucceeded = Response.IsSuccess(); });
    TickUntil([&] { return bSucceeded->has_value(); });
    return bSucceeded->value_or(false);
}

FDateTime UOrvexIntegration::GetServerTime(bool* bKnown) const {
    return ReadServerTime(bKnown, false);
}

FDateTime UOrvexIntegration::GetServerLocalTime(bool* bKnown) const {
    return ReadServerTime(bKnown, true);
}
