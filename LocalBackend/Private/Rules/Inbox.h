#pragma once

#include "Backend/Call.h"

// The inbox: the messages of the sample data, each with the player's own id for it and their own flags.

/// The records of the messages that the player has now, as the login and the inbox give them.
FJsonArray ListInbox(FCall& Call);

/// A message of the sample data, and what the player has done with it.
struct FMessage {
    const FJsonValue& Definition;
    FDocument State;

    bool IsRunning(const FCall& Call) const;
    /// As a client reads it.
    FJsonObject GetRecord(FCall& Call) const;
};

/// The player's message with that id. The call is refused when they have none.
FMessage FindMessage(FCall& Call, std::string_view Id);
