/*
 * Implements JSON values as a variant, and objects as a vector of members in insertion order. Once
 * an object has more than IndexedPast members, m_Places holds a hash index over them with linear
 * probing; an empty m_Places means that Find searches the vector. Whatever changes the number or
 * the places of members must therefore end in IndexLast or Reindex. The As methods of a value fall
 * back when it holds another type, whereas the Edit methods replace its content.
 */
#include "Core/Json.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "Core/KeyedHash.h"
#include "Core/Strings.h"

namespace {

/// The alternative that a variant holds, or an empty one.
template <class T, class Variant>
const T& GetOrEmpty(const Variant& Value) {
    // One empty object per type, shared by all callers, lets the accessors return a reference even
    // when the type does not match.
    static const T Empty;
    const T* Held = std::get_if<T>(&Value);
    return Held ? *Held : Empty;
}

}  // namespace

FJsonObject::FJsonObject() = default;
FJsonObject::FJsonObject(const FJsonObject&) = default;
FJsonObject::FJsonObject(FJsonObject&&) noexcept = default;
FJsonObject& FJsonObject::operator=(const FJsonObject&) = default;
FJsonObject& FJsonObject::operator=(FJsonObject&&) noexcept = default;
FJsonObject::~FJsonObject() = default;

FJsonObject::FJsonObject(std::initializer_list<FMember> Members) {
    for (const auto& [Key, Value] : Members) Set(Key, Value);
}

// A repeated key keeps the place of its first member and the value of its last: a=1, b=2, a=3
// becomes a=3, b=2. Both branches give this same result.
FJsonObject FJsonObject::FromMembers(std::vector<FMember> Members) {
    FJsonObject Object;
    Object.m_Members = std::move(Members);
    std::vector<FMember>& Kept = Object.m_Members;
    // A few members are looked through; more are sorted by key, so that a repeated one lies next to its first.
    if (Kept.size() <= IndexedPast) {
        for (size_t Later = 1; Later < Kept.size();) {
            const auto First = std::find_if(Kept.begin(), Kept.begin() + ptrdiff_t(Later),
                                            [&](const FMember& Member) { return Member.first == Kept[Later].first; });
            if (First == Kept.begin() + ptrdiff_t(Later)) {
                ++Later;
                continue;
            }
            First->second = std::move(Kept[Later].second);
            // Later stays as it is, because the erase moves the next member into that place.
            Kept.erase(Kept.begin() + ptrdiff_t(Later));
        }
        return Object;
    }

    std::vector<uint32> Order(Kept.size());
    for (size_t Index = 0; Index < Order.size(); ++Index) Order[Index] = uint32(Index);
    std::ranges::sort(Order, [&](uint32 Left, uint32 Right) {
        const int Compared = Kept[Left].first.compare(Kept[Right].first);
        // Equal keys are ordered by place, so the first of a run is the earliest member and the
        // last one holds the value to keep.
        return Compared != 0 ? Compared < 0 : Left < Right;
    });
    std::vector<bool> bRepeated(Kept.size());
    for (size_t Run = 0, End = 0; Run < Order.size(); Run = End) {
        for (End = Run + 1; End < Order.size() && Kept[Order[End]].first == Kept[Order[Run]].first; ++End)
            bRepeated[Order[End]] = true;
        if (End - Run > 1) Kept[Order[Run]].second = std::move(Kept[Order[End - 1]].second);
    }
    // Closes the gaps in one pass and keeps the order. The test against Index avoids moving a
    // member onto itself.
    size_t Next = 0;
    for (size_t Index = 0; Index < Kept.size(); ++Index) {
        if (bRepeated[Index]) continue;
        if (Next != Index) Kept[Next] = std::move(Kept[Index]);
        ++Next;
    }
    Kept.erase(Kept.begin() + ptrdiff_t(Next), Kept.end());
    Object.Reindex();
    return Object;
}

// Does not look for repeated keys: the caller must know that there are none.
FJsonObject FJsonObject::FromDistinctMembers(std::vector<FMember> Members) {
    FJsonObject Object;
    Object.m_Members = std::move(Members);
    Object.Reindex();
    return Object;
}

