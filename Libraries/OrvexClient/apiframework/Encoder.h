#pragma once

#include "apiframework/ByteBuffer.h"
#include "apiframework/Value.h"

namespace apiframework {

/// How many lists and maps a decoder lets lie inside one another. Far beyond real data, far below the stack's end.
inline constexpr int kMaxNestingDepth = 200;

/// Turns value trees into the bytes of one content type and back. Keeps no state between calls.
class Encoder {
public:
    virtual ~Encoder() = default;

    /// Appends to the buffer; writes nothing for a root that the content type cannot hold.
    virtual void encode(const Value* value, ByteBuffer& buffer) const = 0;
    /// Null for data that cannot be read.
    virtual ValuePtr decode(std::int32_t statusCode, ByteBuffer& buffer) const = 0;

    /// `encode` into a text of its own.
    string encodeToString(const Value* value) const;
    /// `decode` of a copy of the given bytes.
    ValuePtr decodeString(std::string_view bytes, std::int32_t statusCode = 200) const;
};

/// Only maps and lists can be the root. Dates and byte blocks have no JSON form and are written as null.
class JSONEncoder final : public Encoder {
public:
    static constexpr std::string_view contentType() { return "application/json"; }

    void encode(const Value* value, ByteBuffer& buffer) const override;
    ValuePtr decode(std::int32_t statusCode, ByteBuffer& buffer) const override;
};

/// The whole body is one `String`.
class TextEncoder final : public Encoder {
public:
    static constexpr std::string_view contentType() { return "text/plain"; }

    void encode(const Value* value, ByteBuffer& buffer) const override;
    ValuePtr decode(std::int32_t statusCode, ByteBuffer& buffer) const override;
};

/// The process-wide table of encoders by content type; it starts with JSON and plain text.
/// It has no lock: register at start-up, before any request is sent.
class EncoderRegistry {
public:
    static EncoderRegistry& instance();

    /// Replaces an earlier encoder of that content type.
    static void registerEncoder(std::string_view contentType, std::shared_ptr<Encoder> encoder);
    /// Compares the whole text exactly; empty when there is none.
    static std::shared_ptr<Encoder> find(std::string_view contentType);

private:
    EncoderRegistry();

    map<string, std::shared_ptr<Encoder>> encoders_;
};

}  // namespace apiframework
