#pragma once

#include "orvex/Types.h"

namespace orvex {

/// The path and query of one request, before it becomes text.
class RequestUrl {
public:
    explicit RequestUrl(std::string_view path) : path_(path) {}

    const string& getPath() const { return path_; }
    void setPath(std::string_view path) { path_ = path; }

    /// In all three, a key that is present already keeps its value.
    void addQuery(std::string_view key, std::string_view value);
    void addQueryList(std::string_view key, StringList values);
    /// A `List` becomes a list parameter, anything else a single one.
    void addQueryValue(std::string_view key, const Value* value);

    /// Whether the reply will hold only selected fields.
    bool isPartial() const { return partialResponse || !fields.empty(); }

    string toString() const;

    /// The reply fields to ask for; empty for all.
    StringList fields;
    bool partialResponse = false;

private:
    string path_;
    StringMap queryParameters_;
    map<string, StringList> listQueryParameters_;
};

}  // namespace orvex
