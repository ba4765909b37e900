#include "orvex/services/FileStorageService.h"

#include "orvex/Client.h"
#include "orvex/filesync/FileStorageSyncManager.h"
#include "orvex/models/FileStorageItem.h"
#include "orvex/services/Replies.h"

namespace orvex {

FileStorageService::FileStorageService(Client* client, const FileStorageOptions& options)
    : Service(client), manager_(std::make_unique<FileStorageSyncManager>(*client, *this, options.concurrency)) {}

FileStorageService::~FileStorageService() = default;

void FileStorageService::get(std::string_view slug, RecordCompletion<FileStorageItem> completion) {
    client_->request(fillPath("/file_storage/{}", {slug}), "get", nullptr,
                     resolveObject<FileStorageItem>(std::move(completion)));
}

bool FileStorageService::sync(std::string_view slug, std::shared_ptr<apiframework::Directory> directory,
                              std::uint64_t chunkSize, FileStorageSyncCompletion completion) {
    return chunkSize > 0 && manager_->sync({.completion = std::move(completion),
                                            .result = {.slug = string(slug)},
                                            .download = {std::move(directory), chunkSize}});
}

void FileStorageService::update() {
    manager_->update();
}

void FileStorageService::shutdown(function<void()> onStopped) {
    manager_->shutdown(std::move(onStopped));
}

}  // namespace orvex
