#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "Core/TemporaryDirectory.h"
#include "Support/Backend/BackendFixture.h"

namespace {

/// What this process has written so far, to files and sockets alike.
int64 BytesWritten() {
    std::ifstream Counts("/proc/self/io");
    FString Name;
    int64 Value = 0;
    while (Counts >> Name >> Value) {
        if (Name == "wchar:") return Value;
    }
    throw std::runtime_error("The process's counts of what it wrote cannot be read");
}

// Were every lobby kept in one record, making one would write all the others again: beside 200 of them, 800 kB a
// lobby. A lobby of its own writes the same whatever others made. The median of several is taken, since now and then
// a commit also moves the database's journal into its file.
TEST(MadeLobbies, MakingOneWritesAsMuchBesideHundredsOfOthersAsBesideAFew) {
    const FTemporaryDirectory Folder;
    const FTestBackend Backend({.DataDirectory = Folder.Path()});
    std::vector<std::unique_ptr<FTestPlayer>> Makers;
    int32 Made = 0;
    const auto Make = [&] {
        if (Made % 5 == 0) {
            Makers.push_back(std::make_unique<FTestPlayer>(Backend.GetUrl()));
            Makers.back()->SignIn(fmt::format("maker-{}", Made / 5));
        }
        const FJsonObject Lobby{{"template_slug", "userlobby"},
                                {"name", fmt::format("Room {}", Made++)},
                                {"data", FJsonObject{{"notes", FString(4000, 'x')}}}};
        const int64 Before = BytesWritten();
        EXPECT_TRUE(Makers.back()->Send("post", "/lobbies", Lobby).IsOk());
        return BytesWritten() - Before;
    };
    const auto MedianOfNine = [&] {
        std::vector<int64> Written;
        for (int32 Count = 0; Count < 9; ++Count) Written.push_back(Make());
        std::ranges::nth_element(Written, Written.begin() + 4);
        return Written[4];
    };

    const int64 BesideFew = MedianOfNine();
    while (Made < 200) Make();
    const int64 BesideMany = MedianOfNine();
    EXPECT_LT(BesideMany, 2 * BesideFew) << "bytes written to make a lobby beside 200 and beside a few: " << BesideMany
                                         << " and " << BesideFew;

    // A page is found by the order in which its lobbies were made.
    const FTestReply Last = Makers.front()->Send("get", "/lobbies/all/userlobby?page=9&count=25");
    EXPECT_EQ(Last["total_pages"].AsInteger(), 9);
    EXPECT_EQ(Last["total_lobbies"].AsInteger(), Made);
    std::vector<FString> Names;
    for (const FJsonValue& Lobby : Last["lobbies"].AsArray()) Names.push_back(Lobby["name"].AsString());
    std::vector<FString> Expected;
    for (int32 Index = 200; Index < Made; ++Index) Expected.push_back(fmt::format("Room {}", Index));
    EXPECT_EQ(Names, Expected);
}

}  // namespace
