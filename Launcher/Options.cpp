#include "Options.h"

#include "Core/CommandLine.h"
#include "Core/Log.h"
#include "Core/Strings.h"

#include <algorithm>
#include <span>

namespace {

struct FSwitchInfo {
    const char* Key;
    /// What the value stands for; empty for a switch that takes none.
    std::string_view Value;
    const char* Meaning;
};

constexpr FSwitchInfo LauncherSwitches[] = {
    {"help", "", "show this text"},
    {"userdir", "DIR", "where saves, the log and the local back end's database go"},
    {"map", "NAME", "the first map"},
    {"headless", "", "no window and no sound; fixed steps of 1/60 s, as fast as they go"},
    {"bare", "", "the engine without the game or a back end, as for -map=Gallery"},
    {"cheats", "", "the local back end serves cheats, and ` opens the console"},
    {"seed", "N", "seed the random generator, anew at every map"},
    {"script", "FILE",
     "play a scenario, then exit; in a fresh user folder, removed at its end, unless -userdir names one"},
    {"shots", "DIR", "where a scenario's screenshots go; without it none are taken"},
    {"skiptutorials", "", "new players start past the tutorials, with a team of three (local back end only)"},
};

/// Read by the scenarios of Tests/Scenarios, and so taken only beside -script.
constexpr FSwitchInfo ScenarioSwitches[] = {
    {"fault", "N:KIND", "the Nth server call meets a mishap: reply_lost, stall, refused or server_error"},
    {"fights", "N", "AutoFight plays N fights, of the seeds from -seed on"},
    {"replay", "", "AutoFight plays each seed twice, and fails when the two differ"},
    {"cards", "N", "random fights draw their teams from the first N cards of the roster"},
    {"run", "N", "which run of a scenario played several times in one user folder this is"},
    {"clock", "WHEN", "the clocks start at this moment, as 2030-06-12T23:59:00Z, not at one far from midnight"},
};

/// Read by the game and its plug-ins, which also judge their values.
constexpr const char* GameSwitches[] = {
    "OrvexDomain",
    "OrvexClientAPIKey",
    "OrvexTimeout",
    "OrvexMaxRetries",
    "OrvexMaxConcurrentRequests",
    "OrvexClearCachedOnlineData",
    "OverrideOrvexDomain",
    "OverrideOrvexClientAPIKey",
    "EnableIOSOrvexOverrideSettings",
    "auth",
    "authMenu",
    "TryAuthAGC",
    "TryAuthFB",
    "uuid",
    "accountUUID",
    "newUUID",
    "randomUUID",
    "uuidIsDeviceId",
    "FilterProfanity",
    "WebPurifyTimeout",
    "WebPurifyCensorChar",
    "WebPurifyAPIURL",
    "WebPurifyAPIKey",
    "DeviceProfile",
};

constexpr std::string_view Controls = R"(Controls (the mouse is a finger; a touch screen works as it is):
  click                       tap: attack, or press a button
  drag left, right, up, down  swipe: dash, jump and low attacks
  hold Space or right button  two fingers down: block
  Escape                      back, as the top bar's back button; cancel the popup in front; pause a fight
  ` (with -cheats)            the console: Enter runs a command, Up recalls the last, Escape closes it
)";

/// A scenario may have switches of its own, so only without one is an unknown switch a mistake.
bool CheckSwitch(const FSwitch& Switch, bool bHasScenario) {
    const auto IsIt = [&](const char* Key) { return EqualsIgnoreCase(Switch.Key, Key); };
    const auto* Info = std::ranges::find_if(LauncherSwitches, IsIt, &FSwitchInfo::Key);
    if (Info == std::end(LauncherSwitches)) {
        if (bHasScenario || std::ranges::any_of(GameSwitches, IsIt)) return true;
        LogError("There is no switch \"{}\"; -help lists them.", Switch.Key);
    } else if (Info->Value.empty() && Switch.Value) {
        LogError("-{} takes no value.", Info->Key);
    } else if (!Info->Value.empty() && Switch.Value.value_or("").empty()) {
        LogError("-{0} needs a value: -{0}={1}", Info->Key, Info->Value);
    } else {
        return true;
    }
    return false;
}

}  // namespace

std::optional<FOptions> FOptions::FromCommandLine() {
    FOptions Options{.bHelp = FCommandLine::HasSwitch("help"),
                     .bHeadless = FCommandLine::HasSwitch("headless"),
                     .bBare = FCommandLine::HasSwitch("bare"),
                     .bCheats = FCommandLine::HasSwitch("cheats"),
                     .bSkipTutorials = FCommandLine::HasSwitch("skiptutorials"),
                     .Map = FCommandLine::GetValue("map"),
                     .UserDir = FCommandLine::GetValue("userdir"),
                     .Script = FCommandLine::GetValue("script"),
                     .ShotsDir = FCommandLine::GetValue("shots")};
    for (const FString& Word : FCommandLine::GetStrayWords()) {
        LogError("\"{}\" is no switch: write -name, -name=value or Name=value.", Word);
        return std::nullopt;
    }
    for (const FSwitch& Switch : FCommandLine::GetSwitches())
        if (!CheckSwitch(Switch, Options.Script.has_value())) return std::nullopt;

    if (const auto Seed = FCommandLine::GetValue("seed")) {
        Options.Seed = ParseInt64(*Seed);
        if (!Options.Seed) {
            LogError("-seed needs a whole number, not \"{}\".", *Seed);
            return std::nullopt;
        }
    }
    return Options;
}

FString FOptions::GetHelp() {
    const auto List = [](std::span<const FSwitchInfo> Switches) {
        FString Lines;
        for (const auto& [Key, Value, Meaning] : Switches)
            Lines += fmt::format("  {:<16}{}\n", fmt::format("-{}{}{}", Key, Value.empty() ? "" : "=", Value), Meaning);
        return Lines;
    };
    FString Help = "Usage: talvorn [switches]\n\n" + List(LauncherSwitches);
    Help += "\nScenario switches, beside -script:\n" + List(ScenarioSwitches);
    Help += "\nOrvexDomain=URL plays on that server instead of the local back end. The game also reads:";
    for (size_t Index = 1; Index < std::size(GameSwitches); ++Index)
        Help += fmt::format("{}{}", Index % 4 == 1 ? "\n  " : " ", GameSwitches[Index]);
    return Help + "\n\n" + FString(Controls);
}
