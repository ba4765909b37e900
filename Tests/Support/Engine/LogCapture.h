#pragma once

#include <mutex>

#include "Core/CoreTypes.h"
#include "Core/Log.h"

/// Collects what any thread logs while it lives.
class FLogCapture {
public:
    /// One "Level: text" to a line.
    FString GetText() const {
        const std::lock_guard Lock(m_Mutex);
        return m_Text;
    }

private:
    mutable std::mutex m_Mutex;
    FString m_Text;
    FLogSink m_Sink{[this](ELogLevel Level, std::string_view Line) {
        const std::lock_guard Lock(m_Mutex);
        m_Text += fmt::format("{}: {}\n", LogLevelName(Level), Line);
    }};
};
