#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "apiframework/Memory.h"

namespace apiframework {

class AsyncFunctionScheduler;

/// A job for a scheduler. It runs under its own lock; an exception that escapes it ends the process.
class AsyncFunction : public HookAllocated {
public:
    /// For owners that reuse one job: holds it busy while its inputs are written, then submits it to its scheduler,
    /// or runs it at once when it has none. Check `isFinished` first.
    class CallGuard {
    public:
        explicit CallGuard(AsyncFunction& job);
        ~CallGuard();

    private:
        AsyncFunction& job_;
        std::unique_lock<std::mutex> lock_;
    };

    virtual ~AsyncFunction();

    /// Whether the scheduler owns the job. Otherwise its owner keeps it alive until it has run.
    virtual bool deleteAfterRun() const { return false; }

    void setScheduler(AsyncFunctionScheduler* scheduler) { scheduler_ = scheduler; }
    bool isFinished() const { return finished_; }
    void execute() noexcept;

protected:
    virtual void run() = 0;

private:
    std::mutex lock_;
    std::atomic<bool> finished_ = true;
    AsyncFunctionScheduler* scheduler_ = nullptr;
};

/// A one-shot job, deleted by its scheduler.
class AsyncBoundFunction final : public AsyncFunction {
public:
    explicit AsyncBoundFunction(function<void()> work) : work_(std::move(work)) {}

    bool deleteAfterRun() const override { return true; }

private:
    void run() override { work_(); }

    function<void()> work_;
};

class AsyncFunctionScheduler {
public:
    virtual ~AsyncFunctionScheduler() = default;

    virtual void start() = 0;
    /// Returns at once; `isRunning` turns false when the work under way has ended.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    /// From any thread. Jobs scheduled while stopped wait for the next start.
    virtual void schedule(AsyncFunction* job) = 0;

    /// Schedules a function as a one-shot job.
    void post(function<void()> work);
};

/// Runs jobs in order of arrival on one worker thread, which looks for new ones every 10 ms.
class AsyncFunctionCallerThread final : public AsyncFunctionScheduler {
public:
    /// Stops the worker and waits for it. Jobs still queued do not run.
    ~AsyncFunctionCallerThread() override;

    void start() override;
    void stop() override { stopRequested_ = true; }
    bool isRunning() const override { return running_; }
    void schedule(AsyncFunction* job) override;

private:
    struct DeleteIfOneShot {
        bool isOneShot;
        void operator()(AsyncFunction* job) const;
    };
    using Job = std::unique_ptr<AsyncFunction, DeleteIfOneShot>;

    void threadLoop();
    void runQueued();

    std::thread thread_;
    std::atomic<bool> stopRequested_ = false;
    std::mutex lock_;
    vector<Job> queue_;
    vector<Job> batch_;
    std::atomic<bool> running_ = false;
};

}  // namespace apiframework
