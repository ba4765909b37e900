#pragma once

#include "Analytics/Analytics.h"
#include "Core/Config.h"

/// Writes down every call it gets. Calls that are not events are kept as events too, named after the call, so that a
/// test sees everything in one order.
class FRecordingAnalyticsProvider : public IAnalyticsProvider {
public:
    struct FEvent {
        FString Name;
        FAnalyticsAttributes Attributes;
    };

    FString Description = "Recording";
    bool bStartSessionResult = true;
    std::vector<FEvent> Events;

    /// The value of the named attribute of the event; empty when it has none.
    static std::optional<FString> Find(const FEvent& Event, std::string_view AttrName);
    /// The events of that name, in order.
    std::vector<FEvent> Named(std::string_view Name) const;

    FString GetProviderDescription() const override { return Description; }
    void Pause() override { Events.push_back({"Pause", {}}); }
    void Resume() override { Events.push_back({"Resume", {}}); }
    bool StartSession(const FAnalyticsAttributes& Attributes) override;
    void EndSession() override { Events.push_back({"EndSession", {}}); }
    FString GetSessionID() const override { return m_SessionId; }
    bool SetSessionID(const FString& SessionID) override;
    void FlushEvents() override { Events.push_back({"FlushEvents", {}}); }
    void SetUserID(const FString& UserID) override;
    FString GetUserID() const override { return m_UserId; }
    void SetDisplayName(const FString& Name) override { Events.push_back({"SetDisplayName", {{"Value", Name}}}); }
    void SetEmailAddress(const FString& Address) override {
        Events.push_back({"SetEmailAddress", {{"Value", Address}}});
    }
    void RecordEvent(const FString& EventName, const FAnalyticsAttributes& Attributes) override {
        Events.push_back({EventName, Attributes});
    }

private:
    FString m_SessionId;
    FString m_UserId;
};

/// Makes the recording provider the default one for as long as it lives, under the module name "RecordingAnalytics".
/// Every request gets the same provider, as with the game's own module.
class FRecordedAnalytics {
public:
    static constexpr std::string_view ModuleName = "RecordingAnalytics";

    FRecordedAnalytics();
    ~FRecordedAnalytics();

    FRecordingAnalyticsProvider& Provider();

private:
    FConfigOverride m_Default;
};
