#include "orvex/models/Achievement.h"

namespace orvex {

void Achievement::resolve(ObjectBuilder& builder) {
    Model::resolve(builder);
    readId("id");
    const FieldReader in = fields();
    in.read("slug", slug);
    in.read("name", name);
    in.read("tagline", tagline);
    in.read("description", description);
    in.read("points", points);
    in.read("image_url", imageUrl);
}

void AwardedAchievement::resolve(ObjectBuilder& builder) {
    Model::resolve(builder);
    const FieldReader in = fields();
    in.read("account_id", accountId);
    const Value* nested = in.value("achievement");
    achievement = nested ? builder.getAchievement(nested) : builder.getAchievementById(in.text("achievement_id"));
    in.read("progress", progress);
    in.read("awarded", awarded);
    createdAt = Datetime::fromValue(in.value("created_at"));
    updatedAt = Datetime::fromValue(in.value("updated_at"));
}

void AwardedAchievement::prepareCopy(ObjectBuilder& builder) const {
    if (achievement) achievement->copy()->addTo(builder.getOwnCache());
}

}  // namespace orvex
