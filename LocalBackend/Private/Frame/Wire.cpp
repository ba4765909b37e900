#include "Backend/Wire.h"

#include <algorithm>
#include <cmath>

#include "Backend/Refusal.h"
#include "Core/Strings.h"

namespace {

namespace api = apiframework;

/// Whole seconds from 1970 on, as the compact form carries them; JSON text gives the same moment.
struct FDateHandle final : FJsonHandle {
    explicit FDateHandle(FDateTime Date) : Seconds(uint32(std::clamp<int64>(Date.ToUnixTimestamp(), 0, UINT32_MAX))) {}
    FJsonValue Written() const override { return FDateTime::FromUnixTimestamp(Seconds).ToIso8601(); }
    uint32 Seconds;
};

/// `Depth` counts the containers around the value, so that a container makes one more.
FJsonValue FromWire(const api::Value* Value, int32 Depth) {
    const auto* Map = api::valueAs<api::Map>(Value);
    const auto* List = api::valueAs<api::List>(Value);
    Require(!(Map || List) || Depth < MaxRequestDepth, TooDeepBody, EServerError::InvalidData);

    if (Map) {
        FJsonObject Members;
        for (const auto& [Key, Entry] : *Map) Members.Append(FString(Key), FromWire(Entry.get(), Depth + 1));
        return Members;
    }
    if (List) {
        // Made at its size at once: grown, a list of many small items would hold half as much again meanwhile.
        FJsonArray Elements;
        Elements.reserve(List->size());
        for (const api::ValuePtr& Element : *List) Elements.push_back(FromWire(Element.get(), Depth + 1));
        return Elements;
    }
    if (const auto* Text = api::valueAs<api::String>(Value)) return FString(Text->value());
    if (const auto* Integer = api::valueAs<api::Integer>(Value)) return Integer->value();
    if (const auto* Number = api::valueAs<api::Double>(Value)) {
        Require(std::isfinite(Number->value()), NumberTooLargeInBody, EServerError::InvalidData);
        return Number->value();
    }
    if (const auto* Flag = api::valueAs<api::Bool>(Value)) return Flag->value();
    if (const auto* Block = api::valueAs<api::Binary>(Value)) return BytesToHex(Block->bytes());
    if (const auto* Date = api::valueAs<api::Datetime>(Value)) {
        return FDateTime::FromUnixTimestamp(Date->seconds()).ToIso8601();
    }
    return nullptr;
}

}  // namespace

FJsonValue WireDate(FDateTime Date) {
    return FJsonValue(std::make_shared<const FDateHandle>(Date));
}

api::ValuePtr ToWire(const FJsonValue& Value) {
    switch (Value.GetType()) {
        case EJson::Null: return nullptr;
        case EJson::Boolean: return std::make_unique<api::Bool>(Value.AsBool());
        case EJson::Integer: return std::make_unique<api::Integer>(Value.AsInteger());
        case EJson::Double: return std::make_unique<api::Double>(Value.AsNumber());
        case EJson::String: return api::String::create(Value.AsString());
        case EJson::Array: {
            auto List = std::make_unique<api::List>();
            for (const FJsonValue& Element : Value.AsArray()) List->add(ToWire(Element));
            return List;
        }
        case EJson::Object: {
            api::vector<api::Map::Entry> Entries;
            for (const auto& [Key, Member] : Value.AsObject()) Entries.emplace_back(Key, ToWire(Member));
            return std::make_unique<api::Map>(std::move(Entries));
        }
        case EJson::Handle: break;
    }
    const auto* Handle = Value.AsHandle<FDateHandle>();
    return Handle ? std::make_unique<api::Datetime>(Handle->Seconds) : nullptr;
}

FJsonValue FromWire(const api::Value* Value) {
    return FromWire(Value, 0);
}
