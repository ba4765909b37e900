#include "orvex/ObjectBuilder.h"
#include "orvex/models/Account.h"
#include "orvex/models/Achievement.h"
#include "orvex/models/Broadcast.h"
#include "orvex/models/Clan.h"
#include "orvex/models/FileStorageItem.h"
#include "orvex/models/LeaderboardEntry.h"
#include "orvex/models/Lobby.h"
#include "orvex/models/Match.h"
#include "orvex/models/MatchMakingRequest.h"
#include "orvex/models/Notification.h"
#include "orvex/models/Object.h"
#include "orvex/models/Profile.h"
#include "orvex/models/UserContent.h"

namespace orvex {

std::shared_ptr<Account> ObjectBuilder::getAccount(const Value* value) {
    return resolveValue<Account::Builder>(value);
}

std::shared_ptr<Achievement> ObjectBuilder::getAchievement(const Value* value) {
    return resolveValue<Achievement::Builder>(value);
}

std::shared_ptr<AwardedAchievement> ObjectBuilder::getAwardedAchievement(const Value* value) {
    return resolveValue<AwardedAchievement::Builder>(value);
}

std::shared_ptr<Broadcast> ObjectBuilder::getBroadcast(const Value* value) {
    return resolveValue<Broadcast::Builder>(value);
}

std::shared_ptr<BroadcastMessage> ObjectBuilder::getBroadcastMessage(const Value* value) {
    return resolveValue<BroadcastMessage::Builder>(value);
}

std::shared_ptr<Clan> ObjectBuilder::getClan(const Value* value) {
    return resolveValue<Clan::Builder>(value);
}

std::shared_ptr<FileStorageItem> ObjectBuilder::getFileStorageItem(const Value* value) {
    return resolveValue<FileStorageItem::Builder>(value);
}

std::shared_ptr<Lobby> ObjectBuilder::getLobby(const Value* value) {
    return resolveValue<Lobby::Builder>(value);
}

std::shared_ptr<Match> ObjectBuilder::getMatch(const Value* value) {
    return resolveValue<Match::Builder>(value);
}

std::shared_ptr<MatchMakingRequest> ObjectBuilder::getMatchMakingRequest(const Value* value) {
    return resolveValue<MatchMakingRequest::Builder>(value);
}

std::shared_ptr<Object> ObjectBuilder::getObject(const Value* value) {
    return resolveValue<Object::Builder>(value);
}

std::shared_ptr<ObjectLeaderboardEntry> ObjectBuilder::getObjectLeaderboardEntry(const Value* value) {
    return resolveValue<ObjectLeaderboardEntry::Builder>(value);
}

std::shared_ptr<Profile> ObjectBuilder::getProfile(const Value* value) {
    return resolveValue<Profile::Builder>(value);
}

std::shared_ptr<UserContentItem> ObjectBuilder::getUserContentItem(const Value* value) {
    return resolveValue<UserContentItem::Builder>(value);
}

std::shared_ptr<UserContentVersion> ObjectBuilder::getUserContentVersion(const Value* value) {
    return resolveValue<UserContentVersion::Builder>(value);
}

std::shared_ptr<Profile> ObjectBuilder::resolveProfile(std::string_view accountId, const Value* value) {
    return resolve(Profile::Builder(accountId), value);
}

vector<std::shared_ptr<Achievement>> ObjectBuilder::getAchievements(const Value* list) {
    return resolveEach<Achievement>(*this, list);
}

vector<std::shared_ptr<Notification>> ObjectBuilder::getNotifications(const Value* list) {
    return resolveEach<Notification>(*this, list);
}

std::shared_ptr<Account> ObjectBuilder::getAccountById(std::string_view id) {
    return resolve(Account::Builder(id), nullptr);
}

std::shared_ptr<Achievement> ObjectBuilder::getAchievementById(std::string_view id) {
    return resolve(Achievement::Builder(id), nullptr);
}

std::shared_ptr<Broadcast> ObjectBuilder::getBroadcastBySlug(std::string_view slug) {
    return resolve(Broadcast::Builder(slug), nullptr);
}

std::shared_ptr<BroadcastChannel> ObjectBuilder::getBroadcastChannelBySlug(std::string_view slug) {
    return resolve(BroadcastChannel::Builder(slug), nullptr);
}

std::shared_ptr<Clan> ObjectBuilder::getClanById(std::string_view id) {
    return resolve(Clan::Builder(id), nullptr);
}

std::shared_ptr<Profile> ObjectBuilder::getProfileById(std::string_view id) {
    return resolve(Profile::Builder(id), nullptr);
}

void ObjectBuilder::cacheProfileCopy(const std::shared_ptr<Profile>& profile) {
    if (profile) profile->copy()->addTo(ownCache_);
}

}  // namespace orvex
