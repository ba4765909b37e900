#pragma once

#include <cstdint>

namespace orvex {

/// The server-side logic that a session is joined with.
enum class RealtimeLogicType : std::int32_t { ChatLobby, AdvancedChatLobby, AdvancedChatClan, Match, ChatMatch };

class IRealtimeLogic;

}  // namespace orvex
