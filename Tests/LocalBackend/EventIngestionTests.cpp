/*
 * Builds event records byte by byte, posts them over HTTP to a test backend, and checks both the
 * answer and what the backend kept. A record is an eight-byte schema id followed by its fields in
 * the order of the calls that append them, since nothing in the bytes names a field.
 * EventRequestBody joins records into one upload, Post sends it, and GetReceivedEvents shows the
 * outcome. A fault in one part costs that part alone and is reported in a 200 answer, while a
 * fault in the upload as a whole gets an error status and keeps nothing.
 */
#include <httplib.h>

#include "Resources/EventIngestion.h"
#include "Support/Backend/BackendFixture.h"
#include "Support/Client/Mutator.h"
#include "Support/Client/Values.h"

namespace {

/// Writes records as the Avro binary encoding has them: zig-zag variable-length integers, little-endian floats and
/// strings after their length.
class FRecordBytes {
public:
    // The id takes eight bytes whatever its value, most significant first, unlike the floats.
    // Tests that cut a record open rely on that fixed width.
    explicit FRecordBytes(int64 SchemaId) {
        for (int Shift = 56; Shift >= 0; Shift -= 8) m_Bytes += char((uint64(SchemaId) >> Shift) & 0xff);
    }

    FRecordBytes& Long(int64 Value) {
        // The sign moves into the lowest bit, so that small negative numbers stay short: -1
        // becomes 1, and 1500 becomes 3000. Seven bits then go out at a time, lowest first, with
        // the top bit set while more follow, so 3000 is written as B8 17.
        uint64 ZigZag = (uint64(Value) << 1) ^ uint64(Value >> 63);
        // The test comes after the first byte because zero, too, must take one byte.
        do {
            const auto Low = char(ZigZag & 0x7f);
            ZigZag >>= 7;
            m_Bytes += ZigZag ? char(Low | 0x80) : Low;
        } while (ZigZag);
        return *this;
    }
    FRecordBytes& Float(float Value) {
        char Bytes[sizeof Value];
        // Copies the float in the host's byte order, which is the encoding's own only on a
        // little-endian host.
        std::memcpy(Bytes, &Value, sizeof Value);
        m_Bytes.append(Bytes, sizeof Bytes);
        return *this;
    }
    FRecordBytes& String(std::string_view Text) {
        Long(int64(Text.size()));
        m_Bytes += Text;
        return *this;
    }
    /// Header A with the session time and the moment given.
    FRecordBytes& HeaderA(int32 SessionTime, int64 EventTime) {
        // The second text, "account", is the one compared with the upload's uid, so it has to
        // agree with the default query of Post.
        String("0123456789abcdef0123456789abcde0").String("account").String("player").String("device");
        return Long(SessionTime).Long(EventTime).String("loc").Long(10);
    }
    // In order: energy balance, payer, soft currency, hard currency, profile level and first
    // install. The last is an empty text, which is a single zero byte for its length.
    FRecordBytes& Game() { return Long(3).Long(0).Long(1500).Long(40).Long(2).String(""); }

    const FString& Get() const { return m_Bytes; }

private:
    FString m_Bytes;
};

// The service picks a record's layout by these ids, and one that it does not know is refused. They
// are negative as signed numbers; the constructor's cast to unsigned keeps their bits.
constexpr int64 OutOfEnergyId = -4562231669312074172;
constexpr int64 TimespanId = -4500896109111186252;
constexpr int64 TutorialStepId = -1526281237988408377;

// Each test gets a fixture of its own, and with it a backend that has received nothing yet.
struct EventIngestionTest : testing::Test {
    /// The status and the answer.
    std::pair<int32, FJsonValue> Post(const FString& Content, std::string_view Query = "platform=IOS&uid=account",
                                      std::string_view Ticket = TestEventTicket,
                                      std::string_view Type = TestEventContentType) {
        httplib::Client Client(Backend.GetUrl());
        const httplib::Headers Headers = {{"x-brimle-ticket", FString(Ticket)}, {"Accept", "*/*"}};
        const httplib::Result Reply =
            Client.Post(fmt::format("/{}/v1/event?{}", TestEventTitle, Query), Headers, Content, FString(Type));
        // No HTTP answer at all gives -1, which no real status can be mistaken for. An answer
        // whose body is not JSON keeps its status and comes with a null value.
        if (!Reply) return {-1, {}};
        return {Reply->status, ParseJson(Reply->body).value_or(FJsonValue())};
    }

