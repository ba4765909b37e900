#pragma once

#include <random>

#include "orvex/ClientOptions.h"
#include "orvex/Request.h"

namespace orvex {

class Account;
class AccountChatService;
class AccountsService;
class Achievement;
class AchievementsService;
class BroadcastsService;
class ClanMembersService;
class ClansService;
class CommerceService;
class Configuration;
class ConfigurationService;
class FileStorageService;
class HealthService;
class IntervalsService;
class LobbiesService;
class LocalizationService;
class MatchMakingService;
class MatchesService;
class Notification;
class NotificationsService;
class ObjectsService;
class Options;
class Profile;
class ProfileDataAttachmentsService;
class ProfileFeedService;
class ProfilesService;
class Realtime;
class RelationshipsService;
class ServerSideCodeService;
class UserContentService;

enum class ClientState : std::int32_t { Starting, Started, Stopped, StartupFailed, AccessTokenInvalid, Banned };

enum class AccessTokenInvalidReason : std::int32_t { Unknown, SessionExpired, SessionKicked, SessionBanned };

/// The bits of a start-up's mask: the records that the access reply is to carry.
enum StartupSection : std::uint32_t {
    kConfigurationSection = 1,
    kAchievementsSection = 2,
    kAccountSection = 4,
    kProfileSection = 8,
    kNotificationsSection = 16,
};

enum class Header : std::int32_t {
    ApiKey,
    HttpMethod,
    AccessToken,
    WrapErrors,
    ContentType,
    UserAgent,
    HttpError,
    AcceptLanguage,
};

/// The way to the back end: signs in, sends every request, and owns the services and the signed-in user's records.
///
/// It never runs by itself. Its owner calls `update` and the dispatcher's update from one thread, and every
/// completion and listener runs there. Destroy it only after `shutdown` has completed.
class Client : public apiframework::ApiRequester {
public:
    using SharedCompletion = function<void(const std::shared_ptr<Request>&)>;

    explicit Client(const ClientOptions& options);
    ~Client() override;

    static std::string_view sdkVersion();
    static std::string_view userAgent();
    static std::string_view headerName(Header header);

    /// Signs in, then asks for access and for the `StartupSection`s of the mask.
    /// A start-up that is still under way then ends as canceled.
    void startup(const Auth& auth, std::uint32_t sections, RequestCompletion completion);
    /// `startup` with the kept authentication token in place of a sign-in.
    void resume(std::uint32_t sections, RequestCompletion completion);
    /// Ends the session, then stops file sync and the dispatcher; keep updating until the completion has run.
    /// A stopped client completes at once, with a null request.
    void shutdown(RequestCompletion completion);

    /// Advances file sync and the realtime connection. Never blocks.
    void update();

    /// Fetches the SDK configuration again, and keeps it if the request succeeds.
    void refreshConfiguration(RequestCompletion completion);
    /// The back end has refused the access token; only a new start-up helps.
    void onAccessTokenInvalid(AccessTokenInvalidReason reason);

    /// Each request is sent once, and the result may be dropped. The methods are "get", "post", "put" and "delete".
    std::shared_ptr<Request> request(std::string_view path, std::string_view method, ValuePtr body,
                                     RequestCompletion completion);
    std::shared_ptr<Request> requestUrl(RequestUrl url, std::string_view method, ValuePtr body,
                                        RequestCompletion completion);
    std::shared_ptr<Request> requestWithOptions(RequestUrl url, std::string_view method, ValuePtr body,
                                                Options* options, RequestCompletion completion);
    std::shared_ptr<Request> sendRequest(RequestUrl url, std::string_view method, ValuePtr body, Options* options,
                                         const StringMap& extraHeaders, SharedCompletion completion);

    ClientState getState() const { return state_; }
    const ClientOptions& getOptions() const { return options_; }
    const string& getApiKey() const { return options_.apiKey; }
    /// Empty without a session.
    const string& getAccessToken() const { return accessToken_; }

    /// What goes with each access request and each realtime authentication; may be null.
    ValuePtr getMetadata() const { return accessMetadataSource_ ? accessMetadataSource_->getMetadata() : nullptr; }
    /// These are empty until a start-up has brought them.
    std::shared_ptr<Account> getAccount() const { return account_; }
    std::shared_ptr<Profile> getProfile() const { return profile_; }
    std::shared_ptr<Configuration> getConfiguration() const { return configuration_; }
    const map<string, std::shared_ptr<Achievement>>& getAchievements() const { return achievements_; }

    /// Null when the options disable it.
    Realtime* getRealtime() const { return realtime_.get(); }
    const std::shared_ptr<ObjectCache>& getObjectCache() const { return objectCache_; }
    std::mt19937& getRandomGenerator() { return randomGenerator_; }
    /// The options' file-storage scheduler, or a new worker thread when they have none.
    std::shared_ptr<apiframework::AsyncFunctionScheduler> getScheduler() const;
    /// Expires with the client; for code that goes on after a callback that may have destroyed it.
    std::weak_ptr<const void> getLifetime() const { return lifetime_; }

