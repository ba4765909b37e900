#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "Core/Json.h"
#include "LocalBackend.h"

struct FServiceRequest;

/// The stand-in for the makers' event-ingestion service, which speaks that service's own form: a POST of schema-tagged
/// Avro records in a multipart body, its ticket in "x-brimle-ticket", outside the back end's key and token, and a JSON
/// answer. It keeps what it decodes in memory, for tests and scenarios to read; it logs no record.
class FEventIngestion {
public:
    /// The latest records kept, so that a long run's memory stays flat.
    static constexpr size_t MaxKept = 1000;
    /// The game sends at most 201 records at once. A batch of more is refused before any of it is decoded, so that
    /// what one upload holds in memory stays as small as its records.
    static constexpr size_t MaxRecordsPerBatch = 500;
    /// A record's bytes are at most 512, behind its 22-byte separator and 8-byte schema id; the terminator ends it.
    static constexpr size_t MaxBodyBytes = MaxRecordsPerBatch * (22 + 8 + 512) + 22;

    struct FReply {
        int32 Status = 200;
        FJsonValue Body;
    };

    /// Throws when a schema does not parse or its id is not the fingerprint of its fields.
    FEventIngestion(const FJsonValue& Schemas, FString Title, FString Ticket);
    ~FEventIngestion();

    /// "/{title}/v1/event"; nothing without a title.
    bool Handles(std::string_view Path) const;
    /// Any thread.
    FReply Serve(const FServiceRequest& Request);
    /// The latest `MaxKept`, in arrival order.
    std::vector<FReceivedEvent> GetReceived() const;

    /// The id of a schema: the 64-bit fingerprint of its canonical form, as the records carry it.
    static int64 Fingerprint(std::string_view CanonicalForm);

private:
    struct FSchema;

    /// The record, or the reason it is refused.
    std::variant<FReceivedEvent, FString> Decode(std::string_view Part, std::string_view Sender) const;

    std::vector<std::unique_ptr<FSchema>> m_Schemas;
    FString m_Path;
    FString m_Ticket;
    mutable std::mutex m_Lock;
    std::deque<FReceivedEvent> m_Received;
};
