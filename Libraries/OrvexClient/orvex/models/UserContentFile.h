#pragma once

#include "orvex/models/FileAttachment.h"

namespace orvex {

/// One file of a user content version. `fileClass` tells which of the derived classes it is.
class UserContentFile : public FileAttachment {
public:
    enum class FileClass : std::int32_t { Invalid = -1, Blob, Text, Image, Video };
    using Owner = std::shared_ptr<UserContentVersion>;

    UserContentFile(Client* client, std::string_view id, const Owner& owner)
        : UserContentFile("UserContentFile", client, id, owner) {}

    static FileClass fileClassFromText(std::string_view text);
    static FileClass fileClassFromValue(const Value* value) { return fileClassFromText(String::fromValue(value)); }

    /// A file of the class that the value names; empty unless the value is a map.
    static std::shared_ptr<UserContentFile> create(const Owner& owner, const Value* value, ObjectBuilder& builder);

    /// Weak, since the version owns its files.
    const std::weak_ptr<UserContentVersion> version;
    string typeLabel;
    FileClass fileClass = FileClass::Invalid;

protected:
    UserContentFile(std::string_view typeName, Client* client, std::string_view id, const Owner& owner)
        : FileAttachment(typeName, client, id), version(owner) {}

    void resolve(ObjectBuilder& builder) override;
};

class BlobUserContentFile final : public UserContentFile {
public:
    BlobUserContentFile(Client* client, std::string_view id, const Owner& owner)
        : UserContentFile("BlobUserContentFile", client, id, owner) {}
};

class TextUserContentFile final : public UserContentFile {
public:
    TextUserContentFile(Client* client, std::string_view id, const Owner& owner)
        : UserContentFile("TextUserContentFile", client, id, owner) {}
};

class VideoUserContentFile final : public UserContentFile {
public:
    VideoUserContentFile(Client* client, std::string_view id, const Owner& owner)
        : UserContentFile("VideoUserContentFile", client, id, owner) {}
};

class ImageUserContentFile final : public UserContentFile {
public:
    ImageUserContentFile(Client* client, std::string_view id, const Owner& owner)
        : UserContentFile("ImageUserContentFile", client, id, owner) {}

    std::int32_t thumbnailSize = 0;
    string thumbnailUrl;
    bool thumbnailUploaded = false;

private:
    void resolve(ObjectBuilder& builder) override;
};

}  // namespace orvex
