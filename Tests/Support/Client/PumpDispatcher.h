#pragma once

#include <functional>
#include <list>

#include "apiframework/CurlTransport.h"
#include "apiframework/RequestDispatcher.h"

#include "Support/Common/PumpUntil.h"

/// The plainest dispatcher over the real transport: no retries, no limits.
class PumpDispatcher : public apiframework::RequestDispatcher {
public:
    void update() override;
    void send(std::shared_ptr<apiframework::BaseRequest> request) override;
    void shutdown(apiframework::function<void()> onShutDown) override;
    void resume() override { accepting_ = true; }

    bool IsIdle() const { return transfers_.empty(); }
    /// Updates until every request has completed.
    void Drain();

    apiframework::CurlTransport transport{false};

private:
    struct Transfer {
        std::shared_ptr<apiframework::BaseRequest> request;
        std::unique_ptr<apiframework::TransportRequest> attempt;
    };

    std::list<Transfer> transfers_;
    bool accepting_ = true;
    apiframework::function<void()> onShutDown_;
};
