/*
 * Implements what all objects share: taking on an identity at construction, searching the chain of
 * outers, calling functions by name and copying. The constructor takes its class, name and outer
 * from `FConstruction` and enters the object into `FObjectHeap`, which from then on decides when
 * it is freed.
 */
#include "Object/Object.h"

#include <cstdlib>

#include "Object/Construction.h"
#include "Object/ObjectHeap.h"

REFLECT(UObject) {
    FUNCTIONS(GetName, GetPathName, GetClass, GetOuter, HasFunction);
    // `IsA` is overloaded and `GetTypedOuter` is a template, so these wrappers choose the forms
    // that take the class as an argument.
    FUNCTION_AS("IsA", [](UObject& Self, UClass* Class) { return Self.IsA(Class); });
    FUNCTION_AS("GetTypedOuter", [](UObject& Self, UClass* Class) { return Self.FindOuter(Class); });
}

REFLECT(UDataAsset) {}

UObject::UObject() {
    const FConstruction::FIdentity Identity = FConstruction::Take();
    // `Take` empties the slot, so an identity serves one object. An object constructed without a
    // pending one, on the stack for example, ends the program here.
    if (!Identity.Class) {
        LogError("Objects are made with NewObject");
        std::abort();
    }
    m_Class = Identity.Class;
    m_Name = Identity.Name;
    m_Outer = Identity.Outer;
    m_bDefaultObject = Identity.bDefaultObject;
    FObjectHeap::Adopt(*this);
}

UObject::~UObject() = default;

UWorld* UObject::GetWorld() const {
    return m_Outer ? m_Outer->GetWorld() : nullptr;
}

UObject* UObject::FindOuter(const UClass* Class) const {
    // With no outer left, the weak pointer itself yields the null result; otherwise the search
    // climbs until a class matches.
    return !m_Outer || m_Outer->IsA(Class) ? m_Outer.Get() : m_Outer->FindOuter(Class);
}

void UObject::MarkDestroyed() {
    FObjectHeap::MarkDestroyed(*this);
}

std::optional<FJsonValue> UObject::CallFunction(FName Name, FArguments Arguments) {
    if (const FScriptFunction* Scripted = m_Class->FindScriptFunction(Name)) return Scripted->Call(this, Arguments);

    const FFunction* Native = m_Class->FindNativeFunction(Name);
    if (!Native) return std::nullopt;
    FFillContext Context(EFillSource::Script, this);
    FJsonValue Result = Native->Invoke(this, Arguments, Context);
    // Problems with the arguments are only logged; the caller still gets the function's result.
    if (!Context.Problems.empty()) Context.LogProblems(fmt::format("{}::{}", m_Class->GetFullName(), Name));
    return Result;
}

UObject::FScriptState& UObject::GetScriptState() const {
    if (!m_ScriptState) m_ScriptState = std::make_unique<FScriptState>();
    return *m_ScriptState;
}

UObject* DuplicateUntyped(const UObject* Original, const UObject* Outer) {
    if (!Original) return nullptr;
    UObject* Copy = NewObject<UObject>(Outer, Original->GetClass(), Original->GetFName());
    FFillContext Context(EFillSource::Script, Copy);
    for (const FField& Field : Original->GetClass()->GetFields()) {
        // Each field travels as a script value, from the original's `Write` to the copy's `Fill`.
        // A field written as null is therefore subject to its type's handling of null.
        Field.Type().Fill(Field.In(Copy), Field.Type().Write(Field.In(Original), EWriteTarget::Script), Context);
    }
    return Copy;
}
