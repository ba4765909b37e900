#pragma once

#include <condition_variable>
#include <map>
#include <mutex>

#include "LocalBackend.h"

/// The mishaps that tests have ordered, and a count of the requests that came. Any thread may call.
class FFaults {
public:
    void Add(FFault Fault);
    void Clear();

    /// Notes a request, and gives the fault that strikes it. A stall is waited out in here.
    std::optional<FFault> Meet(const FString& Path);

    int32 CountRequests(std::string_view Path) const;

private:
    mutable std::mutex m_Lock;
    std::condition_variable m_Cleared;
    int32 m_TimesCleared = 0;
    std::vector<FFault> m_Faults;
    std::map<FString, int32> m_RequestsByPath;
};
