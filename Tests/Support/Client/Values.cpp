#include "Support/Client/Values.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "orvex/BinaryValueCodec.h"

using namespace apiframework;

ValuePtr Tree(std::string_view json) {
    std::string wrapped = fmt::format("{{'root':{}}}", json);
    std::ranges::replace(wrapped, '\'', '"');
    const MapPtr wrapper = takeAs<Map>(JSONEncoder().decodeString(wrapped));
    if (!wrapper) throw std::invalid_argument(fmt::format("not JSON: {}", json));
    return wrapper->take("root");
}

std::string Show(const Value* value) {
    List wrapper;
    wrapper.add(cloneValue(value));
    std::string json(JSONEncoder().encodeToString(&wrapper));
    std::ranges::replace(json, '"', '\'');
    return json.substr(1, json.size() - 2);
}

std::string FromHex(std::string_view hex) {
    std::istringstream digits{std::string(hex)};
    std::string bytes;
    for (char high = 0, low = 0; digits >> high >> low;)
        bytes += static_cast<char>(std::stoi(std::string{high, low}, nullptr, 16));
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    const auto* first = reinterpret_cast<const unsigned char*>(bytes.data());
    return fmt::format("{:02X}", fmt::join(first, first + bytes.size(), " "));
}

std::string Compact(const Value* value) {
    return std::string(orvex::OrvexEncoder().encodeToString(value));
}
