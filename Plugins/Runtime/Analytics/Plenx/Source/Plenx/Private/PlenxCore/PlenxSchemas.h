#pragma once

#include <avro.h>

#include "Core/CoreTypes.h"

/// The parsed schemas of the record types that the ingestion service knows, by type name (any case), each with the
/// id that the records carry in front of their bytes. Filled once for the whole process; safe to read from any thread.
class FPlenxSchemaRegistry {
public:
    struct FEntry {
        FString Type;
        avro_schema_t Schema = nullptr;
        /// The id in big-endian byte order, as it goes on the wire.
        std::array<uint8, 8> IdBytes{};
    };

    /// The registry with the 22 record types of the service.
    static const FPlenxSchemaRegistry& Get();

    /// False, with the library's reason in the log, when the text does not parse or the id is no decimal number.
    /// A type already held is kept as it is.
    bool AddSchema(std::string_view Type, std::string_view SchemaText, std::string_view IdText);
    const FEntry* Find(std::string_view Type) const;
    /// The registered types, in the order they were added.
    std::vector<FString> GetTypes() const;

    FPlenxSchemaRegistry() = default;
    FPlenxSchemaRegistry(const FPlenxSchemaRegistry&) = delete;
    FPlenxSchemaRegistry& operator=(const FPlenxSchemaRegistry&) = delete;
    ~FPlenxSchemaRegistry();

private:
    std::vector<FEntry> m_Entries;
};
