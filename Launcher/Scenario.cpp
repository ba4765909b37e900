#include "Scenario.h"

#include "Core/Application.h"
#include "Core/CommandLine.h"
#include "Core/Config.h"
#include "Core/Files.h"
#include "Core/Paths.h"
#include "Core/Strings.h"
#include "Core/TimerManager.h"
#include "GameLoop.h"
#include "LocalBackend.h"
#include "Object/Assets.h"
#include "Object/ObjectHeap.h"
#include "Online/LocalStore.h"
#include "OrvexIntegration.h"
#include "Platform/Window.h"
#include "Script/ScriptAssets.h"
#include "UI/GameViewportClient.h"
#include "UI/LayoutCheck.h"
#include "World/Engine.h"
#include "World/GameInstance.h"
#include "World/Visual/PrimitiveComponent.h"
#include "World/Visual/ScreenBox.h"
#include "World/World.h"

#include <chrono>
#include <fstream>
#include <utility>

namespace {

constexpr const char* OrvexSettingsSection = "/Script/OrvexIntegration.OrvexSettings";
constexpr int32 StallPastTimeOutMilliseconds = 1000;
constexpr const char* MishapKinds = "refused, server_error, stall or reply_lost";
/// A wait of game time is over when less than this is left of it.
constexpr double ShortestWait = 1e-4;
/// The date that scenarios play on, whatever today is.
const FDateTime ScenarioDate(2030, 6, 12);

/// A fault of that kind, for any request yet; nothing for a kind that there is not.
std::optional<FFault> MakeMishap(std::string_view Kind) {
    FFault Fault;
    if (Kind == "refused") {
        Fault.Status = HttpStatus::BadRequest;
        Fault.Error = EServerError::InvalidDataOperation;
    } else if (Kind == "server_error") {
        Fault.Status = HttpStatus::InternalError;
    } else if (Kind == "stall") {
        // Past the client's time-out, after which it sends the request again while the first is still held.
        const int32 TimeOut = GetConfigInt("Engine", OrvexSettingsSection, "m_timoutMS").value_or(0);
        Fault.Kind = EFault::Stall;
        Fault.StallFor = FTimespan::FromMilliseconds(TimeOut + StallPastTimeOutMilliseconds);
    } else if (Kind == "reply_lost") {
        Fault.Kind = EFault::DropReply;
    } else {
        return std::nullopt;
    }
    return Fault;
}

/// The first moment of the device's next date, in the offset that its zone keeps then: on a day of a change to or
/// from summer time, not in today's.
FDateTime GetNextDeviceMidnight(const IClock& Clock, FDateTime Now) {
    const FDateTime Tomorrow = (Now + Clock.GetUtcOffsetAt(Now)).GetDate() + FTimespan::FromDays(1);
    const FDateTime ByTodaysOffset = Tomorrow - Clock.GetUtcOffsetAt(Now);
    const FDateTime ByItsOwnOffset = Tomorrow - Clock.GetUtcOffsetAt(ByTodaysOffset);
    // Where the clocks go on at midnight itself, the date has no midnight: it begins at the change, the later of the
    // two.
    const bool bExists = (ByItsOwnOffset + Clock.GetUtcOffsetAt(ByItsOwnOffset)).GetDate() == Tomorrow;
    return bExists ? ByItsOwnOffset : std::max(ByTodaysOffset, ByItsOwnOffset);
}

/// The commands that take time. A wait hands the driver what it waits for, a span of game time or a condition, and
/// goes on with the seconds that passed; a condition's wait also with its first true result, or with what went wrong.
/// Whatever else yields waits for a frame.
constexpr std::string_view Prelude = R"lua(
function wait(seconds)
  coroutine.yield(seconds or 0)
end

function wait_until(condition, seconds, what)
  if type(condition) ~= "function" then error("wait_until needs a function", 2) end
  seconds = seconds or 10
  local _, result, problem = coroutine.yield(seconds, condition)
  if result then return result end
  if problem then error(problem, 0) end
  error(("waited %g s in vain for %s"):format(seconds, what or "a condition"), 2)
end

function tap(target)
  local x, y = tap_point(target)
  if not x then error(("cannot tap %s: %s"):format(tostring(target), y), 2) end
  touch(0, x, y, true)
  wait()
  touch(0, x, y, false)
  wait()
end

local require_content, libraries = require, {}
function require(name)
  local library = name:match("^Lib%.([%w_]+)$")
  if not library then return require_content(name) end
  libraries[library] = libraries[library] or load_library(library)() or true
  return libraries[library]
end
)lua";

