#pragma once

#include "orvex/Types.h"

namespace orvex {

/// Assembles a path and its query. Path parts are taken as they are; query keys and values are percent-encoded.
class UrlBuilder {
public:
    explicit UrlBuilder(std::string_view base = {});

    /// Puts a '/' before the part unless one is there already.
    void appendPath(std::string_view part);
    void addQuery(std::string_view key, std::string_view value);
    /// One parameter for each value.
    void addQueryList(std::string_view key, std::span<const string> values);

    const string& str() const { return text_; }

    /// Escapes every byte but letters, digits, "-._~" and the characters of `alsoKept`.
    static string percentEncode(std::string_view text, std::string_view alsoKept = {});

private:
    string text_;
    bool queryStarted_ = false;
};

}  // namespace orvex
