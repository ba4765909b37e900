#pragma once

#include "orvex/Types.h"

namespace orvex {

/// Reaches into a tree of maps by dotted paths such as "owner.account". It does not own the tree.
/// A view on null, or on anything but a map, reads null everywhere and stores nothing.
class ValueView {
public:
    explicit ValueView(Value* value = nullptr) : value_(value) {}

    Value* getValue() const { return value_; }

    Value* get(std::string_view path);
    const Value* get(std::string_view path) const { return find(value_, path); }
    /// `get` for a tree that must not change.
    static const Value* find(const Value* root, std::string_view path);

    /// Makes the missing maps on the way. Where another kind of value blocks the path, nothing is stored.
    void set(std::string_view path, ValuePtr value);
    /// `set` with a clone of the value.
    void setClone(std::string_view path, const Value* value) { set(path, cloneValue(value)); }

    /// Copies every top-level entry of the other map over this one's.
    void merge(const ValueView& other) { merge(other.value_); }
    void merge(const Value* other);

    /// Cuts at every '.', keeping empty pieces.
    static StringList splitPath(std::string_view path);

private:
    Value* value_;
};

}  // namespace orvex
