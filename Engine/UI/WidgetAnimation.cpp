/*
 * Turns elapsed time into property values on the widgets of a user widget. `Start` sets the
 * position, direction and number of passes, `Advance` moves the position and tells whether the
 * last pass has ended, and `ApplyTo` samples the tracks there and writes the results. `Start` and
 * `Advance` touch no widget, so a new position shows only after `ApplyTo`.
 */
#include "UI/WidgetAnimation.h"

#include "UI/ProgressBar.h"
#include "UI/UserWidget.h"

#include <algorithm>
#include <cmath>

namespace {

float ApplyEase(EKeyEase Ease, float T) {
    constexpr float Overshoot = 1.7f;
    const float Rest = 1 - T;
    switch (Ease) {
        case EKeyEase::Linear: return T;
        case EKeyEase::In: return T * T;
        case EKeyEase::Out: return 1 - Rest * Rest;
        case EKeyEase::InOut: return T * T * (3 - 2 * T);
        // Starts at 0, overshoots and settles at 1: halfway it gives 1 + 0.25 * (1.7 - 1.35),
        // about 1.09.
        case EKeyEase::Back: return 1 + Rest * Rest * (Overshoot - (Overshoot + 1) * Rest);
        // Holds the previous key's value until the next key's time, when `Sample` moves on to that
        // key.
        case EKeyEase::Step: return 0;
    }
    return T;
}

void SetProperty(UWidget& Widget, EAnimatedProperty Property, float Value) {
    switch (Property) {
        case EAnimatedProperty::Opacity: Widget.SetOpacity(Value); break;
        case EAnimatedProperty::X: Widget.RenderTranslation.X = Value; break;
        case EAnimatedProperty::Y: Widget.RenderTranslation.Y = Value; break;
        case EAnimatedProperty::Scale: Widget.RenderScale = {Value, Value}; break;
        case EAnimatedProperty::ScaleX: Widget.RenderScale.X = Value; break;
        case EAnimatedProperty::ScaleY: Widget.RenderScale.Y = Value; break;
        case EAnimatedProperty::Angle: Widget.RenderAngle = Value; break;
        case EAnimatedProperty::Grey: Widget.Grey = Value; break;
        case EAnimatedProperty::Percent:
            if (auto* Bar = Cast<UProgressBar>(&Widget)) Bar->SetPercent(Value);
            break;
    }
}

}  // namespace

// Keys must be sorted by time. Outside their range the first or last value holds. In between, the
// later key's ease shapes the way to it: linear keys of 0 at 0 s and 10 at 2 s give 2.5 at 0.5 s.
// The search makes the next key strictly later than Time, so the division is never by zero, even
// with two keys at one time.
float FAnimationTrack::Sample(float Time) const {
    if (Keys.empty()) return 0;
    const auto Next = std::ranges::upper_bound(Keys, Time, {}, &FAnimationKey::Time);
    if (Next == Keys.begin()) return Next->Value;
    const FAnimationKey& Previous = *(Next - 1);
    if (Next == Keys.end()) return Previous.Value;
    const float Progress = (Time - Previous.Time) / (Next->Time - Previous.Time);
    return std::lerp(Previous.Value, Next->Value, ApplyEase(Next->Ease, Progress));
}

// Keys beyond Duration lengthen the animation: a Duration of 1 with a last key at 1.5 ends at 1.5.
float UWidgetAnimation::GetEndTime() const {
    float EndTime = Duration;
    for (const FAnimationTrack& Track : Tracks) {
        if (!Track.Keys.empty()) EndTime = std::max(EndTime, Track.Keys.back().Time);
    }
    return EndTime;
}

void UWidgetAnimation::Start(float StartAtTime, int32 NumLoops, EPlayMode Mode, float Speed) {
    const float Skipped = std::clamp(StartAtTime, 0.f, GetEndTime());
    m_bForward = Mode != EPlayMode::Reverse;
    m_bPingPong = Mode == EPlayMode::PingPong;
    m_Time = m_bForward ? Skipped : GetEndTime() - Skipped;
    // Counts single passes, so one ping-pong loop is 2. Zero or negative NumLoops gives 0, which
    // `Advance` takes as endless.
    m_PassesLeft = std::max(NumLoops, 0) * (m_bPingPong ? 2 : 1);
    m_Speed = std::abs(Speed);
    m_bPlaying = true;
}

bool UWidgetAnimation::Advance(float DeltaSeconds) {
    const float EndTime = GetEndTime();
    // Measured along the current direction, so both directions share the loop below. A long frame
    // may finish several passes: with an end time of 1 and 3 passes left, 2.5 uses up two and
    // leaves 0.5 of the third.
    float Played = (m_bForward ? m_Time : EndTime - m_Time) + DeltaSeconds * m_Speed;
    while (Played >= EndTime) {
        if (m_PassesLeft > 0 && --m_PassesLeft == 0) {
            m_Time = m_bForward ? EndTime : 0;
            m_bPlaying = false;
            return true;
        }
        // An endless animation of no length would otherwise never leave this loop.
        if (EndTime <= 0) return false;
        Played -= EndTime;
        // The remainder carries over into the turned pass: 1.2 of a length of 1 going forward
        // becomes a time of 0.8 going back.
        if (m_bPingPong) m_bForward = !m_bForward;
    }
    m_Time = m_bForward ? Played : EndTime - Played;
    return false;
}

void UWidgetAnimation::ApplyTo(UUserWidget& Owner) const {
    for (const FAnimationTrack& Track : Tracks) {
        UWidget* Target = Track.Widget.IsNone() ? &Owner : Owner.GetWidgetFromName(Track.Widget);
        // A track without keys is skipped, since its sample of 0 would overwrite the property.
        // Where two tracks set the same property, the later one wins.
        if (Target && !Track.Keys.empty()) SetProperty(*Target, Track.Property, Track.Sample(m_Time));
    }
}

REFLECT(FAnimationKey) {
    FIELDS(Time, Value, Ease);
}

REFLECT(FAnimationTrack) {
    FIELDS(Widget, Property, Keys);
}

REFLECT(UWidgetAnimation) {
    FIELDS(Duration, Tracks, bAutoLoop, OnAnimationFinished);
    FUNCTIONS(GetEndTime, GetCurrentTime, IsPlaying, IsPlayingForward);
}
