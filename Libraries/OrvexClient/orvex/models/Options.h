#pragma once

#include "orvex/Types.h"

namespace orvex {

class RequestUrl;

/// What a caller adds to one request: query parameters, body parameters, and a selection of reply fields.
class Options {
public:
    virtual ~Options() = default;

    /// Both replace an earlier value of the key.
    void setQueryParameter(std::string_view key, ValuePtr value) { queryParameters_.set(key, std::move(value)); }
    void setBodyParameter(std::string_view key, ValuePtr value) { bodyParameters_.set(key, std::move(value)); }
    /// Selects reply fields, which makes the reply a partial one.
    void setFieldsParameter(std::string_view key, const StringList& fields);

    void applyToUrl(RequestUrl& url) const;
    /// Moves the body parameters into the body, so they are sent once. A body that is no map stays as it is.
    ValuePtr applyToBody(ValuePtr body);

protected:
    void setQueryNumber(std::string_view key, std::int32_t value) { queryParameters_.setInteger(key, value); }

private:
    Map queryParameters_;
    Map bodyParameters_;
    bool partialResponse_ = false;
};

class PagedListOptions : public Options {
public:
    static constexpr std::int32_t kFirstPage = 1;
    static constexpr std::int32_t kDefaultCount = 25;

    PagedListOptions();

    void setPage(std::int32_t page) { setQueryNumber("page", page); }
    void setCount(std::int32_t count) { setQueryNumber("count", count); }
};

class ObjectListByTypeOptions final : public PagedListOptions {
public:
    void setFields(const StringList& fields) { setFieldsParameter("fields", fields); }
};

class BaseLeaderboardOptions : public Options {};

class LeaderboardOptions : public BaseLeaderboardOptions {
public:
    /// Ranks only the rows whose group `key` has this value.
    LeaderboardOptions& setGroup(std::string_view key, std::string_view value);
    LeaderboardOptions& setCount(std::int32_t count);
    LeaderboardOptions& setFields(const StringList& fields);
};

class ObjectLeaderboardShowOptions final : public LeaderboardOptions {
public:
    /// The profile fields to include for each ranked object's owner.
    ObjectLeaderboardShowOptions& setOwnerProfileFields(const StringList& fields);
};

}  // namespace orvex
