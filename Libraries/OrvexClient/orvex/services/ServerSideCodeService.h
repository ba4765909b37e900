#pragma once

#include "orvex/services/Service.h"

namespace orvex {

/// Calls the functions that the game keeps on the back end.
/// A name goes into the URL as it is, since it may carry a query: the caller escapes it. A body may be null.
class ServerSideCodeService final : public Service {
public:
    using Service::Service;

    std::shared_ptr<Request> invokeGet(std::string_view name, RequestCompletion completion);
    std::shared_ptr<Request> invokePost(std::string_view name, MapPtr body, RequestCompletion completion);
    std::shared_ptr<Request> invokePut(std::string_view name, MapPtr body, RequestCompletion completion);
};

}  // namespace orvex
