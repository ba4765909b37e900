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

/// The most fields that one read may choose, many times what the game asks for.
inline constexpr size_t MaxSelectedFields = 1 << 16;
/// The most that the chosen fields may hold, as JSON text: the largest profile twice over.
inline constexpr size_t MaxSelectedBytes = 16 << 20;

/// The record cut down to its `IdKey` and the dotted paths in `Fields`, each under its whole path as one key, which is
/// how a client merges a partial reply without losing the rest. The whole record when no fields are asked for. A field
/// chosen again is answered once; a read of more than `MaxSelectedFields`, or whose fields hold more than
/// `MaxSelectedBytes`, is refused, having cost no more than that much.
FJsonObject SelectFields(FJsonObject Record, const FArgument& Fields, std::string_view IdKey);
/// Takes from `Left` the bytes that the value takes as JSON text (a double counted at its longest), and says whether
/// there were as many. Looks at no more of the value than `Left` allows, so that however large it is, the answer
/// costs no more than `Left` would.
bool TakeJsonSize(const FJsonValue& Value, size_t& Left);
