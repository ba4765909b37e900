#include "orvex/ObjectBuilder.h"

#include "orvex/Client.h"
#include "orvex/models/DataStore.h"

namespace orvex {

ObjectBuilder& ObjectBuilder::forRequest(Request* request) {
    return request->getObjectBuilder();
}

Value* ObjectBuilder::responseValue(Request* request) {
    return request && !request->isFailure() ? request->getResponseValue() : nullptr;
}

std::shared_ptr<DataStore> ObjectBuilder::getCached(std::string_view typeName, std::string_view key) const {
    return client_->getObjectCache()->get(typeName, key);
}

void ObjectBuilder::touchCached(std::string_view typeName, std::string_view key) const {
    client_->getObjectCache()->touch(typeName, key);
}

std::shared_ptr<DataStore> ObjectBuilder::resolveRecord(const RecordBuilder& builder, const Value* value) {
    const std::string_view typeName = builder.typeName();
    const string& key = builder.key();

    std::shared_ptr<DataStore> record = key.empty() ? nullptr : getCached(typeName, key);
    const bool isShared = record != nullptr;
    if (!record) record = ownCache_.get(typeName, key);
    const bool isNew = record == nullptr;
    if (isNew) record = builder.create(client_);

    if (const Map* fields = valueAs<Map>(value)) record->update(fields, partial_, *this);

    if (isShared) touchCached(typeName, key);
    if (isNew && !key.empty()) ownCache_.put(typeName, key, record);
    return record;
}

}  // namespace orvex
