#pragma once

#include "orvex/Types.h"

namespace orvex {

/// A store of shared records by type name and key.
class ObjectCache {
public:
    virtual ~ObjectCache() = default;

    /// Empty when absent.
    virtual std::shared_ptr<DataStore> get(std::string_view typeName, std::string_view key) = 0;
    virtual void put(std::string_view typeName, std::string_view key, std::shared_ptr<DataStore> record) = 0;
    /// Tells the cache that a record it returned was used again.
    virtual void touch(std::string_view typeName, std::string_view key) = 0;
    virtual void remove(std::string_view typeName, std::string_view key) = 0;
};

/// Keeps every record alive until it is removed.
class OrvexCache : public ObjectCache {
public:
    std::shared_ptr<DataStore> get(std::string_view typeName, std::string_view key) override;
    void put(std::string_view typeName, std::string_view key, std::shared_ptr<DataStore> record) override;
    void touch(std::string_view, std::string_view) override {}
    void remove(std::string_view typeName, std::string_view key) override;

private:
    map<string, map<string, std::shared_ptr<DataStore>>> records_;
};

}  // namespace orvex
