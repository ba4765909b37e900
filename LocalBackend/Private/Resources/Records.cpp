#include "Resources/Records.h"

#include <fmt/core.h>

#include "Backend/Refusal.h"
#include "Core/Strings.h"

namespace {

/// The longest that a double is written, sign and exponent included.
constexpr size_t LongestDouble = 25;

size_t DigitsOf(int64 Number) {
    size_t Count = Number < 0 ? 2 : 1;
    for (uint64 Rest = Number < 0 ? 0 - uint64(Number) : uint64(Number); Rest >= 10; Rest /= 10) ++Count;
    return Count;
}

bool Take(size_t Bytes, size_t& Left) {
    if (Bytes > Left) return false;
    Left -= Bytes;
    return true;
}

/// With its quotes and its escapes: two bytes for a quote, a backslash and the five control characters that have a
/// letter of their own, six for the others.
bool TakeTextSize(const FString& Text, size_t& Left) {
    if (!Take(Text.size() + 2, Left)) return false;
    for (const char Character : Text) {
        const auto Byte = uint8(Character);
        if (Byte == '"' || Byte == '\\' || Byte == '\b' || Byte == '\f' || Byte == '\n' || Byte == '\r' ||
            Byte == '\t') {
            if (!Take(1, Left)) return false;
        } else if (Byte < 0x20 && !Take(5, Left)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool TakeJsonSize(const FJsonValue& Value, size_t& Left) {
    switch (Value.GetType()) {
        case EJson::Null: return Take(4, Left);
        case EJson::Boolean: return Take(Value.AsBool() ? 4 : 5, Left);
        case EJson::Integer: return Take(DigitsOf(Value.AsInteger()), Left);
        case EJson::Double: return Take(LongestDouble, Left);
        case EJson::String: return TakeTextSize(Value.AsString(), Left);
        case EJson::Array:
            if (!Take(2, Left)) return false;
            for (const FJsonValue& Element : Value.AsArray()) {
                if (!Take(1, Left) || !TakeJsonSize(Element, Left)) return false;
            }
            return true;
        case EJson::Object:
            if (!Take(2, Left)) return false;
            for (const auto& [Key, Member] : Value.AsObject()) {
                if (!Take(2, Left) || !TakeTextSize(Key, Left) || !TakeJsonSize(Member, Left)) return false;
            }
            return true;
        case EJson::Handle: return TakeJsonSize(Value.AsHandle<FJsonHandle>()->Written(), Left);
    }
    return false;
}

FJsonObject SelectFields(FJsonObject Record, const FArgument& Fields, std::string_view IdKey) {
    if (!Fields.IsGiven()) return Record;
    // Counted before any is read, so that a list too long costs nothing more.
    const size_t Count = Fields.Get().IsArray() ? Fields.Get().AsArray().size() : 1;
    Require(Count <= MaxSelectedFields, fmt::format("A read chooses at most {} fields.", MaxSelectedFields),
            EServerError::InvalidData);

    const FJsonValue Whole = std::move(Record);
    FJsonObject Selection = {{FString(IdKey), Whole[IdKey]}};
    size_t Left = MaxSelectedBytes;
    for (const FArgument& Field : Fields.Get().IsArray() ? Fields.List() : std::vector{Fields}) {
        const FString& Path = Field.Text();
        // A field chosen again would only be copied over itself, each time as long as it is large.
        if (Selection.Has(Path)) continue;
        const FJsonValue* Value = &Whole;
        for (const FString& Key : Split(Path, ".", EEmptyParts::Keep)) Value = &(*Value)[Key];
        if (Value->IsNull()) continue;
        // Fields inside one another each bring their own copy of what they share.
        Require(TakeTextSize(Path, Left) && TakeJsonSize(*Value, Left),
                fmt::format("The fields chosen hold more than {} MiB.", MaxSelectedBytes >> 20),
                EServerError::InvalidData);
        Selection.Set(Path, *Value);
    }
    return Selection;
}
