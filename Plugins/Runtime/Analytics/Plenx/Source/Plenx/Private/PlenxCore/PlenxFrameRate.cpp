/*
 * Counts frames into one-second samples and reduces them to an average, minimum and maximum on
 * request.
 */
#include "PlenxCore/PlenxFrameRate.h"

#include <numeric>

void FPlenxFrameRate::Tick(float DeltaTime) {
    if (FramesThisSecond < 255) ++FramesThisSecond;
    FpsSampleCountdown -= DeltaTime;
    if (FpsSampleCountdown > 0) return;
    FpsSamples.push_back(FramesThisSecond);
    FramesThisSecond = 0;
    // A long frame counts as one second, not several.
    FpsSampleCountdown = 1.0f;
}

FPlenxFrameRate::FSummary FPlenxFrameRate::TakeSummary() {
    FSummary Summary;
    if (FpsSamples.empty()) return Summary;
    // The division drops the fraction: samples of 60 and 61 sum to 121 and average 60. The early
    // return above keeps the divisor from being zero.
    Summary.Average = std::accumulate(FpsSamples.begin(), FpsSamples.end(), 0) / int32(FpsSamples.size());
    Summary.Min = *std::min_element(FpsSamples.begin(), FpsSamples.end());
    Summary.Max = *std::max_element(FpsSamples.begin(), FpsSamples.end());
    FpsSamples.clear();
    return Summary;
}
