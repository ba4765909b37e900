#include "orvex/Client.h"

#include <ctime>

#include "apiframework/AsyncFunction.h"
#include "orvex/BinaryValueCodec.h"
#include "orvex/realtime/Realtime.h"
#include "orvex/services/AccountChatService.h"
#include "orvex/services/AccountsService.h"
#include "orvex/services/AchievementsService.h"
#include "orvex/services/BroadcastsService.h"
#include "orvex/services/ClanMembersService.h"
#include "orvex/services/ClansService.h"
#include "orvex/services/ConfigurationService.h"
#include "orvex/services/FileStorageService.h"
#include "orvex/services/HealthService.h"
#include "orvex/services/LobbiesService.h"
#include "orvex/services/MatchMakingService.h"
#include "orvex/services/MatchesService.h"
#include "orvex/services/NotificationsService.h"
#include "orvex/services/ObjectsService.h"
#include "orvex/services/ProfilesService.h"
#include "orvex/services/RelationshipsService.h"
#include "orvex/services/ReservedServices.h"
#include "orvex/services/ServerSideCodeService.h"

namespace orvex {
namespace {

constexpr std::int64_t kKeepAliveSeconds = 15;

}  // namespace

/// Every service but that of notifications, which must exist before these can register their handlers with it.
struct Client::Services : HookAllocated {
    explicit Services(Client* owner) : client(owner) {}

