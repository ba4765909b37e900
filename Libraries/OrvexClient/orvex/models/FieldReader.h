#pragma once

#include <initializer_list>
#include <utility>

#include "orvex/Types.h"

namespace orvex {

/// The enumerator that goes by exactly this text, or `otherwise`.
template <class Enum>
Enum enumFromText(std::string_view text, Enum otherwise,
                  std::initializer_list<std::pair<std::string_view, Enum>> names) {
    for (const auto& [name, enumerator] : names) {
        if (name == text) return enumerator;
    }
    return otherwise;
}

/// Reads typed fields out of a tree by dotted paths, and never fails: a value of the wrong kind is converted, null
/// counts as absent, and a tree that is no map reads as an empty one. It does not own the tree.
class FieldReader {
public:
    explicit FieldReader(const Value* root) : root_(root) {}

    /// These give null, or empty, when the entry is absent or of another kind.
    const Value* value(std::string_view path) const;
    const Map* map(std::string_view path) const { return valueAs<Map>(value(path)); }
    const List* list(std::string_view path) const { return valueAs<List>(value(path)); }
    const Map& entries(std::string_view path) const { return Map::fromValue(value(path)); }
    string text(std::string_view path) const { return String::fromValue(value(path)); }
    StringList texts(std::string_view path) const;

    /// Every `read` leaves the field as it is when the entry is absent.
    void read(std::string_view path, string& field) const { read(path, field, String::fromValue); }
    void read(std::string_view path, bool& field) const { read(path, field, Bool::fromValue); }
    void read(std::string_view path, std::int32_t& field) const { read(path, field, Integer::fromValue); }
    void read(std::string_view path, double& field) const { read(path, field, Double::fromValue); }
    void read(std::string_view path, Datetime& field) const { read(path, field, Datetime::fromValue); }

    template <class T>
    void read(std::string_view path, T& field, T (*fromValue)(const Value*)) const {
        if (const Value* entry = value(path)) field = fromValue(entry);
    }

    template <class T>
    void read(std::string_view path, T& field, T (*fromText)(std::string_view)) const {
        if (const Value* entry = value(path)) field = fromText(String::fromValue(entry));
    }

private:
    const Value* root_;
};

/// One result for each element, in order; none unless the value is a list.
template <class Convert>
auto convertElements(const Value* value, Convert convert) {
    vector<std::invoke_result_t<Convert, const Value*>> results;
    if (const List* elements = valueAs<List>(value)) {
        results.reserve(elements->size());
        for (const auto& element : *elements) results.push_back(convert(element.get()));
    }
    return results;
}

/// One result for each entry, under its key; none unless the value is a map.
template <class Convert>
auto convertEntries(const Value* value, Convert convert) {
    map<string, std::invoke_result_t<Convert, const Value*>> results;
    for (const auto& [key, entry] : Map::fromValue(value)) results.emplace(key, convert(entry.get()));
    return results;
}

}  // namespace orvex
