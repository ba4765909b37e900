#pragma once

#include "orvex/models/Aggregate.h"
#include "orvex/models/UserContentFile.h"
#include "orvex/models/UserContentRating.h"

namespace orvex {

/// Who besides its owner may read and write an item.
struct UserContentAccessControl {
    struct Permissions {
        explicit Permissions(const Value* value);

        bool friends = false;
        StringList users;
        StringList clans;
    };

    explicit UserContentAccessControl(const Map& value) : read(value.get("read")), write(value.get("write")) {}

    Permissions read;
    Permissions write;
};

class UserContentVersionBuilder;

/// One revision of an item; its id is unique only within that.
class UserContentVersion final : public Model {
public:
    static constexpr std::string_view kTypeName = "UserContentVersion";
    using Builder = UserContentVersionBuilder;

    UserContentVersion(Client* client, std::string_view id, std::string_view item)
        : Model(kTypeName, client, id), itemId(item) {}

    static string joinKey(const string& id, const string& item) { return id + '-' + item; }

    std::shared_ptr<UserContentVersion> copy() const { return makeCopy<UserContentVersion>(getId(), itemId); }

    bool isShared = false;
    bool isPublic = false;
    std::int32_t revision = 0;
    string name;
    string description;
    string itemId;
    vector<std::shared_ptr<UserContentFile>> files;
    /// The item's ratings as of this version.
    UserContentRatingData::Table ratings;

private:
    void resolve(ObjectBuilder& builder) override;
    string cacheKey() const override { return joinKey(getId(), itemId); }
};

class UserContentVersionBuilder final : public ScopedBuilder<UserContentVersion> {
public:
    explicit UserContentVersionBuilder(const Map& value)
        : ScopedBuilder(value.getString("id"), value.getString("item_id")) {}
};

/// Something that a player made and stored on the back end.
class UserContentItem final : public Model {
public:
    static constexpr std::string_view kTypeName = "UserContentItem";
    using Builder = IdBuilder<UserContentItem>;

    UserContentItem(Client* client, std::string_view id) : Model(kTypeName, client, id) {}

    string name;
    string description;
    string typeSlug;
    string ownerId;
    std::shared_ptr<Account> ownerAccount;
    std::shared_ptr<Profile> ownerProfile;
    std::shared_ptr<UserContentVersion> version;
    Aggregate::Table aggregates;

    /// For each audience: the version that it sees now, and those it saw before (empty when not sent).
    bool isPublic = false;
    string publicVersion;
    std::shared_ptr<StringList> publicHistory;
    bool isShared = false;
    string sharedVersion;
    std::shared_ptr<StringList> sharedHistory;
    string privateVersion;
    std::shared_ptr<StringList> privateHistory;

    std::shared_ptr<UserContentAccessControl> accessControl;
    UserContentRatingData::Table ratings;

private:
    void resolve(ObjectBuilder& builder) override;
    void prepareCopy(ObjectBuilder& builder) const override;
};

}  // namespace orvex
