#include "Analytics/Analytics.h"
#include "Core/Application.h"
#include "Core/CommandLine.h"
#include "Core/FolderLock.h"
#include "Core/Http.h"
#include "Core/Paths.h"
#include "GameLoop.h"
#include "LocalBackend.h"
#include "Online/LocalStore.h"
#include "Options.h"
#include "OrvexIntegration.h"
#include "Platform/Fonts.h"
#include "Platform/Window.h"
#include "Scenario.h"
#include "ScenarioFolder.h"
#include "WebPurifyIntegration.h"

#include <fstream>
#include <future>

namespace {

/// How long the requests under way as the game ends are given to complete.
constexpr double ExitPatienceSeconds = 2;

/// The event-ingestion settings, which the stand-in shares with the game's own provider.
FString GetAnalyticsSetting(const FString& Key) {
    return FAnalytics::GetDefaultConfigurationDelegate()(Key, false);
}

bool HasLocalBackend(const FOptions& Options) {
    return !Options.bBare && UOrvexIntegration::ReadDomainSetting().empty();
}

/// Unless the game has been given a server, starts one on a thread of its own: it gets ready while the window opens.
/// It takes what the local store sold for real.
std::future<std::unique_ptr<FLocalBackend>> StartLocalBackend(const FOptions& Options, const FLocalStore& Store,
                                                              FTimespan ClockShift) {
    if (!HasLocalBackend(Options)) return {};
    FLocalBackendSettings Settings{
        .ApiKey = UOrvexIntegration::ReadClientAPIKeySetting(),
        .ProfanityApiKey = FWebPurifyIntegrationModule::GetServiceApiKey(),
        .DataDirectory = FPaths::UserDir() / "Backend",
        .Seed = Options.Seed,
        .ClockShift = ClockShift,
        .bNewPlayersSkipTutorials = Options.bSkipTutorials,
        .CheckReceipt = [&Store](const FString& Transaction,
                                 const FString& Product) { return Store.WasIssued(Transaction, Product); },
        .bDevelopment = Options.bCheats,
        .EventTitle = GetAnalyticsSetting("PlenxTitle"),
        .EventTicket = GetAnalyticsSetting("PlenxTicket")};
    return std::async(std::launch::async,
                      [Settings = std::move(Settings)] { return std::make_unique<FLocalBackend>(Settings); });
}

/// Waits for the back end that `StartLocalBackend` started, and points the game at it. Gives the exit status when it
/// could not start.
std::optional<int32> ConnectLocalBackend(std::future<std::unique_ptr<FLocalBackend>> Starting,
                                         std::unique_ptr<FLocalBackend>& Backend) {
    if (!Starting.valid()) return std::nullopt;
    try {
        Backend = Starting.get();
    } catch (const FFolderInUse& Error) {
        LogError("The local back end cannot start: {}", Error.what());
        return ExitBadInput;
    } catch (const std::runtime_error& Error) {
        LogError("The local back end cannot start: {}", Error.what());
        return ExitFailure;
    }
    FString Pointers = fmt::format("OrvexDomain={}", Backend->GetUrl());
    if (GetAnalyticsSetting("PlenxEndpoint").empty()) Pointers += fmt::format(" PlenxEndpoint={}", Backend->GetUrl());
    if (FWebPurifyIntegrationModule::GetServiceUrl().empty()) {
        Pointers += fmt::format(" WebPurifyAPIURL={}/profanity", Backend->GetUrl());
    }
    FCommandLine::Set(fmt::format("{} {}", Pointers, FCommandLine::Get()));
    return std::nullopt;
}

int32 Play(FGameLoop& Loop, FScenario* Scenario) {
    while (!FApp::GetExitRequest()) {
        const float Seconds = Loop.Step();
        if (Scenario && !FApp::GetExitRequest()) Scenario->Resume(Seconds);
    }
    GetApplicationEvents().ApplicationWillTerminateDelegate.Broadcast();
    // Ending the session sends the events of its last seconds, which would otherwise be lost with the process.
    FinishHttpRequests(ExitPatienceSeconds);
    if (Scenario && !Scenario->IsOver() && FApp::GetExitRequest() == ExitSuccess) {
        LogError("The game ended before the scenario did.");
        return ExitFailure;
    }
    return *FApp::GetExitRequest();
}

int32 Run(const FOptions& Options) {
    if (Options.bSkipTutorials && !UOrvexIntegration::ReadDomainSetting().empty()) {
        LogError("-skiptutorials needs the local back end, and OrvexDomain= names another server.");
        return ExitBadInput;
    }
    // Real money is pretend money here.
    FLocalStore Store(FLocalStore::ReadProducts(FPaths::ConfigDir() / "LocalStore.ini"),
                      FPaths::UserDir() / "LocalStore.json");
    const TServiceOverride<FOnlineStore> StoreOverride(Store);
    // A scenario's game and back end keep a clock of their own, which moves on as the system's does.
    const std::optional<FTimespan> ClockShift = Options.Script ? FScenario::ChooseClockShift() : FTimespan();
    if (!ClockShift) return ExitBadInput;
    std::future<std::unique_ptr<FLocalBackend>> StartingBackend = StartLocalBackend(Options, Store, *ClockShift);

    FFonts Fonts;
    const std::unique_ptr<FWindow> Window = Options.bHeadless ? nullptr : FWindow::Open("Talvorn", Fonts);
    std::unique_ptr<FLocalBackend> Backend;
    const std::optional<int32> Failed = ConnectLocalBackend(std::move(StartingBackend), Backend);
    if (!Options.bHeadless && !Window) return ExitBadInput;
    if (Failed) return *Failed;

    FGameLoop Loop(Fonts, Window.get());
    const std::unique_ptr<FScenario> Scenario =
        Options.Script ? FScenario::Load(Options, Loop, Fonts, Backend.get(), Store, *ClockShift) : nullptr;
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

    // A scenario moves the clock of its user folder's back end, so without -userdir it plays in a fresh folder of
    // its own, which goes with it, and never in the player's.
    std::optional<FScenarioFolder> ScenarioDir;
    if (Options->UserDir) {
        FPaths::SetUserDir(*Options->UserDir);
    } else if (Options->Script) {
        try {
            FPaths::SetUserDir(ScenarioDir.emplace().Path());
        } catch (const std::runtime_error& Error) {
            LogError("{}", Error.what());
            return ExitBadInput;
        }
    }
    std::error_code Problem;
    std::filesystem::create_directories(FPaths::UserDir(), Problem);
    // Before the log, which a second game would otherwise wipe.
    std::optional<FFolderLock> UserDirLock;
    try {
        UserDirLock.emplace(FPaths::UserDir(), "Talvorn.lock");
    } catch (const std::runtime_error& Error) {
        LogError("{}", Error.what());
        return ExitBadInput;
    }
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
