#include "orvex/models/FileStorageItem.h"

namespace orvex {

void FileStorageItem::resolve(ObjectBuilder& builder) {
    Model::resolve(builder);
    const FieldReader in = fields();
    in.read("created_at", createdAt);
    in.read("updated_at", updatedAt);
    in.read("name", name);
    in.read("download_url", downloadUrl_);
    in.read("md5_checksum", md5Checksum_);
    in.read("file_type", fileType);
    in.read("file_size", fileSize_, Integer::toInt64);
}

}  // namespace orvex
