#pragma once

#include "orvex/models/Model.h"

namespace orvex {

/// The back end's definition of an achievement.
class Achievement final : public Model {
public:
    static constexpr std::string_view kTypeName = "Achievement";
    using Builder = IdBuilder<Achievement>;

    Achievement(Client* client, std::string_view id) : Model(kTypeName, client, id) {}

    std::shared_ptr<Achievement> copy() const { return makeCopy<Achievement>(getId()); }

    string slug;
    string name;
    string tagline;
    string imageUrl;
    string description;
    std::int32_t points = 0;

private:
    void resolve(ObjectBuilder& builder) override;
};

/// One account's progress on one achievement.
class AwardedAchievement final : public Model {
public:
    static constexpr std::string_view kTypeName = "AwardedAchievement";
    using Builder = IdBuilder<AwardedAchievement>;

    AwardedAchievement(Client* client, std::string_view id) : Model(kTypeName, client, id) {}

    string accountId;
    std::shared_ptr<Achievement> achievement;
    double progress = 0;
    bool awarded = false;
    Datetime createdAt;
    Datetime updatedAt;

private:
    void resolve(ObjectBuilder& builder) override;
    void prepareCopy(ObjectBuilder& builder) const override;
};

}  // namespace orvex
