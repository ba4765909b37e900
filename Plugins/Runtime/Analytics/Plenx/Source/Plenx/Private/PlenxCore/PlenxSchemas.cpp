/*
 * Builds the table of Avro schemas that event records are made from and encoded against. The first
 * call to Get joins shared field groups into one field list per record type, writes each list as
 * JSON, and has AddSchema parse it and store it with its id as eight bytes. After that the shared
 * registry is only read: BeginRecord finds an entry by type name, and GeneratePayload validates
 * against its schema and puts its id bytes before the encoding. The groups are namespace-level
 * objects, so Get must not first run during another file's static initialisation.
 */
#include "PlenxCore/PlenxSchemas.h"

#include <fmt/format.h>
#include <charconv>

#include "Core/Log.h"
#include "Core/Strings.h"

namespace {

// SchemaText turns each kind into its Avro type. Timestamp is a long with a logical type, which is
// why BeginRecord sets event_time_utc with avro_int64 and not with SetIntField.
enum class EFieldType { String, Int, Float, Timestamp };

struct FField {
    const char* Name;
    EFieldType Type;
};

using FFields = std::vector<FField>;

constexpr EFieldType S = EFieldType::String;
constexpr EFieldType I = EFieldType::Int;
constexpr EFieldType F = EFieldType::Float;

// Appends the groups in the order given, then the type's own fields; heartbeat gets 8 from HeaderB
// and 6 of its own, 14 in all. Nothing removes a name that occurs in two groups. The fields are
// copied, so the pointers need to be valid only during the call.
FFields Join(std::initializer_list<const FFields*> Groups, const FFields& Own = {}) {
    FFields Fields;
    for (const FFields* Group : Groups) Fields.insert(Fields.end(), Group->begin(), Group->end());
    Fields.insert(Fields.end(), Own.begin(), Own.end());
    return Fields;
}

// Headers A and B differ in where user_id stands; the service keys its schemas on the order, so both stay.
const FFields HeaderA = {{"session_id", S}, {"platform_account_id", S}, {"user_id", S},
                         {"device_id", S},  {"session_time_sec", I},    {"event_time_utc", EFieldType::Timestamp},
                         {"loc_id", S},     {"platform_id", I}};
// BeginRecord sets all eight of these fields itself. A field added to a header needs a value there
// too, or GeneratePayload refuses the records that use that header.
const FFields HeaderB = {{"session_id", S}, {"platform_account_id", S}, {"device_id", S},
                         {"user_id", S},    {"session_time_sec", I},    {"event_time_utc", EFieldType::Timestamp},
                         {"loc_id", S},     {"platform_id", I}};
// BeginRecord does not set these, so they have to be set on the record before GeneratePayload,
// which otherwise stops at the first one without a value.
const FFields Game = {{"energy_balance", I},       {"payer", I},         {"currency_amount_soft", I},
                      {"currency_amount_hard", I}, {"profile_level", I}, {"first_install", S}};
// As string fields these keep an attribute's text unchanged: "true" for battle_heroic stays
// "true", while "true" for the int field simulated becomes 1.
const FFields Campaign = {{"campaign_id", S}, {"campaign_chapter", S}, {"campaign_battle", S}, {"battle_heroic", S}};
const FFields Training = {{"attempt", I}, {"level", I}, {"max_level_unlock", I}, {"buy_count", I}};
const FFields Battle = {{"simulated", I}, {"enemy_threat_value", I}, {"team_threat_value", I}};
// The fields are ints, so a match_duration given as "93.5" becomes a float in SetAttribute and the
// record then fails validation; "93" passes.
const FFields End = {{"won", I},
                     {"count_tag", I},
                     {"count_clash", I},
                     {"auto_on", I},
                     {"auto_off", I},
                     {"match_duration", I},
                     {"count_special1", I},
                     {"count_special2", I},
                     {"count_supermove", I},
                     {"count_block", I},
                     {"count_attack_low", I},
                     {"count_attack_jump", I},
                     {"count_attack_dash", I},
                     {"count_dash_back", I},
                     {"count_attack_projectile", I}};
// Three slots of four fields, none optional: a team of fewer than three still needs values for all
// twelve.
const FFields Team = {{"character_0_id", S},    {"character_0_rank", S},  {"character_0_star", I},
                      {"character_0_level", I}, {"character_1_id", S},    {"character_1_rank", S},
                      {"character_1_star", I},  {"character_1_level", I}, {"character_2_id", S},
                      {"character_2_rank", S},  {"character_2_star", I},  {"character_2_level", I}};
const FFields Mission = {{"operation_id", S}, {"num_slot", I}, {"min_to_complete", I}, {"mission_threat_val", I}};
// Separate from Mission because operation_end places Rush between the two, while operation_start
// has them side by side.
const FFields Character = {{"character_id", S}, {"character_rank", S}, {"character_star", I}, {"character_level", I}};

// Id is the decimal text of a signed 64-bit number, hence the negative ones; AddSchema parses it.
struct FRecordType {
    const char* Name;
    FFields Fields;
    const char* Id;
};

/// The service's record types, in the order they are registered. Each id is the fingerprint of the type's canonical
/// schema, so a field renamed or moved makes the service refuse the record.
std::vector<FRecordType> RecordTypes() {
    const FFields Rush = {{"rushed", I}, {"rush_currency", S}, {"rush_amount", I}, {"rush_left", I}};
    return {
        {"heartbeat",
         Join({&HeaderB}, {{"game_state", I},
                           {"avg_fps", I},
                           {"max_fps", I},
                           {"min_fps", I},
                           {"extra_string_0", S},
                           {"extra_string_1", S}}),
         "7110156779889862759"},
        {"session_start",
         Join({&HeaderA}, {{"country", S}, {"language_code", S}, {"game_language", S}, {"build_version", S}}),
         "-734195335053227620"},
        {"processor_error",
         Join({&HeaderB}, {{"error_string", S}, {"failed_events", S}, {"error_reason", I}, {"build_version", S}}),
         "5961290916785853467"},
        {"fps",
         Join({&HeaderA, &Game}, {{"frametime", F},
                                  {"fps", F},
                                  {"fps_type", S},
                                  {"percent_time_below_50_fps", F},
                                  {"percent_time_below_30_fps", F},
                                  {"percent_time_below_20_fps", F},
                                  {"device", S}}),
         "-76946318368116350"},
        {"timespan", Join({&HeaderA, &Game}, {{"timespan_type", S}, {"timespan_length", F}, {"device", S}}),
         "-4500896109111186252"},
        {"wallet_change",
         Join({&HeaderA, &Game},
              {{"curr_type", S}, {"curr_change", I}, {"curr_val", I}, {"last_menu", S}, {"last_popup", S}}),
         "-6391152734956088241"},
        {"level_up", Join({&HeaderA, &Game}, {{"profile_levelup", I}, {"character_levelup", S}, {"new_level", I}}),
         "7223789248351364253"},
        {"out_of_energy", Join({&HeaderA, &Game}), "-4562231669312074172"},
        {"arena_battle_start", Join({&HeaderA, &Game, &Battle, &Team}), "7777589279869232177"},
        {"arena_battle_end", Join({&HeaderA, &Game, &Battle, &End, &Team}), "-5338673159728953958"},
        {"campaign_battle_start", Join({&HeaderA, &Game, &Campaign, &Battle, &Team}), "-8306321331375338813"},
        {"campaign_battle_end", Join({&HeaderA, &Game, &Campaign, &Battle, &End, &Team}), "-3727909380765261553"},
        {"tutorial_battle_start", Join({&HeaderA, &Game}), "-8833098278947886086"},
        {"tutorial_battle_end", Join({&HeaderA, &Game}), "4363342774387989107"},
        {"challenge_battle_start", Join({&HeaderA, &Game}), "-3352731798725280033"},
        {"challenge_battle_end", Join({&HeaderA, &Game}), "6067365640193203487"},
        {"operation_start", Join({&HeaderA, &Game, &Mission, &Character}), "-3379207073013879104"},
        {"operation_end", Join({&HeaderA, &Game, &Mission, &Rush, &Character}), "-6656075271005287055"},
        {"training_battle_start", Join({&HeaderA, &Game, &Training, &Battle, &Team}), "-3054952886442738216"},
        {"training_battle_end", Join({&HeaderA, &Game, &Training, &Battle, &End, &Team}), "8876275765796145215"},
        {"upgrade",
         Join({&HeaderA, &Game}, {{"upgrade_category", S},
                                  {"upgrade_type", S},
                                  {"upgrade_level", I},
                                  {"upgrade_character", S},
                                  {"upgrade_cost", I},
                                  {"cost_type", S}}),
         "3642928162441295335"},
        {"tutorial_step_complete", Join({&HeaderA, &Game}, {{"step", S}}), "-1526281237988408377"},
    };
}

FString SchemaText(const FRecordType& Type) {
    // Doubled braces are fmt's escape for a single one. Names go in without JSON escaping, so they
    // must not contain quotes or backslashes.
    FString Text = fmt::format(R"({{"type":"record","name":"{}","fields":[)", Type.Name);
    for (size_t Index = 0; Index < Type.Fields.size(); ++Index) {
        const FField& Field = Type.Fields[Index];
        // The last branch takes whatever is not String, Int or Float, so a new kind needs its own
        // branch here. Its braces are single because the text is passed to fmt as an argument, not
        // as the format.
        const char* FieldType = Field.Type == EFieldType::String ? R"("string")"
                                : Field.Type == EFieldType::Int  ? R"("int")"
                                : Field.Type == EFieldType::Float
                                    ? R"("float")"
                                    : R"({"type":"long","logicalType":"timestamp-millis"})";
        Text += fmt::format(R"({}{{"name":"{}","type":{}}})", Index ? "," : "", Field.Name, FieldType);
    }
    return Text + "]}";
}

}  // namespace

