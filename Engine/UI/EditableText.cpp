/*
 * Turns typed text and editing keys into edits, commits and a blinking caret. Typing and Backspace
 * go through Edit, which stores the text and announces it. Enter and Escape normally just note a
 * commit method and give up the focus; the commit itself then comes from NativeOnFocusLost, which
 * a tap elsewhere reaches too.
 */
#include "UI/EditableText.h"

#include "Core/Strings.h"
#include "UI/GameViewportClient.h"

#include <cmath>
#include <utility>

namespace {

constexpr float HintOpacity = 0.45f;
constexpr float CaretWidth = 2;
constexpr float BlinkSeconds = 1;

}  // namespace

EReply UEditableText::NativeOnPointerDown(const FGeometry&, const FPointerEvent&) {
    SetKeyboardFocus();
    return EReply::Handled;
}

void UEditableText::NativeOnTextInput(std::string_view Typed) {
    const size_t Before = Text.ToString().size();
    FString Edited = Text.ToString() + FString(Typed);
    if (MaxCharacters > 0) {
        // Whole or not at all, also where the rest of one comes in the next input, as the end of a long paste does.
        const size_t End = EndOfWholeCharacters(Edited, MaxCharacters);
        // With a limit of 5, typing "xyz" after "abcd" leaves "abcdx". On a full line, or one that
        // SetText made longer than the limit, End is not past Before, so the text stays uncut and
        // no change is announced.
        if (End <= Before) return;
        Edited.resize(End);
    }
    Edit(Edited);
}

void UEditableText::NativeOnEditKey(EEditKey Key) {
    if (Key == EEditKey::Enter && bKeepFocusOnEnter) {
        // A copy, as the handlers get a reference and one of them may change Text meanwhile.
        const FText Committed = Text;
        OnTextCommitted.Broadcast(Committed, ETextCommit::OnEnter);
        return;
    }
    if (Key != EEditKey::Backspace) {
        // Set first, because SetKeyboardFocus calls NativeOnFocusLost before it returns. OnCleared
        // is only the method's name here: the text is kept.
        m_CommitMethod = Key == EEditKey::Enter ? ETextCommit::OnEnter : ETextCommit::OnCleared;
        UGameViewportClient::Get()->SetKeyboardFocus(nullptr);
        return;
    }
    // What a reader sees as one character goes whole: an emoji with its skin tone, a flag, a family.
    const FString Typed = Text.ToString();
    if (!Typed.empty()) Edit(Typed.substr(0, PreviousCharacterBoundary(Typed, Typed.size())));
}

void UEditableText::Edit(const FString& NewText) {
    const FText Edited = FText::FromString(NewText);
    Text = Edited;
    // Starts the blink anew, so that the caret shows right after an edit.
    m_CaretTime = 0;
    OnTextChanged.Broadcast(Edited);
}

void UEditableText::NativeOnFocusLost() {
    const FText Committed = Text;
    // The method is back at OnUserMovedFocus before the handlers run, so one Enter does not mark
    // later commits.
    OnTextCommitted.Broadcast(Committed, std::exchange(m_CommitMethod, ETextCommit::OnUserMovedFocus));
}

void UEditableText::NativeTick(const FGeometry&, float InDeltaTime) {
    // Wraps round and keeps the remainder: 0.9 + 0.3 seconds becomes 0.2.
    m_CaretTime = std::fmod(m_CaretTime + InDeltaTime, BlinkSeconds);
}

bool UEditableText::ShowsHint() const {
    return Text.IsEmpty() && !HasKeyboardFocus();
}

FString UEditableText::GetShownText() const {
    return ShowsHint() ? HintText.ToString() : Super::GetShownText();
}

void UEditableText::PaintSelf(IPainter& Painter, const FPaintState& State) {
    Super::PaintSelf(Painter, State.Tinted({1, 1, 1, ShowsHint() ? HintOpacity : 1}));
    if (!HasKeyboardFocus() || m_CaretTime > BlinkSeconds / 2) return;
    const FVector2D End = GetEndOfText();
    FBoxStyle Caret;
    Caret.Color = {1, 1, 1, 1};
    Painter.DrawBox({End.X + 1, End.Y - Font.Size / 2, CaretWidth, Font.Size}, Caret);
}

void UEditableTextBox::PaintSelf(IPainter& Painter, const FPaintState& State) {
    // The background reaches out into the margin, which so becomes the text's padding.
    const FVector2D Size = GetCachedGeometry().Size + Margin.GetTotal();
    Painter.SetState(State);
    // A 200 by 40 text with a margin of 10 on each side gets a 220 by 60 box at (-10, -10). It is
    // drawn before the text, which would otherwise be covered.
    Painter.DrawBox({-Margin.Left, -Margin.Top, Size.X, Size.Y},
                    HasKeyboardFocus() && !FocusedStyle.IsEmpty() ? FocusedStyle : BackgroundStyle);
    Super::PaintSelf(Painter, State);
}

REFLECT(UEditableText) {
    FIELDS(HintText, bKeepFocusOnEnter, MaxCharacters, OnTextChanged, OnTextCommitted);
    FUNCTIONS(SetHintText);
}

REFLECT(UEditableTextBox) {
    FIELDS(BackgroundStyle, FocusedStyle);
}
