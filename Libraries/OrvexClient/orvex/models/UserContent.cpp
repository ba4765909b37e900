#include "orvex/models/UserContent.h"

namespace orvex {
namespace {

std::shared_ptr<StringList> readHistory(const FieldReader& in, std::string_view path) {
    return in.list(path) ? makeShared<StringList>(in.texts(path)) : nullptr;
}

}  // namespace

UserContentAccessControl::Permissions::Permissions(const Value* value) {
    const FieldReader in(value);
    in.read("friends", friends);
    users = in.texts("users");
    clans = in.texts("clans");
}

void UserContentVersion::resolve(ObjectBuilder& builder) {
    Model::resolve(builder);
    const FieldReader in = fields();
    in.read("item_id", itemId);
    in.read("name", name);
    in.read("description", description);
    in.read("shared", isShared);
    in.read("public", isPublic);
    in.read("revision", revision);
    if (const List* elements = in.list("files")) {
        const auto self = sharedAs<UserContentVersion>();
        files =
            convertElements(elements, [&](const Value* file) { return UserContentFile::create(self, file, builder); });
        std::erase(files, nullptr);
    }
    ratings = UserContentRatingData::readTable(in.value("item_ratings"));
}

void UserContentItem::resolve(ObjectBuilder& builder) {
    Model::resolve(builder);
    const FieldReader in = fields();
    in.read("name", name);
    in.read("type_slug", typeSlug);
    in.read("owner_id", ownerId);
    in.read("shared", isShared);
    in.read("public", isPublic);

    description = in.text("description");
    privateVersion = in.text("private_version");
    sharedVersion = in.text("shared_version");
    publicVersion = in.text("public_version");
    aggregates = Aggregate::readTable(in.value("aggregates"));
    privateHistory = readHistory(in, "private_history");
    sharedHistory = readHistory(in, "shared_history");
    publicHistory = readHistory(in, "public_history");
    version = builder.getUserContentVersion(in.value("version"));
    const Map* acl = in.map("acl");
    accessControl = acl ? makeShared<UserContentAccessControl>(*acl) : nullptr;
    ratings = UserContentRatingData::readTable(in.value("ratings"));

    if (const Map* owner = in.map("owner")) {
        ownerProfile = builder.getProfile(owner->get("profile"));
        ownerAccount = builder.getAccount(owner->get("account"));
    }
}

void UserContentItem::prepareCopy(ObjectBuilder& builder) const {
    if (version) version->copy()->addTo(builder.getOwnCache());
    builder.cacheProfileCopy(ownerProfile);
}

}  // namespace orvex
