#pragma once

#include <unordered_map>

#include "Object/Type.h"

class FReflector;

struct FField {
    std::string_view Name;
    size_t Offset;
    FTypeGetter Type;

    void* In(void* Owner) const { return static_cast<char*>(Owner) + Offset; }
    const void* In(const void* Owner) const { return static_cast<const char*>(Owner) + Offset; }
};

/// A native function that can be called by name.
struct FFunction {
    /// Room for any function or member pointer.
    using FPointer = std::array<uintptr_t, 2>;
    using FThunk = FJsonValue (*)(const FPointer& Pointer, UObject* Self, FArguments Arguments, FFillContext& Context);

    /// Makes no call when an argument is refused; the context then says why.
    FJsonValue Invoke(UObject* Self, FArguments Arguments, FFillContext& Context) const {
        return Thunk(Pointer, Self, Arguments, Context);
    }

    FName Name;
    FPointer Pointer;
    FThunk Thunk;
};

/// A reflected struct: its name, its base and its fields.
class FStruct : public FType {
public:
    using FDescribe = void (*)(FReflector&);
    using FCreate = std::shared_ptr<void> (*)();
    using FShorthand = FJsonValue (*)(const FJsonValue&);

    FStruct(FString Name, const FStruct* Base, FDescribe Describe, FCreate Create);
    virtual ~FStruct();

    /// As it is spelled in C++, prefix letter included; a script class gives its path.
    const FString& GetFullName() const { return m_FullName; }
    bool IsChildOf(const FStruct* Other) const {
        if (!Other) return false;
        const size_t Depth = Other->m_Lineage.size() - 1;
        return Depth < m_Lineage.size() && m_Lineage[Depth] == Other;
    }

    /// The bases' first, then its own, in order.
    const std::vector<FField>& GetFields() const;
    /// Ignores case.
    const FField* FindField(std::string_view Name) const;
    std::shared_ptr<void> CreateValue() const { return m_Create(); }

    bool Fill(void* Target, const FJsonValue& Value, FFillContext& Context) const override;
    FJsonValue Write(const void* Source, EWriteTarget Target) const override;
    bool HoldsReferences() const override;
    void VisitReferences(void* Value, FReferenceVisitor& Visitor) const override;

protected:
    friend class FReflector;

    /// What `REFLECT` said, about this type and its bases.
    struct FMembers {
        std::vector<FField> Fields;
        std::unordered_map<FName, FFunction> Functions;
        FShorthand Shorthand = nullptr;
        FString ConfigFile;
        bool bAbstract = false;
    };

    const FMembers& GetMembers() const;
    /// A member of a tree that names no field.
    virtual void FillUnknown(void* Target, const FString& Key, const FJsonValue& Value, FFillContext& Context) const;

    const FStruct* m_Base;

private:
    void FillByName(void* Target, const FJsonObject& Members, FFillContext& Context) const;
    /// Its bases from the root down, then itself, so that a type test is one look-up: game code makes many a frame.
    std::vector<const FStruct*> m_Lineage;
    bool FillByPosition(void* Target, FArguments Values, FFillContext& Context) const;
    const std::vector<std::pair<size_t, const FType*>>& GetReferenceFields() const;

    FString m_FullName;
    FDescribe m_Describe;
    FCreate m_Create;
    mutable std::optional<FMembers> m_Members;
    mutable std::optional<std::vector<std::pair<size_t, const FType*>>> m_ReferenceFields;
    mutable bool m_bFindingReferences = false;
};

/// A class of objects, native or scripted. Classes are never destroyed.
class UClass final : public FStruct {
public:
    using FConstruct = UObject* (*)();

    /// What a script adds to the class that it extends.
    struct FScript {
        FJsonValue Defaults;
        FJsonObject Variables;
        std::unordered_map<FName, FJsonValue> Functions;
    };

    UClass(FString Name, UClass* Base, FDescribe Describe, FConstruct Construct, bool bDeclaresTick = false);
    UClass(FString Path, UClass* Base, FScript Script);

    /// Without the prefix letter; a script class gives its asset's name.
    const FString& GetName() const { return m_Name; }
    FName GetFName() const { return m_Name; }
    UClass* GetSuperClass() const { return static_cast<UClass*>(const_cast<FStruct*>(m_Base)); }
    bool IsScriptClass() const { return m_Script.has_value(); }
    /// Whether the C++ class itself, not a base, declares a `Tick` or a `TickComponent`: what may tick does more than
    /// its bases' tick does. False for a script class.
    bool DeclaresTick() const { return m_bDeclaresTick; }
    /// Whether a native class from this one up to `Root`, `Root` left out, declares a tick.
    bool DeclaresTickBelow(const UClass* Root) const;
    bool IsAbstract() const;

    using FStruct::IsChildOf;
    template <class T>
    bool IsChildOf() const {
        return IsChildOf(T::StaticClass());
    }

    /// Made on first use. It holds the class's defaults and never ticks; changing it changes no other object.
    UObject* GetDefaultObject() const;
    template <class T>
    T* GetDefaultObject() const {
        return IsChildOf<T>() ? static_cast<T*>(GetDefaultObject()) : nullptr;
    }

    /// Null, with a logged error, for an abstract class. `NewObject` is the typed way to call it.
    UObject* Instantiate(UObject* Outer, FName Name = {}) const;

    const FFunction* FindNativeFunction(FName Name) const;
    const FScriptFunction* FindScriptFunction(FName Name) const;
    const FJsonValue* FindScriptFunctionValue(FName Name) const;
    const FJsonValue* FindScriptVariable(std::string_view Name) const;
    bool DeclaresEvent(FName Name) const;

    /// Fills an object from the sections of this class and its bases, which are named like `GetName()`.
    void ApplyConfig(UObject& Object) const;

private:
    UObject* Construct(UObject* Outer, FName Name, bool bDefaultObject) const;
    void ApplyScriptDefaults(UObject& Object) const;
    void FillUnknown(void* Target, const FString& Key, const FJsonValue& Value, FFillContext& Context) const override;

    FString m_Name;
    FConstruct m_Construct;
    bool m_bDeclaresTick = false;
    std::optional<FScript> m_Script;
    /// One bit for each name of the functions below, by its hash; some share one.
    static uint64 MaskBit(size_t NameHash) { return uint64(1) << ((NameHash >> 4) % 64); }

    /// The script's functions and its script bases', the nearest definition of each name, by the hash of the name:
    /// the hashes of two names are the same only if the names are.
    std::vector<std::pair<size_t, const FJsonValue*>> m_ScriptFunctions;
    uint64 m_ScriptFunctionMask = 0;
    mutable TObjectPtr<UObject> m_DefaultObject;
};

/// A native class, with or without its prefix letter, in any case. Null when there is none.
UClass* FindClass(std::string_view Name);
const FStruct* FindStruct(std::string_view Name);
/// The native classes that are or derive from `Base`, by name.
std::vector<UClass*> GetNativeClasses(const UClass* Base);

/// Makes the class that a table with `Extends` describes. Null, with a logged error, when its base is unknown.
UClass* MakeScriptClass(const FString& Path, FJsonObject Description);
/// One that has been made already.
UClass* FindScriptClass(const FString& Path);

/// Enters a type into the tables behind `FindClass` and `FindStruct`, when the program starts.
struct FTypeRegistration {
    FTypeRegistration(std::string_view Name, FStruct* (*Get)());
};

/// Records that a class has a script event, so that content which defines an unknown one can be told so.
struct FEventRegistration {
    FEventRegistration(FStruct* (*Owner)(), const char* EventName);

    FName Name;
};
