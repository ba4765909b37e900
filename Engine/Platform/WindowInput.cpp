/*
 * Turns SDL events into touches in viewport coordinates, and passes wheel, text and edit keys
 * straight to the viewport. The slot table is the state that the touch sources share: a slot's
 * index is the touch index the engine hears, Press claims a slot, Move reports it and Release
 * frees it. Space and the right button set flags, from which SetHold and Update decide whether the
 * two hold fingers should be down. Handle runs for each event, while Update retries a hold that
 * could not be placed.
 */
#include "Platform/WindowInput.h"

#include "Core/Application.h"
#include "UI/GameViewportClient.h"

#include <algorithm>

namespace {

/// Where the two fingers of a hold come down, in fractions of the viewport: clear of the fight's buttons.
constexpr std::array<FVector2D, 2> HoldPoints{{{0.42f, 0.45f}, {0.58f, 0.45f}}};

std::optional<EEditKey> EditKeyOf(SDL_Keycode Key) {
    if (Key == SDLK_BACKSPACE) return EEditKey::Backspace;
    if (Key == SDLK_RETURN || Key == SDLK_KP_ENTER) return EEditKey::Enter;
    if (Key == SDLK_ESCAPE) return EEditKey::Escape;
    return std::nullopt;
}

}  // namespace

void FWindowInput::Handle(const SDL_Event& Event, UEngine& Engine, FVector2D WindowSize, const SDL_Rect& Area) {
    UGameViewportClient& Viewport = *Engine.GetGameViewport();
    // One factor, taken from the widths, serves both axes, so Area must have a width above zero
    // and the viewport's proportions. With a viewport 1920 wide and an Area 1280 wide at x 20, the
    // factor is 1.5 and window x 100 becomes 120.
    const float Scale = Viewport.GetViewportSize().X / static_cast<float>(Area.w);
    const auto FromWindow = [&](auto X, auto Y) {
        return FVector2D{static_cast<float>(X - Area.x), static_cast<float>(Y - Area.y)} * Scale;
    };
    // SDL gives finger positions as fractions of the window, so they are scaled to its size before
    // Area's offset is taken off.
    const auto FingerPosition = [&] {
        return FromWindow(Event.tfinger.x * WindowSize.X, Event.tfinger.y * WindowSize.Y);
    };

    switch (Event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Kept for every button, since the wheel event below is reported at the last known
            // mouse position.
            m_Mouse = FromWindow(Event.button.x, Event.button.y);
            if (Event.button.button == SDL_BUTTON_RIGHT)
                SetHold(Engine, m_bRightButtonHolds, Event.button.state == SDL_PRESSED);
            if (Event.button.button != SDL_BUTTON_LEFT) break;
            if (Event.button.state == SDL_PRESSED)
                Press(Engine, ESource::Mouse, 0, m_Mouse);
            else
                Release(Engine, ESource::Mouse);
            break;
        case SDL_MOUSEMOTION:
            m_Mouse = FromWindow(Event.motion.x, Event.motion.y);
            // Without a pressed left button there is no mouse slot to move, and the motion goes
            // out as touch 0, not down. That waits while slot 0 is taken, or it would read as that
            // touch being lifted.
            if (!Move(Engine, ESource::Mouse, 0, m_Mouse) && m_Slots[0].Source == ESource::Nothing)
                Viewport.InputTouch(0, m_Mouse, false);
            break;
        case SDL_MOUSEWHEEL: Viewport.InputWheel(m_Mouse, Event.wheel.preciseY); break;
        case SDL_FINGERDOWN: Press(Engine, ESource::Finger, Event.tfinger.fingerId, FingerPosition()); break;
        case SDL_FINGERMOTION: Move(Engine, ESource::Finger, Event.tfinger.fingerId, FingerPosition()); break;
        case SDL_FINGERUP: Release(Engine, ESource::Finger, Event.tfinger.fingerId); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(Event.key, Engine); break;
        case SDL_TEXTINPUT: Viewport.InputText(Event.text.text); break;
        case SDL_WINDOWEVENT:
            // The exchanged flag pairs the broadcasts: one per minimizing, and a reactivation only
            // after it, so maximizing a visible window sends nothing.
            if (Event.window.event == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(m_bMinimized, true))
                GetApplicationEvents().ApplicationWillDeactivateDelegate.Broadcast();
            if ((Event.window.event == SDL_WINDOWEVENT_RESTORED || Event.window.event == SDL_WINDOWEVENT_MAXIMIZED) &&
                std::exchange(m_bMinimized, false))
                GetApplicationEvents().ApplicationHasReactivatedDelegate.Broadcast();
            break;
        case SDL_QUIT: FApp::RequestExit(); break;
        default: break;
    }
}

