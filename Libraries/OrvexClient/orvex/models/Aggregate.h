#pragma once

#include "orvex/Types.h"

namespace orvex {

/// A statistic that the back end keeps for a record. `type` tells which of the derived classes it is.
struct Aggregate {
    enum class Type : std::int32_t { Invalid = -1, TotalCount, DistinctCount };
    using Table = map<string, std::shared_ptr<Aggregate>>;

    /// Empty unless the value is a map.
    static std::shared_ptr<Aggregate> read(const Value* value);
    static Table readTable(const Value* value);

    Type type = Type::Invalid;
};

struct TotalCountAggregate : Aggregate {
    explicit TotalCountAggregate(const Map& value);

    double total;
    std::int32_t count;
    double avg;
};

struct DistinctCountAggregate : Aggregate {
    explicit DistinctCountAggregate(const Map& value);

    std::int32_t count;
    map<string, std::int32_t> values;
};

}  // namespace orvex
