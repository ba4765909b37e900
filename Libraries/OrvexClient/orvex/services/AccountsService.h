#pragma once

#include "orvex/models/Account.h"
#include "orvex/services/Service.h"

namespace orvex {

/// A code with which the account can be linked from another device. It is empty when the request failed.
struct ShortcodeResponse {
    explicit ShortcodeResponse(const Map& value);

    string shortcode;
    Datetime expiresAt;
};

/// Reads accounts, and changes the signed-in one.
class AccountsService final : public Service {
public:
    using Service::Service;

    void getAccount(std::string_view id, RecordCompletion<Account> completion);
    /// With `fields`, only those are fetched and updated.
    void getAccount(std::string_view id, const StringList& fields, RecordCompletion<Account> completion);
    void updateIdentity(const Identity& identity, RecordCompletion<Account> completion);
    void changePassword(std::string_view password, RequestCompletion completion);

    /// Adds a way of signing in. The completion gets the authentication token for it, or an empty text.
    void link(const Auth& auth, function<void(const string& token, Request*)> completion);
    void unlink(AuthType type, std::string_view id, RequestCompletion completion);
    void generateShortcode(function<void(const ShortcodeResponse&, Request*)> completion);
};

}  // namespace orvex
