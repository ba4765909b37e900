#include "orvex/models/Account.h"

namespace orvex {
namespace {

Account::Presence presenceFromText(std::string_view text) {
    using enum Account::Presence;
    return enumFromText(text, Invalid, {{"offline", Offline}, {"online", Online}, {"unknown", Unknown}});
}

Account::Visibility visibilityFromText(std::string_view text) {
    using enum Account::Visibility;
    return enumFromText(text, Invalid, {{"private", Private}, {"public", Public}, {"unknown", Unknown}});
}

std::shared_ptr<StateData> readBan(const FieldReader& in) {
    auto ban = makeShared<BannedStateData>();
    if (const auto* end = valueAs<Datetime>(in.value("state_data.ban_end_date"))) {
        ban->endOfBan = makeShared<Datetime>(*end);
    }
    return ban;
}

/// Providers that the reply does not name keep their lists.
template <class Link>
void readLinks(const Map& providers, Account::LinksByProvider<Link>& links) {
    for (const auto& [name, list] : providers) {
        links[Auth::typeFromName(name)] = convertElements(list.get(), Link::fromValue);
    }
}

}  // namespace

void Account::resolve(ObjectBuilder& builder) {
    Model::resolve(builder);
    const FieldReader in = fields();
    if (const Map* value = in.map("identity")) identity = Identity(*value);
    for (const auto& [name, value] : in.entries("opt_ins")) optIns[string(name)] = Bool::fromValue(value.get());
    in.read("created_at", createdAt);
    in.read("updated_at", updatedAt);
    in.read("state", state);
    in.read("presence", presence, presenceFromText);
    in.read("visibility", visibility, visibilityFromText);
    stateData = state == "banned" ? readBan(in) : nullptr;
    if (const List* list = in.list("connections")) {
        connections = convertElements(list, [&](const Value* value) { return makeRecord<Session>(value, builder); });
    }
    readLinks(in.entries("auth"), authInfos);
    readLinks(in.entries("external_accounts"), externalAccounts);
}

}  // namespace orvex
