/*
 * Feeds keys and text to a console line and judges by the world's time dilation which command was
 * run. The engine has to allow a console first, and Toggle has to open it before it takes any
 * input.
 */
#include <gtest/gtest.h>

#include "Platform/ConsoleLine.h"
#include "Support/Engine/TestEngine.h"
#include "World/CheatManager.h"
#include "World/WorldSettings.h"

namespace {

class ConsoleLine : public testing::Test {
protected:
    bool Press(EConsoleKey Key) { return Console.HandleKey(Key, *GEngine); }
    void Type(const char* Text) {
        // Sends one byte at a time, which suits ASCII only; longer characters must go to
        // HandleText whole.
        for (const char* Letter = Text; *Letter; ++Letter) Console.HandleText(FString(1, *Letter));
    }
    float Dilation() const { return Engine.World().GetWorldSettings()->TimeDilation; }

    FTestEngine Engine;
    FConsoleLine Console;
};

TEST_F(ConsoleLine, TheKeyDoesNothingUnlessTheEngineAllowsAConsole) {
    EXPECT_FALSE(Press(EConsoleKey::Toggle));
    EXPECT_FALSE(Console.IsOpen());
    EXPECT_FALSE(Console.HandleText("x")) << "typing reaches the game";
}

TEST_F(ConsoleLine, RunsALineAndRecallsIt) {
    GEngine->SetConsoleAllowed(true);
    EXPECT_TRUE(Press(EConsoleKey::Toggle));
    // The key that opens the console also arrives as text, and that text must be dropped.
    Console.HandleText("`");
    Type("Slomo 0.25");
    EXPECT_TRUE(Press(EConsoleKey::Enter));
    EXPECT_FLOAT_EQ(Dilation(), 0.25f) << "the opening key is not part of the line";

    Type("Slomo 9");
    // Turns "Slomo 9" into "Slomo 1", so the 1.0 proves that the edited line ran.
    Press(EConsoleKey::Backspace);
    Type("1");
    Press(EConsoleKey::Enter);
    EXPECT_FLOAT_EQ(Dilation(), 1.0f);

    // Brings back "Slomo 1" and edits it to "Slomo 3", which Escape then discards.
    Press(EConsoleKey::Up);
    Press(EConsoleKey::Backspace);
    Type("3");
    EXPECT_TRUE(Press(EConsoleKey::Other)) << "keys are the console's while it is open";
    Press(EConsoleKey::Escape);
    EXPECT_FALSE(Console.IsOpen());
    EXPECT_FLOAT_EQ(Dilation(), 1.0f) << "closing runs nothing";
    EXPECT_FALSE(Press(EConsoleKey::Other));
}

TEST_F(ConsoleLine, BackspaceTakesWhatIsSeenAsOneCharacter) {
    GEngine->SetConsoleAllowed(true);
    Press(EConsoleKey::Toggle);
    Type("Slomo 0.5");
    // Each string is several code points but one visible character, so a single Backspace must
    // restore "Slomo 0.5".
    for (const char* Seen : {"\U0001F44D\U0001F3FD", "\U0001F1EF\U0001F1F5", "1\uFE0F\u20E3", "e\u0301"}) {
        Console.HandleText(Seen);
        Press(EConsoleKey::Backspace);
    }
    Press(EConsoleKey::Enter);
    EXPECT_FLOAT_EQ(Dilation(), 0.5f) << "a toned thumb, a flag, a keycap or an accented letter leaves a part behind";
}

}  // namespace
