/*
 * Follows one finger from press to release and decides whether that was a click. Press and Release
 * are the two ends of a hold: they change m_Finger and fire the events, and the brush, the shading
 * and the sunken transform are all derived from it. When the button is destructed under a finger,
 * m_LostFinger may remember that finger, so that ResumePress can start the hold again. The check
 * box adds its flip by overriding Click.
 */
#include "UI/Button.h"

#include "UI/GameViewportClient.h"
#include "World/GameplayStatics.h"

namespace {

constexpr FLinearColor PressedTint{0.78f, 0.78f, 0.78f, 1};

// The layout is brought up to date first, so that the hit test sees the button where it stands
// now. A hit on a child counts as well.
bool CanClick(const UButton& Button, const FPointerEvent& Event) {
    UGameViewportClient& Viewport = *UGameViewportClient::Get();
    Viewport.UpdateLayout();
    const UWidget* Hit = Viewport.HitTest(Event.ScreenPosition);
    return Hit && Hit->IsWithin(&Button) && Button.IsEnabledWithAncestors() && !Viewport.AreClicksSuppressed() &&
           !(Button.bSharesTouch && Event.HasLeftPressPoint());
}

}  // namespace

void UButton::SetTexture(UTexture2D* Texture) {
    for (FBrush* Brush : {&Style.Normal, &Style.Hovered, &Style.Pressed, &Style.Disabled}) {
        // An empty state brush stays empty, since it falls back to Normal anyway. Filling Pressed
        // here would also end the darkening in ShadeWhenPressed.
        if (Brush == &Style.Normal || !Brush->IsEmpty()) Brush->Texture = Texture;
    }
}

EReply UButton::NativeOnPointerDown(const FGeometry&, const FPointerEvent& Event) {
    // A second finger does not take over a hold; its event is still answered in the same way.
    if (!m_Finger) Press(Event.Finger);
    return bSharesTouch ? EReply::Unhandled : EReply::Handled;
}

EReply UButton::NativeOnPointerUp(const FGeometry&, const FPointerEvent& Event) {
    if (m_LostFinger == Event.Finger) m_LostFinger.reset();
    if (m_Finger == Event.Finger) {
        // Judged at rest, since a pressed button shrinks away from a finger near its edge.
        m_Finger.reset();
        // Decided before Release, whose listeners may disable or move the button. OnReleased thus
        // comes before OnClicked.
        const bool bIsClick = CanClick(*this, Event);
        Release();
        if (bIsClick) Click();
    }
    return bSharesTouch ? EReply::Unhandled : EReply::Handled;
}

void UButton::NativeOnPointerCancel(const FPointerEvent& Event) {
    if (m_LostFinger == Event.Finger) m_LostFinger.reset();
    if (m_Finger == Event.Finger) Release();
}

void UButton::NativeDestruct() {
    if (!m_Finger) return;
    // Noted before Release, which clears m_Finger.
    if (bTakesBackHeldPress) m_LostFinger = m_Finger;
    Release();
}

void UButton::ResumePress(int32 Finger) {
    if (m_LostFinger == Finger && !m_Finger) Press(Finger);
}

bool UButton::TakeUpRestingFinger(int32 Finger) {
    if (!bTakesBackHeldPress || m_Finger) return false;
    Press(Finger);
    return true;
}

void UButton::Press(int32 Finger) {
    m_LostFinger.reset();
    // Set before the broadcast, so that listeners already find the button pressed.
    m_Finger = Finger;
    UGameplayStatics::PlaySound2D(Style.PressedSound.Get());
    OnPressed.Broadcast();
}

void UButton::Release() {
    // Cleared first, so a listener that takes the button off the screen does not cause a second
    // release through NativeDestruct.
    m_Finger.reset();
    OnReleased.Broadcast();
}

void UButton::Click() {
    OnClicked.Broadcast();
}

const FBrush& UButton::GetCurrentBrush() const {
    // The first state that holds wins: a disabled button looks disabled even while a finger is on
    // it.
    const FBrush& Wanted = !bIsEnabled                                              ? Style.Disabled
                           : IsPressed()                                            ? Style.Pressed
                           : UGameViewportClient::Get()->GetHoveredWidget() == this ? Style.Hovered
                                                                                    : Style.Normal;
    return Wanted.IsEmpty() ? Style.Normal : Wanted;
}

FTransform2D UButton::GetRenderTransform(FVector2D Size) const {
    const FTransform2D Transform = Super::GetRenderTransform(Size);
    if (!IsPressed()) return Transform;
    // Shrinks about the centre: at a scale of 0.9 a width of 100 becomes 90 and moves 5 to the
    // right, leaving 5 on either side.
    return Transform * FTransform2D::Translation(Style.PressedOffset + Size * ((1 - Style.PressedScale) / 2)) *
           FTransform2D::Scaling({Style.PressedScale, Style.PressedScale});
}

FPaintState UButton::ShadeWhenPressed(const FPaintState& State) const {
    return IsPressed() && Style.Pressed.IsEmpty() ? State.Tinted(PressedTint) : State;
}

void UButton::PaintSelf(IPainter& Painter, const FPaintState& State) {
    GetCurrentBrush().Draw(Painter, ShadeWhenPressed(State), GetCachedGeometry().GetLocalRect());
}

void UButton::PaintContents(IPainter& Painter, const FPaintState& State) {
    Super::PaintContents(Painter, ShadeWhenPressed(State));
}

void UCheckBox::PaintSelf(IPainter& Painter, const FPaintState& State) {
    Super::PaintSelf(Painter, State);
    // Drawn with the plain state, so the mark is not darkened by a press.
    if (bIsChecked) CheckedBrush.Draw(Painter, State, GetCachedGeometry().GetLocalRect());
}

void UCheckBox::Click() {
    // Flipped before both events, so that their listeners read the new value; OnCheckStateChanged
    // fires ahead of OnClicked.
    bIsChecked = !bIsChecked;
    OnCheckStateChanged.Broadcast(bIsChecked);
    Super::Click();
}

REFLECT(FButtonStyle) {
    FIELDS(Normal, Hovered, Pressed, Disabled, PressedSound, PressedOffset, PressedScale);
}

REFLECT(UButton) {
    FIELDS(Style, bSharesTouch, bTakesBackHeldPress, OnPressed, OnReleased, OnClicked);
    FUNCTIONS(IsPressed, SetStyle, SetTexture);
}

REFLECT(UCheckBox) {
    FIELDS(bIsChecked, CheckedBrush, OnCheckStateChanged);
    FUNCTIONS(IsChecked, SetIsChecked);
}
