#pragma once

#include "orvex/models/Model.h"

namespace orvex {

/// A stored file that belongs to another record. Its id is the file's uuid.
class FileAttachment : public Model {
public:
    string url;
    string mimeType;
    string name;
    bool uploaded = false;
    std::int32_t size = 0;

protected:
    using Model::Model;

    void resolve(ObjectBuilder& builder) override;
};

class ProfileFileAttachment final : public FileAttachment {
public:
    ProfileFileAttachment(Client* client, std::string_view id, const std::shared_ptr<Profile>& profile)
        : FileAttachment("ProfileFileAttachment", client, id), owner(profile) {}

    /// Weak, since the profile owns its attachments.
    const std::weak_ptr<Profile> owner;
};

}  // namespace orvex
