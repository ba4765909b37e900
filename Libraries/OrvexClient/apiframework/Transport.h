#pragma once

#include <chrono>

#include "apiframework/BaseRequest.h"
#include "apiframework/Stream.h"

namespace apiframework {

/// One attempt at a request. It stores the outcome in the request; calling the completion is the dispatcher's job.
class TransportRequest : public HookAllocated {
public:
    /// Clears whatever an earlier attempt left in the request.
    explicit TransportRequest(std::shared_ptr<BaseRequest> request)
        : request_(std::move(request)),
          requestStream_(request_->getRequestBody()),
          responseStream_(request_->getResponseBody()) {
        request_->resetResponse();
    }
    TransportRequest(const TransportRequest&) = delete;
    TransportRequest& operator=(const TransportRequest&) = delete;
    virtual ~TransportRequest() = default;

    virtual void addHeader(std::string_view name, std::string_view value) = 0;
    /// Ends the transfer with `TransportError::Canceled`.
    virtual void cancel() = 0;

    bool isFinished() const { return finished_; }
    void markFinished() { finished_ = true; }

protected:
    std::shared_ptr<BaseRequest> request_;
    Stream requestStream_;
    Stream responseStream_;

private:
    bool finished_ = false;
};

/// Carries requests without a thread of its own: transfers advance and end inside `update`.
class Transport : public HookAllocated {
public:
    virtual ~Transport() = default;

    /// Starts a transfer. Destroying the result abandons it.
    virtual std::unique_ptr<TransportRequest> createRequest(std::shared_ptr<BaseRequest> request) = 0;
    /// Never blocks.
    virtual void update() = 0;
    /// Advances the transfers until each has handed its whole request to the network, waiting at most `patience`
    /// for their sockets, so that the server works on them during whatever the caller does next.
    virtual void sendOut(std::chrono::milliseconds /*patience*/) { update(); }
};

}  // namespace apiframework
