#pragma once

#include "orvex/models/Aggregate.h"
#include "orvex/models/FileAttachment.h"

namespace orvex {

/// A message about a profile.
struct ProfileNotification {
    enum class SenderType : std::int32_t { Invalid = -1, Session, ServerApiKey };

    static ProfileNotification fromNotification(const std::shared_ptr<Notification>& notification);

    /// Never empty, but it holds no data unless a cache had it.
    std::shared_ptr<Profile> profile;
    string header;
    SenderType senderType = SenderType::Invalid;
    string senderId;
    /// Belongs to the notification; may be null.
    const Value* data = nullptr;
};

/// An account's player data. Its id is the account's.
class Profile final : public Model {
public:
    static constexpr std::string_view kTypeName = "Profile";

    class Builder final : public BaseBuilder<Profile> {
    public:
        using BaseBuilder::BaseBuilder;
        explicit Builder(const Map& value) : BaseBuilder(accountIdFromValue(&value)) {}
    };

    Profile(Client* client, std::string_view id) : Model(kTypeName, client, id) {}

    static string accountIdFromValue(const Value* value) { return FieldReader(value).text("account_id"); }

    /// Empty until a reply has filled the profile.
    const string& getAccountId() const { return accountId_; }
    std::shared_ptr<Profile> copy() const { return makeCopy<Profile>(accountId_); }
    void notifyListeners(const ProfileNotification& notification) const { notifyAll(listeners, notification); }

    Listeners<const ProfileNotification&> listeners;

    std::shared_ptr<Account> account;
    Datetime createdAt;
    Datetime updatedAt;
    Datetime lastLogin;
    /// Each is a `Double`, or null where the back end sent another kind.
    map<string, ValuePtr> calculations;
    Aggregate::Table aggregates;
    vector<std::shared_ptr<ProfileFileAttachment>> files;

private:
    void resolve(ObjectBuilder& builder) override;
    void resolveFiles(const List& elements, ObjectBuilder& builder);
    void prepareCopy(ObjectBuilder& builder) const override;
    string cacheKey() const override { return accountId_; }

    string accountId_;
};

}  // namespace orvex
