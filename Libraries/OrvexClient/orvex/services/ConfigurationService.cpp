#include "orvex/services/ConfigurationService.h"

#include "orvex/Client.h"
#include "orvex/services/Replies.h"

namespace orvex {

void ConfigurationService::getConfiguration(RecordCompletion<Configuration> completion) {
    const auto decode = [this](const Value* reply, ObjectBuilder&) { return configurationFromValue(reply); };
    client_->request("/configuration/sdk", "get", nullptr, decodeReply(std::move(completion), decode));
}

std::shared_ptr<Configuration> ConfigurationService::configurationFromValue(const Value* value) const {
    const Map* fields = valueAs<Map>(value);
    return fields ? makeShared<Configuration>(client_, *fields) : nullptr;
}

}  // namespace orvex
