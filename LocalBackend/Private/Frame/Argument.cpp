/*
 * Reads what a caller sent, one value at a time, and refuses the request when a value is not of
 * the kind or range asked for. An FArgument points at a JSON value and carries the path that led
 * there, such as "items[2].id"; going down by key or index makes a new one with a longer path.
 * Expect puts that path into the refusal. Only a pointer to the JSON is held, so the JSON must
 * outlive its arguments.
 */
#include "Backend/Argument.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "Backend/Refusal.h"
#include "Core/Strings.h"

namespace {

// Texts count as numbers too, so "12" and 12 read alike. Infinity and NaN are turned away here,
// before a range check or a conversion meets them.
std::optional<double> NumberIn(const FJsonValue& Value) {
    const std::optional<double> Number = Value.IsNumber() ? Value.AsNumber() : ParseDouble(Value.AsString());
    return Number && std::isfinite(*Number) ? Number : std::nullopt;
}

}  // namespace

FArgument::FArgument(const FJsonValue& Value, std::string_view Name) : m_Value(&Value), m_Name(Echoed(Name)) {}

FArgument FArgument::operator[](std::string_view Key) const {
    const FJsonObject& Members = m_Value->AsObject();
    // An exact key wins; letter case is ignored only when there is none.
    const FJsonValue* Similar = Members.Has(Key) ? nullptr : Members.FindIgnoreCase(Key);
    return {Similar ? *Similar : Members[Key], m_Name.empty() ? FString(Key) : fmt::format("{}.{}", m_Name, Key)};
}

const FString& FArgument::Text() const {
    Expect(m_Value->IsString(), "a text");
    return m_Value->AsString();
}

const FString& FArgument::Text(int32 MinLength, int32 MaxLength) const {
    const int32 Length = CountCharacters(Text());
    Expect(Length >= MinLength && Length <= MaxLength, fmt::format("{} to {} characters long", MinLength, MaxLength));
    return Text();
}

int64 FArgument::Int(int64 Min, int64 Max) const {
    const std::optional<double> Number = NumberIn(*m_Value);
    // What is no number becomes 0 here, yet is still refused below, since an empty Number equals
    // no double. 2.5 is refused as well: no whole number equals it.
    const int64 Whole = FJsonValue(Number.value_or(0)).AsInteger();
    Expect(Number == double(Whole) && Whole >= Min && Whole <= Max,
           fmt::format("a whole number from {} to {}", Min, Max));
    return Whole;
}

double FArgument::Number() const {
    const std::optional<double> Number = NumberIn(*m_Value);
    Expect(Number.has_value(), "a number");
    return *Number;
}

bool FArgument::Bool() const {
    if (m_Value->IsBool()) return m_Value->AsBool();
    if (m_Value->IsNumber()) return m_Value->AsNumber() != 0;
    const std::optional<bool> Flag = ParseBool(m_Value->AsString());
    Expect(Flag.has_value(), "true or false");
    return *Flag;
}

FDateTime FArgument::Date() const {
    const std::optional<FDateTime> Date = FDateTime::ParseIso8601(m_Value->AsString());
    Expect(Date.has_value(), "a date");
    return *Date;
}

FString FArgument::Enum(std::initializer_list<std::string_view> Names) const {
    return FString(Names.begin()[EnumIndex({Names.begin(), Names.size()})]);
}

size_t FArgument::EnumIndex(std::span<const std::string_view> Names) const {
    // A number, even one sent as a text, is an index: with three names, 2 or "2" picks the last
    // and 3 is refused.
    if (NumberIn(*m_Value)) return Int(0, std::ssize(Names) - 1);

    const auto IsGivenName = [this](std::string_view Name) { return EqualsIgnoreCase(Name, m_Value->AsString()); };
    const auto Found = std::ranges::find_if(Names, IsGivenName);
    Expect(Found != Names.end(), "one of the known names");
    return Found - Names.begin();
}

std::vector<FArgument> FArgument::List() const {
    Expect(m_Value->IsArray(), "a list");
    std::vector<FArgument> Elements;
    for (size_t Index = 0; Index < m_Value->AsArray().size(); ++Index) Elements.push_back(At(Index));
    return Elements;
}

FArgument FArgument::At(size_t Index) const {
    // Refuse must not return, or the next line would read past the end of the list.
    Expect(m_Value->IsArray() && Index < m_Value->AsArray().size(), "a list");
    return {m_Value->AsArray()[Index], fmt::format("{}[{}]", m_Name, Index)};
}

const FJsonObject& FArgument::Object() const {
    Expect(m_Value->IsObject(), "a map");
    return m_Value->AsObject();
}

void FArgument::Expect(bool bIsValid, std::string_view Expected) const {
    if (!bIsValid) Refuse(fmt::format("\"{}\" must be {}.", m_Name, Expected), EServerError::InvalidData);
}
