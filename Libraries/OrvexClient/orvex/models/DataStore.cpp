#include "orvex/models/DataStore.h"

#include "orvex/ValueView.h"

namespace orvex {

void DataStore::update(const Value* newData, bool partial, ObjectBuilder& builder) {
    ValueView rawView(&rawData_);
    if (partial) {
        for (const auto& [path, value] : Map::fromValue(newData)) rawView.setClone(path, value.get());
    } else {
        rawView.merge(newData);
    }
    resolve(builder);
    markChanged();
}

Value* DataStore::getValue(std::string_view path) {
    return ValueView(&rawData_).get(path);
}

}  // namespace orvex
