#pragma once

#include "Core/CommandLine.h"

/// Replaces the command line for as long as it lives.
class FScopedCommandLine {
public:
    explicit FScopedCommandLine(FString Text = {}) { FCommandLine::Set(std::move(Text)); }
    FScopedCommandLine(const FScopedCommandLine&) = delete;
    FScopedCommandLine& operator=(const FScopedCommandLine&) = delete;
    ~FScopedCommandLine() { FCommandLine::Set(m_Previous); }

private:
    FString m_Previous = FCommandLine::Get();
};
