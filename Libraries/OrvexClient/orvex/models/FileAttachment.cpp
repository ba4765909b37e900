#include "orvex/models/FileAttachment.h"

namespace orvex {

void FileAttachment::resolve(ObjectBuilder& builder) {
    Model::resolve(builder);
    readId("uuid");
    const FieldReader in = fields();
    in.read("url", url);
    in.read("mime_type", mimeType);
    in.read("name", name);
    in.read("uploaded", uploaded);
    in.read("size", size);
}

}  // namespace orvex
