#include "orvex/models/UserContentFile.h"

#include "orvex/models/UserContent.h"

namespace orvex {

UserContentFile::FileClass UserContentFile::fileClassFromText(std::string_view text) {
    using enum FileClass;
    return enumFromText(text, Invalid, {{"blob", Blob}, {"text", Text}, {"image", Image}, {"video", Video}});
}

std::shared_ptr<UserContentFile> UserContentFile::create(const Owner& owner, const Value* value,
                                                         ObjectBuilder& builder) {
    const Map* file = valueAs<Map>(value);
    if (!file) return nullptr;
    Client* client = owner->getClient();
    const string id = file->getString("uuid");
    switch (fileClassFromValue(file->get("file_class"))) {
        case FileClass::Blob: return makeRecord<BlobUserContentFile>(file, builder, client, id, owner);
        case FileClass::Text: return makeRecord<TextUserContentFile>(file, builder, client, id, owner);
        case FileClass::Image: return makeRecord<ImageUserContentFile>(file, builder, client, id, owner);
        case FileClass::Video: return makeRecord<VideoUserContentFile>(file, builder, client, id, owner);
        case FileClass::Invalid: break;
    }
    return makeRecord<UserContentFile>(file, builder, client, id, owner);
}

void UserContentFile::resolve(ObjectBuilder& builder) {
    FileAttachment::resolve(builder);
    const FieldReader in = fields();
    in.read("type_label", typeLabel);
    in.read("file_class", fileClass, fileClassFromValue);
}

void ImageUserContentFile::resolve(ObjectBuilder& builder) {
    UserContentFile::resolve(builder);
    const Map& raw = getRawData();
    thumbnailUrl = raw.getString("thumbnail_url");
    thumbnailUploaded = raw.getBool("thumbnail_uploaded");
    thumbnailSize = raw.getInteger("thumbnail_size");
}

}  // namespace orvex
