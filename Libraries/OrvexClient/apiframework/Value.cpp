#include "apiframework/Value.h"

#include <cstring>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "apiframework/FormatBuffer.h"
#include "apiframework/NodePool.h"

namespace apiframework {
namespace {

constexpr std::int64_t kNanosecondsPerMillisecond = 1'000'000;

std::int32_t saturate(double number) {
    using Limits = std::numeric_limits<std::int32_t>;
    return std::isnan(number) ? 0 : static_cast<std::int32_t>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

template <class Kind>
bool isBelow(const Kind& self, const Value* other) {
    const Kind* sameKind = valueAs<Kind>(other);
    return sameKind && self.value() < sameKind->value();
}

/// Byte order, deciding by the first bytes where they differ, as they do for most keys of a map, without a call.
bool isBefore(const MapKey& key, const MapKey& other) {
    if (!key.empty() && !other.empty() && key.c_str()[0] != other.c_str()[0]) {
        return static_cast<unsigned char>(key.c_str()[0]) < static_cast<unsigned char>(other.c_str()[0]);
    }
    return key.view() < other.view();
}

}  // namespace

void* Value::operator new(std::size_t size) {
    return allocateNode(size);
}

void Value::operator delete(void* node) noexcept {
    releaseNode(node);
}

bool Value::lessThan(const Value*) const {
    return false;
}

ValuePtr cloneValue(const Value* value) {
    return value ? value->clone() : nullptr;
}

bool Integer::lessThan(const Value* other) const {
    return isBelow(*this, other);
}

std::int32_t Integer::fromValue(const Value* value) {
    if (const auto* number = valueAs<Double>(value)) return saturate(number->value());
    return toInt32(value);
}

std::int32_t Integer::toInt32(const Value* value) {
    return static_cast<std::int32_t>(toInt64(value));
}

std::int64_t Integer::toInt64(const Value* value) {
    const auto* integer = valueAs<Integer>(value);
    return integer ? integer->value_ : 0;
}

std::uint64_t Integer::toUInt64(const Value* value) {
    return static_cast<std::uint64_t>(toInt64(value));
}

bool Double::lessThan(const Value* other) const {
    return isBelow(*this, other);
}

double Double::fromValue(const Value* value) {
    if (const auto* number = valueAs<Double>(value)) return number->value_;
    return static_cast<double>(Integer::toInt64(value));
}

bool Bool::fromValue(const Value* value) {
    if (const auto* flag = valueAs<Bool>(value)) return flag->value_;
    if (const auto* text = valueAs<String>(value)) return text->value() == "true" || text->value() == "1";
    return Integer::toInt64(value) != 0;
}

bool String::lessThan(const Value* other) const {
    return isBelow(*this, other);
}

std::unique_ptr<String> String::create(std::string_view text) {
    return std::unique_ptr<String>(::new (Value::operator new(nodeSize(text.size()))) String(text));
}

string String::fromValue(const Value* value) {
    if (const auto* text = valueAs<String>(value)) return text->c_str();

    FormatBuffer buffer;
    if (const auto* integer = valueAs<Integer>(value)) buffer.format("%lld", static_cast<long long>(integer->value()));
    if (const auto* number = valueAs<Double>(value)) buffer.format("%f", number->value());
    if (const auto* flag = valueAs<Bool>(value)) buffer.format("%d", flag->value());
    if (const auto* date = valueAs<Datetime>(value)) buffer.format("%u", date->seconds());
    return string(buffer.text());
}

Datetime::Datetime() : seconds_(static_cast<std::uint32_t>(std::time(nullptr))) {}

bool Datetime::lessThan(const Value* other) const {
    const auto* date = valueAs<Datetime>(other);
    return date && isAfter(*date);
}

Datetime Datetime::fromValue(const Value* value) {
    const auto* date = valueAs<Datetime>(value);
    return date ? *date : now();
}

Datetime Datetime::fromInteger(const Value* value) {
    const auto* integer = valueAs<Integer>(value);
    return integer ? Datetime(static_cast<std::uint32_t>(integer->value())) : now();
}

HiResDatetime HiResDatetime::now() {
    return HiResDatetime(std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count());
}

HiResDatetime HiResDatetime::fromMilliseconds(std::int64_t milliseconds) {
    // The number may come from a peer.
    constexpr std::int64_t kLimit = INT64_MAX / kNanosecondsPerMillisecond;
    return HiResDatetime(std::clamp(milliseconds, -kLimit, kLimit) * kNanosecondsPerMillisecond);
}

std::int64_t HiResDatetime::milliseconds() const {
    return nanoseconds_ / kNanosecondsPerMillisecond;
}

bool HiResDatetime::lessThan(const Value* other) const {
    const auto* reading = valueAs<HiResDatetime>(other);
    return reading && reading->nanoseconds_ < nanoseconds_;
}

MapKey::MapKey(std::string_view text) : size_(text.size()) {
    char* bytes = isLong() ? long_ = static_cast<char*>(allocateNode(text.size() + 1)) : inline_;
    if (!text.empty()) std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = '\0';
}

List::List(const List& other) : ValueKind(other) {
    reserve(other.size());
    for (const ValuePtr& element : other) add(cloneValue(element.get()));
}

List::~List() {
    ReleaseBatch batch;
    releaseElements(batch);
}

ListPtr List::fromStrings(std::span<const string> texts) {
    auto list = std::make_unique<List>();
    list->reserve(texts.size());
    for (const string& text : texts) list->add(String::create(text));
    return list;
}

Map::Map(vector<Entry> entries) {
    entries_.reserve(entries.size());
    for (Entry& entry : entries) entries_.emplace_back(std::move(entry));
    putInOrder();
}

Map::Map(const Map& other) : ValueKind(other) {
    entries_.reserve(other.size());
    for (const auto& [key, value] : other) entries_.emplace_back(key.view(), cloneValue(value.get()));
}

Map::~Map() {
    ReleaseBatch batch;
    releaseEntries(batch);
}

void Map::putInOrder() {
    const auto isNotBefore = [](const Entry& entry, const Entry& next) { return !isBefore(entry.key, next.key); };
    const bool isInOrder = std::ranges::adjacent_find(entries_, isNotBefore) == entries_.end();
    if (isInOrder) return;

    // Reversed first, because `unique` keeps the first of equal keys and the last one given must stay.
    std::ranges::reverse(entries_);
    std::ranges::stable_sort(entries_, {}, &Entry::key);
    const auto repeated = std::ranges::unique(entries_, {}, &Entry::key);
    entries_.erase(repeated.begin() - entries_.begin(), entries_.size());
}

const Map& Map::fromValue(const Value* value) {
    static const Map kEmpty;
    const auto* map = valueAs<Map>(value);
    return map ? *map : kEmpty;
}

void Map::set(std::string_view key, ValuePtr value) {
    const std::size_t position = positionOf(key);
    if (!holdsKeyAt(position, key)) {
        entries_.insert(position, Entry(key, std::move(value)));
    } else if (entries_[position].value == value) {
        static_cast<void>(value.release());  // The entry owns this very object already.
    } else {
        entries_[position].value = std::move(value);
    }
}

void Map::set(std::string_view key, std::string_view text) {
    set(key, String::create(text));
}
void Map::setInteger(std::string_view key, std::int64_t value) {
    set(key, std::make_unique<Integer>(value));
}
void Map::setDouble(std::string_view key, double value) {
    set(key, std::make_unique<Double>(value));
}
void Map::setBool(std::string_view key, bool value) {
    set(key, std::make_unique<Bool>(value));
}

void Map::merge(Map other) {
    for (auto& [key, value] : other.entries_) set(key, std::move(value));
}

Value* Map::get(std::string_view key) {
    return const_cast<Value*>(static_cast<const Map&>(*this).get(key));
}

const Value* Map::get(std::string_view key) const {
    const std::size_t position = positionOf(key);
    return holdsKeyAt(position, key) ? entries_[position].value.get() : nullptr;
}

bool Map::has(std::string_view key) const {
    return holdsKeyAt(positionOf(key), key);
}

ValuePtr Map::take(std::string_view key) {
    const std::size_t position = positionOf(key);
    if (!holdsKeyAt(position, key)) return nullptr;
    ValuePtr value = std::move(entries_[position].value);
    entries_.erase(position, position + 1);
    return value;
}

std::size_t Map::positionOf(std::string_view key) const {
    const auto comesBefore = [](const Entry& entry, std::string_view wanted) { return entry.key.compare(wanted) < 0; };
    return std::lower_bound(entries_.begin(), entries_.end(), key, comesBefore) - entries_.begin();
}

bool Map::holdsKeyAt(std::size_t position, std::string_view key) const {
    return position < entries_.size() && entries_[position].key == key;
}

}  // namespace apiframework
