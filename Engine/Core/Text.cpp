/*
 * Turns numbers, moments, spans and patterns into UTF-8 text for players, and compares and recases
 * such text, mostly through ICU. One current culture, held in a function-local static, supplies
 * the locale for these calls and keeps the collator and number formatters that they build on
 * demand. UTF-16 results from ICU come back through FromUnicode. Setting the culture affects later
 * calls, while texts made earlier keep their wording.
 */
#include "Core/Text.h"

#include "Core/Clock.h"
#include "Core/Strings.h"

#include <fmt/core.h>
#include <unicode/coll.h>
#include <unicode/datefmt.h>
#include <unicode/numberformatter.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

namespace {

struct FCulture {
    explicit FCulture(std::string_view InTag) : Tag(InTag) {
        UErrorCode Status = U_ZERO_ERROR;
        Locale = icu::Locale::forLanguageTag(Tag, Status);
    }

    FString Tag;
    icu::Locale Locale;
    std::unique_ptr<icu::Collator> Collator;
    /// Building a formatter costs far more than using one, and the HUD shows numbers every frame.
    std::vector<std::pair<std::tuple<bool, ERoundingMode, int32, int32, int32, int32, bool>,
                          icu::number::LocalizedNumberFormatter>>
        Formatters;
};

FCulture& Culture() {
    static FCulture Current("en-US");
    return Current;
}

FText FromUnicode(const icu::UnicodeString& Unicode) {
    FString Utf8;
    return FText::FromString(Unicode.toUTF8String(Utf8));
}

/// Replaces each {name} for which Find has an argument. What is put in is not searched again.
template <typename TFind>
FText Substitute(std::string_view Pattern, TFind Find) {
    // With arguments 3 and 10, "{0} of {1}" takes two rounds: the first puts 3 in Result and
    // leaves " of {1}", the second appends " of " and 10. Result is kept apart from Pattern, so
    // braces inside an argument are not taken for placeholders.
    FString Result;
    for (size_t Close = Pattern.find('}'); Close != std::string_view::npos; Close = Pattern.find('}')) {
        // The nearest opening brace before the closing one counts, so a stray one earlier on is
        // plain text: "{a {0}" with 5 gives "{a 5".
        const size_t Open = Pattern.rfind('{', Close);
        const FFormatArgument* Argument =
            Open == std::string_view::npos ? nullptr : Find(Pattern.substr(Open + 1, Close - Open - 1));
        if (Argument)
            Result.append(Pattern.substr(0, Open)).append(Argument->ToString());
        else
            Result.append(Pattern.substr(0, Close + 1));
        Pattern.remove_prefix(Close + 1);
    }
    return FText::FromString(Result.append(Pattern));
}

icu::number::LocalizedNumberFormatter BuildFormatter(const FNumberFormattingOptions& Options) {
    // Indexed by ERoundingMode, so the order must match that enum. ICU's UP and DOWN mean away
    // from and towards zero, which is why Down and Up map to FLOOR and CEILING: -1.5 to a whole
    // number gives -2 with Down, and -1 with Up or ToZero.
    constexpr UNumberFormatRoundingMode Modes[] = {UNUM_ROUND_HALFEVEN, UNUM_ROUND_HALFUP, UNUM_ROUND_HALFDOWN,
                                                   UNUM_ROUND_UP,       UNUM_ROUND_DOWN,   UNUM_ROUND_FLOOR,
                                                   UNUM_ROUND_CEILING};
    constexpr int32 MostDigits = 999;
    const int32 MaxFraction = std::clamp(Options.MaximumFractionalDigits, 0, MostDigits);
    const int32 MaxInteger = std::clamp(Options.MaximumIntegralDigits, 0, MostDigits);
    const int32 MinFraction = std::clamp(Options.MinimumFractionalDigits, 0, MostDigits);
    // Where limits conflict, the maximum wins for integral digits but the minimum wins for
    // fractional ones: a minimum of 2 with a maximum of 0 shows exactly 2.
    const int32 MinInteger = std::clamp(Options.MinimumIntegralDigits, 0, MaxInteger);
    // Excess integral digits are cut from the front: 1234 with a maximum of 2 reads 34. The sign
    // setting leaves the minus off a value that rounds to zero.
    return icu::number::NumberFormatter::withLocale(Culture().Locale)
        .grouping(Options.UseGrouping ? UNUM_GROUPING_AUTO : UNUM_GROUPING_OFF)
        .roundingMode(Modes[static_cast<int>(Options.RoundingMode)])
        .sign(UNUM_SIGN_NEGATIVE)
        .precision(icu::number::Precision::minMaxFraction(MinFraction, std::max(MinFraction, MaxFraction)))
        .integerWidth(icu::number::IntegerWidth::zeroFillTo(MinInteger).truncateAt(MaxInteger));
}

/// The culture's formatter for these options, built on first use.
const icu::number::LocalizedNumberFormatter& GetFormatter(const FNumberFormattingOptions& Options, bool bPercent) {
    // The key must hold each option that BuildFormatter reads, or two different requests would
    // share one formatter.
    const auto Key = std::make_tuple(Options.UseGrouping, Options.RoundingMode, Options.MinimumIntegralDigits,
                                     Options.MaximumIntegralDigits, Options.MinimumFractionalDigits,
                                     Options.MaximumFractionalDigits, bPercent);
    auto& Formatters = Culture().Formatters;
    const auto Found = std::ranges::find(Formatters, Key, [](const auto& Entry) { return Entry.first; });
    if (Found != Formatters.end()) return Found->second;
    auto Formatter = BuildFormatter(Options);
    if (bPercent)
        Formatter = std::move(Formatter).unit(icu::MeasureUnit::getPercent()).scale(icu::number::Scale::powerOfTen(2));
    // The reference points into the vector, so it holds only until another formatter is added or
    // the culture is set; the callers use it within one expression.
    return Formatters.emplace_back(Key, std::move(Formatter)).second;
}

icu::DateFormat::EStyle ToIcuStyle(EDateTimeStyle Style) {
    constexpr icu::DateFormat::EStyle Styles[] = {icu::DateFormat::kShort, icu::DateFormat::kMedium,
                                                  icu::DateFormat::kLong, icu::DateFormat::kFull};
    return Styles[static_cast<int>(Style)];
}

FText FormatMoment(FDateTime Utc, icu::DateFormat::EStyle DateStyle, icu::DateFormat::EStyle TimeStyle) {
    const std::unique_ptr<icu::DateFormat> Format(
        icu::DateFormat::createDateTimeInstance(DateStyle, TimeStyle, Culture().Locale));
    if (!Format) return FText::FromString(Utc.ToString());
    // The zone is the engine clock's, which need not be the process's, with its offset at that moment: a date in
    // another season has that season's.
    const FTimespan Offset = GetClock().GetUtcOffsetAt(Utc);
    // The sign is written separately because hours and minutes come from the offset's absolute
    // length: three and a half hours behind UTC gives GMT-03:30.
    const FString Zone = fmt::format("GMT{}{:02}:{:02}", Offset < FTimespan::Zero() ? '-' : '+',
                                     Offset.GetDuration().GetHours(), Offset.GetDuration().GetMinutes());
    Format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(Zone)));
    icu::UnicodeString Result;
    return FromUnicode(Format->format((Utc - FDateTime::FromUnixTimestamp(0)).GetTotalMilliseconds(), Result));
}

