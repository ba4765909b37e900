#include "orvex/models/Session.h"

namespace orvex {

void Session::resolve(ObjectBuilder& builder) {
    const FieldReader in = fields();
    in.read("id", id);
    in.read("realtime_connection_id", realtimeConnectionId);
    in.read("start_time", startTime, Datetime::fromInteger);
    in.read("last_used", lastUsed, Datetime::fromInteger);
    in.read("realtime_start_time", realtimeStartTime, Datetime::fromInteger);
    if (const Map* value = in.map("status")) {
        if (!status) status = makeShared<SessionStatus>();
        status->update(value, false, builder);
    }
}

void Session::SessionStatus::resolve(ObjectBuilder&) {
    const FieldReader in = fields();
    data = in.value("data");
    in.read("environment.id", environmentId);
    in.read("current_environment", currentEnvironment);
}

}  // namespace orvex
