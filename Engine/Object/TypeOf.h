/*
 * Gives each supported C++ type an object that fills, writes and visits its values through untyped
 * pointers, reached by `TypeOf<T>()`. Containers, references and delegates hand a few typed
 * functions to a class that is shared by all types of that shape. Element and class types are
 * passed as getters and asked for on use, which lets a struct contain a list of itself. On top of
 * this, script arguments are filled into C++ locals for a call, and a delegate bound to a script
 * turns its C++ arguments into script values and the answer back.
 */
#pragma once

// Maps C++ types to their `FType`. The templates only supply the few operations that need the static type; the rules
// themselves are in the .cpp files, compiled once.

#include <array>
#include <map>
#include <tuple>
#include <unordered_map>

#include "Core/DateTime.h"
#include "Core/Math.h"
#include "Core/Text.h"
#include "Object/Enum.h"
#include "Object/References.h"
#include "Object/Type.h"

template <class T>
struct TTypeOf {
    // The condition depends on T, so it fails when this fallback is actually used and not as soon
    // as the header is read.
    static_assert(sizeof(T) == 0, "Reflection does not know this type; a struct needs DECLARE_STRUCT.");
};

template <class T>
const FType& TypeOf() {
    // Qualifiers and references are dropped first, so `const FName&` and `FName` share one type
    // object.
    return TTypeOf<std::remove_cvref_t<T>>::Get();
}

// ---- Plain values

template <class T, class... Candidates>
concept COneOf = (std::same_as<T, Candidates> || ...);

template <class T>
const FType& PlainTypeOf();

template <COneOf<bool, int8, uint8, int16, uint16, int32, uint32, int64, uint64, float, double, FString, FName, FText,
                 FDateTime, FTimespan, FJsonValue, FJsonObject, FVector, FVector2D, FRotator, FLinearColor, FTransform>
              T>
struct TTypeOf<T> {
    static const FType& Get() { return PlainTypeOf<T>(); }
};

class FEnumType final : public FType {
public:
    explicit FEnumType(const FEnum& Enum) : m_Enum(Enum) {}
    bool Fill(void* Target, const FJsonValue& Value, FFillContext& Context) const override;
    FJsonValue Write(const void* Source, EWriteTarget) const override;

private:
    // Held by reference: the description has to live as long as this type, which is to say for
    // good.
    const FEnum& m_Enum;
};

template <class E>
requires std::is_enum_v<E>
struct TTypeOf<E> {
    static const FType& Get() {
        // An enum with a description gets the enum rules; any other is handled as the plain number
        // beneath it.
        if constexpr (CNamedEnum<E>) {
            static const FEnumType Type(DescribeEnum(E()));
            return Type;
        } else {
            return TypeOf<std::underlying_type_t<E>>();
        }
    }
};

// Takes types that have a StaticStruct. Those derived from FCountedObject are shut out even if
// they have one, since they are meant to be held through the reference types below and not by
// value.
template <class T>
requires(!std::is_base_of_v<FCountedObject, T>) && requires {
    T::StaticStruct();
}
struct TTypeOf<T> {
    static const FType& Get() { return *T::StaticStruct(); }
};

// ---- Containers

/// Lists, fixed arrays and optionals: some elements side by side.
class FSequenceType final : public FType {
public:
    enum class EKind { List, FixedArray, Optional };
    struct FAccess {
        EKind Kind;
        FTypeGetter Element;
        size_t (*Count)(const void* Container);
        // Gives the address of an element. The index must be below Count, and a Reset makes
        // earlier addresses useless.
        void* (*At)(void* Container, size_t Index);
        /// Replaces the contents by that many new elements. Null for a fixed array.
        void (*Reset)(void* Container, size_t Count);
    };

    constexpr explicit FSequenceType(FAccess Access) : m_Access(Access) {}
    bool Fill(void* Target, const FJsonValue& Value, FFillContext& Context) const override;
    FJsonValue Write(const void* Source, EWriteTarget Target) const override;
    // Asked anew each time and not stored when the type is made, because the element may be a
    // struct whose own fields are still being worked out.
    bool HoldsReferences() const override { return m_Access.Element().HoldsReferences(); }
    void VisitReferences(void* Value, FReferenceVisitor& Visitor) const override;

private:
    FAccess m_Access;
};

template <class T>
struct TTypeOf<std::vector<T>> {
    static_assert(!std::is_same_v<T, bool>,
                  "The elements of std::vector<bool> have no address; use uint8 or an array.");
    static const FType& Get() {
        using FList = std::vector<T>;
        // Reset assigns a new list, so nothing of the old elements survives: a reset to 3 leaves
        // three value-initialised ones, whatever was there before.
        static const FSequenceType Type({FSequenceType::EKind::List, &TypeOf<T>,
                                         [](const void* List) { return static_cast<const FList*>(List)->size(); },
                                         [](void* List, size_t I) -> void* { return &(*static_cast<FList*>(List))[I]; },
                                         [](void* List, size_t Count) { *static_cast<FList*>(List) = FList(Count); }});
        return Type;
    }
};