void FJsonObject::IndexLast() {
    if (m_Members.size() <= IndexedPast) return;
    // Keeps the index at most half full, so that a probe always meets an empty slot. It also
    // builds the index when the threshold is first passed, as m_Places is empty then.
    if (2 * m_Members.size() > m_Places.size()) return Reindex();
    PutInIndex(uint32(m_Members.size() - 1));
}

void FJsonObject::Reindex() {
    m_Places.clear();
    if (m_Members.size() <= IndexedPast) return;
    // A power of two lets a mask replace the division. For 100 indexed members, 400 is rounded up
    // to 512 slots, which last until the 257th member.
    m_Places.assign(std::bit_ceil(4 * m_Members.size()), 0);
    for (size_t Place = 0; Place < m_Members.size(); ++Place) PutInIndex(uint32(Place));
}

void FJsonObject::PutInIndex(uint32 Place) {
    const size_t Mask = m_Places.size() - 1;
    size_t Slot = KeyedHash(m_Members[Place].first) & Mask;
    while (m_Places[Slot] != 0) Slot = (Slot + 1) & Mask;
    // Stored plus one, because 0 marks an empty slot.
    m_Places[Slot] = Place + 1;
}

const FJsonValue* FJsonObject::Find(std::string_view Key) const {
    if (m_Places.empty()) {
        const auto Found = std::ranges::find(m_Members, Key, &FMember::first);
        return Found == m_Members.end() ? nullptr : &Found->second;
    }
    // Had `Append` been given a key that was there already, the first would still come first, as a search finds it.
    const size_t Mask = m_Places.size() - 1;
    // Starts at the slot that PutInIndex would try first and takes the same steps, so an empty
    // slot proves that the key is absent.
    for (size_t Slot = KeyedHash(Key) & Mask; m_Places[Slot] != 0; Slot = (Slot + 1) & Mask) {
        const FMember& Member = m_Members[m_Places[Slot] - 1];
        if (Member.first == Key) return &Member.second;
    }
    return nullptr;
}

FJsonValue* FJsonObject::Find(std::string_view Key) {
    return const_cast<FJsonValue*>(std::as_const(*this).Find(Key));
}

const FJsonValue* FJsonObject::FindIgnoreCase(std::string_view Key) const {
    for (const auto& [Name, Value] : m_Members) {
        if (EqualsIgnoreCase(Name, Key)) return &Value;
    }
    return nullptr;
}

const FJsonValue& FJsonObject::operator[](std::string_view Key) const {
    static const FJsonValue Null;
    const FJsonValue* Found = Find(Key);
    // A missing key reads as a shared null, so lookups can be chained without a check.
    return Found ? *Found : Null;
}

// An existing member keeps its place and its spelling. The reference lasts until members are added
// or removed, since the vector may move them.
FJsonValue& FJsonObject::Set(std::string_view Key, FJsonValue Value) {
    if (FJsonValue* Existing = Find(Key)) return *Existing = std::move(Value);
    m_Members.emplace_back(Key, std::move(Value));
    IndexLast();
    return m_Members.back().second;
}

// Skips the search for the key that Set makes.
void FJsonObject::Append(FString Key, FJsonValue Value) {
    m_Members.emplace_back(std::move(Key), std::move(Value));
    IndexLast();
}

bool FJsonObject::Remove(std::string_view Key) {
    const auto Found = std::ranges::find(m_Members, Key, &FMember::first);
    if (Found == m_Members.end()) return false;
    // The places after it move down by one, which the erase costs anyway.
    m_Members.erase(Found);
    // Rebuilds the index for the shifted places, or leaves it empty once the object is small
    // enough to search directly.
    Reindex();
    return true;
}

size_t FJsonObject::Num() const {
    return m_Members.size();
}

const FJsonObject::FMember* FJsonObject::begin() const {
    return m_Members.data();
}

const FJsonObject::FMember* FJsonObject::end() const {
    return m_Members.data() + m_Members.size();
}