int32 Collate(const FString& A, const FString& B, icu::Collator::ECollationStrength Strength) {
    UErrorCode Status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator>& Collator = Culture().Collator;
    if (!Collator) Collator.reset(icu::Collator::createInstance(Culture().Locale, Status));
    // Without a collator the order is that of the bytes, and Strength has no effect.
    if (!Collator) return A.compare(B);
    // One collator serves both kinds of comparison, so the strength has to be set at each call.
    Collator->setStrength(Strength);
    return Collator->compareUTF8(A, B, Status);
}

}  // namespace

FText FText::FromString(std::string_view String) {
    FText Text;
    Text.m_String = String;
    return Text;
}

const FText& FText::GetEmpty() {
    static const FText Empty;
    return Empty;
}

FText FText::Format(const FText& Pattern, const FFormatOrderedArguments& Arguments) {
    return Substitute(Pattern.m_String, [&](std::string_view Name) {
        const int32 Index = ParseInt(Name).value_or(INDEX_NONE);
        return Index >= 0 && Index < std::ssize(Arguments) ? &Arguments[Index] : nullptr;
    });
}

FText FText::Format(const FText& Pattern, const FFormatNamedArguments& Arguments) {
    return Substitute(Pattern.m_String, [&](std::string_view Name) {
        // With keys "COUNT" and "count", {count} finds its own here, while {Count} falls to the
        // scan and gets "COUNT", the first in the map's order.
        auto Found = Arguments.find(Name);
        if (Found == Arguments.end())
            Found =
                std::ranges::find_if(Arguments, [&](const auto& Pair) { return EqualsIgnoreCase(Pair.first, Name); });
        return Found != Arguments.end() ? &Found->second : nullptr;
    });
}

