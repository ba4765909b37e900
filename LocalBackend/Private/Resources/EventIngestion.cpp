/*
 * Receives batches of binary event records over HTTP, decodes them with Avro and keeps the latest
 * in memory. The constructor builds the schemas and checks each against its id, after which they
 * are only read. Serve checks the request, cuts the body into parts and hands each to Decode,
 * which finds the schema by the part's leading id, checks the lengths and reads the fields. A bad
 * part is reported in the reply while the good ones are kept. Only the received events are shared
 * and changing, so only they are guarded by the lock.
 */
#include "Resources/EventIngestion.h"

#include <avro.h>
#include <fmt/format.h>

#include <array>
#include <cstring>

#include "Backend/Call.h"
#include "Frame/Service.h"

namespace {

// The boundary followed at once by an empty line, since the parts carry no headers. The same
// boundary stands in the terminator and the content type, and all three must change together.
// MaxBodyBytes counts this separator as 22 bytes: 2 + 2 + 14 + 4.
constexpr std::string_view PartSeparator = "\r\n--abcdefghijklmn\r\n\r\n";
constexpr std::string_view BodyTerminator = "\r\n--abcdefghijklmn--\r\n";
constexpr std::string_view ContentType = "multipart/mixed;boundary=abcdefghijklmn";
constexpr size_t SchemaIdBytes = 8;

// Both the value that a fingerprint starts from and the polynomial that the table is made with.
constexpr uint64 EmptyFingerprint = 0xc15d213aa4d7a795ull;

// Runs each of the 256 byte values through eight single-bit steps ahead of time, so that
// Fingerprint needs one lookup per byte.
constexpr std::array<uint64, 256> MakeFingerprintTable() {
    std::array<uint64, 256> Table{};
    for (uint64 Index = 0; Index < Table.size(); ++Index) {
        uint64 Value = Index;
        // 0 - (Value & 1) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in only for a set bit, without a branch.
        for (int Bit = 0; Bit < 8; ++Bit) Value = (Value >> 1) ^ (EmptyFingerprint & (0 - (Value & 1)));
        Table[Index] = Value;
    }
    return Table;
}

constexpr std::array<uint64, 256> FingerprintTable = MakeFingerprintTable();

FEventIngestion::FReply Refuse(int32 Status, std::string_view Message) {
    FJsonValue Body;
    Body.EditObject().Set("msg", Message);
    return {Status, Body};
}

/// The type as a schema's JSON gives it, and as its canonical form does, which drops the logical type.
std::pair<FString, FString> FieldTypes(const FString& Type) {
    // Both forms are encoded alike, as a long. Only the schema text keeps the logical type;
    // leaving it in the canonical form would change the fingerprint.
    if (Type == "timestamp") return {R"({"type":"long","logicalType":"timestamp-millis"})", R"("long")"};
    return {fmt::format(R"("{}")", Type), fmt::format(R"("{}")", Type)};
}

// Covers the Avro types that the four field types lead to; a value of another type becomes null.
FJsonValue ReadField(avro_value_t& Field) {
    switch (avro_value_get_type(&Field)) {
        case AVRO_INT32: {
            int32_t Value = 0;
            avro_value_get_int(&Field, &Value);
            return FJsonValue(int32(Value));
        }
        case AVRO_INT64: {
            int64_t Value = 0;
            avro_value_get_long(&Field, &Value);
            return FJsonValue(int64(Value));
        }
        case AVRO_FLOAT: {
            float Value = 0;
            avro_value_get_float(&Field, &Value);
            return FJsonValue(double(Value));
        }
        case AVRO_STRING: {
            const char* Text = nullptr;
            size_t Size = 0;
            avro_value_get_string(&Field, &Text, &Size);
            // The size counts the terminating zero.
            return FJsonValue(FString(Text, Size > 0 ? Size - 1 : 0));
        }
        default: return FJsonValue();
    }
}

/// Walks a record as its field types lay it out, and says whether each length fits in what is left: Avro's reader
/// would take a negative or oversized length on trust and ask its allocator for that much.
bool LengthsFit(std::string_view Record, const std::vector<FString>& Types) {
    // Never passes the end of the record, since each step is checked before it is taken. That
    // keeps Record.size() - At from wrapping below zero.
    size_t At = 0;
    // Reads Avro's variable-length integer: seven bits a byte, lowest group first, with the high
    // bit set while more follow. The bytes 80 01 give 128, which stands for 64. It fails when the
    // record ends too early or when ten bytes bring no last one.
    const auto ReadLong = [&](int64& Value) {
        uint64 ZigZag = 0;
        for (int Shift = 0; Shift < 64 && At < Record.size(); Shift += 7) {
            const auto Byte = static_cast<unsigned char>(Record[At++]);
            ZigZag |= uint64(Byte & 0x7f) << Shift;
            if (!(Byte & 0x80)) {
                // Undoes the zigzag coding, in which even codes are the numbers from zero up and
                // odd ones are negative: 4 gives 2, and 3 gives 1 ^ -1, which is -2.
                Value = int64(ZigZag >> 1) ^ -int64(ZigZag & 1);
                return true;
            }
        }
        return false;
    };
    for (const FString& Type : Types) {
        int64 Value = 0;
        if (Type == "float") {
            // A float is four plain bytes, unlike the other types, which all begin with a
            // variable-length integer.
            if (Record.size() - At < sizeof(float)) return false;
            At += sizeof(float);
        } else if (!ReadLong(Value)) {
            return false;
        } else if (Type == "string") {
            // Compared with what is left, rather than by adding to At, so that a huge length
            // cannot overflow the sum.
            if (Value < 0 || uint64(Value) > Record.size() - At) return false;
            At += size_t(Value);
        }
    }
    // Bytes after the last field pass here; Decode refuses them once the record is read.
    return true;
}

// Steps on by one byte, so two separators that share a line break both count. The result is
// therefore never below the number of parts that Serve cuts.
size_t CountParts(std::string_view Body) {
    size_t Count = 0;
    for (size_t At = Body.find(PartSeparator); At != std::string_view::npos; At = Body.find(PartSeparator, At + 1))
        ++Count;
    return Count;
}

}  // namespace

