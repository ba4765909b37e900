#include "apiframework/Encoder.h"

namespace apiframework {

string Encoder::encodeToString(const Value* value) const {
    Bytes bytes;
    Stream stream(bytes);
    ByteBuffer buffer(stream);
    encode(value, buffer);
    return string(bytes.begin(), bytes.end());
}

ValuePtr Encoder::decodeString(std::string_view bytes, std::int32_t statusCode) const {
    Bytes copy(bytes.begin(), bytes.end());
    Stream stream(copy);
    ByteBuffer buffer(stream);
    return decode(statusCode, buffer);
}

void TextEncoder::encode(const Value* value, ByteBuffer& buffer) const {
    if (!valueAs<String>(value)) return;
    const string text = String::fromValue(value);
    buffer.writeRaw(text.data(), text.size());
}

ValuePtr TextEncoder::decode(std::int32_t, ByteBuffer& buffer) const {
    return String::create(buffer.readView(buffer.remaining()));
}

EncoderRegistry::EncoderRegistry() {
    encoders_.emplace(JSONEncoder::contentType(), makeShared<JSONEncoder>());
    encoders_.emplace(TextEncoder::contentType(), makeShared<TextEncoder>());
}

EncoderRegistry& EncoderRegistry::instance() {
    static EncoderRegistry registry;
    return registry;
}

void EncoderRegistry::registerEncoder(std::string_view contentType, std::shared_ptr<Encoder> encoder) {
    instance().encoders_.insert_or_assign(string(contentType), std::move(encoder));
}

std::shared_ptr<Encoder> EncoderRegistry::find(std::string_view contentType) {
    const auto& encoders = instance().encoders_;
    const auto found = encoders.find(contentType);
    return found == encoders.end() ? nullptr : found->second;
}

}  // namespace apiframework
