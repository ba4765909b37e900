#include "orvex/models/Object.h"

namespace orvex {

void Object::resolve(ObjectBuilder& builder) {
    Model::resolve(builder);
    const FieldReader in = fields();
    in.read("object_type_slug", objectTypeSlug);
    in.read("owner_id", ownerId);
    in.read("owner_model", ownerModel);
    in.read("unique_key", uniqueKey);
    aggregates = Aggregate::readTable(in.value("aggregates"));
    in.read("created_at", createdAt);
    in.read("updated_at", updatedAt);
    ownerAccount = builder.getAccount(in.value("owner.account"));
    ownerProfile = builder.getProfile(in.value("owner.profile"));
    ownerMatch = builder.getMatch(in.value("owner.match"));
    ownerClan = builder.getClan(in.value("owner.clan"));
    ownerItem = builder.getUserContentItem(in.value("owner.item"));
}

}  // namespace orvex
