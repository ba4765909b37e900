#include "orvex/filesync/FileStorageSyncWorker.h"

#include <fmt/core.h>

#include <charconv>

namespace orvex {

using apiframework::Directory;
using enum apiframework::LogLevel;

void FileStorageSyncWorker::checkFileStatus() {
    log(Debug, "checking file status");
    const string name = download_.version.syncedName();
    // Both halves of the name come from the server.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != name.npos || name.find_first_not_of('.') == name.npos) {
        return failFile(name, "The file name would leave the directory");
    }

    std::shared_ptr<apiframework::File> synced;
    const int result = download_.directory->open(name, synced);
    if (result == Directory::kNoSuchFile) return checkDownloadStatus();
    if (result != 0) return failFile(name, "Could not open synced file");

    log(Debug, "already at current version");
    synced->close();
    table_->markSynced(download_.version.slug, name);
}

void FileStorageSyncWorker::checkDownloadStatus() {
    log(Debug, "checking download status");
    const string name = download_.version.temporaryName();

    std::shared_ptr<apiframework::File> partial;
    const int result = download_.directory->open(name, partial);
    if (result != 0 && result != Directory::kNoSuchFile) return failFile(name, "Could not open download file");
    if (result == 0) {
        const int sizeResult = partial->refreshSize();
        partial->close();
        if (sizeResult != 0) return failFile(name, "Could not read attributes of the download file");
        if (partial->getSize() == download_.version.size) return validateDownload();
    }

    if (result == 0 && partial->getSize() < download_.version.size) {
        log(Debug, "resuming download of current version");
        startWriting(Directory::WriteMode::Append, partial->getSize());
    } else {
        log(Debug, "starting download of current version");
        startWriting(Directory::WriteMode::Create, 0);
    }
}

void FileStorageSyncWorker::startWriting(Directory::WriteMode mode, std::uint64_t offset) {
    const string name = download_.version.temporaryName();
    if (download_.directory->openForWriting(name, mode, download_.file) != 0) {
        return failFile(name, mode == Directory::WriteMode::Create ? "Could not create download file"
                                                                   : "Could not open download file");
    }
    download_.offset = offset;
    if (offset < download_.version.size) return table_->markChunkReady(download_);

    // An empty file has no range to ask for.
    download_.file->close();
    validateDownload();
}

std::string FileStorageSyncWorker::findFault(const apiframework::BaseRequest& request) const {
    const auto header = request.getResponseHeaders().find("Content-Range");
    if (header == request.getResponseHeaders().end())
        return "chunk response has no Content-Range header, can't proceed";

    const std::string_view range = header->second;
    const std::size_t slash = range.find('/');
    if (slash == range.npos || range.substr(slash + 1) == "*") {
        return fmt::format("chunk response Content-Range is invalid: {}", range);
    }

    std::uint64_t total = 0;
    std::from_chars(range.data() + slash + 1, range.data() + range.size(), total);
    if (total != download_.version.size) {
        return fmt::format("chunk response Content-Range {} does not match expected total size of {}", range,
                           download_.version.size);
    }
    if (request.getResponseBody().size() > total - download_.offset)
        return "chunk response runs past the end of the file";
    return {};
}

void FileStorageSyncWorker::onChunk(const ChunkRequest& request) {
    if (const std::string fault = findFault(*request); !fault.empty()) return failChunk(request, fault);

    const Bytes& body = request->getResponseBody();
    log(Debug, fmt::format("chunk response returned {} bytes, asked for {}", body.size(), download_.chunkSize));
    if (download_.file->write(body) != 0) {
        download_.file->close();
        return failFile(download_.file->getPath(), "Could not write chunk to download file");
    }

    download_.offset += body.size();
    if (download_.offset < download_.version.size) return table_->markChunkReady(download_);
    download_.file->close();
    validateDownload();
}

void FileStorageSyncWorker::validateDownload() {
    log(Debug, "download complete, validating");
    const FileVersion& version = download_.version;
    const string name = version.temporaryName();

    string checksum;
    if (download_.directory->md5(name, checksum) != 0) {
        return failFile(name, "Could not calculate md5 hash of download file");
    }
    if (checksum != version.md5Checksum) {
        log(Info, fmt::format("downloaded file (md5: {}) does not match server (md5: {}) retrying", checksum,
                              version.md5Checksum));
        if (download_.directory->remove(name) != 0) return failFile(name, "Could not delete corrupted download file");
        return table_->markQueued(version.slug);
    }

    log(Debug, "downloaded file matches checksum");
    if (download_.directory->rename(name, version.syncedName()) != 0) {
        return failFile(version.syncedName(), "Could not rename download file");
    }
    log(Debug, "downloaded file availabe at " + version.syncedName());
    table_->markSynced(version.slug, version.syncedName());
}

void FileStorageSyncWorker::failChunk(const ChunkRequest& request, std::string_view why) {
    download_.file->close();
    log(Error, why);
    table_->markChunkRequestFailed(download_.version.slug, request);
}

void FileStorageSyncWorker::failFile(const string& path, std::string_view why) {
    log(Error, why);
    table_->markFileError(download_.version.slug, path);
}

void FileStorageSyncWorker::log(apiframework::LogLevel level, std::string_view text) const {
    logger_->logParts(level, "FileStorageSync - ", download_.version.slug, " - ", text);
}

}  // namespace orvex
