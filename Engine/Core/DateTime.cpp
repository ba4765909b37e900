#include "Core/DateTime.h"

#include "Core/Clock.h"
#include "Core/Math.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr int64 DaysBefore1970 = 719'162;
constexpr int64 SecondsBefore1970 = DaysBefore1970 * 24 * 60 * 60;

FTimespan FromUnits(double Count, int64 TicksPerUnit) {
    return FTimespan(TruncToInt64(std::round(Count * static_cast<double>(TicksPerUnit))));
}

int64 DayNumber(FDateTime Time) {
    return Time.GetDate().GetTicks() / FTimespan::TicksPerDay;
}

std::chrono::year_month_day CalendarDay(FDateTime Time) {
    return std::chrono::sys_days(std::chrono::days(DayNumber(Time) - DaysBefore1970));
}

/// Reads fixed-width fields from the front of a text. After one mismatch the whole reading has failed.
class FFieldReader {
public:
    explicit FFieldReader(std::string_view Text) : m_Rest(Text) {}

    bool Skip(char Expected) {
        if (!m_Rest.starts_with(Expected)) return false;
        m_Rest.remove_prefix(1);
        return true;
    }

    int32 Number(int32 Digits) {
        int32 Value = 0;
        for (; Digits > 0 && AtDigit(); --Digits) Value = Value * 10 + TakeDigit();
        m_bFailed |= Digits > 0;
        return Value;
    }

    int32 NumberAfter(char Separator) {
        m_bFailed |= !Skip(Separator);
        return Number(2);
    }

    int32 Milliseconds() {
        if (!Skip('.')) return 0;
        int32 Value = Number(1) * 100;
        for (int32 Weight = 10; Weight > 0 && AtDigit(); Weight /= 10) Value += TakeDigit() * Weight;
        return Value;
    }

    FTimespan ZoneOffset() {
        const int32 Sign = Skip('Z') ? 0 : Skip('+') ? 1 : Skip('-') ? -1 : 0;
        if (Sign == 0) return {};
        const int32 Hours = Number(2);
        Skip(':');
        const int32 Minutes = Number(2);
        m_bFailed |= Hours > 23 || Minutes > 59;
        return FTimespan(Sign * Hours, Sign * Minutes, 0);
    }

    bool ReadEverything() const { return !m_bFailed && m_Rest.empty(); }

private:
    bool AtDigit() const { return !m_Rest.empty() && m_Rest[0] >= '0' && m_Rest[0] <= '9'; }

    int32 TakeDigit() {
        const int32 Digit = m_Rest[0] - '0';
        m_Rest.remove_prefix(1);
        return Digit;
    }

    std::string_view m_Rest;
    bool m_bFailed = false;
};

/// The punctuation of one way to write a date.
struct FDateSyntax {
    char InDate;
    char BeforeTime;
    char InTime;
};

std::optional<FDateTime> ParseDate(std::string_view Text, FDateSyntax Syntax) {
    FFieldReader Reader(Text);
    const int32 Year = Reader.Number(4);
    const int32 Month = Reader.NumberAfter(Syntax.InDate);
    const int32 Day = Reader.NumberAfter(Syntax.InDate);
    int32 Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
    FTimespan Offset;
    if (Reader.Skip(Syntax.BeforeTime)) {
        Hour = Reader.Number(2);
        Minute = Reader.NumberAfter(Syntax.InTime);
        Second = Reader.NumberAfter(Syntax.InTime);
        Millisecond = Reader.Milliseconds();
        Offset = Reader.ZoneOffset();
    }
    if (!Reader.ReadEverything() || !FDateTime::Validate(Year, Month, Day, Hour, Minute, Second)) return std::nullopt;
    return std::clamp(FDateTime(Year, Month, Day, Hour, Minute, Second, Millisecond) - Offset, FDateTime::MinValue(),
                      FDateTime::MaxValue());
}

FString FormatField(FDateTime Time, char Letter) {
    switch (Letter) {
        case 'Y': return fmt::format("{:04}", Time.GetYear());
        case 'y': return fmt::format("{:02}", Time.GetYear() % 100);
        case 'm': return fmt::format("{:02}", Time.GetMonth());
        case 'd': return fmt::format("{:02}", Time.GetDay());
        case 'H': return fmt::format("{:02}", Time.GetHour());
        case 'M': return fmt::format("{:02}", Time.GetMinute());
        case 'S': return fmt::format("{:02}", Time.GetSecond());
        case 's': return fmt::format("{:03}", Time.GetMillisecond());
        default: return FString(1, Letter);
    }
}

}  // namespace

FTimespan::FTimespan(int32 Hours, int32 Minutes, int32 Seconds) : FTimespan(0, Hours, Minutes, Seconds) {}

FTimespan::FTimespan(int32 Days, int32 Hours, int32 Minutes, int32 Seconds, int32 Milliseconds)
    : FTimespan(FromDays(Days) + FromHours(Hours) + FromMinutes(Minutes) + FromSeconds(Seconds) +
                FromMilliseconds(Milliseconds)) {}

FTimespan FTimespan::FromDays(double Days) {
    return FromUnits(Days, TicksPerDay);
}

