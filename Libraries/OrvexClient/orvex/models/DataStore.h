#pragma once

#include <atomic>
#include <cstdint>

#include "orvex/models/FieldReader.h"

namespace orvex {

/// The base of every record. It keeps the whole tree that the back end sent, and derives its typed fields from that.
/// Records are always owned by a shared pointer. Their public fields mirror the back end, and are there to be read.
class DataStore : public std::enable_shared_from_this<DataStore> {
public:
    DataStore() = default;
    DataStore(const DataStore&) = delete;
    DataStore& operator=(const DataStore&) = delete;
    virtual ~DataStore() = default;

    /// Copies each top-level entry of the new data over the raw data's, keeps the rest, and derives the fields anew.
    /// With `partial` the keys are dotted paths, so that an entry can land inside a nested map.
    void update(const Value* newData, bool partial, ObjectBuilder& builder);

    const Map& getRawData() const { return rawData_; }

    /// Moves at every update and at every `markChanged`, and no two records share a value: what a reader derived from
    /// the record at one revision holds for as long as it reads that same revision, from this record or its successor.
    uint64_t revision() const { return revision_; }
    /// For a write through a view on the raw data, which the record cannot see by itself.
    void markChanged() { revision_ = nextRevision(); }

    /// The raw entry at a dotted path, or null. It lasts until the next update.
    Value* getValue(std::string_view path);
    const Value* getValue(std::string_view path) const { return fields().value(path); }

protected:
    /// Derives the typed fields from the raw data; nested records come from the builder.
    virtual void resolve(ObjectBuilder&) {}

    FieldReader fields() const { return FieldReader(&rawData_); }
    void clearRawData() {
        rawData_.clear();
        markChanged();
    }

    template <class Self>
    std::shared_ptr<Self> sharedAs() {
        return std::static_pointer_cast<Self>(shared_from_this());
    }

private:
    static uint64_t nextRevision() {
        static std::atomic<uint64_t> last{0};
        return ++last;
    }

    Map rawData_;
    uint64_t revision_ = nextRevision();
};

/// Makes a record that no cache holds, and fills it from the value.
template <class T, class... Args>
std::shared_ptr<T> makeRecord(const Value* value, ObjectBuilder& builder, Args&&... args) {
    auto record = makeShared<T>(std::forward<Args>(args)...);
    record->update(value, false, builder);
    return record;
}

}  // namespace orvex