// Order does not matter. As keys are distinct, equal counts and a match for every member are
// enough.
bool FJsonObject::operator==(const FJsonObject& Other) const {
    return Num() == Other.Num() && std::ranges::all_of(m_Members, [&](const FMember& Member) {
               const FJsonValue* Counterpart = Other.Find(Member.first);
               return Counterpart && *Counterpart == Member.second;
           });
}

FJsonValue FJsonHandle::Written() const {
    return {};
}

FJsonValue::FJsonValue() = default;
FJsonValue::FJsonValue(int64 Value) : m_Value(Value) {}
FJsonValue::FJsonValue(double Value) : m_Value(Value) {}
FJsonValue::FJsonValue(FString Value) : m_Value(std::move(Value)) {}
FJsonValue::FJsonValue(FJsonArray Value) : m_Value(std::in_place_type<FJsonArray>, std::move(Value)) {}
FJsonValue::FJsonValue(FJsonObject Value) : m_Value(std::move(Value)) {}
FJsonValue::FJsonValue(std::shared_ptr<const FJsonHandle> Value) : m_Value(std::move(Value)) {}
FJsonValue::FJsonValue(const FJsonValue&) = default;
FJsonValue::FJsonValue(FJsonValue&&) noexcept = default;
FJsonValue::~FJsonValue() = default;

// Taking the argument by value makes it safe to assign a value one of its own elements: that
// element is copied or moved out before the old content is destroyed.
FJsonValue& FJsonValue::operator=(FJsonValue Other) noexcept {
    m_Value = std::move(Other.m_Value);
    return *this;
}

void FJsonValue::SetBool(bool Value) {
    m_Value = Value;
}

bool FJsonValue::AsBool(bool Fallback) const {
    return IsBool() ? std::get<bool>(m_Value) : Fallback;
}

int64 FJsonValue::AsInteger(int64 Fallback) const {
    if (const int64* Integer = std::get_if<int64>(&m_Value)) return *Integer;
    const double* Double = std::get_if<double>(&m_Value);
    if (!Double || std::isnan(*Double)) return Fallback;
    // 2^63 is one more than an int64 holds, so it and anything above give the maximum, while -2^63
    // just fits. Between them the fraction is dropped: -2.9 gives -2.
    if (*Double >= 0x1p63) return std::numeric_limits<int64>::max();
    return int64(std::max(*Double, -0x1p63));
}

double FJsonValue::AsNumber(double Fallback) const {
    if (const double* Double = std::get_if<double>(&m_Value)) return *Double;
    return IsNumber() ? double(std::get<int64>(m_Value)) : Fallback;
}

const FString& FJsonValue::AsString() const {
    return GetOrEmpty<FString>(m_Value);
}

const FJsonArray& FJsonValue::AsArray() const {
    return GetOrEmpty<FJsonArray>(m_Value);
}

const FJsonObject& FJsonValue::AsObject() const {
    return GetOrEmpty<FJsonObject>(m_Value);
}

const FJsonHandle* FJsonValue::GetHandle() const {
    // Null when the value holds no handle. The pointer does not share ownership, so it lasts only
    // as long as some value or shared pointer keeps the handle.
    return GetOrEmpty<std::shared_ptr<const FJsonHandle>>(m_Value).get();
}

FJsonArray& FJsonValue::EditArray() {
    // Any other content is lost, and with it whatever references into it the caller still has.
    return IsArray() ? std::get<FJsonArray>(m_Value) : m_Value.emplace<FJsonArray>();
}

FJsonObject& FJsonValue::EditObject() {
    return IsObject() ? std::get<FJsonObject>(m_Value) : m_Value.emplace<FJsonObject>();
}

bool FJsonValue::operator==(const FJsonValue& Other) const {
    // An integer and a double compare as numbers, so 1 equals 1.0; the variant's own comparison
    // would call them different because they are different alternatives.
    if (IsNumber() && Other.IsNumber() && GetType() != Other.GetType()) return AsNumber() == Other.AsNumber();
    return m_Value == Other.m_Value;
}
