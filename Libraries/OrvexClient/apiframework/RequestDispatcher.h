#pragma once

#include "apiframework/Memory.h"

namespace apiframework {

class BaseRequest;

/// Decides when requests go to a transport, and completes each exactly once. The library's owner supplies it.
class RequestDispatcher {
public:
    virtual ~RequestDispatcher() = default;

    /// Starts accepted requests, pumps the transport and calls the completions of those that have ended.
    virtual void update() = 0;
    /// Accepts a request. While shutting down it fails it at once with `TransportError::ShuttingDown`.
    virtual void send(std::shared_ptr<BaseRequest> request) = 0;
    /// Stops accepting requests and calls the function when none is left.
    virtual void shutdown(function<void()> onShutDown) = 0;
    /// Accepts requests again.
    virtual void resume() = 0;
};

}  // namespace apiframework
