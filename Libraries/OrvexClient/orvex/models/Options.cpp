#include "orvex/models/Options.h"

#include <utility>

#include "orvex/RequestUrl.h"

namespace orvex {

void Options::setFieldsParameter(std::string_view key, const StringList& fields) {
    setQueryParameter(key, List::fromStrings(fields));
    partialResponse_ = true;
}

void Options::applyToUrl(RequestUrl& url) const {
    for (const auto& [key, value] : queryParameters_) url.addQueryValue(key, value.get());
    url.partialResponse = partialResponse_;
}

ValuePtr Options::applyToBody(ValuePtr body) {
    if (bodyParameters_.size() == 0) return body;
    if (!body) body = std::make_unique<Map>();
    if (Map* entries = valueAs<Map>(body.get())) entries->merge(std::exchange(bodyParameters_, Map()));
    return body;
}

PagedListOptions::PagedListOptions() {
    setPage(kFirstPage);
    setCount(kDefaultCount);
}

LeaderboardOptions& LeaderboardOptions::setGroup(std::string_view key, std::string_view value) {
    setQueryParameter(string("group.").append(key), String::create(value));
    return *this;
}

LeaderboardOptions& LeaderboardOptions::setCount(std::int32_t count) {
    setQueryNumber("count", count);
    return *this;
}

LeaderboardOptions& LeaderboardOptions::setFields(const StringList& fields) {
    setFieldsParameter("fields", fields);
    return *this;
}

ObjectLeaderboardShowOptions& ObjectLeaderboardShowOptions::setOwnerProfileFields(const StringList& fields) {
    setFieldsParameter("owner_profile_fields", fields);
    return *this;
}

}  // namespace orvex
