#pragma once

#include "orvex/models/Aggregate.h"
#include "orvex/models/Model.h"

namespace orvex {

enum class ClanRecruitmentState : std::int32_t { Invalid = -1, Free, Open, Closed };

/// A group of players.
class Clan final : public Model {
public:
    static constexpr std::string_view kTypeName = "Clan";
    using Builder = IdBuilder<Clan>;

    Clan(Client* client, std::string_view id) : Model(kTypeName, client, id) {}

    string clanTypeSlug;
    string name;
    string tag;
    string avatar;
    ClanRecruitmentState recruitmentState = ClanRecruitmentState::Invalid;
    std::int32_t memberCount = 0;
    Datetime createdAt;
    Datetime updatedAt;
    Aggregate::Table aggregates;
    /// A view into the raw data.
    ValueView rollups;

private:
    void resolve(ObjectBuilder& builder) override;
};

}  // namespace orvex
