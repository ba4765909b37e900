#pragma once

#include <algorithm>
#include <compare>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

#include "apiframework/Memory.h"

namespace apiframework {

enum class ValueType : std::int32_t { Integer, Double, Bool, String, Map, List, Datetime, HiResDatetime, Binary };

class Value;
class Map;
class List;
class NodePool;
class ReleaseBatch;

/// Memory for a node, a map's key or the items of a map or list. Each such piece stands behind a word that names the
/// pool block it was carved from, or null when it has memory of its own; `releaseNode` gives back either kind.
void* allocateNode(std::size_t size);
void releaseNode(void* node) noexcept;

/// A tree has one owner; to share it is to clone it. An empty pointer is the tree's null.
using ValuePtr = std::unique_ptr<Value>;
using MapPtr = std::unique_ptr<Map>;
using ListPtr = std::unique_ptr<List>;

/// A node of the self-describing tree that requests, replies and records are made of.
/// The `fromValue` readers never fail: null or a value of the wrong kind reads as a fixed default.
class Value {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* node) noexcept;

    virtual ~Value() = default;

    virtual ValueType type() const = 0;
    virtual ValuePtr clone() const = 0;

    /// False for null, across kinds, and for the kinds without an order. Dates order latest first.
    virtual bool lessThan(const Value* other) const;
};

/// The value as kind `T`; null when it is null or of another kind.
template <class T>
T* valueAs(Value* value) {
    return value && value->type() == T::kType ? static_cast<T*>(value) : nullptr;
}

template <class T>
const T* valueAs(const Value* value) {
    return value && value->type() == T::kType ? static_cast<const T*>(value) : nullptr;
}

/// Takes the value over as kind `T`; a value of another kind is dropped.
template <class T>
std::unique_ptr<T> takeAs(ValuePtr value) {
    return std::unique_ptr<T>(valueAs<T>(value.get()) ? static_cast<T*>(value.release()) : nullptr);
}

/// `Value::clone` that lets null through.
ValuePtr cloneValue(const Value* value);

/// Gives a kind its type code and its deep copy.
template <class Self, ValueType Type>
class ValueKind : public Value {
public:
    static constexpr ValueType kType = Type;

