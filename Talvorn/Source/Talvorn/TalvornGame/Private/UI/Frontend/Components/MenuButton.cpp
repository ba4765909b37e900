/*
 * Passes a click on to whoever bound OnClickedCallback, plus the sound and the tutorial notice.
 * The plain button does this at once. The common button shuts its input behind ClickGate, plays
 * its animation, and reports the click when that ends. The toggle adds a state that flips with the
 * click, and the price tag variant hands its data to an inner widget.
 */
#include "UI/Frontend/Components/MenuButton.h"

#include "Store/Price.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/PriceTag.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Texture.h"

namespace {
constexpr const char* ClickGate = "CLICK ANIM";
}

void UMenuButton::NativeConstruct() {
    Super::NativeConstruct();
    SetText(mButtonText);
    if (mBtn) mBtn->OnClicked.Add(this, &UMenuButton::OnClick);
}

void UMenuButton::OnClick() {
    PlayUISound(OnClickSound);
    OnClickedCallback.ExecuteIfBound(this);
    HandleTutorialNotify();
}

void UMenuButton::SetText(const FText& Text) {
    if (mText) mText->SetText(Text);
}

void UCommonButton::SynchronizeProperties() {
    Super::SynchronizeProperties();
    SetText(mButtonText);
}

void UCommonButton::SetButtonTexture(UTexture2D* blueTexture, UTexture2D* orangeTexture) {
    // Both textures are kept even without mBtn, so that a later AssignTextures can still use them.
    mBlueTexture = blueTexture;
    mOrangeTexture = orangeTexture;
    AssignTextures();
}

void UCommonButton::SetButtonColor(ECommonButtonColor inColor) {
    mButtonColor = inColor;
    AssignTextures();
    // The layout styles the button from its colour, and does so again for the new one.
    PostSynchronizeProperties();
}

void UCommonButton::AssignTextures() {
    // A colour other than Orange gets the blue texture.
    if (mBtn) mBtn->SetTexture(mButtonColor == ECommonButtonColor::Orange ? mOrangeTexture : mBlueTexture);
}

void UCommonButton::OnClick() {
    // A second click would take a second gate, and the one animation would give only one back.
    if (IsAnimationPlaying(mClickAnim)) return;
    PlayUISound(OnClickSound);
    SetInputEnabled(false, ClickGate);
    // Without an animation nothing would report the end, so the finish runs here and gives the
    // gate straight back.
    if (!mClickAnim) return OnClickAnimFinished();
    mClickAnim->OnAnimationFinished.RemoveAll(this);
    mClickAnim->OnAnimationFinished.Add(this, &UCommonButton::OnClickAnimFinished);
    Play(mClickAnim);
}

void UCommonButton::OnClickAnimFinished() {
    // Unbinding keeps a later play of the same animation, such as PlayClickAnimFromEnd, from
    // counting as a click.
    if (mClickAnim) mClickAnim->OnAnimationFinished.RemoveAll(this);
    // Input comes back before the callbacks run, so a callback that sets its own gate is not
    // undone here.
    SetInputEnabled(true, ClickGate);
    OnClickedCallback.ExecuteIfBound(this);
    HandleTutorialNotify();
    TriggerBlueprintClickEventDispatcher();
}

void UCommonButton::PlayClickAnimFromEnd() {
    // Starting at the end time gives the button its final look without playing the movement.
    if (mClickAnim) PlayAnimation(mClickAnim, mClickAnim->GetEndTime());
}

void UCommonButtonWithPriceTag::SetPriceTagData(UPrice* priceData) {
    if (mPriceTag) mPriceTag->SetData(priceData);
}

void UToggleButton::OnClick() {
    Super::OnClick();
    // The state flips before the callback, so listeners get the new value: false becomes true, and
    // true is sent.
    SetToggleState(!mCurState);
    OnToggledCallback.ExecuteIfBound(mCurState);
}

void UToggleButton::SetToggleState(bool state) {
    mCurState = state;
    UpdateVisualToggleState(mCurState);
}

REFLECT(UMenuButton) {
    FIELDS(mButtonText, mBtn, mText, OnClickSound, OnClickedCallback);
    FUNCTIONS(OnClick, SimulateClick, SetText);
}

REFLECT(UCommonButton) {
    FIELDS(mButtonColor, mBlueTexture, mOrangeTexture, mClickAnim);
    FUNCTIONS(SetButtonTexture, SetButtonColor, AssignTextures);
}

REFLECT(UCommonButtonWithContent) {}

REFLECT(UCommonButtonWithPriceTag) {
    FIELDS(mPriceTag);
    FUNCTIONS(SetPriceTagData);
}

REFLECT(UToggleButton) {
    FIELDS(mCurState, OnToggledCallback);
    FUNCTIONS(SetToggleState, GetToggleState);
}
