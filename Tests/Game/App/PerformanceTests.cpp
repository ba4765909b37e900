/*
 * Checks how console variables reach the performance system, what it then strips from a level,
 * when it collects garbage and what the frame tracker reports. The system answers from values
 * copied by CacheConsoleVariables, so a changed variable has no effect until that is called.
 * Variables and copy outlive a test, which is why the fixture's Set remembers the old values and
 * its destructor puts them back.
 */
#include <gtest/gtest.h>

#include "App/PerformanceSystem.h"
#include "App/ScopedFPSTracker.h"
#include "Core/Clock.h"
#include "Core/ConsoleVariables.h"
#include "Object/ObjectHeap.h"
#include "Support/Engine/RecordingAnalytics.h"
#include "Support/Game/OfflineGame.h"
#include "World/Visual/Atmosphere.h"
#include "World/Visual/Lights.h"

namespace {

class Performance : public testing::Test {
protected:
    ~Performance() override {
        // The order matters: caching before the variables are restored would hand this test's
        // values to the next one.
        for (const auto& [Variable, Value] : m_Previous) Variable->Set(Value);
        UPerformanceSystem::CacheConsoleVariables();
    }

    void Set(std::string_view Name, int32 Value) {
        FConsoleVariable* Variable = FConsoleVariable::Find(Name);
        // try_emplace keeps the first value, so setting a variable twice still restores what it
        // held before the test. The variable must exist, as the result of Find is used unchecked.
        m_Previous.try_emplace(Variable, Variable->GetInt());
        Variable->Set(Value);
    }

    FOfflineGame Game;

private:
    std::map<FConsoleVariable*, int32> m_Previous;
};

TEST_F(Performance, AnswersFromTheVariablesAsTheyWereCached) {
    // The variable has more than two states: 1 means supported and shown, 2 supported but not
    // shown.
    Set("r.DamageTextSupported", 2);
    EXPECT_TRUE(UPerformanceSystem::ShouldShowDamageText()) << "still the desktop profile's 1";

    UPerformanceSystem::CacheConsoleVariables();
    EXPECT_FALSE(UPerformanceSystem::ShouldShowDamageText());
    EXPECT_TRUE(UPerformanceSystem::IsDamageTextSupported());
}

TEST_F(Performance, StripsALevelOfWhatTheDeviceLacks) {
    auto* Volume = Game.Spawn<APostProcessVolume>();
    auto* Light = Game.Spawn<ADirectionalLight>();
    Volume->Settings = {.bOverride_BloomIntensity = true, .bOverride_DepthOfFieldScale = true};
    // Caches after setting, so variables that a test sets just before this call are taken in as
    // well.
    const auto SetUpWithout = [&](std::string_view Variable) {
        Set(Variable, 0);
        UPerformanceSystem::CacheConsoleVariables();
        UPerformanceSystem::SetupLevel({Volume}, Light, &Game.World(), false);
    };

    SetUpWithout("r.BloomSupported");
    EXPECT_FALSE(Volume->Settings.bOverride_BloomIntensity);
    // Depth of field is still wanted, so the volume stays on with one override fewer.
    EXPECT_TRUE(Volume->Settings.bOverride_DepthOfFieldScale && Volume->bEnabled);
    EXPECT_TRUE(Light->LightComponent->CastShadows);
    EXPECT_EQ(GEngine->OverrideMaxTickRate, 60);

    Set("r.ClampFramerate", 1);
    Set("sg.ShadowQuality", 0);
    // Bloom is still 0 from the first pass. With depth of field gone too, the volume has nothing
    // left to override and is switched off as a whole. The clamp lowers the tick rate from 60 to
    // 30.
    SetUpWithout("r.DofSupported");
    EXPECT_FALSE(Volume->bEnabled);
    EXPECT_FALSE(Light->LightComponent->CastShadows);
    EXPECT_EQ(GEngine->OverrideMaxTickRate, 30);
}

TEST_F(Performance, ALevelScriptCanSetUpItsLightAlone) {
    auto* Light = Game.Spawn<ADirectionalLight>();
    Light->LightComponent->SetIntensity(3);
    UObject* System = UPerformanceSystem::StaticClass()->GetDefaultObject();
    // Called by name on the class's default object, the way a script reaches a static function.
    // The cast gives the null argument an object pointer type, which a bare nullptr lacks.
    ASSERT_TRUE(System->CallByName("SetupLevelDirectionalLight", Light, static_cast<UObject*>(nullptr)));
    EXPECT_EQ(Light->LightComponent->Intensity, 0) << "it casts the shadows and adds no light";
}

TEST_F(Performance, CollectsOnceTheObjectCountHasMovedByMoreThanFiveHundred) {
    // Holding the objects keeps a collection from freeing them, so the count moves by just the
    // number asked for.
    std::vector<TObjectPtr<UObject>> Kept;
    const auto CollectsAfter = [&](int32 NewObjects) {
        while (NewObjects-- > 0) Kept.push_back(NewObject<UDataAsset>());
        return UPerformanceSystem::CollectGarbageIfObjectCountChanged(&Game.World());
    };
    EXPECT_TRUE(CollectsAfter(2000));
    // A refused collection leaves the old count as the mark. 500 is not more than 500, but the one
    // object after it makes 501 since the last collection.
    EXPECT_FALSE(CollectsAfter(500));
    EXPECT_TRUE(CollectsAfter(1));
}

TEST_F(Performance, TrackerReportsOnlySlowFrames) {
    FManualClock Clock;
    const TServiceOverride<IClock> Override(Clock);
    auto* Tracker = NewObject<UScopedFPSTracker>();
    // The clock moves before the frame is reported, so that the clock and the frame's length
    // agree. The lengths are sums of powers of two, which lets the report be compared exactly.
    const auto Track = [&](std::initializer_list<float> Frames) {
        for (const float Seconds : Frames) {
            Clock.Advance(FTimespan::FromSeconds(Seconds));
            Tracker->TrackFrame(Seconds);
        }
    };
    Tracker->StartTracking("dev.combat.fps", &Game.World());

    Track({5.0f, 0.0625f});
    // These two frames leave nothing to report, and the report is then empty instead of full of
    // zeros.
    EXPECT_TRUE(Tracker->MakeReport().IsEmpty());
    Track({0.125f, 0.25f, 0.0625f, 0.375f, 1.25f});
    EXPECT_EQ(FJsonValue(Tracker->MakeReport()), QuotedJson(R"({
      'frametime': 0.5, 'fps': 20, 'percent_time_below_50_fps': 0.75, 'percent_time_below_30_fps': 0.5,
      'percent_time_below_20_fps': 0.25, 'changelist': '0', 'device': 'Unknown', 'fps_type': 'combat'})"));

    // Its end sends the report as the tracker's event, the numbers written as analytics writes floats.
    FRecordedAnalytics Recorded;
    Tracker = nullptr;
    FObjectHeap::CollectGarbage();
    ASSERT_EQ(Recorded.Provider().Events.size(), 1u);
    const FRecordingAnalyticsProvider::FEvent& Event = Recorded.Provider().Events[0];
    EXPECT_EQ(Event.Name, "dev.combat.fps");
    EXPECT_EQ(Event.Attributes, (FAnalyticsAttributes{{"frametime", "0.5"},
                                                      {"fps", "20.0"},
                                                      {"percent_time_below_50_fps", "0.75"},
                                                      {"percent_time_below_30_fps", "0.5"},
                                                      {"percent_time_below_20_fps", "0.25"},
                                                      {"changelist", "0"},
                                                      {"device", "Unknown"},
                                                      {"fps_type", "combat"}}));
}

}  // namespace
