#include "orvex/filesync/FileStorageSyncTable.h"

namespace orvex {

using State = FileStorageSyncState;
using Error = FileStorageSyncError;

bool FileStorageSyncTable::add(FileStorageSyncRecord record) {
    const std::lock_guard guard(mutex_);
    const string slug = record.result.slug;
    return records_.try_emplace(slug, std::move(record)).second;
}

FileStorageSyncTable::Work FileStorageSyncTable::update() {
    Work work;
    if (!running_) return work;

    const std::lock_guard guard(mutex_);
    for (auto& [slug, record] : records_) {
        if (record.state == State::ChunkReady) {
            record.state = State::ChunkRequested;
            work.toRequest.push_back(record);
        } else if (record.state == State::Queued) {
            record.state = State::Idle;
            record.result.item = nullptr;
            pending_.push_back(slug);
        } else if (record.state == State::Synced || record.state == State::Failed) {
            work.finished.push_back(record);
        }
    }
    for (const FileStorageSyncRecord& record : work.finished) records_.erase(record.result.slug);

    while (!pending_.empty() && std::ssize(records_) - std::ssize(pending_) != maxConcurrent_) {
        work.toStart.push_back(records_.at(pending_.front()));
        pending_.erase(pending_.begin());
    }
    return work;
}

template <class Change>
void FileStorageSyncTable::mark(const string& slug, State state, Change change) {
    const std::lock_guard guard(mutex_);
    FileStorageSyncRecord& record = records_.at(slug);
    record.state = state;
    change(record);
}

void FileStorageSyncTable::markItemRequested(const string& slug) {
    mark(slug, State::FetchingItem, [](auto&) {});
}

void FileStorageSyncTable::markCheckingFile(const string& slug, std::shared_ptr<FileStorageItem> item) {
    mark(slug, State::CheckingFile, [&](auto& record) { record.result.item = std::move(item); });
}

void FileStorageSyncTable::markQueued(const string& slug) {
    mark(slug, State::Queued, [](auto&) {});
}

void FileStorageSyncTable::markChunkReady(const FileDownload& download) {
    mark(download.version.slug, State::ChunkReady, [&](auto& record) { record.download = download; });
}

void FileStorageSyncTable::markSynced(const string& slug, const string& path) {
    mark(slug, State::Synced, [&](auto& record) { record.result.path = path; });
}

void FileStorageSyncTable::markItemRequestFailed(const string& slug, std::shared_ptr<Request> request) {
    mark(slug, State::Failed, [&](auto& record) {
        record.result.error = Error::ItemRequestFailed;
        record.result.itemRequest = std::move(request);
    });
}

void FileStorageSyncTable::markChunkRequestFailed(const string& slug,
                                                  std::shared_ptr<apiframework::BaseRequest> request) {
    mark(slug, State::Failed, [&](auto& record) {
        record.result.error = Error::ChunkRequestFailed;
        record.result.chunkRequest = std::move(request);
    });
}

void FileStorageSyncTable::markFileError(const string& slug, const string& path) {
    mark(slug, State::Failed, [&](auto& record) {
        record.result.error = Error::FileError;
        record.result.path = path;
    });
}

}  // namespace orvex
