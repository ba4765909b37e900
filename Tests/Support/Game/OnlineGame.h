#pragma once

#include <source_location>

#include "Core/Clock.h"
#include "Support/Backend/BackendFixture.h"
#include "Support/Backend/CallRecorder.h"
#include "Support/Engine/FakePhoneServices.h"
#include "Support/Engine/ScopedCommandLine.h"
#include "Support/Engine/TemporaryUserDir.h"
#include "Support/Game/OfflineGame.h"

/// The whole game without a window, in an empty user folder, in front of the real back end and its sample data.
/// An alert fails the test, unless the test sets `Platform.OnAlert`. The game's clock and the back end's run as the
/// system's does from midday on a date of their own, unless the test stops the back end's (`FixedTime`), so that a day
/// begins during a test only where the test moves a clock past a midnight, whatever moment and zone it starts at.
class FOnlineGameFixture : public testing::Test {
protected:
    /// By default the player is new, and meets the tutorials.
    explicit FOnlineGameFixture(FLocalBackendSettings BackendSettings = {});
    ~FOnlineGameFixture() override;

    /// Starts the game, or quits it and starts it again, and runs until the game data has arrived.
    void Launch();
    /// Launches the game if need be, and runs until this device's player is logged in.
    void LogIn();
    /// Runs frames, without running ahead of the network, until the condition holds. A wait that runs out, or that the
    /// game quits, fails the test where it was called (see `PumpUntil`).
    void RunUntil(const std::function<bool()>& Condition, std::source_location Where = std::source_location::current());

    /// Replaces these members of the player's "server_data" on the back end, and has the game fetch the profile.
    /// The JSON is written with single quotes; a dotted key such as 'collection.currencies' replaces only that member.
    void SetProgress(std::string_view Members);
    /// Has the server function answer so, in place of the back end, for that many calls: for replies that the back
    /// end never gives. The JSON is written with single quotes.
    void WillReply(std::string_view Function, std::string_view Json, int32 Count = 1);

    static UTalvornGameInstance& Game() { return *UTalvornGameInstance::Get(); }
    static UPlayerAccountManager& Accounts() { return *Game().m_PlayerAccountManager; }
    static UPlayerProfile& Profile() { return *Game().GetPlayerProfile(); }
    static UOnlineGameDataManager& GameData() { return *Game().m_OnlineGameDataManager; }

    FTemporaryUserDir UserDir;
    FShiftedClock Clock{FShiftedClock::ToMidday(FDateTime(2030, 6, 12))};
    TServiceOverride<IClock> ClockOverride{Clock};
    FFakePlatform Platform;
    /// What a fake store issues goes here, for the back end to check.
    FIssuedReceipts Receipts;
    FTestBackend Backend;
    /// What the game sent to each server function last: the game calls the back end through it.
    FCallRecorder Calls{Backend.GetPort()};
    FScopedCommandLine CommandLine;
    std::optional<FTestEngine> Engine;
};

/// The same for a player who has played the tutorials, for tests that are about what comes after them.
class FOnlineGamePastTutorialsFixture : public FOnlineGameFixture {
protected:
    FOnlineGamePastTutorialsFixture() : FOnlineGameFixture({.bNewPlayersSkipTutorials = true}) {}
};
