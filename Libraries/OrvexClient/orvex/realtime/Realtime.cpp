#include "orvex/realtime/Realtime.h"

#include "orvex/NotBuiltYet.h"
#include "orvex/realtime/RealtimeSession.h"

namespace orvex {

void Realtime::initialize() {
    NOT_BUILT_YET("realtime");
}

void Realtime::shutdown() {
    NOT_BUILT_YET("realtime");
}

void Realtime::connect() {
    NOT_BUILT_YET("realtime");
}

void Realtime::disconnect() {
    NOT_BUILT_YET("realtime");
}

bool Realtime::isConnected() const {
    NOT_BUILT_YET("realtime");
    return false;
}

void Realtime::clearConnectionId() {
    NOT_BUILT_YET("realtime");
}

const RealtimeCluster* Realtime::getCurrentCluster() const {
    NOT_BUILT_YET("realtime");
    return nullptr;
}

std::shared_ptr<RealtimeSession> Realtime::joinSession(RealtimeLogicType, std::string_view, ValuePtr) {
    NOT_BUILT_YET("realtime");
    return makeShared<RealtimeSession>(client_);
}

void Realtime::update() {
    NOT_BUILT_YET("realtime");
}

void Realtime::sendPing() {
    NOT_BUILT_YET("realtime");
}

}  // namespace orvex
