#include "orvex/services/ClansService.h"

#include "orvex/Client.h"

namespace orvex {

void ClansService::deleteClan(std::string_view clanType, std::string_view clanId, RequestCompletion completion) {
    client_->request(fillPath("/clans/{}/{}", {clanType, clanId}), "delete", nullptr, std::move(completion));
}

}  // namespace orvex