    FTestBackend Backend;
};

}  // namespace

TEST_F(EventIngestionTest, DecodesEveryPartInOrderAndKeepsTheRecords) {
    const FString OutOfEnergy = FRecordBytes(OutOfEnergyId).HeaderA(12, 1'700'000'000'123).Game().Get();
    const FString Timespan = FRecordBytes(TimespanId)
                                 .HeaderA(13, 1'700'000'001'000)
                                 .Game()
                                 .String("combat_load")
                                 .Float(2.5f)
                                 .String("Desktop")
                                 .Get();
    // The session time of -1 takes a negative number through the zig-zag form and back.
    const FString Step = FRecordBytes(TutorialStepId).HeaderA(-1, 0).Game().String("FightBasics").Get();

    const auto [Status, Reply] = Post(EventRequestBody({OutOfEnergy, Timespan, Step}));
    ASSERT_EQ(Status, 200);
    EXPECT_EQ(WriteJson(Reply), R"({"EventsInRequest":3,"EventsQueued":3,"NoErrors":true})");

    const std::vector<FReceivedEvent> Received = Backend.GetReceivedEvents();
    ASSERT_EQ(Received.size(), 3u);
    EXPECT_EQ(Received[0].Type, "out_of_energy");
    EXPECT_EQ(WriteJson(Received[0].Fields),
              R"({"session_id":"0123456789abcdef0123456789abcde0","platform_account_id":"account","user_id":"player",)"
              R"("device_id":"device","session_time_sec":12,"event_time_utc":1700000000123,"loc_id":"loc",)"
              R"("platform_id":10,"energy_balance":3,"payer":0,"currency_amount_soft":1500,"currency_amount_hard":40,)"
              R"("profile_level":2,"first_install":""})");
    EXPECT_EQ(Received[1].Type, "timespan");
    EXPECT_EQ(Received[1].Fields["timespan_type"].AsString(), "combat_load");
    EXPECT_EQ(Received[1].Fields["timespan_length"].AsNumber(), 2.5);
    EXPECT_EQ(Received[2].Type, "tutorial_step_complete");
    EXPECT_EQ(Received[2].Fields["session_time_sec"].AsInteger(), -1);
    EXPECT_EQ(Received[2].Fields["step"].AsString(), "FightBasics");
}

