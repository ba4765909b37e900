#pragma once

#include "orvex/Types.h"
#include "orvex/realtime/RealtimeLogic.h"

namespace orvex {

/// One channel that the client has joined over the realtime connection.
class RealtimeSession {
public:
    explicit RealtimeSession(Client* client) : client_(client) {}

    void leave();
    std::shared_ptr<IRealtimeLogic> getLogic() const { return logic_; }

private:
    Client* client_;
    std::shared_ptr<IRealtimeLogic> logic_;
};

}  // namespace orvex
