#include "orvex/filesync/FileStorageSyncManager.h"

#include <fmt/core.h>

#include <thread>

#include "orvex/Client.h"
#include "orvex/Request.h"
#include "orvex/models/FileStorageItem.h"
#include "orvex/services/FileStorageService.h"

namespace orvex {

FileStorageSyncManager::FileStorageSyncManager(Client& client, FileStorageService& service, std::int32_t maxConcurrent)
    : service_(service),
      logger_(client.getLogger()),
      clientLifetime_(client.getLifetime()),
      scheduler_(client.getScheduler()),
      downloader_(client.getDispatcher(), logger_),
      table_(makeShared<FileStorageSyncTable>(maxConcurrent)) {
    scheduler_->start();
}

FileStorageSyncManager::~FileStorageSyncManager() {
    table_->stop();
    scheduler_->stop();
    while (scheduler_->isRunning()) std::this_thread::yield();
}

void FileStorageSyncManager::update() {
    if (onStopped_ && !scheduler_->isRunning()) return std::exchange(onStopped_, nullptr)();

    const FileStorageSyncTable::Work work = table_->update();
    const std::weak_ptr<const void> lifetime = clientLifetime_;
    for (const FileStorageSyncRecord& record : work.finished) {
        record.completion(record.result);
        if (lifetime.expired()) return;
    }
    for (const FileStorageSyncRecord& record : work.toRequest) requestChunk(record.download);
    for (const FileStorageSyncRecord& record : work.toStart) requestItem(record.result.slug, record.download);
}

void FileStorageSyncManager::shutdown(function<void()> onStopped) {
    if (onStopped_) return;
    onStopped_ = std::move(onStopped);
    table_->stop();
    scheduler_->stop();
}

void FileStorageSyncManager::requestItem(const string& slug, const FileDownload& download) {
    table_->markItemRequested(slug);
    service_.get(slug, [this, lifetime = clientLifetime_, slug, download](const auto& item, Request* request) {
        if (!lifetime.expired()) onItemResponse(slug, download, item, *request);
    });
}

void FileStorageSyncManager::onItemResponse(const string& slug, FileDownload download,
                                            const std::shared_ptr<FileStorageItem>& item, Request& request) {
    if (request.isFailure() || !item || item->getSlug() != slug || item->getFileSize() < 0) {
        return table_->markItemRequestFailed(slug, std::static_pointer_cast<Request>(request.shared_from_this()));
    }
    table_->markCheckingFile(slug, item);
    download.version = {slug, item->getDownloadUrl(), item->getMd5Checksum(),
                        static_cast<std::uint64_t>(item->getFileSize())};
    schedule(download, &FileStorageSyncWorker::checkFileStatus);
}

void FileStorageSyncManager::requestChunk(const FileDownload& download) {
    downloader_.downloadRange(download.version.downloadUrl, download.offset, download.chunkSize,
                              [this, lifetime = clientLifetime_, download](apiframework::BaseRequest* request) {
                                  if (!lifetime.expired()) onChunkResponse(download, *request);
                              });
}

void FileStorageSyncManager::onChunkResponse(const FileDownload& download, apiframework::BaseRequest& request) {
    const FileStorageSyncWorker::ChunkRequest chunk = request.shared_from_this();
    if (request.isFailure()) {
        return FileStorageSyncWorker(table_, logger_, download)
            .failChunk(chunk, fmt::format("chunk download failed: HTTP {}", request.getStatusCode()));
    }
    schedule(download, [chunk](FileStorageSyncWorker& worker) { worker.onChunk(chunk); });
}

void FileStorageSyncManager::schedule(const FileDownload& download, function<void(FileStorageSyncWorker&)> step) {
    // A shared scheduler may get to the step after the client is gone; the table has been stopped by then.
    scheduler_->post([table = table_, worker = FileStorageSyncWorker(table_, logger_, download), step]() mutable {
        if (table->isRunning()) step(worker);
    });
}

}  // namespace orvex
