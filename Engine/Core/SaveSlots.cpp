/*
 * Stores save data in files under the user folder, each led by a digest of its contents, so that
 * loading can tell a damaged file. Background saves go through one queue, which a single worker
 * thread drains. The other operations wait for that queue before they touch a file.
 */
#include "Core/SaveSlots.h"

#include <openssl/sha.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "Core/Files.h"
#include "Core/Log.h"
#include "Core/Paths.h"
#include "Core/Strings.h"

namespace {

std::filesystem::path SlotPath(std::string_view Slot) {
    return FPaths::UserDir() / "Saves" / (FString(Slot) + ".sav");
}

/// The first line of a slot's file: the format, and a digest of all that follows the line.
FString HeaderFor(std::string_view Bytes) {
    std::array<uint8, SHA256_DIGEST_LENGTH> Digest{};
    SHA256(reinterpret_cast<const uint8*>(Bytes.data()), Bytes.size(), Digest.data());
    return fmt::format("slot 1 {}\n", BytesToHex(Digest));
}

bool WriteSlot(const std::filesystem::path& Path, std::string_view Bytes) {
    return WriteFileAtomically(Path, HeaderFor(Bytes).append(Bytes));
}

/// Writes trees to their slots, one after the other, on a thread that runs while there is something to write.
class FSlotWriter {
public:
    // Destroying a thread that is still joinable would end the program.
    ~FSlotWriter() { Finish(); }

    void Add(std::filesystem::path Path, FJsonValue Tree) {
        const std::lock_guard Guard(m_Lock);
        m_Queue.emplace_back(std::move(Path), std::move(Tree));
        if (!m_bRunning) {
            // A worker that has cleared m_bRunning has also released the lock, so this join cannot
            // block on it.
            if (m_Thread.joinable()) m_Thread.join();
            m_bRunning = true;
            m_Thread = std::thread([this] { Run(); });
        }
    }

    void Finish() {
        std::unique_lock Guard(m_Lock);
        m_Done.wait(Guard, [this] { return !m_bRunning; });
        if (m_Thread.joinable()) m_Thread.join();
    }

private:
    void Run() {
        std::unique_lock Guard(m_Lock);
        while (!m_Queue.empty()) {
            // Written while still queued, so that a wait for the queue is a wait for the file too.
            const auto& [Path, Tree] = m_Queue.front();
            // `Add` only appends, which leaves references to a deque's elements valid, so the
            // entry can be read without the lock.
            Guard.unlock();
            WriteSlot(Path, WriteJson(Tree));
            Guard.lock();
            m_Queue.pop_front();
        }
        // Cleared under the same lock as the check for an empty queue, so an `Add` is either seen
        // by the loop or starts a new worker.
        m_bRunning = false;
        m_Done.notify_all();
    }

    std::mutex m_Lock;
    std::condition_variable m_Done;
    std::deque<std::pair<std::filesystem::path, FJsonValue>> m_Queue;
    bool m_bRunning = false;
    std::thread m_Thread;
};

FSlotWriter& GetSlotWriter() {
    static FSlotWriter Writer;
    return Writer;
}

}  // namespace

bool SaveDataToSlot(std::string_view Slot, std::string_view Bytes) {
    // Otherwise an older save still in the queue could land on top of this one.
    FinishSavingSlots();
    return IsPlainFileName(Slot) && WriteSlot(SlotPath(Slot), Bytes);
}

void SaveDataToSlotInBackground(std::string_view Slot, FJsonValue Tree) {
    // The path is fixed here, so a later `SetUserDir` does not redirect a queued save.
    if (IsPlainFileName(Slot)) GetSlotWriter().Add(SlotPath(Slot), std::move(Tree));
}

void FinishSavingSlots() {
    GetSlotWriter().Finish();
}

std::optional<FString> LoadDataFromSlot(std::string_view Slot) {
    FinishSavingSlots();
    const std::optional<FString> File = IsPlainFileName(Slot) ? ReadFile(SlotPath(Slot)) : std::nullopt;
    if (!File) return std::nullopt;
    if (const size_t HeaderEnd = File->find('\n'); HeaderEnd != FString::npos) {
        FString Bytes = File->substr(HeaderEnd + 1);
        // The digest is worked out afresh from the bytes after the first newline and must match
        // the stored one.
        if (File->starts_with(HeaderFor(Bytes))) return Bytes;
    }
    LogWarning("The save slot {} is damaged, and is ignored", Slot);
    return std::nullopt;
}

bool DeleteSlot(std::string_view Slot) {
    FinishSavingSlots();
    std::error_code Ignored;
    return IsPlainFileName(Slot) && std::filesystem::remove(SlotPath(Slot), Ignored);
}