    ValueType type() const final { return Type; }
    ValuePtr clone() const final { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

class Integer final : public ValueKind<Integer, ValueType::Integer> {
public:
    /// An unsigned 64-bit number keeps its bit pattern.
    template <std::integral T>
    explicit Integer(T value) : value_(static_cast<std::int64_t>(value)) {}

    std::int64_t value() const { return value_; }
    bool lessThan(const Value* other) const override;

    /// An integer's low 32 bits, or a double truncated and saturated; otherwise 0.
    static std::int32_t fromValue(const Value* value);

    /// These three give 0 for anything but an integer.
    static std::int32_t toInt32(const Value* value);
    static std::int64_t toInt64(const Value* value);
    static std::uint64_t toUInt64(const Value* value);

private:
    std::int64_t value_;
};

class Double final : public ValueKind<Double, ValueType::Double> {
public:
    explicit Double(double value) : value_(value) {}

    double value() const { return value_; }
    bool lessThan(const Value* other) const override;

    /// A double or an integer; otherwise 0.
    static double fromValue(const Value* value);

private:
    double value_;
};

class Bool final : public ValueKind<Bool, ValueType::Bool> {
public:
    explicit Bool(bool value) : value_(value) {}

    bool value() const { return value_; }

    /// A flag, an integer other than 0, or exactly the text "true" or "1".
    static bool fromValue(const Value* value);

private:
    bool value_;
};

/// Any bytes, NUL included. The bytes live in the node itself, after a NUL of their own, so that a text costs one
/// allocation, or a place in a decoder's pool, rather than two.
class String final : public Value {
public:
    static constexpr ValueType kType = ValueType::String;

    String(const String&) = delete;
    String& operator=(const String&) = delete;

    ValueType type() const override { return kType; }
    ValuePtr clone() const override { return create(value()); }
    bool lessThan(const Value* other) const override;

    std::string_view value() const { return {bytes(), size_}; }
    /// The bytes followed by a NUL.
    const char* c_str() const { return bytes(); }

    static std::unique_ptr<String> create(std::string_view text);

    /// A text up to its first NUL, or a number, flag or date printed; otherwise empty.
    static string fromValue(const Value* value);

private:
    friend class NodePool;

    /// The room that a node of a text of that many bytes takes.
    static constexpr std::size_t nodeSize(std::size_t count) { return sizeof(String) + count + 1; }

    /// Only in room of `nodeSize(text.size())` bytes.
    explicit String(std::string_view text) : size_(text.size()) {
        char* bytes = reinterpret_cast<char*>(this + 1);
        // An empty view may have no bytes at all to copy from.
        if (!text.empty()) std::memcpy(bytes, text.data(), text.size());
        bytes[text.size()] = '\0';
    }

    const char* bytes() const { return reinterpret_cast<const char*>(this + 1); }

    std::size_t size_;
};

/// Seconds since 1970-01-01 UTC.
class Datetime final : public ValueKind<Datetime, ValueType::Datetime> {
public:
    /// The current time.
    Datetime();
    explicit Datetime(std::uint32_t seconds) : seconds_(seconds) {}

    static Datetime now() { return {}; }

    std::uint32_t seconds() const { return seconds_; }
    bool isAfter(const Datetime& other) const { return seconds_ > other.seconds_; }
    std::int32_t difference(const Datetime& other) const {
        return static_cast<std::int32_t>(seconds_ - other.seconds_);
    }
    bool lessThan(const Value* other) const override;

    /// A date; otherwise the current time.
    static Datetime fromValue(const Value* value);
    /// An integer taken as seconds; otherwise the current time.
    static Datetime fromInteger(const Value* value);

private:
    std::uint32_t seconds_;
};

/// A reading of the steady clock. It means nothing to another machine, so every encoding writes it as null.
class HiResDatetime final : public ValueKind<HiResDatetime, ValueType::HiResDatetime> {
public:
    HiResDatetime() = default;

    static HiResDatetime now();
    static HiResDatetime fromMilliseconds(std::int64_t milliseconds);

    std::int64_t nanoseconds() const { return nanoseconds_; }
    std::int64_t milliseconds() const;
    bool lessThan(const Value* other) const override;

private:
    explicit HiResDatetime(std::int64_t nanoseconds) : nanoseconds_(nanoseconds) {}

    std::int64_t nanoseconds_ = 0;
};

class Binary final : public ValueKind<Binary, ValueType::Binary> {
public:
    /// Move the bytes in to have them adopted without a copy.
    explicit Binary(Bytes bytes) : bytes_(std::move(bytes)) {}

    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

/// A map's key: any bytes, NUL included, followed by a NUL of their own. A short key keeps its bytes inside itself; a
/// longer one keeps them in a decoder's pool or in memory of its own, and a copy always in memory of its own.
class MapKey {
public:
    MapKey() { inline_[0] = '\0'; }
    explicit MapKey(std::string_view text);
    /// A long key's bytes go into the pool.
    inline MapKey(NodePool& pool, std::string_view text);
    MapKey(const MapKey& other) : MapKey(other.view()) {}
    MapKey(MapKey&& other) noexcept : size_(other.size_) {
        std::memcpy(inline_, other.inline_, kInlineRoom);
        other.becomeEmpty();
    }
    MapKey& operator=(MapKey other) noexcept {
        char bytes[kInlineRoom];
        std::memcpy(bytes, inline_, kInlineRoom);
        std::memcpy(inline_, other.inline_, kInlineRoom);
        std::memcpy(other.inline_, bytes, kInlineRoom);
        std::swap(size_, other.size_);
        return *this;
    }
    ~MapKey() {
        if (isLong()) releaseNode(long_);
    }

    std::string_view view() const { return {c_str(), size_}; }
    operator std::string_view() const { return view(); }
    /// The bytes followed by a NUL.
    const char* c_str() const { return isLong() ? long_ : inline_; }
    const char* data() const { return c_str(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    int compare(std::string_view text) const { return view().compare(text); }

    friend bool operator==(const MapKey& key, const MapKey& other) { return key.view() == other.view(); }
    friend bool operator==(const MapKey& key, std::string_view text) { return key.view() == text; }
    friend std::strong_ordering operator<=>(const MapKey& key, const MapKey& other) {
        return key.view() <=> other.view();
    }
    friend std::strong_ordering operator<=>(const MapKey& key, std::string_view text) { return key.view() <=> text; }

private:
    friend class Map;
    friend class NodePool;

    /// The room inside for bytes and their NUL.
    static constexpr std::size_t kInlineRoom = 24;

    /// Adopts the bytes of a long key that a pool has placed.
    MapKey(char* bytes, std::size_t size) : long_(bytes), size_(size) {}

    bool isLong() const { return size_ >= kInlineRoom; }
    void becomeEmpty() {
        size_ = 0;
        inline_[0] = '\0';
    }
    /// The long key's memory, which the caller takes over, or null for a short key; the key is left empty.
    char* releaseBytes() {
        char* bytes = isLong() ? long_ : nullptr;
        becomeEmpty();
        return bytes;
    }

    union {
        char inline_[kInlineRoom];
        char* long_;
    };
    std::size_t size_ = 0;
};

/// The items of a map or a list, in room that a decoder's pool gave or in memory of their own. The room only ever
/// grows into memory of its own.
template <class T>
class NodeArray {
public:
    NodeArray() = default;
    NodeArray(const NodeArray&) = delete;
    NodeArray(NodeArray&& other) noexcept
        : items_(std::exchange(other.items_, nullptr)),
          size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0)) {}
    NodeArray& operator=(NodeArray other) noexcept {
        std::swap(items_, other.items_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        return *this;
    }
    ~NodeArray() { releaseNode(takeRoom()); }

    /// No items yet, in room of `sizeof(T) * capacity` bytes from `allocateNode` or a pool.
    NodeArray(void* room, std::size_t capacity) : items_(static_cast<T*>(room)), capacity_(capacity) {}
    /// Moves the items into room of `sizeof(T) * items.size()` bytes from `allocateNode` or a pool.
    NodeArray(void* room, std::span<T> items) : items_(static_cast<T*>(room)), capacity_(items.size()) {
        for (T& item : items) ::new (items_ + size_++) T(std::move(item));
    }

    T* begin() { return items_; }
    T* end() { return items_ + size_; }
    const T* begin() const { return items_; }
    const T* end() const { return items_ + size_; }
    std::size_t size() const { return size_; }
    T& operator[](std::size_t index) { return items_[index]; }
    const T& operator[](std::size_t index) const { return items_[index]; }

    void reserve(std::size_t count) {
        if (count > capacity_) moveTo(count);
    }

    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (size_ == capacity_) moveTo(std::max<std::size_t>(4, 2 * capacity_));
        return *::new (items_ + size_++) T(std::forward<Args>(args)...);
    }

    void insert(std::size_t position, T item) {
        emplace_back(std::move(item));
        std::rotate(items_ + position, end() - 1, end());
    }

    void erase(std::size_t first, std::size_t last) {
        std::move(items_ + last, end(), items_ + first);
        shrinkTo(size_ - (last - first));
    }

    void clear() { shrinkTo(0); }

    /// Destroys the items and hands the room over, or null if there is none.
    void* takeRoom() noexcept {
        clear();
        return forgetItems();
    }

    /// Hands the room over without destroying the items, which must hold nothing any more.
    void* forgetItems() noexcept {
        size_ = 0;
        capacity_ = 0;
        return std::exchange(items_, nullptr);
    }

private:
    void shrinkTo(std::size_t size) noexcept {
        while (size_ > size) items_[--size_].~T();
    }

    void moveTo(std::size_t capacity) {
        T* items = static_cast<T*>(allocateNode(capacity * sizeof(T)));
        for (std::size_t index = 0; index < size_; ++index) {
            ::new (items + index) T(std::move(items_[index]));
            items_[index].~T();
        }
        releaseNode(items_);
        items_ = items;
        capacity_ = capacity;
    }

    T* items_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

/// Owns its elements, which may be null.
class List final : public ValueKind<List, ValueType::List> {
public:
    List() = default;
    List(const List& other);
    List(List&&) = default;
    ~List() override;

    /// A list of `String` values.
    static ListPtr fromStrings(std::span<const string> texts);

    void add(ValuePtr value) { elements_.emplace_back(std::move(value)); }
    void remove(std::size_t index) { elements_.erase(index, index + 1); }
    void reserve(std::size_t count) { elements_.reserve(count); }

    /// The index must be below `size()`.
    Value* at(std::size_t index) { return elements_[index].get(); }
    const Value* at(std::size_t index) const { return elements_[index].get(); }

    std::size_t size() const { return elements_.size(); }
    const ValuePtr* begin() const { return elements_.begin(); }
    const ValuePtr* end() const { return elements_.end(); }

private:
    friend class NodePool;
    friend class ReleaseBatch;

    /// Destroys the elements, leaving the list empty.
    void releaseElements(ReleaseBatch& batch) noexcept;

    NodeArray<ValuePtr> elements_;
};

/// Owns its values, which may be null. Iterates in byte order of the keys: `for (const auto& [key, value] : map)`.
/// Adding or removing an entry ends an iteration, but pointers to the other values stay valid.
class Map final : public ValueKind<Map, ValueType::Map> {
public:
    struct Entry {
        Entry(std::string_view key, ValuePtr value) : key(key), value(std::move(value)) {}
        Entry(MapKey key, ValuePtr value) : key(std::move(key)), value(std::move(value)) {}
        /// A long key's bytes go into the pool.
        inline Entry(NodePool& pool, std::string_view key, ValuePtr value);

        MapKey key;
        ValuePtr value;
    };

    Map() = default;
    /// From entries in any order; of equal keys the last one stays.
    explicit Map(vector<Entry> entries);
    Map(const Map& other);
    Map(Map&&) = default;
    Map& operator=(Map&&) = default;
    ~Map() override;

    /// The value as a map; null and every other kind read as an empty one.
    static const Map& fromValue(const Value* value);

    void set(std::string_view key, ValuePtr value);
    void set(std::string_view key, std::nullptr_t) { set(key, ValuePtr()); }
    void set(std::string_view key, std::string_view text);
    void setInteger(std::string_view key, std::int64_t value);
    void setDouble(std::string_view key, double value);
    void setBool(std::string_view key, bool value);
    /// Takes the other map's entries over; they replace those of the same key.
    void merge(Map other);

    /// Null when the key is absent or holds null.
    Value* get(std::string_view key);
    const Value* get(std::string_view key) const;
    bool has(std::string_view key) const;

    /// Removes the entry and hands its value over.
    ValuePtr take(std::string_view key);

    string getString(std::string_view key) const { return String::fromValue(get(key)); }
    bool getBool(std::string_view key) const { return Bool::fromValue(get(key)); }
    double getDouble(std::string_view key) const { return Double::fromValue(get(key)); }
    std::int32_t getInteger(std::string_view key) const { return Integer::fromValue(get(key)); }
    Datetime getDatetime(std::string_view key) const { return Datetime::fromValue(get(key)); }

    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    const Entry* begin() const { return entries_.begin(); }
    const Entry* end() const { return entries_.end(); }

private:
    friend class NodePool;
    friend class ReleaseBatch;

    /// Sorts entries given in any order by key, keeping the last of equal keys.
    void putInOrder();
    /// Destroys the entries, leaving the map empty.
    void releaseEntries(ReleaseBatch& batch) noexcept;

    /// Where the key is, or would go.
    std::size_t positionOf(std::string_view key) const;
    bool holdsKeyAt(std::size_t position, std::string_view key) const;

    NodeArray<Entry> entries_;
};

}  // namespace apiframework
