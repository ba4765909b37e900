#pragma once

#include "orvex/models/DataStore.h"
#include "orvex/models/Identity.h"

namespace orvex {

enum class MatchPlayerSourceType : std::int32_t {
    Invalid = -1,
    Invite,
    Challenge,
    Match,
    MatchmakingFluid,
    MatchmakingFixed,
};

/// How a player came to be in a match. For the two match-making types it is one of the derived classes.
struct MatchPlayerSource {
    MatchPlayerSourceType type;
    string id;
};

struct FluidMatchMakingSource : MatchPlayerSource {
    string fromMatch;
};

struct FixedMatchMakingSource : MatchPlayerSource {
    string fromMatch;
    ValuePtr data;
};

/// One account's place in a match.
class MatchPlayer final : public DataStore {
public:
    string accountId;
    string state;
    Identity identity;
    /// Empty until a reply names a valid one.
    std::shared_ptr<MatchPlayerSource> source;

private:
    void resolve(ObjectBuilder& builder) override;
};

}  // namespace orvex
