/*
 * Measures the long frames of a named stretch of play and sends one analytics event when the
 * tracker is destroyed. StartTracking stores the name and the build number, TrackFrame adds up
 * frame times, and BeginDestroy builds the report and records it. A tracker that counted no frame
 * sends nothing.
 */
#include "App/ScopedFPSTracker.h"

#include "Analytics/Analytics.h"
#include "App/PerformanceSystem.h"
#include "App/TalvornGameInstance.h"
#include "Core/Clock.h"
#include "Core/Containers.h"
#include "Core/Strings.h"
#include "World/World.h"

REFLECT(UScopedFPSTracker) {}

void UScopedFPSTracker::StartTracking(const FString& Name, UWorld* World) {
    const UTalvornGameInstance* Game = World ? Cast<UTalvornGameInstance>(World->GetGameInstance()) : nullptr;
    BuildNumber = Game ? Game->GetEnvironmentBuildNumber() : 0;
    TrackerName = Name;
}

void UScopedFPSTracker::TrackFrame(float DeltaSeconds) {
    constexpr float ShortestCountedFrame = 0.1f;
    const double Now = GetClock().GetSeconds();
    const double Previous = std::exchange(LastStamp, Now);
    // LastStamp has already moved on, even for a skipped frame, so the next counted frame measures
    // only its own gap. A negative previous stamp means that there is no earlier frame to measure
    // from.
    if (DeltaSeconds < ShortestCountedFrame || Previous < 0) return;

    const double FrameTime = Now - Previous;
    TotalTime += FrameTime;
    // The counts overlap: a frame of 0.4 s adds to the first two, one of 0.6 s to all three.
    HitchCount200 += FrameTime > 0.2;
    HitchCount320 += FrameTime > 0.32;
    HitchCount500 += FrameTime > 0.5;
    ++FrameCount;
}

FJsonObject UScopedFPSTracker::MakeReport() const {
    // Without this check the average below would divide by zero.
    if (FrameCount == 0) return {};

    // The factor of ten, here and in the thresholds, is part of the format that the analytics service expects.
    const double Frames = FrameCount;
    // An average of 0.25 s is reported as 40 fps, through the factor of ten.
    const double FrameTime = TotalTime / Frames;
    return {
        {"frametime", FrameTime},
        {"fps", 10 / FrameTime},
        {"percent_time_below_50_fps", HitchCount200 / Frames},
        {"percent_time_below_30_fps", HitchCount320 / Frames},
        {"percent_time_below_20_fps", HitchCount500 / Frames},
        {"changelist", std::to_string(BuildNumber)},
        {"device", UPerformanceSystem::GetIOSDeviceProfileName()},
        {"fps_type", ValueAt(Split(TrackerName, ".", EEmptyParts::Keep), 1)},
    };
}

void UScopedFPSTracker::BeginDestroy() {
    if (const FJsonObject Report = MakeReport(); !Report.IsEmpty()) RecordReport(Report);
    Super::BeginDestroy();
}

void UScopedFPSTracker::RecordReport(const FJsonObject& Report) const {
    const std::shared_ptr<IAnalyticsProvider> Provider = FAnalytics::Get().GetDefaultConfiguredProvider();
    if (!Provider) return;
    FAnalyticsAttributes Attributes;
    for (const auto& [Name, Value] : Report) {
        const bool bNumber = Value.IsNumber();
        Attributes.push_back(
            {Name, bNumber ? AnalyticsFloatText(static_cast<float>(Value.AsNumber())) : Value.AsString()});
    }
    Provider->RecordEvent(TrackerName, Attributes);
}