template <class T, size_t N>
struct TTypeOf<T[N]> {
    static const FType& Get() {
        // Count is N for any array, and the last operation is left out and so becomes null, as the
        // length cannot change.
        static const FSequenceType Type({FSequenceType::EKind::FixedArray, &TypeOf<T>, [](const void*) { return N; },
                                         [](void* Array, size_t I) -> void* { return static_cast<T*>(Array) + I; }});
        return Type;
    }
};

// A std::array begins with its first element and keeps the rest side by side, so the operations of
// a built-in array work on its address too.
template <class T, size_t N>
struct TTypeOf<std::array<T, N>> : TTypeOf<T[N]> {};

template <class T>
struct TTypeOf<std::optional<T>> {
    static const FType& Get() {
        using FMaybe = std::optional<T>;
        // An optional acts as a list of no or one element. Count is 0 or 1, At ignores its index
        // and may be called only when there is a value, and Reset with any count but 0 puts in one
        // fresh T.
        static const FSequenceType Type(
            {FSequenceType::EKind::Optional, &TypeOf<T>,
             [](const void* Maybe) -> size_t { return static_cast<const FMaybe*>(Maybe)->has_value(); },
             [](void* Maybe, size_t) -> void* { return &**static_cast<FMaybe*>(Maybe); },
             [](void* Maybe, size_t Count) { *static_cast<FMaybe*>(Maybe) = Count ? FMaybe(T()) : FMaybe(); }});
        return Type;
    }
};

class FMapType final : public FType {
public:
    using FEntries = std::vector<std::pair<const void*, void*>>;
    struct FAccess {
        FTypeGetter Key;
        FTypeGetter Value;
        // Points at the keys and values inside the map, so the entries are good only until those
        // elements are removed. Keys are const, since changing one in place would break the map's
        // order or hashing.
        FEntries (*List)(void* Map);
        void (*Clear)(void* Map);
        /// The value for a key, added if need be; null when the key is of no use.
        void* (*Add)(void* Map, const FJsonValue& Key, FFillContext& Context);
    };

    constexpr explicit FMapType(FAccess Access) : m_Access(Access) {}
    bool Fill(void* Target, const FJsonValue& Value, FFillContext& Context) const override;
    FJsonValue Write(const void* Source, EWriteTarget Target) const override;
    // Only the values are asked; a map reports no references for its keys.
    bool HoldsReferences() const override { return m_Access.Value().HoldsReferences(); }
    void VisitReferences(void* Value, FReferenceVisitor& Visitor) const override;

private:
    FAccess m_Access;
};

// Matches by the presence of mapped_type, so ordered and unordered maps both come here.
template <class M>
requires requires {
    typename M::mapped_type;
}
struct TTypeOf<M> {
    static const FType& Get() {
        static const FMapType Type({&TypeOf<typename M::key_type>, &TypeOf<typename M::mapped_type>, &List,
                                    [](void* Map) { static_cast<M*>(Map)->clear(); }, &Add});
        return Type;
    }

    static FMapType::FEntries List(void* Map) {
        FMapType::FEntries Entries;
        for (auto& [Key, Value] : *static_cast<M*>(Map)) Entries.emplace_back(&Key, &Value);
        return Entries;
    }

    static void* Add(void* Map, const FJsonValue& Text, FFillContext& Context) {
        typename M::key_type Key{};
        // The key is filled in a local first, so a refused one leaves the map untouched. Otherwise
        // operator[] finds the entry or adds one with a fresh value; two texts that fill to equal
        // keys end up at the same entry.
        return TypeOf<decltype(Key)>().Fill(&Key, Text, Context) ? &(*static_cast<M*>(Map))[Key] : nullptr;
    }
};

// ---- References

enum class EReferenceKind { Counted, Weak, Plain };

// Serves all three kinds of object pointer; the kind tells how the untyped address is to be read
// and assigned.
class FObjectReferenceType final : public FType {
public:
    constexpr FObjectReferenceType(EReferenceKind Kind, FClassGetter Class) : m_Kind(Kind), m_Class(Class) {}
    bool Fill(void* Target, const FJsonValue& Value, FFillContext& Context) const override;
    FJsonValue Write(const void* Source, EWriteTarget Target) const override;
    // Weak and plain pointers answer no, so containers and structs holding nothing else are
    // skipped when references are visited.
    bool HoldsReferences() const override { return m_Kind == EReferenceKind::Counted; }
    void VisitReferences(void* Value, FReferenceVisitor& Visitor) const override;

private:
    UObject* Read(const void* Reference) const;
    void Assign(void* Reference, UObject* Object) const;

