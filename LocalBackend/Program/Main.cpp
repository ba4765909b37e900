/*
 * Turns the command line into settings, starts the back end and keeps the main thread waiting
 * until SIGINT or SIGTERM. Switches that `ReadSettings` rejects print the usage, and no back end
 * is made. The exit status is 0 after an interruption or a request for help, 2 for bad switches or
 * a folder in use, and 1 for other exceptions.
 */
#include <fmt/core.h>
#include <signal.h>

#include <cstdio>

#include "Core/CommandLine.h"
#include "Core/FolderLock.h"
#include "Core/Paths.h"
#include "Core/Strings.h"
#include "LocalBackend.h"

namespace {

constexpr const char* Usage = R"(Serves the game's online service on this machine, until it is interrupted.

talvorn-backend -apikey=HEX [-port=N] [-data=DIR] [-cheats]

  -apikey=HEX  the key that clients must send: m_OrvexClientAPIKey in the game's Engine.ini
  -port=N      0, the default, picks a free one
  -data=DIR    the folder of the database; by default the one that the game uses
  -cheats      a development server, which serves the cheat functions
)";

constexpr int32 MaxPort = 65535;

/// Nothing when a switch is unknown, malformed or missing.
std::optional<FLocalBackendSettings> ReadSettings() {
    FLocalBackendSettings Settings{.DataDirectory = FPaths::UserDir() / "Backend"};
    for (const auto& [Key, Given] : FCommandLine::GetSwitches()) {
        const FString Value = Given.value_or("");
        if (EqualsIgnoreCase(Key, "apikey")) {
            Settings.ApiKey = Value;
        } else if (EqualsIgnoreCase(Key, "port")) {
            // Text that is no number becomes -1, which the range check below refuses, as it does
            // 65536.
            Settings.Port = ParseInt(Value).value_or(-1);
        } else if (EqualsIgnoreCase(Key, "data") && !Value.empty()) {
            Settings.DataDirectory = Value;
        } else if (EqualsIgnoreCase(Key, "cheats") && !Given) {
            Settings.bDevelopment = true;
        } else {
            // `-data` without a folder and `-cheats=1` end here too, not only unknown names.
            return std::nullopt;
        }
    }
    if (Settings.ApiKey.empty() || Settings.Port < 0 || Settings.Port > MaxPort) return std::nullopt;
    return Settings;
}

void ServeUntilInterrupted(const FLocalBackendSettings& Settings) {
    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t Interruptions;
    sigemptyset(&Interruptions);
    sigaddset(&Interruptions, SIGINT);
    sigaddset(&Interruptions, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &Interruptions, nullptr);

    const FLocalBackend Backend(Settings);
    fmt::print("listening on {}\n", Backend.GetUrl());
    // Output to a pipe or file is buffered, so without this the address could stay unseen during
    // the wait below.
    std::fflush(stdout);

    int Received = 0;
    // A signal that came during start-up is still pending and ends the wait at once. Returning
    // then destroys `Backend`, which ends the serving.
    sigwait(&Interruptions, &Received);
}

}  // namespace

int main(int Count, char** Arguments) {
    FCommandLine::Init(Count, Arguments);
    const std::optional<FLocalBackendSettings> Settings = ReadSettings();
    if (!Settings) {
        // `ReadSettings` does not know `-help`, so it leads here even beside a valid key.
        const bool bWasAsked = FCommandLine::HasSwitch("help");
        std::fputs(Usage, bWasAsked ? stdout : stderr);
        return bWasAsked ? 0 : 2;
    }

    try {
        ServeUntilInterrupted(*Settings);
    } catch (const FFolderInUse& Error) {
        fmt::print(stderr, "{}\n", Error.what());
        return 2;
    } catch (const std::exception& Error) {
        fmt::print(stderr, "{}\n", Error.what());
        return 1;
    }
}
