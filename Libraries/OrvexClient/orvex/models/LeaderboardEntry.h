#pragma once

#include "orvex/models/Object.h"

namespace orvex {

/// One row of a leaderboard. Rows have no identity: every reply makes its own.
class LeaderboardEntryBase : public DataStore {
public:
    explicit LeaderboardEntryBase(Client* client) : client_(client) {}

    Client* getClient() const { return client_; }
    std::int32_t getRank() const { return rank_; }

    double score = 0;

protected:
    void resolve(ObjectBuilder& builder) override;

private:
    Client* client_;
    std::int32_t rank_ = 0;
};

class ObjectLeaderboardEntry final : public LeaderboardEntryBase {
public:
    /// Its key is empty, so it never finds an earlier row.
    class Builder final : public RecordBuilder {
    public:
        using Record = ObjectLeaderboardEntry;

        explicit Builder(const Map&) : RecordBuilder({}) {}

        std::string_view typeName() const override { return "ObjectLeaderboardEntry"; }
        std::shared_ptr<DataStore> create(Client* client) const override { return makeShared<Record>(client); }
    };

    using LeaderboardEntryBase::LeaderboardEntryBase;

    /// The ranked object; may be empty.
    const std::shared_ptr<Object>& getObject() const { return object_; }

private:
    void resolve(ObjectBuilder& builder) override;

    std::shared_ptr<Object> object_;
};

}  // namespace orvex
