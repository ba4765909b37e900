#include "OrvexConnection.h"

#include "Core/Clock.h"
#include "Core/Config.h"
#include "Core/Guid.h"
#include "orvex/realtime/Realtime.h"

namespace {

/// Keeps the sign-in's token from one client to the next, in memory only.
class FOrvexTokenStore final : public orvex::AuthTokenStore {
public:
    orvex::AuthToken load() override { return m_Token; }
    void save(const orvex::AuthToken& Token) override { m_Token = Token; }
    void clear() override { m_Token = {}; }

private:
    orvex::AuthToken m_Token;
};

orvex::ClientOptions MakeOptions(FOrvexRequestManager& Requests, const FString& Domain, const FString& ApiKey) {
    static FOrvexTokenStore TokenStore;
    orvex::ClientOptions Options(Requests, Domain, ApiKey, TokenStore);
    // The game takes every notification itself, and none is to be deleted on the back end.
    Options.notifications.processNotifications = false;
    // The keep-alive, the time-outs and the waits between reconnects are spans, which the device's clock, set while
    // the game runs, would stretch or cut: a clock set back an hour would hold the next reconnect for that hour.
    Options.realtime.clock = [] { return static_cast<std::int64_t>(GetClock().GetSeconds()); };
    return Options;
}

}  // namespace

FOrvexIntegrationClient::FOrvexIntegrationClient(const orvex::ClientOptions& Options)
    : Client(Options), m_ProjectVersion(GetProjectVersion()) {}

void FOrvexIntegrationClient::prepareRequest(const std::shared_ptr<apiframework::ApiRequest>& Request) {
    Client::prepareRequest(Request);
    Request->setHeader("build-number", BuildNumber);
    Request->setHeader("project-version", m_ProjectVersion);
    if (!SessionToken.empty()) Request->setHeader("session-token", SessionToken);
    // A resend is this same request, so the back end can tell it from a second one and pay it once.
    Request->setHeader("request-id", NewGuid());
    // Whole hours, as any service may read it; and exactly, for ours, so that its day for the player turns at the
    // midnight that the game shows in a zone of half or three quarters of an hour too.
    const FTimespan UtcOffset = GetClock().Read().GetUtcOffset();
    Request->setHeader("local-utc-offset", std::to_string(TruncToInt(UtcOffset.GetTotalHours())));
    Request->setHeader("local-utc-offset-minutes", std::to_string(TruncToInt(UtcOffset.GetTotalMinutes())));
}

FOrvexConnection::FOrvexConnection(const FString& Domain, const FString& ApiKey)
    : Client(MakeOptions(Requests, Domain, ApiKey)) {}

void FOrvexConnection::Update() {
    if (!m_bClosed) Client.update();
    Requests.update();

    m_RealtimeWait.reset();
    if (!m_bClosed && Client.getRealtime()->isAwaitingServer()) m_RealtimeWait.emplace();
}

void FOrvexConnection::Close() {
    m_bClosed = true;
    Requests.Abandon();
}
