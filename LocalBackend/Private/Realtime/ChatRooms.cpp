/*
 * Keeps chat lobbies over web sockets. A message is decoded by its first byte, and a socket must
 * sign in before anything else it says is heard; joining then gives the player a seat in a room,
 * and a line said there goes to the room's history and its members. Rooms name their members by
 * connection id, so each seat must belong to a player still on record. A player is indexed either
 * by socket or among the lost, and changes sides only through Attach and Lose. Tick has to be
 * called regularly for silent sockets, expired tokens and lost players to be dealt with.
 */
#include "Realtime/ChatRooms.h"

#include <fmt/core.h>

#include <algorithm>

#include "Backend/Refusal.h"
#include "Backend/Wire.h"
#include "Core/Strings.h"
#include "Frame/RealtimeRecords.h"
#include "Frame/Secrets.h"
#include "Frame/Service.h"
#include "Rules/PlayerText.h"
#include "orvex/BinaryValueCodec.h"
#include "orvex/realtime/Messages.h"

using apiframework::ByteBuffer;
using FromClient = orvex::OutgoingMessages;
using ToClient = orvex::IncomingMessages;

namespace {

// An account id travels as twelve raw bytes, which make 24 hex digits.
constexpr size_t AccountIdBytes = 12;
constexpr size_t HistoryLength = 50;
constexpr size_t MaxChatBytes = 1000;
const FTimespan ChatRateWindow = FTimespan::FromSeconds(1);
const FTimespan TickInterval = FTimespan::FromSeconds(1);
// Half of the 60 seconds: 30 of silence before a ping, and 30 more for an answer.
const FTimespan HalfKeepAlive(FChatRooms::KeepAlive.GetTicks() / 2);

// These numbers are sent to the client as they are, so they cannot be renumbered freely.
enum class ERefusalReason : uint16 { None, InvalidToken, Banned = 4 };

/// The bytes that a function writes.
template <class F>
FString Compose(F Write) {
    apiframework::Bytes Bytes;
    apiframework::Stream Stream(Bytes);
    ByteBuffer Buffer(Stream);
    Write(Buffer);
    return {Bytes.begin(), Bytes.end()};
}

FString Encode(const FJsonValue& Value) {
    return Compose([&](ByteBuffer& Out) { orvex::BinaryValueCodec::writeValue(ToWire(Value).get(), Out); });
}

// The text follows its own length, which is sent in 16 bits.
FString ReadText(ByteBuffer& Message) {
    return FString(Message.readView(Message.readUInt16()));
}

FString AuthResponse(const FString& ConnectionId, ERefusalReason Reason) {
    return Compose([&](ByteBuffer& Out) {
        Out.writeUInt8(ToClient::AuthResponse);
        Out.writeUInt8(Reason == ERefusalReason::None);
        Out.writeString(ConnectionId);
        Out.writeUInt16(uint16(Reason));
    });
}

// A session id of 0 says that the join was refused, which is why rooms are numbered from 1.
FString JoinResponse(uint32 SessionId, const FString& LobbyId, const FJsonValue& State) {
    const FString Head = Compose([&](ByteBuffer& Out) {
        Out.writeUInt8(ToClient::Joined);
        Out.writeUInt32(SessionId);
        Out.writeString(LobbyId);
        Out.writeUInt8(SessionId != 0);
    });
    return Head + Encode(State);
}

FString LogicMessage(uint32 SessionId, const FJsonObject& Command) {
    // Encoded before the head is written, because the head has to state its length.
    const FString Payload = Encode(Command);
    const FString Head = Compose([&](ByteBuffer& Out) {
        Out.writeUInt8(ToClient::ReceiveLongLogic);
        Out.writeUInt32(SessionId);
        Out.writeUInt8(uint8(orvex::RealtimePayloadKind::Value));
        Out.writeUInt32(uint32(Payload.size()));
    });
    return Head + Payload;
}

}  // namespace

FChatRooms::FChatRooms(const FService& Service, FWebSocketServer& Sockets)
    : m_Service(Service), m_Records(Service.GetRealtimeRecords()), m_Sockets(Sockets) {}

// Tracked from the moment it opens, so that a socket that never signs in still has a deadline.
void FChatRooms::OnOpened(FClientId Client) {
    const FTimespan Now = m_Service.Uptime();
    m_Connections[Client] = {.OpenedAt = Now, .LastHeard = Now};
}

