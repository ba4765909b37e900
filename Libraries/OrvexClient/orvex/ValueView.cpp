#include "orvex/ValueView.h"

namespace orvex {

Value* ValueView::get(std::string_view path) {
    return const_cast<Value*>(find(value_, path));
}

const Value* ValueView::find(const Value* root, std::string_view path) {
    for (const string& key : splitPath(path)) root = Map::fromValue(root).get(key);
    return root;
}

void ValueView::set(std::string_view path, ValuePtr value) {
    const StringList keys = splitPath(path);
    Map* parent = valueAs<Map>(value_);
    for (auto key = keys.begin(); parent && key + 1 != keys.end(); ++key) {
        if (!parent->get(*key)) parent->set(*key, std::make_unique<Map>());
        parent = valueAs<Map>(parent->get(*key));
    }
    if (parent) parent->set(keys.back(), std::move(value));
}

void ValueView::merge(const Value* other) {
    Map* target = valueAs<Map>(value_);
    if (target && target != other) target->merge(Map::fromValue(other));
}

StringList ValueView::splitPath(std::string_view path) {
    StringList pieces;
    for (std::size_t dot = 0; dot != path.npos; path.remove_prefix(dot + 1)) {
        dot = path.find('.');
        pieces.emplace_back(path.substr(0, dot));
    }
    return pieces;
}

}  // namespace orvex