/// Pushes the compiled file, or else what is wrong with it.
bool LoadFile(lua_State* L, const std::filesystem::path& File) {
    const std::optional<FString> Text = ReadFile(File);
    if (Text) return luaL_loadbufferx(L, Text->data(), Text->size(), ("@" + File.string()).c_str(), "t") == LUA_OK;
    lua_pushfstring(L, "%s cannot be read", File.c_str());
    return false;
}

int Print(lua_State* L) {
    FString Line;
    for (int Index = 1, Count = lua_gettop(L); Index <= Count; ++Index)
        Line += FString(Index > 1 ? "\t" : "") + luaL_tolstring(L, Index, nullptr);
    fmt::print("{}\n", Line);
    std::fflush(stdout);
    return 0;
}

int GetMapName(lua_State* L) {
    lua_pushstring(L, GEngine->GetWorld()->GetMapName().c_str());
    return 1;
}

int FindActors(lua_State* L) {
    const UClass* Class = LoadClass<AActor>(luaL_checkstring(L, 1));
    luaL_argcheck(L, Class, 1, "no such class of actors");
    lua_newtable(L);
    for (const AActor* Actor : GEngine->GetWorld()->GetActors()) {
        if (!Actor->IsA(Class)) continue;
        PushObject(L, Actor);
        lua_rawseti(L, -2, luaL_len(L, -2) + 1);
    }
    return 1;
}

/// The objects left apart from the assets that content keeps in memory, then those.
int CountObjects(lua_State* L) {
    FObjectHeap::CollectGarbage();
    const int32 Kept = CountKeptAssetObjects();
    lua_pushinteger(L, FObjectHeap::GetLiveObjectCount() - Kept);
    lua_pushinteger(L, Kept);
    return 2;
}

/// Seconds on a steady clock of the machine, for what game time cannot show: how long a player really waits.
int GetWallSeconds(lua_State* L) {
    const auto Since = std::chrono::steady_clock::now().time_since_epoch();
    lua_pushnumber(L, std::chrono::duration<double>(Since).count());
    return 1;
}

UWidget* ToWidget(lua_State* L) {
    if (lua_type(L, 1) == LUA_TSTRING) return GEngine->GetGameViewport()->FindWidget(lua_tostring(L, 1));
    return Cast<UWidget>(ToObject(L, 1));
}

int FindWidget(lua_State* L) {
    PushObject(L, ToWidget(L));
    return 1;
}

/// Where a widget or an actor lies on the screen, in the 1280 x 720 layout: its left, top, width and height, or
/// nothing when it is not shown. An actor's box is where its meshes and pictures are drawn, a mesh's where that mesh
/// alone is, and either may reach past the screen's edges.
int FindScreenBox(lua_State* L) {
    const auto Push = [L](const FRect& Box) {
        for (const float Value : {Box.X, Box.Y, Box.Width, Box.Height}) lua_pushnumber(L, Value);
        return 4;
    };
    if (const AActor* Actor = lua_type(L, 1) == LUA_TSTRING ? nullptr : Cast<AActor>(ToObject(L, 1))) {
        const FRect Box = GetActorScreenBox(*Actor);
        return Box.IsEmpty() ? 0 : Push(Box);
    }
    if (const auto* Shape = lua_type(L, 1) == LUA_TSTRING ? nullptr : Cast<UPrimitiveComponent>(ToObject(L, 1))) {
        const FRect Box = Shape->IsVisibleInWorld() ? GetScreenBox({&Shape, 1}) : FRect{};
        return Box.IsEmpty() ? 0 : Push(Box);
    }
    UWidget* Widget = ToWidget(L);
    if (!Widget) return luaL_argerror(L, 1, "there is no such widget or actor");
    return Widget->IsOnScreen() ? Push(Widget->GetGeometry().GetScreenBounds()) : 0;
}

