#pragma once

#include "UI/Button.h"
#include "UI/TextBlock.h"
#include "UI/UserWidget.h"

DECLARE_ENUM(EAppMsgType, Ok);
DECLARE_ENUM(EAppReturnType, Ok);

/// A message over everything else, with an OK button; it covers the screen, so nothing under it takes a touch, and it
/// goes when OK is tapped. It never waits: the game goes on while it is shown. A layout of a class that extends this
/// one gives it its look; without one it has a plain look of its own.
class UMessageDialog : public UUserWidget {
    DECLARE_CLASS(UMessageDialog, UUserWidget)
public:
    UMessageDialog();

    void SetMessage(const FText& Title, const FText& Message);
    void Dismiss();

    EReply NativeOnPointerDown(const FGeometry& Geometry, const FPointerEvent& Event) override;

    TObjectPtr<UTextBlock> mTitleText;
    /// What the layout sets the title apart with, a band and a rule, say: with no title it goes too, so that the
    /// message stands at the top of the card rather than under an empty band.
    TObjectPtr<UWidget> TitleBand;
    TObjectPtr<UTextBlock> mMessageText;
    TObjectPtr<UButton> mOkButton;

    /// Fires once, as the dialog goes.
    TScriptEvent<EAppReturnType> OnDismissed;

protected:
    void Initialize() override;
    void NativeConstruct() override;
    void NativeDestruct() override;

private:
    bool m_bDismissed = false;
};

struct FMessageDialog {
    /// Shows the message on the top layer of the viewport and returns the dialog at once; every dialog opened stays
    /// until its own OK, the newest in front. Without a viewport the message is only logged, and null returned.
    static UMessageDialog* Open(EAppMsgType Type, const FText& Message, const FText& Title = FText());
    /// The dialogs that are shown, oldest first.
    static std::vector<UMessageDialog*> GetOpenDialogs();

    /// The asset path of the class of the dialogs that Open makes; empty, or a class that is no dialog, for the plain
    /// one.
    static inline FString DialogClassPath;
    /// Above every layer of the game's own.
    static constexpr int32 ZOrder = 100;
};
