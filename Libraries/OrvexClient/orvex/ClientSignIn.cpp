#include "orvex/Client.h"
#include "orvex/models/Account.h"
#include "orvex/models/Achievement.h"
#include "orvex/models/Notification.h"
#include "orvex/models/Profile.h"
#include "orvex/realtime/Realtime.h"
#include "orvex/services/ConfigurationService.h"
#include "orvex/services/NotificationsService.h"

namespace orvex {
namespace {

using apiframework::LogLevel;
using apiframework::TransportError;

constexpr std::int32_t kBadRequest = 400;
constexpr std::int32_t kForbidden = 403;

void failAs(TransportError kind, Request& request) {
    request.resetResponse();
    request.setTransportError(kind);
}

string tokenOf(const Request& request) {
    return Map::fromValue(request.getResponseValue()).getString("token");
}

}  // namespace

/// One call of `startup` or `resume`. Its requests hold it, so that each finds its own caller after a later call.
struct Client::Startup {
    std::uint32_t sections = 0;
    RequestCompletion completion;
};

void Client::startup(const Auth& auth, std::uint32_t sections, RequestCompletion completion) {
    login(beginStartup(sections, std::move(completion)), auth);
}

void Client::resume(std::uint32_t sections, RequestCompletion completion) {
    requestAccess(beginStartup(sections, std::move(completion)));
}

Client::StartupPtr Client::beginStartup(std::uint32_t sections, RequestCompletion completion) {
    startup_ = makeShared<Startup>(Startup{sections, std::move(completion)});
    accessToken_.clear();
    if (realtime_) realtime_->clearConnectionId();
    state_ = ClientState::Starting;
    getDispatcher().resume();
    getLogger().logParts(LogLevel::Debug, "Orvex client ", sdkVersion(), " connecting to ", getBaseUrl());
    if (realtime_) realtime_->initialize();
    return startup_;
}

void Client::sendStartupRequest(const StartupPtr& startup, std::string_view path, ValuePtr body,
                                const StringMap& headers, StartupStep nextStep) {
    const SharedCompletion proceed = [this, startup, nextStep](const std::shared_ptr<Request>& request) {
        if (startup == startup_) return (this->*nextStep)(startup, *request);
        startup->completion(request.get());
    };
    // The reply is judged before the pipeline sees it, so that a stale 401 cannot end the newer start-up's session.
    auto onEnded = [this, startup, proceed](const std::shared_ptr<Request>& request) {
        if (startup != startup_) {
            failAs(TransportError::Canceled, *request);
        } else if (!request->isFailure() && tokenOf(*request).empty()) {
            failAs(TransportError::Unknown, *request);
        }
        onRequestComplete(proceed, request);
    };
    buildAndSend(RequestUrl(path), "post", std::move(body), headers, std::move(onEnded));
}

void Client::login(const StartupPtr& startup, const Auth& auth) {
    StringMap headers;
    auth.addHeaders(headers);
    sendStartupRequest(startup, "/auth", auth.toRequestMap(), headers, &Client::onAuthResponse);
}

void Client::onAuthResponse(const StartupPtr& startup, Request& request) {
    if (request.isFailure()) return onStartupComplete(startup, request);

    authToken_ = {tokenOf(request), Auth::typeFromName(Map::fromValue(request.getResponseValue()).getString("type"))};
    options_.authTokenStore->save(authToken_);
    requestAccess(startup);
}

void Client::requestAccess(const StartupPtr& startup) {
    auto body = std::make_unique<Map>();
    body->set("auth_token", authToken_.token);
    body->set("options", sectionNamesFor(startup->sections));
    if (accessMetadataSource_) body->set("metadata", accessMetadataSource_->getMetadata());
    sendStartupRequest(startup, "/access", std::move(body), {}, &Client::onAccessResponse);
}

void Client::onAccessResponse(const StartupPtr& startup, Request& request) {
    if (!request.isFailure()) {
        accessToken_ = tokenOf(request);
        state_ = ClientState::Started;
        const auto lifetime = getLifetime();
        dispatchResponseSections(request);
        if (lifetime.expired()) return;
    } else if (request.getStatusCode() == kBadRequest) {
        options_.authTokenStore->clear();
        authToken_ = {};
    }
    onStartupComplete(startup, request);
}

void Client::onStartupComplete(const StartupPtr& startup, Request& request) {
    if (request.isFailure()) {
        state_ = ClientState::StartupFailed;
        const bool isBan =
            request.getStatusCode() == kForbidden && request.getErrorCode() == ServerError::AccountBanned;
        if (isBan) onAccountBanned(true);
    } else {
        state_ = ClientState::Started;
        getLogger().debug("Client startup successful!");
        connectRealtime();
    }
    startup->completion(&request);
}

void Client::registerSections() {
    registerSection(kConfigurationSection, "configuration", &Client::onConfigurationSection);
    registerSection(kAchievementsSection, "achievements", &Client::onAchievementsSection);
    registerSection(kAccountSection, "account", &Client::onAccountSection);
    registerSection(kProfileSection, "profile", &Client::onProfileSection);
    registerSection(kNotificationsSection, "notifications", &Client::onNotificationsSection);
}

void Client::registerSection(StartupSection bit, std::string_view name, SectionHandler handler) {
    sectionNames_[bit] = name;
    sectionHandlers_[string(name)] = handler;
}

ListPtr Client::sectionNamesFor(std::uint32_t sections) const {
    auto names = std::make_unique<List>();
    for (const auto& [bit, name] : sectionNames_) {
        if ((sections & bit) == bit) names->add(String::create(name));
    }
    return names;
}

void Client::dispatchResponseSections(Request& request) {
    const auto lifetime = getLifetime();
    for (const auto& [name, value] : Map::fromValue(request.getResponseValue())) {
        const auto handler = sectionHandlers_.find(name);
        if (handler != sectionHandlers_.end()) (this->*handler->second)(value.get(), request.getObjectBuilder());
        if (lifetime.expired()) return;
    }
}

void Client::onConfigurationSection(const Value* value, ObjectBuilder&) {
    configuration_ = getConfigurationService()->configurationFromValue(&Map::fromValue(value));
}

void Client::onAchievementsSection(const Value* value, ObjectBuilder& builder) {
    const auto* list = valueAs<List>(value);
    if (!list) return;
    for (const ValuePtr& element : *list) {
        const auto achievement = builder.getAchievement(element.get());
        if (!achievement) continue;
        achievements_[achievement->getId()] = achievement;
        if (options_.cacheSignedInRecords) achievement->addToCache();
    }
}

void Client::onAccountSection(const Value* value, ObjectBuilder& builder) {
    account_ = builder.getAccount(value);
    if (account_ && options_.cacheSignedInRecords) account_->addToCache();
}

void Client::onProfileSection(const Value* value, ObjectBuilder& builder) {
    profile_ = builder.getProfile(value);
    if (profile_ && options_.cacheSignedInRecords) profile_->addToCache();
}

void Client::onNotificationsSection(const Value* value, ObjectBuilder& builder) {
    getNotificationsService()->dispatch(builder.getNotifications(value));
}

}  // namespace orvex
