#pragma once

#include "orvex/Types.h"

namespace orvex {

enum class AuthType : std::int32_t {
    None,
    UUID,
    Anonymous,
    User,
    Facebook,
    Live,
    Google,
    Steam,
    Recovery,
    Twitter,
    Xb1,
    Ps4,
    AppleGameCenter,
    Custom,
    Shortcode,
    ExternalOrvex,
};

/// One way of proving who the user is, for signing in or for linking to the signed-in account.
class Auth : public HookAllocated {
public:
    /// The entries of `extra`, which the caller keeps alive, are added to the request map.
    explicit Auth(const Map* extra = nullptr) : extra_(extra) {}
    virtual ~Auth() = default;

    /// The name on the wire; empty for `None` and for numbers outside the enumeration.
    static std::string_view typeName(AuthType type);
    /// `None` for an unknown name.
    static AuthType typeFromName(std::string_view name);

    virtual AuthType getType() const = 0;
    virtual ValuePtr getCredentials() const = 0;
    /// Headers that the sign-in request is to carry.
    virtual void addHeaders(StringMap&) const {}

    /// On by default: the back end makes an account for credentials that it does not know.
    void setCreateIfMissing(bool createIfMissing) { createIfMissing_ = createIfMissing; }

    MapPtr toRequestMap() const;

private:
    const Map* extra_;
    bool createIfMissing_ = true;
};

/// Marks the providers whose credentials come from an outside identity service.
class ExternalAuth : public Auth {
public:
    using Auth::Auth;
};

/// A provider whose credentials are one text.
template <class Base, AuthType Type>
class TextAuth final : public Base {
public:
    explicit TextAuth(std::string_view credentials) : credentials_(credentials) {}

    AuthType getType() const override { return Type; }
    ValuePtr getCredentials() const override { return String::create(credentials_); }

private:
    string credentials_;
};

using UUIDAuth = TextAuth<Auth, AuthType::UUID>;
using FacebookAuth = TextAuth<ExternalAuth, AuthType::Facebook>;
using ShortcodeAuth = TextAuth<Auth, AuthType::Shortcode>;

/// Passes the platform's identity verification on unchanged.
class AppleGameCenterAuth final : public ExternalAuth {
public:
    AppleGameCenterAuth(std::string_view playerId, std::string_view bundleId, std::string_view publicKeyUrl,
                        Bytes signature, Bytes salt, std::uint64_t timestamp);

    AuthType getType() const override { return AuthType::AppleGameCenter; }
    ValuePtr getCredentials() const override { return credentials_.clone(); }

private:
    Map credentials_;
};

/// An account of another back-end environment, proven there by the inner provider.
class ExternalOrvexAuth final : public ExternalAuth {
public:
    ExternalOrvexAuth(std::string_view environmentSlug, std::unique_ptr<Auth> innerAuth)
        : environmentSlug_(environmentSlug), innerAuth_(std::move(innerAuth)) {}

    AuthType getType() const override { return AuthType::ExternalOrvex; }
    ValuePtr getCredentials() const override;

private:
    string environmentSlug_;
    std::unique_ptr<Auth> innerAuth_;
};

/// One identity that signs in to an account.
class AuthInfo {
public:
    explicit AuthInfo(const Map& value);
    /// Empty unless the value is a map.
    static std::shared_ptr<AuthInfo> fromValue(const Value* value);

    const string& getId() const { return id_; }
    const Datetime& getCreatedAt() const { return createdAt_; }

private:
    string id_;
    Datetime createdAt_;
};

/// An account elsewhere that is linked to this one.
class ExternalAccount : public AuthInfo {
public:
    explicit ExternalAccount(const Map& value);
    /// Empty unless the value is a map.
    static std::shared_ptr<ExternalAccount> fromValue(const Value* value);

    AuthType getSource() const { return source_; }
    /// Empty unless the source is another back-end environment.
    const string& getEnvironmentSlug() const { return environmentSlug_; }

private:
    AuthType source_;
    string environmentSlug_;
};

}  // namespace orvex
