#include "ScenarioFolder.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace {

/// What the process writes to its watcher when it has taken the folder away itself.
constexpr char Removed = 'R';

/// Waits, in a process of its own, for the game to end. A byte says that it took the folder with it; the end of the
/// file without one, that it died first.
[[noreturn]] void Watch(int FromGame, const std::filesystem::path& Folder) {
    // Outside the game's process group, so that the Ctrl+C that ends a run does not end its watcher first.
    ::setsid();
    for (const int Signal : {SIGINT, SIGHUP, SIGTERM, SIGQUIT}) std::signal(Signal, SIG_IGN);
    // Nor may it hold the output that a caller reads until the game's end.
    if (const int Null = ::open("/dev/null", O_RDWR); Null >= 0) {
        for (const int Standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::dup2(Null, Standard);
        if (Null > STDERR_FILENO) ::close(Null);
    }
    char Said = 0;
    ssize_t Read;
    while ((Read = ::read(FromGame, &Said, 1)) < 0 && errno == EINTR) {
    }
    if (Read <= 0 || Said != Removed) {
        std::error_code Ignored;
        std::filesystem::remove_all(Folder, Ignored);
    }
    ::_exit(0);
}

}  // namespace

FScenarioFolder::FScenarioFolder() {
    int Pipe[2];
    if (::pipe2(Pipe, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a watcher for " + Path().string());
    const pid_t Watcher = ::fork();
    if (Watcher < 0) {
        ::close(Pipe[0]);
        ::close(Pipe[1]);
        throw std::runtime_error("Cannot start a watcher for " + Path().string());
    }
    if (Watcher == 0) {
        ::close(Pipe[1]);
        Watch(Pipe[0], Path());
    }
    ::close(Pipe[0]);
    m_ToWatcher = Pipe[1];
    m_Watcher = Watcher;
}

FScenarioFolder::~FScenarioFolder() {
    std::error_code Ignored;
    std::filesystem::remove_all(Path(), Ignored);
    [[maybe_unused]] const ssize_t Written = ::write(m_ToWatcher, &Removed, 1);
    ::close(m_ToWatcher);
    ::waitpid(m_Watcher, nullptr, 0);
}