void FChatRooms::OnHeard(FClientId Client) {
    const auto Found = m_Connections.find(Client);
    if (Found == m_Connections.end()) return;
    Found->second.LastHeard = m_Service.Uptime();
    // Whatever is heard answers the ping, and the next silence is measured afresh.
    Found->second.PingedAt.reset();
}

void FChatRooms::Tick() {
    using ECloseCode = FWebSocketServer::ECloseCode;
    const FTimespan Now = m_Service.Uptime();
    // A token that has gone closes its connections at once, wherever the deadlines stand.
    if (m_Records.GetRevocations() != m_RevocationsSeen) CloseRevoked();
    // The deadlines are in seconds: looking more often, at every message, would only cost.
    if (Now < m_NextTick) return;
    // Counted from now and not from when this pass was due, so a late pass is not followed by a
    // burst of them.
    m_NextTick = Now + TickInterval;
    // Tokens expire by the wall clock, as the HTTP calls judge them.
    CloseRevoked();

    for (auto& [Client, Connection] : m_Connections) {
        // A socket whose player has resumed on another one counts as not signed in too, and falls
        // under the same deadline.
        if (!FindPlayer(Client)) {
            if (Connection.OpenedAt + SignInDeadline < Now) m_Sockets.Close(Client, ECloseCode::PolicyViolation);
        } else if (Connection.PingedAt) {
            // Last heard at 0 s, a player is pinged in the first pass after 30 s; pinged at 31 s,
            // they are closed in the first pass after 61 s.
            if (*Connection.PingedAt + HalfKeepAlive < Now) m_Sockets.Close(Client, ECloseCode::GoingAway);
        } else if (Connection.LastHeard + HalfKeepAlive < Now) {
            m_Sockets.Ping(Client);
            Connection.PingedAt = Now;
        }
    }
    // Joins and sign-ins do this as well, but without it here the seats would stay taken for as
    // long as nobody came.
    ForgetLongLostPlayers();
    for (auto* Said : {&m_LinesSaid, &m_JoinsAsked}) {
        // Dropping an entry whose newest time has left the window changes no verdict, since the
        // next check would have emptied it anyway. Without this the maps would keep every account
        // that ever spoke or joined.
        std::erase_if(*Said, [&](const auto& Entry) {
            return Entry.second.empty() || Entry.second.back() + ChatRateWindow <= Now;
        });
    }
}

void FChatRooms::OnMessage(FClientId Client, const FString& Message) {
    apiframework::Bytes Bytes(Message.begin(), Message.end());
    apiframework::Stream Stream(Bytes);
    ByteBuffer Buffer(Stream);

    const int32 Type = Buffer.readUInt8();
    FPlayer* Player = FindPlayer(Client);
    if (!Player) return Type == FromClient::Auth ? Authenticate(Client, Buffer) : m_Sockets.Close(Client);
    // What a connection says once its token has gone reaches nobody, whenever the tokens were last looked at.
    if (!HoldsValidToken(*Player)) return m_Sockets.Close(Client, FWebSocketServer::ECloseCode::PolicyViolation);

    // Types not listed here, a second sign-in among them, are ignored.
    switch (Type) {
        case FromClient::Join: return Join(*Player, Buffer);
        case FromClient::LogicSend: return Say(*Player, Buffer);
        case FromClient::Leave:
            if (FRoom* Room = FindRoom(*Player, Buffer.readUInt32())) Leave(*Player, *Room);
            return;
        // Forgotten before the close, so that the seats are free at once and OnClosed finds no
        // player to keep for a resume. The player reference is dead after Forget.
        case FromClient::Disconnect: Forget(*Player); return m_Sockets.Close(Client);
    }
}

void FChatRooms::OnClosed(FClientId Client) {
    m_Connections.erase(Client);
    FPlayer* Player = FindPlayer(Client);
    // There is none if the socket never signed in, said that it was leaving, or lost its player to
    // a newer socket by a resume.
    if (!Player) return;
    // Told before the player is lost: losing one may forget another, to keep no more than so many.
    AnnounceEverywhere(*Player, ToClient::PlayerDisconnected);
    Lose(*Player);
}

