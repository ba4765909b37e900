#pragma once

#include "orvex/ClientOptions.h"
#include "orvex/services/Service.h"

namespace orvex {

/// Keeps local copies of the back end's stored files in step with it.
class FileStorageService final : public Service {
public:
    FileStorageService(Client* client, const FileStorageOptions& options) : Service(client), options_(options) {}

    void update();
    /// Stops the sync; a later `update` calls the function once it has.
    void shutdown(function<void()> onStopped);

private:
    FileStorageOptions options_;
    function<void()> onStopped_;
};

}  // namespace orvex