TEST_F(EventIngestionTest, RefusesADamagedPartAndKeepsTheOthers) {
    // The first text has 32 characters, so its length fits in one byte and offset 9 is just past
    // the id and that length. The two cases of a wrong text length write another length there and
    // keep the rest of the record as it was.
    const FString Good = FRecordBytes(OutOfEnergyId).HeaderA(1, 1).Game().Get();
    const struct {
        const char* What;
        FString Part;
        const char* Error;
    } Cases[] = {
        {"unknown schema id", FRecordBytes(42).HeaderA(1, 1).Game().Get(), "part 2: unknown schema id 42"},
        {"truncated", Good.substr(0, Good.size() - 3), "part 2: out_of_energy does not decode"},
        {"a text of negative length", FRecordBytes(OutOfEnergyId).Long(-26).Get() + Good.substr(9),
         "part 2: out_of_energy does not decode"},
        {"a text longer than the record", FRecordBytes(OutOfEnergyId).Long(1'000'000).Get() + Good.substr(9),
         "part 2: out_of_energy does not decode"},
        {"bytes left over", Good + "x", "part 2: out_of_energy has bytes left over"},
        {"no schema id", "abc", "part 2: too short for a schema id"},
    };
    for (const auto& Case : Cases) {
        // The cases share one backend, so what each adds is measured from the count before it.
        const size_t Before = Backend.GetReceivedEvents().size();
        // The damaged part stands between two good ones, so both can be kept only if reading goes
        // on past it. Parts are counted from 1, hence "part 2" in the errors.
        const auto [Status, Reply] = Post(EventRequestBody({Good, Case.Part, Good}));
        ASSERT_EQ(Status, 200) << Case.What;
        EXPECT_EQ(Reply["EventsInRequest"].AsInteger(), 3) << Case.What;
        EXPECT_EQ(Reply["EventsQueued"].AsInteger(), 2) << Case.What;
        EXPECT_FALSE(Reply["NoErrors"].AsBool(true)) << Case.What;
        EXPECT_EQ(WriteJson(Reply["Errors"]), fmt::format(R"(["{}"])", Case.Error)) << Case.What;
        EXPECT_EQ(Backend.GetReceivedEvents().size(), Before + 2) << Case.What;
    }
}

TEST_F(EventIngestionTest, TurnsAwayWhatIsNoUploadOfTheGame) {
    const FString Good = EventRequestBody({FRecordBytes(OutOfEnergyId).HeaderA(1, 1).Game().Get()});
    // Each case spoils one thing about an upload that would otherwise be taken, so the status can
    // be put down to that thing.
    const struct {
        const char* What;
        int32 Status;
        std::function<std::pair<int32, FJsonValue>(EventIngestionTest&)> Send;
    } Cases[] = {
        {"wrong ticket", 401, [&](auto& Test) { return Test.Post(Good, "platform=IOS&uid=a", "wrongticket"); }},
        {"no ticket", 401, [&](auto& Test) { return Test.Post(Good, "platform=IOS&uid=a", ""); }},
        {"other content type", 400,
         [&](auto& Test) { return Test.Post(Good, "platform=IOS&uid=a", TestEventTicket, "application/json"); }},
        {"other platform", 400, [&](auto& Test) { return Test.Post(Good, "platform=Linux&uid=a"); }},
        {"empty user", 400, [&](auto& Test) { return Test.Post(Good, "platform=IOS&uid="); }},
        {"no terminator", 400, [&](auto& Test) { return Test.Post(Good.substr(0, Good.size() - 2)); }},
    };
    for (const auto& Case : Cases) EXPECT_EQ(Case.Send(*this).first, Case.Status) << Case.What;
    EXPECT_TRUE(Backend.GetReceivedEvents().empty());
}

TEST_F(EventIngestionTest, KeepsOnlyTheLatestRecords) {
    std::vector<FString> Parts;
    for (int64 Time = 0; Time <= int64(FEventIngestion::MaxKept); ++Time) {
        Parts.push_back(FRecordBytes(OutOfEnergyId).HeaderA(1, Time).Game().Get());
        if (Parts.size() == FEventIngestion::MaxRecordsPerBatch) {
            ASSERT_EQ(Post(EventRequestBody(std::exchange(Parts, {}))).first, 200);
        }
        ASSERT_EQ(Post(EventRequestBody(std::exchange(Parts, {}))).first, 200);
    }
    ASSERT_EQ(Post(EventRequestBody(Parts)).first, 200);
    Post(EventRequestBody({FRecordBytes(OutOfEnergyId).HeaderA(1, -1).Game().Get()}));

    const std::vector<FReceivedEvent> Received = Backend.GetReceivedEvents();
    ASSERT_EQ(Received.size(), FEventIngestion::MaxKept);
    // The times sent run from 0 to MaxKept, and then comes -1: two records more than are kept. The
    // two oldest, 0 and 1, must have gone, which leaves 2 in front.
    EXPECT_EQ(Received.front().Fields["event_time_utc"].AsInteger(), 2);
    EXPECT_EQ(Received.back().Fields["event_time_utc"].AsInteger(), -1);
}

