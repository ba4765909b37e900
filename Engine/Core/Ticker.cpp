/*
 * Drives per-frame work in two ways: objects that register themselves on construction, and tickers
 * that hold delegates and posted tasks. Both let callbacks add or remove work during a tick, by
 * looking up the next object afresh or by walking a copy of the entries.
 */
#include "Core/Ticker.h"

#include <map>
#include <utility>

#include "Core/Immortal.h"

namespace {

uint64 LastTickOrder = 0;

std::map<uint64, FTickableObject*>& Tickables() {
    static TImmortal<std::map<uint64, FTickableObject*>> Objects;
    return *Objects;
}

}  // namespace

FTickableObject::FTickableObject() : m_TickOrder(++LastTickOrder) {
    Tickables()[m_TickOrder] = this;
}

FTickableObject::~FTickableObject() {
    Tickables().erase(m_TickOrder);
}

void FTickableObject::TickAll(float DeltaTime, const std::function<bool(const FTickableObject&)>& MayTick) {
    const uint64 Newest = LastTickOrder;
    // If object 1 of 3 destroys 2 and makes 4, the search past 1 finds 3, and 4 lies beyond
    // Newest. No iterator is kept across a Tick, which may erase its own entry.
    for (auto Next = Tickables().begin(); Next != Tickables().end() && Next->first <= Newest;) {
        const auto [Order, Object] = *Next;
        if ((!MayTick || MayTick(*Object)) && Object->IsTickable()) Object->Tick(DeltaTime);
        Next = Tickables().upper_bound(Order);
    }
}

FDelegateHandle FTicker::AddTicker(FDelegate Delegate, float Interval) {
    m_Entries.push_back(std::make_shared<FEntry>(FDelegateHandle::Next(), std::move(Delegate), Interval));
    return m_Entries.back()->Handle;
}

void FTicker::RemoveTicker(FDelegateHandle Handle) {
    for (const std::shared_ptr<FEntry>& Entry : m_Entries) {
        // Only unbound here, since a Tick may be under way; the sweep in Tick erases the entry.
        if (Entry->Handle == Handle) Entry->Delegate.Unbind();
    }
}

void FTicker::Post(FSimpleDelegate Task) {
    const std::lock_guard Lock(m_PostedMutex);
    m_Posted.push_back(std::move(Task));
}

void FTicker::Tick(float DeltaTime) {
    for (const std::shared_ptr<FEntry>& Entry : std::vector(m_Entries)) {
        Entry->Waited += DeltaTime;
        if (Entry->Waited < Entry->Interval) continue;
        // Waited is reset before the call, so a nested Tick starts a new wait. With an interval of
        // 0.5 and steps of 0.2, the third step passes 0.6, and the excess is not carried over.
        if (!Entry->Delegate.Execute(std::exchange(Entry->Waited, 0.0f))) Entry->Delegate.Unbind();
    }
    std::erase_if(m_Entries, [](const std::shared_ptr<FEntry>& Entry) { return !Entry->Delegate.IsBound(); });
    RunPostedTasks();
}

void FTicker::RunPostedTasks() {
    std::unique_lock Lock(m_PostedMutex);
    const std::vector<FSimpleDelegate> Tasks = std::exchange(m_Posted, {});
    // Tasks run unlocked so that they can call Post themselves; what they post waits for the next
    // run.
    Lock.unlock();
    for (const FSimpleDelegate& Task : Tasks) Task.Execute();
}

FTicker& GetCoreTicker() {
    static TImmortal<FTicker> Ticker;
    return *Ticker;
}

FTicker& GetBetweenFramesTicker() {
    static TImmortal<FTicker> Ticker;
    return *Ticker;
}