FText FText::FormatInteger(int64 Value, const FNumberFormattingOptions& Options) {
    UErrorCode Status = U_ZERO_ERROR;
    return FromUnicode(GetFormatter(Options, false).formatInt(Value, Status).toString(Status));
}

FText FText::FormatReal(double Value, const FNumberFormattingOptions& Options) {
    UErrorCode Status = U_ZERO_ERROR;
    return FromUnicode(GetFormatter(Options, false).formatDouble(Value, Status).toString(Status));
}

FText FText::AsPercent(double Fraction, const FNumberFormattingOptions& Options) {
    UErrorCode Status = U_ZERO_ERROR;
    return FromUnicode(GetFormatter(Options, true).formatDouble(Fraction, Status).toString(Status));
}

FText FText::AsDate(FDateTime Utc, EDateTimeStyle Style) {
    return FormatMoment(Utc, ToIcuStyle(Style), icu::DateFormat::kNone);
}

FText FText::AsTime(FDateTime Utc, EDateTimeStyle Style) {
    return FormatMoment(Utc, icu::DateFormat::kNone, ToIcuStyle(Style));
}

FText FText::AsDateTime(FDateTime Utc, EDateTimeStyle DateStyle, EDateTimeStyle TimeStyle) {
    return FormatMoment(Utc, ToIcuStyle(DateStyle), ToIcuStyle(TimeStyle));
}

FText FText::AsTimespan(FTimespan Span) {
    const FTimespan Length = Span.GetDuration();
    // Taken from the ticks so that days run on into hours: a day, two hours, three minutes and
    // nine seconds give 26 here, and 26:03:09 in the end.
    const int64 Hours = Length.GetTicks() / FTimespan::TicksPerHour;
    const FString UpToMinutes =
        Hours > 0 ? fmt::format("{}:{:02}", Hours, Length.GetMinutes()) : std::to_string(Length.GetMinutes());
    // The minus appears only from a whole second below zero, so that minus half a second reads
    // 0:00 and not -0:00.
    return FromString(
        fmt::format("{}{}:{:02}", Span.GetTotalSeconds() <= -1 ? "-" : "", UpToMinutes, Length.GetSeconds()));
}

const FString& FText::GetCulture() {
    return Culture().Tag;
}

void FText::SetCulture(std::string_view LanguageTag) {
    // Replacing the whole record also discards the collator and formatters, which were built for
    // the old locale. A reference from GetCulture stays valid and then shows the new tag.
    Culture() = FCulture(LanguageTag);
}

bool FText::IsEmptyOrWhitespace() const {
    return icu::UnicodeString::fromUTF8(m_String).trim().isEmpty();
}

FText FText::ToUpper() const {
    return FromUnicode(icu::UnicodeString::fromUTF8(m_String).toUpper(Culture().Locale));
}

FText FText::ToLower() const {
    return FromUnicode(icu::UnicodeString::fromUTF8(m_String).toLower(Culture().Locale));
}

int32 FText::CompareTo(const FText& Other) const {
    return Collate(m_String, Other.m_String, icu::Collator::TERTIARY);
}

int32 FText::CompareToIgnoreCase(const FText& Other) const {
    // Secondary strength ignores case but still tells accents apart: "Resume" equals "resume" but
    // not "résumé".
    return Collate(m_String, Other.m_String, icu::Collator::SECONDARY);
}
