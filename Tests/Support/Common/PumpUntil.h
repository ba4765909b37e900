#pragma once

#include <chrono>
#include <functional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <thread>

/// The one way a test waits: calls `Step` until `Condition` holds. It gives up after `MaxSteps` steps, when there is
/// such a limit, or after a minute of real time, and then throws an error that names the caller's line, so that the
/// test fails and stops there. A wait bounded only by real time waits on other threads, and pauses between steps.
inline void PumpUntil(const std::function<bool()>& Condition, const std::function<void()>& Step, int MaxSteps = 0,
                      std::source_location Where = std::source_location::current()) {
    using namespace std::chrono_literals;
    const auto Deadline = std::chrono::steady_clock::now() + 60s;
    for (int Steps = 0; !Condition(); ++Steps) {
        if ((MaxSteps > 0 && Steps == MaxSteps) || std::chrono::steady_clock::now() > Deadline) {
            throw std::runtime_error(std::string(Where.file_name()) + ":" + std::to_string(Where.line()) +
                                     ": the wait ended before its condition came to hold");
        }
        Step();
        if (MaxSteps == 0) std::this_thread::sleep_for(100us);
    }
}