    EReferenceKind m_Kind;
    FClassGetter m_Class;
};

template <class T, EReferenceKind Kind>
struct TObjectReferenceTypeOf {
    static const FType& Get() {
        // The function is passed without being called, so making this type does not yet ask for
        // the class. A pointer to const uses the class of the type without it.
        static const FObjectReferenceType Type(Kind, &std::remove_const_t<T>::StaticClass);
        return Type;
    }
};

template <class T>
struct TTypeOf<TObjectPtr<T>> : TObjectReferenceTypeOf<T, EReferenceKind::Counted> {};
template <class T>
struct TTypeOf<TWeakObjectPtr<T>> : TObjectReferenceTypeOf<T, EReferenceKind::Weak> {};
template <class T>
struct TTypeOf<T*> : TObjectReferenceTypeOf<T, EReferenceKind::Plain> {};

class FClassReferenceType final : public FType {
public:
    constexpr explicit FClassReferenceType(FClassGetter Base) : m_Base(Base) {}
    bool Fill(void* Target, const FJsonValue& Value, FFillContext& Context) const override;
    FJsonValue Write(const void* Source, EWriteTarget Target) const override;

private:
    FClassGetter m_Base;
};

template <class T>
struct TTypeOf<TSubclassOf<T>> {
    static const FType& Get() {
        static const FClassReferenceType Type(&T::StaticClass);
        return Type;
    }
};

// A full specialisation is preferred to the `T*` pattern above, which keeps a class pointer from
// being treated as a plain object reference.
template <>
struct TTypeOf<UClass*> {
    static const FType& Get();
};
template <>
struct TTypeOf<const UClass*> : TTypeOf<UClass*> {};
template <>
struct TTypeOf<FStringAssetReference> {
    static const FType& Get();
};
// Shares the type object of the string reference, so T plays no part in filling or writing.
template <class T>
struct TTypeOf<TAssetPtr<T>> : TTypeOf<FStringAssetReference> {};
template <class T>
struct TTypeOf<TAssetSubclassOf<T>> : TTypeOf<FStringAssetReference> {};

// ---- Calls

/// Fills one parameter; a missing argument leaves it at its default.
void FillArgument(const FType& Type, void* Target, FArguments Arguments, size_t Index, FFillContext& Context);
/// Fills the result of a call from what a script returned, and logs a mismatch.
void FillResult(const FType& Type, void* Target, const FJsonValue& Value);

template <class T>
FJsonValue ToScriptValue(const T& Value) {
    // Whatever converts to a string_view, a literal included, becomes text directly. The null
    // pointer is kept out because it could otherwise pass as a C string.
    if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_null_pointer_v<T>) {
        return std::string_view(Value);
    } else if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else {
        return TypeOf<T>().Write(&Value, EWriteTarget::Script);
    }
}

template <class R>
R FromScriptValue(const FJsonValue& Value) {
    if constexpr (!std::is_void_v<R>) {
        // Starts out value-initialised, so a return type needs a default constructor.
        R Result{};
        FillResult(TypeOf<R>(), &Result, Value);
        return Result;
    }
}

/// What a parameter's argument is kept in during a call.
template <class T>
using TArgument =
    std::conditional_t<std::is_same_v<std::remove_cvref_t<T>, std::string_view>, FString, std::remove_cvref_t<T>>;

/// Converts the arguments one by one and makes the call, unless one of them was refused.
template <class... Params>
struct TReflectedCall {
    template <class F, class... Done>
    static FJsonValue Invoke(const F& Function, FArguments, FFillContext& Context, Done&... Values) {
        // Reached once all parameters have been filled, so one call gathers the problems of every
        // argument. The context has to come in without problems, or the function is not called at
        // all.
        if (!Context.Problems.empty()) return {};
        if constexpr (std::is_void_v<decltype(Function(Values...))>) {
            Function(Values...);
            return {};
        } else {
            return ToScriptValue(Function(Values...));
        }
    }
};

template <class First, class... Rest>
struct TReflectedCall<First, Rest...> {
    template <class F, class... Done>
    static FJsonValue Invoke(const F& Function, FArguments Arguments, FFillContext& Context, Done&... Values) {
        // For a string_view parameter this is an FString, which owns the text while the call runs.
        TArgument<First> Next{};
        // The number of values already done is the index of the next argument: with parameters
        // (int32, FString) it is 0 for the first and 1 for the second.
        FillArgument(TypeOf<TArgument<First>>(), &Next, Arguments, sizeof...(Done), Context);
        // Values are handed on by reference. They sit in the frames of these nested calls and so
        // stay alive until the function has returned.
        return TReflectedCall<Rest...>::Invoke(Function, Arguments, Context, Values..., Next);
    }
};

