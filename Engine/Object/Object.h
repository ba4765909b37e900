#pragma once

#include "Core/Log.h"
#include "Object/Reflection.h"

class UWorld;

/// The base of everything that is reflected, referenced and collected. Make objects with `NewObject`. One lives while a
/// `TObjectPtr` holds it, and nothing is freed before the end of the frame, so plain pointers are safe as arguments and
/// locals. Game thread only.
class UObject : public FCountedObject {
    DECLARE_CLASS(UObject, void)
public:
    /// Class, outer and name are already set while constructors run.
    UObject();
    ~UObject() override;

    UClass* GetClass() const { return m_Class; }
    bool IsA(const UClass* Class) const { return m_Class->IsChildOf(Class); }
    template <class T>
    bool IsA() const {
        return IsA(T::StaticClass());
    }
    bool IsDefaultObject() const { return m_bDefaultObject; }

    /// Need not be unique. An object that was given none has its class's.
    FName GetFName() const { return m_Name.IsNone() ? m_Class->GetFName() : m_Name; }
    const FString& GetName() const { return GetFName().ToString(); }
    /// The path that an asset was loaded from; empty for any other object.
    FString GetPathName() const;
    void Rename(FName Name) { m_Name = Name; }

    /// Held weakly.
    UObject* GetOuter() const { return m_Outer; }
    void SetOuter(UObject* Outer) { m_Outer = Outer; }
    /// The nearest outer that is a `T`.
    template <class T>
    T* GetTypedOuter() const {
        return static_cast<T*>(FindOuter(T::StaticClass()));
    }
    /// The outer's, unless a class knows better.
    virtual UWorld* GetWorld() const;

    /// Runs once the configuration and the class's defaults are in place.
    virtual void PostInitProperties() {}
    /// Runs after that for an object made from content or JSON, once its own members are filled too.
    virtual void PostLoad() {}
    /// Runs at the end of the frame in which the object is freed, while it is still whole.
    virtual void BeginDestroy() {}
    /// Takes effect at once: every pointer to the object reads null, and its delegates are skipped.
    void MarkDestroyed();

    bool HasScriptFunction(FName Name) const { return m_Class->FindScriptFunction(Name) != nullptr; }
    bool HasFunction(FName Name) const { return HasScriptFunction(Name) || m_Class->FindNativeFunction(Name); }
    /// Calls the script's function of that name, or else the native one. Nothing when there is neither. Texts will do
    /// for numbers and flags, so this also serves console commands.
    std::optional<FJsonValue> CallFunction(FName Name, FArguments Arguments = {});
    /// The same with typed arguments; tells whether there was such a function.
    template <class... Args>
    bool CallByName(FName Name, const Args&... Arguments) {
        return CallFunction(Name, std::array<FJsonValue, sizeof...(Args)>{ToScriptValue(Arguments)...}).has_value();
    }

    /// What `self.Name` gives a script when the object has no such field, function or variable.
    virtual UObject* FindScriptMember(FName /*Name*/) const { return nullptr; }

    /// What the script layer keeps for this object.
    struct FScriptState {
        /// The `Variables` of its class that content gave another value.
        FJsonObject Variables;
        std::shared_ptr<void> Counterpart;
    };
    FScriptState& GetScriptState() const;

private:
    UObject* FindOuter(const UClass* Class) const;

    UClass* m_Class;
    FName m_Name;
    TWeakObjectPtr<UObject> m_Outer;
    bool m_bDefaultObject;
    mutable std::unique_ptr<FScriptState> m_ScriptState;
};

/// An asset that is nothing but its fields.
class UDataAsset : public UObject {
    DECLARE_CLASS(UDataAsset, UObject)
};

inline bool IsValid(const UObject* Object) {
    return Object && !Object->IsDestroyed();
}

/// Null for null, and for an object that is no `T`.
template <class T>
T* Cast(UObject* Object) {
    return Object && Object->IsA<std::remove_const_t<T>>() ? static_cast<T*>(Object) : nullptr;
}

template <class T, class U>
requires std::is_const_v<U>
const T* Cast(U* Object) {
    return Cast<T>(const_cast<std::remove_const_t<U>*>(Object));
}

