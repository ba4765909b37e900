#include "Support/Client/PumpDispatcher.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

using namespace std::chrono_literals;

void PumpDispatcher::update() {
    transport.update();
    const auto hasEnded = [](const Transfer& transfer) { return transfer.attempt->isFinished(); };
    for (auto ended = transfers_.end(); (ended = std::ranges::find_if(transfers_, hasEnded)) != transfers_.end();) {
        const auto request = ended->request;
        transfers_.erase(ended);
        request->invokeCallback();
    }
    if (IsIdle() && onShutDown_) std::exchange(onShutDown_, nullptr)();
}

void PumpDispatcher::send(std::shared_ptr<apiframework::BaseRequest> request) {
    if (accepting_) return transfers_.push_back({request, transport.createRequest(request)});
    request->setTransportError(apiframework::TransportError::ShuttingDown);
    request->invokeCallback();
}

void PumpDispatcher::shutdown(apiframework::function<void()> onShutDown) {
    accepting_ = false;
    onShutDown_ = std::move(onShutDown);
    for (Transfer& transfer : transfers_) transfer.attempt->cancel();
}

void PumpDispatcher::Drain() {
    PumpUntil([this] { return IsIdle(); }, [this] { update(); });
}