void FChatRooms::Push(const FString& AccountId, const FJsonValue& Notification) {
    const FString Message = Compose([&](ByteBuffer& Out) {
        Out.writeUInt8(ToClient::Notification);
        Out.writeString(Encode(Notification));
    });
    // An account can have several connections, so all players are looked at. One without a socket
    // misses the notification, as nothing here stores it.
    for (const auto& [Id, Player] : m_Players) {
        if (Player.AccountId == AccountId) Send(Player, Message);
    }
}

std::map<FString, int32> FChatRooms::GetOccupancies() const {
    std::map<FString, int32> Occupancies;
    // Seats kept for dropped players count, and a room that has emptied is still listed, with 0.
    for (const auto& [LobbyId, Room] : m_Rooms) Occupancies[LobbyId] = int32(Room.Members.size());
    return Occupancies;
}

void FChatRooms::Authenticate(FClientId Client, ByteBuffer& Message) {
    // The fields are read in the order they are sent, and whether any read failed is asked only
    // once, after the last.
    orvex::string ApiKey, ClaimedAccount;
    Message.readHex(Message.readUInt16(), ApiKey);
    const FString Token = ReadText(Message);
    Message.readHex(AccountIdBytes, ClaimedAccount);
    const orvex::ValuePtr Details = orvex::BinaryValueCodec::readValue(Message);

    FPlayer Player{.ConnectionId = RandomHex(AccountIdBytes), .Client = Client, .TokenHash = HashSecret(Token)};
    const FRealtimeRecords::FHolder Holder = m_Records.Check(Player.TokenHash, m_Service.Now());
    // What the others see is the identity on record, whatever the client claims.
    Player.AccountId = Holder.AccountId;
    Player.Identity = Holder.Identity;
    const bool bKnown = !Message.hasFailed() && m_Service.IsApiKey(ApiKey) &&
                        Holder.State == FRealtimeRecords::ETokenState::Valid &&
                        Player.AccountId == std::string_view(ClaimedAccount);
    // A malformed message, a wrong key and someone else's account all get the same answer; only a
    // ban is told apart.
    if (!bKnown) {
        const bool bBanned = Holder.State == FRealtimeRecords::ETokenState::Banned;
        m_Sockets.Send(Client, AuthResponse({}, bBanned ? ERefusalReason::Banned : ERefusalReason::InvalidToken));
        return m_Sockets.Close(Client);
    }

    // Before the lookup, for two reasons: a player whose five minutes are over must not be resumed
    // just because no tick has come since, and forgetting one afterwards could leave the iterator
    // pointing at an erased entry.
    ForgetLongLostPlayers();
    // The id whole: the value tree's text reader stops at a NUL, which would let "id\0anything" resume "id".
    const auto* Named = orvex::valueAs<orvex::String>(orvex::Map::fromValue(Details.get()).get("connection"));
    // MayJoin stands last in the test below because it counts what it allows: a sign-in that names
    // no connection of this account uses up none of the five a second.
    const auto Earlier = m_Players.find(Named ? FString(Named->value()) : FString());
    // A resume tells the player's rooms, as a join tells one, and is counted with the joins.
    const bool bResumes =
        Earlier != m_Players.end() && Earlier->second.AccountId == Player.AccountId && MayJoin(Player.AccountId);
    // Its OnClosed will find no player, because Attach gives the player to the new socket, so the
    // resumed player is not lost again.
    if (bResumes && Earlier->second.Client) m_Sockets.Close(*Earlier->second.Client);
    // A resumed player keeps the old record, and with it the seats, which the rooms hold under the
    // old connection id. Anyone else starts under the new random id.
    FPlayer& Signed = bResumes ? Earlier->second : m_Players.emplace(Player.ConnectionId, Player).first->second;
    Attach(Signed, Client);
    m_Sockets.Trust(Client, Signed.AccountId);
    Signed.Identity = Player.Identity;
    // From here on the player is judged by the new token, so the end of the old one no longer
    // closes them.
    Signed.TokenHash = Player.TokenHash;
    Send(Signed, AuthResponse(Signed.ConnectionId, ERefusalReason::None));
    // A new player sits in no room yet, so this tells nobody anything for them.
    AnnounceEverywhere(Signed, ToClient::PlayerReconnected);
}

