#include "Backend/Wire.h"

#include <algorithm>
#include <cmath>

#include "Backend/Refusal.h"
#include "Core/Strings.h"
#include "orvex/CompactReader.h"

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

/// Makes the back end's tree straight from a body's bytes, each container at once at the size that its items take.
/// What it refuses of its own it keeps to the end, and takes the rest without making anything of it, since damage
/// further on is what the body is refused for; so too once a count claims more than the bytes can hold, which they
/// then will not.
class FBodyBuilder {
public:
    using Node = FJsonValue;
    using List = FJsonArray;
    using Map = std::vector<FJsonObject::FMember>;

    Node null() { return {}; }
    Node flag(bool bValue) { return bValue; }
    Node integer(int64 Value) { return Value; }
    Node number(double Value) {
        if (!std::isfinite(Value)) Refuse(NumberTooLargeInBody);
        return Value;
    }
    Node text(std::string_view Text) { return Keeps() ? FJsonValue(FString(Text)) : FJsonValue(); }
    Node block(std::string_view Bytes) {
        if (!Keeps()) return {};
        return BytesToHex({reinterpret_cast<const uint8*>(Bytes.data()), Bytes.size()});
    }
    Node date(uint32 Seconds) { return Keeps() ? FDateTime::FromUnixTimestamp(Seconds).ToIso8601() : FJsonValue(); }

    List openList(size_t Room, size_t Count) {
        List Elements;
        if (Open(Room, Count)) Elements.reserve(Room);
        return Elements;
    }
    void addElement(List& Elements, Node&& Element) {
        if (Keeps()) Elements.push_back(std::move(Element));
    }
    Node closeList(List& Elements) {
        --m_Depth;
        return Keeps() ? FJsonValue(std::move(Elements)) : FJsonValue();
    }

    Map openMap(size_t Room, size_t Count) {
        Map Members;
        if (Open(Room, Count)) Members.reserve(Room);
        return Members;
    }
    void addMember(Map& Members, std::string_view Key, Node&& Value) {
        if (Keeps()) Members.emplace_back(FString(Key), std::move(Value));
    }
    Node closeMap(Map& Members) {
        --m_Depth;
        if (!Keeps()) return {};
        // Keys in order of their bytes, and of a key sent twice the last value, as the library's own maps have them.
        // The client sends them so, and then nothing is looked for or moved.
        const auto InOrder = [](const auto& Earlier, const auto& Later) { return Earlier.first < Later.first; };
        const auto Disorder = std::ranges::adjacent_find(
            Members, [](const auto& Earlier, const auto& Later) { return !(Earlier.first < Later.first); });
        if (Disorder == Members.end()) return FJsonObject::FromDistinctMembers(std::move(Members));
        std::ranges::stable_sort(Members, InOrder);
        return FJsonObject::FromMembers(std::move(Members));
    }

    /// Why the body is refused, when it holds nothing that the reader calls damage.
    const char* Refusal() const { return m_Refusal; }

private:
    bool Keeps() const { return !m_Refusal && !m_bDamaged; }
    void Refuse(const char* Why) {
        if (!m_Refusal) m_Refusal = Why;
    }
    /// Whether the container that opens is kept. `m_Depth` counts the containers around it.
    bool Open(size_t Room, size_t Count) {
        if (m_Depth++ >= MaxRequestDepth) Refuse(TooDeepBody);
        if (Room < Count) m_bDamaged = true;
        return Keeps();
    }

    const char* m_Refusal = nullptr;
    /// Whether the reader will find damage further on.
    bool m_bDamaged = false;
    int32 m_Depth = 0;
};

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

FJsonValue ReadCompactBody(std::string_view Bytes) {
    FBodyBuilder Builder;
    orvex::CompactReader Reader(Bytes, Builder);
    FJsonValue Body = Reader.readWhole();
    using EFault = orvex::BinaryValueCodec::Fault;
    Require(Reader.fault() != EFault::IntegerTooLarge, IntegerTooLargeInBody, EServerError::InvalidData);
    if (Reader.fault() != EFault::None) return {};
    if (Builder.Refusal()) Refuse(Builder.Refusal(), EServerError::InvalidData);
    return Body;
}
