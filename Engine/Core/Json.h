#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "Core/CoreTypes.h"

class FJsonValue;
using FJsonArray = std::vector<FJsonValue>;

/// Members in the order in which they were first set. Keys respect case unless a function says otherwise. A key is
/// found in time that does not grow with the members' count, so that work over one member after another of a wide
/// object grows with its size alone.
class FJsonObject {
public:
    using FMember = std::pair<FString, FJsonValue>;

    FJsonObject();
    FJsonObject(std::initializer_list<FMember> Members);
    /// Members as a reader met them: a repeated key keeps its last value, in the place where it came first. Takes
    /// time that grows with their count alone (as n log n), however many repeat.
    static FJsonObject FromMembers(std::vector<FMember> Members);
    /// Members whose keys the caller knows to differ, kept as they are; `FromMembers` for any others.
    static FJsonObject FromDistinctMembers(std::vector<FMember> Members);
    FJsonObject(const FJsonObject&);
    FJsonObject(FJsonObject&&) noexcept;
    FJsonObject& operator=(const FJsonObject&);
    FJsonObject& operator=(FJsonObject&&) noexcept;
    ~FJsonObject();

    const FJsonValue* Find(std::string_view Key) const;
    FJsonValue* Find(std::string_view Key);
    const FJsonValue* FindIgnoreCase(std::string_view Key) const;
    bool Has(std::string_view Key) const { return Find(Key) != nullptr; }
    /// Null for a missing member.
    const FJsonValue& operator[](std::string_view Key) const;

    FJsonValue& Set(std::string_view Key, FJsonValue Value);
    /// Like `Set` without the search, for a key known to be new.
    void Append(FString Key, FJsonValue Value);
    bool Remove(std::string_view Key);

    size_t Num() const;
    bool IsEmpty() const { return Num() == 0; }
    const FMember* begin() const;
    const FMember* end() const;
    bool operator==(const FJsonObject& Other) const;

private:
    /// An object of more members than this keeps an index of their places by the hash of their keys.
    static constexpr size_t IndexedPast = 16;

    void IndexLast();
    void Reindex();
    void PutInIndex(uint32 Place);

    std::vector<FMember> m_Members;
    /// An open table, at most half full, of each member's place plus one, at the slot of its key's hash or after it;
    /// nought is an empty slot.
    std::vector<uint32> m_Places;
};

/// Something that exists only in this process, such as an object or a script function. It lets content and script
/// arguments travel in the same trees as replies and saves. It is written as what `Written` gives: null, unless it
/// has a form in JSON text of its own.
struct FJsonHandle {
    virtual ~FJsonHandle() = default;
    /// What a text of JSON holds in its place; no handle.
    virtual FJsonValue Written() const;
};

enum class EJson { Null, Boolean, Integer, Double, String, Array, Object, Handle };

/// A node of a JSON tree, with value semantics. Reading it as the wrong kind gives the fallback or an empty result.
class FJsonValue {
public:
    FJsonValue();
    FJsonValue(std::nullptr_t) : FJsonValue() {}
    template <std::same_as<bool> T>
    FJsonValue(T Value) : FJsonValue() {
        SetBool(Value);
    }
    FJsonValue(int32 Value) : FJsonValue(int64(Value)) {}
    FJsonValue(uint32 Value) : FJsonValue(int64(Value)) {}
    FJsonValue(uint64 Value) : FJsonValue(int64(Value)) {}
    FJsonValue(int64 Value);
    FJsonValue(double Value);
    FJsonValue(const char* Value) : FJsonValue(FString(Value)) {}
    FJsonValue(std::string_view Value) : FJsonValue(FString(Value)) {}
    FJsonValue(FString Value);
    FJsonValue(FJsonArray Value);
    FJsonValue(FJsonObject Value);
    explicit FJsonValue(std::shared_ptr<const FJsonHandle> Value);

    FJsonValue(const FJsonValue&);
    FJsonValue(FJsonValue&&) noexcept;
    FJsonValue& operator=(FJsonValue Other) noexcept;
    ~FJsonValue();

    EJson GetType() const { return EJson(m_Value.index()); }
    bool IsNull() const { return GetType() == EJson::Null; }
    bool IsBool() const { return GetType() == EJson::Boolean; }
    bool IsNumber() const { return GetType() == EJson::Integer || GetType() == EJson::Double; }
    bool IsString() const { return GetType() == EJson::String; }
    bool IsArray() const { return GetType() == EJson::Array; }
    bool IsObject() const { return GetType() == EJson::Object; }

    bool AsBool(bool Fallback = false) const;
    /// A double is truncated, and saturates.
    int64 AsInteger(int64 Fallback = 0) const;
    double AsNumber(double Fallback = 0) const;
    const FString& AsString() const;
    const FJsonArray& AsArray() const;
    const FJsonObject& AsObject() const;
    template <class T>
    const T* AsHandle() const {
        return dynamic_cast<const T*>(GetHandle());
    }

    /// For changing it in place. A value of another kind becomes an empty array or object first.
    FJsonArray& EditArray();
    FJsonObject& EditObject();

    /// A member of an object; null when there is none.
    const FJsonValue& operator[](std::string_view Key) const { return AsObject()[Key]; }
    /// Numbers are equal by value, whichever kind they are.
    bool operator==(const FJsonValue& Other) const;

private:
    void SetBool(bool Value);
    const FJsonHandle* GetHandle() const;

    std::variant<std::monostate, bool, int64, double, FString, FJsonArray, FJsonObject,
                 std::shared_ptr<const FJsonHandle>>
        m_Value;
};

/// Deeper trees are refused, so that no text can overflow the stack.
inline constexpr int32 MaxJsonDepth = 128;

/// Why a text was not read.
enum class EJsonFault { None, Malformed, TooDeep, NumberTooLarge, LoneSurrogate };

/// Nothing for a malformed text, one with more than `MaxDepth` objects and arrays inside one another, one with a
/// number beyond a double's range, or one with a \u escape of half a surrogate pair that the other half does not
/// follow; `OutError` then reads "Source:line: what is wrong", and `OutFault` says which.
/// Each text is kept whole, NUL characters too.
std::optional<FJsonValue> ParseJson(std::string_view Text, FString* OutError = nullptr,
                                    std::string_view Source = "json", int32 MaxDepth = MaxJsonDepth,
                                    EJsonFault* OutFault = nullptr);
FString WriteJson(const FJsonValue& Value);