/// The layout faults of a widget's tree, or of the whole screen: a list of one line each.
int FindLayoutFaults(lua_State* L) {
    UWidget* Root = lua_isnoneornil(L, 1) ? nullptr : ToWidget(L);
    if (!lua_isnoneornil(L, 1) && !Root) return luaL_argerror(L, 1, "there is no such widget");
    const std::vector<FLayoutFault> Faults =
        Root ? FLayoutCheck::Check(*Root) : FLayoutCheck::CheckScreen(*GEngine->GetGameViewport());
    lua_createtable(L, static_cast<int>(Faults.size()), 0);
    for (size_t Index = 0; Index < Faults.size(); ++Index) {
        lua_pushstring(L, Faults[Index].Problem.c_str());
        lua_rawseti(L, -2, static_cast<lua_Integer>(Index + 1));
    }
    return 1;
}

void PushTapPoint(lua_State* L, const FTapTarget& Target) {
    if (Target.Point) {
        lua_pushnumber(L, Target.Point->X);
        lua_pushnumber(L, Target.Point->Y);
    } else {
        lua_pushnil(L);
        lua_pushstring(L, Target.Problem.c_str());
    }
}

/// "Alert.Button1" is the first button of the alert that the game waits at.
constexpr std::string_view AlertButtonPrefix = "Alert.Button";

/// "\b" is the backspace key, "\n" Enter and "\27" Escape; the rest is typed as it stands.
int TypeText(lua_State* L) {
    UGameViewportClient* Viewport = GEngine->GetGameViewport();
    std::string_view Text = luaL_checkstring(L, 1);
    while (!Text.empty()) {
        const size_t Key = Text.find_first_of("\b\n\x1b");
        if (Key != 0) Viewport->InputText(Text.substr(0, Key));
        if (Key == Text.npos) break;
        Viewport->InputKey(Text[Key] == '\b'   ? EEditKey::Backspace
                           : Text[Key] == '\n' ? EEditKey::Enter
                                               : EEditKey::Escape);
        Text.remove_prefix(Key + 1);
    }
    return 0;
}

int Console(lua_State* L) {
    const char* Command = luaL_checkstring(L, 1);
    FString Problem;
    return GEngine->Exec(Command, &Problem) ? 0 : luaL_error(L, "console '%s': %s", Command, Problem.c_str());
}

int GetMessages(lua_State* L) {
    lua_newtable(L);
    for (const FOnScreenMessage& Message : GEngine->GetOnScreenMessages()) {
        lua_pushstring(L, Message.Text.c_str());
        lua_rawseti(L, -2, luaL_len(L, -2) + 1);
    }
    return 1;
}

/// Where a scenario's clock stood at its end, in its user folder.
std::filesystem::path KeptClockFile() {
    return FPaths::UserDir() / "ScenarioClock.txt";
}

}  // namespace

FScenario::FScenario(const FOptions& Options, FGameLoop& Loop, FFonts& Fonts, FLocalBackend* Backend,
                     FLocalStore& Store, FTimespan ClockShift)
    : m_Options(Options), m_Loop(Loop), m_Backend(Backend), m_Store(Store), m_Clock(ClockShift), m_Camera(Fonts) {
    lua_State* L = GetContentLua();
    const FLuaStackGuard Guard(L);
    // The script and its libraries, named by their paths as given: a check of theirs must never read nothing.
    const FString Folder = Options.Script->parent_path().string();
    SetStrictReadSource("@" + (Folder.empty() ? Options.Script->string() : Folder + "/"));
    DefineCommands(L);
    m_Thread = lua_newthread(L);
    m_ThreadAnchor.emplace(L, -1);
}

