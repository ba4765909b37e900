#pragma once

#include "orvex/services/Service.h"

namespace orvex {

class ClansService final : public Service {
public:
    using Service::Service;

    void deleteClan(std::string_view clanType, std::string_view clanId, RequestCompletion completion);
};

}  // namespace orvex
