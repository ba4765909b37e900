#include "orvex/services/FileStorageService.h"

#include <utility>

#include "orvex/NotBuiltYet.h"

namespace orvex {

void FileStorageService::update() {
    NOT_BUILT_YET("realtime");
    if (const auto onStopped = std::exchange(onStopped_, nullptr)) onStopped();
}

void FileStorageService::shutdown(function<void()> onStopped) {
    if (!onStopped_) onStopped_ = std::move(onStopped);
}

}  // namespace orvex
