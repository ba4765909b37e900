#pragma once

#include "Core/Application.h"
#include "OrvexRequestManager.h"
#include "apiframework/CurlTransport.h"
#include "orvex/Client.h"

/// The name of every listener that the plug-in gives the client library.
inline constexpr const char* OrvexListenerName = "OrvexIntegrationHandler";

/// The back-end client, with the game's own headers on every request.
class FOrvexIntegrationClient final : public orvex::Client {
public:
    explicit FOrvexIntegrationClient(const orvex::ClientOptions& Options);

    FString BuildNumber;
    FString SessionToken;

private:
    void prepareRequest(const std::shared_ptr<apiframework::ApiRequest>& Request) override;

    FString m_ProjectVersion;
};

/// What the plug-in owns from one `Initialize` to the next `Shutdown`.
class FOrvexConnection {
public:
    FOrvexConnection(const FString& Domain, const FString& ApiKey);
    ~FOrvexConnection() { Close(); }

    /// Advances the client, then the requests. A callback may call it again.
    void Update();
    /// No callback runs after this, although the objects stay for whoever still has them on the stack.
    void Close();
    bool IsClosed() const { return m_bClosed; }

    apiframework::CurlTransport Transport{false};
    FOrvexRequestManager Requests{Transport};
    FOrvexIntegrationClient Client;
    bool bShuttingDown = false;

private:
    bool m_bClosed = false;
    std::optional<FOutsideWait> m_RealtimeWait;
};