    Client* client;
    ConfigurationService configuration{client};
    AccountsService accounts{client};
    AccountChatService accountChat{client};
    ProfilesService profiles{client};
    ProfileFeedService profileFeed{client};
    ProfileDataAttachmentsService profileDataAttachments{client};
    MatchesService matches{client};
    MatchMakingService matchMaking{client};
    AchievementsService achievements{client};
    BroadcastsService broadcasts{client};
    LobbiesService lobbies{client};
    UserContentService userContent{client};
    IntervalsService intervals{client};
    ServerSideCodeService serverSideCode{client};
    ObjectsService objects{client};
    CommerceService commerce{client};
    RelationshipsService relationships{client};
    ClansService clans{client};
    ClanMembersService clanMembers{client};
    FileStorageService fileStorage{client, client->getOptions().fileStorage};
    LocalizationService localization{client};
    HealthService health{client};
};

Client::Client(const ClientOptions& options)
    : ApiRequester(*options.dispatcher),
      options_(options),
      lifetime_(makeShared<bool>()),
      objectCache_(options.objectCache ? options.objectCache : makeShared<OrvexCache>()),
      notificationsService_(std::make_unique<NotificationsService>(this, options.notifications)),
      randomGenerator_(static_cast<std::uint32_t>(std::time(nullptr))) {
    services_ = std::make_unique<Services>(this);
    if (options_.realtime.enabled) realtime_ = std::make_unique<Realtime>(this, options_.realtime);
    if (options_.accessMetadataFactory) accessMetadataSource_ = options_.accessMetadataFactory->create();

    setContentType(OrvexEncoder::contentType());
    OrvexEncoder::registerIfMissing();
    splitBaseUrl();

    AuthToken kept = options_.authTokenStore->load();
    if (!kept.token.empty() && kept.authType != AuthType::None) authToken_ = std::move(kept);

    registerSections();
    listenToSessionNotifications();
}

Client::~Client() {
    if (state_ != ClientState::Stopped) {
        getLogger().error(
            "Client destructor called before Client::shutdown!!! This will cause crashes if requests are pending!!!");
    }
    lifetime_.reset();
    resetSession();
}

void Client::splitBaseUrl() {
    constexpr std::string_view kSchemeEnd = "://";
    const std::string_view url = options_.baseUrl;
    const std::size_t schemeEnd = url.find(kSchemeEnd);
    const std::size_t slash = url.find('/', schemeEnd == url.npos ? 0 : schemeEnd + kSchemeEnd.size());

    setBaseUrl(url.substr(0, slash));
    if (slash != url.npos) pathPrefix_ = url.substr(slash + 1);
}

std::shared_ptr<apiframework::AsyncFunctionScheduler> Client::getScheduler() const {
    const auto& chosen = options_.fileStorage.scheduler;
    return chosen ? chosen : makeShared<apiframework::AsyncFunctionCallerThread>();
}

void Client::update() {
    // Each step runs callbacks, and any of them may destroy the client.
    const auto lifetime = getLifetime();
    getFileStorageService()->update();
    if (lifetime.expired() || !realtime_) return;

    realtime_->update();
    if (lifetime.expired()) return;

    if (options_.realtime.clock() > nextKeepAliveTime_ && realtime_->isConnected()) {
        scheduleKeepAlive();
        realtime_->sendPing();
    }
}

void Client::connectRealtime() {
    if (!realtime_) return getLogger().debug("Not connecting to Realtime, client has disabled it.");
    scheduleKeepAlive();
    realtime_->connect();
}

void Client::scheduleKeepAlive() {
    nextKeepAliveTime_ = options_.realtime.clock() + kKeepAliveSeconds;
}

void Client::refreshConfiguration(RequestCompletion completion) {
    auto onConfigurationLoaded = [this, completion](const std::shared_ptr<Configuration>& loaded, Request* request) {
        if (!request->isFailure()) configuration_ = loaded;
        completion(request);
    };
    getConfigurationService()->getConfiguration(std::move(onConfigurationLoaded));
}

void Client::shutdown(RequestCompletion completion) {
    if (state_ == ClientState::Stopped) {
        getLogger().info("Attempting to shutdown Client that is already shutdown");
        return completion(nullptr);
    }
    getLogger().debug("Client::shutdown called");
    sendRequest(
        RequestUrl("/access"), "delete", nullptr, nullptr, {},
        [this, completion](const std::shared_ptr<Request>& request) { onShutdownResponse(completion, request); });
}

void Client::onShutdownResponse(const RequestCompletion& completion, const std::shared_ptr<Request>& request) {
    resetSession();
    getFileStorageService()->shutdown([this, completion, request] { onFileSyncStopped(completion, request); });
}

void Client::onFileSyncStopped(const RequestCompletion& completion, const std::shared_ptr<Request>& request) {
    shutdownDispatcher([this, lifetime = getLifetime(), completion, request] {
        if (!lifetime.expired()) onDispatcherShutDown(completion, *request);
    });
}

void Client::onDispatcherShutDown(const RequestCompletion& completion, Request& request) {
    getLogger().debug("Client::shutdown complete");
    completion(&request);
}

void Client::shutDownRealtime() {
    if (!realtime_) return;
    if (realtime_->isConnected()) realtime_->disconnect();
    realtime_->shutdown();
}

void Client::resetSession() {
    state_ = ClientState::Stopped;
    startup_.reset();
    shutDownRealtime();
    accessToken_.clear();
    if (realtime_) realtime_->clearConnectionId();
    account_.reset();
    profile_.reset();
    achievements_.clear();
    configuration_.reset();
}

NotificationsService* Client::getNotificationsService() const {
    return notificationsService_.get();
}
ConfigurationService* Client::getConfigurationService() const {
    return &services_->configuration;
}
AccountsService* Client::getAccountsService() const {
    return &services_->accounts;
}
AccountChatService* Client::getAccountChatService() const {
    return &services_->accountChat;
}
ProfilesService* Client::getProfilesService() const {
    return &services_->profiles;
}
ProfileFeedService* Client::getProfileFeedService() const {
    return &services_->profileFeed;
}
ProfileDataAttachmentsService* Client::getProfileDataAttachmentsService() const {
    return &services_->profileDataAttachments;
}
MatchesService* Client::getMatchesService() const {
    return &services_->matches;
}
MatchMakingService* Client::getMatchMakingService() const {
    return &services_->matchMaking;
}
AchievementsService* Client::getAchievementsService() const {
    return &services_->achievements;
}
BroadcastsService* Client::getBroadcastsService() const {
    return &services_->broadcasts;
}
LobbiesService* Client::getLobbiesService() const {
    return &services_->lobbies;
}
UserContentService* Client::getUserContentService() const {
    return &services_->userContent;
}
IntervalsService* Client::getIntervalsService() const {
    return &services_->intervals;
}
ServerSideCodeService* Client::getServerSideCodeService() const {
    return &services_->serverSideCode;
}
ObjectsService* Client::getObjectsService() const {
    return &services_->objects;
}
CommerceService* Client::getCommerceService() const {
    return &services_->commerce;
}
RelationshipsService* Client::getRelationshipsService() const {
    return &services_->relationships;
}
ClansService* Client::getClansService() const {
    return &services_->clans;
}
ClanMembersService* Client::getClanMembersService() const {
    return &services_->clanMembers;
}
FileStorageService* Client::getFileStorageService() const {
    return &services_->fileStorage;
}
LocalizationService* Client::getLocalizationService() const {
    return &services_->localization;
}
HealthService* Client::getHealthService() const {
    return &services_->health;
}

}  // namespace orvex
