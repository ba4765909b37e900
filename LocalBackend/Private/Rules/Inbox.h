#pragma once

#include "Backend/Call.h"

// The inbox: the messages of the sample data, each with the player's own id for it and their own flags, and the
// arena's reward messages, which are the player's alone (Rules/ArenaRewards.h).

/// The records of the messages that the player has now, as the login and the inbox give them.
FJsonArray ListInbox(FCall& Call);

/// A message, and what the player has done with it.
struct FMessage {
    /// What the message says and gives: its entry in the sample data, or for the arena's what the player was sent.
    FJsonValue Definition;
    FDocument State;

    bool IsRunning(const FCall& Call) const;
    /// Whether it pays the rewards that it lists itself, as the arena's do, rather than a gift of the game data.
    bool PaysItsRewards() const;
    /// As a client reads it.
    FJsonObject GetRecord(FCall& Call) const;
};

/// The player's message with that id. The call is refused when they have none.
FMessage FindMessage(FCall& Call, std::string_view Id);
