/*
 * Checks the developers' tools by the text they produce and by the steps of the super move memory
 * test. The report and diagnostic functions are called directly with hand-made input and compared
 * with exact strings. The memory test is run on a level script spawned over a small character
 * library: NextCharacter picks an entry, LoadCurrentCharSuper loads its level, LogMemoryDelta
 * judges the growth, and LogAll closes the run. A fake platform supplies the memory figures where
 * the exact growth matters.
 */
#include <gtest/gtest.h>

#include "App/TalvornGameInstance.h"
#include "Cheats/BaseCheatManager.h"
#include "Cheats/SuperMoveMemoryTest.h"
#include "OrvexEnvironment.h"
#include "Profile/Records/ModeRecords.h"
#include "Support/Engine/FakePhoneServices.h"
#include "Support/Engine/LogCapture.h"
#include "Support/Game/OfflineGame.h"
#include "UI/Frontend/Menus/DiagnosticMenu.h"

namespace {

TEST(Reports, DurationsAndTheMissionTable) {
    // The day part appears only when it is needed: 1500 minutes are 25 hours, shown as 1 day and
    // 01:00. A negative duration keeps the same form behind a single minus sign.
    const struct {
        int32 Minutes;
        const char* Shown;
    } Durations[] = {{90, "01:30:00.000"}, {1500, "1.01:00:00.000"}, {0, "00:00:00.000"}, {-90, "-01:30:00.000"}};
    for (const auto& [Minutes, Shown] : Durations) EXPECT_EQ(UBaseCheatManager::FormatMinutes(Minutes), Shown);

    const FString Empty = UBaseCheatManager::FormatRemoteMissions({});
    EXPECT_EQ(std::ranges::count(Empty, '\n'), 3) << "the first line, the header and a separator";
    // The text ends on the dashes without a newline, so the three newlines counted above all
    // belong to earlier lines.
    EXPECT_TRUE(Empty.ends_with(FString(93, '-')));
    // The 12 dashes, the 12 characters of the title and the 69 dashes add up to 93, the width of
    // the closing line.
    EXPECT_TRUE(Empty.starts_with(fmt::format("{}All Missions{}\n", FString(12, '-'), FString(69, '-'))));

    FRemoteMission Mission;
    Mission.uniqueKey = "Scout";
    Mission.DurationMinutes = 90;
    Mission.MinThreatLevel = 12;
    const FString Table = UBaseCheatManager::FormatRemoteMissions({Mission});
    // The 90 minutes appear in the same form that FormatMinutes gives, and short values are padded
    // to keep the columns aligned.
    EXPECT_NE(Table.find("Scout                | 12         | 01:30:00.000  |"), FString::npos) << Table;
}

TEST(Diagnostics, TheSwitchLineNamesEachSwitchThatIsOn) {
    FOrvexEnvironment Environment;
    EXPECT_EQ(UDiagnosticMenu::DescribeSwitches(Environment), "x:");
    Environment.DisableAllStores = Environment.DisableAnalyticsSwrve = true;
    EXPECT_EQ(UDiagnosticMenu::DescribeSwitches(Environment), "x: as as") << "two switches share a code";
    // These two are set last, yet "wg" comes out in front and "pr" at the end: the order of the
    // codes is fixed and does not follow the order of setting.
    Environment.DisableWholeGame = Environment.DisablePromotions = true;
    EXPECT_EQ(UDiagnosticMenu::DescribeSwitches(Environment), "x: wg as as pr");
}

/// The memory test's level script in a world of its own, with a character library of the test's choosing.
class SuperMemoryTest : public testing::Test {
protected:
    // Replaces the whole library before the script is spawned, so the script finds only the given
    // pairs of character type and super level. Each call spawns another script; a test that calls
    // it twice works with two of them.
    ASuperMoveMemoryTestLeveScriptActor& Start(std::vector<std::pair<const char*, const char*>> Definitions) {
        auto& Characters = Game->m_CharacterLibrary->Characters;
        Characters.clear();
        for (const auto& [Type, Super] : Definitions)
            Characters.push_back({.CharacterType = Type, .SuperLevelName = Super});
        return *Game.Spawn<ASuperMoveMemoryTestLeveScriptActor>();
    }

    FOfflineGame Game;
};

TEST_F(SuperMemoryTest, EachLevelIsTakenOnceAndTheLastEntryToo) {
    // B shares its level with A and is passed over, which leaves A, C and D. D has a level of its
    // own, so a walk that stopped one entry early would show.
    ASuperMoveMemoryTestLeveScriptActor& Test =
        Start({{"A", "A_Super"}, {"B", "A_Super"}, {"C", "C_Super"}, {"D", "D_Super"}});
    std::vector<FString> Taken;
    while (Test.NextCharacter()) Taken.push_back(Test.GetCurrentDefinition().CharacterType.ToString());
    EXPECT_EQ(Taken, (std::vector<FString>{"A", "C", "D"}));
    EXPECT_FALSE(Test.NextCharacter());
    // An empty library ends the walk on the first call.
    EXPECT_FALSE(Start({}).NextCharacter());
}

TEST_F(SuperMemoryTest, AGrowthIsHeavyOnlyAboveTheBudget) {
    constexpr int64 Megabyte = 1024 * 1024;
    const struct {
        int64 GrowthMB;
        const char* Heavy;
    } Cases[] = {{15, ""}, {16, "Heavy (16.000000 MB)\n"}};
    // The growth is the difference between two readings, so the first figure must be set before
    // the level is loaded and the second before LogMemoryDelta. From 100 MB, a rise to 115 stays
    // off the heavy list, while a rise to 116 is entered as 16 MB.
    for (const auto& [GrowthMB, Heavy] : Cases) {
        FFakePlatform Platform;
        Platform.UsedMemoryBytes = 100 * Megabyte;
        ASuperMoveMemoryTestLeveScriptActor& Test = Start({{"Heavy", "None"}});
        ASSERT_TRUE(Test.NextCharacter());
        Test.LoadCurrentCharSuper();
        Platform.UsedMemoryBytes = (100 + GrowthMB) * Megabyte;
        Test.LogMemoryDelta();
        EXPECT_EQ(Test.GetHeavyList(), Heavy) << GrowthMB;
    }
}

TEST_F(SuperMemoryTest, OnlyGrowthAboveTheBudgetIsHeavy) {
    ASuperMoveMemoryTestLeveScriptActor& Test = Start({{"Light", "None"}});
    // Must exist before the run starts, as the lines logged by LogMemoryDelta and LogAll are
    // searched in it.
    FLogCapture Log;
    ASSERT_TRUE(Test.NextCharacter());
    Test.LoadCurrentCharSuper();
    Test.LogMemoryDelta();
    EXPECT_TRUE(Test.GetHeavyList().empty()) << "nothing is loaded for a nameless level";
    // Memory is read in whole megabytes, which is all that the growth can show.
    EXPECT_TRUE(Log.GetText().find("Info: Light Super: ") != FString::npos) << "the box is logged, and the run goes on";
    // Only the decimals and the tolerance are compared. No fake platform is set up here, so the
    // whole number in front of them is left open.
    EXPECT_TRUE(Log.GetText().find(".000000 (+/- 1 MB)") != FString::npos);
    // With nothing on the heavy list, the summary is the line about the budget, and the run counts
    // as finished afterwards.
    Test.LogAll();
    EXPECT_TRUE(Log.GetText().find("All Supers Within Budget: Hurray") != FString::npos);
    EXPECT_TRUE(Test.IsFinished());
}

}  // namespace
