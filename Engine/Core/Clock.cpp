#include "Core/Clock.h"

#include <chrono>
#include <ctime>

FClockReading FSystemClock::Read() const {
    using FTicks = std::chrono::duration<int64, std::ratio<1, FTimespan::TicksPerSecond>>;
    const auto Now = std::chrono::system_clock::now();
    const FDateTime Utc =
        FDateTime::FromUnixTimestamp(0) + FTimespan(std::chrono::duration_cast<FTicks>(Now.time_since_epoch()).count());

    const std::time_t Seconds = std::chrono::system_clock::to_time_t(Now);
    std::tm Local{};
    localtime_r(&Seconds, &Local);
    return {Utc, Utc + FTimespan(Local.tm_gmtoff * FTimespan::TicksPerSecond)};
}

double FSystemClock::GetSeconds() const {
    static const auto Start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

FTimespan FShiftedClock::ToMidday(FDateTime Date) {
    const FClockReading Now = FSystemClock().Read();
    return Date.GetDate() + FTimespan::FromHours(12) - FTimespan(Now.GetUtcOffset().GetTicks() / 2) - Now.Utc;
}

FClockReading FShiftedClock::Read() const {
    FClockReading Reading = m_System.Read();
    const FTimespan Shift(m_ShiftTicks.load());
    Reading.Utc += Shift;
    Reading.Local += Shift;
    return Reading;
}

IClock& GetClock() {
    static FSystemClock SystemClock;
    return TServiceOverride<IClock>::CurrentOr(SystemClock);
}
