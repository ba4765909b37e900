/*
 * Keeps the ordered faults and the request counts under one lock; Meet picks the first due fault
 * whose path begins the request's, and Clear wakes the requests held in a stall.
 */
#include "Frame/Faults.h"

void FFaults::Add(FFault Fault) {
    const std::lock_guard Guard(m_Lock);
    m_Faults.push_back(std::move(Fault));
}

void FFaults::Clear() {
    const std::lock_guard Guard(m_Lock);
    m_Faults.clear();
    ++m_TimesCleared;
    m_Cleared.notify_all();
}

std::optional<FFault> FFaults::Meet(const FString& Path) {
    std::unique_lock Guard(m_Lock);
    ++m_RequestsByPath[Path];

    // Every fault that lets requests pass counts this one, whichever fault strikes it.
    FFault* Found = nullptr;
    for (FFault& Fault : m_Faults) {
        if (Fault.Count == 0 || !Path.starts_with(Fault.Path)) continue;
        // With a Skip of 2, two matching requests pass and the third can be struck.
        if (Fault.Skip > 0) {
            --Fault.Skip;
        } else if (!Found) {
            Found = &Fault;
        }
    }
    if (!Found) return std::nullopt;
    if (Found->Count != FFault::Always) --Found->Count;
    if (Found->Kind != EFault::Stall) return *Found;

    // A count still tells of a Clear when new faults were added before the waiter woke.
    const auto IsCleared = [this, Before = m_TimesCleared] { return m_TimesCleared != Before; };
    // StallFor is copied, since waiting lets go of the lock and Clear may then empty the list that
    // Found points into.
    if (const std::optional<FTimespan> For = Found->StallFor) {
        m_Cleared.wait_for(Guard, std::chrono::milliseconds(int64(For->GetTotalMilliseconds())), IsCleared);
    } else {
        m_Cleared.wait(Guard, IsCleared);
    }
    return std::nullopt;
}

int32 FFaults::CountRequests(std::string_view Path) const {
    const std::lock_guard Guard(m_Lock);
    int32 Total = 0;
    // Paths match by their beginning: "/a" counts the requests to "/ab" too.
    for (const auto& [Requested, Count] : m_RequestsByPath) Total += Requested.starts_with(Path) ? Count : 0;
    return Total;
}
