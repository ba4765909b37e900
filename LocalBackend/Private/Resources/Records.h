#pragma once

#include "Backend/Call.h"

// The records that more than one resource sends.

/// With its logins and private details; only for its owner.
FJsonObject OwnAccountRecord(FCall& Call, const FString& AccountId);
/// With both "data" and "server_data". Refuses an unknown account.
FJsonObject FullProfileRecord(FCall& Call, const FString& AccountId);
FJsonObject ConfigurationRecord(FCall& Call);
/// What the environment record says of this server, which is sent alone and with the game data.
FJsonValue EnvironmentData(FCall& Call);

/// The record cut down to its `IdKey` and the dotted paths in `Fields`, each under its whole path as one key, which is
/// how a client merges a partial reply without losing the rest. The whole record when no fields are asked for.
FJsonObject SelectFields(FJsonObject Record, const FArgument& Fields, std::string_view IdKey);
