// How numbers, texts, dates, enumerations and the geometry structs are filled and written.

#include <algorithm>
#include <charconv>
#include <limits>

#include "Core/Strings.h"
#include "Object/Object.h"

namespace {

/// The reading and writing of one plain type. `Read` gives nothing for a value that it cannot use.
template <class T>
struct TPlain;

template <>
struct TPlain<bool> {
    static constexpr const char* Expected = "true or false";
    static std::optional<bool> Read(const FJsonValue& Value, bool bTrusted) {
        if (Value.IsBool()) return Value.AsBool();
        // A boolean spelled as text counts only from a trusted source; an untrusted one has to
        // give a real boolean.
        return bTrusted ? ParseBool(Value.AsString()) : std::nullopt;
    }
    static FJsonValue Write(bool Value) { return Value; }
};

template <std::integral T>
struct TPlain<T> {
    static constexpr const char* Expected = "a whole number";
    static std::optional<T> Read(const FJsonValue& Value, bool) {
        // Digits in a text are taken from any source here, whereas the floating-point reader asks
        // for trust first.
        const std::optional<int64> Number = Value.IsNumber() ? Value.AsInteger() : ParseInt64(Value.AsString());
        if (!Number) return std::nullopt;
        // Numbers outside the range of `T` saturate rather than wrap: for `uint8`, 300 becomes 255
        // and -5 becomes 0. The sign picks the limit, since a negative number that does not fit
        // can only be too low.
        if (std::in_range<T>(*Number)) return T(*Number);
        return *Number < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
    static FJsonValue Write(T Value) { return int64(Value); }
};

template <std::floating_point T>
struct TPlain<T> {
    static constexpr const char* Expected = "a number";
    static std::optional<T> Read(const FJsonValue& Value, bool bTrusted) {
        if (!Value.IsNumber() && !bTrusted) return std::nullopt;
        const std::optional<double> Number = Value.IsNumber() ? Value.AsNumber() : ParseDouble(Value.AsString());
        if (!Number) return std::nullopt;
        // The clamp comes before the conversion because a double beyond the range of float has no
        // defined result there: 1e39 becomes the largest float, about 3.4e38.
        return T(std::clamp<double>(*Number, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
    }
    static FJsonValue Write(T Value) { return double(Value); }
};

template <COneOf<FString, FName, FText> T>
struct TPlain<T> {
    static constexpr const char* Expected = "a text";
    static std::optional<T> Read(const FJsonValue& Value, bool bTrusted) {
        if (Value.IsString()) return From(Value.AsString());
        if (Value.IsNumber() && bTrusted) return From(fmt::format("{}", Value.AsNumber()));
        return std::nullopt;
    }
    static T From(const FString& Text) {
        if constexpr (std::same_as<T, FText>) {
            return FText::FromString(Text);
        } else {
            return Text;
        }
    }
    static FJsonValue Write(const T& Value) {
        if constexpr (std::same_as<T, FString>) {
            return Value;
        } else {
            return Value.ToString();
        }
    }
};

template <>
struct TPlain<FDateTime> {
    static constexpr const char* Expected = "a date";
    static std::optional<FDateTime> Read(const FJsonValue& Value, bool) {
        const FString& Text = Value.AsString();
        if (EqualsIgnoreCase(Text, "min")) return FDateTime::MinValue();
        if (EqualsIgnoreCase(Text, "max")) return FDateTime::MaxValue();
        if (EqualsIgnoreCase(Text, "now")) return FDateTime::UtcNow();
        // "now+90" or "now-3600": that many seconds from now, for content that shows a countdown.
        if (Text.size() > 4 && EqualsIgnoreCase(Text.substr(0, 3), "now") && (Text[3] == '+' || Text[3] == '-')) {
            double Seconds = 0;
            const char* End = Text.data() + Text.size();
            // `from_chars` accepts no leading plus, so the sign is taken from index 3 and the
            // number starts at index 4. "now-3600" yields 3600, which is negated below.
            const auto [Stop, Error] = std::from_chars(Text.data() + 4, End, Seconds);
            // The number has to reach the end of the text: "now+90s" stops at the "s" and is
            // refused instead of being read as 90.
            if (Error != std::errc() || Stop != End) return std::nullopt;
            return FDateTime::UtcNow() + FTimespan::FromSeconds(Text[3] == '+' ? Seconds : -Seconds);
        }
        return FDateTime::ParseIso8601(Text);
    }
    static FJsonValue Write(FDateTime Value) { return Value.ToIso8601(); }
};

template <>
struct TPlain<FTimespan> {
    static constexpr const char* Expected = "a number of seconds";
    static std::optional<FTimespan> Read(const FJsonValue& Value, bool bTrusted) {
        // Shares the rules of `double`: a text such as "90" passes only from a trusted source.
        // `Write` gives seconds back, so both directions use one unit.
        const std::optional<double> Seconds = TPlain<double>::Read(Value, bTrusted);
        return Seconds ? std::optional(FTimespan::FromSeconds(*Seconds)) : std::nullopt;
    }
    static FJsonValue Write(FTimespan Value) { return Value.GetTotalSeconds(); }
};

template <>
struct TPlain<FJsonValue> {
    static constexpr const char* Expected = "anything";
    static std::optional<FJsonValue> Read(const FJsonValue& Value, bool) { return std::optional<FJsonValue>(Value); }
    static FJsonValue Write(const FJsonValue& Value) { return Value; }
};

template <>
struct TPlain<FJsonObject> {
    static constexpr const char* Expected = "a table";
    static std::optional<FJsonObject> Read(const FJsonValue& Value, bool bTrusted) {
        // An empty array also counts as a table when the source is trusted; one with elements is
        // refused.
        if (Value.IsObject() || (bTrusted && Value == FJsonArray())) return Value.AsObject();
        return std::nullopt;
    }
    static FJsonValue Write(const FJsonObject& Value) { return Value; }
};

template <class T>
class TPlainType final : public FType {
public:
    // The target is touched only once `Read` has succeeded, so a refused value leaves the field as
    // it was. It is assigned to, not constructed, so it must already hold a live `T`.
    bool Fill(void* Target, const FJsonValue& Value, FFillContext& Context) const override {
        std::optional<T> Result = TPlain<T>::Read(Value, Context.IsTrusted());
        if (!Result) return Context.RefuseKind(TPlain<T>::Expected, Value);
        *static_cast<T*>(Target) = std::move(*Result);
        return true;
    }
    FJsonValue Write(const void* Source, EWriteTarget) const override {
        return TPlain<T>::Write(*static_cast<const T*>(Source));
    }
};

// The geometry structs belong to Core, which knows nothing of reflection, so they are described here.

void Describe(FReflector& Reflector, FVector2D*) {
    using ThisClass = FVector2D;
    FIELDS(X, Y);
    // One number stands for both components: 2 is expanded to an array of two 2s. Other values
    // pass unchanged.
    SHORTHAND([](const FJsonValue& Value) { return Value.IsNumber() ? FJsonArray(2, Value) : Value; });
}

void Describe(FReflector& Reflector, FVector*) {
    using ThisClass = FVector;
    FIELDS(X, Y, Z);
    SHORTHAND([](const FJsonValue& Value) { return Value.IsNumber() ? FJsonArray(3, Value) : Value; });
}

void Describe(FReflector& Reflector, FRotator*) {
    using ThisClass = FRotator;
    FIELDS(Pitch, Yaw, Roll);
}

void Describe(FReflector& Reflector, FTransform*) {
    using ThisClass = FTransform;
    FIELDS(Location, Rotation, Scale);
}

void Describe(FReflector& Reflector, FLinearColor*) {
    using ThisClass = FLinearColor;
    FIELDS(R, G, B, A);
    // Only a text that starts with "#" is parsed here. `ToJson` turns the color back into JSON
    // because a shorthand hands on a value to fill from, not a finished struct.
    SHORTHAND([](const FJsonValue& Value) {
        return Value.AsString().starts_with('#') ? ToJson(FLinearColor::FromHex(Value.AsString())) : Value;
    });
}

}  // namespace

template <class T>
const FType& PlainTypeOf() {
    // A `Describe` overload above makes a type a struct of fields; the others go through `TPlain`.
    // The tag pointer only selects the overload and is never read, so null will do. Each
    // description is a local static, made at the first call, so the returned reference stays good.
    if constexpr (requires(FReflector & Reflector, T * Tag) { Describe(Reflector, Tag); }) {
        static const FStruct* const Type = MakeStruct(
            "geometry", nullptr, [](FReflector& Reflector) { Describe(Reflector, static_cast<T*>(nullptr)); }, nullptr);
        return *Type;
    } else {
        static const TPlainType<T> Type;
        return Type;
    }
}

// The template's body stands in this .cpp, so other sources can link only against the types listed
// here. A new plain type needs a `TPlain` specialization or a `Describe` overload, and a line in
// this list.
template const FType& PlainTypeOf<bool>();
template const FType& PlainTypeOf<int8>();
template const FType& PlainTypeOf<uint8>();
template const FType& PlainTypeOf<int16>();
template const FType& PlainTypeOf<uint16>();
template const FType& PlainTypeOf<int32>();
template const FType& PlainTypeOf<uint32>();
template const FType& PlainTypeOf<int64>();
template const FType& PlainTypeOf<uint64>();
template const FType& PlainTypeOf<float>();
template const FType& PlainTypeOf<double>();
template const FType& PlainTypeOf<FString>();
template const FType& PlainTypeOf<FName>();
template const FType& PlainTypeOf<FText>();
template const FType& PlainTypeOf<FDateTime>();
template const FType& PlainTypeOf<FTimespan>();
template const FType& PlainTypeOf<FJsonValue>();
template const FType& PlainTypeOf<FJsonObject>();
template const FType& PlainTypeOf<FVector>();
template const FType& PlainTypeOf<FVector2D>();
template const FType& PlainTypeOf<FRotator>();
template const FType& PlainTypeOf<FLinearColor>();
template const FType& PlainTypeOf<FTransform>();

bool FEnumType::Fill(void* Target, const FJsonValue& Value, FFillContext& Context) const {
    std::optional<int64> Number = m_Enum.ValueOf(Value.AsString());
    // Names are tried before numbers. `TPlain<int64>` also reads digits in a text, so "2" and 2
    // select the same enumerator.
    if (!Number) Number = TPlain<int64>::Read(Value, false);
    // A number that belongs to no enumerator is refused, so a field filled here holds a declared
    // value.
    if (!Number || m_Enum.NameOf(*Number).empty()) return Context.RefuseKind("a value of " + m_Enum.GetName(), Value);

    // Four bytes are copied whatever the enumeration, so it has to be 32 bits wide; a narrower one
    // would have its neighbours overwritten.
    const int32 Enumerator = int32(*Number);
    std::memcpy(Target, &Enumerator, sizeof Enumerator);
    return true;
}

FJsonValue FEnumType::Write(const void* Source, EWriteTarget) const {
    int32 Enumerator = 0;
    std::memcpy(&Enumerator, Source, sizeof Enumerator);
    const FString& Name = m_Enum.NameOf(Enumerator);
    return Name.empty() ? FJsonValue(Enumerator) : FJsonValue(Name);
}
