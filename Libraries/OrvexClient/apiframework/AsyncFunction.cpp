/*
 * Runs jobs under their own locks, either at once or on a worker thread that polls a queue.
 * Scheduling only appends to the queue; the worker takes everything queued in one pass and runs it
 * in order. A stop request is seen between passes, so a batch already taken is finished first.
 */
#include "apiframework/AsyncFunction.h"

#include <chrono>
#include <system_error>

namespace apiframework {
namespace {

constexpr std::chrono::milliseconds kPauseBetweenPasses(10);

}  // namespace

AsyncFunction::CallGuard::CallGuard(AsyncFunction& job) : job_(job), lock_(job.lock_) {
    job_.finished_ = false;
}

AsyncFunction::CallGuard::~CallGuard() {
    // Released first, because execute takes the same lock, which is not recursive.
    lock_.unlock();
    if (job_.scheduler_) {
        job_.scheduler_->schedule(&job_);
    } else {
        job_.execute();
    }
}

AsyncFunction::~AsyncFunction() {
    // An owner may see the finished flag just before the worker lets go of the lock.
    const std::lock_guard guard(lock_);
}

void AsyncFunction::execute() noexcept {
    const std::lock_guard guard(lock_);
    finished_ = false;
    run();
    finished_ = true;
}

void AsyncFunctionScheduler::post(function<void()> work) {
    schedule(std::make_unique<AsyncBoundFunction>(std::move(work)).release());
}

void AsyncFunctionCallerThread::DeleteIfOneShot::operator()(AsyncFunction* job) const {
    if (isOneShot) std::default_delete<AsyncFunction>()(job);
}

AsyncFunctionCallerThread::~AsyncFunctionCallerThread() {
    stop();
    if (thread_.joinable()) thread_.join();
}

void AsyncFunctionCallerThread::start() {
    if (running_ && !stopRequested_) return;
    // A stopped worker may still be finishing its batch, and assigning to a thread that is still
    // joinable would end the process.
    if (thread_.joinable()) thread_.join();

    stopRequested_ = false;
    // Set before the thread exists, so that the worker's own reset to false at its end cannot be
    // overwritten.
    running_ = true;
    try {
        thread_ = std::thread(&AsyncFunctionCallerThread::threadLoop, this);
    } catch (const std::system_error& error) {
        running_ = false;
        throw std::system_error(error.code(), "thread constructor failed");
    }
}

void AsyncFunctionCallerThread::schedule(AsyncFunction* job) {
    const std::lock_guard guard(lock_);
    queue_.emplace_back(job, DeleteIfOneShot{job->deleteAfterRun()});
}

void AsyncFunctionCallerThread::threadLoop() {
    while (!stopRequested_) {
        runQueued();
        std::this_thread::sleep_for(kPauseBetweenPasses);
    }
    running_ = false;
}

void AsyncFunctionCallerThread::runQueued() {
    {
        const std::lock_guard guard(lock_);
        // Swapping keeps the queue's lock short: jobs run without it and may schedule others,
        // which wait for the next pass.
        queue_.swap(batch_);
    }
    for (Job& job : batch_) {
        job->execute();
        job.reset();
    }
    batch_.clear();
}

}  // namespace apiframework
