#include "orvex/realtime/RealtimeLogic.h"

#include "orvex/realtime/RealtimeSession.h"

namespace orvex {
namespace {

const List& listAt(const Map& fields, std::string_view key) {
    static const List kEmpty;
    const List* list = valueAs<List>(fields.get(key));
    return list ? *list : kEmpty;
}

}  // namespace

ChatMessage::ChatMessage(const Map& fields, std::string_view accountKey)
    : identity(Map::fromValue(fields.get("identity"))),
      accountId(fields.getString(accountKey)),
      time(fields.getDatetime("time")),
      message(fields.getString("msg")) {}

void ChatLogic::sendMessage(std::string_view text) {
    if (const std::shared_ptr<RealtimeSession> session = getSession()) session->sendLogicText(text, true);
}

void ChatLogic::onValueMessage(const Value* value) {
    const Map& command = Map::fromValue(value);
    const string name = command.getString("cmd");
    if (name == "init") {
        messages.clear();
        for (const ValuePtr& entry : listAt(command, "messages")) addMessage(entry.get());
    } else if (name == "msg") {
        addMessage(command.get("msg"));
    } else if (name == "refused") {
        notifyAll(refusalListeners, command.getString("msg"));
    }
}

void ChatLogic::addMessage(const Value* fields) {
    if (!valueAs<Map>(fields)) return;
    const auto message = messages.emplace_back(makeShared<ChatMessage>(Map::fromValue(fields)));
    notifyAll(messageListeners, message);
}

AdvancedChatMessage::AdvancedChatMessage(const Map& fields)
    : ChatMessage(fields, "account_id"), data(Map::fromValue(fields.get("data"))) {}

void AdvancedChatLogic::onPlayerJoined(const std::shared_ptr<RealtimePlayer>& player) {
    users.emplace(player->id, makeShared<AdvancedChatUser>(AdvancedChatUser{player->id}));
}

void AdvancedChatLogic::onPlayerLeft(const std::shared_ptr<RealtimePlayer>& player) {
    users.erase(player->id);
}

void AdvancedChatLogic::onValueMessage(const Value* value) {
    const Map& command = Map::fromValue(value);
    const string name = command.getString("cmd");
    const Map* fields = valueAs<Map>(command.get("data"));

    if (name == "init") {
        onInit(command);
    } else if (name == "update-user-data") {
        if (const auto user = setUserData(command.getString("account_id"), command.get("data"))) {
            notifyAll(userDataListeners, user, user->getData());
        }
    } else if (name == "direct-msg" && fields) {
        notifyAll(directMessageListeners, makeShared<AdvancedChatMessage>(*fields));
    } else if (name == "broadcast-msg" && fields) {
        const auto message = messages.emplace_back(makeShared<AdvancedChatMessage>(*fields));
        notifyAll(broadcastListeners, message);
    }
}

void AdvancedChatLogic::onInit(const Map& command) {
    messages.clear();
    for (const ValuePtr& entry : listAt(command, "messages")) {
        messages.push_back(makeShared<AdvancedChatMessage>(Map::fromValue(entry.get())));
    }
    for (const ValuePtr& entry : listAt(command, "users")) {
        const Map& user = Map::fromValue(entry.get());
        if (const Map* client = valueAs<Map>(user.get("client")))
            setUserData(client->getString("id"), user.get("data"));
    }
    notifyAll(initListeners);
}

std::shared_ptr<AdvancedChatUser> AdvancedChatLogic::setUserData(std::string_view accountId, const Value* data) {
    const auto found = users.find(accountId);
    if (found == users.end() || !data) return nullptr;
    found->second->data = data->clone();
    return found->second;
}

void MatchLogic::onValueMessage(const Value* value) {
    const Map& command = Map::fromValue(value);
    const string name = command.getString("cmd");
    const Map* state = valueAs<Map>(command.get("data"));
    if (!state || (name != "init" && name != "update")) return;

    data_ = state->clone();
    notifyAll(updateListeners, this);
}

}  // namespace orvex
