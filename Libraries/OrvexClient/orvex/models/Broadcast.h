#pragma once

#include "orvex/models/Model.h"

namespace orvex {

/// A named channel on which the back end publishes to every player. Its id is its slug.
class BroadcastChannel final : public Model {
public:
    static constexpr std::string_view kTypeName = "BroadcastChannel";
    using Builder = SlugBuilder<BroadcastChannel>;

    BroadcastChannel(Client* client, std::string_view slug) : Model(kTypeName, client, slug) {}

    string name;
    Datetime createdAt;
    Datetime updatedAt;

private:
    void resolve(ObjectBuilder& builder) override;
};

/// What a broadcast and its messages have in common: a content, shown on a channel for a time.
class Publication : public Model {
public:
    string broadcastChannelSlug;
    string content;
    Datetime startAt;
    /// 0 when no end was given.
    Datetime endAt{0};

protected:
    using Model::Model;

    void resolve(ObjectBuilder& builder) override;
};

/// Its id is its slug.
class Broadcast final : public Publication {
public:
    static constexpr std::string_view kTypeName = "Broadcast";
    using Builder = SlugBuilder<Broadcast>;

    Broadcast(Client* client, std::string_view slug) : Publication(kTypeName, client, slug) {}

    std::shared_ptr<Broadcast> copy() const { return makeCopy<Broadcast>(getId()); }

    Datetime createdAt;
    Datetime updatedAt;

private:
    void resolve(ObjectBuilder& builder) override;
};

class BroadcastMessageBuilder;

/// One message of a broadcast; its id is unique only within that.
class BroadcastMessage final : public Publication {
public:
    static constexpr std::string_view kTypeName = "BroadcastMessage";
    using Builder = BroadcastMessageBuilder;

    BroadcastMessage(Client* client, std::string_view id, std::string_view slug)
        : Publication(kTypeName, client, id), broadcastSlug(slug) {}

    static string joinKey(const string& id, const string& slug) { return slug + '-' + id; }

    std::shared_ptr<Broadcast> broadcast;
    const string broadcastSlug;

private:
    void resolve(ObjectBuilder& builder) override;
    void prepareCopy(ObjectBuilder& builder) const override;
    string cacheKey() const override { return joinKey(getId(), broadcastSlug); }
};

class BroadcastMessageBuilder final : public ScopedBuilder<BroadcastMessage> {
public:
    explicit BroadcastMessageBuilder(const Map& value)
        : ScopedBuilder(value.getString("id"), value.getString("broadcast_slug")) {}
};

}  // namespace orvex
