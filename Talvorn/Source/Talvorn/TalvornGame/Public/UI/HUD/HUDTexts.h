#pragma once

#include "UI/HUD/UMGHUDBase.h"

class UQuorlTextWidget;
class UTextBlock;
class UTexture2D;
struct FCombatDamageEvent;

/// A text that shows for a while and then fades. It is collapsed in between.
class UUMGHUDBaseText : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUDBaseText, UUMGHUDBase)
public:
    void ShowText(const FText& Text, const FLinearColor& Color);
    void SetTextAndColor(const FText& Text, const FLinearColor& Color);

    TObjectPtr<UQuorlTextWidget> mText;
    float Lifetime = 1.5f;
    float FadeTime = 0.5f;
    float CurrentLifetime = 0.0f;
    float CurrentFadeTime = 0.0f;
    int32 OriginalFontSize = 0;
    bool TextInitialized = false;

protected:
    void Initialize() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }
    virtual void OnLifetimeEnded() {}
    virtual void OnFadeEnded() {}
    UTextBlock* GetTextBlock() const;
};

/// A number that pops up on a fighter and drifts up and away from the opponent.
class UUMGHUDFloatingText : public UUMGHUDBaseText {
    DECLARE_CLASS(UUMGHUDFloatingText, UUMGHUDBaseText)
public:
    UUMGHUDFloatingText();

    FName InitialBoneName = "Spine2";
    /// The farthest drift, as shares of the viewport.
    FVector2D MaxOffset{0.125f, 0.145f};

protected:
    void Launch(const ACombatCharacter& Fighter, int32 Amount, const FLinearColor& Color);
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

private:
    FVector2D ScreenPosition;
    FVector2D Offset;
};

class UUMGHUDDamageText : public UUMGHUDFloatingText {
    DECLARE_CLASS(UUMGHUDDamageText, UUMGHUDFloatingText)
public:
    void ShowDamage(const ACombatCharacter& Victim, int32 Amount, const FCombatDamageEvent& DamageEvent, bool bCritical,
                    bool bLethal, bool bBlocked);

    static constexpr FLinearColor Magenta{1, 0, 1, 1};
    FLinearColor NormalDamageColor = FLinearColor::White;
    FLinearColor SpecialDamageColor = FLinearColor::Yellow;
    FLinearColor CritDamageColor = FLinearColor::Red;
    FLinearColor DamageAuraColor = Magenta;
    FLinearColor DamageShieldColor = Magenta;
    FLinearColor ReflectDamageColor = Magenta;
    FLinearColor BlockDamageColor = FLinearColor::FromBytes(50, 153, 204);
    FLinearColor FuryDamageColor = FLinearColor::Red;
    FLinearColor DOTDamageColor = Magenta;
    /// A critical or lethal number grows from nothing to this size in that time.
    float CritScaleFactor = 1.5f;
    float CritScaleInTime = 0.25f;
    float BlockScaleFactor = 0.8f;
    /// For the layout's script.
    FLinearColor LethalDamageColor = FLinearColor::Red;
    float LethalScaleFactor = 2.0f;
    float CritScaleOutTime = 0.3f;

protected:
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

private:
    FLinearColor ChooseColor(const ACombatCharacter& Victim, const FCombatDamageEvent& DamageEvent) const;
    void SetFontSize(int32 Size) const;

    /// Set while the number grows.
    std::optional<float> ScaleTimeLeft;
};

class UUMGHUDHealText : public UUMGHUDFloatingText {
    DECLARE_CLASS(UUMGHUDHealText, UUMGHUDFloatingText)
public:
    void ShowHeal(const ACombatCharacter& Fighter, int32 Amount) { Launch(Fighter, Amount, HealTextColor); }

    FLinearColor HealTextColor = FLinearColor::Green;
};

/// A side's status line. Of the messages that wait their turn, the newest comes first.
class UUMGHUDStatusText : public UUMGHUDBaseText {
    DECLARE_CLASS(UUMGHUDStatusText, UUMGHUDBaseText)
public:
    void ShowOrQueue(const FText& Message);

    std::vector<FText> StatusMessageQueue;

protected:
    void OnLifetimeEnded() override;
};

/// The fight's countdown.
class UUMGHUDTimerText : public UUMGHUDBaseText {
    DECLARE_CLASS(UUMGHUDTimerText, UUMGHUDBaseText)
public:
    UUMGHUDTimerText();

    void ShowTime(int32 Seconds);
    void SetTime(int32 Seconds);

    /// Raised by every SetTime once the time has been short.
    SCRIPT_EVENT(PlayLowTimeWarning, void());
    SCRIPT_EVENT(StopLowTimeWarning, void());

private:
    bool bLowTimeWarning = false;
    /// The seconds that the text shows, so that it is formatted only when they change.
    std::optional<int32> ShownSeconds;
};

/// The banner that opens and closes a fight. Its script must end the opening with ShowHUD and the HUD's StartFight,
/// and the closing with ShowMatchResults.
class UUMGHUDFightText : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUDFightText, UUMGHUDBase)
public:
    void LoadHUDAssets() override;
    void ShowBeginText();
    void ShowEndOfFightText(bool bPlayerWon, int32 NumStars);
    /// Makes way for the HUD.
    void ShowHUD();
    void ShowMatchResults();
    bool GetMatchEnded() const;

    SCRIPT_EVENT(ShowBeginFightText, void());
    SCRIPT_EVENT(SetModifierIcons, void());
    SCRIPT_EVENT(ShowFightModsText, void());
    SCRIPT_EVENT(ShowDefeatText, void());
    SCRIPT_EVENT(ShowVictoryText, void());
    SCRIPT_EVENT(ShowVictoryWStarsText, void());
    SCRIPT_EVENT(StartVictoryStarAnimations, void(int32 NumStars));

    FText BeginText, VictoryText, DefeatText;
    std::vector<TObjectPtr<UTexture2D>> LoadedFightModifierIcons;

private:
    void GatherModifierIcons();
    void Appear();
};
