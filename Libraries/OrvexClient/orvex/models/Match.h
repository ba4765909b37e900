#pragma once

#include "orvex/models/MatchEvents.h"
#include "orvex/models/MatchPlayer.h"
#include "orvex/models/Model.h"

namespace orvex {

enum class MatchAccess : std::int32_t { Public, Private, Matchmaking, Other };
enum class MatchTemplateType : std::int32_t { Async, Realtime, Other };

/// A kind of match.
struct MatchTemplate {
    explicit MatchTemplate(const Value* value = nullptr);

    string id;
    string slug;
    string name;
    MatchTemplateType type = MatchTemplateType::Other;
    std::int32_t minPlayers = 0;
    std::int32_t maxPlayers = 0;
};

/// A game between accounts that the back end keeps.
class Match final : public Model {
public:
    static constexpr std::string_view kTypeName = "Match";
    using Builder = IdBuilder<Match>;
    using Players = vector<std::shared_ptr<MatchPlayer>>;

    Match(Client* client, std::string_view id) : Model(kTypeName, client, id) {}

    /// Whether a match has listeners for this command.
    static bool isMatchNotificationKind(std::string_view command);

    std::shared_ptr<MatchPlayer> findPlayer(std::string_view playerAccountId) const;
    /// The sender: one of the players, or else a new one that is not added to the match. Empty without a sender.
    std::shared_ptr<MatchPlayer> playerFromNotification(const std::shared_ptr<Notification>& notification) const;
    /// Tells the listeners of the notification's kind. True when one of them claimed it.
    bool onNotification(const std::shared_ptr<Notification>& notification);

    MatchHandlers<MatchUpdateEvent> updateListeners;
    MatchHandlers<MatchEvent> joinListeners;
    MatchHandlers<MatchEvent> leaveListeners;
    MatchHandlers<MatchEvent> kickListeners;
    MatchHandlers<MatchCompleteEvent> completeListeners;
    MatchHandlers<MatchExpirationEvent> expirationWarningListeners;

    string key;
    string name;
    string accountId;
    double rand = 0;
    MatchAccess access = MatchAccess::Other;
    string state;
    bool draw = false;
    Datetime createdAt;
    Datetime updatedAt;
    MatchTemplate matchTemplate;
    string cluster;

    Players players;
    Players winners;
    Players losers;
    /// Those playing now, with an empty pointer for an account that is not among the players.
    Players currentPlayers;

private:
    void resolve(ObjectBuilder& builder) override;
    void resolvePlayers(ObjectBuilder& builder);
    Players findOutcome(std::string_view path, const Players& previous) const;
};

}  // namespace orvex