const FPlenxSchemaRegistry& FPlenxSchemaRegistry::Get() {
    // Never destroyed: records may be released by other statics at exit.
    static const FPlenxSchemaRegistry* const Registry = [] {
        auto* Made = new FPlenxSchemaRegistry;
        // A type that AddSchema rejects is logged and left out while the rest still register;
        // BeginRecord then returns nothing for it.
        for (const FRecordType& Type : RecordTypes()) Made->AddSchema(Type.Name, SchemaText(Type), Type.Id);
        return Made;
    }();
    return *Registry;
}

FPlenxSchemaRegistry::~FPlenxSchemaRegistry() {
    // Gives back the reference that avro_schema_from_json_length handed to AddSchema.
    for (FEntry& Entry : m_Entries) avro_schema_decref(Entry.Schema);
}

bool FPlenxSchemaRegistry::AddSchema(std::string_view Type, std::string_view SchemaText, std::string_view IdText) {
    // A name already present, in any case, counts as success and keeps its first schema and id;
    // the new ones are not compared.
    if (Find(Type)) return true;
    int64 Id = 0;
    const auto [End, Error] = std::from_chars(IdText.data(), IdText.data() + IdText.size(), Id);
    // Checking End rejects trailing characters: "12x" parses as 12 but stops at the x. Empty text
    // and numbers beyond 64 bits set Error.
    if (Error != std::errc() || End != IdText.data() + IdText.size()) {
        LogWarning("The event schema {} has no usable id", Type);
        return false;
    }
    avro_schema_t Schema = nullptr;
    if (avro_schema_from_json_length(SchemaText.data(), SchemaText.size(), &Schema) != 0) {
        LogWarning("The event schema {} does not parse: {}", Type, avro_strerror());
        return false;
    }
    FEntry Entry{FString(Type), Schema, {}};
    // Most significant byte first: the shift runs from 56 down to 0, so an id of 258 ends in the
    // bytes 1 and 2. The cast to unsigned keeps the bit pattern of negative ids.
    for (size_t Byte = 0; Byte < Entry.IdBytes.size(); ++Byte)
        Entry.IdBytes[Byte] = uint8(uint64(Id) >> (56 - 8 * Byte));
    m_Entries.push_back(std::move(Entry));
    return true;
}

// The result points into m_Entries and a record keeps it as its Schema, so entries must not be
// added or moved while records exist. Get hands out a const registry, which rules out adding
// through it.
const FPlenxSchemaRegistry::FEntry* FPlenxSchemaRegistry::Find(std::string_view Type) const {
    for (const FEntry& Entry : m_Entries)
        if (EqualsIgnoreCase(Entry.Type, Type)) return &Entry;
    return nullptr;
}

std::vector<FString> FPlenxSchemaRegistry::GetTypes() const {
    std::vector<FString> Types;
    for (const FEntry& Entry : m_Entries) Types.push_back(Entry.Type);
    return Types;
}
