/*
 * Steps timers, tickable objects, a ticker and modules by hand and checks the order in which they
 * act. No test waits on real time: elapsed seconds are passed to the Tick calls, and callbacks
 * append to a string, so one comparison shows what ran, how often and in which order. Some
 * callbacks change the very list being run, which must not disturb the current pass.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Core/Modules.h"
#include "Core/Ticker.h"
#include "Core/TimerManager.h"

namespace {

struct FTarget : FWeakTarget {};

class Timers : public testing::Test {
protected:
    FTimerDelegate Note(char Letter) {
        return [this, Letter] { Fired += Letter; };
    }

    FTimerManager Manager;
    FTimerHandle A, B;
    FString Fired;
};

// The loop is due at 1, 2 and 3 and the single timer at 2.5, so one tick of 3.25 gives a, a, b, a.
// The loop is next due at 4, which leaves 0.75.
TEST_F(Timers, ALongTickFiresEveryPeriodInTimeOrder) {
    Manager.SetTimer(A, Note('a'), 1, true);
    Manager.SetTimer(B, Note('b'), 2.5f);
    Manager.Tick(3.25f);
    EXPECT_EQ(Fired, "aaba");
    EXPECT_FALSE(Manager.TimerExists(B));
    EXPECT_FLOAT_EQ(Manager.GetTimerRemaining(A), 0.75f);
}

TEST_F(Timers, SettingAgainRestartsAndNoRateClears) {
    Manager.SetTimer(A, Note('a'), 1);
    Manager.SetTimer(B, Note('b'), 1);
    Manager.Tick(0.75f);
    // The old deadline was 0.25 away. Setting the handle again starts a full second, so 59 frames
    // stay silent and the 60th fires.
    Manager.SetTimer(A, Note('A'), 1);
    Manager.SetTimer(B, Note('B'), 0);
    for (int Frame = 0; Frame < 59; ++Frame) Manager.Tick(1.0f / 60);
    EXPECT_EQ(Fired, "");
    Manager.Tick(1.0f / 60);
    EXPECT_EQ(Fired, "A");
}

TEST_F(Timers, ACallbackMayClearAndSetTimers) {
    FTimerHandle Next;
    const auto Rearrange = [&] {
        Manager.ClearTimer(A);
        Manager.ClearTimer(B);
        // A first delay of 0 makes this timer due at once, yet it waits for the next tick, even
        // one of no length.
        Manager.SetTimer(Next, Note('n'), 100, true, 0);
        Fired += 'a';
    };
    Manager.SetTimer(A, Rearrange, 1, true);
    Manager.SetTimer(B, Note('b'), 2);
    Manager.Tick(5);
    EXPECT_EQ(Fired, "a");
    Manager.Tick(0);
    EXPECT_EQ(Fired, "an");
}

TEST_F(Timers, PausedTimersWaitAndOrphansAreDropped) {
    auto Target = std::make_unique<FTarget>();
    Manager.SetTimer(
        A, Target.get(), [this] { Fired += 'a'; }, 1, true);
    Manager.SetTimer(B, Note('b'), 1);
    Target.reset();
    Manager.PauseTimer(B);
    Manager.Tick(5);
    // The 5 seconds spent paused do not count, so b still needs its whole second.
    Manager.UnPauseTimer(B);
    Manager.Tick(0.5f);
    EXPECT_EQ(Fired, "");
    EXPECT_FALSE(Manager.TimerExists(A));
    Manager.Tick(0.5f);
    EXPECT_EQ(Fired, "b");
}

struct FTickable : FTickableObject {
    explicit FTickable(std::function<void()> InOnTick) : OnTick(std::move(InOnTick)) {}
    void Tick(float) override { OnTick(); }
    std::function<void()> OnTick;
};

TEST(Tickables, MayComeAndGoDuringATick) {
    FString Ticked;
    std::unique_ptr<FTickable> Second;
    // Assigning destroys the old object and makes a new one while TickAll is running. The new one
    // first ticks in the next pass.
    const auto Replace = [&] { Second = std::make_unique<FTickable>([&] { Ticked += '2'; }); };
    FTickable First([&] {
        if (Ticked.empty()) Replace();
        Ticked += '1';
    });
    Replace();
    FTickableObject::TickAll(0);
    FTickableObject::TickAll(0);
    EXPECT_EQ(Ticked, "112");
}

TEST(Ticker, KeepsIntervalsAndTakesTasksFromOtherThreads) {
    FTicker Ticker;
    FString Ran;
    // The posted p runs first, so the second i makes three letters and the false result ends the
    // ticker.
    Ticker.AddTicker([&](float) { return (Ran += 'i').size() < 3; }, 1);
    Ticker.RemoveTicker(Ticker.AddTicker([&](float) { return !(Ran += 'x').empty(); }));
    std::thread([&] { Ticker.Post([&] { Ran += 'p'; }); }).join();
    EXPECT_EQ(Ran, "");
    for (int Step = 0; Step < 10; ++Step) Ticker.Tick(0.5f);
    EXPECT_EQ(Ran, "pii");
}

FString ModuleEvents;

struct FSampleModule : IModuleInterface {
    // A module must be on record before its startup runs, or loading it from here would create a
    // second one.
    void StartupModule() override { ModuleEvents += FModuleManager::LoadModule("Sample") == this ? "start " : "twin "; }
    void ShutdownModule() override { ModuleEvents += "stop "; }
};
IMPLEMENT_MODULE(FSampleModule, "Sample");

TEST(Modules, StartOnceOnFirstUse) {
    EXPECT_EQ(FModuleManager::GetModule("Sample"), nullptr);
    EXPECT_EQ(FModuleManager::LoadModule("Unknown"), nullptr);
    EXPECT_EQ(FModuleManager::LoadModule<FSampleModule>("Sample"), FModuleManager::LoadModule("SAMPLE"));
    FModuleManager::UnloadModule("Sample");
    FModuleManager::LoadModule("Sample");
    FModuleManager::UnloadAllModules();
    EXPECT_EQ(ModuleEvents, "start stop start stop ");
}

}  // namespace
