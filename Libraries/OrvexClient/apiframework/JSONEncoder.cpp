#include <rapidjson/reader.h>
#include <rapidjson/writer.h>

#include <array>
#include <cmath>
#include <limits>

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
using JsonReader = rapidjson::GenericReader<Utf8, Utf8, JsonAllocator>;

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

/// Builds the tree from RapidJSON's events, with no document between them. Refusing an event ends the parse, which
/// also bounds its recursion.
class TreeBuilder : public rapidjson::BaseReaderHandler<Utf8, TreeBuilder> {
public:
    TreeBuilder() {
        members_.reserve(kFirstRoom);
        elements_.reserve(kFirstRoom);
    }

    bool Null() { return add(nullptr); }
    bool Bool(bool value) { return add(nodes_.make<apiframework::Bool>(value)); }
    bool Int(int value) { return Int64(value); }
    bool Uint(unsigned value) { return Int64(value); }
    bool Int64(std::int64_t value) { return add(nodes_.make<Integer>(value)); }
    bool Uint64(std::uint64_t value) {
        const bool fits = value <= std::numeric_limits<std::int64_t>::max();
        return fits ? Int64(static_cast<std::int64_t>(value)) : Double(static_cast<double>(value));
    }
    bool Double(double value) { return add(nodes_.make<apiframework::Double>(value)); }
    bool String(const char* text, rapidjson::SizeType length, bool) { return add(nodes_.makeString({text, length})); }

    bool StartObject() { return open(true); }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        members_.emplace_back(nodes_, std::string_view(text, length), nullptr);
        return true;
    }
    bool EndObject(rapidjson::SizeType count) {
        auto map = nodes_.makeMap(std::span(members_).last(count));
        members_.erase(members_.end() - count, members_.end());
        return close(std::move(map));
    }

    bool StartArray() { return open(false); }
    bool EndArray(rapidjson::SizeType count) {
        auto list = nodes_.makeList(std::span(elements_).last(count));
        elements_.resize(elements_.size() - count);
        return close(std::move(list));
    }

    /// The one value read, which the caller has checked is whole.
    ValuePtr takeRoot() { return elements_.size() == 1 ? std::move(elements_.back()) : nullptr; }

private:
    /// The stacks' first room, enough for most replies, so that they seldom grow while a reply is read.
    static constexpr std::size_t kFirstRoom = 64;

    bool open(bool isObject) {
        if (depth_ == kMaxNestingDepth) return false;
        isObject_[++depth_] = isObject;
        inObject_ = isObject;
        return true;
    }

    bool close(ValuePtr&& container) {
        inObject_ = isObject_[--depth_];
        return add(std::move(container));
    }

    /// The root goes on the elements' stack too, as if the text were the one element of a list around it.
    bool add(ValuePtr&& value) {
        if (inObject_) {
            members_.back().value = std::move(value);
        } else {
            elements_.push_back(std::move(value));
        }
        return true;
    }

    NodePool nodes_;
    /// Whether each open container is an object rather than an array, outermost at 1; 0 stands for the text around
    /// the root.
    std::array<bool, kMaxNestingDepth + 1> isObject_{};
    int depth_ = 0;
    /// Whether the innermost open container is an object, kept apart so that each value need not look it up.
    bool inObject_ = false;
    /// The members and elements of all open containers, innermost last, so that each container is made at its end,
    /// at its final size.
    vector<Map::Entry> members_;
    vector<ValuePtr> elements_;
};

}  // namespace

void JSONEncoder::encode(const Value* value, ByteBuffer& buffer) const {
    if (!isContainer(value)) return;
    JsonOutput output{buffer};
    JsonWriter writer(output);
    write(value, writer);
}

ValuePtr JSONEncoder::decode(std::int32_t, ByteBuffer& buffer) const {
    const std::string_view text = buffer.readView(buffer.remaining());
    // Read in place, from a copy that ends in a NUL: a text is unescaped where it lies, with no stack of its own, and
    // no step of the reader has to look for the end of the bytes.
    string copy(text);
    rapidjson::InsituStringStream input(copy.data());
    TreeBuilder builder;
    // RapidJSON takes a NUL byte for the end of the text, so what follows one has to be refused here.
    if (!JsonReader().Parse<rapidjson::kParseDefaultFlags | rapidjson::kParseInsituFlag>(input, builder) ||
        input.Tell() != text.size())
        return nullptr;

    ValuePtr root = builder.takeRoot();
    return isContainer(root.get()) ? std::move(root) : nullptr;
}

}  // namespace apiframework
