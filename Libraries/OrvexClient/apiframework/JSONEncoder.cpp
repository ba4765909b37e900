#include <rapidjson/writer.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "apiframework/Encoder.h"
#include "apiframework/NodePool.h"

namespace apiframework {
namespace {

/// RapidJSON's allocator concept over the library's hooks. RapidJSON makes these with `new`, hence the base.
struct JsonAllocator : HookAllocated {
    [[maybe_unused]] static constexpr bool kNeedFree = true;
    void* Malloc(std::size_t size) { return allocate(size); }
    void* Realloc(void* memory, std::size_t, std::size_t size) { return reallocate(memory, size); }
    static void Free(void* memory) { deallocate(memory); }
};

/// RapidJSON's output stream concept.
struct JsonOutput {
    using Ch = char;
    void Put(char character) { buffer.writeInt8(character); }
    void Flush() {}

    ByteBuffer& buffer;
};

using Utf8 = rapidjson::UTF8<>;
using JsonWriter = rapidjson::Writer<JsonOutput, Utf8, Utf8, JsonAllocator>;

bool isContainer(const Value* value) {
    return valueAs<Map>(value) || valueAs<List>(value);
}

void write(const Value* value, JsonWriter& writer) {
    if (const auto* entries = valueAs<Map>(value)) {
        writer.StartObject();
        for (const auto& [key, entry] : *entries) {
            writer.Key(key.c_str());
            write(entry.get(), writer);
        }
        writer.EndObject();
    } else if (const auto* elements = valueAs<List>(value)) {
        writer.StartArray();
        for (const ValuePtr& element : *elements) write(element.get(), writer);
        writer.EndArray();
    } else if (const auto* text = valueAs<String>(value)) {
        writer.String(text->c_str());
    } else if (const auto* integer = valueAs<Integer>(value)) {
        writer.Int64(integer->value());
    } else if (const auto* flag = valueAs<Bool>(value)) {
        writer.Bool(flag->value());
    } else if (const auto* number = valueAs<Double>(value); number && std::isfinite(number->value())) {
        writer.Double(number->value());
    } else {
        writer.Null();
    }
}

/// Reads standard JSON into a tree: no comments, no trailing commas, nothing but white space after the root. It works
/// on the bytes themselves, and hands a text without escapes to its node straight from them; a call for every byte,
/// as a reader over a stream makes, would cost more than the tree.
class TreeReader {
public:
    explicit TreeReader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    /// Null for anything but one whole value.
    ValuePtr read() {
        ValuePtr root;
        skipSpace();
        if (!readValue(root, 0)) return nullptr;
        skipSpace();
        return at_ == end_ ? std::move(root) : nullptr;
    }

private:
    bool atEnd() const { return at_ == end_; }
    bool isNext(char character) const { return at_ != end_ && *at_ == character; }
    bool skip(char character) {
        if (!isNext(character)) return false;
        ++at_;
        return true;
    }

    void skipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    /// `depth` counts the containers around the value.
    bool readValue(ValuePtr& value, int depth) {
        if (atEnd()) return false;
        switch (*at_) {
            case '{': return readObject(value, depth + 1);
            case '[': return readArray(value, depth + 1);
            case '"': {
                std::string_view text;
                if (!readText(text)) return false;
                value = nodes_.makeString(text);
                return true;
            }
            case 't': return readWord("true") && (value = nodes_.make<Bool>(true), true);
            case 'f': return readWord("false") && (value = nodes_.make<Bool>(false), true);
            case 'n': return readWord("null");
            default: return readNumber(value);
        }
    }

    bool readWord(std::string_view word) {
        if (static_cast<std::size_t>(end_ - at_) < word.size() || std::memcmp(at_, word.data(), word.size()) != 0)
            return false;
        at_ += word.size();
        return true;
    }

    // Each container's items wait on a stack shared by all open containers until its end, so that it is made once,
    // at its final size. An item is read into a value of its own first: the items inside it may move the stack.

    bool readObject(ValuePtr& object, int depth) {
        if (depth > kMaxNestingDepth) return false;
        ++at_;
        const std::size_t first = members_.size();
        skipSpace();
        if (!skip('}')) {
            do {
                skipSpace();
                std::string_view key;
                if (!isNext('"') || !readText(key)) return false;
                members_.emplace_back(nodes_, key, nullptr);
                skipSpace();
                if (!skip(':')) return false;
                skipSpace();
                ValuePtr member;
                if (!readValue(member, depth)) return false;
                members_.back().value = std::move(member);
                skipSpace();
            } while (skip(','));
            if (!skip('}')) return false;
        }
        object = nodes_.makeMap(std::span(members_).subspan(first));
        members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(first), members_.end());
        return true;
    }

    bool readArray(ValuePtr& array, int depth) {
        if (depth > kMaxNestingDepth) return false;
        ++at_;
        const std::size_t first = elements_.size();
        skipSpace();
        if (!skip(']')) {
            do {
                skipSpace();
                ValuePtr element;
                if (!readValue(element, depth)) return false;
                elements_.push_back(std::move(element));
                skipSpace();
            } while (skip(','));
            if (!skip(']')) return false;
        }
        array = nodes_.makeList(std::span(elements_).subspan(first));
        elements_.resize(first);
        return true;
    }

