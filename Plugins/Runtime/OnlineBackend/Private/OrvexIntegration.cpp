/*
 * Keeps the plug-in's one connection to the back end: Initialize builds it, Tick drives it and
 * Shutdown ends it, while failed requests and the client's events are passed on to the game.
 * Callbacks run inside Tick and may shut down or restart the plug-in, so methods that can trigger
 * them hold their own shared copy of m_Connection and check IsClosed afterwards. Work given to
 * Queue waits for a later Tick, and TickUntil makes a blocking wait out of repeated ticks.
 */
#include "OrvexIntegration.h"

#include <thread>

#include "Core/Clock.h"
#include "Core/Strings.h"
#include "OrvexConnection.h"
#include "OrvexValueUtils.h"
#include "orvex/models/Account.h"
#include "orvex/realtime/Realtime.h"
#include "orvex/services/NotificationsService.h"

IMPLEMENT_MODULE(UOrvexIntegration, UOrvexIntegration::ModuleName);

namespace {

/// How long the back end is given to hear that the session is over.
constexpr double ShutdownPatienceSeconds = 2;

}  // namespace

UOrvexIntegration& UOrvexIntegration::Get() {
    return *FModuleManager::LoadModule<UOrvexIntegration>(ModuleName);
}

UOrvexIntegration::UOrvexIntegration()
    : m_BetweenFrames(GetBetweenFramesTicker().AddTicker([this](float) {
          Tick(0);
          return true;
      })) {}

UOrvexIntegration::~UOrvexIntegration() {
    // The ticker's lambda holds a bare this, so it has to go before the object does.
    GetBetweenFramesTicker().RemoveTicker(m_BetweenFrames);
    // Closing is enough here: unlike Shutdown, it neither tells the back end nor waits for an
    // answer.
    if (m_Connection) m_Connection->Close();
}

void UOrvexIntegration::Initialize() {
    // A second Initialize ends the earlier connection first, which can take up to the shutdown
    // patience and run callbacks meanwhile.
    if (m_Connection) Shutdown();
    static bool bFetchedEnvironment = false;
    // The exchange returns the old value, so the fetch happens on the first Initialize of the
    // process and not on a restart.
    if (!std::exchange(bFetchedEnvironment, true)) FetchEnvironmentInfo();

    m_ClientAPIKey = ReadClientAPIKeySetting();
    m_Connection = std::make_shared<FOrvexConnection>(ReadDomainSetting(), m_ClientAPIKey);
    m_Connection->Transport.setTimeout(ReadTimeoutSetting());

    FOrvexRequestManager& Requests = m_Connection->Requests;
    Requests.setLogging(false);
    Requests.setMaxRetries(ReadMaxRetriesSetting());
    Requests.setMaxConcurrentRequests(ReadMaxConcurrentRequestsSetting());
    // Requests given up and bans go straight to OnServerError, whereas a server fault passes
    // through OnRequestFinished, which first lets a request that tolerates such errors complete.
    Requests.OnGaveUp = Requests.OnBanned = std::bind_front(&UOrvexIntegration::OnServerError, this);
    Requests.OnServerFault = std::bind_front(&UOrvexIntegration::OnRequestFinished, this);
    ListenToClient();
}

void UOrvexIntegration::ListenToClient() {
    // A bare pointer on purpose: the client that stores these listeners is part of the connection,
    // so a shared pointer in them would keep the connection alive for good.
    FOrvexConnection* Connection = m_Connection.get();
    // The library's log repeats what `BuildErrorReport` says.
    Connection->Client.getLogger().addSink(OrvexListenerName, [](apiframework::LogLevel, const orvex::string&) {});

    const auto Forward = [Connection](TEvent<EOrvexRealtimeProtocol>& Event) {
        return [Connection, &Event](orvex::Realtime::Protocol Protocol) {
            // The cast carries the number over unchanged, so both protocol enums must give the
            // same protocol the same value.
            if (!Connection->IsClosed()) Event.Broadcast(EOrvexRealtimeProtocol(Protocol));
        };
    };
    Connection->Client.getRealtime()->connectedListeners[OrvexListenerName] = Forward(RealtimeConnectedEvent);
    Connection->Client.getRealtime()->disconnectedListeners[OrvexListenerName] = Forward(RealtimeDisconnectedEvent);

    Connection->Client.getNotificationsService()->listeners[OrvexListenerName] = [this,
                                                                                  Connection](const auto& Records) {
        if (!Connection->IsClosed()) OnNotificationsReceived(Records);
    };
}

bool UOrvexIntegration::WasRealtimeResumed() const {
    const orvex::Client* Client = GetClient();
    return Client && Client->getRealtime() && Client->getRealtime()->wasResumed();
}

void UOrvexIntegration::Shutdown() {
    // A callback that runs during the wait may shut down and initialize in its turn, hence the loop.
    while (const std::shared_ptr<FOrvexConnection> Connection = m_Connection) {
        // A Shutdown called from a callback during the wait finds the flag set, skips the second
        // request and closes at once. The outer TickUntil then sees a closed connection and
        // returns before its two seconds are up.
        if (!std::exchange(Connection->bShuttingDown, true)) {
            // On the heap and shared with the completion, which may outlive this wait when the
            // answer is late.
            const auto bDone = std::make_shared<bool>(false);
            Connection->Client.shutdown([bDone](orvex::Request*) { *bDone = true; });
            TickUntil([&] { return *bDone; }, ShutdownPatienceSeconds);
        }
        Connection->Close();
        // A callback may already have put a new connection in place. That one is left alone here
        // and shut down by the next turn of the loop.
        if (m_Connection == Connection) m_Connection.reset();
    }
    bStartupInProgress = false;
    // What was measuring went with the connection.
    m_MeasurementsUnderway = 0;
    // Tasks still queued are dropped without being run, or they would run against the next
    // connection.
    m_PendingTasks.clear();
    m_QueuedWait.reset();
}

