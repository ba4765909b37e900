#pragma once

#include "Object/EnumTable.h"
#include "UI/HUD/HUDPortraits.h"

class UBuffComponent;
class UOverTimeComponent;
class UUMGHUDBuffDisplay;

/// One place in a row that is kept packed: when a slot has played its way out, those behind it move up. A slot is free
/// while it is not visible.
class UUMGHUDBuffSlot : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUDBuffSlot, UUMGHUDBase)
public:
    /// Names an animation that goes on in the next slot when the content moves up.
    void AddAnimation(UWidgetAnimation* WidgetAnimation) { MyAnimations.push_back(WidgetAnimation); }
    /// The script calls it at the end of TransitionOut.
    void OnTransitionOutFinished();

    SCRIPT_EVENT(TransitionIn, void());
    SCRIPT_EVENT(TransitionOut, void());

    TWeakObjectPtr<UUMGHUDBuffDisplay> MyDisplay;
    std::vector<TObjectPtr<UWidgetAnimation>> MyAnimations;

protected:
    /// With a life above 0 the slot leaves by itself after that long.
    void Occupy(float Life);
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }

    /// The row that the slot is in, front first.
    virtual std::vector<UUMGHUDBuffSlot*> GetRow() const = 0;
    /// The parts whose colour and scale the animations change.
    virtual std::vector<UWidget*> GetAnimatedParts() const = 0;
    /// The source is of the same class.
    virtual void TakeContent(const UUMGHUDBuffSlot& Source) = 0;
    virtual void Vacate() = 0;

private:
    void CopyFrom(const UUMGHUDBuffSlot* Source);

    float LifeLeft = 0.0f;
};

/// An effect's icon, in a ring that shows the time it has left.
class UUMGHUDBuffButton : public UUMGHUDBuffSlot {
    DECLARE_CLASS(UUMGHUDBuffButton, UUMGHUDBuffSlot)
public:
    void ShowIcon(EHUDBuffIconTypes Type, UTexture2D* Texture, bool bTemporary);

    SCRIPT_EVENT(UpdateIconType, void(EHUDBuffIconTypes IconType));

    TObjectPtr<UImage> mBuffBgnd, mBuffImage;
    TObjectPtr<UProgressBar> mRadialProgress;
    float TempLifeTime = 0.75f;
    EHUDBuffIconTypes IconType = EHUDBuffIconTypes::Default;
    TObjectPtr<UBuffComponent> MyBuffComponent;
    TObjectPtr<UOverTimeComponent> MyOverTimeComponent;

protected:
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    std::vector<UUMGHUDBuffSlot*> GetRow() const override;
    std::vector<UWidget*> GetAnimatedParts() const override;
    void TakeContent(const UUMGHUDBuffSlot& Source) override;
    void Vacate() override;

private:
    void SetIcon(EHUDBuffIconTypes Type, UTexture2D* Texture);
};

/// Names an effect for a moment as it starts.
class UUMGHUDBuffText : public UUMGHUDBuffSlot {
    DECLARE_CLASS(UUMGHUDBuffText, UUMGHUDBuffSlot)
public:
    void ShowText(const FText& Text);

    TObjectPtr<UImage> mTextBgnd;
    TObjectPtr<UQuorlTextWidget> mCombatEffectText;
    float Lifetime = 0.5f;

protected:
    std::vector<UUMGHUDBuffSlot*> GetRow() const override;
    std::vector<UWidget*> GetAnimatedParts() const override;
    void TakeContent(const UUMGHUDBuffSlot& Source) override;
    void Vacate() override { SetVisibility(EVisibility::Collapsed); }
};

/// The effects on one side's fighter: four icons, and four lines that name new ones.
class UUMGHUDBuffDisplay : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUDBuffDisplay, UUMGHUDBase)
public:
    /// Null when the type has no icon, or no slot is free.
    UUMGHUDBuffButton* AddBuffButton(EHUDBuffIconTypes Type, bool bTemporary);
    /// Plays out the icon of a buff or of an over-time component.
    void RemoveIconOf(const UObject* Effect);

    TObjectPtr<UUMGHUDBuffButton> mBuffButton1, mBuffButton2, mBuffButton3, mBuffButton4;
    TObjectPtr<UUMGHUDBuffText> mBuffText1, mBuffText2, mBuffText3, mBuffText4;
    TEnumTable<TObjectPtr<UTexture2D>, EHUDBuffIconTypes> BuffIcons;
    /// For the type Advantage.
    FClassIcons ClassIcons;
    TEnumTable<FText, EHUDBuffIconTypes> BuffTexts;
    bool IsPlayer = false;

    /// The slots that the layout has, front first.
    std::vector<TObjectPtr<UUMGHUDBuffButton>> OrderedBuffButtons;
    std::vector<TObjectPtr<UUMGHUDBuffText>> OrderedBuffTexts;

protected:
    void Initialize() override;

private:
    UTexture2D* GetIcon(EHUDBuffIconTypes Type) const;
};
