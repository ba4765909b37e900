#include "orvex/services/AccountsService.h"

#include "orvex/Client.h"
#include "orvex/services/Replies.h"

namespace orvex {

ShortcodeResponse::ShortcodeResponse(const Map& value)
    : shortcode(String::fromValue(valueAs<String>(value.get("shortcode")))),
      expiresAt(value.getDatetime("expires_at")) {}

void AccountsService::getAccount(std::string_view id, RecordCompletion<Account> completion) {
    getAccount(id, Model::noFields, std::move(completion));
}

void AccountsService::getAccount(std::string_view id, const StringList& fields, RecordCompletion<Account> completion) {
    RequestUrl url(fillPath("/accounts/{}", {id}));
    url.fields = fields;
    client_->requestUrl(std::move(url), "get", nullptr, resolveObject(std::move(completion)));
}

void AccountsService::updateIdentity(const Identity& identity, RecordCompletion<Account> completion) {
    client_->request("/accounts/me/identity", "put", identity.toMap(), resolveObject(std::move(completion)));
}

void AccountsService::changePassword(std::string_view password, RequestCompletion completion) {
    client_->request("/accounts/me/password", "put", textBody({{"password", password}}), std::move(completion));
}

void AccountsService::link(const Auth& auth, function<void(const string&, Request*)> completion) {
    const auto readToken = [](const Value* reply, ObjectBuilder&) {
        return FieldReader(reply).text("auth_token.token");
    };
    client_->request("/accounts/me/link", "put", auth.toRequestMap(), decodeReply(std::move(completion), readToken));
}

void AccountsService::unlink(AuthType type, std::string_view id, RequestCompletion completion) {
    client_->request(fillPath("/accounts/me/link/{}/{}", {Auth::typeName(type), id}), "delete", nullptr,
                     std::move(completion));
}

void AccountsService::generateShortcode(function<void(const ShortcodeResponse&, Request*)> completion) {
    client_->request("/accounts/me/shortcode", "post", nullptr, resolveStandAloneResponse(std::move(completion)));
}

}  // namespace orvex
