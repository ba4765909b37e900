#pragma once

#include <ctime>

#include "orvex/Auth.h"

namespace apiframework {
class AsyncFunctionScheduler;
class RequestDispatcher;
}  // namespace apiframework

namespace orvex {

class ObjectCache;

/// What a sign-in yields; it buys an access token without signing in again.
struct AuthToken {
    string token;
    AuthType authType = AuthType::None;
};

/// Keeps the authentication token from one client to the next.
class AuthTokenStore {
public:
    virtual AuthToken load() = 0;
    virtual void save(const AuthToken& token) = 0;
    virtual void clear() = 0;

protected:
    ~AuthTokenStore() = default;
};

/// Supplies the "metadata" of each access request.
class AccessMetadataSource : public HookAllocated {
public:
    virtual ~AccessMetadataSource() = default;
    virtual ValuePtr getMetadata() = 0;
};

class AccessMetadataFactory {
public:
    virtual ~AccessMetadataFactory() = default;
    virtual std::unique_ptr<AccessMetadataSource> create() = 0;
};

/// The platform's signed-in user, which the client only keeps alive.
class PlatformUser {
public:
    virtual ~PlatformUser() = default;
};

/// Gives the time in whole seconds.
using Clock = function<std::int64_t()>;

struct RealtimeOptions {
    bool enabled = true;
    bool useSecureWebsocket = false;
    apiframework::AsyncFunctionScheduler* webSocketScheduler = nullptr;
    /// Times the keep-alive, the time-outs and the reconnects.
    Clock clock = [] { return std::time(nullptr); };
};

struct NotificationOptions {
    /// Whether notifications are routed to their handlers, and deleted on the back end once delivered.
    bool processNotifications = true;
};

struct FileStorageOptions {
    /// When empty, file sync gets a worker thread of its own.
    std::shared_ptr<apiframework::AsyncFunctionScheduler> scheduler;
    std::int32_t concurrency = 10;
};

/// The client copies these. What they point at without owning must outlive the client.
struct ClientOptions {
    ClientOptions(apiframework::RequestDispatcher& dispatcher, std::string_view baseUrl, std::string_view apiKey,
                  AuthTokenStore& authTokenStore)
        : dispatcher(&dispatcher), baseUrl(baseUrl), apiKey(apiKey), authTokenStore(&authTokenStore) {}

    apiframework::RequestDispatcher* dispatcher;
    /// Scheme and host, and optionally a path that is put before every request's.
    string baseUrl;
    string apiKey;
    AuthTokenStore* authTokenStore;
    AccessMetadataFactory* accessMetadataFactory = nullptr;
    /// When empty, the client makes an `OrvexCache`.
    std::shared_ptr<ObjectCache> objectCache;
    /// Whether the signed-in account, profile and achievements go into the object cache, where replies update them.
    bool cacheSignedInRecords = true;
    std::shared_ptr<PlatformUser> platformUser;
    string language;
    RealtimeOptions realtime;
    NotificationOptions notifications;
    FileStorageOptions fileStorage;
    /// Added to every request; they replace the client's own headers of the same name.
    StringMap defaultHeaders;
};

}  // namespace orvex
