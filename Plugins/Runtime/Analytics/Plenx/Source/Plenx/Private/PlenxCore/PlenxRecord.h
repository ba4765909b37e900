#pragma once

#include "PlenxCore/PlenxSchemas.h"

/// What every record of a session says about where and when it was made.
struct FPlenxCommonFields {
    FString SessionId;
    FString LocId;
    FString PlatformAccountId;
    FString DeviceId;
    FString UserId;
    /// Milliseconds since 1970 on the server's clock.
    int64 EventTimeMs = 0;
    int32 SessionTimeSec = 0;
};

/// One event on its way to the ingestion service: its fields as Avro values, and once encoded, the bytes that go on
/// the wire, kept so that a retried upload sends the same bytes without encoding again.
struct FPlenxRecord {
    FString RecordType;
    const FPlenxSchemaRegistry::FEntry* Schema = nullptr;
    FString Payload;
    /// An Avro record value; a field may hold a value of another type than its schema's, and the record then fails
    /// to encode.
    avro_datum_t Datum = nullptr;

    FPlenxRecord() = default;
    FPlenxRecord(FPlenxRecord&& Other) noexcept;
    FPlenxRecord& operator=(FPlenxRecord&& Other) noexcept;
    ~FPlenxRecord();
};

/// The text with every character above 127 as '?', as the service takes it.
FString NarrowToAscii(std::string_view Text);

/// A record of the type with the common fields set; nothing when the service knows no such type (in any case).
std::optional<FPlenxRecord> BeginRecord(std::string_view Type, const FPlenxCommonFields& Common);

/// Sets a field to the text, with every character above 127 as '?'.
void SetStringField(FPlenxRecord& Record, std::string_view Field, std::string_view Text);
void SetIntField(FPlenxRecord& Record, std::string_view Field, int32 Value);

/// Sets the field named like an event attribute (a name above 127 narrowed too) to its text as a value: a string field
/// takes the text and a float field any number as they stand; otherwise "null" (any case) is null, a whole number an
/// int (0 out of range), a number with a point a float, "true" and "false" 1 and 0, and anything else a string.
void SetAttribute(FPlenxRecord& Record, std::string_view Name, std::string_view Text);

/// Makes the payload, the schema id's eight bytes and the record's binary encoding, once. On failure the payload stays
/// empty and the library's reason is returned.
std::optional<FString> GeneratePayload(FPlenxRecord& Record);
