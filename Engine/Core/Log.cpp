/*
 * Lines pass a level check, then go under one lock to the registered receivers, or to the console
 * while there are none. Sinks add and remove themselves under that same lock.
 */
#include "Core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "Core/Immortal.h"

namespace {

struct FLogState {
    // Recursive, since a receiver runs with the lock held and may itself log on the same thread.
    std::recursive_mutex Mutex;
    std::atomic<ELogLevel> MinimumLevel = ELogLevel::Info;
    std::vector<const FLogSink::FReceiver*> Receivers;
};

FLogState& State() {
    static TImmortal<FLogState> Instance;
    return *Instance;
}

}  // namespace

std::string_view LogLevelName(ELogLevel Level) {
    constexpr std::string_view Names[] = {"Verbose", "Info", "Warning", "Error"};
    return Names[static_cast<int>(Level)];
}

void LogLine(ELogLevel Level, std::string_view Line) {
    if (Level < State().MinimumLevel) return;
    const std::lock_guard Lock(State().Mutex);
    if (State().Receivers.empty()) WriteLogLineToConsole(Level, Line);
    for (const FLogSink::FReceiver* Receiver : State().Receivers) (*Receiver)(Level, Line);
}

void LogFormatted(ELogLevel Level, fmt::string_view Format, fmt::format_args Arguments) {
    // Tested before formatting too, so a dropped line costs no text.
    if (Level >= State().MinimumLevel) LogLine(Level, fmt::vformat(Format, Arguments));
}

void SetMinimumLogLevel(ELogLevel Level) {
    State().MinimumLevel = Level;
}

FLogSink::FLogSink(FReceiver Receiver) : m_Receiver(std::move(Receiver)) {
    const std::lock_guard Lock(State().Mutex);
    State().Receivers.push_back(&m_Receiver);
}

FLogSink::~FLogSink() {
    const std::lock_guard Lock(State().Mutex);
    // The list holds addresses, so this waits for a delivery under way on another thread before
    // the receiver goes.
    std::erase(State().Receivers, &m_Receiver);
}

void WriteLogLineToConsole(ELogLevel Level, std::string_view Line) {
    std::fputs(fmt::format("{}: {}\n", LogLevelName(Level), Line).c_str(), stderr);
}