    /// JSON's grammar of numbers. A whole number that a signed 64 bits hold is an integer, and every other a double;
    /// one beyond a double's range is refused, and one too small for it is as near to nought as a double goes.
    bool readNumber(ValuePtr& value) {
        const char* const start = at_;
        skip('-');
        if (!skip('0') && !skipDigits()) return false;
        bool isWhole = true;
        if (skip('.')) {
            if (!skipDigits()) return false;
            isWhole = false;
        }
        if (skip('e') || skip('E')) {
            if (!skip('+')) skip('-');
            if (!skipDigits()) return false;
            isWhole = false;
        }
        if (std::int64_t whole = 0; isWhole) {
            if (const auto [stop, error] = std::from_chars(start, at_, whole); error == std::errc() && stop == at_) {
                value = nodes_.make<Integer>(whole);
                return true;
            }
        }
        double number = 0;
        const auto [stop, error] = std::from_chars(start, at_, number);
        if (error == std::errc::result_out_of_range) {
            number = std::strtod(string(start, at_).c_str(), nullptr);
            if (!std::isfinite(number)) return false;
        } else if (error != std::errc() || stop != at_) {
            return false;
        }
        value = nodes_.make<apiframework::Double>(number);
        return true;
    }

    /// At least one.
    bool skipDigits() {
        const char* const start = at_;
        while (at_ != end_ && *at_ >= '0' && *at_ <= '9') ++at_;
        return at_ != start;
    }

    /// A text from its opening quote: a view of the bytes themselves when it has no escape, else of the text with its
    /// escapes undone, which lasts until the next text is read. A control character must be escaped; any other byte
    /// is taken as it is.
    bool readText(std::string_view& text) {
        const char* plain = ++at_;
        skipPlain();
        if (skip('"')) {
            text = {plain, static_cast<std::size_t>(at_ - 1 - plain)};
            return true;
        }
        unescaped_.clear();
        for (;;) {
            unescaped_.append(plain, at_);
            if (skip('"')) break;
            if (!skip('\\') || !unescape()) return false;
            plain = at_;
            skipPlain();
        }
        text = unescaped_;
        return true;
    }

    /// Up to a quote, a backslash, a control character or the end.
    void skipPlain() {
        while (at_ != end_ && kIsPlain[static_cast<unsigned char>(*at_)]) ++at_;
    }

    /// The escape after a backslash.
    bool unescape() {
        if (atEnd()) return false;
        const char escaped = *at_++;
        switch (escaped) {
            case '"':
            case '\\':
            case '/': unescaped_ += escaped; return true;
            case 'b': unescaped_ += '\b'; return true;
            case 'f': unescaped_ += '\f'; return true;
            case 'n': unescaped_ += '\n'; return true;
            case 'r': unescaped_ += '\r'; return true;
            case 't': unescaped_ += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        std::uint32_t codePoint = 0;
        if (!readHex(codePoint)) return false;
        // The first half of a pair needs the second straight after it. A second half alone is taken as it comes.
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            std::uint32_t second = 0;
            if (!skip('\\') || !skip('u') || !readHex(second) || second < 0xDC00 || second > 0xDFFF) return false;
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (second - 0xDC00);
        }
        appendUtf8(codePoint);
        return true;
    }

    bool readHex(std::uint32_t& number) {
        if (end_ - at_ < 4) return false;
        const auto [stop, error] = std::from_chars(at_, at_ + 4, number, 16);
        if (error != std::errc() || stop != at_ + 4) return false;
        at_ += 4;
        return true;
    }

    void appendUtf8(std::uint32_t codePoint) {
        const auto put = [this](std::uint32_t byte) { unescaped_ += static_cast<char>(byte); };
        if (codePoint < 0x80) return put(codePoint);
        if (codePoint < 0x800) return put(0xC0 | codePoint >> 6), put(0x80 | (codePoint & 0x3F));
        if (codePoint < 0x10000) {
            return put(0xE0 | codePoint >> 12), put(0x80 | (codePoint >> 6 & 0x3F)), put(0x80 | (codePoint & 0x3F));
        }
        put(0xF0 | codePoint >> 18), put(0x80 | (codePoint >> 12 & 0x3F)), put(0x80 | (codePoint >> 6 & 0x3F)),
            put(0x80 | (codePoint & 0x3F));
    }

    static constexpr std::array<bool, 256> kIsPlain = [] {
        std::array<bool, 256> isPlain{};
        for (int byte = 0x20; byte < 256; ++byte) isPlain[byte] = byte != '"' && byte != '\\';
        return isPlain;
    }();

    const char* at_;
    const char* const end_;
    NodePool nodes_;
    vector<Map::Entry> members_;
    vector<ValuePtr> elements_;
    string unescaped_;
};

}  // namespace

void JSONEncoder::encode(const Value* value, ByteBuffer& buffer) const {
    if (!isContainer(value)) return;
    JsonOutput output{buffer};
    JsonWriter writer(output);
    write(value, writer);
}

ValuePtr JSONEncoder::decode(std::int32_t, ByteBuffer& buffer) const {
    ValuePtr root = TreeReader(buffer.readView(buffer.remaining())).read();
    return isContainer(root.get()) ? std::move(root) : nullptr;
}

}  // namespace apiframework
