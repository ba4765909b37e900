#pragma once

#include "apiframework/BaseRequest.h"
#include "apiframework/RequestDispatcher.h"

namespace apiframework {

/// Fetches byte ranges of files. The reply stays raw in the request.
class Downloader {
public:
    Downloader(RequestDispatcher& dispatcher, Logger& logger) : dispatcher_(&dispatcher), logger_(&logger) {}

    /// `count` must be at least 1. A server that honours the range answers 206.
    void downloadRange(std::string_view url, std::uint64_t offset, std::uint64_t count,
                       function<void(BaseRequest*)> completion);

private:
    RequestDispatcher* dispatcher_;
    Logger* logger_;
};

}  // namespace apiframework
