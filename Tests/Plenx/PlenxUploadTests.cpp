/*
 * Runs the uploader against a local back end over real HTTP and checks which records arrive, which
 * stay queued and what the failure callback is told. A fixture test puts records straight into the
 * uploader's queue, calls Upload, which flushes and ticks until the upload is over, then compares
 * the queue, Reports and the events the back end received. Reports only grows, so a test with
 * several stages clears it between them. The tests of the address and of the batch summary need no
 * back end and use no fixture.
 */
#include "Core/Ticker.h"
#include "PlenxCore/PlenxUpload.h"
#include "Support/Backend/BackendFixture.h"

namespace {

const FPlenxCommonFields Common = {"0123456789abcdef0123456789abcde0", "loc", "account", "device", "player", 1, 2};

/// An out_of_energy record of the given energy, whole or with a field left unset.
FPlenxRecord Record(int32 Energy, bool bWhole = true) {
    FPlenxRecord Made = *BeginRecord("out_of_energy", Common);
    for (const char* Field : {"payer", "currency_amount_soft", "currency_amount_hard", "profile_level"})
        SetIntField(Made, Field, 0);
    SetStringField(Made, "first_install", "");
    // Leaving this one field unset is what makes a record unencodable: Record(2, false) has every
    // other field and is still reported with reason 4.
    if (bWhole) SetIntField(Made, "energy_balance", Energy);
    return Made;
}

struct PlenxUploadTest : testing::Test {
    struct FReport {
        FString Text;
        int32 Reason;
        FString FailedEvents;
    };

    void Upload(const std::optional<FString>& Url) {
        // The upload moves forward on the core ticker, so this thread has to pump it until
        // IsUploading turns false; only then are the queue and Reports settled enough to compare.
        Uploader.Flush(Url);
        while (Uploader.IsUploading()) GetCoreTicker().Tick(0);
    }
    // Any title but the back end's own still gives a well-formed address, which the back end
    // answers with 401.
    std::optional<FString> Address(std::string_view Title = TestEventTitle) const {
        return BuildPlenxEndpoint("", "", Backend.GetUrl(), Title, "account");
    }

    FTestBackend Backend;
    std::vector<FReport> Reports;
    // Declared last so that it is destroyed first: its callback writes to Reports through `this`,
    // and its requests go to Backend.
    FPlenxUpload Uploader{TestEventTicket, [this](const FString& Text, int32 Reason, const FString& Failed) {
                              Reports.push_back({Text, Reason, Failed});
                          }};
};

}  // namespace

TEST(PlenxEndpoint, ReplacesTheServiceOriginOnlyWhenGivenOne) {
    // A given origin takes the place of scheme and host, so "prod" leaves no trace in the result;
    // the space in the account is escaped as %20.
    EXPECT_EQ(BuildPlenxEndpoint("prod", "", "http://127.0.0.1:9", "title", "a b"),
              "http://127.0.0.1:9/title/v1/event?platform=IOS&uid=a%20b");
    // Without an origin the host is built from the environment and the domain: "dev" and
    // "example.test" give dev-event.example.test.
    EXPECT_EQ(BuildPlenxEndpoint("dev", "example.test", "", "title", "id"),
              "https://dev-event.example.test/title/v1/event?platform=IOS&uid=id");
    EXPECT_FALSE(BuildPlenxEndpoint("prod", "", "", "title", "id")) << "no domain";
    EXPECT_FALSE(BuildPlenxEndpoint("prod", "", "http://127.0.0.1:9", "", "id")) << "no title";
    EXPECT_FALSE(BuildPlenxEndpoint("prod", "", "http://127.0.0.1:9", "title", "")) << "no account";
}

TEST(PlenxUpload, SummarisesABatchByEachTypeOnce) {
    std::vector<FPlenxRecord> Batch(5);
    const char* Types[] = {"campaign_battle_start", "heartbeat", "Campaign_Battle_Start", "session_start", "fps_"};
    for (size_t Index = 0; Index < Batch.size(); ++Index) Batch[Index].RecordType = Types[Index];
    // A type shrinks to the initials of at most its first two words, and a space follows each:
    // campaign_battle_start gives "cb ", heartbeat "h ", fps_ "f ". The third type differs from
    // the first only in case, so it adds nothing.
    EXPECT_EQ(FPlenxUpload::GetFailedEventsSummary(Batch), "cb h ss f ");
}

TEST_F(PlenxUploadTest, WithoutAnAddressTheRecordsWaitAndThenGoInOrder) {
    for (int32 Energy : {1, 2, 3}) EnqueueRecord(Uploader.GetQueue(), Record(Energy));
    Upload(std::nullopt);
    EXPECT_EQ(Uploader.GetQueue().size(), 3u);
    EXPECT_TRUE(Reports.empty());

    Upload(Address());
    EXPECT_TRUE(Uploader.GetQueue().empty());
    EXPECT_TRUE(Reports.empty());
    const std::vector<FReceivedEvent> Received = Backend.GetReceivedEvents();
    ASSERT_EQ(Received.size(), 3u);
    // Energies 1, 2 and 3 were queued in that order, so Index + 1 checks the order of arrival as
    // well as the content.
    for (int32 Index = 0; Index < 3; ++Index)
        EXPECT_EQ(Received[Index].Fields["energy_balance"].AsInteger(), Index + 1);
}

