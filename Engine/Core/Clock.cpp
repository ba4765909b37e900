#include "Core/Clock.h"

#include <chrono>
#include <ctime>

namespace {

FClockReading AtMoment(FDateTime Utc) {
    return {Utc, Utc + FSystemClock().GetUtcOffsetAt(Utc)};
}

}  // namespace

FClockReading FSystemClock::Read() const {
    using FTicks = std::chrono::duration<int64, std::ratio<1, FTimespan::TicksPerSecond>>;
    const auto Now = std::chrono::system_clock::now();
    return AtMoment(FDateTime::FromUnixTimestamp(0) +
                    FTimespan(std::chrono::duration_cast<FTicks>(Now.time_since_epoch()).count()));
}

FTimespan FSystemClock::GetUtcOffsetAt(FDateTime Utc) const {
    const std::time_t Seconds = (Utc - FDateTime::FromUnixTimestamp(0)).GetTicks() / FTimespan::TicksPerSecond;
    std::tm Local{};
    localtime_r(&Seconds, &Local);
    return FTimespan(Local.tm_gmtoff * FTimespan::TicksPerSecond);
}

double FSystemClock::GetSeconds() const {
    static const auto Start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

FTimespan FShiftedClock::ToMidday(FDateTime Date) {
    // The zone's offset on that date, not on the machine's: a moment set in another season is an hour off otherwise.
    const FDateTime Noon = Date.GetDate() + FTimespan::FromHours(12);
    return Noon - FTimespan(FSystemClock().GetUtcOffsetAt(Noon).GetTicks() / 2) - FSystemClock().Read().Utc;
}

FClockReading FShiftedClock::Read() const {
    // Local time is the zone's at the shifted moment, so the clock keeps the zone's changes to and from summer time.
    return AtMoment(m_System.Read().Utc + FTimespan(m_ShiftTicks.load()));
}

IClock& GetClock() {
    static FSystemClock SystemClock;
    return TServiceOverride<IClock>::CurrentOr(SystemClock);
}
