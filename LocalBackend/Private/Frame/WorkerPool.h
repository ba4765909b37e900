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
    FWorkerPool(size_t ThreadCount, size_t MaxThreadsPerParty);
    /// Finishes every job that was given.
    ~FWorkerPool();

    void Enqueue(const FString& Party, std::function<void()> Job);

private:
    void Work();

    std::mutex m_Lock;
    std::condition_variable m_Woken;
    bool m_bStopping = false;
    TPartyQueue<std::function<void()>> m_Jobs;
    std::vector<std::thread> m_Threads;
};
