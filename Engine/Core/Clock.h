#pragma once

#include "Core/DateTime.h"
#include "Core/Service.h"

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
};

class FSystemClock final : public IClock {
public:
    FClockReading Read() const override;
    double GetSeconds() const override;
};

/// A clock that moves only when it is told to.
class FManualClock final : public IClock {
public:
    explicit FManualClock(FDateTime Utc = FDateTime(2024, 1, 1, 12), FTimespan UtcOffset = {})
        : m_Utc(Utc), m_UtcOffset(UtcOffset) {}

    FClockReading Read() const override { return {m_Utc, m_Utc + m_UtcOffset}; }
    double GetSeconds() const override { return m_Elapsed.GetTotalSeconds(); }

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
