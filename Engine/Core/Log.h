#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

enum class ELogLevel { Verbose, Info, Warning, Error };

/// "Verbose", "Info", "Warning" or "Error".
std::string_view LogLevelName(ELogLevel Level);

/// Hands a line to every sink, or to standard error while there is none. Any thread may log.
void LogLine(ELogLevel Level, std::string_view Line);
void LogFormatted(ELogLevel Level, fmt::string_view Format, fmt::format_args Arguments);

/// Lines below this level are dropped. It starts at Info.
void SetMinimumLogLevel(ELogLevel Level);

template <typename... TArgs>
void LogVerbose(fmt::format_string<TArgs...> Format, TArgs&&... Args) {
    LogFormatted(ELogLevel::Verbose, Format, fmt::make_format_args(Args...));
}
template <typename... TArgs>
void LogInfo(fmt::format_string<TArgs...> Format, TArgs&&... Args) {
    LogFormatted(ELogLevel::Info, Format, fmt::make_format_args(Args...));
}
template <typename... TArgs>
void LogWarning(fmt::format_string<TArgs...> Format, TArgs&&... Args) {
    LogFormatted(ELogLevel::Warning, Format, fmt::make_format_args(Args...));
}
template <typename... TArgs>
void LogError(fmt::format_string<TArgs...> Format, TArgs&&... Args) {
    LogFormatted(ELogLevel::Error, Format, fmt::make_format_args(Args...));
}

/// Receives every line for as long as it lives: one at a time, on the thread that logged it.
class FLogSink {
public:
    using FReceiver = std::function<void(ELogLevel Level, std::string_view Line)>;

    explicit FLogSink(FReceiver Receiver);
    ~FLogSink();
    FLogSink(const FLogSink&) = delete;
    FLogSink& operator=(const FLogSink&) = delete;

private:
    FReceiver m_Receiver;
};

/// What happens to a line while there is no sink; for sinks that want to keep doing so.
void WriteLogLineToConsole(ELogLevel Level, std::string_view Line);
