#include "orvex/realtime/Realtime.h"

#include "orvex/Client.h"

#define NOT_BUILT_YET(subject) client_->getLogger().debug("Not built yet: " subject)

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

void Realtime::update() {
    NOT_BUILT_YET("realtime");
}

void Realtime::sendPing() {
    NOT_BUILT_YET("realtime");
}

}  // namespace orvex
