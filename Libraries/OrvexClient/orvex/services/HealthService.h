#pragma once

#include "orvex/services/Service.h"

namespace orvex {

class HealthService final : public Service {
public:
    using Service::Service;

    /// Asks for the back end's clock. Without an answer the completion gets the device's, so check the request first.
    void getTime(function<void(const Datetime&, Request*)> completion);
};

}  // namespace orvex
