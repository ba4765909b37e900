#include "orvex/Auth.h"

#include <algorithm>
#include <array>

namespace orvex {
namespace {

/// In the order of `AuthType`.
constexpr std::array<std::string_view, 16> kTypeNames = {
    "",         "UUID",    "anonymous", "user", "facebook", "live",   "google",    "steam",
    "recovery", "twitter", "xb1",       "ps4",  "agc",      "custom", "shortcode", "external_orvex",
};

template <class Record>
std::shared_ptr<Record> recordFrom(const Value* value) {
    const Map* fields = valueAs<Map>(value);
    return fields ? makeShared<Record>(*fields) : nullptr;
}

}  // namespace

std::string_view Auth::typeName(AuthType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kTypeNames.size() ? kTypeNames[index] : "";
}

AuthType Auth::typeFromName(std::string_view name) {
    if (name == "uuid") return AuthType::UUID;
    const auto found = std::ranges::find(kTypeNames, name);
    return found == kTypeNames.end() ? AuthType::None : static_cast<AuthType>(found - kTypeNames.begin());
}

MapPtr Auth::toRequestMap() const {
    auto request = std::make_unique<Map>();
    request->setInteger("fail_on_missing", createIfMissing_ ? 0 : 1);
    if (extra_) request->merge(*extra_);
    request->set(typeName(getType()), getCredentials());
    return request;
}

AppleGameCenterAuth::AppleGameCenterAuth(std::string_view playerId, std::string_view bundleId,
                                         std::string_view publicKeyUrl, Bytes signature, Bytes salt,
                                         std::uint64_t timestamp) {
    credentials_.set("player_id", playerId);
    credentials_.set("bundle_id", bundleId);
    credentials_.set("public_key_url", publicKeyUrl);
    credentials_.set("signature", std::make_unique<Binary>(std::move(signature)));
    credentials_.set("salt", std::make_unique<Binary>(std::move(salt)));
    credentials_.set("timestamp", std::make_unique<Integer>(timestamp));
}

ValuePtr ExternalOrvexAuth::getCredentials() const {
    auto credentials = std::make_unique<Map>();
    credentials->set("environment_slug", environmentSlug_);
    credentials->set("auth", innerAuth_->toRequestMap());
    return credentials;
}

AuthInfo::AuthInfo(const Map& value) : id_(value.getString("id")), createdAt_(value.getDatetime("created_at")) {}

std::shared_ptr<AuthInfo> AuthInfo::fromValue(const Value* value) {
    return recordFrom<AuthInfo>(value);
}

ExternalAccount::ExternalAccount(const Map& value)
    : AuthInfo(value), source_(Auth::typeFromName(value.getString("source"))) {
    if (source_ == AuthType::ExternalOrvex) {
        environmentSlug_ = Map::fromValue(value.get("data")).getString("environment_slug");
    }
}

std::shared_ptr<ExternalAccount> ExternalAccount::fromValue(const Value* value) {
    return recordFrom<ExternalAccount>(value);
}

}  // namespace orvex
