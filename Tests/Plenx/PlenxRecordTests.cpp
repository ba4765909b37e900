#include <httplib.h>

#include "PlenxCore/PlenxQueue.h"
#include "Support/Backend/BackendFixture.h"

namespace {

const FPlenxCommonFields Common = {
    "0123456789abcdef0123456789abcde0", "loc", "account", "device", "player", 1'700'000'000'123, 42};

/// Each field of the record's schema that holds nothing yet set to a value of its own type.
void FillEveryField(FPlenxRecord& Record) {
    const avro_schema_t Schema = Record.Schema->Schema;
    for (size_t Index = 0; Index < avro_schema_record_size(Schema); ++Index) {
        const FString Name = avro_schema_record_field_name(Schema, int(Index));
        avro_datum_t Held = nullptr;
        if (avro_record_get(Record.Datum, Name.c_str(), &Held) == 0) continue;
        const avro_schema_t Field = avro_schema_record_field_get_by_index(Schema, int(Index));
        SetAttribute(Record, Name, is_avro_string(Field) ? "text" : is_avro_float(Field) ? "1.5" : "7");
    }
}

struct PlenxRecordTest : testing::Test {
    /// The records as the stand-in decoded them, after checking that it took every one.
    std::vector<FReceivedEvent> RoundTrip(std::vector<FPlenxRecord>& Records) {
        std::vector<FString> Parts;
        for (FPlenxRecord& Record : Records) {
            const std::optional<FString> Error = GeneratePayload(Record);
            EXPECT_FALSE(Error) << Record.RecordType << ": " << *Error;
            Parts.push_back(Record.Payload);
        }
        httplib::Client Client(Backend.GetUrl());
        const httplib::Result Reply =
            Client.Post(fmt::format("/{}/v1/event?platform=IOS&uid=account", TestEventTitle),
                        {{"x-brimle-ticket", TestEventTicket}}, EventRequestBody(Parts), TestEventContentType);
        EXPECT_TRUE(Reply && Reply->status == 200);
        if (Reply) {
            EXPECT_THAT(Reply->body, testing::HasSubstr(R"("NoErrors":true)"));
        }
        return Backend.GetReceivedEvents();
    }

    FTestBackend Backend;
};

}  // namespace

TEST_F(PlenxRecordTest, EveryRecordTypeReachesTheServiceIntact) {
    const std::vector<FString> Types = FPlenxSchemaRegistry::Get().GetTypes();
    ASSERT_EQ(Types.size(), 22u);
    std::vector<FPlenxRecord> Records;
    for (const FString& Type : Types) {
        Records.push_back(*BeginRecord(Type, Common));
        FillEveryField(Records.back());
    }
    const std::vector<FReceivedEvent> Received = RoundTrip(Records);
    ASSERT_EQ(Received.size(), Types.size());
    for (size_t Index = 0; Index < Types.size(); ++Index) EXPECT_EQ(Received[Index].Type, Types[Index]);
    EXPECT_EQ(Types[5], "wallet_change");
    EXPECT_EQ(WriteJson(Received[5].Fields),
              R"({"session_id":"0123456789abcdef0123456789abcde0","platform_account_id":"account","user_id":"player",)"
              R"("device_id":"device","session_time_sec":42,"event_time_utc":1700000000123,"loc_id":"loc",)"
              R"("platform_id":10,"energy_balance":7,"payer":7,"currency_amount_soft":7,"currency_amount_hard":7,)"
              R"("profile_level":7,"first_install":"text","curr_type":"text","curr_change":7,"curr_val":7,)"
              R"("last_menu":"text","last_popup":"text"})");
}

