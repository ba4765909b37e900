#pragma once

#include "orvex/Auth.h"

namespace orvex {

/// The public face of an account.
struct Identity {
    Identity() = default;
    explicit Identity(std::string_view name) : username(name) {}
    /// An account's main identity.
    explicit Identity(const Map& value);
    /// An identity with another provider.
    Identity(const Map& value, AuthType provider);

    const string& getUsername() const { return username; }
    const string& getAvatar() const { return avatar; }
    const string& getEmail() const { return email; }
    void setAvatar(std::string_view text) { avatar = text; }
    void setEmail(std::string_view text) { email = text; }

    /// The body of an identity update: what the user may change, as far as it is set.
    MapPtr toMap() const;

    string id;
    string username;
    string avatar;
    string email;
    string country;
    string language;
    /// 0 when unknown.
    Datetime dateOfBirth{0};
    /// The back end made the user name up.
    bool defaultUsername = false;
    AuthType kind = AuthType::None;
    /// The same account's identities with other providers.
    map<AuthType, vector<Identity>> alternate;
};

}  // namespace orvex
