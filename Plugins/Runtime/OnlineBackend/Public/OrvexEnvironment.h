#pragma once

#include "Object/Object.h"

/// What a back-end environment says of itself, and the switches with which its operators turn parts of the game off.
struct FOrvexEnvironment {
    DECLARE_STRUCT(FOrvexEnvironment)

    FString Name;
    /// Where applications newer than `ProjectVersion` are sent; empty for nowhere.
    FString RerouteEnvDomain;
    FString RerouteEnvClientAPIKey;
    FString ExternalEnvironmentSlug;
    int32 DebugTimeOffsetHours = 0;
    bool IsDevelopmentServer = false;

    bool DisableWholeGame = false;
    bool DisableSSCExternalRequests = false;
    bool DisableProfanityFilter = false;
    bool DisableLeagues = false;
    bool DisableIAPs = false;
    bool DisableAllStores = false;
    bool DisableArenaMode = false;
    bool DisableAccountLinking = false;
    bool DisableGlobalChat = false;
    bool DisableAnalyticsSwrve = false;
    bool DisableAnalyticsAdjust = false;
    bool DisableAnalyticsPlenx = false;
    bool DisablePromotions = false;

    FDateTime GitCommitTime;
    FString GitCommitAuthor;
    FDateTime ContentRestagedAt;
    FDateTime CodeDeployedAt;
    int32 BuildNumber = 0;
    /// The version of the application that it serves: "major.minor.patch".
    FString ProjectVersion;
};
