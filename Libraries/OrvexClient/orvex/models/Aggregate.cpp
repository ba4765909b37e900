#include "orvex/models/Aggregate.h"

#include "orvex/models/FieldReader.h"

namespace orvex {

std::shared_ptr<Aggregate> Aggregate::read(const Value* value) {
    const Map* fields = valueAs<Map>(value);
    if (!fields) return nullptr;
    const string typeClass = fields->getString("type_class");
    if (typeClass == "total_count") return makeShared<TotalCountAggregate>(*fields);
    if (typeClass == "distinct_count") return makeShared<DistinctCountAggregate>(*fields);
    return makeShared<Aggregate>();
}

Aggregate::Table Aggregate::readTable(const Value* value) {
    return convertEntries(value, read);
}

TotalCountAggregate::TotalCountAggregate(const Map& value)
    : Aggregate{Type::TotalCount},
      total(value.getDouble("total")),
      count(value.getInteger("count")),
      avg(value.getDouble("avg")) {}

DistinctCountAggregate::DistinctCountAggregate(const Map& value)
    : Aggregate{Type::DistinctCount},
      count(value.getInteger("count")),
      values(convertEntries(value.get("values"), Integer::fromValue)) {}

}  // namespace orvex
