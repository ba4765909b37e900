#pragma once

#include "UI/Frontend/Components/ComponentBase.h"
#include "UI/Frontend/Components/UISound.h"

class UButton;
class UPrice;
class UPriceTag;
class UQuorlTextWidget;
class UTexture2D;

/// A labelled button that sounds, calls its owner and reports to the tutorial.
class UMenuButton : public UComponentBase {
    DECLARE_CLASS(UMenuButton, UComponentBase)
public:
    virtual void OnClick();
    void SimulateClick() { OnClick(); }
    /// Lasts until the next construction, which shows mButtonText again.
    void SetText(const FText& Text);

    TDelegate<void(UMenuButton*)> OnClickedCallback;
    FText mButtonText;
    TObjectPtr<UButton> mBtn;
    TObjectPtr<UQuorlTextWidget> mText;
    TAssetPtr<USoundCue> OnClickSound{"/Game/Audio/SND_UI_InGame/sfx_ui_cursor_Cue.sfx_ui_cursor_Cue"};

protected:
    void NativeConstruct() override;
};

DECLARE_ENUM(ECommonButtonColor, Blue, Orange);

/// The usual button. Its click counts when its animation has ended, and its menu takes no input meanwhile.
class UCommonButton : public UMenuButton {
    DECLARE_CLASS(UCommonButton, UMenuButton)
public:
    void OnClick() override;
    void SetButtonTexture(UTexture2D* blueTexture, UTexture2D* orangeTexture);
    void SetButtonColor(ECommonButtonColor inColor);
    void AssignTextures();
    /// Shows the end of the click animation at once, without a click.
    void PlayClickAnimFromEnd();

    SCRIPT_EVENT(TriggerBlueprintClickEventDispatcher, void());

    ECommonButtonColor mButtonColor = ECommonButtonColor::Blue;
    TObjectPtr<UTexture2D> mBlueTexture;
    TObjectPtr<UTexture2D> mOrangeTexture;
    TObjectPtr<UWidgetAnimation> mClickAnim;

protected:
    void SynchronizeProperties() override;

private:
    void OnClickAnimFinished();
};

class UCommonButtonWithContent : public UCommonButton {
    DECLARE_CLASS(UCommonButtonWithContent, UCommonButton)
};

class UCommonButtonWithPriceTag : public UCommonButton {
    DECLARE_CLASS(UCommonButtonWithPriceTag, UCommonButton)
public:
    void SetPriceTagData(UPrice* priceData);

    TObjectPtr<UPriceTag> mPriceTag;
};

/// A button that every click switches on or off.
class UToggleButton : public UMenuButton {
    DECLARE_CLASS(UToggleButton, UMenuButton)
public:
    void OnClick() override;
    /// Does not run the callback.
    void SetToggleState(bool state);
    bool GetToggleState() const { return mCurState; }

    SCRIPT_EVENT(UpdateVisualToggleState, void(bool bState));

    TDelegate<void(bool)> OnToggledCallback;

private:
    bool mCurState = false;
};
