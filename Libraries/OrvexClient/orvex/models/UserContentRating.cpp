#include "orvex/models/UserContentRating.h"

#include "orvex/models/FieldReader.h"

namespace orvex {
namespace {

HistogramUserContentRatingData::Bucket readBucket(const Value* value) {
    const Map& bucket = Map::fromValue(value);
    return {bucket.getInteger("lower_bound"), bucket.getInteger("upper_bound"), bucket.getInteger("num_ratings")};
}

}  // namespace

UserContentRatingData::Type UserContentRatingData::typeFromText(std::string_view text) {
    using enum Type;
    return enumFromText(text, Invalid, {{"histogram", Histogram}, {"percent", Percent}, {"plusminus", PlusMinus}});
}

std::shared_ptr<UserContentRatingData> UserContentRatingData::read(const Value* value) {
    if (!value) return nullptr;
    const Map& rating = Map::fromValue(value);
    switch (typeFromText(rating.getString("type_class"))) {
        case Type::Histogram: return makeShared<HistogramUserContentRatingData>(rating);
        case Type::Percent: return makeShared<PercentUserContentRatingData>(rating);
        case Type::PlusMinus: return makeShared<PlusMinusUserContentRatingData>(rating);
        case Type::Invalid: break;
    }
    return makeShared<UserContentRatingData>(rating);
}

UserContentRatingData::Table UserContentRatingData::readTable(const Value* value) {
    return convertEntries(value, read);
}

UserContentRatingData::UserContentRatingData(const Map& value)
    : numRatings(value.getInteger("num_ratings")),
      typeSlug(value.getString("type_slug")),
      typeClass(typeFromText(value.getString("type_class"))) {}

HistogramUserContentRatingData::HistogramUserContentRatingData(const Map& value)
    : UserContentRatingData(value),
      avgScore(value.getDouble("avg_score")),
      buckets(convertElements(value.get("buckets"), readBucket)) {}

PercentUserContentRatingData::PercentUserContentRatingData(const Map& value)
    : UserContentRatingData(value), avgPercent(value.getDouble("avg_percent")) {}

PlusMinusUserContentRatingData::PlusMinusUserContentRatingData(const Map& value)
    : UserContentRatingData(value),
      numPlusRatings(value.getInteger("num_plus_ratings")),
      numMinusRatings(value.getInteger("num_minus_ratings")),
      totalPlusScore(value.getInteger("total_plus_score")),
      totalMinusScore(value.getInteger("total_minus_score")),
      totalScore(value.getInteger("total_score")) {}

}  // namespace orvex
