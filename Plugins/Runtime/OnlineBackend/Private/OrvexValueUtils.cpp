/*
 * Converts between the back-end client's value tree, the engine's JSON and the engine's plain
 * types. The getters look a value up by path, check its kind with `valueAs` and fall back to a
 * default, and many of them report through an optional flag whether the value was usable.
 * `ValueToJsonValue` and `JsonValueToValue` walk whole trees, calling themselves again through the
 * helpers for maps and lists. Text that leaves the tree for the engine passes through
 * `ToEngineText`, which replaces malformed UTF-8. Pointers to lists that the getters return still
 * belong to the tree, while converted trees belong to the caller.
 */
#include "OrvexValueUtils.h"

#include "Core/Math.h"
#include "apiframework/Encoder.h"

using namespace apiframework;

namespace {

void Report(bool* bFound, bool bValue) {
    // The flag is optional: a caller that passes null does not want to know.
    if (bFound) *bFound = bValue;
}

/// The value as kind `T`, reporting whether it is one.
template <class T>
T* Expect(Value* Found, bool* bFound) {
    T* Result = valueAs<T>(Found);
    Report(bFound, Result != nullptr);
    return Result;
}

// Accepts both numeric kinds, since a whole number may be held as a `Double`; `JsonValueToValue`
// stores them all that way.
bool IsNumber(const Value* Found) {
    return valueAs<Integer>(Found) || valueAs<Double>(Found);
}

Value* ElementAt(List* Elements, int32 Index) {
    // `ListNum` counts a null list as empty, so the range check also keeps `at` from being reached
    // through a null pointer.
    return Index >= 0 && Index < FOrvexValueUtils::ListNum(Elements) ? Elements->at(Index) : nullptr;
}

/// The length of the well-formed UTF-8 sequence that the text begins with, or 0.
size_t SequenceLength(std::string_view Text) {
    // The text must not be empty, because its first byte is read unchecked; the loop in
    // `ToEngineText` ensures that.
    const uint8 Lead = Text[0];
    if (Lead < 0x80) return 1;
    // Bytes 0x80 to 0xC1 are continuation bytes or would begin an overlong two-byte form, and
    // those above 0xF4 would lead past U+10FFFF. Otherwise the lead gives the length: 0xC3 means
    // 2, 0xE2 means 3 and 0xF0 means 4.
    const size_t Length = Lead < 0xC2 || Lead > 0xF4 ? 0 : Lead < 0xE0 ? 2 : Lead < 0xF0 ? 3 : 4;
    if (Length == 0 || Text.size() < Length) return 0;
    for (const uint8 Byte : Text.substr(1, Length - 1)) {
        if ((Byte & 0xC0) != 0x80) return 0;
    }
    const uint8 Second = Text[1];
    // Once the lead and the continuation bytes are right, the second byte settles the rest. E0 80
    // 80 would spell U+0000 in three bytes, ED A0 80 is the surrogate U+D800, and F4 90 80 80
    // would be U+110000; each gives 0.
    const bool bOverlong = (Lead == 0xE0 && Second < 0xA0) || (Lead == 0xF0 && Second < 0x90);
    const bool bSurrogate = Lead == 0xED && Second >= 0xA0;
    const bool bPastUnicode = Lead == 0xF4 && Second >= 0x90;
    return bOverlong || bSurrogate || bPastUnicode ? 0 : Length;
}

FJsonValue MapToJson(const Map& Entries) {
    FJsonObject Object;
    for (const auto& [Key, Member] : Entries) {
        Object.Append(FOrvexValueUtils::ToEngineText(Key), FOrvexValueUtils::ValueToJsonValue(Member.get()));
    }
    return Object;
}

FJsonValue ListToJson(const List& Elements) {
    FJsonArray Array;
    Array.reserve(Elements.size());
    for (const ValuePtr& Element : Elements) Array.push_back(FOrvexValueUtils::ValueToJsonValue(Element.get()));
    return Array;
}

ValuePtr JsonArrayToList(const FJsonArray& Array) {
    auto Elements = std::make_unique<List>();
    for (const FJsonValue& Element : Array) Elements->add(FOrvexValueUtils::JsonValueToValue(Element));
    return Elements;
}

// Times have no kind of their own in JSON, so text that parses as ISO 8601 becomes a `Datetime`.
// This is the counterpart of `ValueToJsonValue`, which writes a `Datetime` as such text. It
// applies to any string in the JSON, whatever its member is called.
ValuePtr JsonStringToValue(const FString& Text) {
    const std::optional<FDateTime> Time = FDateTime::ParseIso8601(Text);
    if (Time) return std::make_unique<Datetime>(FOrvexValueUtils::ToDatetime(*Time));
    return String::create(Text);
}

}  // namespace

