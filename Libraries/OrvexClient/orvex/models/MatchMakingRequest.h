#pragma once

#include "orvex/models/Model.h"

namespace orvex {

/// Who wants to hear how a search for a match goes.
struct MatchMakingListeners {
    using Table = Listeners<const std::shared_ptr<MatchMakingRequest>&>;

    /// Null unless the command is one of match-making's four.
    const Table* listenersFor(std::string_view command) const;

    Table completeListeners;
    Table tickListeners;
    Table timeoutListeners;
    Table cancelListeners;
};

/// One search for other players. Its state comes from notifications alone.
class MatchMakingRequest final : public Model, public MatchMakingListeners {
public:
    static constexpr std::string_view kTypeName = "MatchMakingRequest";
    using Builder = IdBuilder<MatchMakingRequest>;

    MatchMakingRequest(Client* client, std::string_view id) : Model(kTypeName, client, id) {}

    /// Counts a tick or records the outcome, then tells the listeners of that kind.
    void handleNotification(const std::shared_ptr<Notification>& notification);

    bool finished = false;
    bool matched = false;
    std::int32_t tickCount = 0;
    std::shared_ptr<Match> match;
    Datetime startedAt;
    /// Meaningful once `finished`.
    Datetime finishedAt;
};

}  // namespace orvex