// Owns one reference to the Avro schema and one to the class made from it, and gives both back
// when destroyed.
struct FEventIngestion::FSchema {
    FString Name;
    /// "int", "timestamp", "float" or "string", in the order of the encoding.
    std::vector<FString> Types;
    int64 Id = 0;
    avro_schema_t Schema = nullptr;
    avro_value_iface_t* Class = nullptr;

    ~FSchema() {
        // Either pointer may still be null, as when the constructor throws over a wrong id before
        // it has parsed the schema.
        if (Class) avro_value_iface_decref(Class);
        if (Schema) avro_schema_decref(Schema);
    }
};

int64 FEventIngestion::Fingerprint(std::string_view CanonicalForm) {
    uint64 Value = EmptyFingerprint;
    for (const char Byte : CanonicalForm) {
        Value = (Value >> 8) ^ FingerprintTable[(Value ^ static_cast<unsigned char>(Byte)) & 0xff];
    }
    // Keeps the same 64 bits, so a fingerprint with its top bit set is a negative id. The schema
    // list writes its ids as signed numbers too.
    return static_cast<int64>(Value);
}

FEventIngestion::FEventIngestion(const FJsonValue& Schemas, FString Title, FString Ticket)
    : m_Path(Title.empty() ? FString() : fmt::format("/{}/v1/event", Title)), m_Ticket(std::move(Ticket)) {
    // Each field is a pair of name and type. Two texts grow side by side: one for Avro to parse,
    // and the canonical one for the fingerprint.
    for (const FJsonValue& Entry : Schemas.AsArray()) {
        auto Schema = std::make_unique<FSchema>();
        Schema->Name = Entry["name"].AsString();
        FString Fields;
        FString CanonicalFields;
        for (const FJsonValue& Field : Entry["fields"].AsArray()) {
            const auto [Type, CanonicalType] = FieldTypes(Field.AsArray().at(1).AsString());
            const FString& Name = Field.AsArray().at(0).AsString();
            Schema->Types.push_back(Field.AsArray().at(1).AsString());
            Fields += fmt::format(R"({}{{"name":"{}","type":{}}})", Fields.empty() ? "" : ",", Name, Type);
            CanonicalFields +=
                fmt::format(R"({}{{"name":"{}","type":{}}})", CanonicalFields.empty() ? "" : ",", Name, CanonicalType);
        }
        const FString Text = fmt::format(R"({{"type":"record","name":"{}","fields":[{}]}})", Schema->Name, Fields);
        // The canonical form puts the name before the type. The fingerprint covers the exact text,
        // so the order, the quotes and the lack of spaces all matter.
        const FString Canonical =
            fmt::format(R"({{"name":"{}","type":"record","fields":[{}]}})", Schema->Name, CanonicalFields);
        Schema->Id = std::stoll(Entry["id"].AsString());
        // Stops at startup on a mismatch, since records tagged with this id would otherwise be
        // read with the wrong layout.
        if (Fingerprint(Canonical) != Schema->Id) {
            throw std::runtime_error(fmt::format("The event schema {} is not that of its id", Schema->Name));
        }
        if (avro_schema_from_json_length(Text.data(), Text.size(), &Schema->Schema) != 0) {
            throw std::runtime_error(
                fmt::format("The event schema {} does not parse: {}", Schema->Name, avro_strerror()));
        }
        Schema->Class = avro_generic_class_from_schema(Schema->Schema);
        m_Schemas.push_back(std::move(Schema));
    }
}

