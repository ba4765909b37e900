#pragma once

#include "Core/CoreTypes.h"

/// The frame rate that the heartbeats report: frames counted over each second of play, a second's count stopping at
/// 255 rather than wrapping, so that a fast machine does not report itself as slow.
class FPlenxFrameRate {
public:
    struct FSummary {
        int32 Average = 0;
        int32 Min = 255;
        int32 Max = 0;
    };

    void Tick(float DeltaTime);
    /// The seconds counted since the last summary, which are then forgotten; with none, average 0, min 255, max 0.
    FSummary TakeSummary();

private:
    uint8 FramesThisSecond = 0;
    float FpsSampleCountdown = 1.0f;
    std::vector<uint8> FpsSamples;
};
