#pragma once

#include "Core/DateTime.h"
#include "Core/Service.h"

#include <atomic>

/// One moment in both forms, so that their difference is exactly the zone's offset.
struct FClockReading {
    FDateTime Utc;
    FDateTime Local;

    FTimespan GetUtcOffset() const { return Local - Utc; }
};

class IClock {
public:
    virtual ~IClock() = default;
    /// The device's date and time, which its user can set at will.
    virtual FClockReading Read() const = 0;
    /// Real seconds from an arbitrary start. Never goes back.
    virtual double GetSeconds() const = 0;
    /// How far the device's zone stands from UTC at that moment, which differs by season where it keeps summer time.
    virtual FTimespan GetUtcOffsetAt(FDateTime Utc) const = 0;
};

class FSystemClock final : public IClock {
public:
    FClockReading Read() const override;
    double GetSeconds() const override;
    /// The process's zone (TZ).
    FTimespan GetUtcOffsetAt(FDateTime Utc) const override;
};

/// The system's clock set off by a span, which can grow. Its local time is the zone's at the moment that it reads, so a
/// span into another season has that season's offset. The seconds that frames are measured in do not jump.
class FShiftedClock final : public IClock {
public:
    explicit FShiftedClock(FTimespan Shift = {}) : m_ShiftTicks(Shift.GetTicks()) {}

    /// The span that brings the system's clock to noon less half the zone's offset in UTC on that date, which is noon
    /// plus half of it on the device: the same date in both, and as far from both midnights as that date allows, five
    /// hours at the least in the zones of -12 to +14 hours.
    static FTimespan ToMidday(FDateTime Date);

    FClockReading Read() const override;
    double GetSeconds() const override { return m_System.GetSeconds(); }
    FTimespan GetUtcOffsetAt(FDateTime Utc) const override { return m_System.GetUtcOffsetAt(Utc); }
    FTimespan GetShift() const { return FTimespan(m_ShiftTicks.load()); }
    void Advance(FTimespan Span) { m_ShiftTicks += Span.GetTicks(); }

private:
    FSystemClock m_System;
    std::atomic<int64> m_ShiftTicks;
};

/// A clock that moves only when it is told to.
class FManualClock final : public IClock {
public:
    explicit FManualClock(FDateTime Utc = FDateTime(2024, 1, 1, 12), FTimespan UtcOffset = {})
        : m_Utc(Utc), m_UtcOffset(UtcOffset) {}

    FClockReading Read() const override { return {m_Utc, m_Utc + m_UtcOffset}; }
    double GetSeconds() const override { return m_Elapsed.GetTotalSeconds(); }
    /// Its zone keeps one offset all year.
    FTimespan GetUtcOffsetAt(FDateTime) const override { return m_UtcOffset; }

    void Advance(FTimespan Span) {
        m_Utc += Span;
        m_Elapsed += Span;
    }
    /// Moves the date as a user would in the device's settings: no time passes.
    void SetUtc(FDateTime Utc) { m_Utc = Utc; }
    void SetUtcOffset(FTimespan Offset) { m_UtcOffset = Offset; }

private:
    FDateTime m_Utc;
    FTimespan m_UtcOffset;
    FTimespan m_Elapsed;
};

/// The system's clock, unless a `TServiceOverride<IClock>` is alive.
IClock& GetClock();
