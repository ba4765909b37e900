#pragma once

#include "orvex/models/Aggregate.h"
#include "orvex/models/Model.h"

namespace orvex {

class ObjectKey;

/// A record of a type that the game defines on the back end. Its id is unique only within that type.
class Object final : public Model {
public:
    static constexpr std::string_view kTypeName = "Object";
    using Builder = ObjectKey;

    Object(Client* client, std::string_view id, std::string_view typeSlug)
        : Model(kTypeName, client, id), objectTypeSlug(typeSlug) {}

    static string joinKey(const string& id, const string& typeSlug) { return id + '-' + typeSlug; }

    const std::shared_ptr<Profile>& getOwnerProfile() const { return ownerProfile; }

    string objectTypeSlug;
    string ownerId;
    string ownerModel;
    string uniqueKey;
    Aggregate::Table aggregates;
    Datetime createdAt;
    Datetime updatedAt;

    /// Each is empty unless the back end sent that owner along.
    std::shared_ptr<Account> ownerAccount;
    std::shared_ptr<Profile> ownerProfile;
    std::shared_ptr<Match> ownerMatch;
    std::shared_ptr<Clan> ownerClan;
    std::shared_ptr<UserContentItem> ownerItem;

private:
    void resolve(ObjectBuilder& builder) override;
    string cacheKey() const override { return joinKey(getId(), objectTypeSlug); }
};

class ObjectKey final : public ScopedBuilder<Object> {
public:
    explicit ObjectKey(const Map& value) : ScopedBuilder(value.getString("id"), value.getString("object_type_slug")) {}
};

}  // namespace orvex
