#include "Support/Backend/BackendFixture.h"

namespace {

FDateTime DateOf(const FJsonValue& Text) {
    return FDateTime::ParseIso8601(Text.AsString()).value_or(FDateTime());
}

/// A dated list of the game data, and where each of its records keeps its dates.
struct FDatedKind {
    const char* Kind;
    const char* Fields;
    const char* Start;
    const char* End;
    /// Only the records of this key, when given.
    const char* Key = nullptr;
};

constexpr FDatedKind DatedKinds[] = {
    {"m_ArenaSeasons", "server_data", "start_date", "end_date"},
    {"m_Challenges", "server_data", "start_date", "end_date"},
    {"m_StoreItems", "data", "EnabledStartTime", "EnabledEndTime", "StarterOffer"},
};

/// What the game is sent that it does not hold already.
FJsonValue Sync(FTestPlayer& Player, const FJsonValue& Held = FJsonObject()) {
    return Player.Invoke("get_online_game_data",
                         {{"m_OnlineDataContainer", Held}})["m_OnlineDataContainerDiff"]["m_NewOnlineDataContainer"];
}

/// The record of that kind of the game data that runs now; null when none does.
FJsonValue Running(const FJsonValue& GameData, FDateTime Now, const FDatedKind& Dated) {
    for (const FJsonValue& Record : GameData[Dated.Kind].AsArray()) {
        const FJsonValue& Dates = Record[Dated.Fields];
        if (Dated.Key && Record["unique_key"].AsString() != Dated.Key) continue;
        if (DateOf(Dates[Dated.Start]) <= Now && Now < DateOf(Dates[Dated.End])) return Record;
    }
    return {};
}

// A season, an event or an offer ends when its countdown said it would, and the next begins at once; so too on a back
// end left running for more than a year.
TEST(Calendar, EachRunEndsWhenItsCountdownSaidAndTheNextBeginsAtOnceHoweverLongTheBackEndRuns) {
    for (const FDatedKind& Dated : DatedKinds) {
        SCOPED_TRACE(Dated.Kind);
        FTestBackend Fresh({.FixedTime = FDateTime(2030, 6, 15, 12)});
        FTestPlayer Someone(Fresh.GetUrl());
        Someone.SignIn("device-1");
        const auto Run = [&] { return Running(Sync(Someone), Fresh.Now(), Dated); };
        for (const int32 DaysAway : {0, 400}) {
            SCOPED_TRACE(fmt::format("{} days on", DaysAway));
            Fresh.AdvanceClock(FTimespan::FromDays(DaysAway));
            const FJsonValue Held = Sync(Someone);
            const FJsonValue First = Run();
            ASSERT_FALSE(First.IsNull());
            const FDateTime End = DateOf(First[Dated.Fields][Dated.End]);
            EXPECT_GT(End - Fresh.Now(), FTimespan::FromMinutes(1));

            Fresh.AdvanceClock(End - Fresh.Now() - FTimespan::FromMinutes(1));
            EXPECT_EQ(Run(), First) << "the same run, to its end";
            Fresh.AdvanceClock(FTimespan::FromMinutes(2));
            const FJsonValue Next = Run();
            ASSERT_FALSE(Next.IsNull());
            EXPECT_EQ(DateOf(Next[Dated.Fields][Dated.Start]), End);

            const auto Holds = [&](const FJsonValue& List) { return std::ranges::count(List.AsArray(), Next) == 1; };
            EXPECT_TRUE(Holds(Held[Dated.Kind]) || Holds(Sync(Someone, Held)[Dated.Kind]))
                << "a game that holds the records of before holds the new run, or is sent it";
        }
    }
}

}  // namespace
