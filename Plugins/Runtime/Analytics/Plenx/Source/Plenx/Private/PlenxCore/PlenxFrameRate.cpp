#include "PlenxCore/PlenxFrameRate.h"

#include <numeric>

void FPlenxFrameRate::Tick(float DeltaTime) {
    if (m_FramesThisSecond < 255) ++m_FramesThisSecond;
    m_SampleCountdown -= DeltaTime;
    if (m_SampleCountdown > 0) return;
    m_Samples.push_back(m_FramesThisSecond);
    m_FramesThisSecond = 0;
    // A long frame counts as one second, not several.
    m_SampleCountdown = 1.0f;
}

FPlenxFrameRate::FSummary FPlenxFrameRate::TakeSummary() {
    FSummary Summary;
    if (m_Samples.empty()) return Summary;
    Summary.Average = std::accumulate(m_Samples.begin(), m_Samples.end(), 0) / int32(m_Samples.size());
    Summary.Min = *std::min_element(m_Samples.begin(), m_Samples.end());
    Summary.Max = *std::max_element(m_Samples.begin(), m_Samples.end());
    m_Samples.clear();
    return Summary;
}
