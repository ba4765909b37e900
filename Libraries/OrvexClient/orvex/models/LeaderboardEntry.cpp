#include "orvex/models/LeaderboardEntry.h"

namespace orvex {

void LeaderboardEntryBase::resolve(ObjectBuilder&) {
    const FieldReader in = fields();
    in.read("rank", rank_);
    in.read("score", score);
}

void ObjectLeaderboardEntry::resolve(ObjectBuilder& builder) {
    LeaderboardEntryBase::resolve(builder);
    object_ = builder.getObject(getValue("object"));
}

}  // namespace orvex
