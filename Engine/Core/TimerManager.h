#pragma once

#include <map>

#include "Core/Delegate.h"

/// Names one timer. No two timers, of any manager, ever have the same handle.
class FTimerHandle {
public:
    /// Whether it was set and not cleared since. The timer itself may be over.
    bool IsValid() const { return m_Id != 0; }
    void Invalidate() { m_Id = 0; }
    bool operator==(const FTimerHandle&) const = default;

private:
    friend class FTimerManager;
    uint64 m_Id = 0;
};

using FTimerDelegate = FSimpleDelegate;

/// Calls delegates after a time. Callbacks may set and clear any timer, their own included; a timer set by one waits
/// for the next tick at least. A timer whose target is gone is dropped.
class FTimerManager {
public:
    /// Replaces the handle's timer; a Rate of 0 or less only clears it. The first call comes after FirstDelay, or after
    /// Rate when that is negative. A looping timer makes up for the periods that a long tick spans.
    void SetTimer(FTimerHandle& Handle, FTimerDelegate Delegate, float Rate, bool bLoop = false, float FirstDelay = -1);
    template <class T, class F>
    void SetTimer(FTimerHandle& Handle, T* Target, F Function, float Rate, bool bLoop = false, float FirstDelay = -1) {
        SetTimer(Handle, FTimerDelegate(Target, std::move(Function)), Rate, bLoop, FirstDelay);
    }
    FTimerHandle SetTimerForNextTick(FTimerDelegate Delegate);

    /// Also invalidates the handle.
    void ClearTimer(FTimerHandle& Handle);
    void ClearAllTimersForObject(const FWeakTarget* Target);
    void ClearAllTimers() { m_Timers.clear(); }
    void PauseTimer(FTimerHandle Handle);
    void UnPauseTimer(FTimerHandle Handle);

    bool TimerExists(FTimerHandle Handle) const { return Find(Handle) != nullptr; }
    /// It exists and is not paused.
    bool IsTimerActive(FTimerHandle Handle) const { return TimerExists(Handle) && !IsTimerPaused(Handle); }
    bool IsTimerPaused(FTimerHandle Handle) const;
    // In seconds; -1 when there is no such timer.
    float GetTimerRemaining(FTimerHandle Handle) const;
    float GetTimerElapsed(FTimerHandle Handle) const;

    /// Fires what is due, earliest first.
    void Tick(float DeltaTime);

private:
    struct FTimer {
        FTimerDelegate Delegate;
        float Rate = 0;
        bool bLoop = false;
        double DueTime = 0;
        std::optional<double> PausedAt;
    };

    FTimerHandle Add(FTimerDelegate Delegate, float Rate, bool bLoop, float Delay);
    const FTimer* Find(FTimerHandle Handle) const;
    bool FireEarliestDue(uint64 NewestId);

    std::map<uint64, FTimer> m_Timers;
    double m_Time = 0;
};
