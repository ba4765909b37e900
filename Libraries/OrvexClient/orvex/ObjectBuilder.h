#pragma once

#include "orvex/ObjectCache.h"

namespace orvex {

class Account;
class Achievement;
class AwardedAchievement;
class Broadcast;
class BroadcastChannel;
class BroadcastMessage;
class Clan;
class FileStorageItem;
class Lobby;
class Match;
class MatchMakingRequest;
class Notification;
class Object;
class ObjectLeaderboardEntry;
class Profile;
class UserContentItem;
class UserContentVersion;

/// Names one record, and makes it when no cache has it.
class RecordBuilder {
public:
    explicit RecordBuilder(std::string_view key) : key_(key) {}

    virtual std::string_view typeName() const = 0;
    const string& key() const { return key_; }
    virtual std::shared_ptr<DataStore> create(Client* client) const = 0;

protected:
    ~RecordBuilder() = default;

private:
    string key_;
};

/// The builder of a record class that has a `kTypeName` and is constructed from the client and its key.
template <class T>
class BaseBuilder : public RecordBuilder {
public:
    using Record = T;
    using RecordBuilder::RecordBuilder;

    std::string_view typeName() const override { return T::kTypeName; }
    std::shared_ptr<DataStore> create(Client* client) const override { return makeShared<T>(client, key()); }
};

/// For records keyed by their "id".
template <class T>
class IdBuilder final : public BaseBuilder<T> {
public:
    using BaseBuilder<T>::BaseBuilder;
    explicit IdBuilder(const Map& value) : BaseBuilder<T>(value.getString("id")) {}
};

/// For records keyed by their "slug".
template <class T>
class SlugBuilder final : public BaseBuilder<T> {
public:
    using BaseBuilder<T>::BaseBuilder;
    explicit SlugBuilder(const Map& value) : BaseBuilder<T>(value.getString("slug")) {}
};

/// Turns reply values into shared records. One builder serves one reply or notification, so that every place in it
/// that names the same record gets the same object.
class ObjectBuilder {
public:
    /// `partial`: the reply holds only selected fields, under dotted keys.
    ObjectBuilder(Client* client, bool partial) : client_(client), partial_(partial) {}

    static ObjectBuilder& forRequest(Request* request);
    /// The decoded reply of a request that succeeded; otherwise null.
    static Value* responseValue(Request* request);

    /// Finds the record in the client's cache, then in this builder's own, or else makes it; then updates it from
    /// the value if that is a map. A record with an empty key is made anew each time.
    template <class Builder>
    auto resolve(const Builder& builder, const Value* value) {
        return std::static_pointer_cast<typename Builder::Record>(resolveRecord(builder, value));
    }

    /// `resolve` with the key that the value itself holds; empty unless the value is a map.
    template <class Builder>
    auto resolveValue(const Value* value) {
        const Map* fields = valueAs<Map>(value);
        return fields ? resolve(Builder(*fields), fields) : nullptr;
    }

    /// The record that a reply value describes; empty unless the value is a map.
    std::shared_ptr<Account> getAccount(const Value* value);
    std::shared_ptr<Achievement> getAchievement(const Value* value);
    std::shared_ptr<AwardedAchievement> getAwardedAchievement(const Value* value);
    std::shared_ptr<Broadcast> getBroadcast(const Value* value);
    std::shared_ptr<BroadcastMessage> getBroadcastMessage(const Value* value);
    std::shared_ptr<Clan> getClan(const Value* value);
    std::shared_ptr<FileStorageItem> getFileStorageItem(const Value* value);
    std::shared_ptr<Lobby> getLobby(const Value* value);
    std::shared_ptr<Match> getMatch(const Value* value);
    std::shared_ptr<MatchMakingRequest> getMatchMakingRequest(const Value* value);
    std::shared_ptr<Object> getObject(const Value* value);
    std::shared_ptr<ObjectLeaderboardEntry> getObjectLeaderboardEntry(const Value* value);
    std::shared_ptr<Profile> getProfile(const Value* value);
    std::shared_ptr<UserContentItem> getUserContentItem(const Value* value);
    std::shared_ptr<UserContentVersion> getUserContentVersion(const Value* value);
    std::shared_ptr<Profile> resolveProfile(std::string_view accountId, const Value* value);

    /// One entry for each element of a list, empty where that is no map.
    vector<std::shared_ptr<Achievement>> getAchievements(const Value* list);
    vector<std::shared_ptr<Notification>> getNotifications(const Value* list);

    /// The record as a cache has it, or else a new one that holds no data.
    std::shared_ptr<Account> getAccountById(std::string_view id);
    std::shared_ptr<Achievement> getAchievementById(std::string_view id);
    std::shared_ptr<Broadcast> getBroadcastBySlug(std::string_view slug);
    std::shared_ptr<BroadcastChannel> getBroadcastChannelBySlug(std::string_view slug);
    std::shared_ptr<Clan> getClanById(std::string_view id);
    std::shared_ptr<Profile> getProfileById(std::string_view id);

    /// Makes this builder resolve the profile, if there is one, to a copy of it.
    void cacheProfileCopy(const std::shared_ptr<Profile>& profile);

    /// Asks the client's shared cache.
    std::shared_ptr<DataStore> getCached(std::string_view typeName, std::string_view key) const;
    void touchCached(std::string_view typeName, std::string_view key) const;

    Client* getClient() const { return client_; }
    bool isPartial() const { return partial_; }
    OrvexCache& getOwnCache() { return ownCache_; }

private:
    std::shared_ptr<DataStore> resolveRecord(const RecordBuilder& builder, const Value* value);

    Client* client_;
    bool partial_;
    OrvexCache ownCache_;
};

}  // namespace orvex
