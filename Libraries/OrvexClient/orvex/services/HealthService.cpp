#include "orvex/services/HealthService.h"

#include "orvex/Client.h"
#include "orvex/services/Replies.h"

namespace orvex {

void HealthService::getTime(function<void(const Datetime&, Request*)> completion) {
    const auto readTime = [](const Value* reply, ObjectBuilder&) { return Map::fromValue(reply).getDatetime("time"); };
    client_->request("/health/time", "get", nullptr, decodeReply(std::move(completion), readTime));
}

}  // namespace orvex
