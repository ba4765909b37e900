#pragma once

#include "UI/HUD/MiniGames/MiniGameBase.h"

class UButton;

// Each game's Configure takes its own properties, and comes before StartMiniGame.

/// The base of the games whose score is the number of inputs made.
class UUMGHUDMiniGameCounting : public UUMGHUDMiniGameBase {
    DECLARE_CLASS(UUMGHUDMiniGameCounting, UUMGHUDMiniGameBase)
public:
    float GetScore() const override { return static_cast<float>(CurrentNumInputs); }

protected:
    /// Makes all of the AI's inputs at once, and ends the game.
    void PlayAsAI();
};

/// Tap as often as possible.
class UUMGHUDMiniGameMash : public UUMGHUDMiniGameCounting {
    DECLARE_CLASS(UUMGHUDMiniGameMash, UUMGHUDMiniGameCounting)
public:
    void StartMiniGame(const FMinigameInitProperties& Init, ACombatCharacter& Instigator,
                       UCombatAttackBase* Attack) override;
    void OnButtonPressed();

    SCRIPT_EVENT(PlayMashedAnim, void());

    TObjectPtr<UButton> mMainButton;
    bool MiniGameMashInitialized = false;

protected:
    void Initialize() override;
};

/// Repeat one swipe. No gesture reaches the fighter meanwhile.
class UUMGHUDMiniGameSwipe : public UUMGHUDMiniGameCounting {
    DECLARE_CLASS(UUMGHUDMiniGameSwipe, UUMGHUDMiniGameCounting)
public:
    void Configure(const FSwipeMinigameInitProperties& Properties) { SwipeProperties = Properties; }
    void StartMiniGame(const FMinigameInitProperties& Init, ACombatCharacter& Instigator,
                       UCombatAttackBase* Attack) override;
    bool HandleGesture(EInputGestures Gesture) override;

    SCRIPT_EVENT(InitializeArrow, void(EInputGestures GestureType, ESwipePosition SwipePosition));

private:
    FSwipeMinigameInitProperties SwipeProperties;
};

/// Tap once, as late in the indicator's loop as possible.
class UUMGHUDMiniGameAccuracyMeter : public UUMGHUDMiniGameBase {
    DECLARE_CLASS(UUMGHUDMiniGameAccuracyMeter, UUMGHUDMiniGameBase)
public:
    void Configure(const FAccuracyMeterMinigameProperties& Properties) { IndicatorSpeed = Properties.IndicatorSpeed; }
    void StartMiniGame(const FMinigameInitProperties& Init, ACombatCharacter& Instigator,
                       UCombatAttackBase* Attack) override;
    void OnButtonPressed();
    float GetScore() const override { return CurrentScore; }

    TObjectPtr<UButton> mMainButton;
    /// A tap after this time of the loop scores 1.
    float PerfectZoneTime = 0.0f;
    FName LoopAnimName;
    float IndicatorSpeed = 1.0f;
    float CurrentScore = 0.0f;
    /// For layouts that show how well the AI did.
    float FakedAIPerfomance = 0.0f;
    bool AccuracyMeterInitialized = false;

protected:
    void Initialize() override;
};

/// The base of the games whose score is the index of a choice.
class UUMGHUDMiniGameChoice : public UUMGHUDMiniGameBase {
    DECLARE_CLASS(UUMGHUDMiniGameChoice, UUMGHUDMiniGameBase)
public:
    float GetScore() const override { return static_cast<float>(CurrentSelection); }

    int32 CurrentSelection = 0;

protected:
    void Choose(int32 Selection);
    /// Null when the name is no button's.
    UButton* BindButton(FName ButtonName, FSimpleDelegate OnPressed);
    static void ShowOnButton(UButton* Button, UTexture2D* Texture, USoundCue* Sound);
};

/// Pick one of three. The AI, and a player who runs out of time, get one at random.
class UUMGHUDMiniGameMultiSelect : public UUMGHUDMiniGameChoice {
    DECLARE_CLASS(UUMGHUDMiniGameMultiSelect, UUMGHUDMiniGameChoice)
public:
    void Configure(const FMultiSelectMinigameProperties& Properties);
    void StartMiniGame(const FMinigameInitProperties& Init, ACombatCharacter& Instigator,
                       UCombatAttackBase* Attack) override;
    void OnSelection1() { Choose(0); }
    void OnSelection2() { Choose(1); }
    void OnSelection3() { Choose(2); }

    FName SelectionButton1Name = "Selection1";
    FName SelectionButton2Name = "Selection2";
    FName SelectionButton3Name = "Selection3";
    TObjectPtr<UButton> SelectionButton1, SelectionButton2, SelectionButton3;
    bool MultiSelectInitialized = false;

protected:
    void Initialize() override;
};

