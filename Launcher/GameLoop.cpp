#include "GameLoop.h"

#include "Core/Application.h"
#include "Core/DeviceProfiles.h"
#include "Core/Modules.h"
#include "Core/Random.h"
#include "Core/SaveSlots.h"
#include "Core/Ticker.h"
#include "Options.h"
#include "Platform/Fonts.h"
#include "Platform/Window.h"
#include "UI/GameViewportClient.h"
#include "World/Engine.h"
#include "World/URL.h"

#include <thread>

using FSeconds = std::chrono::duration<float>;

FGameLoop::FGameLoop(FFonts& Fonts, FWindow* Window)
    : m_Fonts(Fonts), m_Window(Window), m_Engine(NewObject<UEngine>()) {
    m_Engine->OnPreLoadMap.Add(m_Engine.Get(), [this](const FString&) { OnPreLoadMap(); });
    if (m_Window) m_Engine->OnDraw.Add(m_Engine.Get(), [this] { m_Window->Draw(*m_Engine); });
}

FGameLoop::~FGameLoop() {
    LogFrameTimes();
    if (GEngine) m_Engine->Shutdown();
    FModuleManager::UnloadAllModules();
    // Before the user folder is let go.
    FinishSavingSlots();
}

void FGameLoop::Start(const FOptions& Options) {
    const FString Url = Options.Map.value_or(m_Engine->GameDefaultMap);
    if (const FString Name = FURL(Url).Map; m_Engine->FindMapPath(Name).empty()) {
        LogError("There is no map \"{}\".", Name);
        return FApp::RequestExit(ExitBadInput);
    }

    if (Options.Seed) SetSeed(*Options.Seed);
    if (Options.bBare) {
        m_Engine->GameInstanceClassName = m_Engine->GameSingletonClassName = "";
        m_Engine->GameViewportClientClassName = m_Engine->DefaultGameModeClassName = "";
    } else {
        FDeviceProfileManager::Get().InitActiveProfileCVars();
    }
    if (!m_Engine->Init()) return FApp::RequestExit(ExitFailure);
    m_Engine->GetGameViewport()->SetTextMeasurer(&m_Fonts);
    // What the start asked of the outside world goes out before the map loads, and is worked on while it does.
    GetBetweenFramesTicker().Tick(0);
    if (!FApp::GetExitRequest() && !m_Engine->LoadMap(Url)) FApp::RequestExit(ExitFailure);
}

float FGameLoop::Step() {
    if (!m_Window) {
        WaitForNextFrame(FOutsideWait::IsAnyOutstanding() ? StepSeconds : 0);
        m_Engine->Tick(StepSeconds);
        return StepSeconds;
    }

    if (!m_Window->FinishOpening()) {
        FApp::RequestExit(ExitBadInput);
        return 0;
    }
    const float RateLimit = m_Engine->OverrideMaxTickRate;
    const float Elapsed = WaitForNextFrame(std::max(StepSeconds, RateLimit > 0 ? 1 / RateLimit : 0));
    m_Window->PumpEvents(*m_Engine);
    m_Engine->Tick(Elapsed);
    ++m_FrameTimes[CeilToInt(FSeconds(FClock::now() - m_FrameStart).count() * 10000)];
    return FApp::GetDeltaTime();
}

void FGameLoop::SetSeed(uint64 Seed) {
    m_Seed = Seed;
    SeedRandom(Seed);
}

void FGameLoop::OnPreLoadMap() {
    if (m_Seed) SeedRandom(*m_Seed);
    // The game's own listeners have run by now, so this frame, which stays up while the map loads, is its loading
    // screen. The first map may load before the window can draw: the window has shown nothing yet, and the map is
    // not kept waiting for it.
    if (m_Window && !m_Window->IsOpening()) {
        m_Window->Draw(*m_Engine);
        m_Window->Show();
    }
}

float FGameLoop::WaitForNextFrame(float Interval) {
    const FClock::time_point Due = m_FrameStart + std::chrono::duration_cast<FClock::duration>(FSeconds(Interval));
    constexpr auto Slice = std::chrono::milliseconds(1);
    while (FOutsideWait::IsAnyOutstanding() && FClock::now() + Slice < Due) {
        GetBetweenFramesTicker().Tick(0);
        std::this_thread::sleep_for(Slice);
    }
    // Without a window, frames wait only for the outside world.
    if (m_Window || FOutsideWait::IsAnyOutstanding()) std::this_thread::sleep_until(Due);
    const FClock::time_point Now = FClock::now();
    return FSeconds(Now - std::exchange(m_FrameStart, Now)).count();
}

void FGameLoop::LogFrameTimes() const {
    int32 Frames = 0;
    for (const auto& [Time, Count] : m_FrameTimes) Frames += Count;
    const auto Percentile = [&](float Share) {
        int32 Faster = 0;
        for (const auto& [Time, Count] : m_FrameTimes)
            if ((Faster += Count) >= CeilToInt(Share * static_cast<float>(Frames)))
                return static_cast<float>(Time) / 10;
        return 0.f;
    };
    if (Frames > 0)
        LogInfo("Drew {} frames: half within {} ms, 99% within {} ms.", Frames, Percentile(0.5f), Percentile(0.99f));
}
