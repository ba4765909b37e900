/*
 * Sets the plug-in up for a test, keeps it running while the test waits, and takes it down again.
 * Waiting goes through RunUntil, which ticks the engine until a condition holds; each call records
 * its completion in an outcome that the fixture owns. The scripted variant puts a local server in
 * front, with the replies for signing in and out already in place.
 */
#include "IntegrationFixture.h"

#include "Core/Strings.h"
#include "Support/Client/PumpDispatcher.h"

REFLECT(UCountingProfile) {}

// The plug-in goes first and the outcomes are checked after it, so a completion that runs during
// the unloading is counted as well.
void FIntegrationFixture::TearDown() {
    FModuleManager::UnloadModule(UOrvexIntegration::ModuleName);
    IOnlineSubsystem::DestroyAll();
    for (const FOutcome& Outcome : m_Outcomes) EXPECT_LE(Outcome.Completions, 1);
    EXPECT_FALSE(FOutsideWait::IsAnyOutstanding());
}

void FIntegrationFixture::Start(const FString& Switches) {
    // The old plug-in goes before the switches change, and Plugin() is called after them, so the
    // new one starts with the new switches.
    FModuleManager::UnloadModule(UOrvexIntegration::ModuleName);
    FCommandLine::Set(Switches);
    Plugin();
}

void FIntegrationFixture::RunUntil(const std::function<bool()>& IsDone, std::source_location Where) {
    PumpUntil(
        IsDone,
        [] {
            // Ticks with a time step of 0: a pass lets work proceed, but does not itself report
            // any time as elapsed.
            GetCoreTicker().Tick(0);
            FTickableObject::TickAll(0);
        },
        0, Where);
}

FOrvexLogin FIntegrationFixture::MakeLogin(FOrvexStartupCompleteDelegate OnComplete) const {
    return {UOrvexAccount::StaticClass(), UCountingProfile::StaticClass(), Owner, std::move(OnComplete)};
}

FOutcome& FIntegrationFixture::LogIn(const FString& DeviceId) {
    return Await([&](auto Done) { Plugin().StartupWithUUID(DeviceId, MakeLogin(Done)); });
}

UCountingProfile* FIntegrationFixture::ProfileOf(const FOutcome& Login) {
    const UOrvexAccount* Account = Cast<UOrvexAccount>(Login.Object);
    // Throws with the name of the result, so a failed login shows its cause instead of a null
    // pointer in the test.
    if (!Account) throw std::runtime_error("The login ended with " + EnumName(Login.Result));
    return Cast<UCountingProfile>(Account->GetProfile());
}

FOutcome& FIntegrationFixture::Invoke(const FString& Function, bool bAllowServerError) {
    FOutcome& Outcome = NewOutcome();
    Plugin().InvokeServerCodeGet(Function, Outcome.Completion(), bAllowServerError);
    return Outcome;
}

void FIntegrationFixture::HoldFailures() {
    Plugin().RequestFailedEvent.Add([this](FOrvexRequestEntryPtr Entry) { Held.push_back(std::move(Entry)); });
}

FScriptedIntegrationFixture::FScriptedIntegrationFixture() {
    // These replies are in place before Start, so the plug-in finds them from its first request.
    Server.On("POST /auth", 200, "{'token':'auth-1','type':'UUID'}");
    Server.On("DELETE /access", 200, "{}");
    ScriptAccess("{'id':'a1','auth':{'uuid':[{'id':'device-1'}]}}");
    Start();
}

void FScriptedIntegrationFixture::Start(const FString& MoreSwitches) {
    FIntegrationFixture::Start(
        fmt::format("{} OrvexDomain={} OrvexClientAPIKey=c0ffee OrvexMaxRetries=2", MoreSwitches, Server.Url()));
}

void FScriptedIntegrationFixture::ScriptAccess(std::string_view Account, std::string_view MoreSections) {
    constexpr std::string_view Profile = "{'account_id':'a1','data':{'name':'Wren'},'server_data':{'level':1}}";
    // MoreSections goes in right behind the profile and inside the outer object, so text given
    // there must begin with a comma. The doubled braces are fmt's way to write one.
    Server.On("POST /access", 200,
              fmt::format("{{'token':'access-1','account':{},'profile':{}{}}}", Account, Profile, MoreSections));
}

FString FScriptedIntegrationFixture::LastCall() const {
    const LoopbackServer::Received Request = Server.LastRequest();
    // Without a body the format leaves a space at the end, as in "DELETE /clans/league/C1 ", which
    // Trim takes off.
    return Trim(
        fmt::format("{} {} {}", Request.method, Request.target, Request.body.empty() ? "" : Request.ShowBody()));
}

int32 FScriptedIntegrationFixture::CountRequests(std::string_view Target) const {
    // Counts exact matches of the target, whatever the method.
    return std::ranges::count(Server.Requests(), Target, &LoopbackServer::Received::target);
}
