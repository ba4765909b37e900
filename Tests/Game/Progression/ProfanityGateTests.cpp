/*
 * Checks when text goes to the profanity filter and when it passes untouched. The helper points
 * the filter at the local back end, sets the environment's kill switch, and sends one word through
 * both the masking call and the yes-or-no call. It then runs the game until both have answered,
 * and requires that the word is reported profane exactly when it came back masked.
 */
#include "Profile/OnlineGameDataManager.h"
#include "Progression/ProfanityGate.h"
#include "Support/Backend/BackendFixture.h"
#include "Support/Engine/ScopedCommandLine.h"
#include "Support/Game/OfflineGame.h"

namespace {

/// The gate in front of the local back end's stand-in for the filter service, which masks "darn".
struct ProfanityGate : testing::Test {
    FString Filter(const FString& CommandLine, bool bKillSwitch) {
        const FScopedCommandLine Switches(fmt::format("{} WebPurifyAPIURL={}/profanity WebPurifyAPIKey={}", CommandLine,
                                                      Backend.GetUrl(), TestProfanityApiKey));
        Game.Data().OrvexEnvironment.DisableProfanityFilter = bKillSwitch;
        std::optional<FString> Filtered;
        std::optional<bool> bFound;
        FilterProfanityIfEnabled(*Game.operator->(), "darn", [&](const FString& Text) { Filtered = Text; });
        CheckTextForProfanity(*Game.operator->(), "darn", [&](bool bIsProfane) { bFound = bIsProfane; });
        Game.RunUntil([&] { return Filtered && bFound; });
        EXPECT_EQ(*bFound, *Filtered == "****") << CommandLine;
        return Filtered.value_or("(no answer)");
    }

    FTestBackend Backend;
    FOfflineGame Game;
};

TEST_F(ProfanityGate, TheSwitchDecidesWhenItHasAValueAndTheEnvironmentOtherwise) {
    // An empty value counts as no switch, so the last two rows follow the kill switch. A number
    // such as 2.5 counts as on and overrides it.
    const struct {
        const char* CommandLine;
        bool bKillSwitch;
        const char* Text;
    } Cases[] = {
        {"", false, "****"},
        {"", true, "darn"},
        {"FilterProfanity=0", false, "darn"},
        {"FilterProfanity=no", false, "darn"},
        {"FilterProfanity=yes", true, "****"},
        {"FilterProfanity=2.5", true, "****"},
        {"FilterProfanity=", true, "darn"},
        {"FilterProfanity=", false, "****"},
    };
    for (const auto& [CommandLine, bKillSwitch, Text] : Cases) {
        EXPECT_EQ(Filter(CommandLine, bKillSwitch), Text) << CommandLine << " " << bKillSwitch;
    }
}

TEST_F(ProfanityGate, AnUnboundCompletionIsNotCalled) {
    const FScopedCommandLine Switches("FilterProfanity=0");
    // Both calls get an empty completion, which must not be called at once or in the step that
    // follows.
    FilterProfanityIfEnabled(*Game.operator->(), "darn", {});
    CheckTextForProfanity(*Game.operator->(), "darn", {});
    Game.Step();
}

}  // namespace
