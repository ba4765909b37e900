/*
 * Checks that saved data comes back whole or not at all, through save slots, stored values, the
 * device id and the JSON reader and writer beneath them. The fixture gives each test its own user
 * folder, so tests can damage, block or inspect the files on disk directly. The fuzz functions
 * feed mutated input through a read, a write and a second read, and the last tests pin down the
 * reader's handling of repeated keys, NUL bytes and extreme numbers.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "Core/Application.h"
#include "Core/Files.h"
#include "Core/Json.h"
#include "Core/SaveSlots.h"
#include "Core/StoredValues.h"
#include "Engine/Object/SampleTypes.h"
#include "Object/SaveGame.h"
#include "Support/Client/Mutator.h"
#include "Support/Engine/LogCapture.h"
#include "Support/Engine/TemporaryUserDir.h"

namespace {

class Storage : public testing::Test {
protected:
    FTemporaryUserDir UserDir;
    FLogCapture Log;
    // The explicit length of 11 keeps the bytes from the NUL onwards, which a plain literal would
    // lose. The last byte is not valid UTF-8, so a slot cannot treat its contents as text.
    const FString Bytes = FString("two\nlines\0\xff", 11);
};

TEST_F(Storage, ASlotIsPrivateAndKeepsEveryByte) {
    ASSERT_TRUE(SaveDataToSlot("Cache", Bytes));
    EXPECT_EQ(LoadDataFromSlot("Cache"), Bytes);
    // 0600 lets the owner read and write and gives nobody else access.
    EXPECT_EQ(std::filesystem::status(UserDir.Path() / "Saves/Cache.sav").permissions(), std::filesystem::perms(0600));
    EXPECT_TRUE(DeleteSlot("Cache"));
    EXPECT_EQ(LoadDataFromSlot("Cache"), std::nullopt);
}

// A load, a direct save and a delete must each take account of the background saves queued before
// them. Otherwise the load could return an older number, or a late write could replace the direct
// save or bring back the deleted slot.
TEST_F(Storage, SlotsSavedInTheBackgroundKeepTheOrderOfEverySave) {
    const auto Tree = [](int64 Number) { return FJsonValue(FJsonObject{{"n", Number}}); };
    for (int64 Number = 1; Number <= 20; ++Number) SaveDataToSlotInBackground("Cache", Tree(Number));
    EXPECT_EQ(LoadDataFromSlot("Cache"), WriteJson(Tree(20)));

    SaveDataToSlotInBackground("Cache", Tree(21));
    ASSERT_TRUE(SaveDataToSlot("Cache", Bytes));
    EXPECT_EQ(LoadDataFromSlot("Cache"), Bytes);

    SaveDataToSlotInBackground("Cache", Tree(22));
    EXPECT_TRUE(DeleteSlot("Cache"));
    EXPECT_EQ(LoadDataFromSlot("Cache"), std::nullopt);
}

TEST_F(Storage, ASlotCutOffOrChangedAtAnyByteIsAbsent) {
    SaveDataToSlot("Cache", Bytes);
    const FString File = ReadFile(UserDir.Path() / "Saves/Cache.sav").value();
    for (size_t Index = 0; Index < File.size(); ++Index) {
        FString Changed = File;
        Changed[Index] ^= 1;
        // One copy is cut to Index bytes, which at 0 is an empty file, and the other has the
        // lowest bit of one byte flipped. Both must be noticed wherever they fall, including in
        // whatever surrounds the saved bytes.
        for (const FString& Damaged : {File.substr(0, Index), Changed}) {
            UserDir.Write("Saves/Cache.sav", Damaged);
            EXPECT_EQ(LoadDataFromSlot("Cache"), std::nullopt) << Index;
        }
    }
}

TEST_F(Storage, DyingDuringASaveLeavesTheOldSlot) {
    SaveDataToSlot("Cache", Bytes);
    // Runs in the child process that EXPECT_EXIT starts, so the limits and the signal setting do
    // not reach the other tests. Writing straight over the old file would leave it cut off at 4096
    // of the new bytes.
    const auto SaveUntilKilled = [] {
        // The system ends the process when a file outgrows this limit, which is halfway through the write.
        const rlimit Size{4096, 4096}, NoCore{0, 0};
        setrlimit(RLIMIT_FSIZE, &Size);
        setrlimit(RLIMIT_CORE, &NoCore);
        // The default action ends the process; with the signal ignored, the write would merely
        // fail.
        std::signal(SIGXFSZ, SIG_DFL);
        SaveDataToSlot("Cache", FString(8192, 'x'));
    };
    EXPECT_EXIT(SaveUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(LoadDataFromSlot("Cache"), Bytes);
}

TEST_F(Storage, NamesCannotLeaveTheUserFolder) {
    for (const char* Name : {"", "../Escaped", "a/b", "/absolute"}) {
        EXPECT_FALSE(SaveDataToSlot(Name, Bytes)) << Name;
        EXPECT_FALSE(SetStoredValue(Name, "section", "key", "value")) << Name;
    }
    // A refused name must not even leave an empty folder behind.
    EXPECT_TRUE(std::filesystem::is_empty(UserDir.Path()));
}

TEST_F(Storage, AFailedWriteIsReported) {
    // A plain file named Saves makes it impossible to create the folder of that name.
    UserDir.Write("Saves", "a file where the folder belongs");
    EXPECT_FALSE(SaveDataToSlot("Cache", Bytes));
}

TEST_F(Storage, StoredValuesKeepTheirNeighboursAndRecoverFromDamage) {
    // The text breaks off inside a key. Reading it finds nothing, and the next write starts afresh
    // instead of failing.
    UserDir.Write("Stored/Game.json", "{\"auth\": {\"uu");
    EXPECT_EQ(GetStoredValue("Game", "auth", "uuid"), std::nullopt);
    EXPECT_TRUE(SetStoredValue("Game", "auth", "uuid", "one"));
    EXPECT_TRUE(SetStoredValue("Game", "auth", "name", "two"));
    EXPECT_TRUE(DeleteStoredValue("Game", "auth", "name"));
    EXPECT_EQ(GetStoredValue("Game", "auth", "uuid"), "one");
    EXPECT_EQ(GetStoredValue("Game", "auth", "name"), std::nullopt);
}

TEST_F(Storage, EachUserFolderHasOneDeviceId) {
    const FString Id = GetPlatformServices().GetDeviceId();
    EXPECT_EQ(GetPlatformServices().GetDeviceId(), Id);
    // While it lives, this is the user folder, so a different id shows that the id belongs to the
    // folder and not to the process or the machine.
    const FTemporaryUserDir Other;
    EXPECT_NE(GetPlatformServices().GetDeviceId(), Id);
}

}  // namespace

namespace {

/// Whatever a slot holds, reading it gives its object or nothing, and what it gives can be saved and read again.
void FuzzSaveSlot(std::string_view Body) {
    // Saving the mutated text as a proper slot carries it past the slot's own damage check, so
    // that it reaches the code that builds objects.
    SaveDataToSlot("Fuzz", Body);
    const auto* Loaded = Cast<USampleSave>(USaveGame::LoadFromSlot("Fuzz"));
    // Also covers a slot that holds an object of another class.
    if (!Loaded) return;
    ASSERT_TRUE(Loaded->SaveToSlot("Fuzz"));
    ASSERT_NE(USaveGame::LoadFromSlot("Fuzz"), nullptr) << Body;
}

/// Whatever the engine's reader takes, it writes as text that it takes again, as the same tree.
void FuzzJsonReader(std::string_view Text) {
    const std::optional<FJsonValue> Parsed = ParseJson(Text);
    if (!Parsed) return;
    const FString Written = WriteJson(*Parsed);
    const std::optional<FJsonValue> Again = ParseJson(Written);
    ASSERT_TRUE(Again) << Written;
    // Comparing the written texts compares order, types and values at once.
    ASSERT_EQ(WriteJson(*Again), Written);
}

}  // namespace

TEST_F(Storage, ASaveSlotSurvivesMutatedContents) {
    USampleSave* Save = NewObject<USampleSave>();
    Save->Root = NewObject<USampleLeaf>();
    Save->Root->Stats = {.Level = 9, .Tag = "Veteran", .Counts = {{ESampleColor::Blue, 2}}};
    // The null child is deliberate: an empty place in a list has to survive the round trip as
    // well.
    Save->Root->Children = {NewObject<USampleNode>(), nullptr};
    RunMutations({WriteJson(ToJson(*Save)), R"({"Class": "USampleSave", "Root": {"__type": "USampleLeaf"}})"}, 400,
                 FuzzSaveSlot);
}

TEST(JsonReader, SurvivesMutatedInput) {
    RunMutations({R"({"a": [1, -2.5e3, true, null, "\u00e9\n"], "b": {"c": {}}, "d": 18446744073709551615})",
                  R"([[[[{"x": "\ud83d\ude00"}]]]])"},
                 200'000, FuzzJsonReader);
}

TEST(JsonReader, KeepsARepeatedKeysLastValueWhereItCameFirstAndNothingAfterTheEnd) {
    // Past a few members the repeats are found by sorting, which must keep the same order and values.
    FString Many = "{", ManyWritten = "{";
    // Keys run from k39 down to k0, so output in sorted order would show. Every tenth key is
    // repeated twice below: k29 has 10 here, then 0, then -10, and must be written as -10 in its
    // first place.
    for (int32 Index = 0; Index < 40; ++Index) {
        Many += fmt::format(R"("k{}":{},)", 39 - Index, Index);
        ManyWritten += fmt::format(R"({}"k{}":{})", Index > 0 ? "," : "", 39 - Index, Index % 10 == 0 ? -Index : Index);
    }
    for (int32 Index = 0; Index < 40; Index += 10)
        Many += fmt::format(R"("k{}":0,"k{}":{},)", 39 - Index, 39 - Index, -Index);
    // Replaces the comma left by the last member.
    Many.back() = '}';
    const struct {
        const char* What;
        FString Text, Written;
    } Cases[] = {
        {"a few members", R"({"a":1,"b":2,"a":3,"a":{"a":4,"a":5}})", R"({"a":{"a":5},"b":2})"},
        {"many members", Many, ManyWritten + "}"},
        {"a NUL in a key and a text", R"({"k\u0000":"a\u0000b"})", R"({"k\u0000":"a\u0000b"})"},
    };
    for (const auto& Case : Cases) {
        const std::optional<FJsonValue> Parsed = ParseJson(Case.Text);
        ASSERT_TRUE(Parsed) << Case.What;
        EXPECT_EQ(WriteJson(*Parsed), Case.Written) << Case.What;
    }
    // The reader takes a NUL byte for the end of the text.
    using namespace std::string_literals;
    // The s suffix keeps the bytes from the NUL onwards. Without it each text would end at the NUL
    // and be valid JSON.
    for (const FString& Refused : {"{}\0{}"s, "[1]\0 x"s, "{\"a\":1}\0"s}) EXPECT_FALSE(ParseJson(Refused)) << Refused;
}

// Whole numbers within int64 stay exact. 18446744073709551615 lies beyond and becomes the double
// 2^64; the digits written are 1384 above that, and since doubles there are 4096 apart, they read
// back as the same value. Too small a number becomes zero, while too large a one is refused.
TEST(JsonReader, ReadsNumbersExactlyAndRefusesOnesTooLarge) {
    const struct {
        const char* Text;
        const char* Written;
    } Cases[] = {
        {"[9223372036854775807]", "[9223372036854775807]"},
        {"[-9223372036854775808]", "[-9223372036854775808]"},
        {"[18446744073709551615]", "[18446744073709553000.0]"},
        {"[0.1]", "[0.1]"},
        {"[184467440755555555555555555555555]", "[1.8446744075555557e32]"},
        {"[1e-400]", "[0.0]"},
        {"[-0]", "[0]"},
    };
    for (const auto& [Text, Written] : Cases) {
        const std::optional<FJsonValue> Parsed = ParseJson(Text);
        ASSERT_TRUE(Parsed) << Text;
        EXPECT_EQ(WriteJson(*Parsed), Written) << Text;
    }
    for (const char* Refused : {"[1e400]", "[-1e400]", "[01]", "[1.]", "[.5]"})
        EXPECT_FALSE(ParseJson(Refused)) << Refused;
}