// Defined here because destroying the schema pointers needs the complete FSchema, which the header
// only declares.
FEventIngestion::~FEventIngestion() = default;

bool FEventIngestion::Handles(std::string_view Path) const {
    // An empty path means that no title was given, and then no request matches, not even one with
    // an empty path.
    return !m_Path.empty() && Path == m_Path;
}

FEventIngestion::FReply FEventIngestion::Serve(const FServiceRequest& Request) {
    // Without a ticket of its own the service refuses all requests, so a missing header cannot
    // match an empty ticket.
    if (m_Ticket.empty() || GetHeader(Request.Headers, "x-brimle-ticket") != m_Ticket) {
        return Refuse(HttpStatus::Unauthorized, "The ticket is wrong.");
    }
    if (Request.Verb != "POST" || GetHeader(Request.Headers, "Content-Type") != ContentType) {
        return Refuse(HttpStatus::BadRequest, "The body is no multipart of records.");
    }
    if (Request.Query["platform"].AsString() != "IOS" || Request.Query["uid"].AsString().empty()) {
        return Refuse(HttpStatus::BadRequest, "The platform or the user is missing.");
    }
    std::string_view Body = Request.Body;
    if (!Body.ends_with(BodyTerminator)) return Refuse(HttpStatus::BadRequest, "The body has no end.");
    // Taken off first, or the last part would carry the terminator as left-over bytes and be
    // refused.
    Body.remove_suffix(BodyTerminator.size());
    // Counted over the whole body before the first part is decoded, so an oversized batch costs
    // only a search.
    if (CountParts(Body) > MaxRecordsPerBatch) {
        return Refuse(HttpStatus::PayloadTooLarge,
                      fmt::format("A batch holds at most {} records.", MaxRecordsPerBatch));
    }
    const FString Sender = Request.Query["uid"].AsString();

    int32 Parts = 0;
    std::vector<FReceivedEvent> Decoded;
    FJsonArray Errors;
    // Every part begins with a separator; what comes before the first one is no part.
    for (size_t Begin = Body.find(PartSeparator); Begin != std::string_view::npos;) {
        Begin += PartSeparator.size();
        const size_t End = Body.find(PartSeparator, Begin);
        // The last part has no separator after it and runs to the end of the body.
        const std::string_view Part = Body.substr(Begin, End == std::string_view::npos ? End : End - Begin);
        ++Parts;
        std::variant<FReceivedEvent, FString> Result = Decode(Part, Sender);
        if (auto* Event = std::get_if<FReceivedEvent>(&Result)) {
            Decoded.push_back(std::move(*Event));
        } else {
            // Parts are numbered from 1 and refused ones count too, so the number gives the place
            // in the upload.
            Errors.push_back(fmt::format("part {}: {}", Parts, std::get<FString>(Result)));
        }
        Begin = End;
    }

    FJsonValue Reply;
    FJsonObject& Fields = Reply.EditObject();
    Fields.Set("EventsInRequest", Parts);
    Fields.Set("EventsQueued", int32(Decoded.size()));
    Fields.Set("NoErrors", Errors.empty());
    if (!Errors.empty()) Fields.Set("Errors", std::move(Errors));
    // Taken only after decoding, so uploads on several threads decode side by side. It covers both
    // the append and the trim, so a reader never sees more than MaxKept.
    const std::lock_guard Guard(m_Lock);
    std::ranges::move(Decoded, std::back_inserter(m_Received));
    // Drops the oldest: with 990 kept and 20 arriving, the first 10 go.
    if (m_Received.size() > MaxKept) m_Received.erase(m_Received.begin(), m_Received.end() - MaxKept);
    return {HttpStatus::Ok, Reply};
}

