#pragma once

#include "Core/CoreTypes.h"

#include <filesystem>
#include <optional>

enum EExitStatus : int32 {
    ExitSuccess = 0,
    /// A scenario failed, or the content is broken.
    ExitFailure = 1,
    /// A bad switch, map or scenario file, or no display.
    ExitBadInput = 2,
};

/// What the command line asks of the launcher.
struct FOptions {
    /// Nothing, with the reason logged, for a bad switch.
    static std::optional<FOptions> FromCommandLine();
    static FString GetHelp();

    bool bHelp = false;
    bool bHeadless = false;
    bool bBare = false;
    /// The local back end is a development server, and the console opens.
    bool bCheats = false;
    /// Only the local back end can be told to start new players past the tutorials.
    bool bSkipTutorials = false;
    std::optional<FString> Map;
    std::optional<uint64> Seed;
    std::optional<std::filesystem::path> UserDir;
    std::optional<std::filesystem::path> Script;
    std::optional<std::filesystem::path> ShotsDir;
};