TEST_F(EventIngestionTest, ARecordIsKeptAsItsSendersOnlyWhenItNamesTheSender) {
    const FString Own = FRecordBytes(OutOfEnergyId).HeaderA(1, 1).Game().Get();
    // The upload itself is in order, so the status stays 200 and the mismatch is reported against
    // the part.
    const auto [Status, Reply] = Post(EventRequestBody({Own}), "platform=IOS&uid=someone-else");
    ASSERT_EQ(Status, 200);
    EXPECT_EQ(WriteJson(Reply["Errors"]), R"(["part 1: out_of_energy is another player's"])");
    EXPECT_TRUE(Backend.GetReceivedEvents().empty()) << "a record of \"account\" sent by \"someone-else\"";

    ASSERT_EQ(Post(EventRequestBody({Own})).first, 200);
    ASSERT_EQ(Backend.GetReceivedEvents().size(), 1u);
    EXPECT_EQ(Backend.GetReceivedEvents()[0].Sender, "account");
}

TEST_F(EventIngestionTest, ABatchOfMoreThan500RecordsIsRefusedBeforeAnyIsDecoded) {
    // As small as a record can be, so that the count and not the body's size is what turns it away: 142,169 of
    // these once made one upload hold 235 MB of decoded records.
    const std::vector<FString> Parts(FEventIngestion::MaxRecordsPerBatch + 1,
                                     FRecordBytes(OutOfEnergyId).HeaderA(1, 1).Game().Get());
    EXPECT_EQ(Post(EventRequestBody(Parts)).first, 413);
    EXPECT_TRUE(Backend.GetReceivedEvents().empty());

    // One record fewer is exactly the limit, which is still accepted. The count of 500 also ties
    // the constant to the number in the test's name.
    const std::vector<FString> Fitting(Parts.begin() + 1, Parts.end());
    EXPECT_EQ(Post(EventRequestBody(Fitting)).second["EventsQueued"].AsInteger(), 500);
}

TEST_F(EventIngestionTest, AReplyLostOnTheWayStillKeepsTheRecords) {
    Backend.InjectFault({.Path = fmt::format("/{}/v1/event", TestEventTitle), .Kind = EFault::DropReply});
    // The sender sees only a failed request, though the backend has already kept the record. The
    // count of one also shows that it was not taken twice.
    EXPECT_EQ(Post(EventRequestBody({FRecordBytes(OutOfEnergyId).HeaderA(1, 1).Game().Get()})).first, -1);
    EXPECT_EQ(Backend.GetReceivedEvents().size(), 1u);
}

namespace {

TEST_F(EventIngestionTest, SurvivesMutatedRecords) {
    const FString Timespan = FRecordBytes(TimespanId)
                                 .HeaderA(13, 1'700'000'001'000)
                                 .Game()
                                 .String("combat_load")
                                 .Float(2.5f)
                                 .String("Desktop")
                                 .Get();
    const FString Step = FRecordBytes(TutorialStepId).HeaderA(-1, 0).Game().String("FightBasics").Get();
    // A damaged record is refused on its own; the upload is still answered, and counts it.
    RunMutations({Timespan, Step}, 400, [&](std::string_view Part) {
        // The record is changed before it is put into a body, so the damage is to the part and not
        // to the framing around it. How many were queued is not checked, since a changed record
        // may still decode.
        const auto [Status, Reply] = Post(EventRequestBody({FString(Part)}));
        ASSERT_EQ(Status, 200) << ToHex(Part);
        ASSERT_EQ(Reply["EventsInRequest"].AsInteger(), 1) << ToHex(Part);
    });
}

}  // namespace
