// How arguments, results and delegates pass between native code and scripts.

#include "Object/Object.h"

// A missing or null argument leaves the target untouched, so whatever the caller put there
// beforehand stands as the default. The two steps live until the fill is over, so that a problem
// inside it can be placed by argument index.
void FillArgument(const FType& Type, void* Target, FArguments Arguments, size_t Index, FFillContext& Context) {
    if (Index >= Arguments.size() || Arguments[Index].IsNull()) return;
    const FFillContext::FStep Name(Context, "argument");
    const FFillContext::FStep Position(Context, {}, Index);
    Type.Fill(Target, Arguments[Index], Context);
}

void FillResult(const FType& Type, void* Target, const FJsonValue& Value) {
    if (Value.IsNull()) return;
    FFillContext Context(EFillSource::Script);
    Type.Fill(Target, Value, Context);
    Context.LogProblems("A script's result");
}

// A function value is called directly, while a name is looked up on the target at each call. An
// empty optional means that no such function exists, which is reported; a function that returned
// null still counts as called.
FJsonValue FScriptBinding::Call(FArguments Arguments) const {
    if (const auto* Function = m_Function.AsHandle<FScriptFunction>()) return Function->Call(Target, Arguments);
    if (std::optional<FJsonValue> Result = Target->CallFunction(m_Function.AsString(), Arguments)) return *Result;
    ReportContentError(Target->GetClass()->GetFullName(), "has no function " + m_Function.AsString());
    return {};
}

FDelegateBase::FFunctionKey FScriptBinding::GetKey() const {
    const auto* Function = m_Function.AsHandle<FScriptFunction>();
    return {Function ? Function->GetIdentity() : FName(m_Function.AsString()).Hash(), 0};
}

// A bare name binds only from content, where the context's root is the object to look it up on;
// from a script it is refused. Null empties a single delegate but leaves the bindings of a
// multicast one alone.
bool FDelegateType::Fill(void* Target, const FJsonValue& Value, FFillContext& Context) const {
    UObject* Self = Context.Source == EFillSource::Content ? Context.Root : nullptr;
    if (Value.IsNull()) {
        if (!m_Access.bMulticast) Unbind(Target, nullptr);
    } else if (Value.AsHandle<FScriptFunction>() || (Value.IsString() && Self)) {
        Bind(Target, {Self, Value});
    } else {
        return Context.RefuseKind("a function", Value);
    }
    return true;
}

// A null target removes every binding. Otherwise a single delegate is emptied only if it is bound
// to that very object.
void FDelegateType::Unbind(void* Delegate, const UObject* Target) const {
    if (m_Access.bMulticast) {
        auto& Event = *static_cast<FEventBase*>(Delegate);
        Target ? Event.RemoveAll(Target) : Event.Clear();
    } else if (auto& Single = *static_cast<FDelegateBase*>(Delegate); !Target || Single.IsBoundToObject(Target)) {
        Single.Unbind();
    }
}

bool FDelegateType::IsBound(const void* Delegate) const {
    return m_Access.bMulticast ? static_cast<const FEventBase*>(Delegate)->IsBound()
                               : static_cast<const FDelegateBase*>(Delegate)->IsBound();
}
