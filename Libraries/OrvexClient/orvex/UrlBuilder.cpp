#include "orvex/UrlBuilder.h"

#include "apiframework/FormatBuffer.h"

namespace orvex {
namespace {

constexpr std::size_t kUsualLength = 256;

bool isUnreserved(char c) {
    const bool isAlphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return isAlphanumeric || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

UrlBuilder::UrlBuilder(std::string_view base) {
    text_.reserve(kUsualLength);
    appendPath(base);
}

void UrlBuilder::appendPath(std::string_view part) {
    if (part.empty()) return;
    if (!text_.ends_with('/') && !part.starts_with('/')) text_ += '/';
    text_ += part;
    if (part.find('?') != part.npos) queryStarted_ = true;
}

void UrlBuilder::addQuery(std::string_view key, std::string_view value) {
    text_ += (queryStarted_ ? '&' : '?') + percentEncode(key, "/") + '=' + percentEncode(value, "/");
    queryStarted_ = true;
}

void UrlBuilder::addQueryList(std::string_view key, std::span<const string> values) {
    for (const string& value : values) addQuery(key, value);
}

string UrlBuilder::percentEncode(std::string_view text, std::string_view alsoKept) {
    string encoded;
    for (const char character : text) {
        if (isUnreserved(character) || alsoKept.find(character) != alsoKept.npos) {
            encoded += character;
        } else {
            encoded += apiframework::FormatBuffer().format("%%%02X", static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

}  // namespace orvex