FScenario::~FScenario() {
    if (m_Backend) std::ofstream(KeptClockFile()) << m_Clock.Read().Utc.ToIso8601() << '\n';
}

std::optional<FTimespan> FScenario::ChooseClockShift() {
    const FClockReading Now = FSystemClock().Read();
    if (const std::optional<FString> Given = FCommandLine::GetValue("clock")) {
        const std::optional<FDateTime> Start = FDateTime::ParseIso8601(*Given);
        if (!Start) LogError("-clock needs a moment in ISO 8601, as 2030-06-12T23:59:00Z, not \"{}\".", *Given);
        return Start ? std::optional(*Start - Now.Utc) : std::nullopt;
    }
    // A later scenario in the same user folder goes on from where the last one left the clock.
    FString Kept;
    if (std::ifstream File(KeptClockFile()); File >> Kept) {
        if (const std::optional<FDateTime> Start = FDateTime::ParseIso8601(Kept)) return *Start - Now.Utc;
    }
    return FShiftedClock::ToMidday(ScenarioDate);
}

std::unique_ptr<FScenario> FScenario::Load(const FOptions& Options, FGameLoop& Loop, FFonts& Fonts,
                                           FLocalBackend* Backend, FLocalStore& Store, FTimespan ClockShift) {
    if (Backend && !OrderFaultSwitch(*Backend)) return nullptr;
    auto Scenario = std::make_unique<FScenario>(Options, Loop, Fonts, Backend, Store, ClockShift);
    if (LoadFile(Scenario->m_Thread, *Options.Script)) return Scenario;
    LogError("The scenario cannot be played: {}", lua_tostring(Scenario->m_Thread, -1));
    return nullptr;
}

/// "-fault=N:KIND": the game's Nth server function call meets that mishap, so that a run can be played with a fault
/// at each of its calls in turn.
bool FScenario::OrderFaultSwitch(FLocalBackend& Backend) {
    const std::optional<FString> Order = FCommandLine::GetValue("fault");
    if (!Order) return true;
    const size_t Colon = Order->find(':');
    const std::optional<int64> Number = ParseInt64(Order->substr(0, Colon));
    std::optional<FFault> Fault = Colon == FString::npos ? std::nullopt : MakeMishap(Order->substr(Colon + 1));
    if (!Number || *Number < 1 || !Fault) {
        LogError("-fault needs a call's number and a mishap: -fault=N:KIND, KIND one of {}", MishapKinds);
        return false;
    }
    Fault->Path = "/ssc/invoke/";
    Fault->Skip = int32(*Number - 1);
    Backend.InjectFault(*Fault);
    return true;
}

void FScenario::Resume(float SecondsPassed) {
    if (m_bOver) return;
    PushObject(m_Thread, GEngine ? GEngine->GetGameInstance() : nullptr);
    lua_setglobal(m_Thread, "game");
    if (m_Waits.empty()) {
        lua_pushnumber(m_Thread, SecondsPassed);
        return Run({m_Thread, 1});
    }
    FWait& Wait = m_Waits.back();
    Wait.Left -= SecondsPassed;
    Wait.Passed += SecondsPassed;
    if (Wait.Condition != LUA_NOREF) return Run(Ask());
    if (Wait.Left < ShortestWait) Run(EndWait(nullptr, 0));
}

void FScenario::Run(FTurn Turn) {
    lua_State* L = GetContentLua();
    while (Turn.Thread) {
        int ResultCount = 0;
        m_bRunning = true;
        const int Status = lua_resume(Turn.Thread, nullptr, Turn.ArgumentCount, &ResultCount);
        m_bRunning = false;
        if (Status == LUA_YIELD) {
            const FLuaStackGuard Guard(L);
            lua_checkstack(L, ResultCount);
            lua_xmove(Turn.Thread, L, ResultCount);
            const int First = lua_gettop(L) - ResultCount + 1;
            FWait Wait{Turn.Thread, ResultCount > 0 ? lua_tonumber(L, First) : 0};
            if (ResultCount > 1 && lua_isfunction(L, First + 1)) {
                lua_pushvalue(L, First + 1);
                Wait.Condition = luaL_ref(L, LUA_REGISTRYINDEX);
            }
            m_Waits.push_back(Wait);
            // A condition is asked at once, before any frame passes.
            Turn = Wait.Condition == LUA_NOREF ? FTurn{} : Ask();
        } else if (Turn.Thread == m_Thread) {
            return End(Status);
        } else {
            Turn = Conclude(Turn.Thread, Status, ResultCount);
        }
    }
}

