#pragma once

#include "orvex/models/Identity.h"
#include "orvex/models/Model.h"
#include "orvex/models/Session.h"

namespace orvex {

/// The details that go with an account's state.
struct StateData {
    virtual ~StateData() = default;
};

struct BannedStateData final : StateData {
    /// Empty when the back end names no end.
    std::shared_ptr<Datetime> endOfBan;
};

/// Who a player is to the back end, and how they can sign in.
class Account final : public Model {
public:
    static constexpr std::string_view kTypeName = "Account";
    using Builder = IdBuilder<Account>;

    enum class Presence : std::int32_t { Invalid = -1, Offline, Online, Unknown };
    enum class Visibility : std::int32_t { Invalid = -1, Private, Public, Unknown };

    /// An element that was no map in the reply is an empty pointer.
    template <class Link>
    using LinksByProvider = map<AuthType, vector<std::shared_ptr<Link>>>;

    Account(Client* client, std::string_view id) : Model(kTypeName, client, id) {}

    const Identity& getIdentity() const { return identity; }
    const LinksByProvider<AuthInfo>& getAuthInfos() const { return authInfos; }
    std::shared_ptr<Account> copy() const { return makeCopy<Account>(getId()); }

    Identity identity;
    map<string, bool> optIns;
    string state;
    /// A `BannedStateData` while the state is "banned"; otherwise empty.
    std::shared_ptr<StateData> stateData;
    Datetime createdAt;
    Datetime updatedAt;
    Presence presence = Presence::Unknown;
    Visibility visibility = Visibility::Unknown;
    vector<std::shared_ptr<Session>> connections;
    LinksByProvider<AuthInfo> authInfos;
    LinksByProvider<ExternalAccount> externalAccounts;

private:
    void resolve(ObjectBuilder& builder) override;
};

}  // namespace orvex