TEST_F(PlenxUploadTest, AnUnencodableRecordIsReportedAndTheOthersGo) {
    EnqueueRecord(Uploader.GetQueue(), Record(1));
    EnqueueRecord(Uploader.GetQueue(), Record(2, false));
    Upload(Address());
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Reason, 4);
    EXPECT_THAT(Reports[0].Text, testing::StartsWith("Generate payload failure: "));
    // A record that fails to encode is named by its full type, while a batch that fails in sending
    // is named by the summary, "oo " for the same type.
    EXPECT_EQ(Reports[0].FailedEvents, "out_of_energy");
    EXPECT_EQ(Backend.GetReceivedEvents().size(), 1u);

    Reports.clear();
    // This time the batch holds nothing that can be encoded, so the upload has to end without a
    // request.
    EnqueueRecord(Uploader.GetQueue(), Record(3, false));
    Upload(Address());
    EXPECT_EQ(Reports.size(), 1u) << "reported";
    EXPECT_TRUE(Uploader.GetQueue().empty()) << "and dropped, with nothing left to send";
}

TEST_F(PlenxUploadTest, ARefusedOrLostBatchComesBackWithItsBytes) {
    EnqueueRecord(Uploader.GetQueue(), Record(1));
    Upload(Address("another-title"));
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Text, "HTTP Code 401");
    EXPECT_EQ(Reports[0].Reason, 1);
    EXPECT_EQ(Reports[0].FailedEvents, "oo ");
    ASSERT_EQ(Uploader.GetQueue().size(), 1u);
    // Kept to compare after the lost connections below: a record that comes back must carry the
    // same bytes, however often it fails.
    const FString Bytes = Uploader.GetQueue()[0].Payload;
    EXPECT_FALSE(Bytes.empty());

    Reports.clear();
    // Nothing is expected to listen on port 1, so both attempts fail to connect. The batch returns
    // to the queue each time, but the second failure in a row adds no report.
    for (int Attempt = 0; Attempt < 2; ++Attempt) Upload("http://127.0.0.1:1/x/v1/event?platform=IOS&uid=account");
    ASSERT_EQ(Reports.size(), 1u) << "two lost connections are reported once";
    EXPECT_EQ(Reports[0].Text, "Http Request Failed.");
    EXPECT_EQ(Reports[0].Reason, 0);
    ASSERT_EQ(Uploader.GetQueue().size(), 1u);
    EXPECT_EQ(Uploader.GetQueue()[0].Payload, Bytes);

    Upload(Address());
    ASSERT_EQ(Backend.GetReceivedEvents().size(), 1u);
    EXPECT_EQ(Backend.GetReceivedEvents()[0].Fields["energy_balance"].AsInteger(), 1);
}

TEST_F(PlenxUploadTest, TheReplyDecidesWhetherTheBatchIsDoneOrGoesAgain) {
    // Both records go again when the reply is not a 200, is not JSON, or has errors with none
    // queued. Once even one was queued, the whole batch is done, errors or not. Error texts follow
    // the counts with no separator: 0 queued with "a" and "b" reads "Sent 2 - Queued 0ab".
    const struct {
        const char* What;
        int32 Status;
        const char* Body;
        std::optional<int32> Reason;
        const char* Text;
        size_t LeftQueued;
    } Cases[] = {
        {"all taken", 200, R"({"EventsInRequest":2,"EventsQueued":2,"NoErrors":true})", std::nullopt, "", 0},
        {"fewer taken", 200, R"({"EventsInRequest":2,"EventsQueued":1,"NoErrors":true})", 2, "Sent 2 - Queued 1", 0},
        {"errors, none taken", 200, R"({"EventsInRequest":2,"EventsQueued":0,"NoErrors":false,"Errors":["a","b"]})", 3,
         "Sent 2 - Queued 0ab", 2},
        {"errors, some taken", 200, R"({"EventsInRequest":2,"EventsQueued":1,"Errors":["x"]})", 3, "Sent 2 - Queued 1x",
         0},
        {"no JSON", 200, "<html>", 3, "", 2},
        {"unavailable", 503, nullptr, 1, "HTTP Code 503", 2},
    };
    for (const auto& Case : Cases) {
        Reports.clear();
        // Some cases leave two records behind, which would otherwise join the next case's batch
        // and spoil its counts.
        Uploader.GetQueue().clear();
        for (int32 Energy : {1, 2}) EnqueueRecord(Uploader.GetQueue(), Record(Energy));
        FFault Fault{.Path = fmt::format("/{}/v1/event", TestEventTitle), .Status = Case.Status};
        if (Case.Body) Fault.Body = Case.Body;
        Backend.InjectFault(Fault);
        Upload(Address());
        EXPECT_EQ(Uploader.GetQueue().size(), Case.LeftQueued) << Case.What;
        if (!Case.Reason) {
            EXPECT_TRUE(Reports.empty()) << Case.What;
            continue;
        }
        ASSERT_EQ(Reports.size(), 1u) << Case.What;
        EXPECT_EQ(Reports[0].Reason, *Case.Reason) << Case.What;
        EXPECT_EQ(Reports[0].Text, Case.Text) << Case.What;
        EXPECT_EQ(Reports[0].FailedEvents, "oo ") << Case.What;
    }
}
