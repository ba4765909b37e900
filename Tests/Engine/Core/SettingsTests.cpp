/*
 * Checks how settings are read from ini text, configuration files, device profiles, console
 * variables and the command line, and which source wins when several name the same setting. The
 * configuration tests write small files into a temporary folder and read them back through the
 * same calls the engine uses. A missing or unreadable value comes back as an empty optional, which
 * the tests keep apart from a real zero or an empty text.
 */
#include <gmock/gmock.h>

#include "Core/Config.h"
#include "Core/ConsoleVariables.h"
#include "Core/DeviceProfiles.h"
#include "Core/Ini.h"
#include "Core/Paths.h"
#include "Core/TemporaryDirectory.h"
#include "Support/Engine/FakePhoneServices.h"
#include "Support/Engine/LogCapture.h"
#include "Support/Engine/ScopedCommandLine.h"

namespace {

// Sections and keys match regardless of case and keep their first spelling, so the second Time
// replaces the value of the first. A plus appends to a list, and Slots[1] leaves a null at index
// 0. Scalars stay text, and a semicolon inside a value starts no comment.
TEST(Ini, ReadsScalarsListsAndRecords) {
    const std::optional<FJsonObject> Sections = ParseIni(R"ini(
; A comment
[Fight]
Url = http://host/a;b
Time=1
+Moves=Jab
+moves="Hook, \"left\""
Slots[1]=b
[FIGHT]
time=2
Rate=(Name="A=B", Offset=(X=1,Y=-2), Levels=(1, 2), Rows=((A=1),(A=2)), None=())
)ini");
    ASSERT_TRUE(Sections);
    EXPECT_EQ(WriteJson(*Sections),
              R"({"Fight":{"Url":"http://host/a;b","Time":"2","Moves":["Jab","Hook, \"left\""],"Slots":[null,"b"],)"
              R"("Rate":{"Name":"A=B","Offset":{"X":"1","Y":"-2"},"Levels":["1","2"],"Rows":[{"A":"1"},{"A":"2"}],)"
              R"("None":[]}}})");
}

TEST(Ini, NamesTheLineOfAMistake) {
    // The list ends with an index too large to fill up to and a nesting too deep to follow by
    // recursion; both must be refused like a plain typing mistake.
    for (const FString& Line :
         std::vector<FString>{"[Open", "NoValue", "=1", "A=(X=1", "A=(X=1,2)", "A=\"open", "A=(1) x", "A[-1]=1",
                              "A[99999999]=1", "A[=1", "A=" + FString(100'000, '(')}) {
        FString Error;
        EXPECT_FALSE(ParseIni("[S]\r\n\r\n" + Line, &Error, "Game.ini")) << Line;
        EXPECT_THAT(Error, testing::StartsWith("Game.ini:3: ")) << Line;
    }
    EXPECT_FALSE(ParseIni("Key=before any section"));
}

class Config : public testing::Test {
protected:
    Config() { FPaths::SetConfigDir(Folder.Path()); }
    ~Config() override { FPaths::SetConfigDir(m_Previous); }

    FTemporaryDirectory Folder;

private:
    // Initialised before the constructor's body changes the folder, so it holds the earlier path
    // for the destructor to restore.
    std::filesystem::path m_Previous = FPaths::ConfigDir();
};

TEST_F(Config, MissingIsNotZeroAndOverridesEnd) {
    Folder.Write("Game.ini", "[Fight]\nRounds=0\nName=x");
    EXPECT_EQ(GetConfigInt("Game", "fight", "ROUNDS"), 0);
    EXPECT_EQ(GetConfigInt("Game", "Fight", "Name"), std::nullopt);
    EXPECT_EQ(GetConfigInt("Other", "Fight", "Rounds"), std::nullopt);
    {
        const FConfigOverride Rounds("Game", "Fight", "rounds", 3);
        // A null override hides the file's value instead of falling back to it.
        const FConfigOverride Name("Game", "Fight", "Name", nullptr);
        EXPECT_EQ(GetConfigInt("Game", "Fight", "Rounds"), 3);
        EXPECT_EQ(GetConfigString("Game", "Fight", "Name"), std::nullopt);
    }
    EXPECT_EQ(GetConfigInt("Game", "Fight", "Rounds"), 0);
}

TEST_F(Config, AMalformedFileIsReportedAndNotHalfUsed) {
    // Rounds stands above the bad line and is still not used: one mistake rejects the whole file.
    Folder.Write("Game.ini", "[Fight]\nRounds=1\noops");
    const FLogCapture Log;
    EXPECT_EQ(GetConfigInt("Game", "Fight", "Rounds"), std::nullopt);
    EXPECT_THAT(Log.GetText(), testing::HasSubstr("Game.ini:3: "));
}

TEST_F(Config, DeviceProfilesRankOverridesThenChildrenThenParents) {
    // The two profiles name each other as base, so the walk up the parents has to end at a profile
    // it has already visited. Tablet's own t.Own=1 outranks the 2 from Base.
    Folder.Write("DeviceProfiles.ini", R"(
[Tablet DeviceProfile]
BaseProfileName=Base
+CVars=t.Overridden=1
+CVars=t.Own=1
+CVars=t.Typed=1
+CVars=t.Unknown=1
[Base DeviceProfile]
BaseProfileName=Tablet
+CVars=t.Own=2
+CVars=t.Inherited=2
)");
    FFakePlatform Platform;
    Platform.DeviceProfileName = "Tablet";
    FConsoleVariable Overridden("t.Overridden", 0, ""), Own("t.Own", 0, ""), Inherited("t.Inherited", 0, ""),
        Typed("t.Typed", 0, ""), Renderer("t.Renderer", FString("gl"), "");
    // Typed at the console before the profile is applied, so the profile's 1 must not replace it.
    ASSERT_TRUE(FConsoleVariable::Exec("T.TYPED 9"));

    FDeviceProfileManager Profiles;
    // The later of two entries for a variable wins, so t.Overridden ends at 8. Entries without a
    // name or an equals sign are skipped, and t.Renderer=vk=2 is split at its first equals sign.
    Profiles.SetOverrideSource([](const FString&) {
        // A number's variable refuses "high", and so takes the profile's own value.
        return std::vector<FString>{"t.Overridden=7", "nonsense",       "=3", "t.Own=", "t.Overridden=8",
                                    "t.Own=high",     "t.Renderer=vk=2"};
    });
    const FLogCapture Log;
    Profiles.InitActiveProfileCVars(true);
    EXPECT_EQ(Overridden.GetInt(), 8);
    EXPECT_EQ(Own.GetInt(), 1);
    EXPECT_THAT(Log.GetText(), testing::HasSubstr("\"high\" is no value for t.Own"));
    EXPECT_EQ(Inherited.GetInt(), 2);
    EXPECT_EQ(Typed.GetInt(), 9);
    EXPECT_EQ(Renderer.GetString(), "vk=2");

    Platform.DeviceProfileName = "Unlisted";
    Profiles.InitActiveProfileCVars();
    EXPECT_EQ(Own.GetInt(), 0) << "what was pushed is put back";
    EXPECT_EQ(Renderer.GetString(), "vk=2") << "the back end's values are not pushed";
}

TEST(ConsoleVariables, ATextsVariableTakesAnyTextAndANumbersOnlyNumbers) {
    FConsoleVariable Number("t.Number", 1, ""), Text("t.Text", FString("a"), "");
    EXPECT_FALSE(Number.SetFromText("b", EConsolePriority::Code));
    EXPECT_TRUE(Number.SetFromText("true", EConsolePriority::Code));
    EXPECT_EQ(Number.GetString(), "1");
    ASSERT_TRUE(FConsoleVariable::Exec("t.text two words"));
    EXPECT_EQ(Text.GetString(), "two words");
    EXPECT_FALSE(Text.SetFromText("c", EConsolePriority::Code)) << "the console's value outranks code";
    // Dropping the console's value also drops its rank, so code may set the variable again. The
    // next reset uncovers the default.
    Text.Reset();
    EXPECT_TRUE(Text.SetFromText("2.5", EConsolePriority::Code));
    EXPECT_FLOAT_EQ(Text.GetFloat(), 2.5f);
    Text.Reset();
    EXPECT_EQ(Text.GetString(), "a");
}

TEST(CommandLine, MatchesWholeKeysAndTakesTheFirst) {
    // OverrideDomain must not match a search for Domain, and the comma ends the value a, so
    // -Headless is a switch of its own.
    const FScopedCommandLine Line(R"(OverrideDomain=x -domain=a,-Headless Domain=b Name="two words" Empty=)");
    EXPECT_EQ(FCommandLine::GetValue("Domain="), "a");
    EXPECT_EQ(FCommandLine::GetValue("name"), "two words");
    EXPECT_EQ(FCommandLine::GetValue("Empty"), "");
    EXPECT_EQ(FCommandLine::GetValue("headless"), std::nullopt);
    EXPECT_TRUE(FCommandLine::HasSwitch("headless"));
    EXPECT_FALSE(FCommandLine::HasSwitch("head"));

    // Text that arrives as a separate argument is not split again: the spaces, the comma and
    // -seed=1 all belong to the path.
    const char* Arguments[] = {"talvorn", "-userdir=/my games, old/-seed=1"};
    FCommandLine::Init(2, Arguments);
    EXPECT_EQ(FCommandLine::GetValue("userdir"), "/my games, old/-seed=1");
    EXPECT_EQ(FCommandLine::GetSwitches().size(), 1u);
}

TEST(CommandLine, ASwitchIsOneDashAndANameOrANameAndAValue) {
    const FScopedCommandLine Line(R"(headless --shots=x -=1 - -seed=2 Key=v)");
    EXPECT_FALSE(FCommandLine::HasSwitch("headless"));
    EXPECT_EQ(FCommandLine::GetValue("shots"), std::nullopt);
    EXPECT_EQ(FCommandLine::GetValue("seed"), "2");
    EXPECT_EQ(FCommandLine::GetValue("key"), "v");
    // A word with no dash and no value, a double dash, a dash without a name and a lone dash are
    // kept as stray words, in their order.
    EXPECT_EQ(FCommandLine::GetStrayWords(), (std::vector<FString>{"headless", "--shots=x", "-=1", "-"}));
}

TEST(CommandLine, ACommandMatchesOnlyAsAWholeWord) {
    std::string_view Command = " OPEN  Arena?x";
    // A failed match leaves the view as it was. A successful one moves it past the command and the
    // spaces that follow.
    EXPECT_FALSE(ParseCommand(Command, "ope"));
    EXPECT_TRUE(ParseCommand(Command, "open"));
    EXPECT_EQ(Command, "Arena?x");
}

}  // namespace
