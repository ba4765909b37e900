#include "orvex/RequestUrl.h"

#include "orvex/UrlBuilder.h"

namespace orvex {

void RequestUrl::addQuery(std::string_view key, std::string_view value) {
    queryParameters_.emplace(key, value);
}

void RequestUrl::addQueryList(std::string_view key, StringList values) {
    listQueryParameters_.emplace(key, std::move(values));
}

void RequestUrl::addQueryValue(std::string_view key, const Value* value) {
    const auto* list = valueAs<List>(value);
    if (!list) return addQuery(key, String::fromValue(value));

    StringList texts;
    for (const ValuePtr& element : *list) texts.push_back(String::fromValue(element.get()));
    addQueryList(key, std::move(texts));
}

string RequestUrl::toString() const {
    UrlBuilder url(path_);
    for (const auto& [key, value] : queryParameters_) url.addQuery(key, value);
    for (const auto& [key, values] : listQueryParameters_) url.addQueryList(key, values);
    url.addQueryList("fields", fields);
    if (isPartial()) url.addQuery("partial_response", "1");
    return url.str();
}

}  // namespace orvex
