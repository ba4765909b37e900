/*
 * Keeps timers by id against a clock of its own that only Tick advances. Due times are points on
 * that clock, so pausing stores a moment and resuming shifts the due time. Tick fires what is due
 * one timer at a time, searching again after each delegate because it may set or clear timers.
 */
#include "Core/TimerManager.h"

namespace {

// Shared by all managers, so that an id from one does not match a timer in another.
uint64 LastTimerId = 0;

/// Steps and rates are floats, so that sixty steps of 1/60 s can fall just short of a second.
constexpr double DueTolerance = 1e-5;

}  // namespace

void FTimerManager::SetTimer(FTimerHandle& Handle, FTimerDelegate Delegate, float Rate, bool bLoop, float FirstDelay) {
    ClearTimer(Handle);
    // A rate of zero or less only clears. A rate of 2 with a first delay of 0.5 falls due 0.5, 2.5
    // and 4.5 seconds from now.
    if (Rate > 0) Handle = Add(std::move(Delegate), Rate, bLoop, FirstDelay >= 0 ? FirstDelay : Rate);
}

FTimerHandle FTimerManager::SetTimerForNextTick(FTimerDelegate Delegate) {
    return Add(std::move(Delegate), 0, false, 0);
}

void FTimerManager::ClearTimer(FTimerHandle& Handle) {
    // In this order because the timer's delegate may own the record that holds the handle.
    const uint64 Id = Handle.m_Id;
    Handle.Invalidate();
    m_Timers.erase(Id);
}

void FTimerManager::ClearAllTimersForObject(const FWeakTarget* Target) {
    std::erase_if(m_Timers, [Target](const auto& Entry) { return Entry.second.Delegate.IsBoundToObject(Target); });
}

void FTimerManager::PauseTimer(FTimerHandle Handle) {
    if (IsTimerActive(Handle)) m_Timers.at(Handle.m_Id).PausedAt = m_Time;
}

void FTimerManager::UnPauseTimer(FTimerHandle Handle) {
    if (!IsTimerPaused(Handle)) return;
    FTimer& Timer = m_Timers.at(Handle.m_Id);
    // Due at 10, paused at 4 and resumed at 9, a timer becomes due at 15, with the same 6 seconds
    // left.
    Timer.DueTime += m_Time - *Timer.PausedAt;
    Timer.PausedAt.reset();
}

bool FTimerManager::IsTimerPaused(FTimerHandle Handle) const {
    const FTimer* Timer = Find(Handle);
    return Timer && Timer->PausedAt;
}

float FTimerManager::GetTimerRemaining(FTimerHandle Handle) const {
    const FTimer* Timer = Find(Handle);
    return Timer ? static_cast<float>(std::max(Timer->DueTime - Timer->PausedAt.value_or(m_Time), 0.0)) : -1;
}

float FTimerManager::GetTimerElapsed(FTimerHandle Handle) const {
    const FTimer* Timer = Find(Handle);
    return Timer ? std::max(Timer->Rate - GetTimerRemaining(Handle), 0.0f) : -1;
}

void FTimerManager::Tick(float DeltaTime) {
    m_Time += DeltaTime;
    // Timers set by delegates during this call get higher ids and wait for the next one, even with
    // no delay.
    const uint64 NewestId = LastTimerId;
    while (FireEarliestDue(NewestId)) {
    }
}

FTimerHandle FTimerManager::Add(FTimerDelegate Delegate, float Rate, bool bLoop, float Delay) {
    FTimerHandle Handle;
    Handle.m_Id = ++LastTimerId;
    m_Timers[Handle.m_Id] = {std::move(Delegate), Rate, bLoop, m_Time + Delay, std::nullopt};
    return Handle;
}

const FTimerManager::FTimer* FTimerManager::Find(FTimerHandle Handle) const {
    const auto Found = m_Timers.find(Handle.m_Id);
    return Found != m_Timers.end() ? &Found->second : nullptr;
}

bool FTimerManager::FireEarliestDue(uint64 NewestId) {
    auto Earliest = m_Timers.end();
    for (auto Entry = m_Timers.begin(); Entry != m_Timers.end() && Entry->first <= NewestId; ++Entry) {
        const FTimer& Timer = Entry->second;
        if (Timer.PausedAt || Timer.DueTime > m_Time + DueTolerance) continue;
        // The strict comparison lets the lower id, set earlier, go first among equal due times.
        if (Earliest == m_Timers.end() || Timer.DueTime < Earliest->second.DueTime) Earliest = Entry;
    }
    if (Earliest == m_Timers.end()) return false;

    FTimer& Timer = Earliest->second;
    // A copy, because erasing the timer, here or from within the delegate, would destroy the one
    // that is running.
    const FTimerDelegate Delegate = Timer.Delegate;
    if (Timer.bLoop && Delegate.IsBound()) {
        // Counted from the due time and not from now, so a late tick catches up: a rate of 0.1
        // fires three times in a step of 0.35. The least step keeps a tiny rate from repeating
        // almost without end.
        Timer.DueTime += std::max<double>(Timer.Rate, DueTolerance);
    } else {
        m_Timers.erase(Earliest);
    }
    Delegate.Execute();
    return true;
}