FScenario::FTurn FScenario::Ask() {
    if (m_FreeProbes.empty()) {
        lua_State* L = GetContentLua();
        m_FreeProbes.push_back(lua_newthread(L));
        m_ProbeAnchors.emplace_back(L, -1);
        lua_pop(L, 1);
    }
    lua_State* Probe = m_FreeProbes.back();
    m_FreeProbes.pop_back();
    lua_rawgeti(Probe, LUA_REGISTRYINDEX, m_Waits.back().Condition);
    return {Probe, 0};
}

FScenario::FTurn FScenario::Conclude(lua_State* Probe, int Status, int ResultCount) {
    FTurn Next;
    if (Status != LUA_OK) {
        lua_State* L = GetContentLua();
        lua_pushnil(L);
        luaL_traceback(L, Probe, lua_tostring(Probe, -1), 0);
        lua_resetthread(Probe);
        Next = EndWait(L, 2);
    } else if (ResultCount > 0 && lua_toboolean(Probe, -ResultCount)) {
        lua_pop(Probe, ResultCount - 1);
        Next = EndWait(Probe, 1);
    } else if (m_Waits.back().Left <= 0) {
        Next = EndWait(nullptr, 0);
    }
    lua_settop(Probe, 0);
    m_FreeProbes.push_back(Probe);
    return Next;
}

FScenario::FTurn FScenario::EndWait(lua_State* From, int ValueCount) {
    const FWait Wait = m_Waits.back();
    m_Waits.pop_back();
    if (Wait.Condition != LUA_NOREF) luaL_unref(GetContentLua(), LUA_REGISTRYINDEX, Wait.Condition);
    lua_pushnumber(Wait.Thread, Wait.Passed);
    if (ValueCount > 0) lua_xmove(From, Wait.Thread, ValueCount);
    return {Wait.Thread, ValueCount + 1};
}

void FScenario::End(int Status) {
    m_bOver = true;
    if (Status != LUA_OK) {
        lua_State* L = GetContentLua();
        const FLuaStackGuard Guard(L);
        luaL_traceback(L, m_Thread, lua_tostring(m_Thread, -1), 0);
        LogError("The scenario failed: {}", lua_tostring(L, -1));
        if (m_Options.ShotsDir) SaveScreenshot("failure");
    }
    // A run that ends while the game waits at an alert ends as an unanswered alert does.
    FApp::RequestExit(m_Alert            ? FPlatformServices::UnansweredAlertStatus
                      : Status == LUA_OK ? ExitSuccess
                      : m_bBadSwitch     ? ExitBadInput
                                         : ExitFailure);
}

std::optional<size_t> FScenario::Answer(const FString& Title, const FString& Message,
                                        const std::vector<FString>& Buttons) {
    // An alert that the script's own command brought up cannot wait for the script.
    if (m_bRunning || m_bOver || m_Alert) return std::nullopt;
    m_Alert = FMessageBox{Title, Message, Buttons};
    // The game stands still, and the script's frames go by.
    while (!m_AlertAnswer && !m_bOver && !FApp::GetExitRequest()) Resume(FGameLoop::StepSeconds);
    m_Alert.reset();
    return std::exchange(m_AlertAnswer, std::nullopt);
}

void FScenario::Record(const FString& Title, const FString& Message) {
    m_UnreadMessageBox.emplace(Title, Message);
}

