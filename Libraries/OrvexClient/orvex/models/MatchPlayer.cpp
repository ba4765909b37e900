#include "orvex/models/MatchPlayer.h"

namespace orvex {
namespace {

MatchPlayerSourceType sourceTypeFromText(std::string_view text) {
    using Type = MatchPlayerSourceType;
    return enumFromText(text, Type::Invalid,
                        {{"invite", Type::Invite},
                         {"challenge", Type::Challenge},
                         {"match", Type::Match},
                         {"matchmaking-fluid", Type::MatchmakingFluid},
                         {"matchmaking-fixed", Type::MatchmakingFixed}});
}

/// Empty unless the source has a known type and an id.
std::shared_ptr<MatchPlayerSource> readSource(const FieldReader& in) {
    const MatchPlayerSource source{sourceTypeFromText(in.text("type")), in.text("id")};
    if (source.type == MatchPlayerSourceType::Invalid || source.id.empty()) return nullptr;

    const string fromMatch = in.text("extra.from_match");
    switch (source.type) {
        case MatchPlayerSourceType::MatchmakingFluid: return makeShared<FluidMatchMakingSource>(source, fromMatch);
        case MatchPlayerSourceType::MatchmakingFixed:
            return makeShared<FixedMatchMakingSource>(source, fromMatch, cloneValue(in.value("extra.data")));
        default: return makeShared<MatchPlayerSource>(source);
    }
}

}  // namespace

void MatchPlayer::resolve(ObjectBuilder&) {
    const FieldReader in = fields();
    in.read("account_id", accountId);
    in.read("state", state);
    if (const Map* value = in.map("identity")) identity = Identity(*value);
    if (auto named = readSource(FieldReader(in.value("source")))) source = std::move(named);
}

}  // namespace orvex