FString FOrvexValueUtils::GetString(orvex::ValueView View, std::string_view Path) {
    const String* Text = valueAs<String>(View.get(Path));
    return Text ? ToEngineText(Text->value()) : FString();
}

FName FOrvexValueUtils::GetName(orvex::ValueView View, std::string_view Path) {
    return GetString(View, Path);
}

// Takes a time in either form, as a `Datetime` or as ISO 8601 text. Anything else gives a default
// `FDateTime`, with no flag to tell it from a real one.
FDateTime FOrvexValueUtils::GetDateTime(orvex::ValueView View, std::string_view Path) {
    if (const Datetime* Time = valueAs<Datetime>(View.get(Path))) return ToDateTime(*Time);
    return FDateTime::ParseIso8601(GetString(View, Path)).value_or(FDateTime());
}

int32 FOrvexValueUtils::GetInt(orvex::ValueView View, std::string_view Path, bool* bFound) {
    const Value* Found = View.get(Path);
    Report(bFound, IsNumber(Found));
    // The fallback of -1 may also be a genuine value; only `bFound` tells the two apart.
    return IsNumber(Found) ? Integer::fromValue(Found) : -1;
}

float FOrvexValueUtils::GetFloat(orvex::ValueView View, std::string_view Path, bool* bFound) {
    const Value* Found = View.get(Path);
    Report(bFound, IsNumber(Found));
    return static_cast<float>(valueAs<Integer>(Found) ? Integer::fromValue(Found) : Double::fromValue(Found));
}

bool FOrvexValueUtils::GetBool(orvex::ValueView View, std::string_view Path, bool* bFound) {
    const Bool* Flag = Expect<Bool>(View.get(Path), bFound);
    return Flag && Flag->value();
}

bool FOrvexValueUtils::HasField(orvex::ValueView View, std::string_view Path) {
    // The kind does not matter here, so a field can exist and a typed getter still give its
    // default.
    return View.get(Path) != nullptr;
}

orvex::ValueView FOrvexValueUtils::GetMap(orvex::ValueView View, std::string_view Path, bool* bFound) {
    return orvex::ValueView(Expect<Map>(View.get(Path), bFound));
}

List* FOrvexValueUtils::GetList(orvex::ValueView View, std::string_view Path, bool* bFound) {
    return Expect<List>(View.get(Path), bFound);
}

std::vector<FName> FOrvexValueUtils::GetNameArray(orvex::ValueView View, std::string_view Path, bool* bFound) {
    std::vector<FName> Names;
    const List* Elements = GetList(View, Path, bFound);
    if (!Elements) return Names;
    for (const ValuePtr& Element : *Elements) {
        const String* Text = valueAs<String>(Element.get());
        // A null element keeps its place as `NAME_None`, but one of another kind clears the flag
        // that `GetList` had set and ends the loop. The names before it are still returned: ["a",
        // null, 5, "b"] gives "a" and `NAME_None`, with `bFound` false.
        if (Element && !Text) {
            Report(bFound, false);
            break;
        }
        Names.push_back(Text ? FName(ToEngineText(Text->value())) : NAME_None);
    }
    return Names;
}

FJsonValue FOrvexValueUtils::GetJsonValue(orvex::ValueView View, std::string_view Path) {
    return ValueToJsonValue(View.get(Path));
}

void FOrvexValueUtils::SetBool(orvex::ValueView View, std::string_view Path, bool bValue) {
    View.set(Path, std::make_unique<Bool>(bValue));
}

void FOrvexValueUtils::SetFloat(orvex::ValueView View, std::string_view Path, float Number) {
    View.set(Path, std::make_unique<Double>(Number));
}

void FOrvexValueUtils::SetString(orvex::ValueView View, std::string_view Path, std::string_view Text) {
    View.set(Path, String::create(Text));
}

int32 FOrvexValueUtils::ListNum(const List* Elements) {
    return Elements ? static_cast<int32>(Elements->size()) : 0;
}

orvex::ValueView FOrvexValueUtils::ListGet(List* Elements, int32 Index) {
    return orvex::ValueView(ElementAt(Elements, Index));
}

List* FOrvexValueUtils::ListGetList(List* Elements, int32 Index) {
    return valueAs<List>(ElementAt(Elements, Index));
}