template <FScenario::FCommand Command>
void FScenario::Define(lua_State* L, const char* Name) {
    const lua_CFunction Call = [](lua_State* Caller) {
        return (static_cast<FScenario*>(lua_touserdata(Caller, lua_upvalueindex(1)))->*Command)(Caller);
    };
    lua_pushlightuserdata(L, this);
    lua_pushcclosure(L, Call, 1);
    lua_setglobal(L, Name);
}

void FScenario::DefineCommands(lua_State* L) {
    const luaL_Reg Commands[] = {
        {"print", Print},
        {"map_name", GetMapName},
        {"actors", FindActors},
        {"widget", FindWidget},
        {"layout_faults", FindLayoutFaults},
        {"screen_box", FindScreenBox},
        {"type_text", TypeText},
        {"console", Console},
        {"count_objects", CountObjects},
        {"messages", GetMessages},
        {"wall_seconds", GetWallSeconds},
    };
    for (const auto& [Name, Function] : Commands) lua_register(L, Name, Function);
    Define<&FScenario::FindTapPoint>(L, "tap_point");
    Define<&FScenario::Touch>(L, "touch");
    Define<&FScenario::GetAlert>(L, "alert");
    Define<&FScenario::GetMessageBox>(L, "message_box");
    Define<&FScenario::GetSwitch>(L, "switch");
    Define<&FScenario::Seed>(L, "seed");
    Define<&FScenario::Screenshot>(L, "screenshot");
    Define<&FScenario::StopRealtime>(L, "stop_realtime");
    Define<&FScenario::StartRealtime>(L, "start_realtime");
    Define<&FScenario::CountCalls>(L, "count_calls");
    Define<&FScenario::ReceivedEvents>(L, "received_events");
    Define<&FScenario::FailNext>(L, "fail_next");
    Define<&FScenario::ChatAs>(L, "chat_as");
    Define<&FScenario::AdvanceClock>(L, "advance_clock");
    Define<&FScenario::SetDeviceClock>(L, "set_device_clock");
    Define<&FScenario::StoreOutcome>(L, "store_outcome");
    Define<&FScenario::LoadLibrary>(L, "load_library");

    luaL_loadbufferx(L, Prelude.data(), Prelude.size(), "=scenario commands", "t");
    CallProtected(L, 0, 0);
}

int FScenario::FindTapPoint(lua_State* L) {
    if (m_Alert) {
        // Only the alert's buttons can be tapped while it is up.
        const std::string_view Name = lua_type(L, 1) == LUA_TSTRING ? lua_tostring(L, 1) : "";
        const std::optional<int64> Number =
            Name.starts_with(AlertButtonPrefix) ? ParseInt64(Name.substr(AlertButtonPrefix.size())) : std::nullopt;
        const std::optional<FVector2D> Center =
            Number && *Number > 0 ? m_Alert->GetButtonCenter(size_t(*Number - 1)) : std::nullopt;
        PushTapPoint(L, {.Point = Center, .Problem = "the game waits at an alert"});
        return 2;
    }
    UWidget* Widget = ToWidget(L);
    PushTapPoint(L, Widget ? GEngine->GetGameViewport()->FindTapPoint(*Widget)
                           : FTapTarget{.Problem = "there is no such widget"});
    return 2;
}

int FScenario::Touch(lua_State* L) {
    const lua_Integer Finger = luaL_checkinteger(L, 1);
    luaL_argcheck(L, Finger >= 0 && Finger < NumTouchSlots, 1, "no such finger");
    const FVector2D Position{static_cast<float>(luaL_checknumber(L, 2)), static_cast<float>(luaL_checknumber(L, 3))};
    const bool bDown = lua_toboolean(L, 4);
    if (m_Alert) {
        if (!bDown) m_AlertAnswer = m_Alert->FindButton(Position);
    } else if (FWindow* Window = m_Loop.GetWindow(); Window && Finger == 0) {
        // In a window the first finger is the mouse: its touches reach the game through the window's events.
        Window->QueueMouse(*GEngine, Position, bDown);
    } else {
        GEngine->InputTouch(static_cast<int32>(Finger), Position, bDown);
    }
    return 0;
}

