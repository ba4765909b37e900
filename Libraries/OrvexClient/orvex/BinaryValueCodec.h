#pragma once

#include "apiframework/Encoder.h"
#include "orvex/Types.h"

namespace orvex {

/// The compact form of a value tree: each value is a tag byte and a payload whose shape the tag fixes.
class BinaryValueCodec {
public:
    /// Why damaged data gave null.
    enum class Fault {
        None,
        /// A tag outside the form, an item cut short, a key that is no text, nesting too deep, or bytes left over.
        Damaged,
        /// An unsigned 64-bit number of 2^63 or more, which an `Integer` cannot hold.
        IntegerTooLarge,
    };

    /// Appends one item.
    static void writeValue(const Value* value, apiframework::ByteBuffer& buffer);
    /// `writeValue` after reserving exactly the room it needs.
    static void encode(const Value* value, apiframework::ByteBuffer& buffer);

    /// Consumes one item. Damage anywhere in it gives null and marks the buffer failed, which tells it from a null
    /// item.
    static ValuePtr readValue(apiframework::ByteBuffer& buffer);
    /// Consumes the one item that makes up all the rest of the buffer; anything after it is damage, as above.
    static ValuePtr decode(apiframework::ByteBuffer& buffer);
    /// `decode` of these bytes, which it reads where they lie; `fault` says why it gave null for damage.
    static ValuePtr decode(std::string_view bytes, Fault& fault);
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