FTimespan FTimespan::FromHours(double Hours) {
    return FromUnits(Hours, TicksPerHour);
}

FTimespan FTimespan::FromMinutes(double Minutes) {
    return FromUnits(Minutes, TicksPerMinute);
}

FTimespan FTimespan::FromSeconds(double Seconds) {
    return FromUnits(Seconds, TicksPerSecond);
}

FTimespan FTimespan::FromMilliseconds(double Milliseconds) {
    return FromUnits(Milliseconds, TicksPerMillisecond);
}

FString FTimespan::ToString() const {
    const FTimespan Length = GetDuration();
    return fmt::format("{}{}{:02}:{:02}:{:02}.{:03}", m_Ticks < 0 ? "-" : "",
                       Length.GetDays() > 0 ? fmt::format("{}.", Length.GetDays()) : "", Length.GetHours(),
                       Length.GetMinutes(), Length.GetSeconds(), Length.GetMilliseconds());
}

FTimespan FTimespan::operator+(FTimespan Other) const {
    int64 Sum = 0;
    if (__builtin_add_overflow(m_Ticks, Other.m_Ticks, &Sum)) return m_Ticks < 0 ? MinValue() : MaxValue();
    return FTimespan(Sum);
}

FTimespan FTimespan::operator-(FTimespan Other) const {
    int64 Difference = 0;
    if (__builtin_sub_overflow(m_Ticks, Other.m_Ticks, &Difference)) return m_Ticks < 0 ? MinValue() : MaxValue();
    return FTimespan(Difference);
}

FTimespan FTimespan::operator*(double Factor) const {
    return FromUnits(Factor, m_Ticks);
}

FDateTime::FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond) {
    if (!Validate(Year, Month, Day, Hour, Minute, Second, Millisecond)) return;
    const std::chrono::sys_days Date = std::chrono::year(Year) / Month / Day;
    m_Ticks = (Date.time_since_epoch().count() + DaysBefore1970) * FTimespan::TicksPerDay +
              FTimespan(0, Hour, Minute, Second, Millisecond).GetTicks();
}

FDateTime FDateTime::UtcNow() {
    return GetClock().Read().Utc;
}

FDateTime FDateTime::Now() {
    return GetClock().Read().Local;
}

FDateTime FDateTime::FromUnixTimestamp(int64 Seconds) {
    Seconds = std::clamp(Seconds, -SecondsBefore1970, MaxValue().ToUnixTimestamp());
    return FDateTime((Seconds + SecondsBefore1970) * FTimespan::TicksPerSecond);
}

bool FDateTime::Validate(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second,
                         int32 Millisecond) {
    const auto Within = [](int32 Value, int32 First, int32 Last) { return Value >= First && Value <= Last; };
    return Within(Year, 1, 9999) && Within(Month, 1, 12) && Within(Day, 1, DaysInMonth(Year, Month)) &&
           Within(Hour, 0, 23) && Within(Minute, 0, 59) && Within(Second, 0, 59) && Within(Millisecond, 0, 999);
}

int32 FDateTime::DaysInMonth(int32 Year, int32 Month) {
    const auto LastDay = std::chrono::year(Year) / std::clamp(Month, 1, 12) / std::chrono::last;
    return static_cast<int32>(static_cast<unsigned>(LastDay.day()));
}

std::optional<FDateTime> FDateTime::ParseIso8601(std::string_view Text) {
    return ParseDate(Text, {.InDate = '-', .BeforeTime = 'T', .InTime = ':'});
}

std::optional<FDateTime> FDateTime::Parse(std::string_view Text) {
    return ParseDate(Text, {.InDate = '.', .BeforeTime = '-', .InTime = '.'});
}

FString FDateTime::ToIso8601() const {
    return ToString("%Y-%m-%dT%H:%M:%S.%sZ");
}

FString FDateTime::ToString(std::string_view Format) const {
    FString Result;
    for (size_t At = 0; At < Format.size(); ++At) {
        if (Format[At] == '%' && At + 1 < Format.size())
            Result += FormatField(*this, Format[++At]);
        else
            Result += Format[At];
    }
    return Result;
}

int64 FDateTime::ToUnixTimestamp() const {
    return m_Ticks / FTimespan::TicksPerSecond - SecondsBefore1970;
}

int32 FDateTime::GetYear() const {
    return static_cast<int32>(CalendarDay(*this).year());
}

int32 FDateTime::GetMonth() const {
    return static_cast<int32>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int32 FDateTime::GetDay() const {
    return static_cast<int32>(static_cast<unsigned>(CalendarDay(*this).day()));
}

int32 FDateTime::GetDayOfYear() const {
    return (*this - FDateTime(GetYear(), 1, 1)).GetDays() + 1;
}

EDayOfWeek FDateTime::GetDayOfWeek() const {
    return static_cast<EDayOfWeek>((DayNumber(*this) % 7 + 7) % 7);
}

FTimespan FDateTime::GetTimeOfDay() const {
    return FTimespan((m_Ticks % FTimespan::TicksPerDay + FTimespan::TicksPerDay) % FTimespan::TicksPerDay);
}