/// The title and message of the alert that the game waits at, or nothing.
int FScenario::GetAlert(lua_State* L) {
    if (!m_Alert) return 0;
    lua_pushstring(L, m_Alert->Title.c_str());
    lua_pushstring(L, m_Alert->Message.c_str());
    return 2;
}

/// The title and message of the newest message box since the last call, or nothing.
int FScenario::GetMessageBox(lua_State* L) {
    const std::optional<std::pair<FString, FString>> Box = std::exchange(m_UnreadMessageBox, std::nullopt);
    if (!Box) return 0;
    lua_pushstring(L, Box->first.c_str());
    lua_pushstring(L, Box->second.c_str());
    return 2;
}

/// With a default count, the switch is a count too: a whole number above 0, or the run is told its switches are wrong.
int FScenario::GetSwitch(lua_State* L) {
    const char* Key = luaL_checkstring(L, 1);
    const std::optional<FString> Value = FCommandLine::GetValue(Key);
    if (lua_isinteger(L, 2)) {
        if (!Value) return lua_pushvalue(L, 2), 1;
        const std::optional<int64> Count = ParseInt64(*Value);
        if (Count && *Count > 0) return lua_pushinteger(L, *Count), 1;
        m_bBadSwitch = true;
        return luaL_error(L, "-%s needs a whole number above 0, not \"%s\"", Key, Value->c_str());
    }
    if (Value)
        lua_pushstring(L, Value->c_str());
    else if (FCommandLine::HasSwitch(Key))
        lua_pushboolean(L, true);
    else
        lua_pushnil(L);
    return 1;
}

int FScenario::Seed(lua_State* L) {
    m_Loop.SetSeed(luaL_checkinteger(L, 1));
    return 0;
}

int FScenario::Screenshot(lua_State* L) {
    const char* Name = luaL_checkstring(L, 1);
    luaL_argcheck(L, IsPlainFileName(Name), 1, "not a plain file name");
    return !m_Options.ShotsDir || SaveScreenshot(Name) ? 0 : luaL_error(L, "cannot write the screenshot '%s'", Name);
}

bool FScenario::SaveScreenshot(const FString& Name) {
    m_Camera.Capture(*GEngine);
    return m_Camera.Save(*m_Options.ShotsDir / (Name + ".png"));
}

int FScenario::StopRealtime(lua_State* L) {
    if (!m_Backend) return luaL_error(L, "this game has no local back end");
    m_Backend->StopRealtime();
    return 0;
}

/// The next request of a server function, or of a path that begins with "/", meets a mishap of the given kind.
int FScenario::FailNext(lua_State* L) {
    const FString Name = luaL_checkstring(L, 1);
    std::optional<FFault> Fault = MakeMishap(luaL_checkstring(L, 2));
    if (!Fault) return luaL_argerror(L, 2, MishapKinds);
    if (!m_Backend) return luaL_error(L, "this game has no local back end");
    Fault->Path = Name.starts_with('/') ? Name : "/ssc/invoke/" + Name;
    m_Backend->InjectFault(*Fault);
    return 0;
}

int FScenario::CountCalls(lua_State* L) {
    const char* Function = luaL_checkstring(L, 1);
    if (!m_Backend) return luaL_error(L, "this game has no local back end");
    lua_pushinteger(L, m_Backend->CountRequests(fmt::format("/ssc/invoke/{}", Function)));
    return 1;
}

/// A list of { type = ..., fields = { ... } }, in the order of arrival.
int FScenario::ReceivedEvents(lua_State* L) {
    if (!m_Backend) return luaL_error(L, "this game has no local back end");
    FJsonArray Events;
    for (const FReceivedEvent& Event : m_Backend->GetReceivedEvents()) {
        Events.push_back(FJsonObject{{"type", Event.Type}, {"fields", Event.Fields}});
    }
    PushValue(L, Events);
    return 1;
}