    NotificationsService* getNotificationsService() const;
    ConfigurationService* getConfigurationService() const;
    AccountsService* getAccountsService() const;
    AccountChatService* getAccountChatService() const;
    ProfilesService* getProfilesService() const;
    ProfileFeedService* getProfileFeedService() const;
    ProfileDataAttachmentsService* getProfileDataAttachmentsService() const;
    MatchesService* getMatchesService() const;
    MatchMakingService* getMatchMakingService() const;
    AchievementsService* getAchievementsService() const;
    BroadcastsService* getBroadcastsService() const;
    LobbiesService* getLobbiesService() const;
    UserContentService* getUserContentService() const;
    IntervalsService* getIntervalsService() const;
    ServerSideCodeService* getServerSideCodeService() const;
    ObjectsService* getObjectsService() const;
    CommerceService* getCommerceService() const;
    RelationshipsService* getRelationshipsService() const;
    ClansService* getClansService() const;
    ClanMembersService* getClanMembersService() const;
    FileStorageService* getFileStorageService() const;
    LocalizationService* getLocalizationService() const;
    HealthService* getHealthService() const;

    /// Told the session's id, its realtime connection's id, and its metadata (which may be null).
    Listeners<const string&, const string&, const Value*> sessionStartedListeners;
    /// Told the session's id and its realtime connection's id.
    Listeners<const string&, const string&> sessionEndedListeners;
    Listeners<AccessTokenInvalidReason> accessTokenInvalidListeners;
    Listeners<> accountBannedListeners;

protected:
    /// Adds the client's headers. An override calls this first.
    void prepareRequest(const std::shared_ptr<apiframework::ApiRequest>& request) override;

private:
    struct Services;
    struct Startup;
    using StartupPtr = std::shared_ptr<Startup>;
    using StartupStep = void (Client::*)(const StartupPtr&, Request&);
    using SectionHandler = void (Client::*)(const Value*, ObjectBuilder&);

    void splitBaseUrl();
    void registerSections();
    void registerSection(StartupSection bit, std::string_view name, SectionHandler handler);
    void listenToSessionNotifications();
    std::shared_ptr<Request> buildAndSend(RequestUrl url, std::string_view method, ValuePtr body,
                                          const StringMap& extraHeaders, SharedCompletion completion);
    void onRequestComplete(const SharedCompletion& completion, const std::shared_ptr<Request>& request);

    StartupPtr beginStartup(std::uint32_t sections, RequestCompletion completion);
    void sendStartupRequest(const StartupPtr& startup, std::string_view path, ValuePtr body, const StringMap& headers,
                            StartupStep nextStep);
    void login(const StartupPtr& startup, const Auth& auth);
    void onAuthResponse(const StartupPtr& startup, Request& request);
    void requestAccess(const StartupPtr& startup);
    void onAccessResponse(const StartupPtr& startup, Request& request);
    void onStartupComplete(const StartupPtr& startup, Request& request);
    void connectRealtime();
    void scheduleKeepAlive();

    ListPtr sectionNamesFor(std::uint32_t sections) const;
    void dispatchResponseSections(Request& request);
    void onConfigurationSection(const Value* value, ObjectBuilder& builder);
    void onAchievementsSection(const Value* value, ObjectBuilder& builder);
    void onAccountSection(const Value* value, ObjectBuilder& builder);
    void onProfileSection(const Value* value, ObjectBuilder& builder);
    void onNotificationsSection(const Value* value, ObjectBuilder& builder);

    void onSessionStarted(const std::shared_ptr<Notification>& notification);
    void onSessionEnded(const std::shared_ptr<Notification>& notification);
    void onAccountBannedNotification(const std::shared_ptr<Notification>& notification);
    void onAccountBanned(bool disconnectRealtime);

    void onShutdownResponse(const RequestCompletion& completion, const std::shared_ptr<Request>& request);
    void onFileSyncStopped(const RequestCompletion& completion, const std::shared_ptr<Request>& request);
    void onDispatcherShutDown(const RequestCompletion& completion, Request& request);
    void shutDownRealtime();
    void resetSession();

    ClientOptions options_;
    std::shared_ptr<const void> lifetime_;
    std::shared_ptr<ObjectCache> objectCache_;
    std::unique_ptr<NotificationsService> notificationsService_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<Realtime> realtime_;
    std::int64_t nextKeepAliveTime_ = 0;
    string pathPrefix_;
    AuthToken authToken_;
    string accessToken_;
    ClientState state_ = ClientState::Stopped;
    std::shared_ptr<Account> account_;
    std::shared_ptr<Profile> profile_;
    std::shared_ptr<Configuration> configuration_;
    map<string, std::shared_ptr<Achievement>> achievements_;
    StartupPtr startup_;
    map<StartupSection, string> sectionNames_;
    map<string, SectionHandler> sectionHandlers_;
    std::unique_ptr<AccessMetadataSource> accessMetadataSource_;
    std::mt19937 randomGenerator_;
};

}  // namespace orvex
