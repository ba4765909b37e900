#include "Frame/WorkerPool.h"

FWorkerPool::FWorkerPool(size_t ThreadCount, size_t MaxThreadsPerParty, std::function<void()> OnDone)
    : m_OnDone(std::move(OnDone)), m_Jobs(MaxThreadsPerParty) {
    for (size_t Index = 0; Index < ThreadCount; ++Index) m_Threads.emplace_back([this] { Work(); });
}

FWorkerPool::~FWorkerPool() {
    {
        const std::scoped_lock Guard(m_Lock);
        m_bStopping = true;
    }
    m_Woken.notify_all();
    for (std::thread& Thread : m_Threads) Thread.join();
}

void FWorkerPool::Enqueue(const FString& Party, std::function<void()> Job) {
    {
        const std::scoped_lock Guard(m_Lock);
        m_Jobs.Push(Party, std::move(Job));
    }
    m_Woken.notify_one();
}

bool FWorkerPool::HasThreadFor(const FString& Party) {
    const std::scoped_lock Guard(m_Lock);
    return m_Jobs.IsReadyFor(Party);
}

void FWorkerPool::Work() {
    std::unique_lock Guard(m_Lock);
    while (true) {
        auto Next = m_Jobs.Pop();
        if (!Next) {
            // A job of a party at its limit waits for one of its own to end, which wakes a thread for it.
            if (m_bStopping && m_Jobs.IsEmpty()) return;
            m_Woken.wait(Guard);
            continue;
        }
        Guard.unlock();
        Next->second();
        // Its captures go before the next job, and with them what the request held.
        Next->second = nullptr;
        Guard.lock();
        m_Jobs.Done(Next->first);
        // The party's next job, held back by its limit, may be taken now, by this thread or another that sleeps; and
        // once the last is done, those that sleep are let go.
        if (m_bStopping) {
            m_Woken.notify_all();
        } else {
            m_Woken.notify_one();
        }
        if (m_OnDone) {
            Guard.unlock();
            m_OnDone();
            Guard.lock();
        }
    }
}
