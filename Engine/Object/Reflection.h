#pragma once

// The macros that declare reflected types. docs/engine-objects.md shows them at work.

#include <cstddef>
#include <cstring>

#include "Object/Class.h"
#include "Object/TypeOf.h"

template <class M>
struct TMemberOwner {
    using Type = void;
};
template <class C, class R, class... Params>
struct TMemberOwner<R (C::*)(Params...)> {
    using Type = C;
};
template <class C, class R, class... Params>
struct TMemberOwner<R (C::*)(Params...) const> {
    using Type = C;
};

/// Whether a class declares a `Tick` or `TickComponent` of its own rather than inheriting its base's: a tick that
/// nothing overrides never needs to be called. A tick that can be called but not named (overloaded, a template) counts
/// as declared. A friend of each class, so that a tick may be declared protected.
template <class T>
struct TOwnTick {
    static consteval bool Declares() {
        bool bOwn = false;
        if constexpr (requires { &T::Tick; }) {
            bOwn = std::is_same_v<typename TMemberOwner<decltype(&T::Tick)>::Type, T>;
        } else if constexpr (requires(T & Object) { Object.Tick(0.0f); }) {
            bOwn = true;
        }
        if constexpr (requires { &T::TickComponent; }) {
            bOwn = bOwn || std::is_same_v<typename TMemberOwner<decltype(&T::TickComponent)>::Type, T>;
        } else if constexpr (requires(T & Object) { Object.TickComponent(0.0f); }) {
            bOwn = true;
        }
        return bOwn;
    }
};

/// Opens the body of every class of objects.
#define DECLARE_CLASS(Name, Base)                    \
    friend struct TOwnTick<Name>;                    \
                                                     \
public:                                              \
    using ThisClass = Name;                          \
    using Super = Base;                              \
    static FStruct* StaticStruct();                  \
    static UClass* StaticClass() {                   \
        return static_cast<UClass*>(StaticStruct()); \
    }                                                \
    static void Describe(FReflector& Reflector);     \
                                                     \
private:

/// Opens the body of a reflected struct, and names its reflected base if it has one.
#define DECLARE_STRUCT(Name, ...)                            \
    using ThisClass = Name;                                  \
    using Super = TFirstOf<__VA_ARGS__ __VA_OPT__(, ) void>; \
    static FStruct* StaticStruct();                          \
    static void Describe(FReflector& Reflector);

