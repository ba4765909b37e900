#include "orvex/models/FieldReader.h"

#include "orvex/ValueView.h"

namespace orvex {

const Value* FieldReader::value(std::string_view path) const {
    return ValueView::find(root_, path);
}

StringList FieldReader::texts(std::string_view path) const {
    return convertElements(value(path), String::fromValue);
}

}  // namespace orvex