template <class T, class U, class Reference>
auto* Cast(const TTypedObjectPtr<U, Reference>& Object) {
    return Cast<T>(Object.Get());
}

template <class T>
T* NewObject(const UObject* Outer = nullptr) {
    static_assert(std::is_same_v<typename T::ThisClass, T>, "The class lacks DECLARE_CLASS.");
    return static_cast<T*>(T::StaticClass()->Instantiate(const_cast<UObject*>(Outer)));
}

/// Null when the class is none, abstract or no `T`.
template <class T>
T* NewObject(const UObject* Outer, const UClass* Class, FName Name = {}) {
    if (!Class || !Class->IsChildOf<T>()) return nullptr;
    return static_cast<T*>(Class->Instantiate(const_cast<UObject*>(Outer), Name));
}

/// A new object of the same class with the same reflected fields. The objects that they refer to are shared.
template <class T>
T* DuplicateObject(const T* Original, const UObject* Outer) {
    UObject* DuplicateUntyped(const UObject* Original, const UObject* Outer);
    return static_cast<T*>(DuplicateUntyped(Original, Outer));
}

template <class T>
T* GetMutableDefault() {
    return static_cast<T*>(T::StaticClass()->GetDefaultObject());
}

template <class T>
const T* GetDefault() {
    return GetMutableDefault<T>();
}

// ---- Assets

/// Null when the asset is missing, broken or no `T`. It is shared, and kept at least until the next map.
template <class T>
T* LoadAsset(std::string_view Path) {
    return Cast<T>(FStringAssetReference(FString(Path)).LoadObject());
}

/// A script class by its path, or a native one by its name. Null when it is missing or no `T`.
template <class T = UObject>
UClass* LoadClass(std::string_view Path) {
    UClass* Class = FStringAssetReference(FString(Path)).LoadClass();
    return Class && Class->IsChildOf<T>() ? Class : nullptr;
}

template <class T>
T* TAssetPtr<T>::LoadSynchronous() const {
    return LoadAsset<T>(ToString());
}

template <class T>
TSubclassOf<T> TAssetSubclassOf<T>::LoadSynchronous() const {
    return ::LoadClass<T>(ToString());
}

template <class T>
T* TSubclassOf<T>::GetDefaultObject() const {
    return m_Class ? m_Class->template GetDefaultObject<T>() : nullptr;
}

// ---- JSON

/// Fills an object's fields; the objects that this creates get it as their outer.
bool FillObject(UObject& Object, const FJsonValue& Value, FFillContext& Context);
/// Creates and fills the object that a tree describes. Null, with nothing created, unless it names a concrete `Base`.
UObject* CreateObject(const UClass* Base, const FJsonValue& Value, FFillContext& Context, FName Name = {});
/// Its fields and its "__type".
FJsonValue WriteObject(const UObject& Object);

/// Fills a struct, an object or any other reflected value from a reply or a save. Keys ignore case, and a member that
/// is missing, null or of the wrong kind leaves its field as it was. False when the value as a whole is of no use.
template <class T>
bool FillFromJson(T& Target, const FJsonValue& Value) {
    FFillContext Context;
    if constexpr (std::is_base_of_v<UObject, T>) {
        return FillObject(Target, Value, Context);
    } else {
        return TypeOf<T>().Fill(&Target, Value, Context);
    }
}

template <class T>
T FromJson(const FJsonValue& Value) {
    T Result{};
    FillFromJson(Result, Value);
    return Result;
}

/// The object whose class the member "__type" names. Null unless that is a concrete `T`.
template <class T>
T* ObjectFromJson(const FJsonValue& Value, FName Name = {}) {
    FFillContext Context;
    return static_cast<T*>(CreateObject(T::StaticClass(), Value, Context, Name));
}

/// Keys are spelled as the fields are; enumerations travel as names and dates as ISO 8601 texts.
template <class T>
FJsonValue ToJson(const T& Source) {
    if constexpr (std::is_base_of_v<UObject, T>) {
        return WriteObject(Source);
    } else {
        return TypeOf<T>().Write(&Source, EWriteTarget::Data);
    }
}
