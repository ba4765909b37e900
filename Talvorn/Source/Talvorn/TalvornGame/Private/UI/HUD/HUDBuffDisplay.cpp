/*
 * Shows a fighter's buffs as icons and lines of text, in up to four slots each. AddBuffButton
 * fills the first hidden slot; a slot leaves through TransitionOut when its time runs out or
 * RemoveIconOf finds its effect. OnTransitionOutFinished then closes the gap by copying each later
 * slot onto the one before it. The widgets stay where they are and only their content, remaining
 * time and running animations move.
 */
#include "UI/HUD/HUDBuffDisplay.h"

#include "Combat/Fighter/CombatCharacter.h"
#include "Core/Containers.h"
#include "Effects/BuffComponent.h"
#include "FighterControl/OverTimeComponent.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Image.h"
#include "UI/ProgressBar.h"
#include "UI/Texture.h"
#include "UI/WidgetAnimation.h"

namespace {

template <class FSlot>
FSlot* FindFreeSlot(const std::vector<TObjectPtr<FSlot>>& Slots) {
    // A slot that is still fading out is visible and so not free yet; it becomes free in Vacate.
    // The slots must not be null, which JoinDisplay sees to.
    const auto Free = std::ranges::find_if(Slots, [](const FSlot* Slot) { return !Slot->IsVisible(); });
    return Free == Slots.end() ? nullptr : Free->Get();
}

template <class FSlot>
void JoinDisplay(std::vector<TObjectPtr<FSlot>>& Slots, UUMGHUDBuffDisplay* Display) {
    // Slots missing from the layout are dropped once here, so the rest of the code can use the
    // lists without null checks.
    std::erase_if(Slots, [](const FSlot* Slot) { return !Slot; });
    for (FSlot* Slot : Slots) Slot->MyDisplay = Display;
}

}  // namespace

// ---- Slots

REFLECT(UUMGHUDBuffSlot) {
    FIELDS(MyDisplay, MyAnimations);
    FUNCTIONS(AddAnimation, OnTransitionOutFinished);
}

// A life of 0 means the slot has no end of its own and stays until it is removed.
void UUMGHUDBuffSlot::Occupy(float Life) {
    LifeLeft = Life;
    SetVisibility(EVisibility::HitTestInvisible);
    TransitionIn();
}

void UUMGHUDBuffSlot::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    // The first test makes this fire once: with 0.02 left and a frame of 0.03 the rest is -0.01,
    // the slot starts to leave, and later frames skip it.
    if (LifeLeft > 0 && (LifeLeft -= InDeltaTime) <= 0) TransitionOut();
}

void UUMGHUDBuffSlot::OnTransitionOutFinished() {
    if (!MyDisplay) return;
    const std::vector<UUMGHUDBuffSlot*> Slots = GetRow();
    // Going from front to back lets each slot read its neighbour before that one is overwritten.
    // When B leaves A B C D, its slot takes C, the next takes D, and the last has no source and is
    // vacated.
    for (auto Slot = std::ranges::find(Slots, this); Slot != Slots.end(); ++Slot) {
        (*Slot)->CopyFrom(Slot + 1 == Slots.end() ? nullptr : Slot[1]);
    }
}

void UUMGHUDBuffSlot::CopyFrom(const UUMGHUDBuffSlot* Source) {
    // This slot's own animations have to end first, or they would go on changing the look copied
    // below.
    StopAllAnimations();
    if (!Source || !Source->IsVisible()) {
        LifeLeft = 0;
        return Vacate();
    }

    SetVisibility(Source->GetVisibility());
    LifeLeft = Source->LifeLeft;
    TakeContent(*Source);
    const std::vector<UWidget*> Own = GetAnimatedParts();
    const std::vector<UWidget*> Theirs = Source->GetAnimatedParts();
    // The parts are paired by position, so GetAnimatedParts must give the same order and number
    // for both slots. Colour and scale are copied because an animation may have left them halfway.
    for (size_t Index = 0; Index < Own.size(); ++Index) {
        if (!Own[Index] || !Theirs[Index]) continue;
        Own[Index]->SetColorAndOpacity(Theirs[Index]->ColorAndOpacity);
        Own[Index]->SetRenderScale(Theirs[Index]->RenderScale);
    }
    for (const UWidgetAnimation* Running : Source->GetPlayingAnimations()) {
        // Each widget owns its animations, so the matching one is found by name and started at the
        // time the source has reached: one that is 0.2 seconds in goes on from 0.2.
        for (UWidgetAnimation* Twin : MyAnimations) {
            if (Twin && Twin->GetFName() == Running->GetFName()) PlayAnimation(Twin, Running->GetCurrentTime());
        }
    }
}

REFLECT(UUMGHUDBuffButton) {
    FIELDS(mBuffBgnd, mBuffImage, mRadialProgress, TempLifeTime, MyBuffComponent, MyOverTimeComponent);
}

void UUMGHUDBuffButton::SetIcon(EHUDBuffIconTypes Type, UTexture2D* Texture) {
    IconType = Type;
    if (mBuffImage) mBuffImage->SetBrushFromTexture(Texture);
    UpdateIconType(Type);
}

void UUMGHUDBuffButton::ShowIcon(EHUDBuffIconTypes Type, UTexture2D* Texture, bool bTemporary) {
    // Drops the links to the previous effect, so that RemoveIconOf cannot match the new icon with
    // it.
    Vacate();
    SetIcon(Type, Texture);
    Occupy(bTemporary ? TempLifeTime : 0.0f);
}

