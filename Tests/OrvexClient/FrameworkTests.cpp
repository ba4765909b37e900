#include <gmock/gmock.h>

#include <climits>
#include <cstring>

#include "Support/Client/PumpDispatcher.h"
#include "apiframework/AsyncFunction.h"
#include "apiframework/Logger.h"
#include "apiframework/TlsMemory.h"

namespace apiframework {
namespace {

using testing::ElementsAre;

void WaitFor(const std::function<bool()>& condition) {
    PumpUntil(condition, [] {});
}

TEST(Logger, DeliversFromItsLevelUpToSinksInNameOrder) {
    std::vector<std::string> heard;
    const auto sink = [&](std::string name) {
        return [&heard, name](LogLevel, const string& text) { heard.push_back(name + text.c_str()); };
    };
    Logger logger(LogLevel::Info);
    logger.addSink("b", sink("replaced:"));
    logger.addSink("a", sink("a:"));
    logger.addSink("b", sink("b:"));

    logger.debug("dropped");
    logger.logParts(LogLevel::Info, "one ", string("two"));
    EXPECT_THAT(heard, ElementsAre("a:one two", "b:one two"));
}

TEST(WorkerThread, RunsJobsInOrderOffTheCallersThreadAndCanBeRestarted) {
    std::vector<int> order;
    std::atomic<bool> done = false;
    AsyncFunctionCallerThread worker;
    worker.post([&] {
        order.push_back(1);
        worker.post([&] {
            order.push_back(3);
            done = true;
        });
    });
    worker.post(
        [&, caller = std::this_thread::get_id()] { order.push_back(std::this_thread::get_id() == caller ? -1 : 2); });

    worker.start();
    worker.start();
    worker.stop();
    worker.start();
    WaitFor([&] { return done.load(); });
    EXPECT_THAT(order, ElementsAre(1, 2, 3));

    worker.stop();
    WaitFor([&] { return !worker.isRunning(); });
}

TEST(WorkerThread, DestructionStopsItAndFreesQueuedJobs) {
    const auto captured = std::make_shared<int>();
    {
        AsyncFunctionCallerThread neverStarted, neverStopped;
        neverStarted.post([captured] { ++*captured; });
        neverStopped.start();
    }
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_EQ(*captured, 0);
}

TEST(WorkerThread, AReusableJobIsBusyFromItsGuardUntilItHasRun) {
    struct : AsyncFunction {
        void run() override { ++runs; }
        int runs = 0;
    } job;
    { AsyncFunction::CallGuard withoutScheduler(job); }
    EXPECT_EQ(job.runs, 1);

    AsyncFunctionCallerThread worker;
    job.setScheduler(&worker);
    { AsyncFunction::CallGuard withScheduler(job); }
    EXPECT_FALSE(job.isFinished());
    worker.start();
    WaitFor([&] { return job.isFinished(); });
    EXPECT_EQ(job.runs, 2);
}

std::vector<std::string> freedBlocks;

void RecordingFree(void* memory) {
    freedBlocks.emplace_back(static_cast<const char*>(memory), 4);
    std::free(memory);
}

void ExerciseTlsHooks() {
    ASSERT_EQ(setTlsAllocationHooks(malloc, calloc, realloc, nullptr, RecordingFree), 0);
    ASSERT_EQ(setSocketAllocator(malloc, calloc, realloc, strdup, RecordingFree), 1);
    ASSERT_EQ(setTlsAllocationHooks(malloc, calloc, realloc, strdup, free), 0);

    void* block = TlsStrdup("key");
    ASSERT_EQ(TlsReallocClean(block, 4, 3), nullptr);
    ASSERT_EQ(TlsReallocArray(block, INT_MAX, 2), nullptr);
    block = TlsReallocClean(block, 4, 20);
    ASSERT_STREQ(static_cast<const char*>(block), "key");
    std::free(TlsReallocClean(block, 0, 8));
    ASSERT_THAT(freedBlocks, ElementsAre(std::string(4, '\0'), std::string("key", 4)));
    std::_Exit(0);
}

TEST(TlsHooksDeathTest, AreSetOnceAndWipeWhatTheyMove) {
    // They can be set only once in a process, so this test gets a fresh one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExerciseTlsHooks(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace apiframework
