#include "Support/Engine/RecordingAnalytics.h"

#include <algorithm>

namespace {

std::shared_ptr<FRecordingAnalyticsProvider>& Kept() {
    static std::shared_ptr<FRecordingAnalyticsProvider> Provider;
    return Provider;
}

class FRecordingAnalyticsModule : public IAnalyticsProviderModule {
public:
    std::shared_ptr<IAnalyticsProvider> CreateAnalyticsProvider(
        const FAnalyticsProviderConfigurationDelegate&) const override {
        return Kept();
    }
};

}  // namespace

std::optional<FString> FRecordingAnalyticsProvider::Find(const FEvent& Event, std::string_view AttrName) {
    const auto Found = std::ranges::find(Event.Attributes, AttrName, &FAnalyticsEventAttribute::AttrName);
    return Found == Event.Attributes.end() ? std::nullopt : std::optional(Found->AttrValue);
}

std::vector<FRecordingAnalyticsProvider::FEvent> FRecordingAnalyticsProvider::Named(std::string_view Name) const {
    std::vector<FEvent> Found;
    std::ranges::copy_if(Events, std::back_inserter(Found), [Name](const FEvent& Event) { return Event.Name == Name; });
    return Found;
}

bool FRecordingAnalyticsProvider::StartSession(const FAnalyticsAttributes& Attributes) {
    Events.push_back({"StartSession", Attributes});
    return bStartSessionResult;
}

bool FRecordingAnalyticsProvider::SetSessionID(const FString& SessionID) {
    m_SessionId = SessionID;
    return true;
}

void FRecordingAnalyticsProvider::SetUserID(const FString& UserID) {
    m_UserId = UserID;
    Events.push_back({"SetUserID", {{"Value", UserID}}});
}

FRecordedAnalytics::FRecordedAnalytics()
    : m_Default("Engine", FString(FAnalytics::ConfigSection), "ProviderModuleName", FString(ModuleName)) {
    FModuleManager::Register(ModuleName, []() -> std::unique_ptr<IModuleInterface> {
        return std::make_unique<FRecordingAnalyticsModule>();
    });
    Kept() = std::make_shared<FRecordingAnalyticsProvider>();
}

FRecordedAnalytics::~FRecordedAnalytics() {
    Kept().reset();
}

FRecordingAnalyticsProvider& FRecordedAnalytics::Provider() {
    return *Kept();
}
