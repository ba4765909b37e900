#pragma once

#include "UI/TextBlock.h"

DECLARE_ENUM(ETextCommit, Default, OnEnter, OnUserMovedFocus, OnCleared);

/// A line that the player types into. A tap gives it the keyboard; Enter, Escape or a tap elsewhere commits it.
/// A line that keeps its focus on Enter commits there and stays ready for the next line, as a chat entry does.
class UEditableText : public UTextBlock {
    DECLARE_CLASS(UEditableText, UTextBlock)
public:
    void SetHintText(const FText& Hint) { HintText = Hint; }

    EReply NativeOnPointerDown(const FGeometry& Geometry, const FPointerEvent& Event) override;
    void NativeOnTextInput(std::string_view Typed) override;
    void NativeOnEditKey(EEditKey Key) override;
    void NativeOnFocusLost() override;

    /// Shown, dimmed, while the text is empty.
    FText HintText;
    /// Enter commits without giving the keyboard up; Escape and a tap elsewhere still do.
    bool bKeepFocusOnEnter = false;
    /// The most characters that the player can type in, as many as whoever reads the text takes; 0 for any number.
    /// What is typed past it, a paste's end included, is left out, and what a reader sees as one character (an emoji
    /// with its skin tone, a letter with its accent) goes in whole or not at all. SetText is not held to it.
    int32 MaxCharacters = 0;

    /// Fires for the player's edits, not for SetText.
    TScriptEvent<const FText&> OnTextChanged;
    TScriptEvent<const FText&, ETextCommit> OnTextCommitted;

protected:
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }
    void PaintSelf(IPainter& Painter, const FPaintState& State) override;
    FString GetShownText() const override;
    bool MayShortenLines() const override { return false; }
    bool IsTouchable() const override { return true; }

private:
    void Edit(const FString& NewText);
    bool ShowsHint() const;

    ETextCommit m_CommitMethod = ETextCommit::OnUserMovedFocus;
    float m_CaretTime = 0;
};

/// Editable text on a background, which covers its margin too.
class UEditableTextBox : public UEditableText {
    DECLARE_CLASS(UEditableTextBox, UEditableText)
public:
    FBoxStyle BackgroundStyle;
    FBoxStyle FocusedStyle;

protected:
    void PaintSelf(IPainter& Painter, const FPaintState& State) override;
};
