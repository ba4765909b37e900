#include "orvex/realtime/RealtimeSession.h"

#include "orvex/NotBuiltYet.h"

namespace orvex {

void RealtimeSession::leave() {
    NOT_BUILT_YET("realtime");
}

}  // namespace orvex
