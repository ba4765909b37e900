#pragma once

#include "orvex/models/DataStore.h"

namespace orvex {

/// One of an account's open sessions.
class Session final : public DataStore {
public:
    /// What the player is doing in a session.
    class SessionStatus final : public DataStore {
    public:
        /// Points into the raw data; may be null.
        const Value* data = nullptr;
        string environmentId;
        bool currentEnvironment = false;

    private:
        void resolve(ObjectBuilder& builder) override;
    };

    string id;
    Datetime startTime;
    Datetime lastUsed;
    string realtimeConnectionId;
    Datetime realtimeStartTime;
    std::shared_ptr<SessionStatus> status;

private:
    void resolve(ObjectBuilder& builder) override;
};

}  // namespace orvex