void UOrvexIntegration::Tick(float) {
    m_QueuedWait.reset();
    const std::shared_ptr<FOrvexConnection> Connection = m_Connection;
    if (!Connection) return;
    Connection->Update();
    // While shutting down, the requests still advance, but no queued task starts and the clock is
    // not watched.
    if (Connection->IsClosed() || Connection->bShuttingDown) return;
    WatchDeviceClock();
    // The list is swapped out first, so a task may queue another without disturbing the loop; the
    // new one runs in a later tick. If a task closes the connection, the rest of the batch is
    // dropped.
    for (const FOrvexPendingTask& Task : std::exchange(m_PendingTasks, {})) {
        if (!Connection->IsClosed()) Task(Connection->Client);
    }
}

bool UOrvexIntegration::TickUntil(const std::function<bool()>& IsDone, std::optional<double> MaxSeconds) {
    // Real time, since it is the network that is waited for. What was asked of a closed connection never comes.
    const FSystemClock RealTime;
    const double Deadline = RealTime.GetSeconds() + MaxSeconds.value_or(INFINITY);
    const std::shared_ptr<FOrvexConnection> Connection = m_Connection;
    // The condition is tested first, so one that already holds gives true even without a
    // connection. With no MaxSeconds the deadline is infinite, and only the condition or the
    // closing of the connection ends the wait.
    while (!IsDone()) {
        if (!Connection || Connection->IsClosed() || RealTime.GetSeconds() > Deadline) return false;
        Tick(FApp::GetDeltaTime());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

orvex::Client* UOrvexIntegration::GetClient() const {
    return m_Connection ? &m_Connection->Client : nullptr;
}

// The value lives in the client, so it is lost when set before Initialize and has to be set again
// after a restart.
void UOrvexIntegration::SetBuildNumber(const FString& BuildNumber) {
    if (m_Connection) m_Connection->Client.BuildNumber = BuildNumber;
}

void UOrvexIntegration::SetSessionToken(const FString& SessionToken) {
    if (m_Connection) m_Connection->Client.SessionToken = SessionToken;
}

FString UOrvexIntegration::GetSDKVersion() const {
    return FString(m_Connection ? orvex::Client::sdkVersion() : "<not loaded>");
}

// Without a connection Tick returns before it reaches the tasks, so what is queued before
// Initialize waits for the first connection.
void UOrvexIntegration::Queue(FOrvexPendingTask Task) {
    m_PendingTasks.push_back(std::move(Task));
    if (!m_QueuedWait) m_QueuedWait.emplace();
}

void UOrvexIntegration::OnServerError(FOrvexRequestEntryPtr Entry) {
    // The clock's caller has an alert of its own, and during a shutdown nobody could answer one.
    const bool bForTheClock = Contains(Entry->GetRequest()->getUrl(), "health/time");
    // With no listener there is nobody to choose between RetryRequest and CompleteRequest, so the
    // request completes with its failure.
    if (!RequestFailedEvent.IsBound() || bForTheClock || m_Connection->bShuttingDown) {
        CompleteRequest(Entry);
    } else {
        RequestFailedEvent.Broadcast(Entry);
    }
}

void UOrvexIntegration::OnRequestFinished(FOrvexRequestEntryPtr Entry) {
    if (Entry->AllowsServerError()) {
        CompleteRequest(Entry);
    } else {
        OnServerError(Entry);
    }
}

void UOrvexIntegration::RetryRequest(FOrvexRequestEntryPtr Entry) {
    // The copy keeps the request manager alive if a callback shuts the plug-in down during the
    // call.
    if (const std::shared_ptr<FOrvexConnection> Connection = m_Connection) Connection->Requests.Retry(Entry);
}

void UOrvexIntegration::CompleteRequest(FOrvexRequestEntryPtr Entry) {
    if (const std::shared_ptr<FOrvexConnection> Connection = m_Connection) Connection->Requests.Complete(Entry);
}

// Returns whether anything was logged: a null request, one that did not fail and a status meant as
// an instruction to the game give false.
bool UOrvexIntegration::BuildErrorReport(orvex::Request* Request) {
    if (!Request || !Request->isFailure() || IsGameInstructionStatus(Request->getStatusCode())) return false;

    const FOrvexResponse Response = FOrvexResponse::FromRequest(Request);
    const std::shared_ptr<orvex::Account> Account = Request->getObjectBuilder().getClient()->getAccount();
    const FString Stack =
        Join(FOrvexValueUtils::ListToStringArray(FOrvexValueUtils::GetList(Response.GetValueView(), "stack")), "\n");
    LogWarning("{} failed with status {} ({}): {} [Account ID: {}]{}", Request->getPath().c_str(),
               Request->getStatusCode(), GetEnumValueToString("EOrvexResult", EnumIndex(Response.Result)),
               Response.GetMessage(), Account ? FString(Account->getId()) : "NOT LOADED",
               Stack.empty() ? "" : "\nCALL STACK:\n" + Stack);
    return true;
}
