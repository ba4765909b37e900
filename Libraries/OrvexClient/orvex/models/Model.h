#pragma once

#include <optional>

#include "orvex/ObjectBuilder.h"
#include "orvex/ValueView.h"
#include "orvex/models/DataStore.h"

namespace orvex {

/// A record with an identity on the back end, by which replies find and update it in place.
class Model : public DataStore {
public:
    /// The field selection that asks for every field.
    static const StringList noFields;

    const string& getId() const { return id_; }
    Client* getClient() const { return client_; }

    /// Views on "data", which the client may write, and on "server_data", which only the back end does.
    /// Null before the first update. Do not keep a copy of one across an update.
    ValueView* getData() { return dataView_ ? &*dataView_ : nullptr; }
    ValueView* getServerData() { return serverDataView_ ? &*serverDataView_ : nullptr; }

    /// While a record is in the client's shared cache, every reply that names it updates this very object.
    void addToCache();
    void removeFromCache();
    void addTo(ObjectCache& cache);

    /// Makes the target, a record of the same class, an independent copy of this one.
    void copyInto(const std::shared_ptr<Model>& target) const;

protected:
    Model(std::string_view typeName, Client* client, std::string_view id)
        : typeName_(typeName), client_(client), id_(id) {}

    void resolve(ObjectBuilder& builder) override;
    /// Puts copies of the records that this one refers to into the builder, for the copy to link to.
    virtual void prepareCopy(ObjectBuilder&) const {}
    virtual string cacheKey() const { return id_; }

    /// For the records whose data may rename them.
    void readId(std::string_view path) { fields().read(path, id_); }

    /// A copy, constructed from the client and the arguments.
    template <class Self, class... Args>
    std::shared_ptr<Self> makeCopy(const Args&... args) const {
        auto target = makeShared<Self>(client_, args...);
        std::static_pointer_cast<const Model>(shared_from_this())->copyInto(target);
        return target;
    }

private:
    std::string_view typeName_;
    Client* client_;
    string id_;
    std::optional<ValueView> dataView_;
    std::optional<ValueView> serverDataView_;
};

/// One record for each element of a list, empty where that is no map, so that positions match the reply.
template <class T>
vector<std::shared_ptr<T>> resolveEach(ObjectBuilder& builder, const Value* list) {
    return convertElements(list, [&](const Value* value) { return builder.resolveValue<typename T::Builder>(value); });
}

/// The builder of a record whose id is unique only within a scope, such as an object within its type.
template <class T>
class ScopedBuilder : public RecordBuilder {
public:
    using Record = T;

    std::string_view typeName() const override { return T::kTypeName; }
    std::shared_ptr<DataStore> create(Client* client) const override { return makeShared<T>(client, id_, scope_); }

protected:
    ScopedBuilder(const string& id, const string& scope)
        : RecordBuilder(T::joinKey(id, scope)), id_(id), scope_(scope) {}
    ~ScopedBuilder() = default;

private:
    string id_;
    string scope_;
};

}  // namespace orvex
