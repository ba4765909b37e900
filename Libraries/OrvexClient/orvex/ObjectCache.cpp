#include "orvex/ObjectCache.h"

namespace orvex {

std::shared_ptr<DataStore> OrvexCache::get(std::string_view typeName, std::string_view key) {
    const auto ofType = records_.find(typeName);
    if (ofType == records_.end()) return nullptr;
    const auto entry = ofType->second.find(key);
    return entry == ofType->second.end() ? nullptr : entry->second;
}

void OrvexCache::put(std::string_view typeName, std::string_view key, std::shared_ptr<DataStore> record) {
    records_[string(typeName)][string(key)] = std::move(record);
}

void OrvexCache::remove(std::string_view typeName, std::string_view key) {
    if (const auto ofType = records_.find(typeName); ofType != records_.end()) ofType->second.erase(string(key));
}

}  // namespace orvex
