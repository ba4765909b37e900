#pragma once

#include "orvex/ObjectCache.h"

namespace orvex {

/// Names one record, and makes it when no cache has it.
class RecordBuilder {
public:
    explicit RecordBuilder(std::string_view key) : key_(key) {}

    virtual std::string_view typeName() const = 0;
    const string& key() const { return key_; }
    virtual std::shared_ptr<DataStore> create(Client* client) const = 0;

protected:
    ~RecordBuilder() = default;

private:
    string key_;
};

/// The builder of a record class that has a `kTypeName` and is constructed from the client and its key.
template <class T>
class BaseBuilder : public RecordBuilder {
public:
    using RecordBuilder::RecordBuilder;

    std::string_view typeName() const override { return T::kTypeName; }
    std::shared_ptr<DataStore> create(Client* client) const override { return makeShared<T>(client, key()); }
};

/// For records keyed by their "id".
template <class T>
class IdBuilder final : public BaseBuilder<T> {
public:
    using BaseBuilder<T>::BaseBuilder;
    explicit IdBuilder(const Map& value) : BaseBuilder<T>(value.getString("id")) {}
};

/// For records keyed by their "slug".
template <class T>
class SlugBuilder final : public BaseBuilder<T> {
public:
    using BaseBuilder<T>::BaseBuilder;
    explicit SlugBuilder(const Map& value) : BaseBuilder<T>(value.getString("slug")) {}
};

/// Turns reply values into shared records. One builder serves one reply or notification, so that every place in it
/// that names the same record gets the same object.
class ObjectBuilder {
public:
    /// `partial`: the reply holds only selected fields, under dotted keys.
    ObjectBuilder(Client* client, bool partial) : client_(client), partial_(partial) {}

    static ObjectBuilder& forRequest(Request* request);
    /// The decoded reply of a request that succeeded; otherwise null.
    static Value* responseValue(Request* request);

    /// Finds the record in the client's cache, then in this builder's own, or else makes it; then updates it from
    /// the value if that is a map. A record with an empty key is made anew each time.
    template <class T>
    std::shared_ptr<T> resolve(const BaseBuilder<T>& builder, const Value* value) {
        return std::static_pointer_cast<T>(resolveRecord(builder, value));
    }

    /// `resolve` with the key that the value itself holds; empty unless the value is a map.
    template <class Builder>
    auto resolveValue(const Value* value) {
        const Map* fields = valueAs<Map>(value);
        return fields ? resolve(Builder(*fields), fields) : nullptr;
    }

    /// Asks the client's shared cache.
    std::shared_ptr<DataStore> getCached(std::string_view typeName, std::string_view key) const;
    void touchCached(std::string_view typeName, std::string_view key) const;

    Client* getClient() const { return client_; }
    bool isPartial() const { return partial_; }
    OrvexCache& getOwnCache() { return ownCache_; }

private:
    std::shared_ptr<DataStore> resolveRecord(const RecordBuilder& builder, const Value* value);

    Client* client_;
    bool partial_;
    OrvexCache ownCache_;
};

}  // namespace orvex
