#pragma once

#include "UI/Painter.h"

class UEngine;
union SDL_Event;

/// The keys that the console line acts on.
enum class EConsoleKey { Toggle, Escape, Enter, Up, Backspace, Other };

/// The developers' one-line console at the foot of the window. The ` key opens it where the engine allows a console;
/// while open it takes every key and all typed text, and Enter runs the line as the engine's console does.
class FConsoleLine {
public:
    /// True when the event was the console's.
    bool Handle(const SDL_Event& Event, UEngine& Engine);
    bool HandleKey(EConsoleKey Key, UEngine& Engine);
    bool HandleText(std::string_view Text);
    bool IsOpen() const { return m_bOpen; }

    void Paint(IPainter& Painter) const;

private:
    void Run(UEngine& Engine);

    bool m_bOpen = false;
    /// The ` that opened it arrives again as typed text.
    bool m_bSwallowText = false;
    FString m_Line;
    FString m_LastLine;
    /// What the last line came to.
    FString m_Outcome;
    bool m_bOutcomeIsProblem = false;
};

/// Draws the engine's on-screen messages, newest on top, in the reference layout.
void PaintOnScreenMessages(const UEngine& Engine, IPainter& Painter);
