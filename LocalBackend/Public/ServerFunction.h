#pragma once

// All that a file of server functions needs. docs/local-backend.md shows how to write one.

#include "Backend/Call.h"
#include "Backend/Refusal.h"

enum class EAccess {
    /// Needs a valid access token.
    Player,
    /// Needs only the API key; for the calls made before login.
    Public,
    /// Needs a valid access token, and is served only by a development server.
    Cheat,
};

/// Makes a handler reachable, from start-up on. The pattern is a verb, or "*" for any, and a path whose `{parts}`
/// become arguments: "GET /profiles/{id}".
struct FRoute {
    using FHandler = std::function<FJsonValue(FCall&)>;
    /// Slow work that needs no records, such as hashing, done to the arguments before the request waits for its turn.
    using FPreparation = std::function<void(FJsonValue& Arguments)>;

    FRoute(std::string_view InPattern, EAccess InAccess, FHandler InHandler, FPreparation InPrepare = {});

    FString Pattern;
    EAccess Access;
    FHandler Handler;
    FPreparation Prepare;
};

#define DEFINE_ROUTE(Result, Name, Pattern, Access)                   \
    static Result Serve_##Name(FCall& Call);                          \
    static const FRoute Route_##Name(Pattern, Access, &Serve_##Name); \
    static Result Serve_##Name([[maybe_unused]] FCall& Call)

/// Begins the function that the game calls by that name, with any verb. Its body has `Call`, and returns the reply.
#define SERVER_FUNCTION(Name) DEFINE_ROUTE(FJsonObject, Name, "* /ssc/invoke/" #Name, EAccess::Player)
/// The same for a function whose reply is a list.
#define LIST_SERVER_FUNCTION(Name) DEFINE_ROUTE(FJsonValue, Name, "* /ssc/invoke/" #Name, EAccess::Player)
#define PUBLIC_SERVER_FUNCTION(Name) DEFINE_ROUTE(FJsonObject, Name, "* /ssc/invoke/" #Name, EAccess::Public)
/// A function for developers, which changes the caller's records at will.
#define CHEAT_FUNCTION(Name) DEFINE_ROUTE(FJsonObject, Name, "* /ssc/invoke/" #Name, EAccess::Cheat)
/// The same for a list.
#define LIST_CHEAT_FUNCTION(Name) DEFINE_ROUTE(FJsonValue, Name, "* /ssc/invoke/" #Name, EAccess::Cheat)

/// The same for a REST resource, whose reply may be of any kind.
#define RESOURCE(Name, Pattern) DEFINE_ROUTE(FJsonValue, Name, Pattern, EAccess::Player)
#define PUBLIC_RESOURCE(Name, Pattern) DEFINE_ROUTE(FJsonValue, Name, Pattern, EAccess::Public)
