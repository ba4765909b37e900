#pragma once

#include "orvex/models/LeaderboardEntry.h"
#include "orvex/models/Options.h"
#include "orvex/services/Service.h"

namespace orvex {

/// Lists the objects of a type, and their leaderboards. The options are needed only during the call.
class ObjectsService final : public Service {
public:
    using Service::Service;

    void listByType(std::string_view objectType, ObjectListByTypeOptions& options, PageCompletion<Object> completion);
    void showLeaderboard(std::string_view objectType, std::string_view leaderboard,
                         ObjectLeaderboardShowOptions& options, PageCompletion<ObjectLeaderboardEntry> completion);
};

}  // namespace orvex
