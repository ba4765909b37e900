#pragma once

#include <atomic>
#include <deque>

#include "Core/Application.h"
#include "Core/Clock.h"
#include "Options.h"
#include "Platform/MessageBox.h"
#include "Platform/Screenshot.h"
#include "Script/Lua.h"

class FGameLoop;
class FLocalBackend;
class FLocalStore;

/// A Lua coroutine that plays the game as a person does. docs/scenarios.md lists what it can call. While the game
/// stands still at a blocking alert, the script goes on, and answers it with a tap.
class FScenario final : public IAlertAnswerer {
public:
    /// Null, with the reason logged, when the file cannot be read or compiled. There is no back end to hand in
    /// when the game talks to a server elsewhere.
    static std::unique_ptr<FScenario> Load(const FOptions& Options, FGameLoop& Loop, FFonts& Fonts,
                                           FLocalBackend* Backend, FLocalStore& Store, FTimespan ClockShift);
    FScenario(const FOptions& Options, FGameLoop& Loop, FFonts& Fonts, FLocalBackend* Backend, FLocalStore& Store,
              FTimespan ClockShift);
    /// Keeps where the clock stands for the next scenario in the user folder.
    ~FScenario();

    /// How far the clocks of the game and of its local back end are set from the system's, so that a scenario's day
    /// begins only where it moves the clock past a midnight: nothing, with the reason logged, for a bad -clock.
    static std::optional<FTimespan> ChooseClockShift();

    /// Lets a frame pass for what the script waits for, and runs it up to its next wait when that is over. Its
    /// end, or its failure, asks for an exit.
    void Resume(float SecondsPassed);
    bool IsOver() const { return m_bOver; }

    std::optional<size_t> Answer(const FString& Title, const FString& Message,
                                 const std::vector<FString>& Buttons) override;
    void Record(const FString& Title, const FString& Message) override;

private:
    using FCommand = int (FScenario::*)(lua_State*);

    /// What a coroutine of the script waits for: game time to pass, or a condition to hold. A condition is asked
    /// once a frame, in a coroutine of its own, so that a frame of waiting resumes nothing unless it holds; one that
    /// waits in turn, as a tap does, stacks its own wait above.
    struct FWait {
        lua_State* Thread;
        double Left;
        double Passed = 0;
        /// A reference to the condition, or none for a span of time.
        int Condition = LUA_NOREF;
    };
    /// A coroutine to resume, with that many values on its stack.
    struct FTurn {
        lua_State* Thread = nullptr;
        int ArgumentCount = 0;
    };

    /// Resumes coroutines until all of them wait for a later frame, or the script ends.
    void Run(FTurn Turn);
    /// Asks the condition of the innermost wait.
    FTurn Ask();
    /// What the condition's coroutine gave: the waiting coroutine goes on if it holds, failed, or its time is up.
    FTurn Conclude(lua_State* Probe, int Status, int ResultCount);
    /// The innermost wait is over: its coroutine goes on with the seconds that passed, and that many values moved
    /// from the top of another stack.
    FTurn EndWait(lua_State* From, int ValueCount);
    void End(int Status);

    static bool OrderFaultSwitch(FLocalBackend& Backend);

    void DefineCommands(lua_State* L);
    template <FCommand Command>
    void Define(lua_State* L, const char* Name);

    int FindTapPoint(lua_State* L);
    /// In a window the first finger is the mouse: its touches reach the game through the window's events.
    int Touch(lua_State* L);
    int GetAlert(lua_State* L);
    int GetMessageBox(lua_State* L);
    int GetSwitch(lua_State* L);
    int Seed(lua_State* L);
    int Screenshot(lua_State* L);
    int StopRealtime(lua_State* L);
    int StartRealtime(lua_State* L);
    int CountCalls(lua_State* L);
    int ReceivedEvents(lua_State* L);
    int FailNext(lua_State* L);
    /// chat_as(name, text): another player, made when first named, says a line in every lobby that someone is in.
    int ChatAs(lua_State* L);
    int AdvanceClock(lua_State* L);
    /// set_device_clock(seconds): the game's clock alone, on or back; the back end's and the real seconds go on.
    int SetDeviceClock(lua_State* L);
    int StoreOutcome(lua_State* L);
    int LoadLibrary(lua_State* L);
    bool SaveScreenshot(const FString& Name);

    const FOptions& m_Options;
    FGameLoop& m_Loop;
    FLocalBackend* m_Backend;
    FLocalStore& m_Store;
    FShiftedClock m_Clock;
    TServiceOverride<IClock> m_ClockOverride{m_Clock};
    FScreenshotCamera m_Camera;
    lua_State* m_Thread = nullptr;
    std::optional<FLuaReference> m_ThreadAnchor;
    /// The innermost last. Each wait but that one has its condition asked by the coroutine above it.
    std::vector<FWait> m_Waits;
    /// The coroutines made to ask conditions, and those of them that are free.
    std::deque<FLuaReference> m_ProbeAnchors;
    std::vector<lua_State*> m_FreeProbes;
    bool m_bOver = false;
    bool m_bRunning = false;
    bool m_bBadSwitch = false;
    /// The blocking alert that the game waits at, and the button chosen.
    std::optional<FMessageBox> m_Alert;
    std::optional<size_t> m_AlertAnswer;
    /// The newest message box that the script has not read yet, as title and message.
    std::optional<std::pair<FString, FString>> m_UnreadMessageBox;
    TServiceOverride<IAlertAnswerer> m_AlertOverride{*this};
};
