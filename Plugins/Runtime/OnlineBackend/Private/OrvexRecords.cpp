#include "OrvexBaseObjectData.h"
#include "OrvexEnvironment.h"
#include "OrvexLeaderboard.h"
#include "OrvexTypes.h"

REFLECT(FOrvexBaseObjectData) {
    FIELDS(id, unique_key, owner_id, created_at);
}

REFLECT(FOrvexException) {
    FIELDS(msg, stack);
}

REFLECT(FOrvexObjectLeaderboardEntry) {
    FIELDS(object, rank);
}

REFLECT(FOrvexEnvironment) {
    FIELDS(Name, RerouteEnvDomain, RerouteEnvClientAPIKey, ExternalEnvironmentSlug, DebugTimeOffsetHours,
           IsDevelopmentServer);
    FIELDS(DisableWholeGame, DisableSSCExternalRequests, DisableProfanityFilter, DisableLeagues, DisableIAPs,
           DisableAllStores, DisableArenaMode, DisableAccountLinking, DisableGlobalChat, DisableAnalyticsSwrve,
           DisableAnalyticsAdjust, DisableAnalyticsPlenx, DisablePromotions);
    FIELDS(GitCommitTime, GitCommitAuthor, ContentRestagedAt, CodeDeployedAt, BuildNumber, ProjectVersion);
}
