#pragma once

#include <map>
#include <optional>
#include <set>

#include "Core/DateTime.h"
#include "Core/Json.h"
#include "WebSocketServer.h"

class FService;
namespace apiframework {
class ByteBuffer;
}

/// The realtime protocol as the server speaks it: who is connected, which lobby each is in, and what was said there.
/// It keeps all this in memory, and runs on the thread that polls the sockets.
class FChatRooms {
public:
    using FClientId = FWebSocketServer::FClientId;

    FChatRooms(FService& Service, FWebSocketServer& Sockets) : m_Service(Service), m_Sockets(Sockets) {}

    void OnMessage(FClientId Client, const FString& Message);
    void OnClosed(FClientId Client);
    void Push(const FString& AccountId, const FJsonValue& Notification);
    /// By lobby id.
    std::map<FString, int32> GetOccupancies() const;
    /// A line from someone who is in no room, said in every room that has members.
    void SayEverywhere(const FString& AccountId, const FJsonValue& Identity, const FString& Text);

private:
    /// A player who loses the socket keeps their place for a while, to resume under the same connection id.
    struct FPlayer {
        FString ConnectionId;
        FString AccountId;
        FJsonValue Identity;
        std::optional<FClientId> Client;
        FDateTime LostAt;
    };

    struct FRoom {
        uint32 SessionId = 0;
        std::set<FString> Members;
        FJsonArray History;
    };

    void Authenticate(FClientId Client, apiframework::ByteBuffer& Message);
    void Join(FPlayer& Player, apiframework::ByteBuffer& Message);
    void Say(const FPlayer& Player, apiframework::ByteBuffer& Message);
    void Tell(FRoom& Room, const FString& AccountId, const FJsonValue& Identity, const FString& Text);
    void Leave(const FPlayer& Player, FRoom& Room);
    void Forget(const FPlayer& Player);
    void ForgetLongLostPlayers();

    FPlayer* FindPlayer(FClientId Client);
    /// Null unless the player is in it.
    FRoom* FindRoom(const FPlayer& Player, uint32 SessionId);
    bool HasPlaceIn(const FPlayer& Player, const FString& LobbyId);
    FJsonValue DescribePlayers(const FRoom& Room) const;

    void Send(const FPlayer& Player, std::string_view Message);
    /// Tells the others in the room, or in each of the player's rooms, what became of the player.
    void Announce(const FPlayer& Player, const FRoom& Room, int32 Type);
    void AnnounceEverywhere(const FPlayer& Player, int32 Type);

    FService& m_Service;
    FWebSocketServer& m_Sockets;
    /// By connection id.
    std::map<FString, FPlayer> m_Players;
    /// By lobby id.
    std::map<FString, FRoom> m_Rooms;
};
