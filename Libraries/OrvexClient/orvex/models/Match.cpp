#include "orvex/models/Match.h"

#include <algorithm>

#include "orvex/models/Notification.h"

namespace orvex {
namespace {

MatchAccess accessFromText(std::string_view text) {
    using enum MatchAccess;
    return enumFromText(text, Other, {{"public", Public}, {"private", Private}, {"matchmaking", Matchmaking}});
}

MatchTemplateType templateTypeFromText(std::string_view text) {
    using Type = MatchTemplateType;
    return enumFromText(text, Type::Other, {{"async", Type::Async}, {"realtime", Type::Realtime}});
}

}  // namespace

MatchTemplate::MatchTemplate(const Value* value) {
    const FieldReader in(value);
    in.read("id", id);
    in.read("slug", slug);
    in.read("name", name);
    in.read("type", type, templateTypeFromText);
    in.read("min_players", minPlayers);
    in.read("max_players", maxPlayers);
}

void Match::resolve(ObjectBuilder& builder) {
    Model::resolve(builder);
    const FieldReader in = fields();
    in.read("key", key);
    in.read("rand", rand);
    in.read("name", name);
    in.read("account_id", accountId);
    in.read("access", access, accessFromText);
    in.read("state", state);
    in.read("cluster", cluster);
    in.read("draw", draw);
    in.read("created_at", createdAt);
    in.read("updated_at", updatedAt);
    if (const Map* value = in.map("template")) matchTemplate = MatchTemplate(value);
    resolvePlayers(builder);
}

void Match::resolvePlayers(ObjectBuilder& builder) {
    if (const List* all = fields().list("players.all")) {
        players = convertElements(all, [&](const Value* value) { return makeRecord<MatchPlayer>(value, builder); });
    }
    winners = findOutcome("win", winners);
    losers = findOutcome("loss", losers);
    if (const List* current = fields().list("players.current")) {
        currentPlayers =
            convertElements(current, [this](const Value* id) { return findPlayer(String::fromValue(id)); });
    }
}

/// The players whom the list at the path names or, without such a list, those that had this outcome before.
Match::Players Match::findOutcome(std::string_view path, const Players& previous) const {
    StringList accountIds = fields().texts(path);
    if (!fields().list(path)) {
        for (const auto& player : previous) accountIds.push_back(player->accountId);
    }
    Players found;
    for (const string& id : accountIds) {
        if (auto player = findPlayer(id)) found.push_back(std::move(player));
    }
    return found;
}

std::shared_ptr<MatchPlayer> Match::findPlayer(std::string_view playerAccountId) const {
    const auto found =
        std::ranges::find_if(players, [&](const auto& player) { return player->accountId == playerAccountId; });
    return found == players.end() ? nullptr : *found;
}

bool Match::isMatchNotificationKind(std::string_view command) {
    return command == "update" || command == "join" || command == "leave" || command == "kick" ||
           command == "complete" || command == "expiration-warning";
}

std::shared_ptr<MatchPlayer> Match::playerFromNotification(const std::shared_ptr<Notification>& notification) const {
    Map* sender = valueAs<Map>(notification->getValue("payload.frm"));
    if (!sender) return nullptr;
    const string id = sender->getString("id");
    if (auto player = findPlayer(id)) return player;
    sender->set("account_id", id);
    return makeRecord<MatchPlayer>(sender, notification->getObjectBuilder());
}

bool Match::onNotification(const std::shared_ptr<Notification>& notification) {
    const MatchEvent event{sharedAs<Match>(), playerFromNotification(notification), notification->header};
    const string& kind = notification->command;
    if (kind == "update") return offerToAll(updateListeners, {event, notification->getValue("data")});
    if (kind == "join") return offerToAll(joinListeners, event);
    if (kind == "leave") return offerToAll(leaveListeners, event);
    if (kind == "kick") return offerToAll(kickListeners, event);
    if (kind == "complete") return offerToAll(completeListeners, {event});
    if (kind == "expiration-warning") return offerToAll(expirationWarningListeners, {event.match, event.header});
    return false;
}

}  // namespace orvex
