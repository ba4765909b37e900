/*
 * Runs a back end inside the calling process and gives its owner handles to steer it. One struct
 * holds the service, the faults, the realtime host and the HTTP server, and most methods pass a
 * call on to one of them. Edits of records and sample data go through a service transaction.
 */
#include "LocalBackend.h"

#include <fmt/core.h>

#include "Frame/Faults.h"
#include "Frame/HttpServer.h"
#include "Frame/Routes.h"
#include "Frame/Service.h"
#include "Frame/Transaction.h"
#include "Realtime/RealtimeHost.h"

/// The servers come last, so that they stop before what they serve goes.
struct FLocalBackend::FParts {
    // Members are built in the order they are declared, whatever this list says, so the service
    // and the faults exist before the servers are given them.
    explicit FParts(const FLocalBackendSettings& Settings)
        : Service(Settings), Realtime(Service), Http(Service, Faults, Settings.Port) {}

    FService Service;
    FFaults Faults;
    std::mutex ChattersLock;
    /// By name: the players that `ChatAs` made.
    std::map<FString, FString, std::less<>> Chatters;
    FRealtimeHost Realtime;
    FHttpServer Http;
};

FLocalBackend::FLocalBackend(const FLocalBackendSettings& Settings) : m_Parts(std::make_unique<FParts>(Settings)) {}

// Defaulted here because the unique pointer needs the complete struct to delete it.
FLocalBackend::~FLocalBackend() = default;

FString FLocalBackend::GetUrl() const {
    return fmt::format("http://{}:{}", FHttpServer::Host, GetPort());
}

std::vector<FReceivedEvent> FLocalBackend::GetReceivedEvents() const {
    return m_Parts->Service.GetEvents().GetReceived();
}

FString FLocalBackend::GetRealtimeUrl() const {
    return m_Parts->Realtime.GetUrl();
}

int32 FLocalBackend::GetPort() const {
    return m_Parts->Http.GetPort();
}

FDateTime FLocalBackend::Now() const {
    return m_Parts->Service.Now();
}

void FLocalBackend::AdvanceClock(FTimespan Span) {
    m_Parts->Service.AdvanceClock(Span);
    // Chat tokens expire by this clock, so the realtime side is woken after the clock has moved:
    // woken first, it could still judge them by the old time.
    m_Parts->Realtime.Wake();
}

void FLocalBackend::SetClockBy(FTimespan Span) {
    m_Parts->Service.SetClockBy(Span);
    m_Parts->Realtime.Wake();
}

void FLocalBackend::InjectFault(FFault Fault) {
    m_Parts->Faults.Add(std::move(Fault));
}

std::vector<FString> FLocalBackend::GetRoutePatterns() {
    return ListRoutes();
}

void FLocalBackend::ClearFaults() {
    m_Parts->Faults.Clear();
}

void FLocalBackend::StopRealtime() {
    m_Parts->Realtime.Stop();
}

void FLocalBackend::StartRealtime() {
    m_Parts->Realtime.Start();
}

int32 FLocalBackend::CountRequests(std::string_view Path) const {
    return m_Parts->Faults.CountRequests(Path);
}

void FLocalBackend::Transact(std::string_view AccountId, const std::function<void(FCall&)>& Function) {
    m_Parts->Service.Transact([&](FTransaction& Transaction) {
        const FJsonValue NoArguments;
        const FHeaders NoHeaders;
        // The call has null arguments and no headers, and ends with this turn, so the function
        // must keep no reference to it.
        FCall Call(Transaction, FString(AccountId), NoArguments, NoHeaders);
        Function(Call);
    });
}

void FLocalBackend::EditData(std::string_view Name, std::function<void(FJsonValue&)> Edit) {
    m_Parts->Service.Transact(
        [&](FTransaction& Transaction) { Transaction.SampleData.AddEdit(Name, std::move(Edit)); });
}

void FLocalBackend::ChatAs(std::string_view Name, std::string_view Text) {
    // Held to the end, so that two calls with one new name cannot both miss it and make two
    // accounts.
    const std::lock_guard Guard(m_Parts->ChattersLock);
    auto Chatter = m_Parts->Chatters.find(Name);
    if (Chatter == m_Parts->Chatters.end()) {
        const FString AccountId = NewId();
        m_Parts->Service.Transact([&](FTransaction& Transaction) {
            FDocument Account = Transaction.Open(AccountId, "account");
            Account["created_at"] = Transaction.Now;
            Account["state"] = "normal";
            Account["identity"] = FJsonObject{{"username", FString(Name)}, {"default_username", false}};
            FDocument Profile = Transaction.Open(AccountId, "profile");
            // This replaces the whole profile, so the display name has to be set after it.
            Profile = Transaction.SampleData.Get("NewProfile");
            Profile["data"]["displayName"] = FString(Name);
        });
        // Remembered only once the transaction has returned: if it throws, the next call with this
        // name starts over.
        Chatter = m_Parts->Chatters.emplace(FString(Name), AccountId).first;
    }
    m_Parts->Realtime.Say(Chatter->second, FJsonObject{{"username", FString(Name)}}, FString(Text));
}
