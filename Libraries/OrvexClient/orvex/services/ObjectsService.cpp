#include "orvex/services/ObjectsService.h"

#include "orvex/Client.h"
#include "orvex/services/Replies.h"

namespace orvex {

void ObjectsService::listByType(std::string_view objectType, ObjectListByTypeOptions& options,
                                PageCompletion<Object> completion) {
    const RequestUrl url(fillPath("/objects/{}/list", {objectType}));
    client_->requestWithOptions(url, "get", nullptr, &options, resolvePagedResponse(std::move(completion), "objects"));
}

void ObjectsService::showLeaderboard(std::string_view objectType, std::string_view leaderboard,
                                     ObjectLeaderboardShowOptions& options,
                                     PageCompletion<ObjectLeaderboardEntry> completion) {
    const RequestUrl url(fillPath("/objects/types/{}/leaderboards/{}/show", {objectType, leaderboard}));
    client_->requestWithOptions(url, "get", nullptr, &options, resolvePagedResponse(std::move(completion), "leaders"));
}

}  // namespace orvex