void FChatRooms::Join(FPlayer& Player, ByteBuffer& Message) {
    const FString Logic(Message.readView(Message.readUInt8()));
    const FString LobbyId = ReadText(Message);
    if (Message.hasFailed()) return;
    if (Logic != "chat-lobby" || !MayJoin(Player.AccountId)) return Send(Player, JoinResponse(0, LobbyId, {}));
    // Seats whose time is up are free now, whether or not the deadlines have been looked at since.
    ForgetLongLostPlayers();
    // Done before places are counted: in a full room of ten, the account's older seat goes and
    // makes the tenth place, and no dropped player has to give up theirs.
    if (const auto Known = m_Rooms.find(LobbyId); Known != m_Rooms.end()) VacateOtherSeats(Player, Known->second);
    if (!HasPlaceIn(Player, LobbyId)) return Send(Player, JoinResponse(0, LobbyId, {}));

    // The size is read before the room is added, so the first gets 1 and the next 2. The numbers
    // stay unique only because rooms are never removed. For a lobby already here the new room is
    // discarded and the old one kept.
    FRoom& Room = m_Rooms.try_emplace(LobbyId, FRoom{.SessionId = uint32(m_Rooms.size() + 1)}).first->second;
    // Joining again from the same connection is not announced, but the room's players and history
    // are sent once more.
    if (Room.Members.insert(Player.ConnectionId).second) Announce(Player, Room, ToClient::PlayerJoined);
    Send(Player, JoinResponse(Room.SessionId, LobbyId, FJsonObject{{"players", DescribePlayers(Room)}}));
    Send(Player, LogicMessage(Room.SessionId, {{"cmd", "init"}, {"messages", Room.History}}));
}

void FChatRooms::Say(const FPlayer& Player, ByteBuffer& Message) {
    constexpr uint8 KindMask = 0x0F;
    FRoom* Room = FindRoom(Player, Message.readUInt32());
    // Only the low four bits tell the kind: 0x31 counts as 1.
    const auto Kind = orvex::RealtimePayloadKind(Message.readUInt8() & KindMask);
    const FString Text = ReadText(Message);
    if (!Room || Kind != orvex::RealtimePayloadKind::Text || Text.empty()) return;
    // A refusal goes to the speaker alone and leaves no trace in the history.
    if (const std::optional<FString> Refusal = JudgeLine(Player, Text)) {
        return Send(Player, LogicMessage(Room->SessionId, {{"cmd", "refused"}, {"msg", *Refusal}}));
    }
    // The masked text is what everyone gets, the speaker and later joiners included.
    Tell(*Room, Player.AccountId, Player.Identity, MaskedForOthers(Text, *m_Records.GetProfanityWords()));
}

std::optional<FString> FChatRooms::JudgeLine(const FPlayer& Player, const FString& Text) {
    // Counted in bytes, so a line in a script of three bytes a character ends at 333 characters.
    if (Text.size() > MaxChatBytes) return fmt::format("A line holds at most {} bytes.", MaxChatBytes);
    try {
        // This throws when it refuses. It is caught here so that the reason becomes an answer to
        // the speaker. Both checks of the text come before the rate, so a line refused for its
        // content does not count as said.
        RequirePlainText(Text, "line");
    } catch (const FRefusal& Refusal) {
        return FString(Refusal.what());
    }

    const FTimespan Now = m_Service.Uptime();
    // The window slides: after lines at 0.0, 0.3 and 0.6 s, a fourth is refused at 0.9 s but said
    // at 1.0 s, when the first has dropped out. A refused line is not added, so trying again does
    // not prolong the wait.
    std::deque<FTimespan>& Said = m_LinesSaid[Player.AccountId];
    while (!Said.empty() && Said.front() + ChatRateWindow <= Now) Said.pop_front();
    if (std::ssize(Said) >= MaxChatLinesPerSecond) {
        return fmt::format("You can say {} lines a second at most.", MaxChatLinesPerSecond);
    }
    Said.push_back(Now);
    return std::nullopt;
}

bool FChatRooms::MayJoin(const FString& AccountId) {
    const FTimespan Now = m_Service.Uptime();
    std::deque<FTimespan>& Asked = m_JoinsAsked[AccountId];
    while (!Asked.empty() && Asked.front() + ChatRateWindow <= Now) Asked.pop_front();
    if (std::ssize(Asked) >= MaxJoinsPerSecond) return false;
    // Counted as soon as it is allowed, even if the join then fails for want of a place.
    Asked.push_back(Now);
    return true;
}