TEST_F(PlenxRecordTest, AttributesTakeTheTypeTheirFieldNeeds) {
    const struct {
        const char* Type;
        const char* Field;
        const char* Text;
        const char* Json;
    } Cases[] = {
        {"campaign_battle_end", "campaign_battle", "1", R"("1")"},
        {"campaign_battle_end", "battle_heroic", "true", R"("true")"},
        {"campaign_battle_end", "campaign_id", "null", R"("null")"},
        {"campaign_battle_end", "campaign_chapter", "Caf\xc3\xa9", R"("Caf?")"},
        {"campaign_battle_end", "campaign_chapter", "\xf0\x9f\x8e\xae \xe2\x9c\x93", R"("? ?")"},
        {"campaign_battle_end", "count_tag", "3", "3"},
        {"campaign_battle_end", "won", "true", "1"},
        {"campaign_battle_end", "auto_on", "false", "0"},
        {"campaign_battle_end", "count_clash", "3000000000", "0"},
        {"campaign_battle_end", "count_block", "-2147483648", "0"},
        {"campaign_battle_end", "count_special1", "2147483647", "2147483647"},
        {"campaign_battle_end", "count_special2", "+", "0"},
        {"campaign_battle_end", "count_supermove", "-12", "-12"},
        {"campaign_battle_end", "user_id", "someone else", R"("someone else")"},
        {"fps", "fps", "60", "60.0"},
        {"fps", "frametime", "16.5", "16.5"},
        {"fps", "percent_time_below_50_fps", "-", "0.0"},
        {"fps", "device", "5", R"("5")"},
    };
    std::vector<FPlenxRecord> Records;
    for (const auto& Case : Cases) {
        Records.push_back(*BeginRecord(Case.Type, Common));
        SetAttribute(Records.back(), Case.Field, Case.Text);
        // As every game event does, through the common attributes: a name that is no field, carried and not sent.
        SetAttribute(Records.back(), "build_number", "7");
        FillEveryField(Records.back());
    }
    const std::vector<FReceivedEvent> Received = RoundTrip(Records);
    ASSERT_EQ(Received.size(), std::size(Cases));
    for (size_t Index = 0; Index < Received.size(); ++Index)
        EXPECT_EQ(WriteJson(Received[Index].Fields[Cases[Index].Field]), Cases[Index].Json) << Cases[Index].Text;
}

TEST_F(PlenxRecordTest, ARecordWithAFieldOfTheWrongTypeOrNoneDoesNotEncode) {
    const struct {
        const char* Field;
        const char* Text;
    } Cases[] = {
        {"count_tag", "59.9"}, {"count_tag", "NULL"}, {"count_tag", "1.2.3"}, {"count_tag", " 5"},
        {"count_tag", "TRUE"}, {"count_tag", "1e5"},  {"count_tag", ""},
    };
    for (const auto& Case : Cases) {
        FPlenxRecord Record = *BeginRecord("campaign_battle_end", Common);
        SetAttribute(Record, Case.Field, Case.Text);
        FillEveryField(Record);
        EXPECT_TRUE(GeneratePayload(Record)) << Case.Text;
        EXPECT_TRUE(Record.Payload.empty()) << Case.Text;
    }
    FPlenxRecord Empty = *BeginRecord("out_of_energy", Common);
    EXPECT_TRUE(GeneratePayload(Empty)) << "a field left unset";
    FPlenxRecord Fps = *BeginRecord("fps", Common);
    SetAttribute(Fps, "fps", "1e5");
    FillEveryField(Fps);
    EXPECT_TRUE(GeneratePayload(Fps)) << "a float field holding a text";
    // A value is at most 512 bytes: a long error text from the service makes a processor_error that is not sent.
    for (const size_t Length : {400, 600}) {
        FPlenxRecord Error = *BeginRecord("processor_error", Common);
        SetAttribute(Error, "error_string", FString(Length, 'x'));
        FillEveryField(Error);
        EXPECT_EQ(GeneratePayload(Error).has_value(), Length > 400) << Length;
        EXPECT_EQ(Error.Payload.empty(), Length > 400) << Length;
    }
}

TEST(PlenxSchemaRegistry, KnowsTheServiceTypesInAnyCaseAndNoOthers) {
    const FPlenxSchemaRegistry& Registry = FPlenxSchemaRegistry::Get();
    ASSERT_TRUE(Registry.Find("SESSION_START"));
    const std::array<uint8, 8> SessionStartId = {0xF5, 0xCF, 0x9D, 0x3B, 0x92, 0x67, 0x49, 0x9C};
    EXPECT_EQ(Registry.Find("session_start")->IdBytes, SessionStartId);
    EXPECT_FALSE(BeginRecord("daily_received", Common));
    EXPECT_FALSE(BeginRecord("", Common));
}

TEST(PlenxQueue, HoldsAtMost201Records) {
    std::vector<FPlenxRecord> Queue;
    for (int Index = 0; Index < 202; ++Index) {
        FPlenxRecord Record = *BeginRecord("out_of_energy", Common);
        SetIntField(Record, "energy_balance", Index);
        EnqueueRecord(Queue, std::move(Record));
    }
    ASSERT_EQ(Queue.size(), 201u);
    avro_datum_t Last = nullptr;
    ASSERT_EQ(avro_record_get(Queue.back().Datum, "energy_balance", &Last), 0);
    int32_t Energy = -1;
    avro_int32_get(Last, &Energy);
    EXPECT_EQ(Energy, 200) << "the 202nd is the one dropped";
}