/// Stop a button that cycles through the choices. Without choices it does not start.
class UUMGHUDMiniGameSlotMachine : public UUMGHUDMiniGameChoice {
    DECLARE_CLASS(UUMGHUDMiniGameSlotMachine, UUMGHUDMiniGameChoice)
public:
    void Configure(const FSlotMachineMinigameProperties& Properties) { MySlotMachineProperties = Properties; }
    void StartMiniGame(const FMinigameInitProperties& Init, ACombatCharacter& Instigator,
                       UCombatAttackBase* Attack) override;
    void OnSelection() { Choose(CurrentSelection); }

    FName SelectionButtonName = "SelectionButton";
    TObjectPtr<UButton> MySelectionButton;
    int32 CurrentNumSelections = 0;
    float CurrentDisplayTime = 0.0f;
    FSlotMachineMinigameProperties MySlotMachineProperties{{}, 0.65f, 0.75f};
    bool SlotMachineInitialized = false;

protected:
    void Initialize() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

private:
    void ShowCurrentSelection();
};

/// The base of the flurries: each input is one more hit, until the inputs stop, a hit misses or the fighters part.
class UUMGHUDMiniGameStabBase : public UUMGHUDMiniGameCounting {
    DECLARE_CLASS(UUMGHUDMiniGameStabBase, UUMGHUDMiniGameCounting)
public:
    void Configure(const FMultiStabMinigameProperties& Properties) { StabProperties = Properties; }
    void StartMiniGame(const FMinigameInitProperties& Init, ACombatCharacter& Instigator,
                       UCombatAttackBase* Attack) override;
    void OnCharacterKilled(ACombatCharacter* Fighter) override;

    FMultiStabMinigameProperties StabProperties;
    /// An input waits for the running stab to finish.
    bool CanStartNextAnim = false;
    float CurrentLastInputTime = 0.0f;

protected:
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    void OnInput();
    /// What tells the player what to do.
    virtual UWidget* GetHint() const = 0;

private:
    bool IsEnemyInReach() const;
    bool HasMissed() const;
    void StabIfFree();
};

class UUMGHUDMiniGameMultiStab : public UUMGHUDMiniGameStabBase {
    DECLARE_CLASS(UUMGHUDMiniGameMultiStab, UUMGHUDMiniGameStabBase)
public:
    void OnButtonPressed() { OnInput(); }

    TObjectPtr<UWidget> mTapText;
    TObjectPtr<UButton> mMainButton;
    bool MultiStabInitialized = false;

protected:
    void Initialize() override;
    UWidget* GetHint() const override { return mTapText; }
};

class UUMGHUDMiniGameMultiSwipeStab : public UUMGHUDMiniGameStabBase {
    DECLARE_CLASS(UUMGHUDMiniGameMultiSwipeStab, UUMGHUDMiniGameStabBase)
public:
    bool HandleGesture(EInputGestures Gesture) override;

    TObjectPtr<UWidget> mSwipeText;

protected:
    UWidget* GetHint() const override { return mSwipeText; }
};

/// Hold a finger down while the meter swings, and lift it to keep the value.
class UUMGHUDMiniGameHoldNCharge : public UUMGHUDMiniGameBase {
    DECLARE_CLASS(UUMGHUDMiniGameHoldNCharge, UUMGHUDMiniGameBase)
public:
    void Configure(const FHoldNChargeMinigameProperties& Properties) { HoldNChargeProperties = Properties; }
    void StartMiniGame(const FMinigameInitProperties& Init, ACombatCharacter& Instigator,
                       UCombatAttackBase* Attack) override;
    bool HandleTouch(int32 TouchIndex, ETouchType Type, FVector2D Location) override;
    float GetScore() const override { return CurrentScore; }

    bool Holding = false;
    bool Increasing = true;
    /// The finger that is held.
    int32 CurrentHandle = INDEX_NONE;
    float CurrentScore = 0.0f;
    FHoldNChargeMinigameProperties HoldNChargeProperties{2.0f, 1.0f};

protected:
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
};

/// Touch the stage where a hazard is to appear.
class UUMGHUDMiniGameHazardPlacement : public UUMGHUDMiniGameBase {
    DECLARE_CLASS(UUMGHUDMiniGameHazardPlacement, UUMGHUDMiniGameBase)
public:
    void Configure(const FHazardPlacementMinigameProperties& Properties) { HazardPlacementProperties = Properties; }
    void StartMiniGame(const FMinigameInitProperties& Init, ACombatCharacter& Instigator,
                       UCombatAttackBase* Attack) override;
    bool HandleTouch(int32 TouchIndex, ETouchType Type, FVector2D Location) override;

    FHazardPlacementMinigameProperties HazardPlacementProperties;

private:
    /// None for a class that is no hazard.
    TSubclassOf<AHazardBase> GetHazardClass() const;
};
