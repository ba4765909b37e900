#include "orvex/models/Clan.h"

namespace orvex {
namespace {

ClanRecruitmentState recruitmentStateFromText(std::string_view text) {
    using enum ClanRecruitmentState;
    return enumFromText(text, Invalid, {{"free", Free}, {"open", Open}, {"closed", Closed}});
}

}  // namespace

void Clan::resolve(ObjectBuilder& builder) {
    Model::resolve(builder);
    const FieldReader in = fields();
    in.read("clan_type_slug", clanTypeSlug);
    in.read("name", name);
    in.read("tag", tag);
    in.read("avatar", avatar);
    in.read("recruitment_state", recruitmentState, recruitmentStateFromText);
    in.read("member_count", memberCount, Integer::toInt32);
    in.read("created_at", createdAt);
    in.read("updated_at", updatedAt);
    aggregates = Aggregate::readTable(in.value("aggregates"));
    rollups = ValueView(valueAs<Map>(getValue("rollups")));
}

}  // namespace orvex
