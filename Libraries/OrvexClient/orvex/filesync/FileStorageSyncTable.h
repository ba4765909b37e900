#pragma once

#include <atomic>
#include <mutex>

#include "apiframework/BaseRequest.h"
#include "apiframework/Directory.h"
#include "orvex/Types.h"

namespace orvex {

class FileStorageItem;

enum class FileStorageSyncState : std::int32_t {
    Idle,
    Queued,
    FetchingItem,
    CheckingFile,
    ChunkReady,
    ChunkRequested,
    Synced,
    Failed,
};

enum class FileStorageSyncError : std::int32_t { None, ItemRequestFailed = 2, ChunkRequestFailed, FileError };

struct FileStorageSyncResult {
    FileStorageSyncError error = FileStorageSyncError::None;
    string slug;
    /// Empty until it has been fetched.
    std::shared_ptr<FileStorageItem> item;
    /// The synced file's name, or that of the file which a `FileError` concerns.
    string path;
    std::shared_ptr<Request> itemRequest;
    std::shared_ptr<apiframework::BaseRequest> chunkRequest;
};

using FileStorageSyncCompletion = function<void(const FileStorageSyncResult&)>;

/// What the worker thread needs of an item. It is a copy, since any reply may update the item itself.
struct FileVersion {
    /// A version is current exactly when a file of this name exists.
    string syncedName() const { return slug + "." + md5Checksum; }
    string temporaryName() const { return syncedName() + ".temp"; }

    string slug;
    string downloadUrl;
    string md5Checksum;
    std::uint64_t size = 0;
};

/// One slug's download, as each step hands it to the next.
struct FileDownload {
    std::shared_ptr<apiframework::Directory> directory;
    std::uint64_t chunkSize = 0;
    FileVersion version;
    /// The temporary file, while chunks are being fetched.
    std::shared_ptr<apiframework::File> file;
    std::uint64_t offset = 0;
};

struct FileStorageSyncRecord {
    FileStorageSyncState state = FileStorageSyncState::Queued;
    FileStorageSyncCompletion completion;
    FileStorageSyncResult result;
    FileDownload download;
};

/// The progress of every slug, shared by the thread that updates the client and the worker thread.
class FileStorageSyncTable {
public:
    /// What has become due. The table calls nobody, so its lock is never held across a callback.
    struct Work {
        vector<FileStorageSyncRecord> finished, toRequest, toStart;
    };

    /// A limit of 0 starts nothing, and a negative one everything.
    explicit FileStorageSyncTable(std::int32_t maxConcurrent) : maxConcurrent_(maxConcurrent) {}

    /// False when the slug is being synced already.
    bool add(FileStorageSyncRecord record);
    Work update();
    /// For good: the slugs under way stay unfinished.
    void stop() { running_ = false; }
    bool isRunning() const { return running_; }

    void markItemRequested(const string& slug);
    void markCheckingFile(const string& slug, std::shared_ptr<FileStorageItem> item);
    void markQueued(const string& slug);
    void markChunkReady(const FileDownload& download);
    void markSynced(const string& slug, const string& path);
    void markItemRequestFailed(const string& slug, std::shared_ptr<Request> request);
    void markChunkRequestFailed(const string& slug, std::shared_ptr<apiframework::BaseRequest> request);
    void markFileError(const string& slug, const string& path);

private:
    /// Sets the state under the lock, along with whatever `change` does to the record.
    template <class Change>
    void mark(const string& slug, FileStorageSyncState state, Change change);

    const std::int32_t maxConcurrent_;
    std::atomic<bool> running_ = true;
    std::mutex mutex_;
    map<string, FileStorageSyncRecord> records_;
    /// The slugs that wait for their turn, oldest first.
    vector<string> pending_;
};

}  // namespace orvex