// ---- Delegates

/// What a script or an asset binds to a delegate: a script function, or the name of a function of the target.
class FScriptBinding {
public:
    FScriptBinding(UObject* InTarget, FJsonValue Function) : Target(InTarget), m_Function(std::move(Function)) {}
    FJsonValue Call(FArguments Arguments) const;
    FDelegateBase::FFunctionKey GetKey() const;

    /// May be null. The delegate that holds the binding is skipped once it is gone.
    UObject* Target;

private:
    FJsonValue m_Function;
};

class FDelegateType final : public FType {
public:
    struct FAccess {
        bool bMulticast;
        void (*Bind)(void* Delegate, const FScriptBinding& Binding);
        FJsonValue (*Call)(void* Delegate, FArguments Arguments, FFillContext& Context);
    };

    constexpr explicit FDelegateType(FAccess Access) : m_Access(Access) {}
    bool Fill(void* Target, const FJsonValue& Value, FFillContext& Context) const override;
    // A delegate writes an empty value, so its bindings show up neither in saves nor in what
    // scripts read.
    FJsonValue Write(const void*, EWriteTarget) const override { return {}; }

    void Bind(void* Delegate, const FScriptBinding& Binding) const { m_Access.Bind(Delegate, Binding); }
    /// Removes the bindings of one target, or all of them for null.
    void Unbind(void* Delegate, const UObject* Target) const;
    bool IsBound(const void* Delegate) const;
    FJsonValue Call(void* Delegate, FArguments Arguments, FFillContext& Context) const {
        return m_Access.Call(Delegate, Arguments, Context);
    }

private:
    FAccess m_Access;
};

template <class R, class... Args>
TDelegate<R(Args...)> MakeScriptDelegate(const FScriptBinding& Binding) {
    // The binding is captured by copy, as the delegate may run long after the caller's binding is
    // gone.
    const auto Call = [Binding](Args... Arguments) {
        // The arguments are converted in order. Without parameters the array has no elements, and
        // the script gets an empty list.
        const std::array<FJsonValue, sizeof...(Args)> Values{ToScriptValue(Arguments)...};
        return FromScriptValue<R>(Binding.Call(Values));
    };
    // With no target there is no object whose life the delegate could follow, so it is made from
    // the callable alone.
    if (!Binding.Target) return Call;
    // This cast does not adjust the address, so it relies on FCountedObject lying at the very
    // start of UObject. The target ties the delegate to the object's life, and the key identifies
    // the bound function.
    return {reinterpret_cast<const FCountedObject*>(Binding.Target), Call, Binding.GetKey()};
}

template <class R, class... Args>
struct TTypeOf<TDelegate<R(Args...)>> {
    using FDelegate = TDelegate<R(Args...)>;
    static const FType& Get() {
        static const FDelegateType Type({false, &Bind, &Call});
        return Type;
    }
    // Assigning replaces whatever was bound before, unlike an event, which adds to its bindings.
    static void Bind(void* Delegate, const FScriptBinding& Binding) {
        *static_cast<FDelegate*>(Delegate) = MakeScriptDelegate<R, Args...>(Binding);
    }
    static FJsonValue Call(void* Delegate, FArguments Arguments, FFillContext& Context) {
        // If an argument is refused, Execute is not reached; the caller finds the reason in the
        // context's problems.
        return TReflectedCall<Args...>::Invoke(
            [=](auto&... Values) { return static_cast<FDelegate*>(Delegate)->Execute(Values...); }, Arguments, Context);
    }
};

template <EEventKind Kind, class... Args>
struct TTypeOf<TBasicEvent<Kind, Args...>> {
    using FEvent = TBasicEvent<Kind, Args...>;
    static const FType& Get() {
        static const FDelegateType Type({true, &Bind, &Call});
        return Type;
    }
    static void Bind(void* Event, const FScriptBinding& Binding) {
        // The delegate is made with a void result, so whatever a script handler returns is
        // dropped.
        static_cast<FEvent*>(Event)->Add(MakeScriptDelegate<void, Args...>(Binding));
    }
    // Broadcast gives no result, so the answer is an empty value whether or not the arguments were
    // accepted; the context tells the two apart.
    static FJsonValue Call(void* Event, FArguments Arguments, FFillContext& Context) {
        return TReflectedCall<Args...>::Invoke(
            [=](auto&... Values) { static_cast<FEvent*>(Event)->Broadcast(Values...); }, Arguments, Context);
    }
};
