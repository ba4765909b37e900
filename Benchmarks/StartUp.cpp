#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Core/TemporaryDirectory.h"

extern char** environ;

namespace {

/// Prints, on the machine's steady clock, the moment that the first menu after the boot screen takes touches, which
/// is when the game is online too.
constexpr std::string_view FirstMenuScript = R"lua(
local function ready()
  local manager = game and game.m_MenuManager
  local menu = manager and manager:GetCurrentMenu()
  local kind = manager and manager:GetCurrentMenuType()
  return menu and (kind == "EMT_MainMenu" or kind == "EMT_DailyLoginMenu") and menu:GetBuildState() == "Ready"
end
wait_until(ready, 30, "the first menu")
print(("first_menu %.6f"):format(wall_seconds()))
)lua";

std::filesystem::path GameProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "talvorn";
}

/// Starts the game on an empty user folder with its own local back end, and gives the seconds from the start of its
/// process until its first menu took touches; nothing when it did not get there.
std::optional<double> SecondsToFirstMenu(bool bWindow) {
    const FTemporaryDirectory UserDir;
    const std::filesystem::path Script = UserDir.Path() / "FirstMenu.lua";
    std::ofstream(Script) << FirstMenuScript;

    std::vector<std::string> Arguments = {GameProgram().string(), "-userdir=" + (UserDir.Path() / "user").string(),
                                          "-script=" + Script.string(), "-skiptutorials"};
    if (!bWindow) Arguments.push_back("-headless");
    std::vector<char*> Pointers;
    for (std::string& Argument : Arguments) Pointers.push_back(Argument.data());
    Pointers.push_back(nullptr);

    int Pipe[2];
    if (::pipe(Pipe) != 0) return std::nullopt;
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const double Start = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    pid_t Game = 0;
    const int Spawned = posix_spawn(&Game, Pointers[0], &Actions, nullptr, Pointers.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    ::close(Pipe[1]);
    if (Spawned != 0) return ::close(Pipe[0]), std::nullopt;

    std::string Output;
    char Buffer[4096];
    for (ssize_t Count; (Count = ::read(Pipe[0], Buffer, sizeof Buffer)) > 0;) Output.append(Buffer, size_t(Count));
    ::close(Pipe[0]);
    int Status = 0;
    ::waitpid(Game, &Status, 0);

    const size_t Line = Output.find("first_menu ");
    if (Line == std::string::npos) return std::nullopt;
    return std::stod(Output.substr(Line + 11)) - Start;
}

/// From the start of the game's process until its first menu takes touches, from an empty user folder.
void StartUpToFirstMenu(benchmark::State& state, bool bWindow) {
    if (bWindow && !std::getenv("DISPLAY")) return state.SkipWithError("there is no display; run under xvfb-run");
    for (auto _ : state) {
        const std::optional<double> Seconds = SecondsToFirstMenu(bWindow);
        if (!Seconds) return state.SkipWithError("the game did not reach its first menu");
        state.SetIterationTime(*Seconds);
    }
}

double Least(const std::vector<double>& Values) {
    return *std::ranges::min_element(Values);
}

double Most(const std::vector<double>& Values) {
    return *std::ranges::max_element(Values);
}

BENCHMARK_CAPTURE(StartUpToFirstMenu, Headless, false)
    ->Name("StartUpToFirstMenu/Headless")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ComputeStatistics("min", Least)
    ->ComputeStatistics("max", Most);
BENCHMARK_CAPTURE(StartUpToFirstMenu, Window, true)
    ->Name("StartUpToFirstMenu/Window")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ComputeStatistics("min", Least)
    ->ComputeStatistics("max", Most);

}  // namespace
