#include "PlenxCore/PlenxRecord.h"

#include <fmt/format.h>
#include <charconv>
#include <cstdlib>

#include "Core/Strings.h"

namespace {

/// The most bytes the service reads for one value.
constexpr int64 MaxValueBytes = 512;

/// An optional sign, then digits with at most one point; a sign or a point alone counts, and reads as zero.
bool IsNumeric(std::string_view Text, bool& bHasPoint) {
    bHasPoint = false;
    if (Text.empty()) return false;
    if (Text.front() == '+' || Text.front() == '-') Text.remove_prefix(1);
    for (const char Character : Text) {
        if (Character == '.' && !bHasPoint) {
            bHasPoint = true;
        } else if (Character < '0' || Character > '9') {
            return false;
        }
    }
    return true;
}

avro_datum_t IntValue(std::string_view Text) {
    if (!Text.empty() && Text.front() == '+') Text.remove_prefix(1);
    int64 Value = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    const bool bInRange = Error == std::errc() && Value >= -2147483647 && Value <= 2147483647;
    return avro_int32(bInRange ? int32(Value) : 0);
}

avro_datum_t FloatValue(std::string_view Text) {
    return avro_float(std::strtof(FString(Text).c_str(), nullptr));
}

/// The value that the attribute text stands for, when the field's own type does not decide it.
avro_datum_t ValueOfText(std::string_view Text) {
    bool bHasPoint = false;
    if (EqualsIgnoreCase(Text, "null")) return avro_null();
    if (IsNumeric(Text, bHasPoint)) return bHasPoint ? FloatValue(Text) : IntValue(Text);
    if (Text == "true") return avro_int32(1);
    if (Text == "false") return avro_int32(0);
    return avro_string(NarrowToAscii(Text).c_str());
}

void Set(FPlenxRecord& Record, std::string_view Field, avro_datum_t Value) {
    avro_record_set(Record.Datum, FString(Field).c_str(), Value);
    avro_datum_decref(Value);
}

}  // namespace

FString NarrowToAscii(std::string_view Text) {
    // One '?' for each character above 127, however many bytes it takes in UTF-8.
    FString Narrowed;
    Narrowed.reserve(Text.size());
    for (const char Byte : Text) {
        const auto Unsigned = static_cast<unsigned char>(Byte);
        if (Unsigned < 128) {
            Narrowed += Byte;
        } else if ((Unsigned & 0xC0) != 0x80) {
            Narrowed += '?';
        }
    }
    return Narrowed;
}

FPlenxRecord::FPlenxRecord(FPlenxRecord&& Other) noexcept
    : RecordType(std::move(Other.RecordType)),
      Schema(Other.Schema),
      Payload(std::move(Other.Payload)),
      Datum(std::exchange(Other.Datum, nullptr)) {}

FPlenxRecord& FPlenxRecord::operator=(FPlenxRecord&& Other) noexcept {
    if (this != &Other) {
        if (Datum) avro_datum_decref(Datum);
        RecordType = std::move(Other.RecordType);
        Schema = Other.Schema;
        Payload = std::move(Other.Payload);
        Datum = std::exchange(Other.Datum, nullptr);
    }
    return *this;
}

FPlenxRecord::~FPlenxRecord() {
    if (Datum) avro_datum_decref(Datum);
}

std::optional<FPlenxRecord> BeginRecord(std::string_view Type, const FPlenxCommonFields& Common) {
    const FPlenxSchemaRegistry::FEntry* Entry = FPlenxSchemaRegistry::Get().Find(Type);
    if (!Entry) return std::nullopt;
    FPlenxRecord Record;
    Record.RecordType = FString(Type);
    Record.Schema = Entry;
    Record.Datum = avro_record(Entry->Schema);
    SetStringField(Record, "session_id", Common.SessionId);
    SetStringField(Record, "loc_id", Common.LocId);
    SetStringField(Record, "platform_account_id", Common.PlatformAccountId);
    SetStringField(Record, "device_id", Common.DeviceId);
    Set(Record, "event_time_utc", avro_int64(Common.EventTimeMs));
    SetIntField(Record, "session_time_sec", Common.SessionTimeSec);
    SetStringField(Record, "user_id", Common.UserId);
    SetIntField(Record, "platform_id", 10);
    return Record;
}

void SetStringField(FPlenxRecord& Record, std::string_view Field, std::string_view Text) {
    Set(Record, Field, avro_string(NarrowToAscii(Text).c_str()));
}

void SetIntField(FPlenxRecord& Record, std::string_view Field, int32 Value) {
    Set(Record, Field, avro_int32(Value));
}

void SetAttribute(FPlenxRecord& Record, std::string_view Name, std::string_view Text) {
    const FString Field = NarrowToAscii(Name);
    // The library's lookup by name fails on a name that is no field, so the index is asked first. Such an attribute
    // is kept with the record, and never encoded.
    const avro_schema_t Schema = Record.Schema->Schema;
    const int FieldIndex = avro_schema_record_field_get_index(Schema, Field.c_str());
    const avro_schema_t FieldSchema =
        FieldIndex >= 0 ? avro_schema_record_field_get_by_index(Schema, FieldIndex) : nullptr;
    bool bHasPoint = false;
    if (FieldSchema && is_avro_string(FieldSchema)) {
        SetStringField(Record, Field, Text);
    } else if (FieldSchema && is_avro_float(FieldSchema) && IsNumeric(Text, bHasPoint)) {
        Set(Record, Field, FloatValue(Text));
    } else {
        Set(Record, Field, ValueOfText(Text));
    }
}

std::optional<FString> GeneratePayload(FPlenxRecord& Record) {
    if (!Record.Payload.empty()) return std::nullopt;
    // The library leaks a record that it is asked to measure with a field missing, so that case is caught here.
    const avro_schema_t Schema = Record.Schema->Schema;
    for (size_t Index = 0; Index < avro_schema_record_size(Schema); ++Index) {
        const char* Field = avro_schema_record_field_name(Schema, int(Index));
        avro_datum_t Held = nullptr;
        if (avro_record_get(Record.Datum, Field, &Held) != 0) return fmt::format("the field {} has no value", Field);
    }
    if (!avro_schema_datum_validate(Record.Schema->Schema, Record.Datum))
        return fmt::format("{} has a field missing or of another type", Record.RecordType);
    // Measuring writes nothing, but the library still asks for a writer.
    char Unused = 0;
    const avro_writer_t Measure = avro_writer_memory(&Unused, 0);
    const int64 Size = avro_size_data(Measure, Record.Schema->Schema, Record.Datum);
    avro_writer_free(Measure);
    if (Size < 0) return FString(avro_strerror());
    // A value takes at most 512 bytes; the service reads no longer one. Measured first, since the library leaks the
    // state of a write that runs out of room.
    if (Size > MaxValueBytes) return fmt::format("the value takes {} bytes, more than {}", Size, MaxValueBytes);
    FString Payload(Record.Schema->IdBytes.begin(), Record.Schema->IdBytes.end());
    Payload.resize(Payload.size() + size_t(Size));
    const avro_writer_t Writer = avro_writer_memory(Payload.data() + Record.Schema->IdBytes.size(), Size);
    const int Error = avro_write_data(Writer, nullptr, Record.Datum);
    avro_writer_free(Writer);
    if (Error != 0) return FString(avro_strerror());
    Record.Payload = std::move(Payload);
    return std::nullopt;
}