void UUMGHUDBuffButton::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    if (mRadialProgress) {
        // A timed over-time effect takes precedence over the buff, and with neither the ring stays
        // full. After 3 of 12 seconds the value is 1 - 0.25 = 0.75.
        float Left = MyBuffComponent ? MyBuffComponent->GetRemainingFraction() : 1.0f;
        if (const UOverTimeComponent* Effect = MyOverTimeComponent; Effect && Effect->IsTimed()) {
            Left = 1 - Effect->ElapsedTime / Effect->Duration;
        }
        mRadialProgress->SetPercent(Left);
    }
    Super::NativeTick(MyGeometry, InDeltaTime);
}

std::vector<UUMGHUDBuffSlot*> UUMGHUDBuffButton::GetRow() const {
    return {MyDisplay->OrderedBuffButtons.begin(), MyDisplay->OrderedBuffButtons.end()};
}

std::vector<UWidget*> UUMGHUDBuffButton::GetAnimatedParts() const {
    return {mBuffBgnd.Get(), mBuffImage.Get(), mRadialProgress.Get()};
}

void UUMGHUDBuffButton::TakeContent(const UUMGHUDBuffSlot& Source) {
    // The cast holds because GetRow returns only buttons here, and CopyFrom is given slots of the
    // same row.
    const auto& Other = static_cast<const UUMGHUDBuffButton&>(Source);
    MyBuffComponent = Other.MyBuffComponent;
    MyOverTimeComponent = Other.MyOverTimeComponent;
    SetIcon(Other.IconType, Other.mBuffImage ? Other.mBuffImage->Brush.Texture.Get() : nullptr);
}

void UUMGHUDBuffButton::Vacate() {
    MyBuffComponent = nullptr;
    MyOverTimeComponent = nullptr;
    // Hidden, unlike Collapsed, keeps the slot's room in the row, and it is also what marks the
    // slot as free.
    SetVisibility(EVisibility::Hidden);
}

REFLECT(UUMGHUDBuffText) {
    FIELDS(mTextBgnd, mCombatEffectText, Lifetime);
}

void UUMGHUDBuffText::ShowText(const FText& Text) {
    if (mCombatEffectText) mCombatEffectText->SetText(Text);
    Occupy(Lifetime);
}

std::vector<UUMGHUDBuffSlot*> UUMGHUDBuffText::GetRow() const {
    return {MyDisplay->OrderedBuffTexts.begin(), MyDisplay->OrderedBuffTexts.end()};
}

std::vector<UWidget*> UUMGHUDBuffText::GetAnimatedParts() const {
    return {mTextBgnd.Get(), mCombatEffectText.Get()};
}

void UUMGHUDBuffText::TakeContent(const UUMGHUDBuffSlot& Source) {
    const UQuorlTextWidget* Other = static_cast<const UUMGHUDBuffText&>(Source).mCombatEffectText;
    if (mCombatEffectText && Other) mCombatEffectText->SetText(Other->GetText());
}

// ---- The display

REFLECT(UUMGHUDBuffDisplay) {
    FIELDS(mBuffButton1, mBuffButton2, mBuffButton3, mBuffButton4, mBuffText1, mBuffText2, mBuffText3, mBuffText4,
           BuffIcons, ClassIcons, BuffTexts, IsPlayer, OrderedBuffButtons, OrderedBuffTexts);
}

void UUMGHUDBuffDisplay::Initialize() {
    Super::Initialize();
    // This order decides which free slot is filled first and in which direction gaps close.
    OrderedBuffButtons = {mBuffButton1, mBuffButton2, mBuffButton3, mBuffButton4};
    OrderedBuffTexts = {mBuffText1, mBuffText2, mBuffText3, mBuffText4};
    JoinDisplay(OrderedBuffButtons, this);
    JoinDisplay(OrderedBuffTexts, this);
}

UTexture2D* UUMGHUDBuffDisplay::GetIcon(EHUDBuffIconTypes Type) const {
    // The advantage icon depends on the class of the active fighter on this side; without a
    // fighter there is no icon.
    if (Type != EHUDBuffIconTypes::Advantage) return BuffIcons.Get(Type);
    const ACombatCharacter* Fighter = GetActiveFighter(IsPlayer);
    return Fighter ? ValueAt(ClassIcons, EnumIndex(Fighter->CharacterClass)).Get() : nullptr;
}

UUMGHUDBuffButton* UUMGHUDBuffDisplay::AddBuffButton(EHUDBuffIconTypes Type, bool bTemporary) {
    // Text and icon are independent: the line can appear even when the icon is missing or its row
    // is full.
    if (UUMGHUDBuffText* Line = FindFreeSlot(OrderedBuffTexts); Line && !BuffTexts.Get(Type).IsEmpty()) {
        Line->ShowText(BuffTexts.Get(Type));
    }
    UTexture2D* Icon = GetIcon(Type);
    UUMGHUDBuffButton* Slot = Icon ? FindFreeSlot(OrderedBuffButtons) : nullptr;
    if (Slot) Slot->ShowIcon(Type, Icon, bTemporary);
    // Null when there is no icon or no free slot. The new slot is not linked to an effect yet, and
    // RemoveIconOf can find it only once MyBuffComponent or MyOverTimeComponent is set.
    return Slot;
}

void UUMGHUDBuffDisplay::RemoveIconOf(const UObject* Effect) {
    // Slots without an effect hold null links, so a null effect would match one of them and remove
    // the wrong icon.
    if (!Effect) return;
    for (UUMGHUDBuffButton* Slot : OrderedBuffButtons) {
        if (Slot->MyBuffComponent.Get() != Effect && Slot->MyOverTimeComponent.Get() != Effect) continue;
        // Let go now, so that the effect's next icon is not mistaken for this one while it leaves.
        Slot->MyBuffComponent = nullptr;
        Slot->MyOverTimeComponent = nullptr;
        return Slot->TransitionOut();
    }
}
