#include "Core/Application.h"
#include "Core/CommandLine.h"
#include "Core/Paths.h"
#include "GameLoop.h"
#include "LocalBackend.h"
#include "Options.h"
#include "OrvexIntegration.h"
#include "Platform/Fonts.h"
#include "Platform/Window.h"
#include "Scenario.h"

#include <fstream>

namespace {

/// Unless the game has been given a server, starts one and points the game at it. False when it cannot start.
bool StartLocalBackend(const FOptions& Options, std::optional<FLocalBackend>& Backend) {
    if (Options.bBare || !UOrvexIntegration::ReadDomainSetting().empty()) return true;
    try {
        Backend.emplace(FLocalBackendSettings{.ApiKey = UOrvexIntegration::ReadClientAPIKeySetting(),
                                              .DataDirectory = FPaths::UserDir() / "Backend",
                                              .Seed = Options.Seed,
                                              .bDevelopment = Options.bCheats});
    } catch (const std::runtime_error& Error) {
        LogError("The local back end cannot start: {}", Error.what());
        return false;
    }
    FCommandLine::Set(fmt::format("OrvexDomain={} {}", Backend->GetUrl(), FCommandLine::Get()));
    return true;
}

int32 Play(FGameLoop& Loop, FScenario* Scenario) {
    while (!FApp::GetExitRequest()) {
        const float Seconds = Loop.Step();
        if (Scenario && !FApp::GetExitRequest()) Scenario->Resume(Seconds);
    }
    if (Scenario && !Scenario->IsOver() && FApp::GetExitRequest() == ExitSuccess) {
        LogError("The game ended before the scenario did.");
        return ExitFailure;
    }
    return *FApp::GetExitRequest();
}

int32 Run(const FOptions& Options) {
    FFonts Fonts;
    const std::unique_ptr<FWindow> Window = Options.bHeadless ? nullptr : FWindow::Open("Talvorn", Fonts);
    if (!Options.bHeadless && !Window) return ExitBadInput;

    std::optional<FLocalBackend> Backend;
    if (!StartLocalBackend(Options, Backend)) return ExitFailure;

    FGameLoop Loop(Fonts, Window.get());
    const std::unique_ptr<FScenario> Scenario =
        Options.Script ? FScenario::Load(Options, Loop, Fonts, Backend ? &*Backend : nullptr) : nullptr;
    if (Options.Script && !Scenario) return ExitBadInput;

    // A player's game goes on after a mistake in the content; a run that nobody watches must not hide it.
    if (Options.bHeadless || Scenario) OnContentError().Add([](const FString&) { FApp::RequestExit(ExitFailure); });
    Loop.Start(Options);
    return Play(Loop, Scenario.get());
}

}  // namespace

int main(int Count, char** Arguments) {
    FCommandLine::Init(Count, Arguments);
    const std::optional<FOptions> Options = FOptions::FromCommandLine();
    if (!Options) return ExitBadInput;
    if (Options->bHelp) {
        fmt::print("{}", FOptions::GetHelp());
        return ExitSuccess;
    }

    if (Options->UserDir) FPaths::SetUserDir(*Options->UserDir);
    std::error_code Problem;
    std::filesystem::create_directories(FPaths::UserDir(), Problem);
    std::ofstream LogFile(FPaths::UserDir() / "Talvorn.log");
    if (!LogFile) {
        LogError("The user folder {} cannot be written to.", FPaths::UserDir().string());
        return ExitBadInput;
    }
    const FLogSink Log([&](ELogLevel Level, std::string_view Line) {
        WriteLogLineToConsole(Level, Line);
        LogFile << LogLevelName(Level) << ": " << Line << std::endl;
    });
    return Run(*Options);
}
