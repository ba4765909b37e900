#include "Support/Game/OnlineGame.h"

#include <ranges>

#include "Backend/Wire.h"
#include "orvex/BinaryValueCodec.h"

#include "Object/ObjectHeap.h"
#include "OnlineSubsystem.h"
#include "OrvexIntegration.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Support/Common/PumpUntil.h"

#include <stdexcept>

namespace {

/// The back end checks what the fixture's fake store issued, unless a test gives a check of its own, and its clock
/// runs with the game's unless a test stops it.
FLocalBackendSettings WithDefaults(FLocalBackendSettings Settings, const FIssuedReceipts& Receipts,
                                   const FShiftedClock& Clock) {
    if (!Settings.CheckReceipt) Settings.CheckReceipt = Receipts.Check();
    if (!Settings.FixedTime) Settings.ClockShift += Clock.GetShift();
    return Settings;
}

}  // namespace

FOnlineGameFixture::FOnlineGameFixture(FLocalBackendSettings BackendSettings)
    : Backend(WithDefaults(std::move(BackendSettings), Receipts, Clock)),
      CommandLine(fmt::format("OrvexDomain={} OrvexClientAPIKey={}", Calls.GetUrl(), TestApiKey)) {
    Platform.OnAlert = [this] {
        ADD_FAILURE() << "unexpected alert: " << Platform.Alerts.back().Title;
        FApp::RequestExit();
    };
}

FOnlineGameFixture::~FOnlineGameFixture() {
    Backend.ClearFaults();
    Engine.reset();
    IOnlineSubsystem::DestroyAll();
    FApp::CancelExitRequest();
}

void FOnlineGameFixture::Launch() {
    Engine.emplace(FTestEngineClasses{"UTalvornGameInstance", "UPersistentGameData", "UTalvornViewportClient"});
    RunUntil([] { return Game().IsOnlineGameDataLoaded(); });
}

void FOnlineGameFixture::LogIn() {
    if (!Engine) Launch();
    Accounts().LoginWithThisDevice();
    RunUntil([] { return Accounts().GetLoginState() == ELoginState::LoggedIn; });
}

void FOnlineGameFixture::RunUntil(const std::function<bool()>& Condition, std::source_location Where) {
    const auto Frame = [&] {
        Engine->Step();
        if (Condition()) return;
        // The plug-in's wait also ends when a restart closes its connection.
        UOrvexIntegration::Get().TickUntil(Condition, 0.005);
        // The replies taken here end their frame as those that a step takes do, so that what they let go is freed
        // before the test reads on, not at some later step.
        FObjectHeap::EndFrame();
    };
    PumpUntil([&] { return Condition() || FApp::GetExitRequest(); }, Frame, 0, Where);
    if (!Condition()) {
        throw std::runtime_error(fmt::format("{}:{}: the game quit while waiting", Where.file_name(), Where.line()));
    }
}

void FOnlineGameFixture::SetProgress(std::string_view Members) {
    const FJsonValue Progress = QuotedJson(Members);
    Backend.Transact(Profile().GetAccountId(), [&](FCall& Call) {
        for (const auto& [Key, Value] : Progress.AsObject()) {
            // A document's assignment writes, so each step down makes a new one.
            std::optional<FDocument> Member(Call.Profile());
            for (const auto Part : std::views::split(std::string_view(Key), '.')) {
                const FDocument Next = (*Member)[std::string_view(Part.begin(), Part.end())];
                Member.emplace(Next);
            }
            *Member = Value;
        }
    });

    bool bFetched = false;
    UOrvexIntegration::Get().GetProfile(UOnlineProfile::StaticClass(), Profile().GetAccountId(), &Game(),
                                        [&](const FOrvexResponse& Response, UOrvexProfile*) {
                                            UOrvexIntegration::ApplyProfileResponse(&Profile(), Response, "");
                                            bFetched = true;
                                        });
    RunUntil([&] { return bFetched; });
}

void FOnlineGameFixture::WillReply(std::string_view Function, std::string_view Json, int32 Count) {
    const apiframework::string Bytes = orvex::OrvexEncoder().encodeToString(ToWire(QuotedJson(Json)).get());
    Backend.InjectFault({.Path = fmt::format("/ssc/invoke/{}", Function),
                         .Status = 200,
                         .Count = Count,
                         .Body = FString(Bytes.data(), Bytes.size())});
}
