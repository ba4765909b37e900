#pragma once

#include <cstdint>
#include <mutex>

#include "apiframework/Memory.h"

namespace apiframework {

enum class LogLevel : std::int32_t { Debug, Info, Error };

/// Hands texts, unchanged, to named sinks in the order of their names. Any thread may log.
/// Sinks run under the logger's lock, so a sink must not log.
class Logger {
public:
    using Sink = function<void(LogLevel level, const string& text)>;

    explicit Logger(LogLevel minimumLevel) : minimumLevel_(minimumLevel) {}

    /// Replaces a sink of the same name.
    void addSink(std::string_view name, Sink sink);

    void log(LogLevel level, std::string_view text) { logParts(level, text); }
    void debug(std::string_view text) { log(LogLevel::Debug, text); }
    void info(std::string_view text) { log(LogLevel::Info, text); }
    void error(std::string_view text) { log(LogLevel::Error, text); }

    /// Joins the pieces with nothing between them; builds nothing when the level is dropped.
    template <class... Pieces>
    void logParts(LogLevel level, const Pieces&... pieces) {
        if (level >= minimumLevel_) deliver(level, {std::string_view(pieces)...});
    }

private:
    void deliver(LogLevel level, std::initializer_list<std::string_view> pieces);

    std::mutex lock_;
    const LogLevel minimumLevel_;
    map<string, Sink> sinks_;
};

}  // namespace apiframework
