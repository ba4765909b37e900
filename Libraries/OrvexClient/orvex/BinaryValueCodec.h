#pragma once

#include "apiframework/Encoder.h"
#include "orvex/Types.h"

namespace orvex {

/// The compact form of a value tree: each value is a tag byte and a payload whose shape the tag fixes.
class BinaryValueCodec {
public:
    /// Appends one item.
    static void writeValue(const Value* value, apiframework::ByteBuffer& buffer);
    /// `writeValue` after reserving exactly the room it needs.
    static void encode(const Value* value, apiframework::ByteBuffer& buffer);

    /// Consumes one item. Damage anywhere in it gives null and marks the buffer failed, which tells it from a null
    /// item.
    static ValuePtr readValue(apiframework::ByteBuffer& buffer);
    /// Consumes the one item that makes up all the rest of the buffer; anything after it is damage, as above.
    static ValuePtr decode(apiframework::ByteBuffer& buffer);
};

/// The compact form as the content type of requests and replies.
class OrvexEncoder final : public apiframework::Encoder {
public:
    static constexpr std::string_view contentType() { return "application/x-zq-binary"; }

    /// Registers one, unless the content type has an encoder already.
    static void registerIfMissing();

    void encode(const Value* value, apiframework::ByteBuffer& buffer) const override;
    /// The body of a reply with status 500 is an error page, and decodes to one `String`.
    ValuePtr decode(std::int32_t statusCode, apiframework::ByteBuffer& buffer) const override;
};

}  // namespace orvex
