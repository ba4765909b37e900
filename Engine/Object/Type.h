#pragma once

#include <span>

#include "Core/Json.h"
#include "Core/Name.h"
#include "Object/ObjectPtr.h"

class UClass;

/// Logs a mistake in an asset, a script or the configuration. A player's game goes on; a test or a scenario fails.
void ReportContentError(std::string_view Origin, std::string_view Problem);
TEvent<const FString&>& OnContentError();

/// Where a tree comes from decides what it may do.
enum class EFillSource {
    Data,     ///< A reply or a save: it creates native classes by "__type" alone, and a mistake is passed over quietly.
    Content,  ///< An asset or configuration: it may name assets and script classes, and use the shorthands.
    Script,   ///< A running script: like content, except that nil clears a reference.
};

/// Follows one fill through a tree, and gathers what was wrong with it.
class FFillContext {
public:
    /// Marks the member or element being filled, for the reports made meanwhile.
    class FStep {
    public:
        FStep(FFillContext& Context, std::string_view Key, size_t Index = 0);
        ~FStep() { m_Context.m_Step = m_Parent; }
        FString GetPath() const;

    private:
        FFillContext& m_Context;
        const FStep* m_Parent;
        std::string_view m_Key;
        size_t m_Index;
    };

    explicit FFillContext(EFillSource InSource = EFillSource::Data, UObject* InRoot = nullptr);
    ~FFillContext();

    bool IsTrusted() const { return Source != EFillSource::Data; }
    /// Notes a problem at the current step. Always false, for returning from a fill.
    bool Refuse(std::string_view Problem);
    bool RefuseKind(std::string_view Expected, const FJsonValue& Found);
    /// Reports each problem as a content error of the named file or class.
    void LogProblems(std::string_view Origin) const;

    EFillSource Source;
    /// The object that the whole tree describes. Functions that content binds receive it as `self`.
    UObject* Root;
    /// The outer of the objects that the fill creates.
    UObject* Outer;
    std::vector<FString> Problems;

private:
    const FStep* m_Step = nullptr;
};

enum class EWriteTarget {
    Data,    ///< Objects are written out whole, with their "__type".
    Script,  ///< Objects are handles.
};

struct FReferenceVisitor {
    virtual void Visit(FObjectPtr& Reference) = 0;

protected:
    ~FReferenceVisitor() = default;
};

/// What reflection can do with the values of one C++ type. There is one for each type, and it is never destroyed.
class FType {
public:
    /// False, with the target unchanged, when the value is of no use to this type.
    virtual bool Fill(void* Target, const FJsonValue& Value, FFillContext& Context) const = 0;
    virtual FJsonValue Write(const void* Source, EWriteTarget Target) const = 0;
    virtual bool HoldsReferences() const { return false; }
    virtual void VisitReferences(void* /*Value*/, FReferenceVisitor&) const {}

protected:
    ~FType() = default;
};

/// Types refer to each other through these, so that they may be recursive.
using FTypeGetter = const FType& (*)();
using FClassGetter = UClass* (*)();
using FArguments = std::span<const FJsonValue>;

struct FObjectHandle : FJsonHandle {
    TWeakObjectPtr<UObject> Object;
};

struct FClassHandle : FJsonHandle {
    UClass* Class = nullptr;
};

struct FScriptFunction : FJsonHandle {
    /// `Self`, when there is one, goes before the arguments. An error is logged and gives null.
    virtual FJsonValue Call(const UObject* Self, FArguments Arguments) const = 0;
    /// The same for every handle of one function.
    virtual uintptr_t GetIdentity() const = 0;
};

/// Null for null.
FJsonValue MakeHandle(const UObject* Object);
FJsonValue MakeHandle(const UClass* Class);