/// Goes in the .cpp of each declared class or struct, followed by a body of the statements below.
#define REFLECT(Name)                                                               \
    FStruct* Name::StaticStruct() {                                                 \
        static FStruct* const Description = MakeDescription<Name>(#Name);           \
        return Description;                                                         \
    }                                                                               \
    static const FTypeRegistration Name##_Registration(#Name, &Name::StaticStruct); \
    void Name::Describe([[maybe_unused]] FReflector& Reflector)

#define FIELD(Member) FIELD_AS(Member, #Member)
#define FIELD_AS(Member, Name) \
    Reflector.Field({Name, offsetof(ThisClass, Member), &TypeOf<decltype(ThisClass::Member)>})
#define FIELDS(...) REFLECT_EACH(FIELD, __VA_ARGS__)
#define FUNCTION(Member) Reflector.Function(#Member, &ThisClass::Member)
#define FUNCTIONS(...) REFLECT_EACH(FUNCTION, __VA_ARGS__)
/// Offers a lambda `[](ThisClass& Self, ...)` as a function: for overloads, default arguments and awkward parameters.
#define FUNCTION_AS(Name, ...) Reflector.Adapter(Name, +__VA_ARGS__)
/// New objects of the class and its subclasses are filled from this configuration file.
#define CONFIG(File) Reflector.Config(File)
#define ABSTRACT() Reflector.Abstract()
/// A lambda `[](const FJsonValue&) -> FJsonValue` that spells out what content gave in place of a table of fields.
#define SHORTHAND(...) Reflector.Shorthand(__VA_ARGS__)

/// Declares a member function that raises the script event of its name: `SCRIPT_EVENT(SetTitle, void(FText Title));`
/// When no script defines the event it does nothing and gives the neutral result.
#define SCRIPT_EVENT(Event, ...)                                                                              \
    template <class... TGiven>                                                                                \
    typename TScriptCall<__VA_ARGS__>::FResult Event(TGiven&&... Arguments) const {                           \
        return TScriptCall<__VA_ARGS__>::Raise(this, Event##_Event.Name, std::forward<TGiven>(Arguments)...); \
    }                                                                                                         \
    static inline const FEventRegistration Event##_Event {                                                    \
        &StaticStruct, #Event                                                                                 \
    }

/// Like `SCRIPT_EVENT`, but without a script it calls the class's own `<Event>Default`.
#define SCRIPT_EVENT_WITH_DEFAULT(Event, ...)                                                                 \
    template <class... TGiven>                                                                                \
    typename TScriptCall<__VA_ARGS__>::FResult Event(TGiven&&... Arguments) const {                           \
        if (!HasScriptFunction(Event##_Event.Name)) {                                                         \
            return const_cast<ThisClass*>(this)->Event##Default(std::forward<TGiven>(Arguments)...);          \
        }                                                                                                     \
        return TScriptCall<__VA_ARGS__>::Raise(this, Event##_Event.Name, std::forward<TGiven>(Arguments)...); \
    }                                                                                                         \
    static inline const FEventRegistration Event##_Event {                                                    \
        &StaticStruct, #Event                                                                                 \
    }

// Applies a macro to each of up to 80 arguments.
#define REFLECT_EACH(Macro, ...) REFLECT_SCAN64(REFLECT_STEP(Macro, __VA_ARGS__))
#define REFLECT_STEP(Macro, First, ...) Macro(First) __VA_OPT__(; REFLECT_AGAIN REFLECT_CALL(Macro, __VA_ARGS__))
#define REFLECT_AGAIN() REFLECT_STEP
#define REFLECT_CALL ()
#define REFLECT_SCAN64(...) REFLECT_SCAN16(REFLECT_SCAN16(REFLECT_SCAN16(REFLECT_SCAN16(__VA_ARGS__))))
#define REFLECT_SCAN16(...) REFLECT_SCAN4(REFLECT_SCAN4(REFLECT_SCAN4(REFLECT_SCAN4(__VA_ARGS__))))
#define REFLECT_SCAN4(...) REFLECT_SCAN1(REFLECT_SCAN1(REFLECT_SCAN1(REFLECT_SCAN1(__VA_ARGS__))))
#define REFLECT_SCAN1(...) __VA_ARGS__

template <class First, class...>
struct TFirst {
    using Type = First;
};
template <class... Types>
using TFirstOf = typename TFirst<Types...>::Type;

/// Gathers what the body of a `REFLECT` says.
class FReflector {
public:
    explicit FReflector(FStruct::FMembers& Members) : m_Members(Members) {}

    void Field(const FField& Field);
    void Config(std::string_view File) { m_Members.ConfigFile = File; }
    void Abstract() { m_Members.bAbstract = true; }
    void Shorthand(FStruct::FShorthand Expand) { m_Members.Shorthand = Expand; }

    template <class T, class R, class... Params>
    void Function(const char* Name, R (T::*Method)(Params...)) {
        Add(Name, Method, &CallOnObject<decltype(Method), T, Params...>);
    }
    template <class T, class R, class... Params>
    void Function(const char* Name, R (T::*Method)(Params...) const) {
        Add(Name, Method, &CallOnObject<decltype(Method), T, Params...>);
    }
    template <class R, class... Params>
    void Function(const char* Name, R (*Static)(Params...)) {
        Add(Name, Static, &CallStatic<decltype(Static), Params...>);
    }
    template <class T, class R, class... Params>
    void Adapter(const char* Name, R (*Lambda)(T&, Params...)) {
        Add(Name, Lambda, &CallOnObject<decltype(Lambda), T, Params...>);
    }

private:
    template <class P>
    void Add(const char* Name, P Pointer, FFunction::FThunk Thunk) {
        FFunction::FPointer Bytes{};
        std::memcpy(Bytes.data(), &Pointer, sizeof Pointer);
        AddFunction({Name, Bytes, Thunk});
    }
    void AddFunction(const FFunction& Function);

    template <class P>
    static P Unpack(const FFunction::FPointer& Bytes) {
        P Pointer;
        std::memcpy(&Pointer, Bytes.data(), sizeof Pointer);
        return Pointer;
    }

    template <class P, class T, class... Params>
    static FJsonValue CallOnObject(const FFunction::FPointer& Bytes, UObject* Self, FArguments Arguments,
                                   FFillContext& Context) {
        const auto Call = [Pointer = Unpack<P>(Bytes), Object = static_cast<T*>(Self)](auto&... Values) {
            if constexpr (std::is_member_pointer_v<P>) {
                return (Object->*Pointer)(Values...);
            } else {
                return Pointer(*Object, Values...);
            }
        };
        return TReflectedCall<Params...>::Invoke(Call, Arguments, Context);
    }

    template <class P, class... Params>
    static FJsonValue CallStatic(const FFunction::FPointer& Bytes, UObject*, FArguments Arguments,
                                 FFillContext& Context) {
        return TReflectedCall<Params...>::Invoke(Unpack<P>(Bytes), Arguments, Context);
    }

    FStruct::FMembers& m_Members;
};

FStruct* MakeStruct(const char* Name, const FStruct* Base, FStruct::FDescribe Describe, FStruct::FCreate Create);
UClass* MakeNativeClass(const char* Name, UClass* Base, FStruct::FDescribe Describe, UClass::FConstruct Construct,
                        bool bDeclaresTick);
/// Ends the program when `UObject` is not at the very start of a class.
UObject* CheckLayout(void* Whole, UObject* Object);

template <class T>
FStruct* MakeDescription(const char* Name) {
    FStruct* Base = nullptr;
    if constexpr (!std::is_void_v<typename T::Super>) {
        static_assert(std::is_base_of_v<typename T::Super, T>);
        static_assert(std::is_polymorphic_v<typename T::Super> == std::is_polymorphic_v<T>);
        Base = T::Super::StaticStruct();
    }

    if constexpr (!std::is_base_of_v<FCountedObject, T>) {
        return MakeStruct(Name, Base, &T::Describe, []() -> std::shared_ptr<void> {
            return {static_cast<void*>(new T()), +[](void* Value) { delete static_cast<T*>(Value); }};
        });
    } else if constexpr (std::is_abstract_v<T>) {
        return MakeNativeClass(Name, static_cast<UClass*>(Base), &T::Describe, nullptr, TOwnTick<T>::Declares());
    } else {
        return MakeNativeClass(
            Name, static_cast<UClass*>(Base), &T::Describe,
            [] {
                T* Object = new T();
                return CheckLayout(Object, Object);
            },
            TOwnTick<T>::Declares());
    }
}

const FScriptFunction* FindScriptFunction(const UObject* Object, FName Name);

template <class Signature>
struct TScriptCall;

template <class R, class... Params>
struct TScriptCall<R(Params...)> {
    using FResult = R;

    static R Raise(const UObject* Self, FName Event, const std::remove_reference_t<Params>&... Arguments) {
        const FScriptFunction* Function = FindScriptFunction(Self, Event);
        if (!Function) return R();
        const std::array<FJsonValue, sizeof...(Params)> Values{ToScriptValue(Arguments)...};
        return FromScriptValue<R>(Function->Call(Self, Values));
    }
};
