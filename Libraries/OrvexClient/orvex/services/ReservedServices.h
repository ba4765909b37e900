#pragma once

#include "orvex/services/Service.h"

namespace orvex {

// Areas of the back end for which this client has no calls.

class ProfileFeedService final : public Service {
public:
    using Service::Service;
};

class ProfileDataAttachmentsService final : public Service {
public:
    using Service::Service;
};

class UserContentService final : public Service {
public:
    using Service::Service;
};

class IntervalsService final : public Service {
public:
    using Service::Service;
};

class CommerceService final : public Service {
public:
    using Service::Service;
};

class LocalizationService final : public Service {
public:
    using Service::Service;
};

}  // namespace orvex
