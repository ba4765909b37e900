#include <gtest/gtest.h>

#include "PlenxCore/PlenxFrameRate.h"

TEST(PlenxFrameRate, SummarisesTheSecondsCountedSinceTheLastHeartbeat) {
    const struct {
        const char* What;
        std::vector<int> FramesPerSecond;
        int Average, Min, Max;
    } Cases[] = {
        {"no second yet", {}, 0, 255, 0},
        {"uneven seconds", {58, 60, 59}, 59, 58, 60},
        {"ten steady seconds", std::vector<int>(10, 60), 60, 60, 60},
        {"a count past 255 stops there", {300, 300}, 255, 255, 255},
    };
    for (const auto& Case : Cases) {
        FPlenxFrameRate Rate;
        for (const int Frames : Case.FramesPerSecond)
            for (int Frame = 0; Frame < Frames; ++Frame) Rate.Tick(1.0f / float(Frames) + 1e-6f);
        const FPlenxFrameRate::FSummary Summary = Rate.TakeSummary();
        EXPECT_EQ(Summary.Average, Case.Average) << Case.What;
        EXPECT_EQ(Summary.Min, Case.Min) << Case.What;
        EXPECT_EQ(Summary.Max, Case.Max) << Case.What;
        EXPECT_EQ(Rate.TakeSummary().Min, 255) << Case.What << ": the seconds are forgotten once summarised";
    }
}

TEST(PlenxFrameRate, ALongFrameCountsAsOneSecond) {
    FPlenxFrameRate Rate;
    Rate.Tick(5.0f);
    for (int Frame = 0; Frame < 30; ++Frame) Rate.Tick(1.0f / 30 + 1e-6f);
    const FPlenxFrameRate::FSummary Summary = Rate.TakeSummary();
    EXPECT_EQ(Summary.Min, 1);
    EXPECT_EQ(Summary.Max, 30);
}
