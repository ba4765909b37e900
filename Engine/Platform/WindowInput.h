#pragma once

#include "Platform/Sdl.h"
#include "World/Engine.h"

/// Hands the engine a window's events as touches. The mouse is one finger, and Space or the right button is two.
class FWindowInput {
public:
    /// Area is the part of the window that shows the viewport, in the same units as WindowSize.
    void Handle(const SDL_Event& Event, UEngine& Engine, FVector2D WindowSize, const SDL_Rect& Area);
    void ReleaseAll(UEngine& Engine);
    /// Once a frame: a hold that found its place covered comes down as soon as the place is clear, and one that came
    /// down on a world that has gone since comes down again on the new one, so that Space or the right button held
    /// from a menu, through a loading screen or an opening holds the fight's ring once it is there.
    void Update(UEngine& Engine);

private:
    /// What holds a touch slot down.
    enum class ESource { Nothing, Mouse, Hold, Finger };
    struct FSlot {
        ESource Source = ESource::Nothing;
        SDL_FingerID Id = 0;
        FVector2D Position;
    };

    void HandleKey(const SDL_KeyboardEvent& Key, UEngine& Engine);
    /// A press takes the first free slot.
    void Press(UEngine& Engine, ESource Source, SDL_FingerID Id, FVector2D Position);
    /// False when that source is not down.
    bool Move(UEngine& Engine, ESource Source, SDL_FingerID Id, FVector2D Position);
    void Release(UEngine& Engine, ESource Source, std::optional<SDL_FingerID> Id = {});
    /// Space and the right button each hold the same two fingers: they stay down while either is held.
    void SetHold(UEngine& Engine, bool& bHolder, bool bDown);
    bool IsHoldWanted() const { return m_bSpaceHolds || m_bRightButtonHolds; }
    void PressHoldWhereFree(UEngine& Engine);

    std::array<FSlot, NumTouchSlots> m_Slots;
    FVector2D m_Mouse;
    bool m_bSpaceHolds = false;
    bool m_bRightButtonHolds = false;
    /// The world that the hold's fingers came down on.
    TWeakObjectPtr<UWorld> m_HoldWorld;
    bool m_bMinimized = false;
};
