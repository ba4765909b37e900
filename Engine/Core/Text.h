#pragma once

#include "Core/CoreTypes.h"
#include "Core/DateTime.h"

#include <concepts>
#include <map>
#include <string_view>
#include <vector>

enum class ERoundingMode : uint8 { HalfToEven, HalfFromZero, HalfToZero, FromZero, ToZero, Down, Up };
enum class EDateTimeStyle : uint8 { Short, Medium, Long, Full, Default = Medium };

/// For example `FText::AsNumber(Value, {.MaximumFractionalDigits = 1})`.
struct FNumberFormattingOptions {
    bool UseGrouping = true;
    ERoundingMode RoundingMode = ERoundingMode::HalfToEven;
    int32 MinimumIntegralDigits = 1;
    int32 MaximumIntegralDigits = 324;
    int32 MinimumFractionalDigits = 0;
    int32 MaximumFractionalDigits = 3;
};

class FFormatArgument;
using FFormatOrderedArguments = std::vector<FFormatArgument>;
using FFormatNamedArguments = std::map<FString, FFormatArgument, std::less<>>;

/// Text for a player to read. Numbers, dates, case and order follow the current culture.
class FText {
public:
    FText() = default;

    static FText FromString(std::string_view String);
    static const FText& GetEmpty();

    /// Replaces {0}, {1}... or {name}. A placeholder without an argument stays, so a text can be formatted in steps.
    /// Names are matched in their own case first, then in any.
    static FText Format(const FText& Pattern, const FFormatOrderedArguments& Arguments);
    static FText Format(const FText& Pattern, const FFormatNamedArguments& Arguments);
    template <std::convertible_to<FFormatArgument>... TArgs>
    static FText Format(const FText& Pattern, const TArgs&... Arguments) {
        return Format(Pattern, FFormatOrderedArguments{FFormatArgument(Arguments)...});
    }

    template <typename T>
    requires std::is_arithmetic_v<T>
    static FText AsNumber(T Value, const FNumberFormattingOptions& Options = {}) {
        if constexpr (std::is_integral_v<T>)
            return FormatInteger(static_cast<int64>(Value), Options);
        else
            return FormatReal(Value, Options);
    }
    /// 0.25 reads "25%".
    static FText AsPercent(double Fraction, const FNumberFormattingOptions& Options = {.MaximumFractionalDigits = 0});

    // These take a moment in UTC and show it in the device's time zone.
    static FText AsDate(FDateTime Utc, EDateTimeStyle Style = EDateTimeStyle::Default);
    static FText AsTime(FDateTime Utc, EDateTimeStyle Style = EDateTimeStyle::Default);
    static FText AsDateTime(FDateTime Utc, EDateTimeStyle DateStyle = EDateTimeStyle::Default,
                            EDateTimeStyle TimeStyle = EDateTimeStyle::Default);
    /// "26:03:09" from one hour up, "3:09" below.
    static FText AsTimespan(FTimespan Span);

    /// A language tag such as "en-US", which is the default.
    static const FString& GetCulture();
    static void SetCulture(std::string_view LanguageTag);

    const FString& ToString() const { return m_String; }
    bool IsEmpty() const { return m_String.empty(); }
    bool IsEmptyOrWhitespace() const;

    FText ToUpper() const;
    FText ToLower() const;

    /// Negative, zero or positive as this text comes before, with or after the other in a sorted list.
    int32 CompareTo(const FText& Other) const;
    int32 CompareToIgnoreCase(const FText& Other) const;
    bool EqualToIgnoreCase(const FText& Other) const { return CompareToIgnoreCase(Other) == 0; }
    /// The same characters in the same case.
    bool operator==(const FText&) const = default;

private:
    static FText FormatInteger(int64 Value, const FNumberFormattingOptions& Options);
    static FText FormatReal(double Value, const FNumberFormattingOptions& Options);

    FString m_String;
};

/// A text, a string, or a number, which is shown as `FText::AsNumber` shows it.
class FFormatArgument {
public:
    FFormatArgument() = default;
    FFormatArgument(const FText& Text) : m_String(Text.ToString()) {}
    FFormatArgument(FString String) : m_String(std::move(String)) {}
    FFormatArgument(const char* String) : m_String(String) {}
    template <typename T>
    requires std::is_arithmetic_v<T> FFormatArgument(T Number) : FFormatArgument(FText::AsNumber(Number)) {}

    const FString& ToString() const { return m_String; }

private:
    FString m_String;
};
