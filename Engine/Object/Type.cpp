/*
 * Tracks where a fill stands and what went wrong in it, reports content errors, and wraps objects
 * and classes as JSON handles. Steps form a chain from the innermost outwards; a refusal turns the
 * chain into text at once, because the steps have ended by the time the problems are logged.
 */
#include "Object/Type.h"

#include "Core/Immortal.h"
#include "Object/Object.h"

namespace {

FString Describe(const FJsonValue& Value) {
    switch (Value.GetType()) {
        case EJson::Null: return "nothing";
        case EJson::Array: return "a list";
        case EJson::Object: return "a table";
        case EJson::Handle: return Value.AsHandle<FScriptFunction>() ? "a function" : "an object or a class";
        default: return WriteJson(Value);
    }
}

}  // namespace

// The new step becomes the current one and its destructor puts the former back, so steps must end
// in the reverse order of their making. The key is only viewed and has to outlive the step.
FFillContext::FStep::FStep(FFillContext& Context, std::string_view Key, size_t Index)
    : m_Context(Context), m_Parent(std::exchange(Context.m_Step, this)), m_Key(Key), m_Index(Index) {}

FString FFillContext::FStep::GetPath() const {
    const FString Before = m_Parent ? m_Parent->GetPath() : "";
    // A step without a key is a list element, counted from one: index 2 of Items in Shop reads
    // Shop.Items[3].
    if (m_Key.empty()) return fmt::format("{}[{}]", Before, m_Index + 1);
    return fmt::format("{}{}{}", Before, m_Parent ? "." : "", m_Key);
}

FFillContext::FFillContext(EFillSource InSource, UObject* InRoot) : Source(InSource), Root(InRoot), Outer(InRoot) {}

FFillContext::~FFillContext() = default;

bool FFillContext::Refuse(std::string_view Problem) {
    Problems.push_back(m_Step ? fmt::format("{}: {}", m_Step->GetPath(), Problem) : FString(Problem));
    return false;
}

bool FFillContext::RefuseKind(std::string_view Expected, const FJsonValue& Found) {
    return Refuse(fmt::format("expected {}, found {}", Expected, Describe(Found)));
}

void FFillContext::LogProblems(std::string_view Origin) const {
    for (const FString& Problem : Problems) ReportContentError(Origin, Problem);
}

void ReportContentError(std::string_view Origin, std::string_view Problem) {
    const FString Message = fmt::format("{}: {}", Origin, Problem);
    LogError("{}", Message);
    OnContentError().Broadcast(Message);
}

TEvent<const FString&>& OnContentError() {
    static TImmortal<TEvent<const FString&>> Event;
    return *Event;
}

FJsonValue MakeHandle(const UObject* Object) {
    if (!IsValid(Object)) return {};
    const auto Handle = std::make_shared<FObjectHandle>();
    // The handle refers to the object weakly and does not keep it alive.
    Handle->Object = const_cast<UObject*>(Object);
    return FJsonValue(Handle);
}

FJsonValue MakeHandle(const UClass* Class) {
    if (!Class) return {};
    const auto Handle = std::make_shared<FClassHandle>();
    Handle->Class = const_cast<UClass*>(Class);
    return FJsonValue(Handle);
}
