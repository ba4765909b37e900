#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "Core/DateTime.h"
#include "Core/Json.h"
#include "WebSocketServer.h"

class FService;
class FRealtimeRecords;
namespace apiframework {
class ByteBuffer;
}

/// The realtime protocol as the server speaks it: who is connected, which lobby each is in, and what was said there.
/// It keeps all this in memory, and runs on the thread that polls the sockets. What it needs of the HTTP side's records
/// it reads from their copy (`FRealtimeRecords`), never in the service's turn, so that no HTTP call holds up chat.
/// Order, deadlines and rates go by the back end's uptime, which no setting of the wall clock moves; only what a line
/// says of its time is the wall clock's.
class FChatRooms {
public:
    using FClientId = FWebSocketServer::FClientId;

    /// A connection that has not signed in by then is closed.
    static constexpr FTimespan SignInDeadline{10 * FTimespan::TicksPerSecond};
    /// A signed-in connection silent for half of this is pinged, and closed when the other half passes without a
    /// word. The game's client pings every 15 s.
    static constexpr FTimespan KeepAlive{60 * FTimespan::TicksPerSecond};
    /// What a player may say in any second, over all their connections. More is refused.
    static constexpr int32 MaxChatLinesPerSecond = 3;
    /// What may wait for a member before the room's lines are left out for them until they have read: a reader
    /// slower than the room misses lines rather than being cut off, which would lose them all the same.
    static constexpr size_t LinesBehindBytes = FWebSocketServer::MaxQueuedBytes / 2;
    /// The lobbies that a player may join or resume in any second, over all their connections: each join and the
    /// leave that may follow it tell everyone in the room, as does each resume and the drop that may follow it. A join
    /// more is refused, and a resume more signs in as a new connection, with no seats. The game joins one at a time,
    /// as the player asks, and resumes once each time that it connects again.
    static constexpr int32 MaxJoinsPerSecond = 5;
    /// How long a player who lost the socket keeps their seats, to resume under the same connection id, unless a
    /// player who is here needs a seat of a full room.
    static constexpr FTimespan ResumeWindow{5 * FTimespan::TicksPerMinute};
    /// The dropped players kept for a resume at once: past them, whoever dropped first is forgotten, so that a program
    /// that signs in and drops again and again holds no more than this.
    static constexpr size_t MaxLostPlayers = 1024;

    /// The service is only read: its clocks, its key and its copy of the records.
    FChatRooms(const FService& Service, FWebSocketServer& Sockets);

    void OnOpened(FClientId Client);
    void OnHeard(FClientId Client);
    void OnMessage(FClientId Client, const FString& Message);
    void OnClosed(FClientId Client);
    /// Keeps the deadlines, by the service's uptime, and closes the connections whose tokens have gone.
    void Tick();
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
        /// Of the token that the connection on the socket signed in with.
        FString TokenHash;
        FTimespan LostAt;
        /// Which drop of all it was: those of one moment are forgotten in the order they came.
        uint64 LostOrder = 0;
    };

    struct FConnection {
        FTimespan OpenedAt;
        FTimespan LastHeard;
        std::optional<FTimespan> PingedAt;
    };

    struct FRoom {
        uint32 SessionId = 0;
        std::set<FString> Members;
        FJsonArray History;
    };

    void Authenticate(FClientId Client, apiframework::ByteBuffer& Message);
    void Join(FPlayer& Player, apiframework::ByteBuffer& Message);
    void Say(const FPlayer& Player, apiframework::ByteBuffer& Message);
    /// Why the line may not be said, if it may not.
    std::optional<FString> JudgeLine(const FPlayer& Player, const FString& Text);
    /// Counts the join or resume, when the account may make it.
    bool MayJoin(const FString& AccountId);
    /// Closes the connections whose tokens have gone, been revoked or expired, or whose accounts were banned.
    void CloseRevoked();
    bool HoldsValidToken(const FPlayer& Player) const;
    void Tell(FRoom& Room, const FString& AccountId, const FJsonValue& Identity, const FString& Text);
    void Leave(const FPlayer& Player, FRoom& Room);
    void Forget(const FPlayer& Player);
    void ForgetLongLostPlayers();
    /// Takes the player out of the index that holds them: by socket, or among the lost.
    void Unindex(const FPlayer& Player);
    /// The player's socket has gone: they are kept, to resume, until their time is up.
    void Lose(FPlayer& Player);
    /// The player is on that socket now, whether they had lost theirs or another still had it.
    void Attach(FPlayer& Player, FClientId Client);

    FPlayer* FindPlayer(FClientId Client);
    /// Null unless the player is in it.
    FRoom* FindRoom(const FPlayer& Player, uint32 SessionId);
    /// Looks the lobby up by its id; in a full room, frees the seat of the player who dropped first, if any did.
    bool HasPlaceIn(const FPlayer& Player, const FString& LobbyId);
    /// A player holds one seat in a room, whatever their connections: the newest.
    void VacateOtherSeats(const FPlayer& Player, FRoom& Room);
    FJsonValue DescribePlayers(const FRoom& Room) const;

    void Send(const FPlayer& Player, std::string_view Message);
    /// Tells the others in the room, or in each of the player's rooms, what became of the player.
    void Announce(const FPlayer& Player, const FRoom& Room, int32 Type);
    void AnnounceEverywhere(const FPlayer& Player, int32 Type);

    const FService& m_Service;
    const FRealtimeRecords& m_Records;
    FWebSocketServer& m_Sockets;
    /// By connection id.
    std::map<FString, FPlayer> m_Players;
    /// The connection id of the player on each socket.
    std::map<FClientId, FString> m_PlayersByClient;
    /// Those who have lost their socket, by when, so that those whose time is up are found first and no other is
    /// looked at.
    std::set<std::tuple<FTimespan, uint64, FString>> m_LostPlayers;
    uint64 m_Drops = 0;
    /// By lobby id.
    std::map<FString, FRoom> m_Rooms;
    std::map<FClientId, FConnection> m_Connections;
    /// By account: when each of their lines of the last second was said.
    std::map<FString, std::deque<FTimespan>> m_LinesSaid;
    /// By account: when each of their joins and resumes of the last second was asked for.
    std::map<FString, std::deque<FTimespan>> m_JoinsAsked;
    FTimespan m_NextTick;
    /// How many revocations the connections were last looked at after.
    uint64 m_RevocationsSeen = 0;
};
