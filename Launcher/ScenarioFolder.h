#pragma once

#include <sys/types.h>

#include <filesystem>

#include "Core/TemporaryDirectory.h"

/// The fresh user folder of a scenario that names none. It goes when this does; and should the process die before
/// (a crash, a kill), a watcher that outlives it takes the folder away then, so that no run leaves one behind.
class FScenarioFolder {
public:
    /// Throws `std::runtime_error` when the folder or its watcher cannot be made.
    FScenarioFolder();
    FScenarioFolder(const FScenarioFolder&) = delete;
    FScenarioFolder& operator=(const FScenarioFolder&) = delete;
    ~FScenarioFolder();

    const std::filesystem::path& Path() const { return m_Folder.Path(); }

private:
    FTemporaryDirectory m_Folder{"talvorn-scenario"};
    /// The end of the pipe that the watcher reads: it sees the end of the file once this process is gone.
    int m_ToWatcher = -1;
    pid_t m_Watcher = -1;
};