int32 FOrvexValueUtils::ListGetInt(List* Elements, int32 Index, bool* bFound) {
    // Stricter than `GetInt`: only an `Integer` will do, so a 2 that is held as a `Double` gives
    // -1 and false.
    const Integer* Number = Expect<Integer>(ElementAt(Elements, Index), bFound);
    return Number ? Integer::fromValue(Number) : -1;
}

std::vector<FString> FOrvexValueUtils::ListToStringArray(const List* Elements, bool* bFound) {
    // Settles the flag for an empty list, which counts as found although the loop never runs.
    Report(bFound, Elements != nullptr);
    std::vector<FString> Texts;
    if (!Elements) return Texts;
    for (const ValuePtr& Element : *Elements) {
        const String* Text = Expect<String>(Element.get(), bFound);
        // One element that is not a string, null included, discards the whole result, unlike in
        // `GetNameArray`: ["a", 5] gives an empty array and false.
        if (!Text) return {};
        Texts.push_back(ToEngineText(Text->value()));
    }
    return Texts;
}

FJsonValue FOrvexValueUtils::ValueToJsonValue(const Value* Source) {
    if (!Source) return {};
    switch (Source->type()) {
        case ValueType::Integer: return Integer::fromValue(Source);
        case ValueType::Double: return Double::fromValue(Source);
        case ValueType::Bool: return Bool::fromValue(Source);
        case ValueType::String: return ToEngineText(valueAs<String>(Source)->value());
        case ValueType::Map: return MapToJson(*valueAs<Map>(Source));
        case ValueType::List: return ListToJson(*valueAs<List>(Source));
        case ValueType::Datetime: return ToDateTime(*valueAs<Datetime>(Source)).ToIso8601();
        // These two kinds are not carried over and come out like a null source, as an empty JSON
        // value. Inside a map the key stays, and inside a list the position.
        case ValueType::HiResDatetime:
        case ValueType::Binary: break;
    }
    return {};
}

FString FOrvexValueUtils::ToJsonText(const Value* Source) {
    // Uses the client's own encoder instead of `ValueToJsonValue`. The text is empty when there is
    // no source or no JSON encoder is registered.
    const std::shared_ptr<Encoder> Json = EncoderRegistry::find(JSONEncoder::contentType());
    return Source && Json ? ToEngineText(Json->encodeToString(Source)) : FString();
}

ValuePtr FOrvexValueUtils::JsonValueToValue(const FJsonValue& Json) {
    switch (Json.GetType()) {
        case EJson::Boolean: return std::make_unique<Bool>(Json.AsBool());
        case EJson::Integer:
        // Both JSON number kinds become a `Double`, so a 3 that began as an `Integer` does not get
        // that kind back after a round trip.
        case EJson::Double: return std::make_unique<Double>(Json.AsNumber());
        case EJson::String: return JsonStringToValue(Json.AsString());
        case EJson::Array: return JsonArrayToList(Json.AsArray());
        case EJson::Object: return JsonObjectToMap(Json.AsObject());
        case EJson::Null:
        case EJson::Handle: break;
    }
    // JSON null and handles have no counterpart and yield a null pointer, which the array and
    // object helpers hand on to `add` and `set` as it is.
    return nullptr;
}

MapPtr FOrvexValueUtils::JsonObjectToMap(const FJsonObject& Object) {
    auto Entries = std::make_unique<Map>();
    for (const auto& [Key, Member] : Object) Entries->set(Key, JsonValueToValue(Member));
    return Entries;
}

FString FOrvexValueUtils::ToEngineText(std::string_view Text) {
    FString Result;
    Result.reserve(Text.size());
    while (!Text.empty()) {
        const size_t Length = SequenceLength(Text);
        Result += Length == 0 ? "?" : Text.substr(0, Length);
        Text.remove_prefix(std::max<size_t>(Length, 1));
    }
    return Result;
}

FDateTime FOrvexValueUtils::ToDateTime(const Datetime& Time) {
    return FDateTime::FromUnixTimestamp(Time.seconds());
}

Datetime FOrvexValueUtils::ToDatetime(FDateTime Time) {
    // Unsigned 32-bit seconds reach from 1970 into 2106, and times outside are moved to the nearer
    // end. Without the clamp, one second before 1970 would wrap round to 4294967295.
    return Datetime(static_cast<uint32>(Clamp(Time.ToUnixTimestamp(), 0, UINT32_MAX)));
}
