#pragma once

#include "orvex/Types.h"

namespace orvex {

class Match;
class MatchPlayer;

/// A player joined, left or was kicked. The match and the player are empty when the notification names none.
struct MatchEvent {
    std::shared_ptr<Match> match;
    std::shared_ptr<MatchPlayer> player;
    string header;
};

struct MatchInvite : MatchEvent {};
struct MatchChallenge : MatchEvent {};
struct MatchCompleteEvent : MatchEvent {};

struct MatchUpdateEvent : MatchEvent {
    /// Belongs to the notification, and lasts only for the call. May be null.
    const Value* data;
};

struct MatchExpirationEvent {
    std::shared_ptr<Match> match;
    string header;
};

/// Callbacks that return true to claim an event, which keeps it from the matches service's listeners.
template <class Event>
using MatchHandlers = map<string, function<bool(const Event&)>>;

/// Calls every handler, also after one has claimed the event. The table is taken by value, so a handler may change it.
template <class Event>
bool offerToAll(MatchHandlers<Event> handlers, const Event& event) {
    bool claimed = false;
    for (const auto& [name, handler] : handlers) claimed |= handler(event);
    return claimed;
}

}  // namespace orvex
