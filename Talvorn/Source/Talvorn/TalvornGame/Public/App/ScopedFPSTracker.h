#pragma once

#include "Object/Object.h"

class UWorld;

/// Times the slow frames of one game mode, and reports them to analytics when it is destroyed.
class UScopedFPSTracker : public UObject {
    DECLARE_CLASS(UScopedFPSTracker, UObject)
public:
    /// Name is the analytics event, such as "dev.combat.fps".
    void StartTracking(const FString& Name, UWorld* World);
    void TrackFrame(float DeltaSeconds);

    /// The event's attributes, in order; empty while no frame has been counted.
    FJsonObject MakeReport() const;

    void BeginDestroy() override;

private:
    void RecordReport(const FJsonObject& Report) const;

    double LastStamp = -1;
    double TotalTime = 0;
    int32 FrameCount = 0;
    int32 HitchCount200 = 0;
    int32 HitchCount320 = 0;
    int32 HitchCount500 = 0;
    FString TrackerName;
    int32 BuildNumber = 0;
};
