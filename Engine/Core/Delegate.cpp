#include "Core/Delegate.h"

#include <algorithm>

const FWeakTarget::FLink& FWeakTarget::GetWeakLink() const {
    if (!m_Link) m_Link = std::make_shared<FWeakTarget*>(const_cast<FWeakTarget*>(this));
    return m_Link;
}

FWeakTarget::~FWeakTarget() {
    if (m_Link) *m_Link = nullptr;
}

FDelegateHandle FDelegateHandle::Next() {
    static uint64 LastId = 0;
    FDelegateHandle Handle;
    Handle.m_Id = ++LastId;
    return Handle;
}

bool FDelegateBase::IsSameBindingAs(const FDelegateBase& Other) const {
    return m_Key != FFunctionKey() && m_Key == Other.m_Key && m_Target == Other.m_Target;
}

void FDelegateBase::SetTarget(const FWeakTarget* Target, FFunctionKey Key) {
    if (!Target) return Unbind();
    m_Target = Target->GetWeakLink();
    m_Key = Key;
}

FEventBase::FEventBase() = default;

FEventBase::FEventBase(const FEventBase&) {}

FEventBase::~FEventBase() = default;

void FEventBase::Remove(FDelegateHandle Handle) {
    RemoveIf([Handle](const FListener& Listener) { return Listener.Handle == Handle; });
}

void FEventBase::RemoveAll(const FWeakTarget* Target) {
    RemoveIf([Target](const FListener& Listener) { return Listener.Delegate->IsBoundToObject(Target); });
}

void FEventBase::Clear() {
    RemoveIf([](const FListener&) { return true; });
}

int32 FEventBase::Num() const {
    return int32(std::ranges::count_if(m_Listeners, [](const FListener& Each) { return Each.Delegate->IsBound(); }));
}

bool FEventBase::IsBoundToObject(const FWeakTarget* Target) const {
    return std::ranges::any_of(m_Listeners,
                               [Target](const FListener& Each) { return Each.Delegate->IsBoundToObject(Target); });
}

FDelegateHandle FEventBase::Append(std::shared_ptr<FDelegateBase> Delegate) {
    RemoveIf([](const FListener& Listener) { return !Listener.Delegate->IsBound(); });
    return m_Listeners.emplace_back(FListener{FDelegateHandle::Next(), std::move(Delegate)}).Handle;
}

FDelegateHandle FEventBase::Find(const FDelegateBase& Delegate) const {
    for (const FListener& Listener : m_Listeners) {
        if (Listener.Delegate->IsSameBindingAs(Delegate)) return Listener.Handle;
    }
    return {};
}

std::vector<FEventBase::FListener> FEventBase::Snapshot(bool bLastFirst) const {
    if (bLastFirst) return {m_Listeners.rbegin(), m_Listeners.rend()};
    return m_Listeners;
}

void FEventBase::RemoveIf(const std::function<bool(const FListener&)>& ShouldRemove) {
    std::erase_if(m_Listeners, [&](const FListener& Listener) {
        if (!ShouldRemove(Listener)) return false;
        Listener.Delegate->Unbind();
        return true;
    });
}
