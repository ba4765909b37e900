#pragma once

#include "orvex/models/Configuration.h"
#include "orvex/services/Service.h"

namespace orvex {

class ConfigurationService final : public Service {
public:
    using Service::Service;

    void getConfiguration(RecordCompletion<Configuration> completion);
    /// Empty unless the value is a map.
    std::shared_ptr<Configuration> configurationFromValue(const Value* value) const;
};

}  // namespace orvex
