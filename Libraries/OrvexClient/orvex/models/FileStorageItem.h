#pragma once

#include "orvex/models/Model.h"

namespace orvex {

/// A file that the back end stores under a slug, for clients to download.
class FileStorageItem final : public Model {
public:
    static constexpr std::string_view kTypeName = "FileStorageItem";
    using Builder = SlugBuilder<FileStorageItem>;

    FileStorageItem(Client* client, std::string_view slug) : Model(kTypeName, client, slug) {}

    const string& getSlug() const { return getId(); }
    const string& getDownloadUrl() const { return downloadUrl_; }
    const string& getMd5Checksum() const { return md5Checksum_; }
    std::int64_t getFileSize() const { return fileSize_; }

    Datetime createdAt;
    Datetime updatedAt;
    string name;
    string fileType;

private:
    void resolve(ObjectBuilder& builder) override;

    string downloadUrl_;
    string md5Checksum_;
    std::int64_t fileSize_ = 0;
};

}  // namespace orvex