int FScenario::ChatAs(lua_State* L) {
    const char* Name = luaL_checkstring(L, 1);
    const char* Text = luaL_checkstring(L, 2);
    if (!m_Backend) return luaL_error(L, "this game has no local back end");
    m_Backend->ChatAs(Name, Text);
    return 0;
}

int FScenario::AdvanceClock(lua_State* L) {
    FTimespan Span;
    if (lua_type(L, 1) == LUA_TNUMBER) {
        const lua_Number Seconds = lua_tonumber(L, 1);
        luaL_argcheck(L, Seconds >= 0, 1, "the clock does not go back");
        Span = FTimespan::FromSeconds(Seconds);
    }
    if (!m_Backend) return luaL_error(L, "this game has no local back end");
    const FDateTime Now = m_Backend->Now();
    // A minute past the next midnight of each day named; the later one when both are.
    for (int Argument = 1; lua_type(L, 1) != LUA_TNUMBER && Argument <= std::max(lua_gettop(L), 1); ++Argument) {
        const std::string_view Day = luaL_checkstring(L, Argument);
        const bool bDevice = Day == "device midnight";
        luaL_argcheck(L, bDevice || Day == "UTC midnight", Argument,
                      "seconds, \"UTC midnight\" or \"device midnight\"");
        const FDateTime Midnight =
            bDevice ? GetNextDeviceMidnight(m_Clock, Now) : Now.GetDate() + FTimespan::FromDays(1);
        Span = std::max(Span, Midnight + FTimespan::FromMinutes(1) - Now);
    }
    m_Backend->AdvanceClock(Span);
    m_Clock.Advance(Span);
    // The game measures the server's clock again before anything reads it, as after a return from the background.
    if (!UOrvexIntegration::Get().SyncServerTimeBlocking()) return luaL_error(L, "the server's clock cannot be read");
    GEngine->GetGameInstance()->GetTimerManager().Tick(static_cast<float>(Span.GetTotalSeconds()));
    lua_pushstring(L, m_Backend->Now().ToIso8601().c_str());
    return 1;
}

int FScenario::SetDeviceClock(lua_State* L) {
    const FTimespan Span = FTimespan::FromSeconds(luaL_checknumber(L, 1));
    // The device's date and time alone, as its user sets them: no real time passes, and nobody is told.
    m_Clock.Advance(Span);
    lua_pushstring(L, m_Clock.Read().Utc.ToIso8601().c_str());
    return 1;
}

int FScenario::StoreOutcome(lua_State* L) {
    static constexpr std::pair<std::string_view, ELocalPurchaseOutcome> Outcomes[] = {
        {"Success", ELocalPurchaseOutcome::Success},     {"Failed", ELocalPurchaseOutcome::Failed},
        {"Cancelled", ELocalPurchaseOutcome::Cancelled}, {"NotAllowed", ELocalPurchaseOutcome::NotAllowed},
        {"Held", ELocalPurchaseOutcome::Held},           {"Unissued", ELocalPurchaseOutcome::Unissued},
    };
    const std::string_view Name = luaL_checkstring(L, 1);
    if (Name == "Release") {
        return m_Store.ReleaseHeldPurchase() ? 0 : luaL_error(L, "no purchase is held");
    }
    for (const auto& [Known, Outcome] : Outcomes) {
        if (Known == Name) {
            m_Store.SetNextOutcome(Outcome);
            return 0;
        }
    }
    return luaL_argerror(L, 1, "not an outcome of a purchase");
}

int FScenario::StartRealtime(lua_State* L) {
    if (!m_Backend) return luaL_error(L, "this game has no local back end");
    m_Backend->StartRealtime();
    return 0;
}

int FScenario::LoadLibrary(lua_State* L) {
    const FString Name = luaL_checkstring(L, 1);
    luaL_argcheck(L, IsPlainFileName(Name), 1, "not a plain file name");
    return LoadFile(L, m_Options.Script->parent_path() / "Lib" / (Name + ".lua")) ? 1 : lua_error(L);
}