std::vector<FReceivedEvent> FEventIngestion::GetReceived() const {
    const std::lock_guard Guard(m_Lock);
    return {m_Received.begin(), m_Received.end()};
}

std::variant<FReceivedEvent, FString> FEventIngestion::Decode(std::string_view Part, std::string_view Sender) const {
    if (Part.size() < SchemaIdBytes) return FString("too short for a schema id");
    uint64 Bits = 0;
    // The id comes highest byte first: a part that begins with six zero bytes, then 01 02, has the
    // id 258.
    for (size_t Index = 0; Index < SchemaIdBytes; ++Index) Bits = (Bits << 8) | static_cast<unsigned char>(Part[Index]);
    const auto Id = static_cast<int64>(Bits);
    const auto Found = std::ranges::find(m_Schemas, Id, [](const auto& Schema) { return Schema->Id; });
    if (Found == m_Schemas.end()) return fmt::format("unknown schema id {}", Id);
    const FSchema& Schema = **Found;

    const std::string_view Record = Part.substr(SchemaIdBytes);
    // Must come before Avro's reader, which acts on the lengths that it finds.
    if (!LengthsFit(Record, Schema.Types)) return fmt::format("{} does not decode", Schema.Name);
    // The owning pointers here and below release the reader and the value on each early return.
    const std::unique_ptr<std::remove_pointer_t<avro_reader_t>, void (*)(avro_reader_t)> Reader(
        avro_reader_memory(Record.data(), int64_t(Record.size())), avro_reader_free);
    avro_value_t Value;
    avro_generic_value_new(Schema.Class, &Value);
    const std::unique_ptr<avro_value_t, void (*)(avro_value_t*)> Owned(&Value, avro_value_decref);
    if (avro_value_read(Reader.get(), &Value) != 0) return fmt::format("{} does not decode", Schema.Name);
    // A memory reader knows its end only once it has tried to read past it.
    char Extra = 0;
    // Zero means that the read succeeded, so a byte was left over.
    if (avro_read(Reader.get(), &Extra, 1) == 0) return fmt::format("{} has bytes left over", Schema.Name);

    FReceivedEvent Event{.Type = Schema.Name};
    FJsonObject& Fields = Event.Fields.EditObject();
    size_t Count = 0;
    avro_value_get_size(&Value, &Count);
    for (size_t Index = 0; Index < Count; ++Index) {
        avro_value_t Field;
        const char* Name = nullptr;
        avro_value_get_by_index(&Value, Index, &Field, &Name);
        Fields.Append(Name, ReadField(Field));
    }
    // An upload speaks for the player that it names, and for nobody else.
    if (Event.Fields["platform_account_id"].AsString() != Sender)
        return fmt::format("{} is another player's", Schema.Name);
    Event.Sender = FString(Sender);
    return Event;
}