void FChatRooms::SayEverywhere(const FString& AccountId, const FJsonValue& Identity, const FString& Text) {
    for (auto& [LobbyId, Room] : m_Rooms) {
        // Empty rooms are skipped, so the line does not enter their history either.
        if (!Room.Members.empty()) Tell(Room, AccountId, Identity, Text);
    }
}

void FChatRooms::Tell(FRoom& Room, const FString& AccountId, const FJsonValue& Identity, const FString& Text) {
    const FJsonObject Said{
        {"identity", Identity}, {"accountId", AccountId}, {"time", WireDate(m_Service.Now())}, {"msg", Text}};
    // Makes room first, so the history never exceeds 50 lines: the 51st pushes out the first.
    if (Room.History.size() == HistoryLength) Room.History.erase(Room.History.begin());
    Room.History.push_back(Said);

    const FString Echo = LogicMessage(Room.SessionId, {{"cmd", "msg"}, {"msg", Said}});
    for (const FString& Member : Room.Members) {
        const FPlayer& Told = m_Players.at(Member);
        // A member without a socket misses the line, and a resume does not send it later; joining
        // the room again brings the history.
        if (Told.Client) m_Sockets.Offer(*Told.Client, Echo, LinesBehindBytes);
    }
}

void FChatRooms::Leave(const FPlayer& Player, FRoom& Room) {
    // Announced only if a seat was really given up, so Forget can call this for every room.
    if (Room.Members.erase(Player.ConnectionId) > 0) Announce(Player, Room, ToClient::PlayerLeft);
}

void FChatRooms::Forget(const FPlayer& Player) {
    for (auto& [LobbyId, Room] : m_Rooms) Leave(Player, Room);
    Unindex(Player);
    // Last, because it destroys the player that the reference names. The id is copied, as the key
    // would otherwise lie inside the entry being erased.
    m_Players.erase(FString(Player.ConnectionId));
}

void FChatRooms::CloseRevoked() {
    // Noted before the tokens are checked: a revocation that comes in meanwhile changes the count
    // again, and the next tick looks once more.
    m_RevocationsSeen = m_Records.GetRevocations();
    for (const auto& [Client, ConnectionId] : m_PlayersByClient) {
        if (!HoldsValidToken(m_Players.at(ConnectionId)))
            m_Sockets.Close(Client, FWebSocketServer::ECloseCode::PolicyViolation);
    }
}

bool FChatRooms::HoldsValidToken(const FPlayer& Player) const {
    const FRealtimeRecords::FHolder Holder = m_Records.Check(Player.TokenHash, m_Service.Now());
    return Holder.State == FRealtimeRecords::ETokenState::Valid && Holder.AccountId == Player.AccountId;
}

void FChatRooms::ForgetLongLostPlayers() {
    const FTimespan Now = m_Service.Uptime();
    // The set is sorted by the time of the drop, so the loop can stop at the first player still
    // within the window. Forget takes the player out of the set, which is what moves the loop on.
    while (!m_LostPlayers.empty() && std::get<FTimespan>(*m_LostPlayers.begin()) + ResumeWindow < Now)
        Forget(m_Players.at(std::get<FString>(*m_LostPlayers.begin())));
}

void FChatRooms::Unindex(const FPlayer& Player) {
    // The entry is found again by the player's own fields, so this must run before the socket, the
    // time or the order of the drop is changed.
    if (Player.Client)
        m_PlayersByClient.erase(*Player.Client);
    else
        m_LostPlayers.erase({Player.LostAt, Player.LostOrder, Player.ConnectionId});
}

void FChatRooms::Lose(FPlayer& Player) {
    Unindex(Player);
    Player.Client.reset();
    Player.LostAt = m_Service.Uptime();
    Player.LostOrder = ++m_Drops;
    m_LostPlayers.emplace(Player.LostAt, Player.LostOrder, Player.ConnectionId);
    // Players are added one at a time, so forgetting one is enough: the 1025th drop pushes out the
    // earliest.
    if (m_LostPlayers.size() > MaxLostPlayers) Forget(m_Players.at(std::get<FString>(*m_LostPlayers.begin())));
}

void FChatRooms::Attach(FPlayer& Player, FClientId Client) {
    Unindex(Player);
    Player.Client = Client;
    m_PlayersByClient[Client] = Player.ConnectionId;
}

