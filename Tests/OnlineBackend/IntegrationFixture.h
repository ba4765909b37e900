#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <source_location>

#include "OnlineSubsystem.h"
#include "OrvexIntegration.h"
#include "Support/Client/LoopbackServer.h"
#include "Support/Engine/FakePhoneServices.h"
#include "Support/Engine/LogCapture.h"
#include "Support/Engine/ScopedCommandLine.h"

/// Counts the hooks that the plug-in runs on a profile.
class UCountingProfile : public UOrvexProfile {
    DECLARE_CLASS(UCountingProfile, UOrvexProfile)
public:
    void OnCreated() override { bJoinedWhenCreated = m_Account && m_Account->GetProfile() == this; }
    void OnProfileDataUpdated() override { ++Updates; }

    bool bJoinedWhenCreated = false;
    int32 Updates = 0;
};

/// What a call's completion was told.
struct FOutcome {
    int32 Completions = 0;
    EOrvexResult Result = EOrvexResult::Unspecified;
    FString Json;
    /// The wrapper or the text that came with it.
    TObjectPtr<UObject> Object;
    FString Text;

    /// Fits every completion whose further argument, if any, is an object or a text.
    auto Completion() {
        return [this](const FOrvexResponse& Response, const auto&... Extra) {
            ++Completions;
            Result = Response.Result;
            Json = Response.GetJson();
            (Keep(Extra), ...);
        };
    }
    void Keep(UObject* InObject) { Object = InObject; }
    void Keep(const FString& InText) { Text = InText; }
};

/// The real plug-in over real sockets. Each test's completions are checked to have run at most once.
class FIntegrationFixture : public testing::Test {
protected:
    void TearDown() override;

    /// Starts the plug-in anew with these switches.
    void Start(const FString& Switches);
    static UOrvexIntegration& Plugin() { return UOrvexIntegration::Get(); }
    void RunUntil(const std::function<bool()>& IsDone, std::source_location Where = std::source_location::current());

    FOutcome& NewOutcome() { return m_Outcomes.emplace_back(); }
    /// Hands Call a completion, and runs until that is called.
    template <class FCall>
    FOutcome& Await(FCall Call) {
        FOutcome& Outcome = NewOutcome();
        Call(Outcome.Completion());
        RunUntil([&] { return Outcome.Completions > 0; });
        return Outcome;
    }

    FOrvexLogin MakeLogin(FOrvexStartupCompleteDelegate OnComplete) const;
    FOutcome& LogIn(const FString& DeviceId = "device-1");
    /// The profile of a login that succeeded.
    static UCountingProfile* ProfileOf(const FOutcome& Login);
    /// Calls a server function without waiting for it.
    FOutcome& Invoke(const FString& Function, bool bAllowServerError = false);
    /// From here on, failed requests gather in `Held`.
    void HoldFailures();

    FScopedCommandLine CommandLine;
    FLogCapture Log;
    FFakePlatform Platform;
    TObjectPtr<UObject> Owner = NewObject<UObject>();
    std::vector<FOrvexRequestEntryPtr> Held;

private:
    std::deque<FOutcome> m_Outcomes;
};

/// The plug-in in front of a scripted server that knows how to sign it in and out.
class FScriptedIntegrationFixture : public FIntegrationFixture {
protected:
    FScriptedIntegrationFixture();

    void Start(const FString& MoreSwitches = {});
    /// Scripts the reply to a login, in which ' stands for ".
    void ScriptAccess(std::string_view Account, std::string_view MoreSections = {});
    /// "METHOD target body" of the last request.
    FString LastCall() const;
    int32 CountRequests(std::string_view Target) const;

    LoopbackServer Server;
};
