#pragma once

#include "orvex/Types.h"

namespace orvex {

/// The summary of one kind of rating. `typeClass` tells which of the derived classes it is.
struct UserContentRatingData {
    enum class Type : std::int32_t { Invalid = -1, Histogram, Percent, PlusMinus };
    using Table = map<string, std::shared_ptr<UserContentRatingData>>;

    explicit UserContentRatingData(const Map& value);

    static Type typeFromText(std::string_view text);
    /// Empty for null.
    static std::shared_ptr<UserContentRatingData> read(const Value* value);
    static Table readTable(const Value* value);

    std::int32_t numRatings;
    string typeSlug;
    Type typeClass;
};

struct HistogramUserContentRatingData : UserContentRatingData {
    struct Bucket {
        std::int32_t lowerBound;
        std::int32_t upperBound;
        std::int32_t numRatings;
    };

    explicit HistogramUserContentRatingData(const Map& value);

    double avgScore;
    vector<Bucket> buckets;
};

struct PercentUserContentRatingData : UserContentRatingData {
    explicit PercentUserContentRatingData(const Map& value);

    double avgPercent;
};

struct PlusMinusUserContentRatingData : UserContentRatingData {
    explicit PlusMinusUserContentRatingData(const Map& value);

    std::int32_t numPlusRatings;
    std::int32_t numMinusRatings;
    std::int32_t totalPlusScore;
    std::int32_t totalMinusScore;
    std::int32_t totalScore;
};

}  // namespace orvex