FChatRooms::FPlayer* FChatRooms::FindPlayer(FClientId Client) {
    const auto Found = m_PlayersByClient.find(Client);
    return Found == m_PlayersByClient.end() ? nullptr : &m_Players.at(Found->second);
}

FChatRooms::FRoom* FChatRooms::FindRoom(const FPlayer& Player, uint32 SessionId) {
    for (auto& [LobbyId, Room] : m_Rooms) {
        // The seat is checked along with the number, so a client cannot speak in or leave a room
        // that it has not joined.
        if (Room.SessionId == SessionId && Room.Members.contains(Player.ConnectionId)) return &Room;
    }
    return nullptr;
}

bool FChatRooms::HasPlaceIn(const FPlayer& Player, const FString& LobbyId) {
    const auto Room = m_Rooms.find(LobbyId);
    if (Room != m_Rooms.end() && Room->second.Members.contains(Player.ConnectionId)) return true;

    const std::optional<int64> Places = m_Records.FindLobbyPlaces(LobbyId);
    // No such lobby is on record, so there is nothing to join.
    if (!Places) return false;
    if (Room == m_Rooms.end() || *Places > std::ssize(Room->second.Members)) return *Places > 0;
    // A seat kept for a player who dropped goes to one who is here, the seat of whoever dropped first.
    const FPlayer* Dropped = nullptr;
    for (const FString& Member : Room->second.Members) {
        const FPlayer& Seated = m_Players.at(Member);
        // Compared by time and then by order of the drop, so that two drops of the same moment
        // still have a first.
        if (!Seated.Client &&
            (!Dropped || std::pair(Seated.LostAt, Seated.LostOrder) < std::pair(Dropped->LostAt, Dropped->LostOrder)))
            Dropped = &Seated;
    }
    if (!Dropped) return false;
    Leave(*Dropped, Room->second);
    // Counted again after the seat is freed: with 10 places and 10 members, 9 remain and the
    // newcomer fits; with 12 members, 11 would remain and the join is refused.
    return *Places > std::ssize(Room->second.Members);
}

void FChatRooms::VacateOtherSeats(const FPlayer& Player, FRoom& Room) {
    for (auto Seat = Room.Members.begin(); Seat != Room.Members.end();) {
        // The iterator moves on before Leave erases the seat it stood on; a set keeps its other
        // iterators valid.
        const FPlayer& Seated = m_Players.at(*Seat++);
        if (Seated.AccountId == Player.AccountId && Seated.ConnectionId != Player.ConnectionId) Leave(Seated, Room);
    }
}

// Dropped players are listed too, as disconnected, for as long as their seats are kept.
FJsonValue FChatRooms::DescribePlayers(const FRoom& Room) const {
    FJsonArray Players;
    for (const FString& Member : Room.Members) {
        const FPlayer& Player = m_Players.at(Member);
        Players.push_back(FJsonObject{{"connection", Member},
                                      {"id", Player.AccountId},
                                      {"identity", Player.Identity},
                                      {"state", Player.Client ? "connected" : "disconnected"}});
    }
    return Players;
}

void FChatRooms::Send(const FPlayer& Player, std::string_view Message) {
    // Nothing is sent to a player who has dropped, so callers need not check for a socket.
    if (Player.Client) m_Sockets.Send(*Player.Client, Message);
}

void FChatRooms::Announce(const FPlayer& Player, const FRoom& Room, int32 Type) {
    const FString Head = Compose([&](ByteBuffer& Out) {
        Out.writeUInt8(uint8(Type));
        Out.writeUInt32(Room.SessionId);
        Out.writeString(Player.ConnectionId);
        Out.writeHex(Player.AccountId);
    });
    // Built once for the whole room, as it does not depend on who reads it.
    const FString Message = Head + Encode(FJsonObject{{"identity", Player.Identity}});
    for (const FString& Member : Room.Members) {
        const FPlayer& Told = m_Players.at(Member);
        // Who comes and goes is only news: a reader that is behind is spared it, rather than cut off for it.
        if (Member != Player.ConnectionId && Told.Client) m_Sockets.Offer(*Told.Client, Message);
    }
}

void FChatRooms::AnnounceEverywhere(const FPlayer& Player, int32 Type) {
    for (const auto& [LobbyId, Room] : m_Rooms) {
        // Players keep no list of their rooms, so each room is asked.
        if (Room.Members.contains(Player.ConnectionId)) Announce(Player, Room, Type);
    }
}
