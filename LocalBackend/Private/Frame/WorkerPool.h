#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "Frame/PartyQueue.h"

/// Threads that take jobs party by party (`TPartyQueue`), each party on at most so many threads at once: one who
/// sends hundreds of requests holds a few threads, and the rest stay free for everyone else.
class FWorkerPool {
public:
    /// `OnDone` runs on the thread of each job that ends, once the job's party has that thread back.
    FWorkerPool(size_t ThreadCount, size_t MaxThreadsPerParty, std::function<void()> OnDone = {});
    /// Finishes every job that was given.
    ~FWorkerPool();

    void Enqueue(const FString& Party, std::function<void()> Job);
    /// Whether a job of the party given now would not wait behind the party's own.
    bool HasThreadFor(const FString& Party);

private:
    void Work();

    std::mutex m_Lock;
    std::condition_variable m_Woken;
    const std::function<void()> m_OnDone;
    bool m_bStopping = false;
    TPartyQueue<std::function<void()>> m_Jobs;
    std::vector<std::thread> m_Threads;
};
