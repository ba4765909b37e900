/*
 * Turns SDL events into edits of a single command line, has the engine run it and paints the
 * result; a separate function paints the engine's messages. Handle sorts the events and tells the
 * caller whether the console took them, HandleKey opens, closes and edits, and HandleText appends
 * what is typed. Run leaves its result in m_Outcome, which Paint shows in a row above the line.
 */
#include "Platform/ConsoleLine.h"

#include "Core/Strings.h"
#include "Platform/Sdl.h"

#include "UI/GameViewportClient.h"
#include "World/Engine.h"

namespace {

constexpr float Height = 44;
constexpr float Margin = 16;
constexpr FFontStyle LineFont{.Face = EFontFace::Body, .Size = 20};
constexpr FFontStyle MessageFont{.Face = EFontFace::Bold, .Size = 20, .OutlineSize = 2};
// The middle of the first message's line, not its top edge.
constexpr float MessageTop = 96;
constexpr float MessageLineHeight = 26;

constexpr FLinearColor BackColor = FLinearColor::FromBytes(10, 12, 28, 235);
constexpr FLinearColor TextColor = FLinearColor::FromBytes(235, 238, 255);
constexpr FLinearColor OutcomeColor = FLinearColor::FromBytes(140, 220, 150);
constexpr FLinearColor ProblemColor = FLinearColor::FromBytes(255, 120, 110);

EConsoleKey KeyOf(SDL_Keycode Code) {
    switch (Code) {
        case SDLK_BACKQUOTE: return EConsoleKey::Toggle;
        case SDLK_ESCAPE: return EConsoleKey::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EConsoleKey::Enter;
        case SDLK_UP: return EConsoleKey::Up;
        case SDLK_BACKSPACE: return EConsoleKey::Backspace;
        default: return EConsoleKey::Other;
    }
}

}  // namespace

bool FConsoleLine::Handle(const SDL_Event& Event, UEngine& Engine) {
    switch (Event.type) {
        // Repeats count only while the console is open: a held Backspace goes on deleting, but a
        // key that was already held cannot open it.
        case SDL_KEYDOWN: return !Event.key.repeat || m_bOpen ? HandleKey(KeyOf(Event.key.keysym.sym), Engine) : false;
        case SDL_KEYUP: return m_bOpen;
        case SDL_TEXTINPUT: return HandleText(Event.text.text);
        default: return false;
    }
}

bool FConsoleLine::HandleKey(EConsoleKey Key, UEngine& Engine) {
    if (!m_bOpen) {
        if (Key != EConsoleKey::Toggle || !Engine.IsConsoleAllowed()) return false;
        m_bOpen = m_bSwallowText = true;
        // m_LastLine and m_Outcome stay, so a reopened console still shows the last result, and Up
        // still works.
        m_Line.clear();
        SDL_StartTextInput();
        return true;
    }
    // A further key ends the wait for the opening key's text, so that a ` typed later is kept.
    m_bSwallowText = false;
    switch (Key) {
        case EConsoleKey::Toggle:
        case EConsoleKey::Escape: m_bOpen = false; break;
        case EConsoleKey::Enter: Run(Engine); break;
        case EConsoleKey::Up: m_Line = m_LastLine; break;
        // Cuts a whole character, which can be several bytes; taking one byte could leave broken
        // UTF-8.
        case EConsoleKey::Backspace: m_Line.resize(PreviousCharacterBoundary(m_Line, m_Line.size())); break;
        case EConsoleKey::Other: break;
    }
    return true;
}

bool FConsoleLine::HandleText(std::string_view Text) {
    if (!m_bOpen) return false;
    // The flag lasts for one piece of text and drops it only if it is the `, so other text is
    // never lost.
    if (!std::exchange(m_bSwallowText, false) || Text != "`") m_Line += Text;
    return true;
}

void FConsoleLine::Run(UEngine& Engine) {
    if (m_Line.empty()) return;
    // Stored before the line runs, so Up also brings back one that failed, ready to be corrected.
    m_LastLine = m_Line;
    FString Problem;
    m_bOutcomeIsProblem = !Engine.Exec(m_Line, &Problem);
    m_Outcome = m_bOutcomeIsProblem ? Problem : "ran: " + m_Line;
    if (m_bOutcomeIsProblem)
        LogWarning("Console: {}", m_Outcome);
    else
        LogInfo("Console: {}", m_Outcome);
    m_Line.clear();
}

void FConsoleLine::Paint(IPainter& Painter) const {
    if (!m_bOpen) return;
    constexpr float Width = UGameViewportClient::ReferenceWidth;
    // One row of 44 units, or two once there is an outcome. The middles of the two rows then lie
    // 66 and 22 above the foot.
    const float Top = UGameViewportClient::ReferenceHeight - Height * (m_Outcome.empty() ? 1 : 2);
    Painter.DrawBox({0, Top, Width, UGameViewportClient::ReferenceHeight - Top}, {.Color = BackColor});
    float Middle = Top + Height / 2;
    if (!m_Outcome.empty()) {
        Painter.DrawText(m_Outcome, {Margin, Middle}, LineFont, m_bOutcomeIsProblem ? ProblemColor : OutcomeColor,
                         ETextEmoji::InTheirColours);
        Middle += Height;
    }
    Painter.DrawText("> " + m_Line + "_", {Margin, Middle}, LineFont, TextColor, ETextEmoji::InTheirColours);
}

void PaintOnScreenMessages(const UEngine& Engine, IPainter& Painter) {
    float Middle = MessageTop;
    for (const FOnScreenMessage& Message : Engine.GetOnScreenMessages()) {
        // At the right, under the top bar, where menus keep little.
        const float Width = Painter.MeasureText(Message.Text, MessageFont);
        // Text starts at its left end, so its measured width is taken off to line the messages up
        // at the right margin.
        Painter.DrawText(Message.Text, {UGameViewportClient::ReferenceWidth - Margin - Width, Middle}, MessageFont,
                         Message.Color, ETextEmoji::InTheirColours);
        Middle += MessageLineHeight;
    }
}
