#pragma once

#include <memory>

#include "orvex/Types.h"
#include "orvex/ValueView.h"
#include "orvex/models/Identity.h"

namespace orvex {

class RealtimeSession;
struct RealtimePlayer;

/// The programs on the realtime server with which a session can be joined.
enum class RealtimeLogicType : std::int32_t { ChatLobby, AdvancedChatLobby, AdvancedChatClan, Match, ChatMatch };

/// The client's end of a session's logic on the server. Only its session calls the handlers.
class IRealtimeLogic {
public:
    virtual ~IRealtimeLogic() = default;

    /// Empty once the session is gone.
    std::shared_ptr<RealtimeSession> getSession() const { return session_.lock(); }

    virtual void onPlayerJoined(const std::shared_ptr<RealtimePlayer>&) {}
    virtual void onPlayerLeft(const std::shared_ptr<RealtimePlayer>&) {}
    virtual void onBinaryMessage(const Bytes&) {}
    virtual void onTextMessage(const string&) {}
    /// A map whose "cmd" names the command. Anything else is ignored.
    virtual void onValueMessage(const Value* value) = 0;

protected:
    explicit IRealtimeLogic(const std::shared_ptr<RealtimeSession>& session) : session_(session) {}

private:
    std::weak_ptr<RealtimeSession> session_;
};

struct ChatMessage {
    explicit ChatMessage(const Map& fields) : ChatMessage(fields, "accountId") {}

    Identity identity;
    string accountId;
    Datetime time;
    string message;

protected:
    ChatMessage(const Map& fields, std::string_view accountKey);
};

/// Plain chat. Every "init" replays the history to the listeners.
class ChatLogic final : public IRealtimeLogic {
public:
    explicit ChatLogic(const std::shared_ptr<RealtimeSession>& session) : IRealtimeLogic(session) {}

    /// Does nothing unless the session is joined.
    void sendMessage(std::string_view text);
    void onValueMessage(const Value* value) override;

    Listeners<std::shared_ptr<ChatMessage>> messageListeners;
    /// The server would not pass on one of the player's own lines, and says why. It answers each line in the order
    /// they were sent, either so or by passing it on to everyone, the sender included.
    Listeners<string> refusalListeners;
    vector<std::shared_ptr<ChatMessage>> messages;

private:
    void addMessage(const Value* fields);
};

struct AdvancedChatMessage : ChatMessage {
    explicit AdvancedChatMessage(const Map& fields);
    ValueView getData() { return ValueView(&data); }

    Map data;
};

struct AdvancedChatUser {
    ValueView getData() const { return ValueView(data.get()); }

    string accountId;
    ValuePtr data = std::make_unique<Map>();
};

/// Chat with data for each user, and with direct messages, which are not kept. It only receives.
class AdvancedChatLogic final : public IRealtimeLogic {
public:
    explicit AdvancedChatLogic(const std::shared_ptr<RealtimeSession>& session) : IRealtimeLogic(session) {}

    void onPlayerJoined(const std::shared_ptr<RealtimePlayer>& player) override;
    void onPlayerLeft(const std::shared_ptr<RealtimePlayer>& player) override;
    void onValueMessage(const Value* value) override;

    Listeners<std::shared_ptr<AdvancedChatMessage>> broadcastListeners;
    Listeners<std::shared_ptr<AdvancedChatMessage>> directMessageListeners;
    Listeners<std::shared_ptr<AdvancedChatUser>, ValueView> userDataListeners;
    Listeners<> initListeners;

    vector<std::shared_ptr<AdvancedChatMessage>> messages;
    /// The session's players, by account id.
    map<string, std::shared_ptr<AdvancedChatUser>> users;

private:
    void onInit(const Map& command);
    /// Empty, with nothing changed, for an unknown user or missing data.
    std::shared_ptr<AdvancedChatUser> setUserData(std::string_view accountId, const Value* data);
};

/// A match's shared state, which the server replaces whole. It only receives.
class MatchLogic final : public IRealtimeLogic {
public:
    explicit MatchLogic(const std::shared_ptr<RealtimeSession>& session) : IRealtimeLogic(session) {}

    ValueView getData() const { return ValueView(data_.get()); }
    void onValueMessage(const Value* value) override;

    Listeners<MatchLogic*> updateListeners;

private:
    ValuePtr data_ = std::make_unique<Map>();
};

}  // namespace orvex
