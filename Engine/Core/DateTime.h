#pragma once

#include "Core/CoreTypes.h"

#include <compare>
#include <optional>
#include <string_view>

/// A signed length of time, in ticks of 100 ns. Arithmetic saturates.
class FTimespan {
public:
    static constexpr int64 TicksPerMillisecond = 10'000;
    static constexpr int64 TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64 TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64 TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64 TicksPerDay = 24 * TicksPerHour;

    constexpr FTimespan() = default;
    constexpr explicit FTimespan(int64 Ticks) : m_Ticks(Ticks) {}
    FTimespan(int32 Hours, int32 Minutes, int32 Seconds);
    FTimespan(int32 Days, int32 Hours, int32 Minutes, int32 Seconds, int32 Milliseconds = 0);

    static constexpr FTimespan Zero() { return {}; }
    static constexpr FTimespan MaxValue() { return FTimespan(INT64_MAX); }
    static constexpr FTimespan MinValue() { return FTimespan(INT64_MIN); }
    static FTimespan FromDays(double Days);
    static FTimespan FromHours(double Hours);
    static FTimespan FromMinutes(double Minutes);
    static FTimespan FromSeconds(double Seconds);
    static FTimespan FromMilliseconds(double Milliseconds);

    constexpr int64 GetTicks() const { return m_Ticks; }
    constexpr bool IsZero() const { return m_Ticks == 0; }

    // The components, each with the sign of the whole.
    int32 GetDays() const { return static_cast<int32>(m_Ticks / TicksPerDay); }
    int32 GetHours() const { return static_cast<int32>(m_Ticks / TicksPerHour % 24); }
    int32 GetMinutes() const { return static_cast<int32>(m_Ticks / TicksPerMinute % 60); }
    int32 GetSeconds() const { return static_cast<int32>(m_Ticks / TicksPerSecond % 60); }
    int32 GetMilliseconds() const { return static_cast<int32>(m_Ticks / TicksPerMillisecond % 1000); }

    double GetTotalDays() const { return static_cast<double>(m_Ticks) / TicksPerDay; }
    double GetTotalHours() const { return static_cast<double>(m_Ticks) / TicksPerHour; }
    double GetTotalMinutes() const { return static_cast<double>(m_Ticks) / TicksPerMinute; }
    double GetTotalSeconds() const { return static_cast<double>(m_Ticks) / TicksPerSecond; }
    double GetTotalMilliseconds() const { return static_cast<double>(m_Ticks) / TicksPerMillisecond; }

    /// The length without its sign.
    FTimespan GetDuration() const { return m_Ticks < 0 ? -*this : *this; }

    /// "[-][d.]hh:mm:ss.fff"
    FString ToString() const;

    FTimespan operator+(FTimespan Other) const;
    FTimespan operator-(FTimespan Other) const;
    FTimespan operator*(double Factor) const;
    FTimespan operator-() const { return Zero() - *this; }
    FTimespan& operator+=(FTimespan Other) { return *this = *this + Other; }
    FTimespan& operator-=(FTimespan Other) { return *this = *this - Other; }
    constexpr auto operator<=>(const FTimespan&) const = default;

private:
    int64 m_Ticks = 0;
};

enum class EDayOfWeek : uint8 { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

/// A moment, in ticks of 100 ns from 1 January of year 1, a Monday. Zero means unset. It knows no time zone.
class FDateTime {
public:
    constexpr FDateTime() = default;
    constexpr explicit FDateTime(int64 Ticks) : m_Ticks(Ticks) {}
    /// Fields that are not `Validate`d give the unset date.
    FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour = 0, int32 Minute = 0, int32 Second = 0,
              int32 Millisecond = 0);

    /// The time on the engine's clock (Core/Clock.h).
    static FDateTime UtcNow();
    static FDateTime Now();

    static constexpr FDateTime MinValue() { return {}; }
    /// The last tick of the year 9999.
    static constexpr FDateTime MaxValue() { return FDateTime(3'652'059 * FTimespan::TicksPerDay - 1); }
    /// Clamped to the years 1 to 9999.
    static FDateTime FromUnixTimestamp(int64 Seconds);
    static bool Validate(int32 Year, int32 Month, int32 Day, int32 Hour = 0, int32 Minute = 0, int32 Second = 0,
                         int32 Millisecond = 0);
    static int32 DaysInMonth(int32 Year, int32 Month);

    /// Accepts "YYYY-MM-DD", optionally followed by "Thh:mm:ss", a fraction of up to three digits and a zone
    /// ("Z", "+hh:mm" or "+hhmm"), and nothing else. The result is in UTC.
    static std::optional<FDateTime> ParseIso8601(std::string_view Text);
    /// Accepts what `ToString()` writes.
    static std::optional<FDateTime> Parse(std::string_view Text);

    /// "YYYY-MM-DDThh:mm:ss.fffZ"
    FString ToIso8601() const;
    /// Replaces %Y, %y, %m, %d, %H, %M, %S and %s (milliseconds) with the zero-padded fields.
    FString ToString(std::string_view Format = "%Y.%m.%d-%H.%M.%S") const;
    /// Whole seconds since 1970, rounded down.
    int64 ToUnixTimestamp() const;

    constexpr int64 GetTicks() const { return m_Ticks; }
    constexpr bool IsSet() const { return m_Ticks != 0; }

    int32 GetYear() const;
    int32 GetMonth() const;
    int32 GetDay() const;
    int32 GetDayOfYear() const;
    EDayOfWeek GetDayOfWeek() const;
    int32 GetHour() const { return GetTimeOfDay().GetHours(); }
    int32 GetMinute() const { return GetTimeOfDay().GetMinutes(); }
    int32 GetSecond() const { return GetTimeOfDay().GetSeconds(); }
    int32 GetMillisecond() const { return GetTimeOfDay().GetMilliseconds(); }
    /// The midnight at which this day began.
    FDateTime GetDate() const { return *this - GetTimeOfDay(); }
    FTimespan GetTimeOfDay() const;

    FDateTime operator+(FTimespan Span) const { return FDateTime((FTimespan(m_Ticks) + Span).GetTicks()); }
    FDateTime operator-(FTimespan Span) const { return FDateTime((FTimespan(m_Ticks) - Span).GetTicks()); }
    FTimespan operator-(FDateTime Other) const { return FTimespan(m_Ticks) - FTimespan(Other.m_Ticks); }
    FDateTime& operator+=(FTimespan Span) { return *this = *this + Span; }
    FDateTime& operator-=(FTimespan Span) { return *this = *this - Span; }
    constexpr auto operator<=>(const FDateTime&) const = default;

private:
    int64 m_Ticks = 0;
};