void FWindowInput::ReleaseAll(UEngine& Engine) {
    // The flags go first, or the next Update would put the hold's fingers down again.
    m_bSpaceHolds = m_bRightButtonHolds = false;
    for (const ESource Source : {ESource::Mouse, ESource::Hold, ESource::Finger}) Release(Engine, Source);
}

void FWindowInput::Update(UEngine& Engine) {
    if (!IsHoldWanted()) return;
    // The world that the hold's fingers came down on has gone, and its fingers with it: the new one hears of them only
    // as they come down again.
    if (m_HoldWorld.Get() != Engine.GetWorld()) Release(Engine, ESource::Hold);
    // Does nothing while the hold is already down, so calling it each frame sends no repeated
    // touches.
    PressHoldWhereFree(Engine);
}

void FWindowInput::HandleKey(const SDL_KeyboardEvent& Key, UEngine& Engine) {
    UGameViewportClient& Viewport = *Engine.GetGameViewport();
    const bool bDown = Key.state == SDL_PRESSED;
    // Space pressed while text is wanted does not hold, but its release always passes, so a hold
    // begun earlier still ends.
    if (Key.keysym.sym == SDLK_SPACE && !Key.repeat)
        SetHold(Engine, m_bSpaceHolds, bDown && !Viewport.WantsTextInput());
    // Repeats are let through here, unlike for Space.
    if (const auto EditKey = EditKeyOf(Key.keysym.sym); EditKey && bDown) Viewport.InputKey(*EditKey);
}

void FWindowInput::Press(UEngine& Engine, ESource Source, SDL_FingerID Id, FVector2D Position) {
    // A source that is already down only moves, and never takes a second slot.
    if (Move(Engine, Source, Id, Position)) return;
    const auto Free = std::ranges::find(m_Slots, ESource::Nothing, &FSlot::Source);
    // With every slot taken the press is dropped; its later moves and release find no slot and do
    // nothing.
    if (Free == m_Slots.end()) return;
    *Free = {Source, Id};
    Move(Engine, Source, Id, Position);
}

bool FWindowInput::Move(UEngine& Engine, ESource Source, SDL_FingerID Id, FVector2D Position) {
    for (int32 Index = 0; Index < NumTouchSlots; ++Index) {
        // Source and Id must both match, because the mouse and the hold use small numbers that a
        // real finger may share.
        if (m_Slots[Index].Source != Source || m_Slots[Index].Id != Id) continue;
        m_Slots[Index].Position = Position;
        Engine.InputTouch(Index, Position, true);
        return true;
    }
    return false;
}

void FWindowInput::Release(UEngine& Engine, ESource Source, std::optional<SDL_FingerID> Id) {
    for (int32 Index = 0; Index < NumTouchSlots; ++Index) {
        FSlot& Slot = m_Slots[Index];
        // Without an Id the slot's own is compared with itself, so all slots of the source are
        // released.
        if (Slot.Source != Source || Slot.Id != Id.value_or(Slot.Id)) continue;
        Slot.Source = ESource::Nothing;
        Engine.InputTouch(Index, Slot.Position, false);
    }
}

void FWindowInput::SetHold(UEngine& Engine, bool& bHolder, bool bDown) {
    bHolder = bDown;
    // Letting go of Space while the right button is still down gets past this, and the fingers
    // stay.
    if (!IsHoldWanted()) return Release(Engine, ESource::Hold);
    PressHoldWhereFree(Engine);
}

void FWindowInput::PressHoldWhereFree(UEngine& Engine) {
    if (std::ranges::find(m_Slots, ESource::Hold, &FSlot::Source) != m_Slots.end()) return;
    UGameViewportClient& Viewport = *Engine.GetGameViewport();
    // The hit test below needs the widgets where they are now.
    Viewport.UpdateLayout();
    // The hold is for a fight's ring, which no widget covers; over a menu it would tap whatever lies there. Both
    // fingers come down together, or one alone would be a tap.
    const auto IsFree = [&](FVector2D Point) { return !Viewport.HitTest(Point * Engine.GetViewportSize()); };
    if (!std::ranges::all_of(HoldPoints, IsFree)) return;
    m_HoldWorld = Engine.GetWorld();
    // In a 1920 by 1080 viewport the fingers land at about (806, 486) and (1114, 486).
    for (SDL_FingerID Id = 0; Id < std::ssize(HoldPoints); ++Id) {
        Press(Engine, ESource::Hold, Id, HoldPoints[Id] * Engine.GetViewportSize());
    }
}
