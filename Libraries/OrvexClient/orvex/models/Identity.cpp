#include "orvex/models/Identity.h"

#include "orvex/models/FieldReader.h"

namespace orvex {
namespace {

constexpr std::pair<std::string_view, string Identity::*> kEditableTexts[] = {
    {"username", &Identity::username}, {"avatar", &Identity::avatar},     {"email", &Identity::email},
    {"country", &Identity::country},   {"language", &Identity::language},
};

}  // namespace

Identity::Identity(const Map& value, AuthType provider) : kind(provider) {
    const FieldReader in(&value);
    in.read("id", id);
    for (const auto& [key, field] : kEditableTexts) in.read(key, this->*field);
    in.read("date_of_birth", dateOfBirth);
}

Identity::Identity(const Map& value) : Identity(value, AuthType::User) {
    const FieldReader in(&value);
    in.read("default_username", defaultUsername);
    for (const auto& [name, entry] : in.entries("alternate")) {
        const List* elements = valueAs<List>(entry.get());
        if (!elements) continue;
        const AuthType provider = Auth::typeFromName(name);
        vector<Identity>& identities = alternate[provider];
        for (const auto& element : *elements) {
            if (const Map* identity = valueAs<Map>(element.get())) identities.emplace_back(*identity, provider);
        }
    }
}

MapPtr Identity::toMap() const {
    auto result = std::make_unique<Map>();
    for (const auto& [key, field] : kEditableTexts) {
        if (!(this->*field).empty()) result->set(key, this->*field);
    }
    if (dateOfBirth.seconds() != 0) result->set("date_of_birth", dateOfBirth.clone());
    return result;
}

}  // namespace orvex
