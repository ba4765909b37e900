#pragma once

#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Core/CoreTypes.h"

/// The base of whatever a delegate can be bound to. Bindings do not keep their target alive, and are skipped once it is
/// gone. Every `UObject` is one.
class FWeakTarget {
public:
    /// Points at the target while it lives, and holds null afterwards.
    using FLink = std::shared_ptr<FWeakTarget*>;

    const FLink& GetWeakLink() const;

protected:
    FWeakTarget() = default;
    FWeakTarget(const FWeakTarget&) {}
    FWeakTarget& operator=(const FWeakTarget&) { return *this; }
    virtual ~FWeakTarget();

    /// From here on the target counts as gone, also for bindings made later.
    void CutWeakLinks() { *GetWeakLink() = nullptr; }

private:
    mutable FLink m_Link;
};

/// Names one binding of an event, for removing it.
class FDelegateHandle {
public:
    static FDelegateHandle Next();

    bool IsValid() const { return m_Id != 0; }
    void Reset() { m_Id = 0; }
    bool operator==(const FDelegateHandle&) const = default;

private:
    uint64 m_Id = 0;
};

/// What all delegates share, whatever their signature: the target, and which function of it is bound.
class FDelegateBase {
public:
    /// Tells functions apart, so that a script event can ignore a repeated binding. Zero for a lambda.
    using FFunctionKey = std::pair<uintptr_t, uintptr_t>;

    bool IsBound() const { return m_Callable && (!m_Target || *m_Target); }
    explicit operator bool() const { return IsBound(); }
    bool IsBoundToObject(const FWeakTarget* Target) const { return Target && GetTarget() == Target; }
    FWeakTarget* GetTarget() const { return m_Target ? *m_Target : nullptr; }
    bool IsSameBindingAs(const FDelegateBase& Other) const;
    void Unbind() { *this = {}; }

protected:
    /// A null target leaves the delegate unbound.
    void SetTarget(const FWeakTarget* Target, FFunctionKey Key);

    std::shared_ptr<void> m_Callable;
    FWeakTarget::FLink m_Target;
    FFunctionKey m_Key;
};

template <class Signature>
class TDelegate;

/// One callback: `{this, &UFoo::Method}`, `{this, lambda}` (both skipped once `this` is gone) or a plain lambda.
/// It may be rebound, unbound or destroyed while it runs.
template <class R, class... Args>
class TDelegate<R(Args...)> : public FDelegateBase {
public:
    TDelegate() = default;
    TDelegate(std::nullptr_t) {}

    template <std::invocable<Args...> F>
    TDelegate(F Function) {
        m_Callable = std::make_shared<F>(std::move(Function));
        m_Invoke = [](void* Callable, Args... Arguments) -> R {
            return static_cast<R>((*static_cast<F*>(Callable))(std::forward<Args>(Arguments)...));
        };
    }

    template <std::invocable<Args...> F>
    TDelegate(const FWeakTarget* Target, F Function, FFunctionKey Key = {}) : TDelegate(std::move(Function)) {
        SetTarget(Target, Key);
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> TDelegate(T* Target, Method Function)
        : TDelegate(
              Target,
              [Target, Function](Args... Arguments) { return (Target->*Function)(std::forward<Args>(Arguments)...); },
              KeyOf(Function)) {}

    /// Calls it; unbound, it does nothing and gives the neutral result.
    R Execute(Args... Arguments) const {
        if (!IsBound()) return R();
        const std::shared_ptr<void> KeptForTheCall = m_Callable;
        return m_Invoke(KeptForTheCall.get(), std::forward<Args>(Arguments)...);
    }

    /// Calls it, and tells whether there was anything to call.
    bool ExecuteIfBound(Args... Arguments) const {
        if (!IsBound()) return false;
        Execute(std::forward<Args>(Arguments)...);
        return true;
    }

private:
    template <class Method>
    static FFunctionKey KeyOf(Method Function) {
        uintptr_t Words[2] = {};
        static_assert(sizeof Function <= sizeof Words);
        std::memcpy(Words, &Function, sizeof Function);
        return {Words[0], Words[1]};
    }

    R (*m_Invoke)(void*, Args...) = nullptr;
};

using FSimpleDelegate = TDelegate<void()>;

/// The listeners of an event, whatever its signature.
class FEventBase {
public:
    void Remove(FDelegateHandle Handle);
    void RemoveAll(const FWeakTarget* Target);
    void Clear();

    /// The listeners whose target still lives.
    int32 Num() const;
    bool IsBound() const { return Num() > 0; }
    bool IsBoundToObject(const FWeakTarget* Target) const;

protected:
    struct FListener {
        FDelegateHandle Handle;
        /// Shared with running broadcasts, which skip it once removal has unbound it.
        std::shared_ptr<FDelegateBase> Delegate;
    };

    FEventBase();
    /// A copy has no listeners of its own until it is given some.
    FEventBase(const FEventBase&);
    FEventBase& operator=(const FEventBase&) { return *this; }
    ~FEventBase();

    FDelegateHandle Append(std::shared_ptr<FDelegateBase> Delegate);
    FDelegateHandle Find(const FDelegateBase& Delegate) const;
    /// The listeners as they are now, in the order of calling.
    std::vector<FListener> Snapshot(bool bLastFirst) const;

private:
    void RemoveIf(const std::function<bool(const FListener&)>& ShouldRemove);

    std::vector<FListener> m_Listeners;
};

enum class EEventKind { Native, Script };

/// Listeners may be added and removed during a broadcast: the added ones wait for the next, the removed ones are
/// skipped. A listener may also destroy the event.
template <EEventKind Kind, class... Args>
class TBasicEvent : public FEventBase {
public:
    using FDelegate = TDelegate<void(Args...)>;

    FDelegateHandle Add(FDelegate Delegate) {
        if (const FDelegateHandle Existing = Kind == EEventKind::Script ? Find(Delegate) : FDelegateHandle();
            Existing.IsValid()) {
            return Existing;
        }
        return Append(std::make_shared<FDelegate>(std::move(Delegate)));
    }

    template <class T, class F>
    FDelegateHandle Add(T* Target, F Function) {
        return Add(FDelegate(Target, std::move(Function)));
    }

    using FEventBase::Remove;
    template <class T, class Method>
    void Remove(T* Target, Method Function) {
        Remove(Find(FDelegate(Target, Function)));
    }

    void Broadcast(Args... Arguments) const {
        for (const FListener& Listener : Snapshot(Kind == EEventKind::Native)) {
            static_cast<const FDelegate&>(*Listener.Delegate).Execute(Arguments...);
        }
    }
};

/// A native multicast event. It calls the last bound first.
template <class... Args>
using TEvent = TBasicEvent<EEventKind::Native, Args...>;

/// A multicast event meant for scripts too. It calls in binding order, and ignores a repeated binding.
template <class... Args>
using TScriptEvent = TBasicEvent<EEventKind::Script, Args...>;
